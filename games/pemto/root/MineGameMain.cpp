/*
 * Supplies the ball game's own steps for the start sequence of StandardGameRoot: the loading
 * window, the project settings, the reports and the controllers. The overrides don't call one
 * another. RegisterLogicCtr depends most on order: the play host comes first, and the channel's
 * tables are chosen last, from the modes held by the process controller.
 */
#include "games/pemto/root/MineGameMain.h"

#include "engine/math/Vector3.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/ui/UIModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/RootPlayHost.h"

namespace Proj_pemto {

using GameFrame::GameFrameEntry;

// The curtain is shown before the window is awaited. Once the window has opened, three more frame
// ends pass before loadOver runs, so the work it starts begins behind a window that has had frames
// to draw. An empty loadOver is skipped.
engine::Routine MineGameMain::OpenLoadingUI(std::function<void()> loadOver) {
    ShowLoadingCurtain();
    co_await PemtoWindows::openLoadingUI();
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    if (loadOver) loadOver();
}

GameFrame::GameProjectSettings MineGameMain::ProjectSettings() const {
    GameFrame::GameProjectSettings settings;
    settings.sleepThreshold = 0.001f;
    settings.gravity = engine::Vector3(0, -40, 0);
    settings.qualityLevel = 2;
    settings.applyExpensiveChanges = true;
    settings.shadowDistance = 150;
    settings.shadows = engine::ShadowQuality::HardOnly;
    settings.shadowResolution = engine::ShadowResolution::High;
    settings.shadowProjection = engine::ShadowProjection::CloseFit;
    return settings;
}

void MineGameMain::MnieGameProjectSetting() {
    UseAllReports();
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->UIWindowSortingOrderBy300 = true;
}

void MineGameMain::RegisterLogicCtr() {
    // Installed before the first controller is asked for, so one that reaches for the host finds
    // this one.
    PlayHost::Install(std::make_shared<RootPlayHost>());
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(Process::ProcessControl::Shared());
    logic->RegisterLogicCtr(Ball::BallControl::Shared());
    logic->RegisterLogicCtr(Player::PlayerControl::Shared());
    logic->RegisterLogicCtr(LevelControl::Shared());
    logic->RegisterLogicCtr(Skin::SkinControl::Shared());
    logic->RegisterLogicCtr(BallTask::BallTaskControl::Shared());
    logic->RegisterLogicCtr(RedDot::RedDotControl::Shared());
    auto& process = Process::ProcessControl::I();
    process.InitProcedure();
    // Has to follow InitProcedure, because both modes are read from procedureConfig at this
    // moment.
    ConfigMgr::Instance().InitChanelData(process.procedureConfig.configMode, process.procedureConfig.CollectionMode);
}

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::MineGameMain)
