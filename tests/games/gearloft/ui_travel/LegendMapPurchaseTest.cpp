// The legend map sold for real money (item 11001 "gl_map", relocation row 6), bought from its cell
// in the map list as a player buys it, with the stand-in store paying at once: the map is owned
// for good and shown, the save holds it before the order is confirmed, and one paid order
// delivers it once however often the store repeats itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/ui/travel/RebuildListUI.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/map/MapManager.h"
#include "native/NativeLayer.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using UI::Rebuild::RebuildListUI;

constexpr int32_t kLegendMap = 6;
constexpr const char* kPurchaseReport = "Day0_Map_Purchase_2_6";

class LegendMapPurchaseTest : public GearloftGameTest {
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
    static MapData& Maps() { return DataManagerPool::Instance().GetModel<MapManager>()->data; }
    static bool Owned() {
        auto& legends = MapControl::I().LegendMapDatas;
        auto it = legends.find(kLegendMap);
        return it != legends.end() && it->second && it->second->unlock;
    }
    int Lines(const std::string& text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // The map list on its legend page, and the cell of the map sold for money.
    std::shared_ptr<UI::Rebuild::MapItem> LegendCell() {
        auto window = GameFrameEntry::GetModule<UIModule>()->Show<RebuildListUI>();
        EXPECT_TRUE(window);
        if (!window) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return window->viewObject && window->IsVisible(); }, 300));
        // Taps reach the window once its opening animation is over.
        StepFrames(60);
        // The legend tab, tapped as a player taps it.
        EXPECT_TRUE(window->btnLegend);
        if (window->btnLegend)
            engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(window->btnLegend->gameObject()));
        StepFrames(10);
        EXPECT_EQ(window->pageNum, 2);
        for (const auto& cell : window->maps) {
            if (cell && cell->mapId == kLegendMap) return cell;
        }
        return nullptr;
    }

    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(LegendMapPurchaseTest, APaidLegendMapIsOwnedShownSavedFirstAndDeliveredOnce) {
    // The row on sale is the shipped one.
    ASSERT_NO_FATAL_FAILURE(EnterGearloft());
    FinishTutorial();
    const auto& legend = ConfigMgr::Instance().legendMap;
    ASSERT_TRUE(legend.contains(kLegendMap));
    ASSERT_EQ(legend.at(kLegendMap)->productId, "gl_map");
    ASSERT_FALSE(Owned());
    ASSERT_NE(Maps().UsedMapId, kLegendMap);

    // What the save holds when the store is told the order was delivered. Scripting the answer
    // also keeps the order open at the stand-in, so its failed-order poll offers it again.
    std::optional<bool> savedOwned;
    int confirms = 0;
    native_->OnCall("buySuccessCallBackFormUserStatic", [&](const engine::BoxArray&) {
        ++confirms;
        MapManager reader;
        auto record = reader.ReadLocalRecord<MapData>();
        savedOwned = false;
        if (record) {
            for (const auto& l : record->legendMapDatas) {
                if (l.mapId == kLegendMap && l.unlock && record->UsedMapId == kLegendMap) savedOwned = true;
            }
        }
        return engine::Box();
    });

    auto cell = LegendCell();
    ASSERT_TRUE(cell) << "the legend map is not on the map list";
    ASSERT_TRUE(cell->objPayMoney && cell->objPayMoney->activeInHierarchy()) << "the map is not on sale";
    ASSERT_TRUE(cell->btnPayMoney);
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(cell->btnPayMoney->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return confirms > 0; }, 600)) << "the order was never confirmed";

    EXPECT_TRUE(Owned());
    EXPECT_EQ(Maps().UsedMapId, kLegendMap) << "the bought map is not the one in use";
    EXPECT_TRUE(StepUntil([&] { return log().Contains("地图创建完成:map_6"); }, 300))
        << "the bought map was not built";
    ASSERT_TRUE(savedOwned.has_value());
    EXPECT_TRUE(*savedOwned) << "the order was confirmed before the map was saved";
    EXPECT_EQ(Lines(std::string("--label[") + kPurchaseReport + "]"), 1);
    EXPECT_FALSE(log().Contains("RealMoneyHooks::moneyPayMap"));
    // The cell now shows the map as owned: no price any more.
    StepFrames(2);
    EXPECT_FALSE(cell->objPayMoney->activeInHierarchy());

    // The store repeats its success and keeps listing the order as undelivered: nothing more.
    native::NativeLayer::Send("platSucceedCallback",
                              R"({"orderId":")" + IapController::Instance().CurrOrderId() + R"("})");
    StepFrames(200);
    EXPECT_EQ(Lines(std::string("--label[") + kPurchaseReport + "]"), 1);
    EXPECT_GE(native_->CallCount("getFailedOrdersByPlatStatic"), 1) << "the failed-order poll never ran";
    EXPECT_TRUE(Owned());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
