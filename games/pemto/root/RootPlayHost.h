/*
 * Gives the play logic one object through which it reads and changes state it does not own, so the
 * logic can depend on IPlayHost and not on the root. The class declares no data members, so the
 * object itself carries nothing from one call to the next. Reads are mostly const, while changes,
 * reports, task control and windows are not.
 */
#pragma once
// RootPlayHost: what the play logic asks of the game above it, answered by the player record and
// its controller, the channel process, analytics, the side task, the windows and the game root.
// The root installs it when it registers the controllers.
#include <string>
#include <vector>

#include "games/pemto/logic/PlayHost.h"

namespace Proj_pemto {

// Each method is marked override, so a signature changed in IPlayHost fails to compile here until
// both sides agree again.
class RootPlayHost : public IPlayHost {
public:
    int LevelId() const override;
    int TargetBallId() const override;
    int MaxTargetBallId() const override;
    int BallMaxId() const override;
    void SetBallMaxId(int id) override;
    int HighestScore() const override;
    int Score() const override;
    void SetFirstGameOver() override;
    bool IsOpenGameCollection() const override;
    bool IsStartGameCollection() const override;
    void SetGameCollectionOpened() override;

    int LaunchCount() const override;
    bool GameOver() const override;
    void SetGameOver(bool value) override;
    int RestartCount() const override;
    void SetRestartCount(int value) override;
    int CompoundTopBallCount() const override;
    void SetCompoundTopBallCount(int value) override;
    // Not const, unlike LaunchCount, so a caller should not treat it as a plain read that can be
    // repeated freely.
    int GetLaunchBall(int index) override;
    void LaunchBall() override;
    void AddLaunchCount() override;
    void AddPlayerScore(int score) override;
    void ConmpoundBall(int ballPointId) override;
    void SaveGameOver() override;
    bool CheckGold(int amount) const override;
    // Returns nothing, so a caller that spends gold learns whether the funds are there from
    // CheckGold, asked beforehand.
    void AddGold(int amount) override;
    void AddEnergy(int amount) override;
    void AddNeltGold(int amount) override;
    bool IsOpenShake() const override;
    bool IsStartSkinGuide() const override;
    void AppendComingBalls(const std::vector<int>& ids) override;
    void ResetPlayerData(bool isUseItem) override;

    bool ABProcess_OverLineIsEnd() const override;
    bool ABProcess_CountRestrictIsOpen() const override;
    bool ABProcess_IsHaveStartProp() const override;
    bool ABProcess_IsOpenCollection() const override;
    // Returns an answer but is not const: asking may itself change state.
    bool ABProcess_StartBlock() override;
    void SetReadyStartBlock(bool ready) override;
    int ABProcess_GetRandomPoint() override;
    void ABProcess_LevelPass_ShowReward() override;

    void ReportFail() override;
    void ReportRevive() override;
    void ReportStartLevel() override;
    bool IsReportStartLevel() const override;
    void ReportPauseGame(bool pause) override;

    void PauseTask(bool pause) override;
    void StopTask() override;
    void InitTask() override;

    void OpenSettleUI() override;
    void OpenSkinUI() override;
    void OpenNeltStartUI() override;
    void RefreshTaskBallMat(int skinId) override;
    void RefreshTaskBallMesh(int skinId) override;
    void SetEnterGame(bool entered) override;
    void StartCollectionGame(const std::string& gameName) override;
};

}  // namespace Proj_pemto
