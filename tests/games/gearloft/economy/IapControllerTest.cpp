// Gearloft's purchase procedure on the shipped tables, started as the app starts the game and
// paid by the stand-in store: every delivery path turns a store product back into its item
// through the game's own installed path, once per order, and the sales-champion offer closes
// when the staff it sells arrives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/sell/SellManager.h"
#include "games/gearloft/ui/main/SellUI.h"
#include "native/NativeLayer.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::LogLevel;

// The store ids of the shipped product table (StreamingAssets/ProductConfigs.xml).
constexpr const char* kStaff = "com.korvane.playbox.gl_staff";
constexpr const char* kMap = "com.korvane.playbox.gl_map";

class IapControllerTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        native_ = native::NativeLayer::Install();
    }
    void TearDown() override {
        IapController::Instance().ResetIapState();
        native_.reset();
        GearloftGameTest::TearDown();
    }
    void Enter() {
        EnterGearloft();
        FinishTutorial();
        ASSERT_TRUE(Iap().IsReady()) << "the purchase procedure did not load the product table";
    }
    static IapController& Iap() { return IapController::Instance(); }
    // Each delivery of the permanent sales staff reports one purchase counter event.
    int StaffDeliveries() {
        int n = 0;
        for (const auto& line : log().lines()) {
            n += line.text.find("--label[ Day0_Market_Purchase_") != std::string::npos;
        }
        return n;
    }
    static bool EverySlotHired() {
        auto mgr = SellControl::I().sellMgr;
        if (!mgr) return false;
        const auto& data = mgr->GetSellData();
        return data.foreverSell && data.salesManager.size() == 2 && data.salesPerson.size() == 3;
    }

    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(IapControllerTest, StoreIdsTurnBackIntoTheShippedProductKeys) {
    Enter();
    EXPECT_EQ(Iap().GetGameKey(kStaff), "gl_staff");
    EXPECT_EQ(Iap().GetGameKey(kMap), "gl_map");
    EXPECT_EQ(Iap().GetGameKey("store.unknown"), "");
    EXPECT_TRUE(Iap().CanDeliverProduct(kStaff));
    EXPECT_FALSE(Iap().CanDeliverProduct("store.unknown"));
}

TEST_F(IapControllerTest, EveryDeliveryPathHiresTheStaffThroughTheGame) {
    Enter();
    ASSERT_FALSE(EverySlotHired());
    Iap().SendProduct(kStaff);
    EXPECT_EQ(StaffDeliveries(), 1);
    EXPECT_TRUE(EverySlotHired());
    // Restores deliver each listed product; a product twice in one list is two orders.
    Iap().SendRestoreOrdersProduct(std::vector<std::string>{kStaff, kStaff});
    EXPECT_EQ(StaffDeliveries(), 3);
    Iap().SendFixOrdersProduct({kStaff});
    Iap().SendFailedOrdersProduct({kStaff});
    EXPECT_EQ(StaffDeliveries(), 5);
    Iap().SendRestoreOrdersProduct(std::vector<std::string>{});
    EXPECT_EQ(StaffDeliveries(), 5);
    EXPECT_TRUE(EverySlotHired());
}

TEST_F(IapControllerTest, AnUnknownProductDeliversNothingAndSaysSo) {
    Enter();
    Iap().SendProduct("store.unknown");
    EXPECT_EQ(StaffDeliveries(), 0);
    EXPECT_FALSE(EverySlotHired());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "store.unknown"));
    // Closing the waiting window when none is open only logs.
    Iap().CloseWaitLodingUI();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "关闭购买等待界面"));
}

TEST_F(IapControllerTest, TheChampionOfferBoughtInItsWindowHiresOnceAndCloses) {
    Enter();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    auto offer = ui->Show<UI::SellChampionUI>();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(StepUntil([&] { return offer->viewObject && offer->IsVisible(); }, 300));
    StepFrames(2);
    ASSERT_TRUE(offer->btnBuy);
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(offer->btnBuy));
    // The stand-in store takes the order and pays between frames.
    ASSERT_TRUE(StepUntil([&] { return native_->CallCount("buySuccessCallBackFormUserStatic") > 0; }, 600));
    EXPECT_TRUE(EverySlotHired());
    EXPECT_EQ(StaffDeliveries(), 1);
    EXPECT_TRUE(StepUntil([&] { return ui->GetUI<UI::SellChampionUI>() == nullptr; }, 300))
        << "the offer stayed open";
    EXPECT_FALSE(log().Contains("RealMoneyHooks::closeSellChampion"));
    // The order polls run on; the paid order is not delivered again.
    StepFrames(180);
    EXPECT_EQ(StaffDeliveries(), 1);
    EXPECT_EQ(native_->CallCount("buySuccessCallBackFormUserStatic"), 1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
