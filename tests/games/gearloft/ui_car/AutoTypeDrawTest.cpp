// The blueprint draw window in the running game: the box panel by count and price, the draws
// (one at a time, counts and prices checked again before use, pay or nothing, finishing after
// the window closed), the blueprint pages with their cells and progress, the series tab.
#include <cmath>
#include <string>
#include <vector>

#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/AutoTypeDrawUI.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "tests/games/gearloft/ui_car/CarWindowsTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using UI::MainMenu::AutoTypeDrawQualityUI;
using UI::MainMenu::AutoTypeDrawUI;
using UI::MainMenu::PubRewardPopUI;

// The fixture drives the blueprint draw window through button clicks, direct calls of its handlers
// and messages, and follows a draw to its end in the reward popup. Tests enter the game first and
// open the window second; SetCounts then writes the boxes held and has the panel redraw, and
// FinishDraw waits out the animation, claims the rewards and closes the popup. The popup's reward
// buffer and the drawing flag are reached through the classes rather than a window, so they
// outlive any one window and are reset around each test. Tips shown after the opening are gathered
// in order, and uses of a box are counted from the report lines.
class AutoTypeDrawTest : public CarWindowsTest {
protected:
    void SetUp() override {
        CarWindowsTest::SetUp();
        PubRewardPopUI::bufferList().clear();
        // A test that ended in the middle of a draw would otherwise hand its raised flag to the
        // next one.
        AutoTypeDrawUI::Drawing() = false;
    }
    void TearDown() override {
        PubRewardPopUI::bufferList().clear();
        CarWindowsTest::TearDown();
    }
    std::shared_ptr<AutoTypeDrawUI> OpenDraw(bool boxTab = true) {
        // A single true argument lands on the box panel (pageNum 1); an empty argument list lands
        // on the car pages (pageNum 2).
        auto window = Open<AutoTypeDrawUI>(boxTab ? engine::BoxArray{engine::Box(true)} : engine::BoxArray{});
        // Hooked up only once the window is open, so tips[0] is the first tip the test's own
        // actions bring, not one shown during the opening.
        GearloftHooks::showTip = [this](const std::string& tip) { tips.push_back(tip); };
        return window;
    }
    static Box::BoxManager& Boxes() { return *BoxControl::I().boxMgr; }
    // Writes the counts straight into the box data, with no purchase or use behind them. The three
    // messages are what tell an open panel to draw again, and all go out on every call, so a test
    // can also call this just to have changed prices redrawn.
    static void SetCounts(int32_t cu, int32_t silver, int32_t gold) {
        Boxes().data.CuNum = cu;
        Boxes().data.silverNum = silver;
        Boxes().data.goldNum = gold;
        for (const char* key : {"RefreshCu", "RefreshSilver", "RefreshGold"}) MsgDispatcher::SendMessage(key, engine::BoxArray{});
    }
    // For all three overloads an unset reference reads as hidden, so only an expectation of true
    // proves that the widget is there. activeSelf is the object's own flag: a widget on a page
    // that is itself hidden can still count as shown.
    static bool Shown(const engine::Ref<engine::UI::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const engine::Ref<engine::UI::Text>& t) { return t && t->gameObject()->activeSelf(); }
    // Waits for the draw's animation and the reward popup it opens, then claims and closes it.
    bool FinishDraw() {
        // Giving up here with false lets the caller's ASSERT_TRUE stop the test before a popup
        // that never came is used.
        const bool opened = StepUntil([] { return static_cast<bool>(Window<PubRewardPopUI>()); }, 300);
        if (!opened) return false;
        auto popup = Window<PubRewardPopUI>();
        // The result is not checked: if the frames run out, the steps below still run, and the
        // wait for the popup to close decides the outcome.
        StepUntil([&] { return popup->canClick; }, 2400);
        // Announcements of new cars come before the claim.
        for (int i = 0; i < 20 && PubRewardPopUI::AnnouncementOpen(); ++i) {
            // Either window may be the one that is up, so both are looked for in each round. The
            // 30 frames let a close take effect and a following announcement appear; 20 rounds
            // bound the loop at 600 frames.
            if (auto up = Ui()->GetUI("CarQualityUpUI")) up->CloseSelf();
            if (auto reach = Ui()->GetUI("CarFetterReachUI")) reach->CloseSelf();
            StepFrames(30);
        }
        // Asked again because frames have passed while the announcements were closed, and the
        // claim needs the popup to take clicks at this moment.
        StepUntil([&] { return popup->canClick; }, 2400);
        popup->FreeClaim_Click();
        // Success means the popup is gone, so a test can start its next draw right after this
        // returns.
        return StepUntil([] { return !Window<PubRewardPopUI>(); }, 600);
    }
    // The report's own line (the native layer logs the call a second time).
    int Uses(int32_t item) { return Lines("--label[Day0_Box_Use_" + std::to_string(item) + "]"); }

    std::vector<std::string> tips;
};

TEST_F(AutoTypeDrawTest, ThePanelShowsTheButtonsOfEachCountAndCountsFrom100As99Plus) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    // The pages are numbered 1 for the boxes, 2 for the cars' blueprints and 3 for the series.
    EXPECT_EQ(w->pageNum, 1);
    struct Case {
        int32_t count;
        bool buyOne, openOne, buyTen, openAll, openTen;
        const char* label;
    };
    // The counts sit on both sides of each switch. With 0 held one or ten can be bought; from 1 to
    // 5 one can be opened or ten bought; from 6 to 9 "open all" takes the place of buying ten;
    // from 10 on "open ten" takes the place of "open all".
    for (const Case& c : {Case{0, true, false, true, false, false, "0"}, Case{1, false, true, true, false, false, "1"},
                          Case{5, false, true, true, false, false, "5"}, Case{6, false, true, false, true, false, "6"},
                          Case{9, false, true, false, true, false, "9"}, Case{10, false, true, false, false, true, "10"},
                          Case{100, false, true, false, false, true, "99+"}}) {
        SCOPED_TRACE(c.count);
        // All three kinds get the same count, so one row of expectations serves copper, silver and
        // gold.
        SetCounts(c.count, c.count, c.count);
        EXPECT_EQ(Shown(w->btnATDAwardPay1), c.buyOne);
        EXPECT_EQ(Shown(w->btnOpen1), c.openOne);
        EXPECT_EQ(Shown(w->btnATDAwardPayCu10), c.buyTen);
        EXPECT_EQ(Shown(w->btnATDCuOpenN), c.openAll);
        EXPECT_EQ(Shown(w->btnATDCuOpenTen), c.openTen);
        EXPECT_EQ(Shown(w->imgATDAwardNumberBg), c.count > 0);
        EXPECT_EQ(w->textATDAwardNumber1->text(), c.label);
        // Silver and gold follow the same rules, with their countdown while none is held.
        EXPECT_EQ(Shown(w->btnATDAwardPay2), c.buyOne);
        EXPECT_EQ(Shown(w->btnATDSliverOpenTen), c.openTen);
        EXPECT_EQ(Shown(w->btnOpen3), c.openOne);
        EXPECT_EQ(Shown(w->btnATDGoldOpenN), c.openAll);
        EXPECT_EQ(Shown(w->textATDAwardPayTimeDown2), c.count < 1);
        EXPECT_EQ(Shown(w->textATDAwardPayTimeDown3), c.count < 1);
        EXPECT_EQ(w->textATDAwardNumber3->text(), c.label);
    }
    // The loop ended at 100, where "open ten" shows; 7 brings back "open all", whose label is
    // given the count twice.
    SetCounts(7, 7, 7);
    EXPECT_EQ(w->textATDCuOpenN->text(), Format("GL.Box.CuOpenN", 7, 7));
    EXPECT_EQ(w->textATDGoldOpenN->text(), Format("GL.Box.CuOpenN", 7, 7));
    EXPECT_EQ(w->openTxt2->text(), Text("GL.AutoTypeDraw.OpenOne"));
}

TEST_F(AutoTypeDrawTest, EachBoxKindShowsItsOwnPicture) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    StepFrames(3);
    // The number in the widget's name picks the kind: 1 is copper, 2 silver and 3 gold.
    const std::pair<engine::Ref<engine::GameObject>, const char*> boxes[] = {
        {w->objBox1, "icon_box_cu"}, {w->objBox2, "icon_box_ag"}, {w->objBox3, "icon_box_au"}};
    for (const auto& [box, sprite] : boxes) {
        SCOPED_TRACE(sprite);
        ASSERT_TRUE(box);
        auto image = box->GetComponent<engine::UI::Image>();
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->sprite()) << "a plain square where the box is drawn";
        EXPECT_EQ(image->sprite()->name(), sprite);
    }
}

TEST_F(AutoTypeDrawTest, TenBoxPricesCarryTheDiscountRoundedUpForDiamonds) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    // Copper is checked against the discount in force, by the same big-number arithmetic, since
    // its price is an amount of gold and not a small count of diamonds.
    const float discount = BoxControl::I().BoxTenDiscount;
    EXPECT_EQ(w->textATDAwardPayValueCu10->text(),
              BigNumExtension::BigToString(BigNumExtension::MulityWithFloat(Boxes().GetCuPrice(10), discount)));
    // A fixed discount makes the diamond prices predictable: 25 x 10 x 0.75 is 187.5 and shows as
    // 188, while 28 x 10 x 0.75 is exactly 210 and must stay 210.
    BoxControl::I().BoxTenDiscount = 0.75f;
    for (auto [price, ten] : {std::pair{25, "188"}, std::pair{28, "210"}}) {
        Boxes().N1 = price;
        Boxes().N2 = price;
        // Setting the price fields alone changes nothing on screen; the messages sent from here
        // have the labels written again.
        SetCounts(0, 0, 0);
        EXPECT_EQ(w->textATDAwardPaySliverValue10->text(), ten) << price;
        EXPECT_EQ(w->textATDAwardPayGoldValue10->text(), ten) << price;
    }
}

TEST_F(AutoTypeDrawTest, AGoldChangeGreysOnlyCopperAndADiamondChangeOnlySilverAndGold) {
    EnterGearloft();
    auto& player = Player::PlayerControl::I();
    // Both purses are emptied before the window opens, so every buy button starts out grey and
    // each later change can be put down to one currency.
    player.ConsumeVirtualCurrency(VirtualCurrency::Gold, player.glods(), 0);
    player.ConsumeVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), player.Diamond());
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    SetCounts(0, 0, 0);
    // A greyed button carries a material on its Image and an affordable one carries none, so
    // having a material at all is the test.
    auto grey = [](const engine::Ref<engine::UI::Button>& b) {
        return static_cast<bool>(b->gameObject()->GetComponent<engine::UI::Image>()->material);
    };
    EXPECT_TRUE(grey(w->btnATDAwardPay1));
    EXPECT_TRUE(grey(w->btnATDAwardPay2));
    // Twice the price of ten covers both the single and the tenfold copper button, whatever the
    // discount takes off.
    player.AddVirtualCurrency(VirtualCurrency::Gold, Boxes().GetCuPrice(10) * engine::BigInteger(2), 0, true);
    MsgDispatcher::SendMessage("RefreshMoney", engine::BoxArray{});
    EXPECT_FALSE(grey(w->btnATDAwardPay1));
    EXPECT_FALSE(grey(w->btnATDAwardPayCu10));
    // There are still no diamonds, so the silver button must stay grey although the gold purse is
    // now full.
    EXPECT_TRUE(grey(w->btnATDAwardPay2));
    player.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 100000, true);
    MsgDispatcher::SendMessage("RefreshStone", engine::BoxArray{});
    EXPECT_FALSE(grey(w->btnATDAwardPay2));
    EXPECT_FALSE(grey(w->btnATDAwardPayGold10));
}

TEST_F(AutoTypeDrawTest, OpeningOneBoxUsesOneBoxOnceHoweverOftenItIsPressed) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    // Three boxes leave room for the error looked for: a second draw would leave 1 instead of 2,
    // and the "open all" press below would leave none.
    SetCounts(3, 0, 0);
    // Listening starts before the first press, so the totals in sent cover every press of the
    // test.
    Listen("CheckAchievement");
    Listen("GainCarTypeData");
    // Two presses in one frame and a third during the animation.
    w->btnOpen1->onClick.Invoke();
    w->btnOpen1->onClick.Invoke();
    StepFrames(5);
    w->btnOpen1->onClick.Invoke();
    // Another button of the same panel is held back too: one running draw blocks them all, not
    // just the button that started it.
    w->btnATDCuOpenN->onClick.Invoke();
    ASSERT_TRUE(FinishDraw());
    EXPECT_EQ(Boxes().CuCount(), 2);
    // 4001 is the item under which the report names a copper box; silver boxes are reported as
    // 5001.
    EXPECT_EQ(Uses(4001), 1);
    EXPECT_EQ(sent["GainCarTypeData"], 1);
    EXPECT_EQ(sent["CheckAchievement"], 1);
    EXPECT_EQ(w->textATDAwardNumber1->text(), "2");
    // Once done, the next press draws again.
    w->btnOpen1->onClick.Invoke();
    ASSERT_TRUE(FinishDraw());
    EXPECT_EQ(Boxes().CuCount(), 1);
    // The report lines add up over the whole test, so the second draw brings the total to 2.
    EXPECT_EQ(Uses(4001), 2);
}

TEST_F(AutoTypeDrawTest, EachBoxKindTappedOpenReportsItsAchievementKind) {
    EnterGearloft();
    // Past the tutorial, whose overlay would take the taps.
    FinishTutorial();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    std::vector<engine::Box> reported;
    // Kept in a variable because the same handler has to be handed back for removal; it refers to
    // the local list, which must not be used after the test returns.
    auto listener = MsgDispatcher::EventHandler([&](const engine::BoxArray* args) {
        if (args && !args->empty()) reported.push_back((*args)[0]);
    });
    MsgDispatcher::AddEventListener("CheckAchievement", listener);
    const struct {
        const char* button;
        AchievementType kind;
    } cases[] = {{"ATDAwardItem1/btnOpen1", AchievementType::OpenMysticalBox},
                 {"ATDAwardItem2/btnOpen2", AchievementType::OpenGoldBox},
                 {"ATDAwardItem3/btnOpen3", AchievementType::OpenGorgeousBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // One box of each kind is set anew for every case, since the case before used one up.
        SetCounts(1, 1, 1);
        StepFrames(2);
        // Cleared after the counts are set and the frames have run, just before the tap, so what
        // is left in the list comes from this draw alone.
        reported.clear();
        ASSERT_TRUE(engine::testing::ui::ClickPath(std::string("objAutoTypeDrawArea/objATDAwardArea/") + c.button,
                                                   w->viewObject));
        ASSERT_TRUE(FinishDraw());
        ASSERT_EQ(reported.size(), 1u);
        // The kind travels as the enumeration, so a listener reads it by type as well as by value.
        const AchievementType* kind = reported[0].TryGet<AchievementType>();
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(*kind, c.kind);
        // The position in the table gives the expected value: the first row is 71, the second 72
        // and the third 73.
        EXPECT_EQ(static_cast<int>(*kind), 71 + static_cast<int>(&c - cases));
    }
    MsgDispatcher::RemoveEventListener("CheckAchievement", listener);
}

TEST_F(AutoTypeDrawTest, OpenAllTakesTheCountHeldWhenTheBoxesAreUsedAndADrawEndsAfterTheWindowClosed) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    SetCounts(7, 0, 0);
    w->btnATDCuOpenN->onClick.Invoke();
    // Boxes spent elsewhere during the animation: only the ones left are opened.
    Boxes().data.CuNum = 3;
    // Closing the window in mid-draw must not lose the draw: the reward popup still has to open,
    // which FinishDraw waits for.
    Ui()->CloseForName("AutoTypeDrawUI");
    ASSERT_TRUE(FinishDraw());
    EXPECT_EQ(Boxes().CuCount(), 0);
    // The report has one line for each box used, not one for each draw: 7 were held at the press,
    // 3 at the use, so 3 lines.
    EXPECT_EQ(Uses(4001), 3);
    EXPECT_FALSE(Window<AutoTypeDrawUI>());
}

TEST_F(AutoTypeDrawTest, ABuyPaysOrDoesNothingAndTheMoneyIsCheckedAgainBeforePaying) {
    EnterGearloft();
    auto& player = Player::PlayerControl::I();
    player.ConsumeVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), player.Diamond());
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    // Two silver boxes are held throughout, so a refused purchase that opened one of them instead
    // would show in the count.
    SetCounts(0, 2, 0);
    const int32_t price = Boxes().GetSilverPrice();
    ASSERT_GT(price, 0);
    // Short of diamonds: only the tip.
    w->SliverPay(w->btnATDAwardPay2->transform(), 1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], Text("GL.VirtualCurrency.NotFully.Diamond"));
    // A refusal must leave the flag down, or the attempts that follow would be taken for presses
    // during a draw.
    EXPECT_FALSE(AutoTypeDrawUI::Drawing());
    // Enough at the press, spent during the animation: nothing bought, held boxes not opened.
    player.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), price, true);
    // The purse now holds exactly the price of one box, so this press passes the first check and
    // the draw starts.
    w->SliverPay(w->btnATDAwardPay2->transform(), 1);
    // Taking a single diamond leaves the price less one, which is enough to fail the second check.
    player.ConsumeVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 1);
    // No popup is expected here, so there is nothing to wait for but time: half a second past the
    // animation, when the second check has been made.
    StepSeconds(BoxControl::I().waitBoxCloseTime + 0.5f);
    EXPECT_EQ(Boxes().SilverCount(), 2);
    EXPECT_EQ(Uses(5001), 0);
    EXPECT_EQ(tips.back(), Text("GL.VirtualCurrency.NotFully.Diamond"));
    EXPECT_FALSE(Window<PubRewardPopUI>());
    // Paid: one box bought and opened, the diamonds taken once.
    player.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 1, true);
    w->SliverPay(w->btnATDAwardPay2->transform(), 1);
    // The repeated press must be ignored while the first purchase runs.
    w->SliverPay(w->btnATDAwardPay2->transform(), 1);
    ASSERT_TRUE(FinishDraw());
    EXPECT_EQ(player.Diamond(), 0);
    // The count is back where it was: 2 held, 1 bought, 1 opened.
    EXPECT_EQ(Boxes().SilverCount(), 2);
    EXPECT_EQ(Uses(5001), 1);
}

TEST_F(AutoTypeDrawTest, ABoxThatCanDrawNoCarIsNeitherOpenedNorBought) {
    EnterGearloft();
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    SetCounts(2, 0, 0);
    // Every row of the pools asks more collected cars than the player has: the draw would find
    // no candidate although no car is at the top quality.
    for (auto& [id, row] : ConfigMgr::Instance().dicReward) row->preCondition = 999;
    EXPECT_FALSE(AutoTypeDrawUI::ContinueRandomTip(PlayFunc::CuBox));
    w->btnOpen1->onClick.Invoke();
    w->CuPay(w->btnOpen1->transform(), 1);
    // Long enough for a draw started by mistake to show itself in the count, the report or the
    // popup.
    StepSeconds(2.0f);
    EXPECT_EQ(Boxes().CuCount(), 2);
    EXPECT_EQ(Uses(4001), 0);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], Text("GL.Box.Fully"));
    EXPECT_FALSE(Window<PubRewardPopUI>());
}

TEST_F(AutoTypeDrawTest, TabsShowTheirAreasTheHelpTopicAndTheFirstStallsPage) {
    EnterGearloft();
    auto w = OpenDraw(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pageNum, 2);
    EXPECT_FALSE(w->objATDAwardArea->activeSelf());
    w->toggleATD->SetIsOn(true);
    EXPECT_EQ(w->pageNum, 2);
    EXPECT_TRUE(w->objATDFiledArea->activeSelf());
    EXPECT_EQ(w->lastToggleIndex, 1);
    // Only the page on view keeps its cells, under its stall's id; the first stall has six cars.
    ASSERT_EQ(w->widgetDic.size(), 1u);
    EXPECT_EQ(w->widgetDic.at(1).size(), 6u);
    // The progress counts every stall.
    int total = 0, collected = 0;
    for (const auto& [stall, cars] : CarTypeControl::I().carTypeMgr->GetCarTypeDic()) {
        for (const auto& [id, car] : cars) {
            ++total;
            // A car not collected has quality -1, so quality 0 already counts as collected.
            collected += car->qualityId >= 0;
        }
    }
    EXPECT_EQ(w->textCollectInfo->text(),
              Format("GL.AutoTypeDraw.CollectInfo", std::to_string(collected) + "/" + std::to_string(total)));
    // The format is the label's own key: another key on the label gives its text.
    auto label = w->textCollectInfo->gameObject()->GetComponent<GameFrame::UILangText>();
    ASSERT_TRUE(label);
    label->SetKey("GL.GoldInfo.Value");
    // Called directly so that the text is written again with the key just put on the label.
    w->ShowCollectProgress();
    EXPECT_EQ(w->textCollectInfo->text(), Format("GL.GoldInfo.Value", std::to_string(collected) + "/" + std::to_string(total)));
    // Another stall's page; the same page again does nothing.
    w->ToggleStallIdMap[2].first->SetIsOn(true);
    // The map counts from 0 and the stalls from 1, so entry 2 is stall 3.
    EXPECT_EQ(w->lastToggleIndex, 3);
    EXPECT_EQ(w->widgetDic.count(1), 0u);
    // A copy of the list, to compare with after the repeated click: equal entries mean the cells
    // were kept and not built again.
    auto cells = w->widgetDic.at(3);
    w->PaperPageToggleClick(true, w->ToggleStallIdMap[2].first);
    EXPECT_EQ(w->widgetDic.at(3), cells);
    // The series tab, then help by the last tab.
    w->toggleCarFetter->SetIsOn(true);
    EXPECT_EQ(w->pageNum, 3);
    ASSERT_TRUE(w->carFetterPanel);
    EXPECT_EQ(w->lastToggleIndex, 1) << "the series tab resets the pages to the first stall";
    w->HelpBtn_Click();
    std::shared_ptr<UI::DesUI> help;
    // The help window can be registered before its view is loaded, so its texts are read only once
    // the view is there.
    ASSERT_TRUE(StepUntil([&] {
        help = std::dynamic_pointer_cast<UI::DesUI>(Ui()->GetUI("DesUI"));
        return help && help->viewObject;
    }, 300));
    const auto series = UI::DesUI::HelpText("Series");
    // If both topics had the same text, the checks below could not tell which one the window
    // chose.
    ASSERT_NE(series, UI::DesUI::HelpText("Car"));
    EXPECT_EQ(help->TittleText->text(), series.first);
    EXPECT_EQ(help->DesText->text(), series.second);
    w->toggleATDAward->SetIsOn(true);
    EXPECT_FALSE(w->carFetterPanel) << "turning the series tab off disposes the panel";
    EXPECT_EQ(w->pageNum, 1);
}

TEST_F(AutoTypeDrawTest, BlueprintCellsCutTheirGridByTheChipsOfTheNextQuality) {
    EnterGearloft();
    auto& qualities = ConfigMgr::Instance().dicQuality;
    // The chips a car needs are those listed for the quality it goes to next. They are set before
    // the window opens, as the cells are cut when their page is built.
    qualities.at(1)->chip = 9;
    qualities.at(3)->chip = 10;
    Car(101, 1);
    // chipList holds the positions of the chips owned, counted from 0: here four of the nine
    // tiles.
    Car(102, -1, 0)->chipList->assign({0, 2, 4, 8});
    // Position 9 is the tenth tile, the one that falls outside a 3 x 3 grid.
    Car(103, 2, 0)->chipList->assign({0, 1, 9});
    Car(104, 6, 2);
    Car(105, 2, 0);
    // Quality 2 is the next step of car 101, which stands at quality 1, so that car has nothing to
    // collect.
    qualities.at(2)->chip = 0;
    auto w = OpenDraw(false);
    ASSERT_TRUE(w);
    w->toggleATD->SetIsOn(true);
    StepFrames(10);
    // The cells follow the order of the car ids: cells[0] is car 101, cells[1] car 102, and so on.
    const auto& cells = w->widgetDic.at(1);
    ASSERT_EQ(cells.size(), 6u);
    auto active = [](const engine::Ref<engine::UI::GridLayoutGroup>& g) { return g && g->gameObject()->activeSelf(); };
    // Not collected, 4 of 9 chips: a 3 x 3 cover with the owned tiles clear.
    const auto& locked = *cells[1];
    // rawCount is the number of tiles in a row, not the number of rows: 9 chips and 10 chips both
    // give 3.
    EXPECT_EQ(locked.rawCount, 3);
    EXPECT_TRUE(active(locked.objATDFiledClock));
    EXPECT_FALSE(active(locked.objATDFiledInfo));
    EXPECT_FLOAT_EQ(locked.sliderATDFiled->value(), 4.0f / 9.0f);
    auto tiles = locked.objATDFiledClock->transform();
    ASSERT_EQ(tiles->childCount(), 10);  // the template and nine tiles
    int clear = 0;
    // Child 0 is the template the tiles are copied from, so counting starts at 1.
    for (int i = 1; i < tiles->childCount(); ++i) {
        clear += tiles->GetChild(i)->gameObject()->GetComponent<engine::UI::RawImage>()->color().a == 0.0f;
    }
    EXPECT_EQ(clear, 4);
    // Quality 2 towards quality 3 (10 chips): three per row, the tenth starts the fourth row.
    const auto& second = *cells[2];
    EXPECT_EQ(second.rawCount, 3);
    // Eleven children are the template and ten tiles; the grid may take some frames to fill, so
    // the last tile is waited for.
    ASSERT_TRUE(StepUntil([&] { return second.objATDFiledInfo->transform()->childCount() == 11; }, 120));
    auto tenth = second.objATDFiledInfo->transform()->GetChild(10)->gameObject()->GetComponent<engine::UI::RawImage>();
    // With three in a row, position 9 lies in row 3 counted from 0; each row takes a third of the
    // picture, so its part starts at 3 x 1/3 = 1.0.
    EXPECT_FLOAT_EQ(tenth->uvRect.y, 1.0f);
    // Position 9 is in the car's chip list, so the tile is drawn without a tint.
    EXPECT_EQ(tenth->color(), engine::Color::white());
    // Three chips of the ten needed.
    EXPECT_FLOAT_EQ(second.sliderATDFiled->value(), 0.3f);
    // Top quality: no grid, an empty bar.
    const auto& top = *cells[3];
    EXPECT_FALSE(active(top.objATDFiledInfo));
    EXPECT_FALSE(active(top.objATDFiledClock));
    EXPECT_FLOAT_EQ(top.sliderATDFiled->value(), 0.0f);
    // A quality-1 car whose next quality needs no chips: no grid and the bar at 0.
    const auto& none = *cells[0];
    EXPECT_EQ(none.rawCount, 0);
    EXPECT_FLOAT_EQ(none.sliderATDFiled->value(), 0.0f);

    // A click clears the new mark and opens the car's quality list.
    auto car = cells[1]->Data;
    // Raised by hand so that the click has a mark to clear.
    car->newPaper = true;
    cells[1]->self_Click();
    EXPECT_FALSE(car->newPaper);
    auto list = Window<AutoTypeDrawQualityUI>();
    ASSERT_TRUE(list);
    // The list takes its car in its set-up, once its view has loaded.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(list->viewObject); }, 300));
    EXPECT_EQ(list->data, car);
}

TEST_F(AutoTypeDrawTest, TheFunctionBarsCarButtonOpensTheWindowOnItsCarPage) {
    EnterGearloft();
    // The box module is put into its open state directly, without playing up to the point that
    // opens it.
    Module::ModuleOpenControl::I().GetModuleData(Module::ModuleOpenConst::Box)->state = Module::ModuleState::Open;
    auto bar = Window<UI::MainSceneFunUI>();
    ASSERT_TRUE(bar);
    bar->btnCarType_Click();
    // The wait is for the car tab to be on, not just for the window to exist, because the page
    // number is only worth reading once the view has been set up.
    ASSERT_TRUE(StepUntil([] {
        auto w = Window<AutoTypeDrawUI>();
        return w && w->viewObject && w->toggleATD && w->toggleATD->isOn();
    }, 300));
    EXPECT_EQ(Window<AutoTypeDrawUI>()->pageNum, 2);
}

TEST_F(AutoTypeDrawTest, TheSeriesPanelListsReachedSeriesFirstAndGreysTheOthers) {
    EnterGearloft();
    // These four complete series 1. Car 301 alone belongs to series 2, which is therefore begun
    // but not reached.
    for (int32_t id : {101, 102, 201, 202}) Car(id, 2);
    Car(301, 3);
    auto w = OpenDraw();
    ASSERT_TRUE(w);
    w->toggleCarFetter->SetIsOn(true);
    ASSERT_TRUE(w->carFetterPanel);
    const auto& rows = *w->carFetterPanel->carTypeDic;
    // Series 1 reached, 2 shown but not reached, 3 hidden behind 2.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.begin()->first, 1);
    auto greyed = rows.at(2);
    // The panel slides in, fading its rows up to their own colours.
    StepUntil([&] { return greyed->carTypeListBg->color().a > 0.0f; }, 300);
    // The first wait ends as soon as the fade has begun; reading the alpha then would catch a
    // value on the way to the final one.
    StepFrames(60);
    // A series not reached keeps its background at alpha 100 of 255, about 0.39.
    EXPECT_NEAR(greyed->carTypeListBg->color().a, 100.0f / 255.0f, 1e-4f);
    const auto& members = greyed->carTypeFetterItemDic;
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members.at(301)->carNameTxt->text(), Text("GL.Car.Name.301"));
    // Within a greyed series a car the player owns still shows its name, while one not owned shows
    // the lock text.
    EXPECT_EQ(members.at(302)->carNameTxt->text(), Text("GL.FetterUI.Lock"));
    EXPECT_NEAR(members.at(301)->carNameTxt->color().r, 185.0f / 255.0f, 1e-4f);
    EXPECT_EQ(w->carFetterPanel->wholeFetterRateTxt->text(), Format("GL.CarFetter.WholeMultiply", CarTypeControl::I().carTypeRate()));
    // A car in the series panel opens the same quality list as a cell on the blueprint page.
    members.at(301)->self_Click();
    StepFrames(3);
    EXPECT_TRUE(Window<AutoTypeDrawQualityUI>());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
