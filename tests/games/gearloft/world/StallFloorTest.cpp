/*
 * Plays the stall floor through simulated frames and checks that the stall records, the player's
 * gold, the panels and the saved data agree with one another. Each test enters the floor, acts on
 * it by a car choice, a touch, a message or a direct call, and then steps frames until the effect
 * can be seen. Amounts to compare with are mostly read from the managers just before the action,
 * so a changed price or rate in the configuration seldom breaks a test. The player, the map and
 * the stall group are shared singletons, so the order of snapshot, action and check matters.
 */
#include <algorithm>

#include "engine/reflect/Json.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/ui/floor/FloorWindows.h"
#include "games/gearloft/world/carshow/CarShowControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "games/gearloft/world/stall/StallitemView.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;

class StallFloorTest : public FloorTest {
protected:
    // The view is looked up afresh on each call. The cast gives null when the stall's view is of
    // another class, and the tests dereference the result without a check.
    std::shared_ptr<StallitemView> View(int id) { return std::dynamic_pointer_cast<StallitemView>(StallObject(id)->view()); }
    // Steps until stall `id` holds money, at most `seconds`.
    bool ProduceOnce(int id, float seconds) {
        // Seconds become frames at 60 per second, with ten spare frames: 1 s allows 70 and 10 s
        // allows 610. Money already waiting in the stall satisfies the condition too, so collect
        // it first when a new batch is meant.
        return StepUntil([&] { return !Stalls()->GetAddUpMoneyById(id).IsZero(); }, static_cast<int>(seconds * 60) + 10);
    }
};

TEST_F(StallFloorTest, FirstStartLaysOutNineStallsOnlyTheFirstOpenable) {
    EnterFloor();
    auto mgr = Stalls();
    // The size is asserted before the loop, because an empty dictionary would let every check
    // inside it pass unseen.
    ASSERT_EQ(mgr->GetStallDic().size(), 9u);
    for (const auto& [id, record] : mgr->GetStallDic()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(record->level, 1);
        EXPECT_EQ(record->carTypeId, -1);
        EXPECT_EQ(record->preStallUnlock, id == 1);
        EXPECT_EQ(record->unLock, id == 1);
        // The state name reads the other way round from the flag: stalls 2 to 9 are in
        // StallState::UnLock while their unLock is false. Stall 1 is open but has no car yet,
        // hence UnSelected.
        EXPECT_EQ(record->stallState, id == 1 ? StallState::UnSelected : StallState::UnLock);
        EXPECT_TRUE(mgr->GetAddUpMoneyById(id).IsZero());
    }
    EXPECT_EQ(mgr->GetStallSwitch(), mgr->stalllevelUP1);
    // Stall 1 is free on the first map: its panel offers the car choice.
    EXPECT_TRUE(View(1)->unSelectedObj->activeSelf());
    EXPECT_EQ(View(2)->SeatName(), "seat2");
}

TEST_F(StallFloorTest, ChosenCarProducesABatchAndTheFingerCollectsIt) {
    EnterFloor();
    // The tutorial's touch layer would take the taps on the stall.
    FinishTutorial();
    ChooseCar(101);
    auto record = Stalls()->GetStallItemDataById(1);
    EXPECT_EQ(record->stallState, StallState::Selected);
    EXPECT_EQ(record->collectState, StallCollectionStatu::Once);
    // The next stall became reachable.
    EXPECT_TRUE(Stalls()->GetStallItemDataById(2)->preStallUnlock);
    // The expected amount is computed before production starts and compared later with what the
    // stall really holds.
    const BigInteger batch = Stalls()->CacheAddUpMoney(1, 1.0);
    ASSERT_GT(batch, BigInteger(0));
    const double period = Stalls()->GetProductTime(1);
    // Stops 0.2 s short of the production time to show that nothing is paid early. The next wait
    // then allows 70 frames, enough to cover the rest.
    StepSeconds(static_cast<float>(period) - 0.2f);
    EXPECT_TRUE(Stalls()->GetAddUpMoneyById(1).IsZero());
    ASSERT_TRUE(ProduceOnce(1, 1.0f));
    EXPECT_EQ(Stalls()->GetAddUpMoneyById(1), batch);
    // A finished batch leaves the stall Idle until someone collects it; the touch below brings it
    // back to Once.
    EXPECT_EQ(record->collectState, StallCollectionStatu::Idle);
    EXPECT_TRUE(View(1)->selectNum->activeSelf());
    EXPECT_EQ(View(1)->selectNumTxt->text(), GameFrame::BigNumExtension::BigToString(batch));

    const BigInteger before = Player::PlayerControl::I().glods();
    TouchStall(1);
    // The coin flies to the bar and credits the gold when it lands.
    ASSERT_TRUE(StepUntil([&] { return Player::PlayerControl::I().glods() > before; }, 300));
    // The wait above ends at the first rise in gold, so an exact match here also shows that the
    // batch arrives in one piece and not coin by coin.
    EXPECT_EQ(Player::PlayerControl::I().glods() - before, batch);
    EXPECT_TRUE(Stalls()->GetAddUpMoneyById(1).IsZero());
    EXPECT_EQ(Stalls()->GetCollectTimes(), 1);
    // Collecting started the next batch.
    EXPECT_EQ(record->collectState, StallCollectionStatu::Once);
}

TEST_F(StallFloorTest, LevelUpWindowBuysTheChosenBatchAndHoldingRepeats) {
    EnterFloor();
    // The tutorial's touch layer would take the taps on the stall.
    FinishTutorial();
    ChooseCar(101);
    StepFrames(2);
    GiveGold(BigInteger::Parse("100000000000"));
    StepFrames(40);
    auto ui = GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>();
    // The batch size is stored before the window is shown, and the stall's panel is then expected
    // to offer ten levels at once.
    GameFrame::UserDataPrefs::SetInt("update", 10);
    ui->Show<UI::MainMenu::StallUpdateUI>();
    // Waits for the window's view object as well as the window itself, since the window can be
    // listed before its view exists.
    ASSERT_TRUE(StepUntil([&] {
        auto w = ui->GetUI<UI::MainMenu::StallUpdateUI>();
        return w && w->viewObject;
    }));
    StepFrames(2);
    auto stall = StallObject(1);
    EXPECT_TRUE(stall->levelUpShow);
    EXPECT_TRUE(View(1)->LevelUpObj->activeSelf());
    EXPECT_EQ(View(1)->bat, 10);
    // Price and gold are both read before the touch, because the purchase changes the level and
    // the gold.
    const BigInteger price = Stalls()->GetLevelUpPrice(1, 10);
    const BigInteger gold = Player::PlayerControl::I().glods();
    EXPECT_EQ(View(1)->cost->text(), GameFrame::BigNumExtension::BigToString(price));

    // A press of one frame is too short to start the repeat, so exactly one batch is bought: level
    // 1 + 10 = 11.
    TouchStall(1, 1);
    EXPECT_EQ(Stalls()->GetStallItemDataById(1)->level, 11);
    EXPECT_EQ(gold - Player::PlayerControl::I().glods(), price);

    // Holding: one batch on the press, then one every T2 after T1.
    const double t1 = Stalls()->levelUpT1, t2 = Stalls()->levelUpT2;
    // Holds for T1 plus three T2, with three spare frames. If T1 were 0.5 s and T2 0.1 s, that
    // would be 48 + 3 = 51 frames.
    const int frames = static_cast<int>((t1 + 3 * t2) * 60) + 3;
    TouchStall(1, frames);
    const int level = Stalls()->GetStallItemDataById(1)->level;
    // The press and three repeats make four batches, 11 + 40 = 51. The limits 41 and 61 leave one
    // batch either way for where the frames fall.
    EXPECT_GE(level, 11 + 10 * 3);
    EXPECT_LE(level, 11 + 10 * 5);
    ui->Close<UI::MainMenu::StallUpdateUI>();
    StepFrames(3);
    EXPECT_FALSE(stall->levelUpShow);
}

TEST_F(StallFloorTest, UnaffordableLevelUpChargesNothingAndRaisesNothing) {
    EnterFloor();
    ChooseCar(101);
    auto mgr = Stalls();
    const BigInteger gold = Player::PlayerControl::I().glods();
    // Makes sure that the price really is out of reach, or the refusal below would prove nothing.
    ASSERT_LT(gold, mgr->GetLevelUpPrice(1, 10000));
    // The request is refused as a whole: the level stays at 1 instead of rising as far as the gold
    // would go.
    EXPECT_FALSE(mgr->LevelUp(1, 10000, true));
    EXPECT_EQ(mgr->GetStallItemDataById(1)->level, 1);
    EXPECT_EQ(Player::PlayerControl::I().glods(), gold);
    // Research grants are free.
    MsgDispatcher::SendMessage("Research_ParkingLv", engine::BoxArray{engine::Box(1), engine::Box(4)});
    // The message names stall 1 and four levels, so 1 + 4 = 5.
    EXPECT_EQ(mgr->GetStallItemDataById(1)->level, 5);
    EXPECT_EQ(Player::PlayerControl::I().glods(), gold);
}

TEST_F(StallFloorTest, RestartBringsLevelsMoneyAndPassTimesBack) {
    EnterFloor();
    ChooseCar(101);
    ASSERT_TRUE(ProduceOnce(1, 10));
    GiveGold(BigInteger::Parse("1000000000"));
    StepFrames(40);
    ChooseCar(201);
    // Gives stall 2 time to count at least one unit of its pass time, so that there is progress to
    // lose. Stall 1 keeps its uncollected batch meanwhile.
    StepSeconds(1.5f);
    auto mgr = Stalls();
    ASSERT_TRUE(mgr->LevelUp(1, 3, true));
    const BigInteger money1 = mgr->GetAddUpMoneyById(1);
    const int pass2 = mgr->GetOncePassTime(2);
    ASSERT_GE(pass2, 1);
    LeaveGearloft();
    EnterFloor();
    // Fetched again so that the checks read the manager of the new session and not the one held
    // from before leaving.
    mgr = Stalls();
    EXPECT_EQ(mgr->GetStallItemDataById(1)->level, 4);
    EXPECT_EQ(mgr->GetAddUpMoneyById(1), money1);
    EXPECT_EQ(mgr->GetStallItemDataById(1)->carTypeId, 101);
    EXPECT_EQ(mgr->GetStallItemDataById(2)->carTypeId, 201);
    // Not an exact match, because stall 2 may go on counting while the floor is entered again.
    EXPECT_GE(mgr->GetOncePassTime(2), pass2);
    EXPECT_EQ(mgr->GetStallItemDataById(1)->collectState, StallCollectionStatu::Idle);
}

TEST_F(StallFloorTest, OfflineProfitBeforeTheStallsAreBoundIsCreditedOnce) {
    EnterFloor();
    ChooseCar(101);
    ASSERT_TRUE(ProduceOnce(1, 10));
    auto mgr = Stalls();
    // Empties stall 1 first, so that whatever it holds later comes from the offline profit. The
    // bool handed over starts as false and lives until the end of this statement.
    mgr->GainStallAddupMoney(mgr->GetStallItemDataById(1), *std::make_unique<bool>().get());
    auto& group = StallGroup::I();
    // A copy of the bindings, taken before the clear so that they can be put back. With the
    // dictionary empty, the message arrives as if no stall were bound yet.
    auto bound = group.stallMonoDic;
    group.stallMonoDic.clear();
    tsl::ordered_map<int32_t, BigInteger> profit{{1, BigInteger(500)}, {2, BigInteger(700)}};
    MsgDispatcher::SendMessage("OfflineProfit_StallGet", engine::BoxArray{engine::Box(profit), engine::Box(true)});
    EXPECT_TRUE(mgr->GetAddUpMoneyById(1).IsZero());
    group.stallMonoDic = bound;
    group.InitData();
    const int32_t multiple = ConfigMgr::Instance().settingConfig->offlineMultiple;
    // Stall 2 has no car: the walk stops there.
    EXPECT_EQ(mgr->GetAddUpMoneyById(1), BigInteger(500 * multiple));
    EXPECT_TRUE(mgr->GetAddUpMoneyById(2).IsZero());
    // The first InitData used up the waiting profit, so running it again must not add it a second
    // time.
    group.InitData();
    EXPECT_EQ(mgr->GetAddUpMoneyById(1), BigInteger(500 * multiple));
}

TEST_F(StallFloorTest, FirstCarShowGivesItsBoxesResetsTheFloorAndSetsTheStock) {
    EnterFloor();
    ChooseCar(101);
    StepFrames(2);
    GiveGold(BigInteger::Parse("500000"));
    StepFrames(40);
    auto& shows = CarShowControl::I();
    // The next stock and the box count are read before the show, since holding it moves both the
    // stock and the show data on.
    const BigInteger next = shows.nextStok();
    const int boxes = shows.BoxNumber();
    auto mgr = shows.carShowMgr;
    EXPECT_EQ(boxes, std::min(mgr->firstSendN, mgr->CarShow_GiveBoxNumberLimit));
    log().Clear();
    MsgDispatcher::SendMessage("HoldCarShowRequest");
    EXPECT_TRUE(log().Contains("上报:车展后获得的道具4001"));
    // Still the first show until its boxes are collected in the reward window.
    EXPECT_TRUE(mgr->data.isFirst);
    EXPECT_EQ(mgr->data.times, 1);
    EXPECT_EQ(Player::PlayerControl::I().stock(), next);
    ASSERT_EQ(shows.tempList.size(), 2u);
    EXPECT_EQ(shows.tempList[0].itemId, 4001);
    // The floor is back to its first records; the lock window holds the player meanwhile.
    EXPECT_TRUE(GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>()->GetUI("LockUI"));
    ASSERT_TRUE(StepUntil([] { return !StallGroup::I().Resetting(); }, 600));
    EXPECT_EQ(Stalls()->GetStallItemDataById(1)->stallState, StallState::UnSelected);
    EXPECT_EQ(Stalls()->GetStallItemDataById(1)->carTypeId, -1);
    // The cool-down refuses a second show whatever the window does.
    EXPECT_FALSE(shows.HoldCarShow());
    EXPECT_EQ(mgr->data.times, 1);
    // The cars drove out: the reward window shows the boxes; collecting them by a tap ends the
    // first show and starts the box guide.
    auto ui = GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>();
    ASSERT_TRUE(StepUntil([&] { return ui->GetUI("PubRewardPopUI") != nullptr; }, 600));
    auto popup = ui->GetUI("PubRewardPopUI");
    StepFrames(30);
    // The tap is repeated with each check, so one that comes before the button takes input does no
    // harm.
    ASSERT_TRUE(StepUntil([&] {
        engine::testing::ui::ClickPath("btnAirborneSupply", popup->viewObject);
        return !mgr->data.isFirst;
    }, 300));
    EXPECT_FALSE(mgr->data.isFirst);
}

TEST_F(StallFloorTest, FirstRelocationReportsAndMovesToTheNextMap) {
    EnterFloor();
    auto& maps = MapControl::I();
    ASSERT_EQ(maps.MapId(), 1);
    log().Clear();
    ASSERT_TRUE(maps.Rebuild());
    EXPECT_TRUE(log().Contains("上报:第1次搬迁时"));
    // Both ids change as soon as Rebuild returns, while the switch itself is still running; the
    // model is checked after IsInRebuild has dropped.
    EXPECT_EQ(maps.MapId(), 2);
    EXPECT_EQ(maps.UseMapId(), 2);
    // A second switch while this one runs is refused.
    EXPECT_FALSE(maps.SelectMap());
    ASSERT_TRUE(StepUntil([&] { return !maps.IsInRebuild; }, 300));
    EXPECT_EQ(maps.map->name(), "map_2(Clone)");
    // Past the last main-line map there is nothing to relocate to.
    while (maps.MapId() < 5) {
        // Each relocation has to finish before the next is asked for, because a running switch
        // refuses another. From map 2 this takes three rounds to reach map 5.
        ASSERT_TRUE(maps.Rebuild());
        ASSERT_TRUE(StepUntil([&] { return !maps.IsInRebuild; }, 300));
    }
    EXPECT_FALSE(maps.Rebuild());
    EXPECT_EQ(maps.MapId(), 5);
}

TEST_F(StallFloorTest, HarbourRunMultipliesCollections) {
    EnterFloor();
    // The tutorial's touch layer would take the taps on the stall.
    FinishTutorial();
    ChooseCar(101);
    ASSERT_TRUE(ProduceOnce(1, 10));
    auto port = PortControl::I().portMgr;
    const BigInteger batch = Stalls()->GetAddUpMoneyById(1);
    PortBuffOwner owner;
    // The test plays the part of the buff timer: start, one tick, and completion further down. The
    // raised rate lasts until CompleteEvent.
    owner.StartUseEvent();
    owner.EveryTimeEvent(20);
    EXPECT_FLOAT_EQ(port->rate(), port->N1);
    const BigInteger before = Player::PlayerControl::I().glods();
    TouchStall(1);
    ASSERT_TRUE(StepUntil([&] { return Player::PlayerControl::I().glods() > before; }, 300));
    // Uses the game's own big-number multiplication, so both sides round a fractional rate alike.
    EXPECT_EQ(Player::PlayerControl::I().glods() - before, GameFrame::BigNumExtension::MulityWithFloat(batch, port->N1));
    owner.CompleteEvent();
    EXPECT_FLOAT_EQ(port->rate(), 1.0f);
    // The profit of the run is the whole amount collected during it, not just the extra that the
    // rate added.
    EXPECT_EQ(port->GetProfit(), Player::PlayerControl::I().glods() - before);
}

TEST_F(StallFloorTest, SavedModelsHoldTheFieldsTheFloorNames) {
    EnterFloor();
    ChooseCar(101);
    // Losing focus is what makes the models write their files; no frame is stepped before the
    // files are looked for.
    engine().SendApplicationFocus(false);
    for (const char* model : {"StallManager", "MapManager", "CarShowManager", "PortManager"}) {
        SCOPED_TRACE(model);
        EXPECT_TRUE(std::filesystem::exists(DataFile(model)));
    }
    auto mgr = Stalls();
    const std::string text = engine::ToJsonText(mgr->data);
    // One unbroken piece of text, so it also fixes the order of the fields and that earnings is
    // written as a string. It stops before the value of oncePassTime, which depends on the time
    // that has passed.
    EXPECT_NE(text.find("\"stallList\":[{\"id\":1,\"level\":1,\"unLock\":true,\"earnings\":\"0\",\"carTypeId\":101,"
                        "\"preStallUnlock\":true,\"oncePassTime\":"),
              std::string::npos)
        << text;
    EXPECT_EQ(mgr->data.stallList.size(), 9u);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
