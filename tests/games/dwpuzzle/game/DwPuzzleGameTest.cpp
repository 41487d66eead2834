// The water-sort game fixture: the reset of its singletons, the start-up through the loader and
// the helpers that tap its windows and pour its cups.
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets/AssetPacker.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIObject.h"
#include "framework/ui/audio/AudioManager.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/Adjustor.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/GameRegistration.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/DebugWindow.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {

// Gives each test a fresh game: the statics are reset, the native layer, registrations and packed
// assets are put in place, and StartGame then runs the loader until a board takes input. From
// there the helpers act through real taps and poll game state frame by frame, with a frame limit
// on each wait. Pour is built on Click, and PlayBoardBySolver on BoardNow and Pour. Saves and
// edited assets have to be in place before StartGame.
void ResetGameState() {
    ConfigMgr::ResetForTests();
    LevelControl::ResetInstance();
    SkinControl::ResetInstance();
    SkinUIControl::ResetInstance();
    GuideControl::ResetInstance();
    ProcessControl::ResetInstance();
    ChallengeLevelControl::ResetInstance();
    ChallengeLevelUIControl::ResetInstance();
    PreLoadControl::ResetInstance();
    AdControl::ResetInstance();
    // A plain static flag that no ResetInstance covers, so it is cleared by hand.
    MineGameMain::EnterGame = false;
    GameFrame::DataManagerPool::ResetForTests();
    GameFrame::ConfigRead::ResetForTests();
    GameFrame::VideoBtnManager::ResetForTests();
    GameFrame::AudioManager::ResetForTests();
    GameFrame::UIModule::ResetForTests();
    GameFrame::AdsManager::ResetForTests();
    PLXSDK::ReportManager::ResetForTests();
    // A callback set by an earlier test could refer to objects that are gone, so it is dropped.
    GameFrame::DebugWindow::itemGrant = nullptr;
    Adjustor::ResetForTests();
}

void DwPuzzleGameTest::SetUp() {
    // The base fixture comes first, as the steps below build on what it sets up; the reset then
    // precedes the registrations, so that it cannot undo them.
    LaunchTest::SetUp();
    ResetGameState();
    // A fixed time keeps anything that depends on the day the same on every run.
    SetWallClock(2026, 12, 30, 10, 0, 0);
    native_ = native::NativeLayer::Install();
    // A development build keeps the game's log lines on.
    native_->SetAnswer("isDebugVersion", true);
    games::dwpuzzle::RegisterGame();
    // An empty scene builder: nothing is added to the scene on this path.
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
    PackRealAssets();
}

void DwPuzzleGameTest::TearDown() {
    // Resets here as well as in SetUp, so that the last test leaves no game state to other
    // fixtures in the same process, and does so before the base fixture is taken down.
    ResetGameState();
    LaunchTest::TearDown();
}

bool DwPuzzleGameTest::Press(const GameFrame::UIObject& window, const std::string& outlet) {
    engine::Ref<engine::GameObject> go = window.Get(outlet);
    if (!go || !go->activeInHierarchy()) return false;
    // A finger reaches only what is on the screen.
    const engine::Vector2 at = engine::testing::ui::ScreenCenterOf(go);
    // A centre exactly on the screen's edge still counts as on the screen. ADD_FAILURE does not
    // stop the test, so the caller also gets false.
    if (at.x < 0 || at.y < 0 || at.x > engine::Screen::width() || at.y > engine::Screen::height()) {
        ADD_FAILURE() << outlet << " lies off the screen at " << at.x << "," << at.y;
        return false;
    }
    engine::testing::ui::TapAt(at);
    // Gives the game two frames to react to the tap; longer effects are for the caller to wait on.
    StepFrames(2);
    return true;
}

void DwPuzzleGameTest::PlantSave(const std::string& model, const std::string& text) {
    // The loader has not run yet, so the game's name and save folder are set here; the write below
    // depends on them to land where the game will look.
    GameFrame::AppSetting::SetMineGameName("DwPuzzle");
    GameFrame::GamePath::Instance().FindMineGamePath();
    ASSERT_TRUE(GameFrame::DataManagerHelper::WriteLocalData(model, text));
}

std::filesystem::path DwPuzzleGameTest::FreshAssetsCopy() {
    namespace fs = std::filesystem;
    // Under the test's own data root, so edits never touch the source tree. Any earlier copy is
    // removed first, so each call starts from unedited assets.
    const fs::path copy = dataRoot().path() / "edited-assets";
    fs::remove_all(copy);
    fs::copy(fs::path(PLAYBOX_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
    return copy;
}

void DwPuzzleGameTest::PackAssetsFrom(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Nothing of the shipped pack may stay behind.
    fs::remove_all(engine::Paths::streamingAssetsPath());
    engine::PackOptions o;
    o.assetsRoot = root.string();
    o.outputRoot = engine::Paths::streamingAssetsPath();
    std::string key = GameFrame::GameConst::PLXKey();
    // The name map is enciphered with the key the framework itself supplies. The lambda holds its
    // own copy of the key, so it does not depend on the local variable.
    o.encryptNameMap = [key](std::string_view plain) {
        return GameFrame::XXTEAHelper::Encrypt(
            std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
    };
    engine::PackReport report = engine::AssetPacker::Pack(o);
    // front() on an empty list is undefined, hence the check before the first error is printed.
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
}

std::shared_ptr<GameFrame::UIModule> DwPuzzleGameTest::UI() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
}

// Null until the framework has its UI module and the play window is open, which lets BoardReady be
// polled from the first frame of the loader.
std::shared_ptr<MainFun_2UI> DwPuzzleGameTest::Main() { return UI() ? UI()->GetUI<MainFun_2UI>() : nullptr; }

bool DwPuzzleGameTest::BoardReady() {
    auto main = Main();
    // The order matters: the window is tested for null before its members are read. A window that
    // is still building, an empty cup list or locked input each mean that a tap now could be lost.
    return main && main->viewObject && !main->IsBuilding() && !LevelControl::I().cupItems.empty() &&
           !LevelControl::I().lockInput;
}

void DwPuzzleGameTest::StartGame() {
    // Set before the loader is visited, as it names the game to enter.
    GameFrame::GlobalData::MineAppName = "DwPuzzle";
    VisitLoader();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 3000)) << "the play screen never showed a board";
}

// The level's two flags are not enough alone: each cup must also have finished receiving and have
// no operation outstanding. Pour relies on this before the next move reads the board.
bool DwPuzzleGameTest::AllPoursDone() {
    auto& level = LevelControl::I();
    if (!level.cubeAimaIsCom || !level.CheckPerPushAnimCom()) return false;
    for (const auto& cup : level.cupItems) {
        if (cup->isStartReceive || cup->prepareReveiveW || cup->operateNum != 0) return false;
    }
    return true;
}

void DwPuzzleGameTest::Click(int cup) {
    // A finger on the cup where it is drawn, through the event system, as a player taps it: once
    // nothing lies over it (a window that is closing still covers the board until it is gone).
    auto c = LevelControl::I().cupItems.at(static_cast<size_t>(cup));
    ASSERT_TRUE(c->viewObject && c->viewObject->activeInHierarchy()) << "cup " << cup << " is not shown";
    const auto topIsCup = [&] {
        // Brings the UI up to date first, so the raycast tests the current layout and not that of
        // the last frame.
        engine::UI::UIRuntime::UpdateNow();
        std::vector<engine::UI::RaycastResult> hits;
        // Without an event system the hit list stays empty, and the wait simply goes on to its
        // limit.
        if (auto* es = engine::UI::EventSystem::current())
            es->RaycastAll(engine::testing::ui::ScreenCenterOf(c->viewObject), hits);
        // The front hit may be a picture inside the cup, so any object under the cup's transform
        // counts.
        return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(*c->viewObject->transform());
    };
    ASSERT_TRUE(StepUntil(topIsCup, 120)) << "cup " << cup << " takes no tap where it is drawn";
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(c->viewObject));
}

void DwPuzzleGameTest::Pour(int from, int to) {
    Click(from);
    // The second tap must wait until the lift has ended. The check after it tells a cup that
    // refused to lift from a pour that failed, and also stops here if Click itself gave up, since
    // its assertion returns from Click alone.
    ASSERT_TRUE(StepUntil([&] { return LevelControl::I().cubeAimaIsCom; }, 120));
    ASSERT_TRUE(LevelControl::I().cupItems.at(static_cast<size_t>(from))->isUp) << "cup " << from << " did not lift";
    Click(to);
    ASSERT_TRUE(StepUntil([&] { return AllPoursDone(); }, 600)) << "pour " << from << "->" << to;
}

dwpuzzle_tools::Board DwPuzzleGameTest::BoardNow() {
    dwpuzzle_tools::Board b;
    for (const auto& cup : LevelControl::I().cupItems) {
        std::vector<int> layers;
        for (int id : cup->LayerIds()) {
            // Free layers are left out: ids 3, 3, 1, 0 become 3, 3, 1. An empty cup still adds an
            // empty list, so the solver's cup numbers match the indexes Pour takes.
            if (id != 0) layers.push_back(id);
        }
        b.cups.push_back(layers);
    }
    // Takes the first cup's capacity for the whole board; 4 is used just when there are no cups.
    b.capacity = LevelControl::I().cupItems.empty() ? 4 : LevelControl::I().cupItems[0]->cupMaxWaterNum;
    return b;
}

// Returns copies with the zeros kept, so a snapshot taken before a move can be compared with one
// taken later.
std::vector<std::vector<int>> DwPuzzleGameTest::Layers() {
    std::vector<std::vector<int>> out;
    for (const auto& cup : LevelControl::I().cupItems) out.push_back(cup->LayerIds());
    return out;
}

void DwPuzzleGameTest::PlayBoardBySolver() {
    // Solved once from the current board, then replayed; each move is valid just if all those
    // before it landed.
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(solved.solved);
    for (auto m : solved.moves) {
        Pour(m.from, m.to);
        // A failed assertion in Pour does not leave this loop, so without this check the remaining
        // moves would be played on a board the solver never saw.
        if (HasFatalFailure()) return;
    }
}

}  // namespace DwPuzzle::testing
