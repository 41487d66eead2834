// The investment, sales, offline and harbour windows and the task guide, in the running game:
// their report lines for the video state, purchases reloading the list, and every grant made
// once whatever the taps and answers.
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/main/HarborUI.h"
#include "games/gearloft/ui/main/InvestUI.h"
#include "games/gearloft/ui/main/OfflineEarnUI.h"
#include "games/gearloft/ui/main/SellUI.h"
#include "games/gearloft/ui/main/TaskGuide.h"
#include "games/gearloft/world/PortControl.h"
#include "games/gearloft/world/port/PortManager.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using UI::InvestProjectItem;

// Drives the feature windows through the running game and checks what the player sees against what
// the models and the log record. A test enters the game, puts the model times, run flag and video
// state it depends on in place, and only then opens the window, because the report line and
// captions are checked right after opening. Taps go either straight to the click handler, which
// also reaches hidden buttons, or through a view path, which tests the button binding too. Message
// counts and log lines add up within a test, so later checks build on earlier ones.
class FeatureWindowsTest : public UiMainTest {};

TEST_F(FeatureWindowsTest, ProjectCellTextsFollowTheirRules) {
    EnterGearloft();
    const std::string min = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.HarborEarn.MM");
    const std::string hour = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.HarborEarn.HH");
    const std::string day = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.HarborEarn.D");
    // Pairs sit on both sides of each unit change. Fractions are cut, not rounded: 23.9 hours
    // stays 23 hours, and 47.9 / 24 = 1.99 shows 1 day.
    const std::pair<float, std::string> times[] = {{0.5f, "30" + min}, {1.0f, "1" + hour},  {23.9f, "23" + hour},
                                                   {24.0f, "1" + day},  {47.9f, "1" + day}, {48.0f, "2" + day}};
    for (const auto& [hours, shown] : times) EXPECT_EQ(InvestProjectItem::GoldRewardTime(hours), shown) << hours;
    const std::string level = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->GetFormat("GL.Invest.InvestProjectItem.AutoTypeInfo", 3);
    // Nine units keep the level on the same line after a space; the tenth pushes it onto a new
    // line.
    EXPECT_EQ(InvestProjectItem::AutoTypeLine("ABCDEFGHI", 3), "ABCDEFGHI " + level);
    EXPECT_EQ(InvestProjectItem::AutoTypeLine("ABCDEFGHIJ", 3), "ABCDEFGHIJ\n" + level);
    // Chinese characters are one UTF-16 unit each.
    EXPECT_EQ(InvestProjectItem::AutoTypeLine("一二三四五六七八九", 3), "一二三四五六七八九 " + level);

    // The value is a fraction and the text a percentage: 0.05 has to appear as 5%.
    ResearchData stock;
    stock.config = std::make_shared<ResearchConfig>();
    stock.config->rType = 3;
    stock.value = 0.05f;
    EXPECT_NE(InvestProjectItem::Description(stock).find("5%"), std::string::npos) << InvestProjectItem::Description(stock);

    // The limit itself belongs to the upper bucket: 7200 s is exactly 2 hours and gives 2, half a
    // second less gives 1.
    EXPECT_EQ(UI::HarborOpenUI::Bucket(7199.5f), 1);
    EXPECT_EQ(UI::HarborOpenUI::Bucket(7200.0f), 2);
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours are not padded, minutes and seconds are; a very long
    // time such as 1e6 s shows the infinity sign instead of digits.
    EXPECT_EQ(UI::SellUI::WorkTimeText(3725), "1:02:05");
    EXPECT_EQ(UI::SellUI::WorkTimeText(1e6f), "∞");
}

TEST_F(FeatureWindowsTest, BuyingAProjectReloadsTheList) {
    EnterGearloft();
    auto& player = Player::PlayerControl::I();
    // The gold has to cover the first listed project, or canResearch would be false and the
    // purchase below could not go through.
    player.AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(100000000), 0, true);
    // The first stall works, as it does by the time the investments open: its projects show.
    MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(CarTypeControl::I().GetCarTypeDataByConfigId(101))});
    StepFrames(2);
    auto invest = OpenWindow<UI::InvestUI>();
    ASSERT_TRUE(invest);
    invest->toggleMoneyInvest_Click();
    ASSERT_FALSE(invest->researchItemdatas.empty());
    // Copies the handle instead of keeping a reference into the vector, since the purchase reloads
    // the list and would invalidate such a reference. The cell is copied for the same reason.
    const auto first = invest->researchItemdatas.front();
    ASSERT_FALSE(invest->researchItems.empty());
    auto cell = invest->researchItems.front();
    EXPECT_TRUE(cell->canResearch);
    EXPECT_TRUE(invest->btnInvestAll->activeSelf());
    const auto gold = player.glods();

    ASSERT_TRUE(ui::ClickPath("objInvestProject/btnInvestProject", cell->viewObject));
    EXPECT_TRUE(ResearchControl::I().IsResearchOver(first->id));
    // Only a drop in gold is checked, so the test does not depend on the configured price.
    EXPECT_LT(player.glods(), gold);
    for (const auto& data : invest->researchItemdatas) EXPECT_NE(data->id, first->id);

    // The diamond page lists by id and never shows invest-all; a project the player cannot
    // afford shows the currency's tip from the cell and never reaches the window.
    invest->toggleJewelInvest_Click();
    EXPECT_FALSE(invest->btnInvestAll->activeSelf());
    // Strictly ascending ids also rule out duplicates. Starting at 1 lets an empty or single-entry
    // list pass.
    for (size_t i = 1; i < invest->researchItemdatas.size(); ++i) {
        EXPECT_LT(invest->researchItemdatas[i - 1]->id, invest->researchItemdatas[i]->id);
    }
    // This part runs only if the page has a project and its price is above the player's diamonds;
    // otherwise there is no refusal to check.
    if (!invest->researchItemdatas.empty() && player.Diamond() < invest->researchItemdatas.front()->PriceInt()) {
        const auto diamond = invest->researchItems.front();
        EXPECT_FALSE(diamond->canResearch);
        // The log keeps its earlier lines, so the count before the click is the base and any
        // increase proves the tip was shown.
        const int tips = Lines(GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.VirtualCurrency.NotFully.Diamond"));
        diamond->btnInvestProject_Click();
        StepFrames(2);
        EXPECT_GT(Lines(GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.VirtualCurrency.NotFully.Diamond")), tips);
        EXPECT_FALSE(ResearchControl::I().IsResearchOver(invest->researchItemdatas.front()->id));
    }
}

TEST_F(FeatureWindowsTest, OfflineEarningsAreSentOnceWhateverTheTapsAndAnswers) {
    EnterGearloft();
    Video(true);
    Listen("OfflineProfit_SendToStall");
    auto& offline = OfflineControl::I();
    // The manager may be null, hence the check. Its get state is put to false before the window
    // opens so the test starts from a known state.
    if (offline.offlineMgr) offline.offlineMgr->SetGetState(false);
    // 7509 = 2 * 3600 + 5 * 60 + 9, shown as 2, 05 and 09: hours are unpadded here, unlike in the
    // harbour window.
    auto window = OpenWindow<UI::OfflineEarnUI>(engine::BoxArray{engine::Box(7509.0f), engine::Box(engine::BigInteger(123456))});
    ASSERT_TRUE(window);
    EXPECT_EQ(Lines("上报:打开离线弹窗时，若有广告"), 1);
    EXPECT_EQ(window->textTime_HH->text(), "2");
    EXPECT_EQ(window->textTime_MM->text(), "05");
    EXPECT_EQ(window->textTime_SS->text(), "09");
    EXPECT_EQ(window->textOfflineEarnValue->text(), BigNumExtension::BigToString(engine::BigInteger(123456)));

    // A later computation refreshes the open window.
    window->RefreshData(59.0f, engine::BigInteger(5));
    EXPECT_EQ(window->textTime_HH->text(), "0");
    EXPECT_EQ(window->textTime_SS->text(), "59");

    // The plain take, then a video answer and a second tap while it fades: one hand-out.
    window->btnOfflineEarnBack_Click();
    window->VideoCallBack("0", true);
    window->btnOfflineEarnBack_Click();
    // Three calls have asked for the hand-out by now; the count of 1 shows that the first one
    // blocks the others.
    EXPECT_EQ(sent["OfflineProfit_SendToStall"], 1);
    // The size is asserted before the element is read. The single bool tells the two ways apart:
    // false for the plain take, true after a finished video.
    ASSERT_EQ(last["OfflineProfit_SendToStall"].size(), 1u);
    EXPECT_FALSE(last["OfflineProfit_SendToStall"][0].Get<bool>());
    EXPECT_TRUE(Closed("OfflineEarnUI"));

    // Without a video the report says so; an unfinished video sends nothing and keeps the window.
    Video(false);
    window = OpenWindow<UI::OfflineEarnUI>(engine::BoxArray{engine::Box(3600.0f), engine::Box(engine::BigInteger(7))});
    ASSERT_TRUE(window);
    // Exactly one, because the first opening had a video available and logged the other report
    // line.
    EXPECT_EQ(Lines("上报:打开离线弹窗时，若无法获取广告"), 1);
    EXPECT_EQ(window->textTime_HH->text(), "1");
    EXPECT_EQ(window->textTime_MM->text(), "00");
    // The second argument says whether the video was finished. The counter carries over from the
    // first window: false leaves it at 1, and of the two finished answers only one counts, giving
    // 2.
    window->VideoCallBack("0", false);
    EXPECT_EQ(sent["OfflineProfit_SendToStall"], 1);
    window->VideoCallBack("0", true);
    window->VideoCallBack("0", true);
    EXPECT_EQ(sent["OfflineProfit_SendToStall"], 2);
    EXPECT_TRUE(last["OfflineProfit_SendToStall"][0].Get<bool>());
}

TEST_F(FeatureWindowsTest, HarbourOpensOnceAndNeverWhileARunIsOn) {
    EnterGearloft();
    auto port = DataManagerPool::Instance().GetModel<PortManager>();
    ASSERT_TRUE(port);
    // No cooldown, no remaining run time and no run flag: the harbour starts from a state in which
    // opening is allowed.
    port->SetCDTime(0);
    port->SetTime(0);
    PortControl::I().IsInPort = false;
    auto window = OpenWindow<UI::HarborOpenUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Lines("上报:打开港口弹窗时，若冷却时间=0"), 1);
    EXPECT_EQ(window->textNextFreeTime_H->text(), "00");
    // Saved before the taps, since the stored count may already be above zero; later checks are
    // relative to it.
    const int32_t count = port->GetData().openPortCount;

    // Both taps come without a frame in between, so the second must be refused by state the first
    // sets at once, not by the window having closed.
    window->btnHarborOpen_Click();
    window->btnHarborOpen_Click();
    EXPECT_TRUE(window->opened());
    EXPECT_EQ(port->GetData().openPortCount, count + 1);
    EXPECT_TRUE(PortControl::I().IsInPort);
    EXPECT_TRUE(Closed("HarborOpenUI"));

    // A fresh window while that run is on refuses to start another.
    window = OpenWindow<UI::HarborOpenUI>();
    ASSERT_TRUE(window);
    window->btnHarborOpen_Click();
    // The opened flag belongs to the window: it was true on the first one and stays false here,
    // while the count keeps the single opening.
    EXPECT_FALSE(window->opened());
    EXPECT_EQ(port->GetData().openPortCount, count + 1);
    EXPECT_GE(Lines("港口: 航运进行中，不能再次开启"), 1);
}

TEST_F(FeatureWindowsTest, ClosingFadesTheGradientTextsOutEvenWhilePaused) {
    EnterGearloft();
    auto port = DataManagerPool::Instance().GetModel<PortManager>();
    ASSERT_TRUE(port);
    port->SetCDTime(0);
    PortControl::I().IsInPort = false;
    auto window = OpenWindow<UI::HarborOpenUI>();
    ASSERT_TRUE(window);
    using Gradient = GameFrame::TextVerticalGradientTwoColor;
    std::vector<engine::Ref<Gradient>> gradients;
    for (const auto& text : {window->textProfit1, window->textProfit2, window->textNextFreeTime_H,
                             window->textNextFreeTime_M, window->textNextFreeTime_S}) {
        gradients.push_back(text->gameObject()->GetComponent<Gradient>());
    }
    gradients.push_back(window->textHarborOpenTitle->GetComponent<Gradient>());
    // Every component is asserted before use, as the lines below dereference them without a check.
    for (const auto& g : gradients) ASSERT_TRUE(g);
    // A text already clear still fades from opaque.
    gradients[0]->topColor.a = 0;

    // Scaled time stands still at 0, so a fade that still moves in the steps below must be running
    // on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    window->btnHarborOpenBack_Click();
    // About mid-fade: the wide alpha range leaves room for frame steps. It also covers the first
    // gradient, whose top alpha was set to 0 and would stay there if the fade began from the
    // current value.
    StepSeconds(0.15f);
    for (const auto& g : gradients) {
        EXPECT_GT(g->topColor.a, 60);
        EXPECT_LT(g->topColor.a, 200);
        EXPECT_EQ(g->bottomColor.a, g->topColor.a);
    }
    // 0.35 s have passed in total, by which time the alphas must have reached 0.
    StepSeconds(0.2f);
    for (const auto& g : gradients) {
        if (!g) continue;  // the window may already be gone
        EXPECT_EQ(g->topColor.a, 0);
        EXPECT_EQ(g->bottomColor.a, 0);
    }
    // The time scale is global and would leave later steps paused. Keep ASSERT out of the stretch
    // since it was set to 0, because a failing ASSERT returns before this line.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FeatureWindowsTest, HarbourCooldownShowsItsTimeAndReportsByVideoState) {
    EnterGearloft();
    auto port = DataManagerPool::Instance().GetModel<PortManager>();
    ASSERT_TRUE(port);
    struct Case {
        bool video;
        const char* line;
    };
    for (const Case c : {Case{false, "上报:打开港口弹窗时，若冷却时间>0但无法获取广告"},
                         Case{true, "上报:打开港口弹窗时，若冷却时间∈(x,y]h且可获取广告区间: 1"}}) {
        Video(c.video);
        // Set again on each pass before opening. 3725.9 s lies below the 7200 s limit, which
        // matches the interval 1 named in the video case's report.
        port->SetCDTime(3725.9f);
        auto window = OpenWindow<UI::HarborOpenUI>();
        ASSERT_TRUE(window);
        EXPECT_EQ(Lines(c.line), 1);
        // Passing the time straight to the handler makes the texts independent of how far the real
        // cooldown has run. 3725.9 drops its fraction and shows 01, 02 and 05.
        const engine::BoxArray cd{engine::Box(3725.9f)};
        window->Port_RefreshPortCDTime(&cd);
        EXPECT_EQ(window->textNextFreeTime_H->text(), "01");
        EXPECT_EQ(window->textNextFreeTime_M->text(), "02");
        EXPECT_EQ(window->textNextFreeTime_S->text(), "05");
        // Pressing open during the cooldown only shows the toast.
        const int32_t count = port->GetData().openPortCount;
        window->btnHarborOpen_Click();
        EXPECT_EQ(port->GetData().openPortCount, count);
        EXPECT_FALSE(window->opened());
        // With a video available the plain open button is hidden. Its handler was called directly
        // above all the same and still had to refuse.
        EXPECT_EQ(window->btnHarborOpen->activeSelf(), !c.video);
        Ui()->Close<UI::HarborOpenUI>();
        // The window must be gone before the next pass, which needs a new opening to get a report
        // for its own video state.
        ASSERT_TRUE(Closed("HarborOpenUI"));
    }
}

TEST_F(FeatureWindowsTest, SalesWindowReportsItsStateAndTheFreeGrantActsOnce) {
    EnterGearloft();
    auto sales = DataManagerPool::Instance().GetModel<SellManager>();
    ASSERT_TRUE(sales);
    sales->SetTime(0);
    // The free grant is offered while this counter is 0; taking it raises it to 1 and hides the
    // button.
    sales->GetSellData().guide_AddTime = 0;
    Video(true);
    Listen("AddBuff");
    auto window = OpenWindow<UI::SellUI>();
    ASSERT_TRUE(window);
    EXPECT_GE(Lines("上报:打开销售弹窗时，若可获取广告且工作时间=0]"), 1);
    // Mind the pairing: staff cells follow sellNr2, manager cells follow sellNr1.
    EXPECT_EQ(window->itemStaffDic.size(), static_cast<size_t>(sales->sellNr2));
    EXPECT_EQ(window->itemManagerDic.size(), static_cast<size_t>(sales->sellNr1));
    StepFrames(3);
    for (auto& [i, cell] : window->itemStaffDic) EXPECT_EQ(cell->sellState(), SellPeopleState::SellLock);
    // Each slot shows its own picture from the guide atlas.
    auto picture = [](const std::shared_ptr<UI::StaffManagerItem>& cell) { return SpriteName(cell->iconImg); };
    // Slots are keyed from 0 but pictures are numbered from 1, so slot 0 shows iconSell_Staff_1.
    for (auto& [i, cell] : window->itemStaffDic) EXPECT_EQ(picture(cell), "iconSell_Staff_" + std::to_string(i + 1));
    for (auto& [i, cell] : window->itemManagerDic) EXPECT_EQ(picture(cell), "iconSell_Manager_" + std::to_string(i + 1));
    EXPECT_TRUE(window->btnAddSellTime->activeSelf());

    window->btnAddSellTime_Click();
    window->btnAddSellTime_Click();
    // The second tap comes before any frame has run, so one message means the handler itself
    // refuses a repeated free grant.
    EXPECT_EQ(sent["AddBuff"], 1);
    EXPECT_EQ(sales->GetSellData().guide_AddTime, 1);
    EXPECT_FALSE(window->btnAddSellTime->activeSelf());

    // A video answer grants once; an unfinished one grants nothing.
    window->VideoCallBack_AddSellTIme("0", false);
    EXPECT_EQ(sent["AddBuff"], 1);
    window->VideoCallBack_AddSellTIme("0", true);
    EXPECT_EQ(sent["AddBuff"], 2);

    // Back slides the window away and announces it; the function bar counts the screen clear.
    Listen("CloseUI");
    ASSERT_TRUE(ui::ClickPath("objSellArea/btnSellBack", window->viewObject));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(sent["CloseUI"], 1);
    EXPECT_TRUE(UI::MainSceneFunUI::MainScreenClear());
    EXPECT_TRUE(Bar()->isVisible());
    // Opening again slides it back and reports again.
    const int before = Lines("上报:打开销售弹窗时");
    window->OpenSellUI();
    EXPECT_TRUE(window->isVisible());
    EXPECT_GT(Lines("上报:打开销售弹窗时"), before);
}

TEST_F(FeatureWindowsTest, SalesWindowPromisesTheHoursItsGrantAdds) {
    EnterGearloft();
    auto sales = DataManagerPool::Instance().GetModel<SellManager>();
    ASSERT_TRUE(sales);
    Video(true);
    // Taken from the model, so the expected captions and the granted time follow the configured
    // amount together.
    const std::string hours = std::to_string(sales->sellAddSellTime);
    const struct {
        ELangType language;
        std::string workInfo, addTime;
    } cases[] = {{ELangType::ZH_CN, "每次增加" + hours + "小时工作时间", "+" + hours + "小时"},
                 {ELangType::EN, "Each grant adds " + hours + " h of work time", "+" + hours + " h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addTime);
        // The language is switched before the window opens, because the captions are read right
        // after opening.
        GameFrameEntry::GetModule<LangModule>()->SetLangType(c.language);
        // Each pass needs this reset: the free grant of the previous one left work time behind and
        // used up the counter that offers the button.
        sales->SetTime(0);
        sales->GetSellData().guide_AddTime = 0;
        auto window = OpenWindow<UI::SellUI>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->textSellWorkInfo->text(), c.workInfo);
        EXPECT_EQ(window->textAddSellTimeAD->text(), c.addTime);
        EXPECT_EQ(window->textAddSellTimeNotAd->text(), c.addTime);
        // The free grant tapped on the screen adds the hours the buttons name.
        ASSERT_TRUE(ui::ClickPath("objSellArea/objSellAdver/btnAddSellTime", window->viewObject));
        StepFrames(2);
        const float granted = sales->GetSellData().time;
        // The granted time may already have run down a little, so up to 5 s less is accepted. With
        // an amount of 2 hours, anything above 7195 s and up to 7200 s would pass.
        EXPECT_LE(granted, static_cast<float>(sales->sellAddSellTime) * 3600.0f);
        EXPECT_GT(granted, static_cast<float>(sales->sellAddSellTime) * 3600.0f - 5.0f);
        Ui()->Close<UI::SellUI>();
        ASSERT_TRUE(Closed("SellUI"));
    }
}

TEST_F(FeatureWindowsTest, GreyedCaptionsReturnToTheColourTheColourTableNames) {
    EnterGearloft();
    // The shipped caption colour, not the plain white a text without its colour key falls back to.
    const engine::Color caption = ColorArt::ColorArtControl::GetColor("btn_caption");
    // If the table gave white, the comparisons below could not tell the caption colour from the
    // fallback, so the test stops here.
    ASSERT_FALSE(caption == engine::Color::white());
    auto sales = DataManagerPool::Instance().GetModel<SellManager>();
    auto port = DataManagerPool::Instance().GetModel<PortManager>();
    ASSERT_TRUE(sales && port);
    port->SetTime(0);
    PortControl::I().IsInPort = false;
    const struct {
        const char* what;
        bool available;
    } cases[] = {{"unavailable", false}, {"available", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sales window's video caption: grey at the upper bound, its colour below it.
        Video(true);
        // The bound is in hours and the model takes seconds, hence the factor 3600. Reaching the
        // bound is what makes the grant unavailable.
        sales->SetTime(c.available ? 0.0f : static_cast<float>(sales->sellBuffTimeUpper) * 3600.0f);
        auto sell = OpenWindow<UI::SellUI>();
        ASSERT_TRUE(sell);
        // One comparison covers both passes: the colours must match when the grant is available
        // and differ when it is not. The exact grey is not checked.
        EXPECT_EQ(sell->textAddSellTimeAD->color() == caption, c.available);
        Ui()->Close<UI::SellUI>();
        ASSERT_TRUE(Closed("SellUI"));
        // The harbour's open caption: grey while the cooldown runs without videos, its colour once over.
        Video(false);
        // Videos stay off in both passes, so the cooldown, 600 s or none, is the only thing that
        // changes the caption.
        port->SetCDTime(c.available ? 0 : 600);
        auto harbour = OpenWindow<UI::HarborOpenUI>();
        ASSERT_TRUE(harbour);
        EXPECT_EQ(harbour->textHarborOpen->color() == caption, c.available);
        Ui()->Close<UI::HarborOpenUI>();
        ASSERT_TRUE(Closed("HarborOpenUI"));
    }
}

TEST_F(FeatureWindowsTest, SalesReportsWithoutAVideoAndAtTheUpperBound) {
    EnterGearloft();
    auto sales = DataManagerPool::Instance().GetModel<SellManager>();
    ASSERT_TRUE(sales);
    Video(false);
    sales->SetTime(0);
    auto window = OpenWindow<UI::SellUI>();
    ASSERT_TRUE(window);
    EXPECT_GE(Lines("上报:打开销售弹窗时，若无法获取广告"), 1);
    Ui()->Close<UI::SellUI>();
    ASSERT_TRUE(Closed("SellUI"));

    Video(true);
    // The video state alone is not enough to offer more time: with videos on but the work time at
    // its upper bound, canAddTime is false and the video button is hidden.
    sales->SetTime(static_cast<float>(sales->sellBuffTimeUpper) * 3600.0f);
    window = OpenWindow<UI::SellUI>();
    ASSERT_TRUE(window);
    EXPECT_GE(Lines("上报:打开销售弹窗时，若可获取广告且工作时间∈[22,24)"), 1);
    EXPECT_FALSE(window->canAddTime);
    EXPECT_FALSE(window->btnAddSellTimeAD->activeSelf());
}

TEST_F(FeatureWindowsTest, TaskGuideOpensTheWindowOfTheTask) {
    EnterGearloft();
    UI::TaskGuide::SendTaskGuide(ETask::Guide);
    // Gives a window a few frames to appear before checking that this task kind opened no
    // investment window.
    StepFrames(3);
    EXPECT_FALSE(IsOpen("InvestUI"));
    EXPECT_EQ(UI::TaskGuide::StallOf(99), 1);

    UI::TaskGuide::SendTaskGuide(ETask::StallLV);
    // The windows may take several frames to open, so the test polls up to the limit of 300. Both
    // must be open at the same moment.
    EXPECT_TRUE(StepUntil([this] { return IsOpen("StallUpdateUI") && IsOpen("UtilityUI"); }, 300));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
