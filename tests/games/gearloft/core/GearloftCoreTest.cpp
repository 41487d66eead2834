// GearloftCoreTest: set-up, tear-down and the table and controller helpers.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/AssetBundleWriter.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"

namespace Proj_Gearloft::testing {

// Resets here as well as in TearDown, so that state left by earlier code in the process cannot
// leak in. The game name is set before FindMineGamePath looks for that game's folders, and the
// models must be declared before StartCore has the pool create them.
void GearloftCoreTest::SetUp() {
    EngineTest::SetUp();
    ResetAll();
    GameFrame::AppSetting::IsIgnoreSDK = true;
    GameFrame::GlobalData::isDebugBuildSource = [] { return true; };
    GameFrame::AppSetting::SetMineGameName("Proj_Gearloft");
    GameFrame::GlobalData::MineAppName = "Proj_Gearloft";
    GameFrame::UserDataPrefs::OnInit();
    GameFrame::GamePath::Instance().FindMineGamePath();
    GameFrame::DataManagerPool::DeclareModel<Player::PlayerManager>("Proj_Gearloft");
    GameFrame::DataManagerPool::DeclareModel<Module::ModuleOpenManager>("Proj_Gearloft");
    GameFrame::DataManagerPool::DeclareModel<GameStatistics::GameStatisticsManager>("Proj_Gearloft");
}

void GearloftCoreTest::TearDown() {
    ResetAll();
    EngineTest::TearDown();
}

// Clears hooks and replaced sources along with the singletons. Tests install lambdas that capture
// the fixture or their own locals by reference, so one left in place would reach a dead object
// during the next test.
void GearloftCoreTest::ResetAll() {
    ConfigMgr::ResetForTests();
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    GameFrame::ConfigRead::configRes = nullptr;
    GameFrame::ConfigRead::ResetForTests();
    GameFrame::MsgDispatcher::ClearEvent();
    GameFrame::DataManagerPool::ResetForTests();
    GameFrame::GameFrameEntry::ResetForTests();
    GameFrame::UserDataPrefs::ResetForTests();
    GameFrame::GamePath::ResetForTests();
    GameFrame::GlobalData::ResetForTests();
    GameFrame::AppSetting::ResetForTests();
    GameFrame::CLog::ResetForTests();
    Player::PlayerControl::ResetInstance();
    Module::ModuleOpenControl::ResetInstance();
    GameStatistics::GameStatisticsControl::ResetInstance();
}

std::string GearloftCoreTest::ConfigFolder() {
    return std::string(PLAYBOX_SOURCE_DIR) + "/assets/Proj_Gearloft/Data/Config";
}

// A file that cannot be opened gives an empty string, just as an empty file does. Binary mode
// leaves line endings untouched.
std::string GearloftCoreTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tables are keyed by file name without extension: a replacement called ModuleOpenConfig takes the
// place of ModuleOpenConfig.json, and an unknown name adds a table. This only swaps the bundle, so
// tables that ConfigMgr has already loaded need ForgetTables as well.
void GearloftCoreTest::UseTables(const std::map<std::string, std::string>& replaced) {
    std::map<std::string, std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) {
        if (entry.path().extension() != ".json") continue;
        tables[entry.path().stem().string()] = ReadFile(entry.path());
    }
    for (const auto& [name, text] : replaced) tables[name] = text;
    engine::AssetBundleWriter writer("data/config.vorix3d");
    for (const auto& [name, text] : tables) writer.AddText(name, text);
    auto info = std::make_shared<GameFrame::ResourcesInfo>();
    info->bundleName = "data/config.vorix3d";
    info->bundle = engine::AssetBundle::LoadFromMemory(writer.Build(true), 32);
    GameFrame::ConfigRead::configRes = info;
}

ConfigMgr& GearloftCoreTest::LoadConfig(const std::map<std::string, std::string>& replaced) {
    // The bundle must be in place before Initialize, which reads the tables from it.
    UseTables(replaced);
    ConfigMgr& config = ConfigMgr::Instance();
    config.Initialize();
    config.InitProcedure();
    return config;
}

void GearloftCoreTest::ForgetTables() { ConfigMgr::ResetForTests(); }

// The pool goes first because the controllers work on the managers it holds. Load the
// configuration before calling this.
void GearloftCoreTest::StartCore() {
    GameFrame::DataManagerPool::Instance().OnInit();
    Module::ModuleOpenControl::I().OnInit();
    Player::PlayerControl::I().OnInit();
    GameStatistics::GameStatisticsControl::I().OnInit();
}

// Releases the models while the controllers still exist, and resets the pool last so that the next
// StartCore builds its managers from the saved files. SetUp does not run again in between, so its
// model declarations have to outlast this.
void GearloftCoreTest::StopCore() {
    GameFrame::DataManagerPool::Instance().OnRelease();
    Module::ModuleOpenControl::I().OnDispose();
    Player::PlayerControl::I().OnDispose();
    GameStatistics::GameStatisticsControl::I().OnDispose();
    GameFrame::DataManagerPool::ResetForTests();
}

// The listener is bound to this object's address, so keep a counter as a local and do not copy or
// move it. Create it after StartCore to leave out messages sent during the start.
GearloftCoreTest::MessageCounter::MessageCounter(std::string key) : key_(std::move(key)) {
    GameFrame::MsgDispatcher::AddEventListener(key_, GameFrame::MsgDispatcher::EventHandler(this, &MessageCounter::On));
}

GearloftCoreTest::MessageCounter::~MessageCounter() {
    // The handler is rebuilt from the same object and method as in the constructor, since that
    // pair is what identifies the listener to remove.
    GameFrame::MsgDispatcher::RemoveEventListener(key_, GameFrame::MsgDispatcher::EventHandler(this, &MessageCounter::On));
}

// Copies the arguments so that a test can look at them after the send has returned; a send without
// arguments clears the earlier ones.
void GearloftCoreTest::MessageCounter::On(const engine::BoxArray* args) {
    ++count;
    last = args ? *args : engine::BoxArray{};
}

}  // namespace Proj_Gearloft::testing
