// The car-type quality list and the car-type selection window in the running game.
#include <map>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/EffectModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/SelectAutoTypeUI.h"
#include "games/gearloft/world/map/MapControl.h"
#include "tests/games/gearloft/ui_car/CarWindowsTest.h"

namespace Proj_Gearloft::testing {
namespace {

using UI::MainMenu::AutoTypeDrawQualityUI;
using UI::MainMenu::SelectAutoTypeUI;

class CarTypeWindowsTest : public CarWindowsTest {
protected:
    static engine::Color Colour(const engine::Ref<engine::UI::Text>& label) { return label->color(); }
};

TEST_F(CarTypeWindowsTest, QualityListShowsChipProgressAndHighlightsOnlyTheCarsQuality) {
    EnterGearloft();
    const auto& qualities = ConfigMgr::Instance().dicQuality;
    ASSERT_EQ(qualities.size(), 6u);
    struct Case {
        int32_t quality;
        int chips;
        float bar;
    };
    // Locked: towards quality 1 (3 chips); quality 2: towards quality 3 (5 chips); top: empty.
    for (const Case& c : {Case{-1, 2, 2.0f / 3.0f}, Case{2, 3, 3.0f / 5.0f}, Case{6, 4, 0.0f}}) {
        SCOPED_TRACE(c.quality);
        auto car = Car(104, c.quality, c.chips);
        auto window = Open<AutoTypeDrawQualityUI>({engine::Box(car)});
        ASSERT_TRUE(window);
        EXPECT_FLOAT_EQ(window->sliderobjATDItem->value(), c.bar);
        EXPECT_EQ(window->qualityId, c.quality == -1 ? 1 : c.quality);
        EXPECT_EQ(window->textAutoName->text(), Text("GL.Car.Name.104"));
        ASSERT_EQ(window->rows.size(), qualities.size());
        ASSERT_EQ(window->contentQualityArea->transform()->childCount(), static_cast<int>(qualities.size()));
        int highlighted = 0;
        for (const auto& row : window->rows) {
            const bool white = Colour(row->textQualityName) == engine::Color::white() &&
                               Colour(row->textQualityValue) == engine::Color::white();
            if (!white) {
                ++highlighted;
                EXPECT_EQ(row->curId, c.quality);
            }
            // The car's output (25) at that quality's rate (x1, x1.5 ... x3.5): one batch's coins.
            static const std::map<int32_t, std::string> kBatch = {{1, "25"}, {2, "37.5"}, {3, "50"},
                                                                  {4, "62.5"}, {5, "75"}, {6, "87.5"}};
            EXPECT_EQ(row->textQualityValue->text(), kBatch.at(row->curId)) << row->curId;
        }
        EXPECT_EQ(highlighted, c.quality == -1 ? 0 : 1);
        Ui()->CloseForName("AutoTypeDrawQualityUI");
        StepFrames(3);
    }
}

TEST_F(CarTypeWindowsTest, QualityListWithoutAChipCountOrNextQualityShowsAnEmptyBar) {
    EnterGearloft();
    auto& qualities = ConfigMgr::Instance().dicQuality;
    // A next quality asking no chips, then no next quality row at all.
    qualities.at(3)->chip = 0;
    auto car = Car(104, 2, 3);
    EXPECT_FLOAT_EQ(AutoTypeDrawQualityUI::ChipProgress(*car), 0.0f);
    auto window = Open<AutoTypeDrawQualityUI>({engine::Box(car)});
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(window->sliderobjATDItem->value(), 0.0f);
    Ui()->CloseForName("AutoTypeDrawQualityUI");
    StepFrames(3);
    qualities.erase(3);
    EXPECT_FLOAT_EQ(AutoTypeDrawQualityUI::ChipProgress(*car), 0.0f);
    qualities.at(1)->chip = 0;
    EXPECT_FLOAT_EQ(AutoTypeDrawQualityUI::ChipProgress(*Car(104, -1, 2)), 0.0f);
}

TEST_F(CarTypeWindowsTest, ClosingTheQualityListBeforeItsEffectLoadedLeavesNoEffect) {
    EnterGearloft();
    // Stall 1's last car is a bought one with its own effect.
    auto window = Ui()->Show<AutoTypeDrawQualityUI>({engine::Box(Car(106, 1))});
    ASSERT_TRUE(window);
    ASSERT_TRUE(StepUntil([&] { return window->effectId != 0; }, 120));
    const int effect = window->effectId;
    Ui()->CloseForName("AutoTypeDrawQualityUI");
    StepFrames(5);
    auto effects = GameFrameEntry::GetModule<EffectModule>();
    auto left = effects->Get(effect);
    EXPECT_TRUE(!left || left->isDisposed());
}

class SelectAutoTypeTest : public CarWindowsTest {
protected:
    void SetUp() override {
        CarWindowsTest::SetUp();
        GearloftHooks::showTip = nullptr;
    }
    void Tips() {
        GearloftHooks::showTip = [this](const std::string& tip) { tips.push_back(tip); };
    }
    std::shared_ptr<SelectAutoTypeUI> OpenStall(int32_t stall) {
        auto window = Open<SelectAutoTypeUI>({engine::Box(stall)});
        if (window) Tips();
        return window;
    }
    static void Close() {
        Ui()->CloseForName("SelectAutoTypeUI");
    }
    static std::vector<bool> Frames(const SelectAutoTypeUI& window) {
        std::vector<bool> shown;
        for (const auto& [id, cell] : window.widgetDic) shown.push_back(cell->imgSelect && cell->imgSelect->activeSelf());
        return shown;
    }
    static float ContentY(const SelectAutoTypeUI& window) {
        return window.contentCarTypes->transform().As<engine::RectTransform>()->anchoredPosition().y;
    }
    std::vector<std::string> tips;
};

TEST_F(SelectAutoTypeTest, TheFirstMostProfitableCollectedCarIsFramedAndScrolledIntoView) {
    EnterGearloft();
    // Stall 2, outputs 100, 150, 200 ... at quality 1, 3, 2 (x1, x2, x1.5): 100, 300, 300 coins a
    // batch, the rest locked.
    Car(201, 1);
    Car(202, 3);
    Car(203, 2);
    Car(204, -1);
    Car(205, -1);
    auto window = OpenStall(2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->bestId, 202);
    EXPECT_EQ(Frames(*window), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FLOAT_EQ(ContentY(*window), 0.0f) << "the second row is in view";
    EXPECT_EQ(window->widgetDic.at(204)->textCarTypePayValue->text(), "?????");
    EXPECT_EQ(window->widgetDic.at(202)->textCarTypePayValue->text(), "+300");
    EXPECT_EQ(window->widgetDic.at(201)->textCarTypePayValue->text(), "+100");
    EXPECT_EQ(window->widgetDic.at(202)->carRate(), engine::BigInteger(30000));
    // Only the first cell of stall 1 or 2 reports to the guide.
    EXPECT_TRUE(window->widgetDic.at(201)->send);
    EXPECT_FALSE(window->widgetDic.at(202)->send);
    Close();
    StepFrames(3);

    // Six cars of stall 1: the framed car in the third row moves the content to show that row.
    for (int32_t id = 101; id <= 106; ++id) Car(id, id == 106 ? 2 : 1);
    auto six = OpenStall(1);
    ASSERT_TRUE(six);
    ASSERT_EQ(six->widgetDic.size(), 6u);
    EXPECT_EQ(six->bestIndex, 5);
    auto grid = six->contentCarTypes->GetComponent<engine::UI::GridLayoutGroup>();
    const float view = six->scrollViewCarTypes->transform().As<engine::RectTransform>()->rect().height;
    EXPECT_FLOAT_EQ(ContentY(*six), (grid->cellSize.y + grid->spacing.y) * 3 - view);
    EXPECT_NE(ContentY(*six), 0.0f);
    Close();
    StepFrames(3);

    // No collected car: nothing framed, the content moves as for one past the last. That is
    // beyond the end of the list, so the scroll view springs it back to the list's end.
    for (int32_t id = 101; id <= 106; ++id) Car(id, -1);
    auto none = OpenStall(1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->bestIndex, 6);
    EXPECT_EQ(Frames(*none), std::vector<bool>(6, false));
    StepSeconds(1.0f);
    const float end = none->contentCarTypes->transform().As<engine::RectTransform>()->rect().height - view;
    EXPECT_FLOAT_EQ(end, (grid->cellSize.y + grid->spacing.y) * 3 - view);
    EXPECT_NEAR(ContentY(*none), end, 0.5f);
    Close();
    StepFrames(3);

    // Stall 3: no guide target.
    auto third = OpenStall(3);
    ASSERT_TRUE(third);
    for (const auto& [id, cell] : third->widgetDic) EXPECT_FALSE(cell->send) << id;
}

TEST_F(SelectAutoTypeTest, ChoosingPaysTheStallOnceAndAPlayerShortOfGoldGetsTheTipAndNothingElse) {
    EnterGearloft();
    Listen("ChooseCarType");
    Listen("ChangeStallState2");
    auto& player = Player::PlayerControl::I();
    const engine::BigInteger price = MapControl::I().mapData()->stallUnLockPrice.at(1);
    ASSERT_GT(price, engine::BigInteger(0));
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    player.AddVirtualCurrency(VirtualCurrency::Gold, price - engine::BigInteger(1), 0, false);
    Car(201, 1);
    Car(202, -1);
    auto window = OpenStall(2);
    ASSERT_TRUE(window);

    // A car not yet collected: only the tip.
    window->widgetDic.at(202)->self_Click();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], Text("GL.CarTypeNotUnLock"));
    // Short of gold by one: the gold tip, nothing charged or chosen, the window stays.
    window->widgetDic.at(201)->self_Click();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1], Text("GL.VirtualCurrency.NotFully.Gold"));
    EXPECT_EQ(player.glods(), price - engine::BigInteger(1));
    EXPECT_EQ(sent["ChooseCarType"], 0);
    StepFrames(3);
    EXPECT_TRUE(Window<SelectAutoTypeUI>());

    // Enough gold: a double tap pays and chooses once, then the window closes.
    player.AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(1), 0, false);
    window->widgetDic.at(201)->self_Click();
    window->widgetDic.at(201)->self_Click();
    EXPECT_EQ(player.glods(), engine::BigInteger(0));
    EXPECT_EQ(sent["ChooseCarType"], 1);
    EXPECT_EQ(sent["ChangeStallState2"], 1);
    StepFrames(3);
    EXPECT_FALSE(Window<SelectAutoTypeUI>());
}

TEST_F(SelectAutoTypeTest, TheListEndsAtItsViewSoARowOutsideItNeitherShowsNorTakesATap) {
    EnterGearloft();
    // Six cars of stall 1: three rows, more than the view holds.
    for (int32_t id = 101; id <= 106; ++id) Car(id, 1);
    auto window = OpenStall(1);
    ASSERT_TRUE(window);
    StepSeconds(1.0f);
    auto viewport = window->scrollViewCarTypes->transform()->Find("Viewport").As<engine::RectTransform>();
    ASSERT_TRUE(viewport);
    engine::Vector3 view[4];
    viewport->GetWorldCorners(view);
    auto* events = engine::UI::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // A cell that crosses an edge of the view: a point of it just outside the view does not reach
    // it, a point just inside does (whatever lies over both, such as the tutorial's layer).
    int crossing = 0;
    for (const auto& [id, item] : window->widgetDic) {
        auto cell = item->viewObject->transform().As<engine::RectTransform>();
        engine::Vector3 c[4];
        cell->GetWorldCorners(c);
        const float x = (c[0].x + c[2].x) / 2;
        float outside = 0, inside = 0;
        if (c[0].y < view[0].y - 20 && c[2].y > view[0].y + 20) {
            outside = view[0].y - 10;
            inside = view[0].y + 10;
        } else if (c[2].y > view[2].y + 20 && c[0].y < view[2].y - 20) {
            outside = view[2].y + 10;
            inside = view[2].y - 10;
        } else {
            continue;
        }
        ++crossing;
        SCOPED_TRACE("car " + std::to_string(id));
        std::vector<engine::UI::RaycastResult> hits;
        events->RaycastAll(engine::Vector2(x, outside), hits);
        for (const auto& hit : hits) {
            EXPECT_FALSE(hit.gameObject->transform()->IsChildOf(*cell)) << hit.gameObject->name() << " is hit outside the list's view";
        }
        hits.clear();
        events->RaycastAll(engine::Vector2(x, inside), hits);
        bool reached = false;
        for (const auto& hit : hits) reached = reached || hit.gameObject->transform()->IsChildOf(*cell);
        EXPECT_TRUE(reached) << "the cell takes no tap inside the view";
    }
    EXPECT_GT(crossing, 0) << "no row crosses the view's edge";
}

TEST_F(SelectAutoTypeTest, AnUnknownStallOpensAnEmptyListWithALoggedError) {
    EnterGearloft();
    auto window = OpenStall(42);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->widgetDic.empty());
    EXPECT_GE(Lines("SelectAutoTypeUI: 摊位42没有车型"), 1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
