#pragma once
// The ball game's player record (PlayerUserData) kept by PlayerManager, and PlayerControl, which
// changes it: gold and energy, score and best score, the level and its merges, the launches left,
// the coming-ball queue, the target ball, top balls and the city-game link. PlayerControl also
// carries the bookkeeping after every merge and the delayed merge-reward window.
//
//   PlayerControl::I().AddGold(-100);
//   PlayerControl::I().ConmpoundBall(8);   // after a merge made ball 8
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_pemto::Player {

struct PlayerUserData {
    bool isShowUserDeal = false;
    bool isEvaluate = false;
    bool isFirstGame = true;
    bool isOpenShake = true;
    int levelId = 1;
    int gold = 0;
    int energy = 0;
    int score = 0;
    int highestScore = 0;
    int hadLaunchCount = 0;
    int compoundCount = 0;
    bool gameOver = true;
    bool levelOver = false;
    int launchCount = 0;
    std::vector<int> launchBallId;
    int targetBallId = 0;
    bool isRelive = false;
    int GameOverCount = 0;
    bool IsStartGameCollection_Nelk3D = false;
    bool IsOpenGameCollection_Nelk3D = false;
    int GameCollection_Nelk3D_LevelCount = 0;
    int MaxTargetBallId = 0;
    bool skinGuideIsComp = false;
    int restartCount = 0;
    int compoundTopBallCount = 0;
    int BallMaxId = 0;
    REFLECT_ROOT(PlayerUserData, "Proj_pemto.Player.PlayerUserData", FIELD(isShowUserDeal), FIELD(isEvaluate),
                 FIELD(isFirstGame), FIELD(isOpenShake), FIELD(levelId), FIELD(gold), FIELD(energy), FIELD(score),
                 FIELD(highestScore), FIELD(hadLaunchCount), FIELD(compoundCount), FIELD(gameOver), FIELD(levelOver),
                 FIELD(launchCount), FIELD(launchBallId), FIELD(targetBallId), FIELD(isRelive), FIELD(GameOverCount),
                 FIELD(IsStartGameCollection_Nelk3D), FIELD(IsOpenGameCollection_Nelk3D),
                 FIELD(GameCollection_Nelk3D_LevelCount), FIELD(MaxTargetBallId), FIELD(skinGuideIsComp),
                 FIELD(restartCount), FIELD(compoundTopBallCount), FIELD(BallMaxId))
};

// The saved player record; data key "PlayerManager".
class PlayerManager : public GameFrame::DataManagerBase {
public:
    PlayerUserData userData;
    std::deque<int> playerBallId;

    // Reads the record (a missing or unreadable one gives a new record with vibration on), then
    // resets a finished game, moves on from a finished level or restores the coming balls.
    void OnInit() override;
    // Writes the record. While the loading window is open the save waits (savePending) and is
    // written once the window has closed, or when the model is released, whatever comes first;
    // the pool's last save as the game goes away is written at once.
    void OnSave() override;
    void OnRelease() override;
    bool savePending = false;

    PlayerUserData& GetPlayerUserData() { return userData; }
    bool IsEvaluate() const { return userData.isEvaluate; }
    void SetIsEvaluate(bool v) { userData.isEvaluate = v; }
    bool IsShowUserDeal() const { return userData.isShowUserDeal; }
    void SetIsShowUserDeal(bool v) { userData.isShowUserDeal = v; }

    // Stores a strictly higher score as the best one; true when it did.
    bool IsBreakHighestScore();
    // The level (the next one when isNextLevel, capped at the last row), its fixed first balls and,
    // unless moving on, its launches; isClearData also clears the level counters.
    void SetLevelData(bool isNextLevel, bool isClearData);
    void ResetPlayerData(bool isUseItem);
    void NextTarget();

    // A fresh record for the current tables.
    static PlayerUserData NewRecord();

private:
    void Write();

public:

    REFLECT(PlayerManager, "Proj_pemto.Player.PlayerManager", GameFrame::DataManagerBase)
};

class PlayerControl : public GameFrame::ControlBase<PlayerControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // The record, or a scratch record (logged once) when no player manager is loaded.
    PlayerUserData& Data();

    void AddGold(int value);
    bool CheckGold(int value) { return Data().gold >= value; }
    void AddEnergy(int value);
    bool checkEnergy(int value) { return Data().energy >= value; }
    void AddNeltGold(int value);
    void AddPlayerScore(int score);
    void AddLaunchCount();
    int LaunchCount() { return Data().launchCount; }
    void LaunchBall();
    int GetLaunchBall(int index);
    void AddCompoundCount();
    void AddPlayeCompoundCount();
    void ConmpoundBall(int ballPointId);
    void CompoundGetReward(int ballPointId);
    // The merge-reward window paid the once-only reward of that ball: it is remembered now.
    void CompoundRewardPaid(int ballPointId);
    // The merge-reward window closed: the next queued reward, if any, opens.
    void CompoundRewardClosed();
    int CompoundTopBallCount() { return Data().compoundTopBallCount; }
    void SetCompoundTopBallCount(int v) { Data().compoundTopBallCount = v; }
    bool CheckLevelState();
    bool GameOver() { return Data().gameOver; }
    void SetGameOver(bool v) { Data().gameOver = v; }
    bool LevelOver() { return Data().levelOver; }
    void SetLevelOver(bool v) { Data().levelOver = v; }
    bool IsRelive() { return Data().isRelive; }
    void SetIsRelive(bool v) { Data().isRelive = v; }
    int RestartCount() { return Data().restartCount; }
    void SetRestartCount(int v) { Data().restartCount = v; }
    void SaveGameOver();
    bool IsStartSkinGuide() const { return isStartSkinGuide; }
    void SetIsStartSkinGuide(bool v);
    bool SkinGuideIsCom() { return Data().skinGuideIsComp; }
    void SetSkinGuideIsCom(bool v) { Data().skinGuideIsComp = v; }
    bool IsOpenShake() const;
    void SetIsOpenShake(bool v);
    void GetTaskReward(int mul);
    void AddGameCollectionLevel();
    int GetNelt3D_pemto_EquipsId();
    // Writes "nelt3D_pemto_LevelProgress": the level's merges over the merges it needs, within [0, 1].
    void WriteLevelProgress();
    // Appends ball numbers to the coming-ball queue.
    void AppendComingBalls(const std::vector<int>& ids);

    bool activeUpdate = false;
    std::shared_ptr<PlayerManager> playerMgr;
    bool isStartSkinGuide = false;
    int lastMaxBallId = -1;
    bool isUpdateCompoundBall = false;
    float updateCompoundBallTime = 2.5f;
    float updateCompoundBallTimer = 0;
    // Merge rewards waiting for the merge-reward window, oldest first.
    std::deque<int> pendingCompoundRewards;

private:
    void UpdateCompoundBall(float elapseSeconds);
    void OpenNextCompoundReward();
    PlayerUserData scratch_;
    std::deque<int> scratchQueue_;
    std::deque<int>& Queue();
};

}  // namespace Proj_pemto::Player
