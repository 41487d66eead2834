// The remove-ads purchase through the services' purchase procedure and its delivered-order ledger.
#include "games/pemto/logic/IapControl.h"

#include <gtest/gtest.h>

#include "games/pemto/logic/Ball.h"
#include "tests/sdk/services/ServicesTest.h"

namespace Proj_pemto::testing {
namespace {

using engine::LogLevel;

// Takes a remove-ads purchase from IapControl through the SDK's order callbacks, with the native
// layer scripted to answer. The product file ties game keys to store ids and the IAP table ties
// the same game keys to a type and a parameter; the fixture sets up both before InitIap. Two
// dispatcher listeners record ads removed and banner changes, and the tests compare these with the
// number of setRemoveAdsStatic calls to tell a delivery from a repeat.
constexpr const char* kProducts = R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="">
  <Product GameKey="pemto_removeads" productID="store.pemto.noads" productType="0"/>
  <Product GameKey="pemto_coins" productID="store.pemto.coins" productType="1"/>
</Products>)";

class PemtoIap : public GameFrame::testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Write("StreamingAssets/ProductConfigs.xml", kProducts);
        StartDialogs();
        StartSdk();
        native->SetAnswer("isSupportPayStatic", true);
        ConfigMgr::Reset();
        // Type 2 with parameter 1 is the row the tests look up as nonComsumer and removeAD. The
        // product file numbers its types differently: the same product has productType 0 there.
        ASSERT_TRUE(ConfigMgr::Instance().LoadTable(
            R"([{"id":1,"productType":2,"productID":"pemto_removeads","productParam":1},)"
            R"({"id":2,"productType":1,"productID":"pemto_coins","productParam":0}])", ConfigMgr::Instance().dicIap));
        GameFrame::MsgDispatcher::AddEventListener(
            GlobalEventType::MainFunUI_RemoveADSucceed,
            GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray*) { ++removed; }));
        GameFrame::MsgDispatcher::AddEventListener(
            GlobalEventType::MainFunUI_ShowBannerAD, GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* a) {
                banner.push_back((*a)[0].Get<bool>());
            }));
        IapControl::Instance().InitIap(true, false);
        Frames(2);
    }
    void TearDown() override {
        IapControl::ResetInstance();
        // The listeners capture this fixture, so they must be gone before it is destroyed;
        // otherwise a later message would call into a dead object.
        GameFrame::MsgDispatcher::ClearEvent();
        ConfigMgr::Reset();
        ServicesTest::TearDown();
    }
    // Sends a native callback as text and runs one frame, so that its effects can be checked as
    // soon as this returns.
    void Message(const std::string& method, const std::string& text) {
        native::NativeLayer::Send(method, text);
        Frame();
    }
    // Builds one entry of an order list. The product is given by its store id, not its game key,
    // so a delivery has to map it back the way GetGameKey does.
    static std::string Order(const std::string& id, const std::string& product) {
        return R"({"orderNo":")" + id + R"(","prodId":")" + product + R"(","platStatus":"1","clientStatus":"0"})";
    }
    int removed = 0;
    std::vector<bool> banner;
};

TEST_F(PemtoIap, LookupsFollowTheProductRows) {
    IapControl& iap = IapControl::Instance();
    EXPECT_EQ(iap.GetProductID(IapConst::IapProductType::nonComsumer, IapConst::IapProductParam::removeAD),
              "pemto_removeads");
    // Type and parameter must match in the same row: the consumable row has parameter 0, so asking
    // for removeAD among consumables finds nothing and gives an empty text.
    EXPECT_EQ(iap.GetProductID(IapConst::IapProductType::comsumer, IapConst::IapProductParam::removeAD), "");
    EXPECT_EQ(iap.GetCurProductId("pemto_removeads"), "store.pemto.noads");
    EXPECT_EQ(iap.GetGameKey("store.pemto.noads"), "pemto_removeads");
    EXPECT_EQ(iap.GetGameKey("store.unknown"), "");
    EXPECT_EQ(iap.GetProductInfo("nothing").first, IapConst::IapProductType::None);
}

TEST_F(PemtoIap, PaidRemoveAdsOrderIsDeliveredOnceWhateverRepeats) {
    IapControl& iap = IapControl::Instance();
    // The order id arrives through a callback sent while the call is still running, so the call
    // itself returns an empty Box.
    native->OnCall("newOrderInfoByGameStatic", [](const engine::BoxArray&) {
        native::NativeLayer::Send("startNewOrderCallback", R"({"orderId":"N1"})");
        return engine::Box();
    });
    iap.BuyRemoveAds();
    Frame();
    EXPECT_EQ(removed, 0) << "no ads removed before the platform confirms the payment";
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 0);
    Message("platSucceedCallback", R"({"orderId":"N1"})");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(banner, std::vector<bool>{false});
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 1);
    // The same order again from a repeated answer, both polls and a restore.
    Message("platSucceedCallback", R"({"orderId":"N1"})");
    // The lists name the order as N1 again, this time with its product, so every route has to
    // recognise an order that was already delivered.
    Message("getFailedOrdersByPlatCallback", "[" + Order("N1", "store.pemto.noads") + "]");
    Message("getFixOrdersByPlatCallback", "[" + Order("N1", "store.pemto.noads") + "]");
    Message("startRestoreStaticCallback", "[" + Order("N1", "store.pemto.noads") + "]");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 1);
}

TEST_F(PemtoIap, FailedPurchaseRemovesNoAds) {
    IapControl& iap = IapControl::Instance();
    // The order is opened and then fails within the same native call, so both callbacks are
    // waiting before the next frame runs.
    native->OnCall("newOrderInfoByGameStatic", [](const engine::BoxArray&) {
        native::NativeLayer::Send("startNewOrderCallback", R"({"orderId":"F1"})");
        native::NativeLayer::Send("payFailedCallback", R"({"orderId":"F1","errorMsg":"cancelled"})");
        return engine::Box();
    });
    iap.BuyRemoveAds();
    Frames(3);
    // Zero removals would also be seen if the callback got lost, so the log has to show that the
    // failure arrived and that no message lacked a receiver.
    EXPECT_TRUE(log().Contains("SDK回调payFailedCallback orderId[F1] errorMsg[cancelled]")) << "the failure reached the store";
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "has no receiver"));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 0);
}

TEST_F(PemtoIap, RestoredOrderRemovesAdsAndAConsumableDeliversNothing) {
    Message("startRestoreStaticCallback", "[" + Order("R1", "store.pemto.coins") + "]");
    EXPECT_EQ(removed, 0);
    // A fresh order id keeps this from counting as a repeat of R1; only the product differs in
    // effect.
    Message("startRestoreStaticCallback", "[" + Order("R2", "store.pemto.noads") + "]");
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(banner, std::vector<bool>{false});
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 1);
}

TEST_F(PemtoIap, OwnershipFollowsTheAdsManager) {
    IapControl& iap = IapControl::Instance();
    // The answer changes between two calls with no frame in between, so ownership remembered from
    // the first call would fail the second.
    native->SetAnswer("isOpenRemoveAds", false);
    EXPECT_FALSE(iap.AllNonComsumersIsGet());
    native->SetAnswer("isOpenRemoveAds", true);
    EXPECT_TRUE(iap.AllNonComsumersIsGet());
    EXPECT_TRUE(iap.NonComsumerIsGet(IapConst::IapProductParam::None));
}

}  // namespace
}  // namespace Proj_pemto::testing
