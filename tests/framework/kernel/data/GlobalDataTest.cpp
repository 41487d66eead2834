/*
 * Drives GlobalData through its static interface and checks what each call leaves behind. A test
 * sets a value or swaps a source function, then reads the effect from GlobalData itself,
 * UserDataPrefs, the message dispatcher, CLog or the engine clock. The base fixture resets these
 * statics around every test, so the defaults asserted here are those of a fresh start.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/kernel/data/GlobalData.h"
#include "tests/framework/kernel/data/FrameworkStateTest.h"

namespace GameFrame {
namespace {

class GlobalDataTest : public testing::FrameworkStateTest {
protected:
    void SetUp() override {
        FrameworkStateTest::SetUp();
        // Must follow the base SetUp, which resets UserDataPrefs and would undo an earlier OnInit.
        UserDataPrefs::OnInit();
    }
};

TEST_F(GlobalDataTest, UnsetPropertiesGiveTheirDefaults) {
    EXPECT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    EXPECT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), -1);
    EXPECT_EQ(GlobalData::Vibration(), 0);
    EXPECT_EQ(GlobalData::LoginUserID(), "");
    EXPECT_EQ(GlobalData::MineAppName, "-1");
    GlobalData::SetVibration(1);
    EXPECT_EQ(UserDataPrefs::GetInt("GF_Vibration"), 1);
    GlobalData::SetIDFAReceiveAward(1);
    EXPECT_EQ(UserDataPrefs::GetInt("GF_ReceiveAward"), 1);
}

TEST_F(GlobalDataTest, CheckNewDaySendsTheNewAndOldDayOnce) {
    std::vector<std::pair<int32_t, int32_t>> sent;
    MsgDispatcher::AddEventListener("GameEnterNewDay", [&](const engine::BoxArray* args) {
        sent.emplace_back((*args)[0].Get<int32_t>(), (*args)[1].Get<int32_t>());
    });
    GlobalData::daysSinceFirstLaunchSource = [] { return 3; };
    GlobalData::CheckNewDay();
    // The first call moves the day from 0 to 3 and sends {3, 0}; this one finds day 3 already
    // current and must send nothing.
    GlobalData::CheckNewDay();
    EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
    EXPECT_EQ(GlobalData::Day(), 3);
}

TEST_F(GlobalDataTest, ReleaseBuildsHideDebugSwitchesAndQuietTheLog) {
    GlobalData::SetJumpVideo(true);
    GlobalData::SetHideVideo(true);
    EXPECT_TRUE(GlobalData::IsReleaseVersion());
    EXPECT_FALSE(GlobalData::JumpVideo());
    GlobalData::CheckNewDay();
    EXPECT_FALSE(CLog::IsShowLog());
    // The switches stored above were only masked, so they read true once the build counts as
    // debug. The log switch follows at the next CheckNewDay, and IsVersionPackage hides the
    // switches again even in a debug build.
    GlobalData::isDebugBuildSource = [] { return true; };
    EXPECT_TRUE(GlobalData::JumpVideo());
    EXPECT_TRUE(GlobalData::HideVideo());
    GlobalData::CheckNewDay();
    EXPECT_TRUE(CLog::IsShowLog());
    AppSetting::IsVersionPackage = true;
    EXPECT_FALSE(GlobalData::HideVideo());
}

TEST_F(GlobalDataTest, PauseGameStopsTheClock) {
    GlobalData::PauseGame(true);
    EXPECT_TRUE(GlobalData::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GlobalData::PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace GameFrame
