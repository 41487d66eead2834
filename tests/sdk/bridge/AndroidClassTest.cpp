/*
 * Runs bridge calls against the fake native layer to show that a Java helper object is constructed
 * when first needed and then reused, and that the accessors name their Java classes.
 */
#include <gtest/gtest.h>

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class AndroidClassTest : public engine::testing::EngineTest {};

TEST_F(AndroidClassTest, EachHelperObjectIsConstructedOnceOnFirstUse) {
    auto native = testing::FakeNative::Install();
    EXPECT_TRUE(native->constructed.empty());
    SDKToolManager::ShowExitDialog();
    SDKToolManager::ShowToast("a");
    (void)AppInfoManager::GetOnlineConfigParams("k");
    (void)AppInfoManager::GetOnlineConfigParams("k");
    // Four calls leave two entries, because the repeated query constructs nothing more. Comparing
    // whole vectors also fixes the order of first use.
    EXPECT_EQ(native->constructed, (std::vector<std::string>{"com.korvane.game.GameActHelper",
                                                             "com.korvane.common.BaseActivityHelper"}));
    // Compares addresses, so an accessor returning an equal copy would fail.
    EXPECT_EQ(&AndroidClass::GameActHelper(), &AndroidClass::GameActHelper());
    EXPECT_EQ(AndroidClass::PayManagerTemplate().className(), "com.korvane.ad.PayManagerTemplate");
    EXPECT_EQ(AndroidClass::Cocos2dxAdsViewHelper().className(),
              "com.korvane.game.feed.Cocos2dxAdsViewHelper");
    EXPECT_EQ(AndroidClass::AdsManagerTemplate().className(), "com.korvane.ad.AdsManagerTemplate");
}

}  // namespace
}  // namespace GameFrame
