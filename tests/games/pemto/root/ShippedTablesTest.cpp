// The ball game's tables read from a configuration bundle made of the shipped table files, with
// single tables replaced where a case damages them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/resources/assets/ResourcesInfo.h"
#include "games/pemto/logic/Config.h"
#include "tests/support/EngineTest.h"

namespace Proj_pemto::testing {
namespace {


// Builds the configuration bundle in memory from the table files in the source tree, so a test can
// damage one table and leave the others as shipped. The table manager and the bundle it reads from
// are static, hence the reset on both sides.
class ShippedTables : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        ConfigMgr::Reset();
        GameFrame::ConfigRead::configRes = nullptr;
    }
    // Reads the shipped tables, with `replaced` tables (by name) in place of theirs.
    static void Load(const std::map<std::string, std::string>& replaced = {}) {
        engine::AssetBundleWriter writer("data/config.vorix3d");
        const std::filesystem::path dir = PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config";
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            if (e.path().extension() != ".json") continue;
            // The file name without its extension is the table's name in the bundle and the key
            // into replaced.
            const std::string name = e.path().stem().string();
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            // Replacement goes by the files found in the folder, so a name in replaced that
            // matches no file has no effect.
            auto it = replaced.find(name);
            writer.AddText(name, it == replaced.end() ? text.str() : it->second);
        }
        auto info = std::make_shared<GameFrame::ResourcesInfo>();
        info->bundleName = "data/config.vorix3d";
        info->bundle = engine::AssetBundle::LoadFromMemory(writer.Build(true), 32);
        // The bundle has to be handed over before Initialize, which reads the tables out of it.
        ConfigMgr::Instance().SetConfigABRes(info);
        ConfigMgr::Instance().Initialize();
        ConfigMgr::Instance().InitChanelData(1, 1);
    }
};

TEST_F(ShippedTables, SoundTimesOutsideTheIntRangeReadAsZero) {
    // Both bad values fit a float but lie far outside the int range, one on each side. The second
    // row is valid and shows that a fraction such as 1.5 is kept.
    Load({{"AudioConfig", R"([{"id":1001,"StartTime":1e30,"EndTime":-1e30,"ResPath":"Audio/UI/1001"},
                              {"id":1002,"StartTime":1.5,"EndTime":3,"ResPath":"Audio/UI/1002"}])"}});
    const auto& audio = ConfigMgr::Instance().dicAudio;
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio.at(1001)->StartTime, 0);
    EXPECT_EQ(audio.at(1001)->EndTime, 0);
    EXPECT_FLOAT_EQ(audio.at(1002)->StartTime, 1.5f);
    EXPECT_FLOAT_EQ(audio.at(1002)->EndTime, 3);
    EXPECT_EQ(ConfigMgr::Instance().dicAudio.at(1001)->StartTime, 0);
    EXPECT_EQ(ConfigMgr::Instance().dicAudio.at(1002)->EndTime, 3);
    // The error has to name the column, so a damaged table can be found from the log.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "StartTime"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "EndTime"));
}

TEST_F(ShippedTables, ReadWithoutErrors) {
    Load();
    EXPECT_FALSE(ConfigMgr::Instance().dicAudio.empty());
    EXPECT_FALSE(ConfigMgr::Instance().dicBallPoint.empty());
    // The log of the whole load is counted, so an error in any shipped table fails this test and
    // not only one in the two tables named above.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Proj_pemto::testing
