// The world travel window, its award cells and the energy red packets in the running game: a
// trip stopping on the drawn cell and the next starting there, the award paid the right number
// of times (also when the window goes during the highlight), pool gaps skipped, the multiple
// and its captions, red packets opened in order once per video.
#include <filesystem>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "games/gearloft/ui/travel/EnergyRedPacketUI.h"
#include "games/gearloft/ui/travel/GlobalTravelUI.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/ui_travel/TravelWindowsTest.h"

namespace Proj_Gearloft::testing {
namespace {

using UI::MainMenu::EnergyRedPacketUI;
using UI::MainMenu::GlobalTravelUI;
using UI::MainMenu::PubRewardPopUI;

// Runs whole trips in the travel window and opens energy red packets, comparing energy, diamonds
// and window state before and after. A trip test sets the energy, opens the window, picks a
// multiple, and has StartDrawing narrow the live reward table so that the draw is certain. The
// press takes the energy, and TripOver then steps frames until the highlight has stopped. Rewards
// are named by ring position, counted from the first key of the day's pool, so no test depends on
// the actual ids.
class TravelTripTest : public TravelWindowsTest {
protected:
    void SetUp() override {
        TravelWindowsTest::SetUp();
        // The popup's buffer is static and outlives a test, so it is emptied on both sides:
        // rewards left by one test must not pop up in the next.
        PubRewardPopUI::bufferList().clear();
    }
    void TearDown() override {
        PubRewardPopUI::bufferList().clear();
        TravelWindowsTest::TearDown();
    }
    std::shared_ptr<TravelManager> Travel() { return DataManagerPool::Instance().GetModel<TravelManager>(); }
    // The reward at ring position `p` of today's travel pool.
    std::shared_ptr<RewardConfig> At(int p) {
        auto pool = PlayFuncControl::I().GetRewardPool(PlayFunc::Travel);
        // Looks up by key, not by counting entries: position 11 is first key + 11. A missing key
        // gives null instead of the next reward. The pool must not be empty, as its first entry is
        // read.
        auto it = pool.find(pool.begin()->first + p);
        return it == pool.end() ? nullptr : it->second;
    }
    // Presses start with only the reward at ring position `p` in the pool, so the controller
    // draws it; the pool is whole again afterwards.
    void StartDrawing(const std::shared_ptr<GlobalTravelUI>& window, int p) {
        auto pool = PlayFuncControl::I().GetRewardPool(PlayFunc::Travel);
        ASSERT_FALSE(pool.empty());
        const int type = pool.begin()->second->type;
        // `live` refers to the config table itself while `whole` is a copy of it, so the loop
        // below changes what the game draws from and the copy can put it back.
        auto& live = ConfigMgr::Instance().rewardDic[type];
        const auto whole = live;
        const int keep = pool.begin()->first + p;
        // erase returns the entry after the removed one, so the loop steps forward by hand only
        // over the entry it keeps.
        for (auto it = live.begin(); it != live.end();) it = it->first == keep ? std::next(it) : live.erase(it);
        window->btnStartGlobalTravel_Click();
        // Restored right after the press, which works because the draw happens inside the press. A
        // draw put off to a later frame would see the full table and could stop anywhere.
        live = whole;
    }
    bool TripOver(const std::shared_ptr<GlobalTravelUI>& window) {
        return StepUntil([&] { return !window->isStartGlobalTravel(); }, 6000);
    }
    void ClosePopup() {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        if (auto popup = ui->GetUI<PubRewardPopUI>()) {
            // Waits until the popup accepts a press before claiming. With no popup open the method
            // does nothing, so it can be called after any trip.
            StepUntil([&] { return popup->canClick; }, 600);
            popup->FreeClaim_Click();
            StepUntil([&] { return !ui->GetUI<PubRewardPopUI>(); }, 300);
        }
    }
};

TEST_F(TravelTripTest, TripStopsOnTheDrawnCellPaysTheMultipleAndTheNextStartsThere) {
    EnterGearloft();
    Travel()->data.Power = 10;
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    // Sixteen cells form a grid four wide, and the twelve on its border make the ring. Clockwise
    // from the top left, positions 0 to 3 are cells 0 to 3, position 4 is cell 7 under the corner,
    // and position 11 is cell 4, back on the left edge.
    ASSERT_EQ(window->maskList.size(), 12u);
    // The middle four cells are hidden, the ring follows the clockwise order.
    for (int hidden : {5, 6, 9, 10}) EXPECT_FALSE(window->cells[static_cast<size_t>(hidden)]->objCountryAward->activeSelf());
    EXPECT_EQ(window->maskList[4], window->cells[7]);
    EXPECT_EQ(window->maskList[11], window->cells[4]);

    // Position 11 pays 10 diamonds; x2.
    auto diamonds = At(11);
    ASSERT_TRUE(diamonds);
    // The same object, not just an equal one: the cell at ring position 11 must show the very
    // reward the draw will pay.
    ASSERT_EQ(window->maskList[11]->rewardData, diamonds);
    window->SetEnergyUI(2);
    // The chosen multiple is lit, the others plain.
    auto background = [](const engine::Ref<engine::UI::Button>& b) { return SpriteName(b); };
    // The sprites come from their atlas bundle, which may still be loading.
    StepUntil([&] {
        return background(window->btnDoubleEnergy) == "tubiaodi" && background(window->btnOneEnergy) == "btnInvest_1" &&
               background(window->btnTenEnergy) == "btnInvest_1";
    }, 120);
    EXPECT_EQ(background(window->btnDoubleEnergy), "tubiaodi");
    EXPECT_EQ(background(window->btnOneEnergy), "btnInvest_1");
    EXPECT_EQ(background(window->btnTenEnergy), "btnInvest_1");
    const int64_t before = Player::PlayerControl::I().Diamond();
    StartDrawing(window, 11);
    EXPECT_TRUE(window->isStartGlobalTravel());
    // The top bar sees the trip running.
    ASSERT_TRUE(UI::MainSceneTopUI::travelRunning);
    EXPECT_TRUE(UI::MainSceneTopUI::travelRunning());
    // Presses and multiple changes during the trip do nothing.
    window->btnStartGlobalTravel_Click();
    window->SetEnergyUI(10);
    EXPECT_EQ(window->useMultiple, 2);
    // 10 - 2 = 8: the energy goes when the trip starts, once, in spite of the second press, and at
    // the multiple of 2 that was set before it.
    EXPECT_EQ(Travel()->data.Power, 8);
    ASSERT_TRUE(TripOver(window));
    EXPECT_EQ(window->lastStartNum, 11);
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - before, 2 * diamonds->paramMin);
    for (int p = 0; p < 12; ++p) EXPECT_EQ(window->maskList[static_cast<size_t>(p)]->GetMaskImageActive(), p == 11) << p;
    // The reward popup is cleared away before the second trip starts.
    ClosePopup();

    // A target before the last stop still runs forward and stops on it.
    auto second = At(2);
    window->SetEnergyUI(1);
    const int64_t mid = Player::PlayerControl::I().Diamond();
    // The trip starts from position 11, so reaching 2 means going past the end of the ring: 11, 0,
    // 1, 2. A plain comparison of start and target would have it run backwards or not at all.
    StartDrawing(window, 2);
    ASSERT_TRUE(TripOver(window));
    EXPECT_EQ(window->lastStartNum, 2);
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - mid, second->paramMin);
    // 8 left from the first trip, less 1 for this one.
    EXPECT_EQ(Travel()->data.Power, 7);
}

TEST_F(TravelTripTest, ClosingDuringTheHighlightStillPaysTheDrawnAwardOnce) {
    EnterGearloft();
    Travel()->data.Power = 10;
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    auto diamonds = At(6);
    window->SetEnergyUI(1);
    const int64_t before = Player::PlayerControl::I().Diamond();
    StartDrawing(window, 6);
    ASSERT_TRUE(window->isStartGlobalTravel());
    // Lets the highlight get under way, so the close below falls in the middle of the trip.
    StepFrames(10);
    // The back button is ignored while the trip runs; something else closes the window.
    window->btnGlobalTravelBack_Click();
    EXPECT_TRUE(Window<GlobalTravelUI>());
    // Closes through the UI module, past the back button's handler and its check for a running
    // trip.
    GameFrameEntry::GetModule<UIModule>()->CloseForName("GlobalTravelUI");
    ASSERT_TRUE(Closed<GlobalTravelUI>());
    // The first wait gives the award time to arrive without its window; the second, below, shows
    // that it is not paid again.
    StepFrames(200);
    EXPECT_EQ(Travel()->data.Power, 9);
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - before, diamonds->paramMin);
    StepFrames(200);
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - before, diamonds->paramMin);
}

TEST_F(TravelTripTest, AGapInThePoolKeysIsSkipped) {
    EnterGearloft();
    auto pool = PlayFuncControl::I().GetRewardPool(PlayFunc::Travel);
    ASSERT_EQ(pool.size(), 12u);
    const int k0 = pool.begin()->first;
    const int type = pool.begin()->second->type;
    // Removed before the window opens, because the cells receive their rewards while it is being
    // built.
    ConfigMgr::Instance().rewardDic[type].erase(k0 + 3);
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->maskList[3]->rewardData);
    EXPECT_TRUE(window->maskList[4]->rewardData);
    // Position 4 keeps key k0 + 4. If the rewards were dealt out one after another, the gap would
    // pull k0 + 5 into this cell and leave the last cell without one.
    EXPECT_EQ(window->maskList[4]->rewardData->id, k0 + 4);
    EXPECT_EQ(window->maskList[11]->rewardData->id, k0 + 11);
}

TEST_F(TravelTripTest, TooLittleEnergyPaysWithWhatThereIs) {
    EnterGearloft();
    Travel()->data.Power = 5;
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    window->SetEnergyUI(10);
    // With 5 energy the chosen 10 cannot be paid, so the caption, the price and the award all come
    // down to 5.
    EXPECT_TRUE(window->textStartGlobalTravel->text().ends_with("x5")) << window->textStartGlobalTravel->text();
    EXPECT_EQ(window->rateConsumeDex->text(), GameFrameEntry::GetModule<LangModule>()->GetFormat("GL.GlobalTravel.EnergyConsumeDes", 5, 5));
    auto diamonds = At(2);
    const int64_t before = Player::PlayerControl::I().Diamond();
    StartDrawing(window, 2);
    ASSERT_TRUE(TripOver(window));
    EXPECT_EQ(Player::PlayerControl::I().Diamond() - before, 5 * diamonds->paramMin);
    // All 5 are spent and the multiple falls back to 1, in the window and in the controller, so
    // the next trip does not start from a choice that can no longer be paid.
    EXPECT_EQ(Travel()->data.Power, 0);
    EXPECT_EQ(window->useMultiple, 1);
    EXPECT_EQ(TravelControl::I().isRate, 1);

    // Energy 1 with x2 chosen forces x1.
    Travel()->data.Power = 1;
    // Writing the energy straight into the data tells nobody; this message makes the open window
    // read it again.
    MsgDispatcher::SendMessage("Travel_ChangeEnergyUI", engine::BoxArray{});
    EXPECT_EQ(window->useMultiple, 1);
    EXPECT_TRUE(window->textStartGlobalTravel->text().ends_with("x1"));
}

TEST_F(TravelTripTest, NoEnergyOpensTheRedPacketsOrGivesTheTipWhenNoneAreLeft) {
    EnterGearloft();
    auto travel = Travel();
    travel->data.Power = 0;
    travel->data.redNum = 0;
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->canTravel);
    EXPECT_EQ(window->textStartGlobalTravel->text(), GameFrameEntry::GetModule<LangModule>()->Get("GL.EnergyRedPacket.GetEn"));
    window->btnStartGlobalTravel_Click();
    EXPECT_FALSE(window->isStartGlobalTravel());
    // The red packet window is given some frames to appear, while the trip must not have started
    // at all.
    ASSERT_TRUE(StepUntil([this] { return Window<EnergyRedPacketUI>() != nullptr; }, 60));
    GameFrameEntry::GetModule<UIModule>()->CloseForName("EnergyRedPacketUI");
    ASSERT_TRUE(Closed<EnergyRedPacketUI>());

    // `redNum` counts the opened packets, so setting it to the full count means none are left.
    travel->data.redNum = travel->redPacketCount;
    MsgDispatcher::SendMessage("Travel_ChangeEnergyUI", engine::BoxArray{});
    window->btnStartGlobalTravel_Click();
    // A few frames pass before the check, so a window that opens late would still be noticed.
    StepFrames(5);
    EXPECT_FALSE(Window<EnergyRedPacketUI>());
    EXPECT_FALSE(window->isStartGlobalTravel());
    EXPECT_EQ(travel->data.Power, 0);
}

TEST_F(TravelTripTest, AwardCellsEstimateStockAndGoldAtTheirFloors) {
    EnterGearloft();
    auto window = Open<GlobalTravelUI>();
    ASSERT_TRUE(window);
    using GameFrame::BigNumExtension;
    for (auto& cell : window->maskList) {
        ASSERT_TRUE(cell->itemData);
        const std::string line = cell->textCountryAward->text();
        SCOPED_TRACE(line);
        // The floor of 1000 applies when the player owns no stock, so the amount is compared in
        // that case only. It goes through the same formatting as the caption.
        if (cell->itemData->type == 0 && cell->itemData->subType == 2 && Player::PlayerControl::I().stock().IsZero()) {
            EXPECT_TRUE(line.ends_with(" x" + BigNumExtension::BigToString(engine::BigInteger(1000))));
        }
        if (cell->itemData->type == 1 && cell->itemData->subType == 7) {
            // This kind of award shows the chip's quality picture in place of the ordinary icon,
            // so exactly one of the two may be active.
            EXPECT_TRUE(cell->imgCarChipQuality->gameObject()->activeSelf());
            EXPECT_FALSE(cell->imgCountryAwardIcon->gameObject()->activeSelf());
        }
        EXPECT_FALSE(cell->textCountryName->text().empty());
    }
}

TEST_F(TravelTripTest, RedPacketsOpenInOrderOncePerVideo) {
    Videos(true, true);
    EnterGearloft();
    auto travel = Travel();
    ASSERT_EQ(travel->redPacketCount, 3);
    // One packet is already opened. That fixes the three states checked below: 2 for opened, 1 for
    // the one whose turn it is, 3 for those still locked behind it.
    travel->data.redNum = 1;
    travel->data.Power = 0;
    auto window = Open<EnergyRedPacketUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->ERPItems.size(), 3u);
    EXPECT_EQ(window->ERPItems[0]->state, 2);
    EXPECT_EQ(window->ERPItems[1]->state, 1);
    EXPECT_EQ(window->ERPItems[2]->state, 3);
    EXPECT_EQ(Reports("Day0_Travel_Show_Red1"), 1);

    // A locked packet's press only tips.
    window->ERPItems[2]->btnGetERP_Click();
    EXPECT_FALSE(window->ERPItems[2]->videoPending);
    auto& cell = window->ERPItems[1];
    cell->btnGetERP_Click();
    ASSERT_TRUE(cell->videoPending);
    cell->VideoCallBack("0", true);
    cell->VideoCallBack("0", true);
    StepFrames(120);
    EXPECT_EQ(travel->data.Power, travel->redPackageAD);
    EXPECT_EQ(travel->data.redNum, 2);
    EXPECT_EQ(cell->state, 2);
    // Opening one packet unlocks the next without the window being opened again.
    EXPECT_EQ(window->ERPItems[2]->state, 1);
    EXPECT_EQ(Reports("Day0_Travel_Click_Red1"), 1);

    // An unfinished video opens nothing; the last packet gives the larger amount.
    auto& last = window->ERPItems[2];
    last->btnGetERP_Click();
    // A failed answer ends the request but leaves the packet ready, so the press below can ask for
    // a new video.
    last->VideoCallBack("0", false);
    EXPECT_EQ(travel->data.redNum, 2);
    last->btnGetERP_Click();
    last->VideoCallBack("0", true);
    EXPECT_EQ(travel->data.redNum, 3);
    // The energy began at 0, so the total is exactly the two packets: redPackageAD for the middle
    // one and redPackage for the last.
    EXPECT_EQ(travel->data.Power, travel->redPackageAD + travel->redPackage);
    // Nothing is left to open, whatever answers still come.
    last->VideoCallBack("0", true);
    StepFrames(120);
    EXPECT_EQ(travel->data.Power, travel->redPackageAD + travel->redPackage);
    GameFrameEntry::GetModule<UIModule>()->CloseForName("EnergyRedPacketUI");
    ASSERT_TRUE(Closed<EnergyRedPacketUI>());
    // This lets go of the old window. `cell` and `last` refer into its list, so neither may be
    // used from here on.
    window = Open<EnergyRedPacketUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Reports("Day0_Travel_Show_AdNon"), 1);
    for (auto& c : window->ERPItems) EXPECT_EQ(c->state, 2);
    // The opened packets and the energy are in the saved travel model.
    engine().SendApplicationFocus(false);
    ASSERT_TRUE(std::filesystem::exists(DataFile("TravelManager")));
    const std::string text = travel->ReadLocalData();
    // Matches the raw JSON text, so the check depends on the field names and on there being no
    // space after the colon.
    EXPECT_NE(text.find("\"redNum\":3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Power\":" + std::to_string(travel->redPackageAD + travel->redPackage)), std::string::npos) << text;
}

}  // namespace
}  // namespace Proj_Gearloft::testing
