// GearloftGameTest: the launcher's set-up on the packed real assets, the reset of every
// process-wide state, and the helpers that enter the game and read its views.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

#include <span>

#include "app/launch/AppSortingLayers.h"
#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "engine/assets/AssetPacker.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/GameRegistration.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/root/GearloftControllers.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {

// Order matters here: old state is wiped first, then services, scenes and the game are registered,
// and the assets are packed last. A fatal failure while packing makes gtest skip the test body.
void GearloftGameTest::SetUp() {
    EngineTest::SetUp();
    // Has to come before the installs below, since it resets the very hooks and global data that
    // they fill.
    Reset();
    FrameworkServices::Install();
    // The drawing layers the launcher sets up: lifted elements draw above the windows.
    AppSortingLayers::Register();
    // Set after Install, which supplies the app's own answer to this question and would otherwise
    // replace the fixed one.
    GlobalData::isDebugBuildSource = [] { return true; };
    GameFrameLoad::RegisterScene();
    GameRootRegistry::RegisterScene([](engine::Scene&) {});
    // The menu scene builds nothing and only counts its loads. Tests read menuScenes to see that
    // the game has gone back to the menu.
    engine::SceneManager::RegisterScene("SampleScene", [this](engine::Scene&) { ++menuScenes; });
    games::gearloft::RegisterGame();
    PackRealAssets();
}

void GearloftGameTest::TearDown() {
    // The game's state goes first, while the engine beneath it is still up.
    Reset();
    EngineTest::TearDown();
}

// Runs at both ends of a test, so one test neither inherits state from another nor leaves any
// behind. Process-wide state added to the game or framework needs its own line here.
void GearloftGameTest::Reset() {
    GameFrameEntry::ResetForTests();
    GameFrameHooks::ResetForTests();
    MsgDispatcher::ClearEvent();
    UpdateManager::ResetForTests();
    AppSetting::ResetForTests();
    CLog::ResetForTests();
    GlobalData::ResetForTests();
    UserDataPrefs::ResetForTests();
    LangModule::ResetForTests();
    GameFrameLoad::ResetForTests();
    PLXSDKManager::ResetForTests();
    TransitionAnima::ResetForTests();
    GameRootRegistry::Clear();
    DataManagerPool::ResetForTests();
    ConfigMgr::ResetForTests();
    ConfigRead::configRes = nullptr;
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    ReportExtensionGameCustom::ResetForTests();
    // EnterGearloft waits for this flag, so a true left over from an earlier test would end that
    // wait at once.
    MineGameMain::EnterGame = false;
}

void GearloftGameTest::PackRealAssets() {
    engine::PackOptions o;
    o.assetsRoot = std::string(PLAYBOX_SOURCE_DIR) + "/assets";
    o.outputRoot = engine::Paths::streamingAssetsPath();
    // The closure below holds its own copy of the key and does not depend on this local.
    std::string key = GameConst::PLXKey();
    o.encryptNameMap = [key](std::string_view plain) {
        // The span only views the characters of plain, without copying them, and is used up within
        // the call.
        return XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
    };
    engine::PackReport report = engine::AssetPacker::Pack(o);
    // The message is built only on failure, and the check for an empty list keeps front() from
    // being called without an error to show.
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
}

// Sets the first-start flag before StartGame so that the start-up sees it. A normal start then
// waits for the player to be in and for the loading window to close.
void GearloftGameTest::EnterGearloft(bool firstStart) {
    GlobalData::IsFirstStartGame = firstStart;
    GameFrameEntry::StartGame("Proj_Gearloft", "SampleScene");
    // A first start stops at the title window until its button is pressed, so waiting for
    // EnterGame here would only use up all 900 frames.
    if (firstStart) return;
    ASSERT_TRUE(StepUntil([] { return MineGameMain::EnterGame; }));
    // The loading window closes itself after the last progress step.
    ASSERT_TRUE(StepUntil([] {
        // The module may not exist yet on early frames, so a null result counts as not ready.
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && !ui->GetUI("LoadingUI");
    }));
    StepFrames(3);
}

void GearloftGameTest::FinishTutorial() {
    auto& guide = GuideSystem::I();
    // Without a data manager there are no steps to mark, and only the end of the guide is
    // announced. Otherwise all steps are set to Over before that announcement goes out.
    if (guide.dataManager) {
        for (auto& [sid, step] : guide.dataManager->dicGuides) step->state = EGuideState::Over;
    }
    guide.SendGuideOver();
    if (auto ui = GameFrameEntry::HaveModule<UIModule>()) ui->CloseForName("GuideUI");
    StepFrames(10);
}

int GearloftGameTest::LineOf(std::string_view text, int from) {
    const auto& lines = log().lines();
    for (size_t i = static_cast<size_t>(from + 1); i < lines.size(); ++i) {
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

// Each link may be null: the object, its image or the image's sprite. Any gap gives an empty name
// instead of a crash.
std::string GearloftGameTest::SpriteName(const engine::Ref<engine::GameObject>& go) {
    auto image = go ? go->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    auto sprite = image ? image->sprite() : nullptr;
    return sprite ? sprite->name() : std::string();
}

std::string GearloftGameTest::SpriteName(const engine::Ref<engine::Component>& c) {
    // The conditional yields an object reference even for a null component, so this picks the
    // overload above and does not call itself.
    return SpriteName(c ? c->gameObject() : nullptr);
}

std::filesystem::path GearloftGameTest::DataFile(const std::string& model) {
    // No separator is added between folder and model name, so the folder path has to end with one.
    // The file need not exist; callers check that themselves.
    return GamePath::Instance().MineGameDataPath() + model + ".txt";
}

}  // namespace Proj_Gearloft::testing
