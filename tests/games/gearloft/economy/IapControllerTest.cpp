#include "games/gearloft/economy/IapController.h"

#include <gtest/gtest.h>

#include "games/gearloft/economy/Items.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::LogLevel;

const char* kProducts = R"(<?xml version="1.0" encoding="utf-8"?>
<Products>
  <Product GameKey="gl_staff" productID="store.staff" productType="0"/>
  <Product GameKey="p_multi" productID="store.multi" productType="0"/>
</Products>)";

// The staff row delivers the permanent sales staff (item 10001); the running channel is 0.
const char* kChannels = R"([
 {"id":1,"productID":"gl_staff","itemId":10001,"channelId":0,"price":{"key":"a"}},
 {"id":2,"productID":"p_other","itemId":1,"channelId":1,"price":{"key":"b"}},
 {"id":3,"productID":"p_multi","itemId":3,"channelId":0,"price":{"key":"c"}}
])";

class IapControllerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ASSERT_TRUE(Iap().ParseProductConfigs(std::string(kProducts)));
    }
    static IapController& Iap() { return IapController::Instance(); }
};

TEST_F(IapControllerTest, PlatformIdsTurnBackIntoProductKeys) {
    Start({{"ChannelConfig", kChannels}});
    EXPECT_EQ(Iap().GetGameKey("store.staff"), "gl_staff");
    EXPECT_EQ(Iap().GetGameKey("store.multi"), "p_multi");
    EXPECT_EQ(Iap().GetGameKey("store.unknown"), "");
}

TEST_F(IapControllerTest, EveryDeliveryPathGrantsTheItemOfItsKey) {
    Start({{"ChannelConfig", kChannels}});
    int hired = 0;
    Items::RealMoneyHooks::Instance().hireAllStaffForGood = [&] { ++hired; };
    Iap().SendProduct("store.staff");
    EXPECT_EQ(hired, 1);
    // Restores deliver each listed product; a product twice in one list is two orders.
    Iap().SendRestoreOrdersProduct(std::vector<std::string>{"store.staff", "store.staff"});
    EXPECT_EQ(hired, 3);
    Iap().SendFixOrdersProduct({"store.staff"});
    Iap().SendFailedOrdersProduct({"store.staff"});
    EXPECT_EQ(hired, 5);
    Iap().SendRestoreOrdersProduct(std::vector<std::string>{});
    EXPECT_EQ(hired, 5);
}

TEST_F(IapControllerTest, AnUnknownProductDeliversNothingAndSaysSo) {
    Start({{"ChannelConfig", kChannels}});
    int hired = 0;
    Items::RealMoneyHooks::Instance().hireAllStaffForGood = [&] { ++hired; };
    Iap().SendProduct("store.unknown");
    EXPECT_EQ(hired, 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "store.unknown"));
    // Closing the waiting window when none is open only logs.
    Iap().CloseWaitLodingUI();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "关闭购买等待界面"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
