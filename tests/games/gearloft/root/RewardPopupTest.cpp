// The shared reward popup in the running game: layout by the style table, claims (free, back,
// video) paying and announcing once, the waiting buffer, and the cells' captions and reports.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "games/gearloft/world/PlaneControl.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using UI::MainMenu::PubRewardPopUI;

class RewardPopupTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        PubRewardPopUI::bufferList().clear();
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
    }
    void TearDown() override {
        PubRewardPopUI::bufferList().clear();
        GearloftGameTest::TearDown();
    }
    static std::shared_ptr<PubRewardPopUI> Popup() { return GameFrameEntry::GetModule<UIModule>()->GetUI<PubRewardPopUI>(); }
    static std::vector<RewardItemData> Diamonds(int n) {
        std::vector<RewardItemData> list;
        for (int i = 0; i < n; ++i) list.emplace_back(ItemConst::diamond, engine::Box(int32_t(i + 1)));
        return list;
    }
    // Opens through the item controller's hook, as every feature does, and waits for the cells.
    std::shared_ptr<PubRewardPopUI> Open(const std::vector<RewardItemData>& list, PlayFunc func,
                                         std::function<void()> grant = {}) {
        if (grant) {
            ItemsControl::openRewardWindowWithVideo(list, func, std::move(grant));
        } else {
            ItemsControl::openRewardWindow(list, func);
        }
        auto popup = Popup();
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return popup->canClick; }, 2400)) << "the cells were never laid out";
        return popup;
    }
    void Listen(const std::string& key) {
        MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler([this, key](const engine::BoxArray*) { ++sent[key]; }));
    }
    void ListenClaim() {
        for (const char* key : {"Travel_RefreshReward", "RefreshMoney", "RefreshMarkeyValue", "RefreshStone", "StartActivity"}) {
            Listen(key);
        }
    }
    int Lines(std::string_view text) {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    bool Closed() { return StepUntil([] { return !Popup(); }, 300); }

    std::set<SDKOpenFunction> open;
    std::map<std::string, int> sent;
};

TEST_F(RewardPopupTest, CellsAreLaidOutByTheStyleRowOfTheirCountAndOldRowsHide) {
    EnterGearloft();
    const auto& styles = ConfigMgr::Instance().dicRewardStyle;
    ASSERT_FALSE(styles.empty());
    const int last = styles.back().first;
    // A count with its own row, the last row, and a count past the table (laid out by the last row).
    for (int count : {1, 3, 5, last, last + 13}) {
        SCOPED_TRACE(count);
        auto popup = Open(Diamonds(count), PlayFunc::Normal);
        ASSERT_TRUE(popup);
        int rows = 0, perRow = 4;
        if (auto it = styles.find(count); it != styles.end()) {
            rows = it->second->rewardItemsRow;
            perRow = it->second->contentRow;
        } else {
            perRow = styles.back().second->contentRow;
            rows = (count + perRow - 1) / perRow;
        }
        rows = std::max(rows, (count + perRow - 1) / perRow);
        ASSERT_EQ(popup->Items.size(), static_cast<size_t>(count));
        auto column = popup->objAirborneSupply->transform();
        ASSERT_EQ(column->childCount(), rows);
        int cells = 0, hidden = 0;
        for (int r = 0; r < rows; ++r) {
            const int inRow = column->GetChild(r)->childCount();
            EXPECT_LE(inRow, perRow);
            cells += inRow;
            // From the fifth finished row on, each row hides the oldest shown one.
            const bool shown = column->GetChild(r)->gameObject()->activeSelf();
            EXPECT_EQ(shown, r >= std::max(0, rows - 4)) << "row " << r;
            hidden += !shown;
        }
        EXPECT_EQ(cells, count);
        EXPECT_EQ(hidden, std::max(0, rows - 4));
        // Cells keep list order: the n-th shows "x n".
        EXPECT_NE(popup->Items.back()->textAirborneSupplyTip->text().find(" x" + std::to_string(count)), std::string::npos);
        popup->FreeClaim_Click();
        ASSERT_TRUE(Closed());
        StepFrames(3);
    }
}

TEST_F(RewardPopupTest, FreeClaimAndBackAnnounceOnceAndOnlyPlaneClaimsStartTheActivity) {
    EnterGearloft();
    ListenClaim();
    struct Case {
        PlayFunc func;
        bool viaBack;
        int activity;
    };
    for (const Case& c : {Case{PlayFunc::Plane, false, 1}, Case{PlayFunc::PlaneAD_B, true, 1},
                          Case{PlayFunc::Treasure, false, 0}, Case{PlayFunc::Achievement, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.func) * 10 + c.viaBack);
        sent.clear();
        const std::string drops = Player::PlayerControl::I().GetAirDropCount();
        const int64_t diamonds = Player::PlayerControl::I().Diamond();
        auto popup = Open(Diamonds(2), c.func);
        ASSERT_TRUE(popup);
        const char* path = c.viaBack ? "btnAirborneSupplyBack" : "btnAirborneSupply";
        ASSERT_TRUE(ui::ClickPath(path, popup->viewObject));
        // Taps during the flight and a late tap of the other button change nothing.
        ui::ClickPath(path, popup->viewObject);
        popup->FreeClaim_Click();
        popup->Back_Click();
        for (const char* key : {"Travel_RefreshReward", "RefreshMoney", "RefreshMarkeyValue", "RefreshStone"}) {
            EXPECT_EQ(sent[key], 1) << key;
        }
        EXPECT_EQ(sent["StartActivity"], 0) << "sent before the flight ended";
        ASSERT_TRUE(Closed());
        StepFrames(3);
        EXPECT_EQ(sent["StartActivity"], c.activity);
        EXPECT_EQ(Player::PlayerControl::I().GetAirDropCount() != drops, c.activity == 1);
        // The popup only shows: the opener has paid.
        EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamonds);
    }
    EXPECT_EQ(Lines("上报:广告领取时,无法获得广告"), 1);
}

TEST_F(RewardPopupTest, VideoClaimGrantsOnceForAWatchedVideoAndNeverForAnUnfinishedOne) {
    open = {SDKOpenFunction::AdsVideo, SDKOpenFunction::VideoIsReady};
    EnterGearloft();
    PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::AdsVideo, true);
    // The popup asks the ads service afresh when it lays out.
    bool ready = true;
    PLXSDKManager::services.isVideoReady = [&ready] { return ready; };
    ListenClaim();
    int grants = 0;
    auto grant = [&grants] { ++grants; };

    // Watched: the callback runs once, however many answers and presses follow.
    auto popup = Open(Diamonds(1), PlayFunc::PlaneAD_A, grant);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->btnAirborneSupplyAd->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnAirborneSupply->gameObject()->activeSelf());
    EXPECT_EQ(Lines("上报:打开空降补给弹窗时，若可获取广告、且有视频按钮"), 1);
    popup->VideoClaim_Click();
    popup->VideoClaim_Click();
    EXPECT_TRUE(popup->videoPending);
    popup->VideoCallBack("0", true);
    popup->VideoCallBack("0", true);
    popup->VideoClaim_Click();
    popup->Back_Click();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(sent["Travel_RefreshReward"], 1);
    EXPECT_EQ(sent["RefreshStone"], 1);
    EXPECT_EQ(Lines("上报:点击空降补给弹窗的广告并正常播放时"), 1);
    ASSERT_TRUE(Closed());
    StepFrames(3);
    EXPECT_EQ(sent["StartActivity"], 1);

    // Unfinished video, or the back button: closed with no grant and no claim messages.
    for (bool viaBack : {false, true}) {
        SCOPED_TRACE(viaBack);
        sent.clear();
        popup = Open(Diamonds(2), PlayFunc::PlaneAD_A, grant);
        ASSERT_TRUE(popup);
        if (viaBack) {
            ASSERT_TRUE(ui::ClickPath("btnAirborneSupplyBack", popup->viewObject));
        } else {
            popup->VideoClaim_Click();
            popup->VideoCallBack("0", false);
            popup->VideoCallBack("0", true);  // a late second answer pays nothing
        }
        ASSERT_TRUE(Closed());
        StepFrames(40);
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(sent["Travel_RefreshReward"], 0);
        EXPECT_EQ(sent["StartActivity"], 0);
    }

    // Without a ready video the press does nothing.
    ready = false;
    popup = Open(Diamonds(1), PlayFunc::PlaneAD_A, grant);
    ASSERT_TRUE(popup);
    popup->VideoClaim_Click();
    EXPECT_FALSE(popup->videoPending);
    EXPECT_EQ(grants, 1);
}

TEST_F(RewardPopupTest, ASecondListWaitsInTheBufferForAFreshPopup) {
    EnterGearloft();
    auto first = Open(Diamonds(2), PlayFunc::Treasure);
    ASSERT_TRUE(first);
    // Opened while one is open: the open one stays as it is.
    const auto second = Diamonds(3);
    ItemsControl::openRewardWindow(second, PlayFunc::GiftItem);
    EXPECT_EQ(Popup(), first);
    EXPECT_EQ(first->rewardItems->size(), 2u);
    ItemsControl::addRewardBuffer(second, PlayFunc::GiftItem);
    ASSERT_EQ(PubRewardPopUI::bufferList().size(), 1u);
    // One list object waits once.
    first->AddBuffer(PubRewardPopUI::bufferList().front().first, PlayFunc::GiftItem);
    ASSERT_EQ(PubRewardPopUI::bufferList().size(), 1u);
    auto waiting = PubRewardPopUI::bufferList().front().first;
    first->FreeClaim_Click();
    ASSERT_TRUE(StepUntil([&] { return Popup() && Popup() != first; }, 300)) << "the waiting list never opened";
    auto next = Popup();
    ASSERT_TRUE(StepUntil([&] { return next->canClick; }, 600));
    EXPECT_EQ(next->rewardItems, waiting);
    EXPECT_EQ(next->playFuncType, PlayFunc::GiftItem);
    EXPECT_FALSE(next->openAdCallBack);
    EXPECT_EQ(next->Items.size(), 3u);
    // The entry leaves the buffer with its own popup's teardown, and nothing opens after it.
    EXPECT_EQ(PubRewardPopUI::bufferList().size(), 1u);
    next->FreeClaim_Click();
    ASSERT_TRUE(Closed());
    StepFrames(5);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(PubRewardPopUI::bufferList().empty());

    // A list opened as the popup is buffered right after (the gift-bag delivery) shows once.
    const auto gift = Diamonds(1);
    ItemsControl::openRewardWindow(gift, PlayFunc::GiftItem);
    ItemsControl::addRewardBuffer(gift, PlayFunc::GiftItem);
    EXPECT_TRUE(PubRewardPopUI::bufferList().empty());
}

TEST_F(RewardPopupTest, CellCaptionsAndClaimReportsFollowTheRewardKindAndSource) {
    EnterGearloft();
    auto item = [](int32_t id) { return ItemsControl::I().GetItem(id); };
    auto name = [&](int32_t id) { return GameFrameEntry::GetModule<LangModule>()->Get(item(id)->name.key); };
    ASSERT_TRUE(item(ItemConst::golds) && item(ItemConst::stocks) && item(ItemConst::SliverItemId));
    // Gold and stock of 0 read as 1.00 and 10.00; boxes and diamonds as plain numbers.
    const std::vector<RewardItemData> list{
        {ItemConst::golds, engine::Box(engine::BigInteger(0))},
        {ItemConst::stocks, engine::Box(engine::BigInteger(0))},
        {ItemConst::golds, engine::Box(engine::BigInteger(123456))},
        {ItemConst::SliverItemId, engine::Box(int32_t(3))},
        {ItemConst::diamond, engine::Box(int32_t(7))}};
    auto popup = Open(list, PlayFunc::DayReward);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Items.size(), 5u);
    auto caption = [&](int i) { return popup->Items[static_cast<size_t>(i)]->textAirborneSupplyTip->text(); };
    EXPECT_EQ(caption(0), name(1) + " x" + BigNumExtension::BigToString(engine::BigInteger(100)));
    EXPECT_EQ(caption(1), name(2) + " x" + BigNumExtension::BigToString(engine::BigInteger(1000)));
    EXPECT_EQ(caption(2), name(1) + " x" + BigNumExtension::BigToString(engine::BigInteger(123456)));
    EXPECT_EQ(caption(3), name(5001) + " x3");
    EXPECT_EQ(caption(4), name(3) + " x7");

    popup->FreeClaim_Click();
    // Daily reward: a box sends one click and n gets, a diamond one of each, gold none.
    EXPECT_EQ(Lines("上报:奖励领取 Day0_DailyReward_Click_5001 "), 1);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_DailyReward_Get_5001 "), 3);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_DailyReward_Click_3 "), 1);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_DailyReward_Get_3 "), 1);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_DailyReward_Click_1 "), 0);
    ASSERT_TRUE(Closed());

    // The same kinds from the supply plane report every currency, boxes not at all.
    auto plane = Open(list, PlayFunc::Plane);
    ASSERT_TRUE(plane);
    plane->FreeClaim_Click();
    EXPECT_EQ(Lines("上报:奖励领取 Day0_Supply_Get_1 "), 2);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_Supply_Get_2 "), 1);
    EXPECT_EQ(Lines("上报:奖励领取 Day0_Supply_Get_3 "), 1);
    EXPECT_EQ(Lines("Day0_Supply_Get_5001"), 0);
    ASSERT_TRUE(Closed());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
