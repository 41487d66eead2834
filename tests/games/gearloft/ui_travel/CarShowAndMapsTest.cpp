// The car show, relocation, map-list and map-preview windows in the running game: the show's
// countdown, buttons, rates and reports, a video answered twice cutting once; relocation checked
// again at every press; the list's cell states and scroll; the preview's arrows wrapping.
#include <algorithm>
#include <set>

#include "engine/ui/Button.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/root/GameSceneMono.h"
#include "games/gearloft/ui/travel/AutoShowUI.h"
#include "games/gearloft/ui/travel/MapPreviewUI.h"
#include "games/gearloft/ui/travel/RebuildListUI.h"
#include "games/gearloft/ui/travel/RebuildUI.h"
#include "games/gearloft/world/carshow/CarShowControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "tests/games/gearloft/ui_travel/TravelWindowsTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using UI::MainMenu::AutoShowUI;
using UI::Rebuild::MapPreviewUI;
using UI::Rebuild::RebuildListUI;
using UI::Rebuild::RebuildUI;

// Opens the travel windows in the running game, presses their buttons or calls their handlers, and
// checks the widgets, the model data, the messages sent and the report counts. The usual path is
// to enter the game, put the model or config into a known state, open the window, act, and step
// frames until the effect shows. State is mostly set before opening, because a window draws and
// reports what it finds at that moment. The Active helpers read a missing object as inactive, so a
// false answer alone does not prove that the widget exists.
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
// Takes a component and asks the object it sits on. Like the overload above it looks at the
// object's own flag only, so a hidden parent does not make it false.
template <class C>
bool Active(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

class CarShowWindowTest : public TravelWindowsTest {
protected:
    std::shared_ptr<CarShowManager> Shows() { return DataManagerPool::Instance().GetModel<CarShowManager>(); }
};

TEST_F(CarShowWindowTest, ReadyShowReportsAdNonAndTheHoldButtonHoldsItOnce) {
    Videos(true, true);
    EnterGearloft();
    // Set before the window opens: a countdown of zero is what makes the opening count as ready
    // and send the AdNon report instead of the AdDis one.
    Shows()->SetCountDown(0);
    Listen("HoldCarShowRequest");
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Stock, engine::BigInteger(12345), 0, true);
    auto window = Open<AutoShowUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->textTimeDownValue->text(), "0:00:00");
    EXPECT_TRUE(Active(window->btnTimeCountDown));
    EXPECT_EQ(Reports("Day0_Autoshow_Show_AdNon"), 1);
    EXPECT_EQ(Reports("Day0_Autoshow_Show_AdDis"), 0);
    // The digit count comes from the whole stock and not from the 12345 just added, so the
    // expected report name holds whatever the player owned before. It is read before the press,
    // while the stock is still the one the press will report.
    const std::string digits = std::to_string(GameFrame::BigNumExtension::GetDigit(Player::PlayerControl::I().stock()));
    ASSERT_TRUE(ui::ClickPath("objAutoShow/btnTimeCountDown", window->viewObject));
    EXPECT_EQ(sent["HoldCarShowRequest"], 1);
    EXPECT_EQ(Reports("Day0_Autoshow_Time_" + digits), 1);
    EXPECT_EQ(window->reportKey, "Day0_Autoshow_Time_" + digits);
    EXPECT_TRUE(Closed<AutoShowUI>());
}

TEST_F(CarShowWindowTest, RunningCountdownFollowsTheVideoSwitches) {
    EnterGearloft();
    struct Case {
        bool on, ready;
        bool holdShown;
        const char* report;
    };
    // The three cases are video on and ready, on but not ready, and off. Only the last shows the
    // hold button, and the last two share one report name.
    for (const Case& c : {Case{true, true, false, "Day0_Autoshow_Show_Cold2"}, Case{true, false, false, "Day0_Autoshow_Show_AdDis"},
                          Case{false, false, true, "Day0_Autoshow_Show_AdDis"}}) {
        SCOPED_TRACE(std::string(c.report) + (c.on ? " on" : " off"));
        Videos(c.on, c.ready);
        Shows()->SetCountDown(7 * 3600.0f);
        // Counts are taken before each opening because all cases run in one game. AdDis is
        // reported in the second case and again in the third, so only the growth by one can be
        // checked, not a total.
        const int before = Reports(c.report);
        const int none = Reports("Day0_Autoshow_Show_AdNon");
        auto window = Open<AutoShowUI>();
        ASSERT_TRUE(window);
        EXPECT_EQ(Active(window->btnTimeCountDown), c.holdShown);
        EXPECT_EQ(Reports(c.report), before + 1);
        EXPECT_EQ(Reports("Day0_Autoshow_Show_AdNon"), none);
        const std::string line = window->textTimeDownValue->text();
        // 7 * 3600 seconds reads 7:00:00 until the first second has passed and 6:59:59 after it.
        // Opening the window takes frames, so both forms are accepted.
        EXPECT_TRUE(line.find("6:59:") != std::string::npos || line.find("7:00:00") != std::string::npos) << line;
        const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
        if (c.on) {
            // Compares two truths: the caption must be grey exactly when no video is ready. The
            // first case expects another colour, the second expects grey.
            EXPECT_EQ(window->textCutTimeCountAd->color() == grey, !c.ready);
        } else {
            EXPECT_EQ(window->textCutTimeCount->color(), grey);
            // The show is refused while the countdown runs.
            Listen("HoldCarShowRequest");
            // The handler is called directly, so the refusal has to come from the handler itself
            // and not from the state of the button.
            window->btnTimeCountDown_Click();
            EXPECT_EQ(sent["HoldCarShowRequest"], 0);
            EXPECT_TRUE(Window<AutoShowUI>());
        }
        window->btnAutoShowBack_Click();
        // The window must be gone before the next case, which counts on a fresh opening to read
        // the new switches and send its own report.
        ASSERT_TRUE(Closed<AutoShowUI>());
    }
}

TEST_F(CarShowWindowTest, RateShowsTheStockMultipleInPercentAndAtLeastOne) {
    EnterGearloft();
    auto window = Open<AutoShowUI>();
    ASSERT_TRUE(window);
    // The multiple is shown times 100 with at most two decimals: 1.5 gives 150%, and 0.123456
    // gives 12.3456, rounded to 12.35%. Zero gives 1%, so the floor is one percent and not a
    // multiple of one. Only the end of the text is compared, which leaves the caption in front
    // free to change.
    for (auto [multiple, shown] : {std::pair{0.0f, " x 1%"}, {1.5f, " x 150%"}, {0.123456f, " x 12.35%"}}) {
        GlobaDataManager::StockMultiple = multiple;
        window->RefreshMoney();
        const std::string text = window->textBeforeProfitRate->text();
        EXPECT_TRUE(text.ends_with(shown)) << text;
        EXPECT_TRUE(window->textAfterProfitRate->text().ends_with(shown));
    }
}

TEST_F(CarShowWindowTest, AVideoAnsweredTwiceCutsTheCountdownOnce) {
    Videos(true, true);
    EnterGearloft();
    Shows()->SetCountDown(7 * 3600.0f);
    Listen("CarShowCDReduct");
    auto window = Open<AutoShowUI>();
    ASSERT_TRUE(window);
    window->btnTimeCountDownWatchAd_Click();
    window->btnTimeCountDownWatchAd_Click();
    // Two presses leave one request pending. The first answer uses it up, so the second answer
    // finds nothing to pay.
    EXPECT_TRUE(window->videoPending);
    window->VideoCallBack("2", true);
    window->VideoCallBack("2", true);
    StepFrames(120);  // the stand-in's own answer comes later and is ignored too
    EXPECT_EQ(sent["CarShowCDReduct"], 1);
    // The number in the report name is read after the cut, so it has to match the value of
    // GetColdN() that the cut leaves behind.
    EXPECT_EQ(Reports("Day0_Autoshow_Click_Cold" + std::to_string(Shows()->GetColdN())), 1);
    // An unfinished video cuts nothing.
    window->btnTimeCountDownWatchAd_Click();
    window->VideoCallBack("2", false);
    StepFrames(120);
    EXPECT_EQ(sent["CarShowCDReduct"], 1);
}

class MapWindowsTest : public TravelWindowsTest {
protected:
    // Returns the live map data by reference, so a test's write changes the game's own state at
    // once. Windows already open are not told of it.
    MapData& Maps() { return MapControl::I().mapManager->data; }
    // Map 2's needs: none, so the relocation to it is allowed.
    void FreeNextMap(int id) {
        // Edits the row the game itself reads, not a copy. An open window shows the change only
        // after its Refresh.
        auto row = ConfigMgr::Instance().normalMap[id];
        row->rebuild = 0;
        row->moneyNum = "0";
        row->cup = "0";
    }
};

TEST_F(MapWindowsTest, RelocationIsCheckedAgainAtEveryPress) {
    EnterGearloft();
    ASSERT_EQ(MapControl::I().MapId(), 1);
    auto window = Open<RebuildUI>();
    ASSERT_TRUE(window);
    // The window aims at the map after the current one: on map 1 it offers map 2.
    EXPECT_EQ(window->nowId, 2);
    ASSERT_EQ(window->listItem.size(), 3u);
    EXPECT_EQ(window->listItem[1]->mapData.MapId, 2);
    // Needs not met: grey, a press gives the tip and moves nothing.
    EXPECT_FALSE(window->canClick);
    window->btnReBuild_Click();
    EXPECT_EQ(MapControl::I().MapId(), 1);

    FreeNextMap(2);
    // Refresh works out the rows and `canClick` again from the edited row; without it the window
    // would still hold the refusal from its opening.
    window->Refresh();
    ASSERT_TRUE(window->canClick);
    for (auto& row : window->listItem) EXPECT_TRUE(row->IsOver);
    window->btnReBuild_Click();
    EXPECT_EQ(MapControl::I().MapId(), 2);
    // The second press is checked against map 3, whose needs are not met.
    window->btnReBuild_Click();
    // These presses come while the first move may still be running. Only map 2 was freed, so a
    // handler that trusted the earlier `canClick` would go on to map 3.
    window->btnReBuild_Click();
    EXPECT_EQ(MapControl::I().MapId(), 2);
    // The map is checked again once the rebuild has ended, to catch a move that was put off until
    // then.
    ASSERT_TRUE(StepUntil([] { return !MapControl::I().IsInRebuild; }, 300));
    EXPECT_EQ(MapControl::I().MapId(), 2);
}

TEST_F(MapWindowsTest, OnTheLastMapTheButtonHidesAndTheRowsShowNoNeeds) {
    EnterGearloft();
    // Uses the number of rows as the last map's id, which holds while the ids run from 1 without
    // gaps.
    const int last = static_cast<int>(ConfigMgr::Instance().normalMap.size());
    Maps().MapId = last;
    auto window = Open<RebuildUI>();
    ASSERT_TRUE(window);
    // There is no map after the last, so the target stays on the current map instead of becoming
    // last + 1.
    EXPECT_EQ(window->nowId, last);
    EXPECT_FALSE(Active(window->btnReBuild));
    for (auto& row : window->listItem) {
        EXPECT_EQ(row->txtFPValue->text(), "——/——");
        EXPECT_EQ(row->imgFactorPb->fillAmount(), 0.0f);
    }
    // The button is hidden, yet its handler is called all the same: the handler must refuse by
    // itself.
    window->btnReBuild_Click();
    EXPECT_EQ(MapControl::I().MapId(), last);
}

TEST_F(MapWindowsTest, ConditionRowBarsFollowTheRatioOfHaveToNeed) {
    EnterGearloft();
    auto row2 = ConfigMgr::Instance().normalMap[2];
    // 1000 gold: the table counts whole gold, the purse hundredths.
    row2->moneyNum = "1000";
    auto& player = Player::PlayerControl::I();
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    struct Case {
        int64_t gold;
        bool over;
    };
    // 995 of 1000: the ratio rounds to 1, yet the bar stays short of full, as the relocation
    // check (the button) still fails.
    for (const Case& c : {Case{0, false}, Case{50000, false}, Case{99500, false}, Case{100000, true}}) {
        SCOPED_TRACE(c.gold);
        // The purse is emptied in each round because AddVirtualCurrency adds to what is there.
        // Left to pile up, the third case would hold 0 + 50000 + 99500 = 149500 and pass the need
        // by mistake.
        player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
        player.AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(c.gold), 0, true);
        // A row built on its own, without a window, tests the check alone; the drawn bar is tested
        // in the window further down.
        UI::Rebuild::RebuildFactorItem row;
        row.SetData(1, "Rebuild.Factor2Name", 2);
        row.Refresh();
        EXPECT_EQ(row.IsOver, c.over);
    }
    // In the window the gold bar of 995 of 1000 is not full.
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    player.AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(99500), 0, true);
    auto window = Open<RebuildUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->listItem.size(), 3u);
    ASSERT_TRUE(window->listItem[1]->imgFactorPb);
    // 995 of 1000 must fill about 0.995 of the bar. A ratio rounded to 1 would break the upper
    // bound, an empty or halved bar the lower one.
    EXPECT_LT(window->listItem[1]->imgFactorPb->fillAmount(), 1.0f);
    EXPECT_GT(window->listItem[1]->imgFactorPb->fillAmount(), 0.9f);
}

TEST_F(MapWindowsTest, MapListCellsShowOwnedInUseNextAndUnreachableMaps) {
    EnterGearloft();
    // Maps up to 2 are owned and map 1 is in use. Cell i holds map i + 1, so cell 0 is in use,
    // cell 1 is owned and can be chosen, cell 2 is the next to reach, and the cells from index 3
    // on show none of the marks.
    Maps().MapId = 2;
    Maps().UsedMapId = 1;
    auto window = Open<RebuildListUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->pageNum, 1);
    ASSERT_EQ(window->maps.size(), ConfigMgr::Instance().normalMap.size());
    auto& m = window->maps;
    EXPECT_TRUE(Active(m[0]->imgUsed));
    EXPECT_TRUE(Active(m[0]->objUsedNormal));
    EXPECT_FALSE(Active(m[0]->objUseNormal));
    EXPECT_TRUE(Active(m[1]->objUseNormal));
    EXPECT_FALSE(Active(m[1]->imgUsed));
    EXPECT_TRUE(Active(m[2]->objLock));
    EXPECT_EQ(m[2]->conditionItems.size(), 3u);
    for (size_t i = 3; i < m.size(); ++i) {
        for (const auto& go : {m[i]->imgUsed, m[i]->objUsedNormal, m[i]->objUseNormal, m[i]->objLock}) EXPECT_FALSE(Active(go));
    }
    // A refresh of the cells keeps exactly three condition rows.
    MsgDispatcher::SendMessage("Rebuild_RefreshMapInfo", engine::BoxArray{});
    // Two refreshes tell replaced rows from added ones: rows that piled up would number 6 and then
    // 9. The child count below checks the scene objects as well as the list.
    MsgDispatcher::SendMessage("Rebuild_RefreshMapInfo", engine::BoxArray{});
    StepFrames(2);
    EXPECT_EQ(m[2]->conditionItems.size(), 3u);
    EXPECT_EQ(m[2]->objCondition->transform()->childCount(), 3);
    // Building the normal page scrolls to M x 266.24 + M x 10.
    window->pageNum = 0;
    window->RefreshNormalMap();
    // With M = 2 this is 532.48 + 20 = 552.48.
    EXPECT_FLOAT_EQ(window->Content->anchoredPosition().y, 2 * 266.24f + 20);
    EXPECT_FALSE(window->textNow->text().empty());
}

// Every map names an effect picture of its own: the relocation window and both pages of the map
// list draw them without an image-load error.
TEST_F(MapWindowsTest, EveryMapEffectPictureLoads) {
    EnterGearloft();
    auto rebuild = Open<RebuildUI>();
    ASSERT_TRUE(rebuild);
    EXPECT_TRUE(StepUntil([&] { return rebuild->imgEffect && rebuild->imgEffect->sprite(); }, 120));
    auto list = Open<RebuildListUI>();
    ASSERT_TRUE(list);
    // The loop value picks the tab and also serves as a page number that differs from the tab's
    // own (1 for normal, 2 for legend), so both refreshes build their cells.
    for (int page : {0, 1}) {
        list->pageNum = page;
        page == 0 ? list->RefreshNormalMap() : list->RefreshLegendMap();
        ASSERT_FALSE(list->maps.empty());
        EXPECT_TRUE(StepUntil([&] {
            return std::all_of(list->maps.begin(), list->maps.end(),
                               [](const auto& cell) { return cell->imgEffect && cell->imgEffect->sprite(); });
        }, 120)) << "page " << page;
        // Pictures are told apart by address: two cells sharing one sprite would leave the set
        // smaller than the list.
        std::set<const void*> pictures;
        for (const auto& cell : list->maps) pictures.insert(cell->imgEffect->sprite().get());
        EXPECT_EQ(pictures.size(), list->maps.size()) << "page " << page;
    }
    EXPECT_EQ(Lines("图片加载失败"), 0);
}

TEST_F(MapWindowsTest, RentedLegendMapShowsItsTimeLeft) {
    EnterGearloft();
    auto& legends = MapControl::I().LegendMapDatas;
    ASSERT_FALSE(legends.empty());
    const int id = legends.begin()->first;
    auto window = Open<RebuildListUI>();
    ASSERT_TRUE(window);
    // Time left without `unlock` is what makes the map rented and not owned. 3725 seconds are 1
    // hour, 2 minutes and 5 seconds, shown as 1:02:05. Both fields are set before the legend page
    // is built, since its cells are filled then.
    legends.begin()->second->time = 3725;
    legends.begin()->second->unlock = false;
    window->RefreshLegendMap();
    ASSERT_EQ(window->pageNum, 2);
    EXPECT_EQ(Reports("Day0_Map_Show"), 1);
    std::shared_ptr<UI::Rebuild::MapItem> cell;
    for (auto& c : window->maps) {
        if (c->mapId == id) cell = c;
    }
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Active(cell->objUseDiamond));
    EXPECT_FALSE(Active(cell->objPayDiamond));
    EXPECT_NE(cell->textUseTime->text().find("1:02:05"), std::string::npos) << cell->textUseTime->text();
    // The same tab again rebuilds nothing.
    window->RefreshLegendMap();
    EXPECT_EQ(Reports("Day0_Map_Show"), 1);
}

TEST_F(MapWindowsTest, PreviewArrowsWrapAroundTheMapsOfOneKind) {
    EnterGearloft();
    const auto& normal = ConfigMgr::Instance().normalMap;
    const int first = normal.begin()->first;
    const int last = (normal.end() - 1)->first;
    auto window = Open<MapPreviewUI>({engine::Box(first)});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->mapType, 1);
    EXPECT_EQ(window->txtMapTitle->text(), MapControl::GetMapDataById(first).MapName());
    // Left from the first map must land on the last, and right from there must come back to the
    // first, so both ends of the ring are crossed.
    ASSERT_TRUE(ui::ClickPath("objPreviewArea/btnLeft", window->viewObject));
    EXPECT_EQ(window->data.MapId, last);
    ASSERT_TRUE(ui::ClickPath("objPreviewArea/btnRight", window->viewObject));
    EXPECT_EQ(window->data.MapId, first);
    // The picture is the preview camera's texture.
    EXPECT_TRUE(window->imgPreviewRaw->renderTexture);
    EXPECT_TRUE(Active(window->imgPreviewRaw));
    const auto& legend = ConfigMgr::Instance().legendMap;
    ASSERT_FALSE(legend.empty());
    // Step takes a map id, the kind (2 for legend maps) and a direction. It is static, so the
    // legend ring can be checked without opening a second preview.
    EXPECT_EQ(MapPreviewUI::Step((legend.end() - 1)->first, 2, 1), legend.begin()->first);
    EXPECT_EQ(MapPreviewUI::Step(legend.begin()->first, 2, -1), (legend.end() - 1)->first);
    ASSERT_TRUE(ui::ClickPath("objPreviewArea/btnClose", window->viewObject));
    EXPECT_TRUE(Closed<MapPreviewUI>());
}

TEST_F(MapWindowsTest, SceneEntriesOpenTheRelocationAndCarShowWindows) {
    EnterGearloft();
    auto& hooks = GameSceneMono::hooks();
    // Asserted, not just expected, because the hooks are called right below and an unset one must
    // end the test first.
    ASSERT_TRUE(hooks.showRebuildUI);
    ASSERT_TRUE(hooks.openCarShowWindow);
    hooks.showRebuildUI();
    EXPECT_TRUE(Window<RebuildUI>());
    hooks.openCarShowWindow();
    EXPECT_TRUE(Window<AutoShowUI>());
    // The log must hold no complaint about a window class that was not found, which would mean
    // that a hook asked for an unregistered name.
    EXPECT_EQ(Lines("找不到窗口类"), 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
