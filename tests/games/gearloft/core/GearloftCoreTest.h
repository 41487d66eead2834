#pragma once
// GearloftCoreTest: a fresh engine with Gearloft's tables from assets/ (or replacements) in a
// configuration bundle, the saved models declared and every process-wide state reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/reflect/Box.h"
#include "tests/support/EngineTest.h"

namespace Proj_Gearloft {
class ConfigMgr;
}

namespace Proj_Gearloft::testing {

class GearloftCoreTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetAll();

    static std::string ConfigFolder();
    static std::string ReadFile(const std::filesystem::path& path);
    // The authored tables, with `replaced` texts in place of (or beside) them, as the bundle.
    static void UseTables(const std::map<std::string, std::string>& replaced = {});
    // Loads the tables and applies the channel, as the game root does.
    static ConfigMgr& LoadConfig(const std::map<std::string, std::string>& replaced = {});
    // Forgets the loaded tables, as a fresh process would, so that the next LoadConfig reads them.
    static void ForgetTables();
    // Creates and loads the saved models, then starts the three core controllers.
    static void StartCore();
    // Saves and releases the models and disposes the controllers, as leaving the game does.
    static void StopCore();
    // Counts the sends of a key (the key-appending sends carry the key last).
    struct MessageCounter {
        explicit MessageCounter(std::string key);
        ~MessageCounter();
        void On(const engine::BoxArray* args);
        std::string key_;
        int count = 0;
        engine::BoxArray last;
    };
};

}  // namespace Proj_Gearloft::testing
