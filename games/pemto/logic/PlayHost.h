#pragma once
// IPlayHost: what the play logic asks of the parts of the ball game that stand above it: the
// player record and its controller, the channel process switches, analytics, the side task,
// the windows and the game root. The game root installs its own host when it registers the
// controllers; until then (and in the play logic's own tests) LocalPlayHost answers with a small
// record of its own.
//
//   PlayHost::Install(std::make_shared<RootPlayHost>());   // the game root, at registration
//   PlayHost::Get().AddPlayerScore(20);
//   PlayHost::Reset();                                      // back to a fresh local host
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Proj_pemto {

class IPlayHost {
public:
    virtual ~IPlayHost() = default;

    // Player record (PlayerManager's PlayerUserData).
    virtual int LevelId() const = 0;
    virtual int TargetBallId() const = 0;
    virtual int MaxTargetBallId() const = 0;
    virtual int BallMaxId() const = 0;
    virtual void SetBallMaxId(int id) = 0;
    virtual int HighestScore() const = 0;
    virtual int Score() const = 0;
    virtual void SetFirstGameOver() = 0;  // isFirstGame = false
    virtual bool IsOpenGameCollection() const = 0;
    virtual bool IsStartGameCollection() const = 0;
    // Marks the city-game link opened and started (IsOpenGameCollection_Nelk3D, IsStartGameCollection_Nelk3D).
    virtual void SetGameCollectionOpened() = 0;

    // Player control.
    virtual int LaunchCount() const = 0;
    virtual bool GameOver() const = 0;
    virtual void SetGameOver(bool value) = 0;
    virtual int RestartCount() const = 0;
    virtual void SetRestartCount(int value) = 0;
    virtual int CompoundTopBallCount() const = 0;
    virtual void SetCompoundTopBallCount(int value) = 0;
    // Tops the coming-ball queue up to two numbers with the next-ball pick, then its entry at index.
    virtual int GetLaunchBall(int index) = 0;
    // Drops the head of the queue; takes one launch where the channel limits launches.
    virtual void LaunchBall() = 0;
    virtual void AddLaunchCount() = 0;
    virtual void AddPlayerScore(int score) = 0;
    // Pays a merge into that number (counters, target raise, launches, top balls, table length).
    virtual void ConmpoundBall(int ballPointId) = 0;
    virtual void SaveGameOver() = 0;
    virtual bool CheckGold(int amount) const = 0;
    virtual void AddGold(int amount) = 0;
    virtual void AddEnergy(int amount) = 0;
    virtual void AddNeltGold(int amount) = 0;
    virtual bool IsOpenShake() const = 0;
    virtual bool IsStartSkinGuide() const = 0;
    // Appends numbers to the coming-ball queue (after the ones already queued).
    virtual void AppendComingBalls(const std::vector<int>& ids) = 0;
    // Player manager: a fresh game (flags, target, score, the level's launches and scripted balls).
    virtual void ResetPlayerData(bool isUseItem) = 0;

    // Channel process.
    virtual bool ABProcess_OverLineIsEnd() const = 0;
    virtual bool ABProcess_CountRestrictIsOpen() const = 0;
    virtual bool ABProcess_IsHaveStartProp() const = 0;
    virtual bool ABProcess_IsOpenCollection() const = 0;
    // One-shot: true once after SetReadyStartBlock(true) when the channel uses start layouts.
    virtual bool ABProcess_StartBlock() = 0;
    virtual void SetReadyStartBlock(bool ready) = 0;
    // The next-ball pick by the channel's range-point mode; a ball number.
    virtual int ABProcess_GetRandomPoint() = 0;
    virtual void ABProcess_LevelPass_ShowReward() = 0;

    // Analytics (the record's level, best score, highest ball and score go with each).
    virtual void ReportFail() = 0;
    virtual void ReportRevive() = 0;
    virtual void ReportStartLevel() = 0;
    virtual bool IsReportStartLevel() const = 0;
    virtual void ReportPauseGame(bool pause) = 0;

    // Side task.
    virtual void PauseTask(bool pause) = 0;
    virtual void StopTask() = 0;
    virtual void InitTask() = 0;

    // Windows and the game root.
    virtual void OpenSettleUI() = 0;
    virtual void OpenSkinUI() = 0;
    virtual void OpenNeltStartUI() = 0;
    virtual void RefreshTaskBallMat(int skinId) = 0;
    virtual void RefreshTaskBallMesh(int skinId) = 0;
    virtual void SetEnterGame(bool entered) = 0;
    // Leaves the ball game for another game of the collection.
    virtual void StartCollectionGame(const std::string& gameName) = 0;
};

// The play logic's own host: a small player record, channel switches as fields, and a record of
// what was reported and opened.
class LocalPlayHost : public IPlayHost {
public:
    int levelId = 1;
    int targetBallId = 10;
    int maxTargetBallId = 10;
    int ballMaxId = 0;
    int highestScore = 0;
    int score = 0;
    bool isFirstGame = true;
    bool isOpenGameCollection = false;
    bool isStartGameCollection = false;
    int launchCount = 0;
    bool gameOver = false;
    int gameOverCount = 0;
    int restartCount = 0;
    int compoundCount = 0;
    int compoundTopBallCount = 0;
    int gold = 0;
    int energy = 0;
    int neltGold = 0;
    bool openShake = true;
    bool startSkinGuide = false;
    std::deque<int> playerBallId;
    int levelLaunchCount = 30;
    std::vector<int> levelLaunchBallIds;
    int startTarget = 10;

    bool overLineIsEnd = true;
    bool countRestrict = true;
    bool haveStartProp = true;
    bool openCollection = false;
    int startBlockMode = 2;
    bool readyStartBlock = false;

    // What went out: reports, windows, side-task calls and game changes, in order.
    std::vector<std::string> calls;

    int LevelId() const override { return levelId; }
    int TargetBallId() const override { return targetBallId; }
    int MaxTargetBallId() const override { return maxTargetBallId; }
    int BallMaxId() const override { return ballMaxId; }
    void SetBallMaxId(int id) override { ballMaxId = id; }
    int HighestScore() const override { return highestScore; }
    int Score() const override { return score; }
    void SetFirstGameOver() override { isFirstGame = false; }
    bool IsOpenGameCollection() const override { return isOpenGameCollection; }
    bool IsStartGameCollection() const override { return isStartGameCollection; }
    void SetGameCollectionOpened() override { isOpenGameCollection = isStartGameCollection = true; }

    int LaunchCount() const override { return launchCount; }
    bool GameOver() const override { return gameOver; }
    void SetGameOver(bool value) override { gameOver = value; }
    int RestartCount() const override { return restartCount; }
    void SetRestartCount(int value) override { restartCount = value; }
    int CompoundTopBallCount() const override { return compoundTopBallCount; }
    void SetCompoundTopBallCount(int value) override { compoundTopBallCount = value; }
    int GetLaunchBall(int index) override;
    void LaunchBall() override;
    void AddLaunchCount() override;
    void AddPlayerScore(int value) override;
    void ConmpoundBall(int ballPointId) override;
    void SaveGameOver() override;
    bool CheckGold(int amount) const override { return gold >= amount; }
    void AddGold(int amount) override { gold += amount; }
    void AddEnergy(int amount) override { energy += amount; }
    void AddNeltGold(int amount) override { neltGold += amount; }
    bool IsOpenShake() const override { return openShake; }
    bool IsStartSkinGuide() const override { return startSkinGuide; }
    void AppendComingBalls(const std::vector<int>& ids) override { playerBallId.insert(playerBallId.end(), ids.begin(), ids.end()); }
    void ResetPlayerData(bool isUseItem) override;

    bool ABProcess_OverLineIsEnd() const override { return overLineIsEnd; }
    bool ABProcess_CountRestrictIsOpen() const override { return countRestrict; }
    bool ABProcess_IsHaveStartProp() const override { return haveStartProp; }
    bool ABProcess_IsOpenCollection() const override { return openCollection; }
    bool ABProcess_StartBlock() override;
    void SetReadyStartBlock(bool ready) override { readyStartBlock = ready; }
    int ABProcess_GetRandomPoint() override;
    void ABProcess_LevelPass_ShowReward() override { calls.push_back("LevelPass_ShowReward"); }

    void ReportFail() override { calls.push_back("ReportFail"); }
    void ReportRevive() override { calls.push_back("ReportRevive"); }
    void ReportStartLevel() override {
        reportedStart = true;
        calls.push_back("ReportStartLevel");
    }
    bool IsReportStartLevel() const override { return reportedStart; }
    void ReportPauseGame(bool pause) override { calls.push_back(pause ? "ReportPauseGame" : "ReportContinueGame"); }

    void PauseTask(bool pause) override { calls.push_back(pause ? "PauseTask" : "ResumeTask"); }
    void StopTask() override { calls.push_back("StopTask"); }
    void InitTask() override { calls.push_back("InitTask"); }

    void OpenSettleUI() override { calls.push_back("GameSettleUI"); }
    void OpenSkinUI() override { calls.push_back("SkinUI"); }
    void OpenNeltStartUI() override { calls.push_back("NeltStartUI"); }
    void RefreshTaskBallMat(int) override {}
    void RefreshTaskBallMesh(int) override {}
    void SetEnterGame(bool entered) override { enterGame = entered; }
    void StartCollectionGame(const std::string& gameName) override { calls.push_back("StartGame:" + gameName); }

    bool reportedStart = false;
    bool enterGame = false;
    int Count(const std::string& call) const;
};

class PlayHost {
public:
    static IPlayHost& Get();
    static void Install(std::shared_ptr<IPlayHost> host);
    // A fresh local host in place of whatever was installed.
    static void Reset();
    // The local host when no other is installed, else null.
    static LocalPlayHost* Local();
};

}  // namespace Proj_pemto
