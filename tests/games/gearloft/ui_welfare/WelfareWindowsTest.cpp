// The activity reward windows in the running game: the treasure route and its timings, the
// gold supply's saved cool-down, gift cells and the purchase of the bag on show, task order
// and colours, the sign-in claims, daily-reward uses and the cumulative-login track. Every
// video answer is delivered twice: it never pays twice.
#include <map>
#include <set>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeHelper.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/DayRewardControl.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/welfare/AddupLoginUI.h"
#include "games/gearloft/ui/welfare/DayRewardUI.h"
#include "games/gearloft/ui/welfare/GiftUI.h"
#include "games/gearloft/ui/welfare/GoldSupplyUI.h"
#include "games/gearloft/ui/welfare/SevenDaysInUI.h"
#include "games/gearloft/ui/welfare/TaskWindows.h"
#include "games/gearloft/ui/welfare/TreasureUI.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using namespace UI::MainMenu;

// Drives the reward windows on a scripted wall clock and checks what they pay by counting captured
// popups. SetUp fixes the clock and the switch answers; Enter then starts the game and replaces
// the reward-window hook, so granted lists land in `popups` and cover nothing on screen. A typical
// test shows a window, presses its buttons or calls its handlers, and delivers video answers by
// hand through VideoCallBack. MoveClock jumps the wall clock without running a frame, so frames
// must be stepped before a window can react. `popups` is never emptied within a test, so later
// expected counts include earlier payments.
class WelfareWindowsTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        // Starting at 10:00 keeps short steps well away from midnight, and a 24-hour jump lands on
        // the next day at about the same hour.
        SetWallClock(2026, 3, 10, 10, 0, 0);
        // The lambda reads `open` at each query, so a switch inserted in the middle of a test is
        // seen by the next query.
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
        PLXSDKManager::services.isVideoReady = [] { return true; };
    }
    // Enters the game with video ads on and every reward window captured instead of shown.
    void Enter() {
        // Filled before the game starts, so queries made during the start already find videos on
        // and ready.
        open = {SDKOpenFunction::AdsVideo, SDKOpenFunction::VideoIsReady};
        EnterGearloft();
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::AdsVideo, true);
        // Installed after EnterGearloft, so only rewards opened from here on are counted. The list
        // is copied into the record and stays readable after the caller's own list is gone.
        ItemsControl::openRewardWindow = [this](const std::vector<RewardItemData>& list, PlayFunc func) {
            popups.push_back({list, func});
        };
    }
    void MoveClock(double seconds) {
        // The move is relative to the present time and is cut to whole ticks, so fractions of a
        // second work and moves add up: 60 followed by `cost - 60` gives exactly `cost`.
        SetWallClockTicks(engine::Time::NowTicks() + static_cast<int64_t>(seconds * engine::cs::DateTime::TicksPerSecond));
    }
    template <class W>
    std::shared_ptr<W> Show(engine::BoxArray args = {}) {
        auto window = GameFrameEntry::GetModule<UIModule>()->Show<W>(std::move(args));
        EXPECT_TRUE(window);
        if (!window) return nullptr;
        // Disposal also ends the wait, because a window may close itself before its view has
        // loaded. The pointer returned is then not null but may have no viewObject.
        EXPECT_TRUE(StepUntil([&] { return window->viewObject != nullptr || window->m_isDispose; }, 600));
        StepFrames(2);
        return window;
    }
    template <class W>
    static std::shared_ptr<W> Find() {
        return GameFrameEntry::GetModule<UIModule>()->GetUI<W>();
    }
    template <class W>
    bool Closed() {
        // A timeout comes back as false and fails nothing by itself, so callers wrap it in
        // ASSERT_TRUE.
        return StepUntil([] { return !Find<W>(); }, 300);
    }
    int Lines(std::string_view text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // Looks at the object's own flag and not at its parents', so a child of a hidden panel can
    // still count as shown. A null reference counts as not shown, which means
    // EXPECT_FALSE(Shown(x)) also passes when x was never bound.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }
    static std::string Text(const std::string& key) { return GameFrameEntry::GetModule<LangModule>()->Get(key); }
    // Takes a pointer to member and widens the 32-bit setting, so the sums with clock seconds are
    // done in 64 bits.
    static int64_t Setting(int32_t SettingConfig::*field) { return ConfigMgr::Instance().settingConfig.get()->*field; }

    // One captured call of the reward hook: what was granted and which feature granted it.
    struct Popup {
        std::vector<RewardItemData> list;
        PlayFunc func;
    };
    std::set<SDKOpenFunction> open;
    std::vector<Popup> popups;
};

// ---- treasure ----

class TreasureWindowTest : public WelfareWindowsTest {
protected:
    // A fresh route whose activity started `ago` seconds ago.
    TreasureList& StartRoute(int64_t ago = 0) {
        // The returned reference is the controller's own board, so what a test writes to it is
        // what the window reads. State and start time are set after ResetData, which would
        // otherwise overwrite them.
        auto& ctrl = TreasureCtrl::I();
        ctrl.ResetData(true);
        TreasureList& board = *ctrl.GetTreasureData();
        board.state = ActivityState::Going;
        // A start in the past shortens what is left: with `ago` equal to the countdown time minus
        // 3, the activity has three seconds to run.
        board.startTime = LocalClock::NowSeconds() - ago;
        return board;
    }
};

// Opening moves the route at once but pays after a delay, so the test checks the board first and
// the popups later. It then opens the second stop and closes the window inside that delay.
TEST_F(TreasureWindowTest, OpeningAStopAdvancesAtOnceAndPaysOnce1point7SecondsLaterThenTheNextArrivesOnTime) {
    Enter();
    TreasureList& board = StartRoute();
    ASSERT_EQ(board.dataList.size(), 6u) << "the route is laid out with six stops";
    auto window = Show<TreasureUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->places.size(), board.dataList.size());
    EXPECT_TRUE(Shown(window->OpenBtn));
    EXPECT_FALSE(Shown(window->AdBtnRoot));
    EXPECT_EQ(window->OpenText->text(), Text("GL.Treasure.Open"));
    EXPECT_NE(window->curID, 0) << "the first place glows";

    ASSERT_TRUE(ui::ClickPath("Panel/OpenBtn", window->viewObject));
    // progressIndex counts from 1 while dataList counts from 0, so index 2 means the stop in
    // dataList[1].
    EXPECT_EQ(board.progressIndex, 2);
    EXPECT_EQ(board.dataList[1].state, TreasureState::Lock);
    EXPECT_TRUE(Shown(window->AdBtnRoot));
    EXPECT_TRUE(popups.empty()) << "paid before the route moved";
    window->OpenBtn_Click();  // a locked stop does not open
    // The steps of 1.6 s and 0.2 s bracket the 1.7 s delay: nothing is paid at 1.6 s, and one
    // popup is there at 1.8 s. That single popup also shows the click on the locked stop paid
    // nothing.
    StepSeconds(1.6f);
    EXPECT_TRUE(popups.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].func, PlayFunc::Treasure);
    EXPECT_EQ(board.dataList[0].state, TreasureState::Received);

    // The next stop arrives after exactly the arrival time and lights its place (1.8 s have
    // passed since the opening).
    const int64_t arrive = Setting(&SettingConfig::TreasureArriveTime);
    // With the 1.8 s already gone, this jump and the 1.2 s step reach one second before the
    // arrival time, so the stop is still locked. The next jump of 2 s and step of 1.2 s end 2.2 s
    // after it.
    MoveClock(static_cast<double>(arrive - 4));
    StepSeconds(1.2f);
    EXPECT_EQ(board.dataList[1].state, TreasureState::Lock);
    MoveClock(2);
    StepSeconds(1.2f);
    EXPECT_EQ(board.dataList[1].state, TreasureState::Unlock);
    EXPECT_TRUE(Shown(window->OpenBtn));
    EXPECT_NE(window->curID, 0);

    // Closed right after the press: the stop is paid anyway, once.
    window->OpenBtn_Click();
    // Closing comes before the 1.7 s are over, so the payment has to be made by the close itself
    // and is expected one frame later.
    window->CloseSelf();
    StepFrames(1);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(board.dataList[1].state, TreasureState::Received);
    ASSERT_TRUE(Closed<TreasureUI>());
    // Runs past the moment when the delayed payment would have come, to show that the close
    // replaced it and did not add to it.
    StepSeconds(2.0f);
    EXPECT_EQ(popups.size(), 2u);
}

TEST_F(TreasureWindowTest, AVideoSkipsTheWaitOnceHoweverManyAnswersArriveAndReportsItsTimeBands) {
    Enter();
    // Forty minutes of the activity left.
    TreasureList& board = StartRoute(Setting(&SettingConfig::TreasureCountDownTime) - 2400);
    // The route is put by hand into the middle of a wait: the first stop is paid, the second is
    // locked, and receivedTime starts its wait now.
    board.dataList[0].state = TreasureState::Received;
    board.progressIndex = 2;
    board.dataList[1].state = TreasureState::Lock;
    board.receivedTime = LocalClock::NowSeconds();
    auto window = Show<TreasureUI>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shown(window->AdBtnRoot));
    // Passes when the arrival text is hidden or when it has content; only a visible but empty text
    // fails.
    EXPECT_FALSE(Shown(window->ArriveTimeText) && window->ArriveTimeText->text().empty());

    // An answer nobody asked for does nothing.
    window->VideoCallBack("1", true);
    // No video was requested yet, so the answer finds nothing pending and the index stays at 2.
    EXPECT_EQ(board.progressIndex, 2);
    window->VideoBtn_Click();
    window->VideoBtn_Click();
    EXPECT_TRUE(window->videoPending);
    // The first answer uses up the pending request, so the second finds none. Two presses and two
    // answers move the index by one, from 2 to 3.
    window->VideoCallBack("1", true);
    window->VideoCallBack("1", true);
    EXPECT_EQ(board.progressIndex, 3);
    // The report's first number is the band of the arrival time: under 600 s is 1, under 1800 s is
    // 2, anything longer is 3, so 900 s would give 2. The closing 2 goes with the 2400 s of
    // activity left.
    const int a = Setting(&SettingConfig::TreasureArriveTime) < 600 ? 1 : Setting(&SettingConfig::TreasureArriveTime) < 1800 ? 2 : 3;
    EXPECT_EQ(Lines("--label[Day0_Treasure_Click_" + std::to_string(a) + "_2]"), 1);
    StepSeconds(2.0f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(board.dataList[1].state, TreasureState::Received);
    // An unfinished video changes nothing.
    window->VideoBtn_Click();
    // The false answer ends the request without a reward, so even after the payment delay the
    // index is still 3 and the popup count still 1.
    window->VideoCallBack("1", false);
    StepSeconds(2.0f);
    EXPECT_EQ(board.progressIndex, 3);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(TreasureWindowTest, TheLastStopAndTheActivityEndCloseTheWindowAndResetTheRoute) {
    Enter();
    // The last stop opened: the activity ends cut short and the window closes.
    TreasureList& board = StartRoute();
    const int32_t stops = static_cast<int32_t>(board.dataList.size());
    // Marks all stops but the last as received. With six stops, entries 0 to 4 are received,
    // progressIndex is 6, and the entry at position 5 is the one to open.
    for (int32_t i = 0; i < stops - 1; ++i) board.dataList[static_cast<size_t>(i)].state = TreasureState::Received;
    board.progressIndex = stops;
    board.dataList.back().state = TreasureState::Unlock;
    auto window = Show<TreasureUI>();
    ASSERT_TRUE(window);
    window->OpenBtn_Click();
    ASSERT_TRUE(Closed<TreasureUI>());
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(board.state, ActivityState::Over);
    // An activity cut short ends at the present time, unlike one that runs out, whose end is
    // worked out from its start further down.
    EXPECT_EQ(board.endTime, LocalClock::NowSeconds());

    // The activity's time runs out while the window is open: not cut short.
    TreasureList& again = StartRoute(Setting(&SettingConfig::TreasureCountDownTime) - 3);
    // Copied before the activity ends, because `again` refers to live controller data that the end
    // of the activity may change.
    const int64_t start = again.startTime;
    window = Show<TreasureUI>();
    ASSERT_TRUE(window);
    // Three seconds were left, so a jump of four passes the end by one. The recorded end must
    // still be start plus countdown, not the later moment at which the window noticed it.
    MoveClock(4);
    ASSERT_TRUE(Closed<TreasureUI>());
    EXPECT_EQ(again.state, ActivityState::Over);
    EXPECT_EQ(again.endTime, start + Setting(&SettingConfig::TreasureCountDownTime));

    // Opened on a finished route: the open button ends it cut short.
    TreasureList& done = StartRoute();
    // Every stop is received and the index rests on the last one, so nothing is left to open and
    // the button changes its meaning to ending the activity.
    for (auto& stop : done.dataList) stop.state = TreasureState::Received;
    done.progressIndex = static_cast<int32_t>(done.dataList.size());
    window = Show<TreasureUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ArriveTimeText->text(), Text("GL.Treasure.OpenAll"));
    EXPECT_EQ(window->OpenText->text(), Text("GL.Treasure.Over"));
    window->OpenBtn_Click();
    ASSERT_TRUE(Closed<TreasureUI>());
    // The one popup is from the last stop opened at the top of the test; ending a finished route
    // pays nothing.
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(TreasureWindowTest, TheAnnouncementFliesToTheButtonAndClosesOnce) {
    Enter();
    int shown = 0;
    // Adds only calls that ask to show the treasure button, so a call with `show` false leaves the
    // count alone.
    TreasureCtrl::setTreasureState = [&shown](bool show, bool) { shown += show; };
    auto window = Show<UnlockTreasureUI>();
    ASSERT_TRUE(window);
    // The second press comes while the icon is already flying. It must not start another flight,
    // which the final count of 1 confirms.
    window->StartBtn_Click();
    window->StartBtn_Click();
    EXPECT_FALSE(Shown(window->BG));
    // The icon flies to the function bar's treasure button.
    auto bar = GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>()->GetUI<UI::MainSceneFunUI>();
    ASSERT_TRUE(bar && bar->btnTreasure);
    EXPECT_EQ(window->targetPos, bar->btnTreasure->transform()->position());
    ASSERT_TRUE(Closed<UnlockTreasureUI>());
    EXPECT_EQ(shown, 1);
}

// ---- gold supply ----

TEST_F(WelfareWindowsTest, GoldSupplyDurationsReadInMinutesHoursAndDays) {
    // The expected units are looked up through the language module, so the game has to be entered
    // first.
    Enter();
    struct Case {
        int64_t seconds;
        std::string number, unit;
    };
    // The unit changes with size and the number is cut, not rounded: 7200 s is 2 hours, 3599 s is
    // 59 minutes, 86400 s is already 1 day, and 36 hours read as 1.5 days.
    for (const Case& c : {Case{7200, "2", "GL.HarborEarn.HH"}, Case{36 * 3600, "1.5", "GL.HarborEarn.D"},
                          Case{3599, "59", "GL.HarborEarn.MM"}, Case{86400, "1", "GL.HarborEarn.D"}}) {
        EXPECT_EQ(GoldSupplyItem::SecToStr(c.seconds), c.number + Text(c.unit)) << c.seconds;
    }
}

TEST_F(WelfareWindowsTest, GoldSupplyDiamondsBuyExactlyAtThePriceAndAVideoClaimSavesItsCoolDown) {
    Enter();
    auto& player = Player::PlayerControl::I();
    // The flag is false before the window has been shown and true afterwards, so merely opening it
    // sets the flag.
    EXPECT_FALSE(player.IfCilckGoldSupply());
    auto window = Show<GoldSupplyUI>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(player.IfCilckGoldSupply());
    ASSERT_EQ(window->itemList.size(), ConfigMgr::Instance().dicGoldSupply.size());
    std::shared_ptr<GoldSupplyItem> diamond, video;
    // The conditional picks which variable receives the cell: type 1 is bought with diamonds,
    // other types by video. If there are several of a kind, the last one is kept.
    for (auto& cell : window->itemList) (cell->data.config.type == 1 ? diamond : video) = cell;
    ASSERT_TRUE(diamond && video);

    // Exactly the price: paid, 0 left, the gold of the current production granted.
    player.ConsumeVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), player.Diamond());
    // The balance was just spent to nothing, so adding the cost leaves exactly the price. This
    // checks the boundary where balance equals price, which must still buy.
    player.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), diamond->data.config.cost, false);
    const engine::BigInteger gold = player.glods();
    diamond->DiamondBuy();
    EXPECT_EQ(player.Diamond(), 0);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].func, PlayFunc::GoldSupply);
    EXPECT_EQ(player.glods() - gold, diamond->GoldAmount());
    // Too few diamonds: nothing spent, nothing paid.
    diamond->DiamondBuy();
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(player.Diamond(), 0);

    // A video claim: one payment for two answers, the cool-down saved and shown at once.
    video->VideoClaim();
    video->VideoClaim();
    video->VideoCallBack("1", true);
    video->VideoCallBack("1", true);
    ASSERT_EQ(popups.size(), 2u);
    // `cost` has two meanings: for a diamond entry it is the price, for a video entry it is the
    // cool-down in seconds.
    const int32_t cost = video->data.config.cost;
    ASSERT_GT(cost, 0);
    auto manager = DataManagerPool::Instance().GetModel<GoldSupplyManager>();
    EXPECT_EQ(manager->dataDic.at(video->data.config.id).startTime, LocalClock::NowSeconds());
    EXPECT_TRUE(Shown(video->CountDownTime));
    EXPECT_FALSE(Shown(video->BuyBtn));
    EXPECT_EQ(video->CountDownTime->text(), TimeHelper::ToHHMMSS(cost));
    // During the cool-down the claim starts no request, so the answer that follows has nothing to
    // pay for.
    video->VideoClaim();
    video->VideoCallBack("1", true);
    EXPECT_EQ(popups.size(), 2u) << "paid during the cool-down";

    // Reopened later: the time left; at its end both buttons come back.
    window->CloseSelf();
    ASSERT_TRUE(Closed<GoldSupplyUI>());
    MoveClock(60);
    window = Show<GoldSupplyUI>();
    ASSERT_TRUE(window);
    // The reopened window built new cells, and the old `video` belongs to the closed one, so the
    // entry is looked up again.
    for (auto& cell : window->itemList) if (cell->data.config.type != 1) video = cell;
    EXPECT_TRUE(Shown(video->CountDownTime));
    // The time left comes from the saved start and not from a counter in the window: with a
    // cool-down of 3600 s, 3540 would remain after the minute spent closed.
    EXPECT_EQ(video->CoolDownLeft(), cost - 60);
    MoveClock(cost - 60);
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown(video->BuyBtn));
    EXPECT_TRUE(Shown(video->TipsBtn));
    EXPECT_FALSE(Shown(video->CountDownTime));
}

// ---- gift bags ----

TEST_F(WelfareWindowsTest, GiftCellsSkipBadIdsColoursNeedFourPartsAndNoBagClosesWithALine) {
    Enter();
    auto bag = ItemsControl::I().GetItem(10003);
    ASSERT_TRUE(bag);
    // `bag` points to the shared item row, so edits reach each window opened later. The icon is
    // kept here so it can be put back afterwards.
    const std::string icon = bag->icon;
    // The added parts include one that is not a number. Bad parts must be skipped without stopping
    // the rest, leaving two cells and a single log line.
    bag->param2 += ";10002;abc;424242";
    auto window = Show<GiftUI>({engine::Box(int32_t(10003))});
    ASSERT_TRUE(window);
    // The cells arrive some frames after the view does, so Show returning is not enough to read
    // rewardDic.
    ASSERT_TRUE(StepUntil([&] { return !window->rewardDic.empty(); }, 120));
    EXPECT_EQ(window->rewardDic.size(), 2u);
    EXPECT_EQ(Lines("礼包包含的ID错误"), 1);
    auto gradient = window->title->gameObject()->GetComponent<TextVerticalGradientTwoColor>();
    ASSERT_TRUE(gradient && window->title2Text);
    EXPECT_EQ(gradient->topColor.r, 0xA0);
    EXPECT_EQ(window->title2Text->bottomColor.b, 0xFF);
    window->CloseSelf();
    ASSERT_TRUE(Closed<GiftUI>());

    // A picture text of fewer than four parts: logged, the colours left as they are.
    bag->icon = "gift_2;30101";
    window = Show<GiftUI>({engine::Box(int32_t(10003))});
    ASSERT_TRUE(window);
    StepFrames(40);
    EXPECT_EQ(Lines("礼包图标配置不足四段"), 1);
    // Read again because the new window has its own title object. Its red is still 255, where the
    // four-part text had set 0xA0, or 160.
    gradient = window->title->gameObject()->GetComponent<TextVerticalGradientTwoColor>();
    EXPECT_EQ(gradient->topColor.r, 255);
    window->CloseSelf();
    ASSERT_TRUE(Closed<GiftUI>());
    bag->icon = icon;

    // Every bag bought: opening without an argument logs and closes.
    auto& player = Player::PlayerControl::I();
    // Each call moves the player on to the next bag, so as many calls as there are bags run
    // through them all and leave giftId at -1.
    for (size_t i = 0; i < ConfigMgr::Instance().giftDic.size(); ++i) player.SetGiftBagItemConfig();
    ASSERT_EQ(player.giftId(), -1);
    GameFrameEntry::GetModule<UIModule>()->Show<GiftUI>();
    ASSERT_TRUE(Closed<GiftUI>());
    EXPECT_EQ(Lines("礼包界面没有可显示的礼包"), 1);
}

TEST_F(WelfareWindowsTest, TheGiftPurchaseBuysTheBagOnShowInEitherMode) {
    Enter();
    std::vector<std::string> bought;
    // The hook only records the product key and delivers nothing, so the delivery message has to
    // be sent by hand further down.
    Items::RealMoneyHooks::buy = [&bought](const std::string& key) { bought.push_back(key); };
    // Normal mode runs first because design mode, once switched on, is not switched off again in
    // this test.
    for (bool design : {false, true}) {
        SCOPED_TRACE(design);
        if (design) {
            open.insert(SDKOpenFunction::DesignMode);
            // The switch is set in both places, the query's set and the manager's state, so that
            // code reading either one sees design mode.
            PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
        }
        auto window = Show<GiftUI>({engine::Box(int32_t(10004))});
        ASSERT_TRUE(window);
        ASSERT_TRUE(ui::ClickPath("BG/btnBuy", window->viewObject));
        // `bought` is not cleared between rounds, so one purchase per round makes 1 and then 2.
        ASSERT_EQ(bought.size(), design ? 2u : 1u);
        EXPECT_EQ(bought.back(), ItemsControl::I().GetItem(10004)->param);
        // The delivery closes the window.
        MsgDispatcher::SendMessage("Buy_GiftBuyComplete");
        ASSERT_TRUE(Closed<GiftUI>());
    }
    // Since the player's own bag differs from 10004, the key recorded above can only have come
    // from the bag passed to the window.
    EXPECT_NE(Player::PlayerControl::I().giftId(), 10004) << "the player's current bag is another one";
}

// ---- daily tasks and achievements ----

TEST_F(WelfareWindowsTest, TasksListClaimableFirstInGreenAndAClaimPaysOnceAndHidesAChainedRow) {
    Enter();
    auto& ctrl = AchievementCtrl::I();
    // The first achievement of a chain is ready, well past its target.
    std::shared_ptr<AchievementData> ready;
    for (const auto& [id, row] : ctrl.GetAchievementDic()) {
        // Only rows in progress with a successor qualify. The first is kept until a type 41 row
        // turns up; each later type 41 row replaces the choice.
        const bool chained = row->state == AchievementState::UnLock && row->config.next != 0;
        // A car-show chain, whose successor has no progress yet, when there is one.
        if (chained && (!ready || row->config.type == 41)) ready = row;
    }
    ASSERT_TRUE(ready) << "a chained achievement in progress";
    const bool zeroSuccessor = ready->config.type == 41;
    ready->state = AchievementState::CanReceive;
    // Far beyond the target on purpose: the text must stop at the target, so a target of 10 reads
    // (10/10) and not (999999/10).
    ready->curProgress = "999999";
    auto window = Show<AchievementUI>();
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->itemList.empty());
    // Finds a cell by the row it shows at the moment of the call. A claim reorders the list, so
    // positions and earlier cells cannot be relied on to show the same row.
    auto cellOf = [&window](int32_t id) {
        for (auto& cell : window->itemList) {
            if (cell->data.id == id) return cell;
        }
        return std::shared_ptr<TaskItem>();
    };
    auto first = cellOf(ready->id);
    ASSERT_TRUE(first);
    EXPECT_EQ(window->itemList.front()->data.state, 0) << "claimable rows come first";
    const std::string target = ready->config.finishCondition;
    EXPECT_EQ(first->ProgressText->text(), "(" + BigNumExtension::BigToString(BigNumExtension::GetPowByString(target, true)) +
                                               "/" + BigNumExtension::BigToString(BigNumExtension::GetPowByString(target, true)) + ")");
    StepFrames(60);  // the window fades in
    EXPECT_EQ(first->ProgressText->color(), engine::Color(0, 1, 0, 1));
    // Every listed row comes in the controller's order: state, then id.
    for (size_t i = 1; i < window->itemList.size(); ++i) {
        // Comparing strictly on state and then id also rules out the same row being listed twice.
        const auto& a = window->itemList[i - 1]->data;
        const auto& b = window->itemList[i]->data;
        EXPECT_TRUE(a.state < b.state || (a.state == b.state && a.id < b.id)) << i;
    }
    // Read before the claim, so the successor can be found once the list has been rebuilt.
    const int32_t next = ready->config.next;
    first->ReceiveBtn_Click();
    EXPECT_EQ(popups.size(), 1u);
    // The claimed row, wherever it went, answers nothing more.
    ASSERT_TRUE(cellOf(ready->id));
    cellOf(ready->id)->ReceiveBtn_Click();
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(ready->state, AchievementState::Received);
    // The claimed row moved down and is hidden; its successor shows in progress, in yellow.
    for (auto& cell : window->itemList) {
        if (cell->data.id == ready->id) {
            EXPECT_FALSE(Shown(cell->viewObject));
        }
        if (cell->data.id == next) {
            EXPECT_TRUE(Shown(cell->viewObject));
            // Yellow is expected only for the type 41 chain, because successors of other types may
            // already have progress and show another colour.
            if (zeroSuccessor) {
                EXPECT_EQ(cell->ProgressText->color(), engine::Color(1, 1, 0, 1));
            }
        }
    }
    StepSeconds(2.5f);
    EXPECT_TRUE(Shown(window->DesBtn)) << "the achievements' help button shows";
    window->CloseUI();
    ASSERT_TRUE(Closed<AchievementUI>());

    auto daily = Show<DailyTaskUI>();
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->itemList.empty());
    // Waits as long as the achievements window needed to show its help button, so that "hidden"
    // here does not just mean "not yet shown".
    StepSeconds(2.5f);
    EXPECT_FALSE(Shown(daily->DesBtn)) << "the daily tasks' help button never shows";
    // A row in progress only answers with a tip.
    for (auto& cell : daily->itemList) {
        // State 1 is a row in progress. The popup count stays at 1, which is the achievement claim
        // made earlier.
        if (cell->data.state == 1) cell->ReceiveBtn_Click();
    }
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(WelfareWindowsTest, TaskWindowBannersAndClaimedStampsShowThePictureOfTheLanguage) {
    // The launcher's languages: the five the game ships.
    LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                   LocalELangLibrary::JA | LocalELangLibrary::KO,
                               ELangType::ZH_CN);
    Enter();
    // A claimed achievement whose chain goes on stays listed with its stamp.
    auto& achievements = AchievementCtrl::I();
    std::shared_ptr<AchievementData> claimed;
    for (const auto& [id, row] : achievements.GetAchievementDic()) {
        // Takes a row with no successor, because a claimed row that has one gets hidden and its
        // stamp could not be checked.
        if (!claimed && row->config.next == 0) claimed = row;
    }
    ASSERT_TRUE(claimed);
    claimed->state = AchievementState::Received;
    const struct {
        ELangType language;
        const char* suffix;
    } cases[] = {{ELangType::ZH_TW, "tw"}, {ELangType::EN, "en"}, {ELangType::JA, "ja"},
                 {ELangType::KO, "ko"},    {ELangType::ZH_CN, "cn"}};
    // Takes the base window type so that it serves both windows. A missing banner gives a readable
    // text in place of a null access.
    auto banner = [](const std::shared_ptr<BaseUI>& window) {
        auto image = window->viewObject->transform()->Find("Panel/imgBanner");
        return image ? SpriteName(image->gameObject()) : std::string("<none>");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        // Set before either window is shown, and both are closed at the end of the round, so each
        // picture is chosen under the new language.
        GameFrameEntry::GetModule<LangModule>()->SetLangType(c.language);
        const std::string tail = std::string("_") + c.suffix;
        auto daily = Show<DailyTaskUI>();
        ASSERT_TRUE(daily);
        StepFrames(10);
        EXPECT_EQ(banner(daily), "PublicLangS_banner_daily" + tail);
        daily->CloseUI();
        ASSERT_TRUE(Closed<DailyTaskUI>());
        auto awards = Show<AchievementUI>();
        ASSERT_TRUE(awards);
        StepFrames(10);
        EXPECT_EQ(banner(awards), "PublicLangS_banner_achieve" + tail);
        std::shared_ptr<TaskItem> stamped;
        for (auto& cell : awards->itemList) {
            if (cell->data.id == claimed->id) stamped = cell;
        }
        ASSERT_TRUE(stamped);
        ASSERT_TRUE(Shown(stamped->ReceiveImg));
        EXPECT_EQ(SpriteName(stamped->ReceiveImg), "PublicLangS_GetReward" + tail);
        awards->CloseUI();
        ASSERT_TRUE(Closed<AchievementUI>());
    }
}

// ---- seven-day sign-in ----

TEST_F(WelfareWindowsTest, SignInPaysOnceByPlainClaimAndTwiceByVideoButNeverForARepeatedAnswer) {
    Enter();
    auto& ctrl = SevenDaysInControl::I();
    // The claim checks depend on a fresh account: day 1, with today's reward not yet taken.
    ASSERT_EQ(ctrl.days(), 1);
    ASSERT_FALSE(ctrl.get());
    auto window = Show<SevenDaysInUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->sevenItemsDic.size(), 7u);
    EXPECT_TRUE(Shown(window->btnParent));
    EXPECT_FALSE(Shown(window->feedBack));
    // The seventh day lists each of its rewards and joins their names as A + B (+ C).
    auto seventh = window->sevenItemsDic.at(7);
    ASSERT_TRUE(seventh->slotDic && seventh->sevenDaysInConfig);
    EXPECT_EQ(seventh->slotDic->size(), seventh->sevenDaysInConfig->rewardPoolId.size());
    auto last = seventh->viewNode->Find("itemBg/LastText");
    ASSERT_TRUE(last);
    EXPECT_NE(last->gameObject()->GetComponent<engine::UI::Text>()->text().find(" + "), std::string::npos);

    // Day 1 by video: its one reward (diamonds) paid twice, the count before the claim reported.
    auto reward = ConfigMgr::Instance().dicReward.at(window->sevenItemsDic.at(1)->sevenDaysInConfig->rewardPoolId.front());
    // The day's reward must be diamonds, because the payment is measured below as a change in the
    // diamond balance.
    ASSERT_EQ(reward->itemId, ItemConst::diamond);
    const int64_t diamonds = Player::PlayerControl::I().Diamond();
    // Kept from before the claim: the log line must carry this old number, while the counter
    // itself goes up by one.
    const int32_t count = ctrl.GetAdCount();
    window->WatchAd_Click();
    window->WatchAd_Click();
    window->VideoCallBack("1", true);
    window->VideoCallBack("1", true);
    // The day is already claimed by the video, so the plain claim must add no popup.
    window->Single_Click();
    ASSERT_EQ(popups.size(), 1u);
    // With a paramMin of 50 the balance would rise by 100. A rise of 200 would mean the second
    // answer had paid as well.
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - diamonds, 2 * reward->paramMin);
    EXPECT_EQ(ctrl.GetAdCount(), count + 1);
    EXPECT_EQ(Lines("上报:成功看广告后是第几次领取, " + std::to_string(count)), 1);
    EXPECT_TRUE(ctrl.get());
    EXPECT_TRUE(Shown(window->feedBack));
    EXPECT_FALSE(Shown(window->btnParent));
    EXPECT_TRUE(Shown(window->sevenItemsDic.at(1)->completeImg));
    window->CloseSelf();
    ASSERT_TRUE(Closed<SevenDaysInUI>());

    // The next day, a plain claim pays once; a later video answer pays nothing.
    MoveClock(24 * 3600);
    // The clock jump runs no frames, so a few are stepped for the controller to notice the new day
    // before it is read.
    StepFrames(3);
    ASSERT_EQ(ctrl.days(), 2);
    ASSERT_FALSE(ctrl.get());
    window = Show<SevenDaysInUI>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shown(window->btnParent));
    window->WatchAd_Click();
    window->Single_Click();  // the open video keeps the plain claim back
    EXPECT_EQ(popups.size(), 1u);
    // The failed answer releases the hold on the plain claim. Of the two presses that follow, the
    // first pays and the second finds the day claimed, so the count goes from 1 to 2.
    window->VideoCallBack("1", false);
    window->Single_Click();
    window->Single_Click();
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_TRUE(ctrl.get());
    // Still the value after day 1: neither the unfinished video nor the plain claim counts as an
    // advertisement claim.
    EXPECT_EQ(ctrl.GetAdCount(), count + 1);
}

// ---- daily rewards ----

TEST_F(WelfareWindowsTest, DailyRewardUsesRunDownToZeroAndNeverBelow) {
    Enter();
    auto window = Show<DayRewardUI>();
    ASSERT_TRUE(window);
    // Points at the controller's live rows, which are edited through it near the end of the test.
    auto* rows = DayRewardControl::I().dayRewardDic();
    ASSERT_TRUE(rows);
    ASSERT_EQ(window->dayRewardItemDic.size(), rows->size());
    auto cell = window->dayRewardItemDic.begin()->second;
    const int32_t id = cell->Data->id;
    const int32_t times = cell->Data->times;
    ASSERT_GT(times, 0);
    EXPECT_NE(cell->residueTimes->text().find(std::to_string(times)), std::string::npos);
    // Two rounds more than there are uses, with two answers in each: 3 uses would give 5 rounds
    // and 10 answers, and still only 3 popups.
    for (int i = 0; i < times + 2; ++i) {
        // Fetched by id in each round, so the press goes to the cell that stands for the row now,
        // even if a claim has replaced it.
        cell = window->dayRewardItemDic.at(id);
        cell->WatchAd_Click();
        cell->VideoCallBack("1", true);
        cell->VideoCallBack("1", true);
    }
    EXPECT_EQ(popups.size(), static_cast<size_t>(times));
    EXPECT_EQ(DayRewardControl::I().GetItemDataById(id)->times, 0);
    cell = window->dayRewardItemDic.at(id);
    EXPECT_TRUE(Shown(cell->useUpTxt));
    EXPECT_FALSE(Shown(cell->AdShow));
    EXPECT_EQ(cell->residueTimes->color(), engine::Color(1, 0, 0, 1));
    window->CloseSelf();
    ASSERT_TRUE(Closed<DayRewardUI>());

    // Every use gone and a video ready: opening reports nothing.
    for (auto& [rowId, row] : *rows) row->times = 0;
    // The log keeps the line from the first opening, so the check is that the count does not grow,
    // not that it is zero.
    const int before = Lines("上报:打开每日奖励");
    window = Show<DayRewardUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Lines("上报:打开每日奖励"), before);
}

// ---- cumulative login ----

TEST_F(WelfareWindowsTest, CumulativeLoginTrackFillsByClaimsAndAOneRowTableFillsOne) {
    struct Case {
        int32_t claimed, rows;
        float fill;
    };
    // The track starts at 0.1825 and gains 0.637 * claimed / (rows - 1): 2 of 7 gives about 0.395.
    // All claimed is a case of its own, since the formula would give only about 0.926 for 7 of 7.
    // One row would divide by zero and is always full.
    for (const Case& c : {Case{0, 7, 0.1825f}, Case{2, 7, 0.1825f + 0.637f * 2 / 6}, Case{7, 7, 1.0f}, Case{0, 1, 1.0f},
                          Case{1, 1, 1.0f}}) {
        EXPECT_NEAR(AddupLoginUI::FillFor(c.claimed, c.rows), c.fill, 1e-4) << c.claimed << "/" << c.rows;
    }
    Enter();
    auto window = Show<AddupLoginUI>();
    ASSERT_TRUE(window);
    const size_t n = ConfigMgr::Instance().dicAddupLogin.size();
    EXPECT_EQ(window->items.size(), n);
    EXPECT_EQ(Lines("上报 第一次打开累积登录"), 1);
    // The claim button does nothing during the first second.
    window->btnGet->onClick.Invoke();
    EXPECT_EQ(AddupLoginControl::I().LoginId(), 0);
    // Takes the window past its first second, after which the claim button answers. By then the
    // bar stands at the value for no claims.
    StepSeconds(1.2f);
    EXPECT_NEAR(window->imgProgress->fillAmount(), 0.1825f, 1e-3);
    window->btnGet->onClick.Invoke();
    // The second press comes in the same frame and must not claim another day: the id stays at 1
    // and there is one popup.
    window->btnGet->onClick.Invoke();
    EXPECT_EQ(AddupLoginControl::I().LoginId(), 1);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(Lines("打开累计登录界面，并领取奖励时"), 1);
    // Gives the bar time to reach its new value before it is read; for seven rows that is about
    // 0.289.
    StepSeconds(1.2f);
    EXPECT_NEAR(window->imgProgress->fillAmount(), AddupLoginUI::FillFor(1, static_cast<int32_t>(n)), 1e-3);
    EXPECT_TRUE(Shown(window->items[0]->imgGet));
    EXPECT_FALSE(Shown(window->items[1]->imgGet));
    EXPECT_TRUE(Shown(window->textNext));
    window->CloseSelf();
    ASSERT_TRUE(Closed<AddupLoginUI>());

    // A table of one row: the track fills to 1 without dividing by zero.
    auto& table = ConfigMgr::Instance().dicAddupLogin;
    // Copied out before the table is cleared, so the row can be put back as the only entry under
    // its own id.
    auto only = table.begin()->second;
    table.clear();
    table[only->id] = only;
    // Takes back the earlier claim, so the window opens with 0 of 1 claimed. The full bar then
    // comes from the one-row rule and not from a finished track.
    AddupLoginControl::I().addupMgr->userData.loginId = 0;
    AddupLoginControl::I().addupMgr->userData.get = false;
    window = Show<AddupLoginUI>();
    ASSERT_TRUE(window);
    StepSeconds(1.2f);
    EXPECT_NEAR(window->imgProgress->fillAmount(), 1.0f, 1e-4);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
