#include "games/gearloft/root/MineGameMain.h"

#include "engine/physics/PointerEvents.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/root/GearloftControllers.h"
#include "games/gearloft/root/procedure/ProcedureExitGame.h"
#include "games/gearloft/root/procedure/ProcedurePreLoad.h"
#include "games/gearloft/root/procedure/ProcedureStarGame.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"

namespace Proj_Gearloft {

using namespace GameFrame;

void MineGameMain::Awake() {
    // A press on a window does not also press the stall or entry drawn under it.
    engine::PointerEvents::SetIgnoreWhenOverUI(true);
    // Started without the launcher, the game keeps the framework's default language.
    appDefaultLangType = LangModule::DefaultLang();
    SdkConfigGameRoot::Awake();
}

engine::Routine MineGameMain::OpenLoadingUI(std::function<void()> loadOver) {
    ShowLoadingCurtain();
    auto window = GameFrameEntry::GetModule<UIModule>()->Show<UI::LoadingUI>();
    if (window) co_await window->AwaitRoutine();
    if (loadOver) loadOver();
}

void MineGameMain::MnieGameProjectSetting() {
    // A release build writes no ordinary lines; errors are always written.
    if (GlobalData::IsReleaseVersion()) CLog::SetIsShowLog(false);
}

void MineGameMain::RegisterLogicCtr() {
    RegisterGearloftControllers(*GameFrameEntry::GetModule<MineGameLogicModule>());
    ConfigMgr::Instance().InitProcedure();
}

void MineGameMain::SetBigNumSymbol() {
    ConfigMgr::Instance().InitReadConfig();
    BigNumExtension::SetBigNumSymbol(ConfigMgr::Instance().bigNumber);
}

void MineGameMain::OnExitGame() {
    engine::PointerEvents::SetIgnoreWhenOverUI(false);
    // Rewards waiting for a popup were granted in this visit; the next visit must not show them.
    UI::MainMenu::PubRewardPopUI::bufferList().clear();
}

}  // namespace Proj_Gearloft
