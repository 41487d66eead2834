// Brov3DTest: the fixture's set-up, tear-down and helpers.
#include "tests/games/brov3d/board/Brov3DTest.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/launch/FrameworkServices.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/files/GamePath.h"
#include "framework/ui/UIViewTypes.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "tests/games/brov3d/FlowRecord.h"
#include "games/brov3d/ui/Brov3DHooks.h"
#include "games/brov3d/ui/Brov3DViewTypes.h"
#include "sdk/services/SdkServices.h"
#include "sdk/widgets/VideoBtnViews.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Brov3D::testing {

// Binary mode keeps the bytes as stored, so line endings are not translated on any platform. A
// file that cannot be opened puts nothing in the string stream, so the result is the same empty
// string as for an empty file; callers have to treat both alike.
std::string SourceFile(const std::string& rel) {
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/" + rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Used on both sides of a test, because the controllers are singletons reached through I() and
// Instance() and outlive the fixture that filled them. A controller added to StartGame needs its
// reset here too, or its state leaks into the next test.
void ResetControllers() {
    GameSettingMgr::ResetInstance();
    GameStateCtr::ResetInstance();
    PlayerDataCtr::ResetInstance();
    GameUIMgr::ResetInstance();
    PropsMgr::ResetInstance();
    BlockItemPoolMgr::ResetInstance();
    GuideCtr::ResetInstance();
    ADCtr::ResetInstance();
    LevelMgr::ResetInstance();
    GameCombo::ResetInstance();
    GameBattleMgr::ResetInstance();
    GameStarCtr::ResetInstance();
    QuickModeMgr::ResetInstance();
    ChapterAndLevelCtr::ResetInstance();
    ConfigMgr::ResetForTests();
    InstallFlowRecord();
}

// Only the ground is laid here; the game itself starts when the test calls StartGame, which lets a
// test hand in its own level text first.
void Brov3DTest::SetUp() {
    UiTest::SetUp();
    ResetControllers();
    GameFrame::RandomHelper::Reset();
}

// Reverse order of SetUp: the controllers hold engine objects, such as the block items in
// LevelMgr, so they let go of them before the base class takes the engine down.
void Brov3DTest::TearDown() {
    ResetControllers();
    UiTest::TearDown();
}

// Reads the tables straight from the source tree, not from the packed assets, so it also serves
// fixtures that never call StartGame, such as Dealing.
void Brov3DTest::LoadTables() {
    ConfigMgr::Instance().LoadAll([](const std::string& name) -> std::optional<std::string> {
        std::string text = SourceFile("assets/Proj_Brov3D/Data/Config/" + name + ".json");
        // An empty text becomes nullopt, so the loader is told the table is missing instead of
        // being given an empty string to parse.
        if (text.empty()) return std::nullopt;
        return text;
    });
}

// The order matters: files are written, then packed, then services, canvas and paths are set, then
// the modules start, then tables and controllers, and the window comes last because it shows what
// all of them provide.
void Brov3DTest::StartGame(const std::string& levelText) {
    namespace fs = std::filesystem;
    fs::path src = fs::path(PLAYBOX_SOURCE_DIR) / "assets" / kBrov;
    fs::create_directories(assets() / kBrov);
    // Without overwrite_existing, the copy would report an error for a file already present in the
    // target.
    fs::copy(src, assets() / kBrov, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Replaces the copied level file before Pack, so the bundles carry the test's stacks; an empty
    // text keeps the shipped ones.
    if (!levelText.empty()) Write(std::string(kBrov) + "/Data/LevelMgr.txt", levelText);
    std::string children;
    // Each name becomes a child stretched over the whole root; the comma goes before every entry
    // but the first, which keeps the array valid JSON.
    for (const char* name : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Loading"}) {
        if (!children.empty()) children += ",";
        children += std::string(R"({"name":")") + name + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1]}})";
    }
    Write(std::string(kBrov) + "/" + GameFrame::UIModule::ViewAssetPath("UI/UIRoot") + ".prefab",
          std::string(R"({"name":"UIRoot","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},)") +
              // As the shipped root: its atlas loader answers the windows' pictures named by atlas.
              R"("components":[{"type":"GameFrame.AtlasLoader"}],"children":[)" + children +
              "]}");
    Pack();
    RegisterViewTypes();
    // The app's view builder: views find their sprites (button faces, icons) in the open bundles.
    GameFrame::UIViewTypes::InstallViewBuilder();
    InstallGameHooks();
    // The services the app installs at start-up (the kernel's, adverts, purchases, analytics).
    GameFrame::FrameworkServices::Install();
    GameFrame::SdkServices::Install();
    GameFrame::VideoBtnViews::Register();
    canvas_ = CreateUICanvas();
    canvas_->AddComponent<engine::UI::GraphicRaycaster>();
    engine::testing::ui::EnsureEventSystem();
    // The name goes first, since the path calls below take no argument saying which game is meant.
    GameFrame::AppSetting::SetMineGameName(kBrov);
    GameFrame::GamePath::Instance().InitPaths();
    GameFrame::GamePath::Instance().FindMineGamePath();
    ASSERT_TRUE(InitModule(GameFrame::GameFrameEntry::GetModule<GameFrame::VersionMondule>()));
    ASSERT_TRUE(InitModule(GameFrame::GameFrameEntry::GetModule<GameFrame::AssetbundleModule>()));
    ASSERT_TRUE(InitModule(GameFrame::GameFrameEntry::GetModule<GameFrame::ResourcesModule>()));
    ASSERT_TRUE(InitModule(ui()));
    // The tables have to be filled before the controllers' OnInit calls and before any build looks
    // up a level row.
    LoadTables();
    GameSettingMgr::I().OnInit();
    PlayerDataCtr::I().OnInit();
    ChapterAndLevelCtr::I().OnInit();
    PropsMgr::I().OnInit();
    BlockItemPoolMgr::I().OnInit();
    GuideCtr::I().OnInit();
    GameBattleMgr::I().OnInit();
    GameCombo::I().OnInit();
    GameStarCtr::I().OnInit();
    LevelMgr::I().OnInit();
    // Level loading may end some frames after OnInit, and a build needs the stacks, so the window
    // waits for it.
    ASSERT_TRUE(RunUntil([] { return LevelMgr::I().LoadComplete; }));
    window = ui()->Show<Brov3D_GameUI>();
    // Show can return before the view exists; tests reach into the view at once, so both the
    // window and its view object are awaited.
    ASSERT_TRUE(RunUntil([this] { return window && window->viewObject; }));
    engine::UI::UIRuntime::UpdateNow();
}

void Brov3DTest::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame();
        GameStarCtr::I().Updata(kFrame, kFrame);
        QuickModeMgr::I().Updata(kFrame, kFrame);
    }
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. With maxFrames 2 the order is test, tick, test, tick, test. Running out
// returns false and fails nothing by itself.
bool Brov3DTest::TickUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Tick();
    }
    return done();
}

// True means only that the build has ended. A refused stack also clears IsCreatingMap, so a test
// that cares which it was reads buildsCompleted or buildsAborted.
bool Brov3DTest::Build(int level) {
    GameUIMgr::I().TempLevel = level;
    LevelMgr::I().CreateMap(engine::Action<bool>(), -1);
    return TickUntil([] { return !LevelMgr::I().IsCreatingMap; });
}

IGamePlayState& Brov3DTest::Play() { return *GameStateCtr::I().PlayState(); }

// Keeps the order of BlockItems, on which the creation-order test relies. The list is a snapshot:
// blocks from a later build need a new call.
std::vector<engine::Ref<Block>> Brov3DTest::Blocks() const {
    std::vector<engine::Ref<Block>> out;
    for (const auto& item : LevelMgr::I().BlockItems) out.push_back(item->GetBlock());
    return out;
}

}  // namespace Proj_Brov3D::testing
