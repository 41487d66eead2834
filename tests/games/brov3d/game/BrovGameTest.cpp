// BrovGameTest: the fixture's set-up, tear-down and helpers.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/files/GamePath.h"
#include "games/brov3d/board/GameAIMgr.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/ui/Brov3DHooks.h"
#include "games/brov3d/ui/GameActivityMgr.h"
#include "games/brov3d/ui/GameStoreMgr.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {

// Gives each test a first-run game without windows: the controllers are reset, hooks and paths are
// set, then tables are loaded and controllers initialised from them. State lives in singletons, so
// the same reset runs before and after each test and at a restart. A test calls Start once to get
// a ready game, and Restart to see what the data folder alone brings back.
std::string ShippedTable(const std::string& name) {
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/Proj_Brov3D/Data/Config/" + name + ".json",
                     std::ios::binary);
    // A file that can not be opened gives an empty text and no error; LoadTables relies on that.
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ResetBrovControllers() {
    ConfigMgr::ResetForTests();
    GameSettingMgr::ResetInstance();
    PlayerDataCtr::ResetInstance();
    GameUIMgr::ResetInstance();
    PropsMgr::ResetInstance();
    ADCtr::ResetInstance();
    SkinMgr::ResetInstance();
    GameChannelCtr::ResetInstance();
    ChapterAndLevelCtr::ResetInstance();
    GameStoreMgr::ResetInstance();
    GameActivityMgr::ResetInstance();
    GameBattleMgr::ResetInstance();
    QuickModeMgr::ResetInstance();
    TimeUtilities::ResetInstance();
    GameAIMgr::ResetInstance();
    AchievementMgr::ResetInstance();
    // Clears by owner, so hooks registered under other names stay.
    GameFrame::HookRegistry::ClearOwner("Proj_Brov3D");
    GameFrame::DataManagerPool::ResetForTests();
    GameFrame::ConfigRead::ResetForTests();
    GameFrame::MsgDispatcher::ClearEvent();
    GameFrame::UpdateManager::ResetForTests();
    GameFrame::GlobalData::ResetForTests();
    GameFrame::CLog::ResetForTests();
    // Comes last, so that none of the clears above can remove what it installs.
    InstallFlowRecord();
}

void BrovGameTest::SetUp() {
    EngineTest::SetUp();
    ResetBrovControllers();
    // As the game's registration does; a test may replace an answer for its own run.
    InstallGameHooks();
    GameFrame::RandomHelper::Reset();
    // A fixed date and a reset random source keep results the same on any day and in any test
    // order.
    SetWallClock(2026, 12, 30, 10, 0, 0);
    UseGamePaths();
}

void BrovGameTest::TearDown() {
    // The reverse of SetUp: controllers go while the engine still stands.
    ResetBrovControllers();
    EngineTest::TearDown();
}

void BrovGameTest::UseGamePaths() {
    // The name is set before the paths, because the game's own folder is looked up for the current
    // game.
    GameFrame::AppSetting::SetMineGameName("Proj_Brov3D");
    GameFrame::GamePath::Instance().InitPaths();
    GameFrame::GamePath::Instance().FindMineGamePath();
}

void BrovGameTest::LoadTables(const std::map<std::string, std::string>& replaced) {
    ConfigMgr::Instance().LoadAll([&](const std::string& name) -> std::optional<std::string> {
        // A replacement wins over the shipped file and is passed on as it is, even when its text
        // is empty.
        if (auto it = replaced.find(name); it != replaced.end()) return it->second;
        std::string text = ShippedTable(name);
        // Turns "no such file" into "no table", so the loader does not try to parse an empty text.
        if (text.empty()) return std::nullopt;
        return text;
    });
}

void BrovGameTest::InitControllers() {
    GameSettingMgr::I().OnInit();
    PlayerDataCtr::I().OnInit();
    PropsMgr::I().OnInit();
    ADCtr::I().OnInit();
    SkinMgr::I().OnInit();
    GameChannelCtr::I().OnInit();
    ChapterAndLevelCtr::I().OnInit();
    GameStoreMgr::I().OnInit();
    GameActivityMgr::I().OnInit();
    GameBattleMgr::I().OnInit();
    QuickModeMgr::I().OnInit();
    TimeUtilities::I().OnInit();
    GameAIMgr::I().OnInit();
    AchievementMgr::I().OnInit();
}

void BrovGameTest::Start(const std::map<std::string, std::string>& replaced) {
    // Tables first: controllers read their rows in OnInit, as the settings do.
    LoadTables(replaced);
    InitControllers();
}

void BrovGameTest::Restart(const std::map<std::string, std::string>& replaced) {
    ResetBrovControllers();
    // Memory is fresh but the data folder stays, so whatever a test finds afterwards came from
    // disk.
    RestartEngine();
    UseGamePaths();
    Start(replaced);
}

// Returns a live counter that goes up with each later message. References into a std::map survive
// further inserts, so the listener and the caller may both hold on to it. Each call adds another
// listener, so ask once per key and keep the reference. The listener points into the fixture; the
// reset in TearDown clears it before the fixture goes.
int& BrovGameTest::Count(const std::string& key) {
    int& slot = counts_[key];
    GameFrame::MsgDispatcher::AddEventListener(
        key, GameFrame::MsgDispatcher::EventHandler([&slot](const engine::BoxArray*) { ++slot; }));
    return slot;
}

// Reads the file and not the controller, so it shows what has really been written; empty when
// there is no save yet.
std::string BrovGameTest::SaveFileText() const {
    std::ifstream in(GameFrame::GamePath::Instance().MineGameDataPath() + "PlayerDataMgr.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Proj_Brov3D::testing
