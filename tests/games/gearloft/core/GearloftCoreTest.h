#pragma once
// GearloftCoreTest: a fresh engine with Gearloft's tables from assets/ (or replacements) in a
// configuration bundle, the saved models declared and every process-wide state reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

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
#include "tests/support/EngineTest.h"

namespace Proj_Gearloft::testing {

class GearloftCoreTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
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
    void TearDown() override {
        ResetAll();
        EngineTest::TearDown();
    }
    static void ResetAll() {
        ConfigMgr::ResetForTests();
        GearloftHooks::Reset();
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

    static std::string ConfigFolder() { return std::string(PLAYBOX_SOURCE_DIR) + "/assets/Proj_Gearloft/Data/Config"; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The authored tables, with `replaced` texts in place of (or beside) them, as the bundle.
    static void UseTables(const std::map<std::string, std::string>& replaced = {}) {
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
    // Loads the tables and applies the channel, as the game root does.
    static ConfigMgr& LoadConfig(const std::map<std::string, std::string>& replaced = {}) {
        UseTables(replaced);
        ConfigMgr& config = ConfigMgr::Instance();
        config.Initialize();
        config.InitProcedure();
        return config;
    }
    // Creates and loads the saved models, then starts the three core controllers.
    static void StartCore() {
        GameFrame::DataManagerPool::Instance().OnInit();
        Module::ModuleOpenControl::I().OnInit();
        Player::PlayerControl::I().OnInit();
        GameStatistics::GameStatisticsControl::I().OnInit();
    }
    // Saves and releases the models and disposes the controllers, as leaving the game does.
    static void StopCore() {
        GameFrame::DataManagerPool::Instance().OnRelease();
        Module::ModuleOpenControl::I().OnDispose();
        Player::PlayerControl::I().OnDispose();
        GameStatistics::GameStatisticsControl::I().OnDispose();
        GameFrame::DataManagerPool::ResetForTests();
    }
    // Counts the sends of a key (the key-appending sends carry the key last).
    struct MessageCounter {
        explicit MessageCounter(std::string key) : key_(std::move(key)) {
            GameFrame::MsgDispatcher::AddEventListener(key_, GameFrame::MsgDispatcher::EventHandler(this, &MessageCounter::On));
        }
        ~MessageCounter() {
            GameFrame::MsgDispatcher::RemoveEventListener(key_, GameFrame::MsgDispatcher::EventHandler(this, &MessageCounter::On));
        }
        void On(const engine::BoxArray* args) {
            ++count;
            last = args ? *args : engine::BoxArray{};
        }
        std::string key_;
        int count = 0;
        engine::BoxArray last;
    };
};

}  // namespace Proj_Gearloft::testing
