/*
 * Connects the play code to the game's singletons by forwarding each call to player data, process
 * control, tasks, windows or reports. Values are read from their owner on every call and no copy
 * is kept here, so a change made elsewhere is seen at the next call. Some setters write straight
 * into the player data, while others go through PlayerControl's methods. Those singletons must be
 * ready before the calls that use them.
 */
#include "games/pemto/root/RootPlayHost.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Report.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_pemto {

namespace {
Player::PlayerControl& PC() { return Player::PlayerControl::I(); }
// Gives a reference, so assigning through it changes the live player data.
Player::PlayerUserData& D() { return PC().Data(); }
Process::ProcessControl& Proc() { return Process::ProcessControl::I(); }
}  // namespace

// On these getters const covers only the host object; the data belongs to the singletons and can
// change between two calls.
int RootPlayHost::LevelId() const { return D().levelId; }
int RootPlayHost::TargetBallId() const { return D().targetBallId; }
int RootPlayHost::MaxTargetBallId() const { return D().MaxTargetBallId; }
int RootPlayHost::BallMaxId() const { return D().BallMaxId; }
// Stores the id as given, without comparing it to the current one, so a lower id would replace a
// higher one.
void RootPlayHost::SetBallMaxId(int id) { D().BallMaxId = id; }
int RootPlayHost::HighestScore() const { return D().highestScore; }
int RootPlayHost::Score() const { return D().score; }
// Clears isFirstGame and has no link to the gameOver flag, which SetGameOver writes.
void RootPlayHost::SetFirstGameOver() { D().isFirstGame = false; }
bool RootPlayHost::IsOpenGameCollection() const { return D().IsOpenGameCollection_Nelk3D; }
bool RootPlayHost::IsStartGameCollection() const { return D().IsStartGameCollection_Nelk3D; }
// Sets both flags together, so IsOpenGameCollection and IsStartGameCollection are both true
// afterwards.
void RootPlayHost::SetGameCollectionOpened() {
    D().IsOpenGameCollection_Nelk3D = true;
    D().IsStartGameCollection_Nelk3D = true;
}

int RootPlayHost::LaunchCount() const { return D().launchCount; }
bool RootPlayHost::GameOver() const { return D().gameOver; }
void RootPlayHost::SetGameOver(bool value) { D().gameOver = value; }
int RootPlayHost::RestartCount() const { return D().restartCount; }
// Replaces the count; to add one, the caller reads RestartCount first and passes the sum.
void RootPlayHost::SetRestartCount(int value) { D().restartCount = value; }
int RootPlayHost::CompoundTopBallCount() const { return D().compoundTopBallCount; }
void RootPlayHost::SetCompoundTopBallCount(int value) { D().compoundTopBallCount = value; }
int RootPlayHost::GetLaunchBall(int index) { return PC().GetLaunchBall(index); }
void RootPlayHost::LaunchBall() { PC().LaunchBall(); }
void RootPlayHost::AddLaunchCount() { PC().AddLaunchCount(); }
void RootPlayHost::AddPlayerScore(int score) { PC().AddPlayerScore(score); }
void RootPlayHost::ConmpoundBall(int ballPointId) { PC().ConmpoundBall(ballPointId); }
void RootPlayHost::SaveGameOver() { PC().SaveGameOver(); }
bool RootPlayHost::CheckGold(int amount) const { return PC().CheckGold(amount); }
void RootPlayHost::AddGold(int amount) { PC().AddGold(amount); }
void RootPlayHost::AddEnergy(int amount) { PC().AddEnergy(amount); }
void RootPlayHost::AddNeltGold(int amount) { PC().AddNeltGold(amount); }
bool RootPlayHost::IsOpenShake() const { return PC().IsOpenShake(); }
bool RootPlayHost::IsStartSkinGuide() const { return PC().IsStartSkinGuide(); }
void RootPlayHost::AppendComingBalls(const std::vector<int>& ids) { PC().AppendComingBalls(ids); }
// Does nothing when PlayerControl holds no player manager, and the caller is not told.
void RootPlayHost::ResetPlayerData(bool isUseItem) {
    if (PC().playerMgr) PC().playerMgr->ResetPlayerData(isUseItem);
}

bool RootPlayHost::ABProcess_OverLineIsEnd() const { return Proc().ABProcess_OverLineIsEnd(); }
bool RootPlayHost::ABProcess_CountRestrictIsOpen() const { return Proc().ABProcess_CountRestrictIsOpen(); }
bool RootPlayHost::ABProcess_IsHaveStartProp() const { return Proc().ABProcess_IsHaveStartProp(); }
bool RootPlayHost::ABProcess_IsOpenCollection() const { return Proc().ABProcess_IsOpenCollection(); }
bool RootPlayHost::ABProcess_StartBlock() { return Proc().ABProcess_StartBlock(); }
// Writes ProcessControl's flag directly; it does not call ABProcess_StartBlock itself.
void RootPlayHost::SetReadyStartBlock(bool ready) { Proc().ABProcess_IsReadyStartBlock = ready; }
int RootPlayHost::ABProcess_GetRandomPoint() { return Proc().ABProcess_GetRandomPoint(); }
void RootPlayHost::ABProcess_LevelPass_ShowReward() { Proc().ABProcess_LevelPass_ShowReward(); }

// The reports take their numbers from the player data at the moment of the call, so update score
// and BallMaxId before reporting. The ball value is BallMaxId, not MaxTargetBallId.
void RootPlayHost::ReportFail() { NewReportManager::ReportFail(D().levelId, D().highestScore, D().BallMaxId, D().score); }
void RootPlayHost::ReportRevive() {
    NewReportManager::ReportRevive(D().levelId, D().highestScore, D().BallMaxId, D().score);
}
// Also raises the flag that IsReportStartLevel returns, so call this before relying on that test.
void RootPlayHost::ReportStartLevel() { NewReportManager::ReportStartLevel(D().levelId); }
bool RootPlayHost::IsReportStartLevel() const { return NewReportManager::isreportstartlevel; }
// One entry for both directions: true sends a pause event, false a continue event. It only
// reports; the tasks keep their state until PauseTask is called as well.
void RootPlayHost::ReportPauseGame(bool pause) {
    if (pause)
        NewReportManager::ReportPauseGame(D().levelId, D().highestScore, D().BallMaxId, D().score);
    else
        NewReportManager::ReportContinueGame(D().levelId, D().highestScore, D().BallMaxId, D().score);
}

void RootPlayHost::PauseTask(bool pause) { BallTask::BallTaskControl::I().PauseTask(pause); }
void RootPlayHost::StopTask() { BallTask::BallTaskControl::I().StopTask(); }
void RootPlayHost::InitTask() { BallTask::BallTaskControl::I().InitTask(); }

void RootPlayHost::OpenSettleUI() { PemtoWindows::Open(PemtoWindows::openSettleUI, "openSettleUI"); }
void RootPlayHost::OpenSkinUI() { PemtoWindows::Open(PemtoWindows::openSkinUI, "openSkinUI"); }
void RootPlayHost::OpenNeltStartUI() { PemtoWindows::Open(PemtoWindows::openNeltStartUI, "openNeltStartUI"); }
// Material and mesh changes share one callback that gets just the skin id, so the receiver cannot
// tell which was asked for. Calling both methods for one skin runs it twice.
void RootPlayHost::RefreshTaskBallMat(int skinId) { PemtoWindows::Open(PemtoWindows::refreshTaskBallSkin, "refreshTaskBallSkin", skinId); }
void RootPlayHost::RefreshTaskBallMesh(int skinId) { PemtoWindows::Open(PemtoWindows::refreshTaskBallSkin, "refreshTaskBallSkin", skinId); }
// Writes a static member of MineGameMain, so the value is shared and does not belong to this host.
void RootPlayHost::SetEnterGame(bool entered) { MineGameMain::EnterGame = entered; }

// The city game and the sister number-ball game run on other engines: the native layer is asked
// to start them, and the ball game goes back to the menu.
void RootPlayHost::StartCollectionGame(const std::string& gameName) {
    // The log text says that the app is switching to a game on another engine.
    GameFrame::CLog::Log("Proj_pemto: 切换到其他引擎的游戏 " + gameName);
    // The name goes to the native layer unchanged, so it must be one that layer knows. The return
    // to the menu follows without waiting for or testing a result.
    GameFrame::SDKToolManager::ShowUnionGameStatic(1, gameName);
    GameFrame::GameFrameEntry::BackToGameGameMenu();
}

}  // namespace Proj_pemto
