/*
 * Checks the box economy from end to end: prices, free-box countdowns, reward draws, gift bags,
 * gold supply offers and the records left on disk. Each test starts the economy through the shared
 * fixture, sometimes with a replaced settings table or a record saved beforehand, then drives it
 * with item calls, messages, clock steps and timer runs. Results are read back from player
 * balances, box counts, captured messages and saved JSON. Saved records and replaced tables have
 * to be in place before the start, because they are taken in while the economy comes up.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/economy/research/ResearchManager.h"
#include "games/gearloft/economy/sell/SellManager.h"
#include "games/gearloft/economy/supply/GoldSupplyManager.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using engine::LogLevel;
using engine::testing::LogCapture;
using GameFrame::MsgDispatcher;
using nlohmann::json;

class BoxTest : public EconomyTest {
protected:
    // Dereferences the manager held by BoxControl without a check, so the tests call it only after
    // StartEconomy.
    static Box::BoxManager& Boxes() { return *BoxControl::I().boxMgr; }
    // The amount is in the same unit as GetCuPrice: 80000 here pays exactly for a box priced
    // BigInteger(80000).
    static void Gold(int64_t hundredths) {
        Player().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(hundredths), 0, false);
    }
    static void Diamonds(int64_t n) { Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), n, false); }
    static int64_t Now() { return GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->GetNowTimeInt(); }
    // Writes through a separate manager, so the record is already on disk when the economy's own
    // manager loads it. Call it before StartEconomy.
    static void SavedBoxes(const Box::BoxData& data) {
        Box::BoxManager writer;
        writer.SaveLocalData(GameFrame::Json::ToJson(data));
    }
};

TEST_F(BoxTest, CopperPricesRiseWithEveryBoxBought) {
    StartEconomy();
    // A copper box costs 10000 doubled once per box already bought: 10000 * 2^3 = 80000. Ten in a
    // row cost 80000 * (1 + 2 + ... + 512) = 80000 * 1023.
    Boxes().data.buyTimes = 3;
    EXPECT_EQ(Boxes().GetCuPrice(1), BigInteger(80000));
    EXPECT_EQ(Boxes().GetCuPrice(10), BigInteger(80000) * BigInteger(1023));
    Gold(80000);
    Items().BuyItem(ItemConst::CuItemId, 1);
    EXPECT_TRUE(Player().glods().IsZero());
    EXPECT_EQ(Boxes().data.buyTimes, 4);
    EXPECT_EQ(BoxControl::I().CuCount(), 1);
    // Ten boxes cost the sum of their rising prices times the discount, and raise the count by 10.
    const BigInteger ten = GameFrame::BigNumExtension::MulityWithFloat(Boxes().GetCuPrice(10), 0.9f);
    // The price was taken while buyTimes is 4 and has to be held in a variable, since it moves
    // with each purchase. One unit short refuses the whole order rather than selling fewer boxes;
    // the single unit added below completes it.
    Gold(ten.ToInt64() - 1);
    Items().BuyItem(ItemConst::CuItemId, 10);
    EXPECT_EQ(BoxControl::I().CuCount(), 1);
    Gold(1);
    Items().BuyItem(ItemConst::CuItemId, 10);
    EXPECT_EQ(BoxControl::I().CuCount(), 11);
    EXPECT_EQ(Boxes().data.buyTimes, 14);
    EXPECT_TRUE(Player().glods().IsZero());
    // 3 preset, 1 single and 10 together make 14 purchases, so the next box costs 10000 * 2^14.
    EXPECT_EQ(Boxes().GetCuPrice(1), BigInteger(10000) * BigInteger::Pow(BigInteger(2), 14));
}

TEST_F(BoxTest, GrowthFactorBelowTwoPricesEachBoxAtTheBase) {
    json settings = json::parse(ReadFile(ConfigFolder() + "/SettingConfig.json"));
    // 19999 lies just under the growth factor of 2. Three boxes then cost 3 * 10000 = 30000
    // instead of the doubled 10000 + 20000 + 40000 = 70000, and the log says why.
    settings[0]["boxP"] = 19999;
    StartEconomy({{"SettingConfig", settings.dump()}});
    LogCapture log;
    EXPECT_EQ(Boxes().GetCuPrice(3), BigInteger(30000));
    EXPECT_TRUE(log.Contains("below 2"));
}

TEST_F(BoxTest, DiamondBoxPricesOfOneAndTen) {
    struct Case {
        int32_t n1;
        int32_t num;
        int64_t diamonds;
    };
    // Ten boxes take the 0.9 discount: 30 * 10 * 0.9 = 270 and 33 * 10 * 0.9 = 297. Three boxes
    // and a single one pay full price, 90 and 33.
    for (const Case& c : std::vector<Case>{{30, 10, 270}, {33, 10, 297}, {30, 3, 90}, {33, 1, 33}}) {
        json settings = json::parse(ReadFile(ConfigFolder() + "/SettingConfig.json"));
        settings[0]["boxN1"] = c.n1;
        StartEconomy({{"SettingConfig", settings.dump()}});
        VirtualCurrency currency{};
        BigInteger big;
        int64_t whole = 0;
        // Price answers through its last three arguments; for diamonds the amount arrives in the
        // plain integer, not in the BigInteger.
        BoxControl::I().Price(ItemConst::SliverItemId, c.num, currency, big, whole);
        EXPECT_EQ(currency, VirtualCurrency::Diamond);
        EXPECT_EQ(whole, c.diamonds) << c.n1 << " x" << c.num;
        // The next case changes boxN1, so the economy is stopped and the tables already read are
        // dropped; otherwise the old price could still answer.
        StopEconomy();
        ForgetTables();
        GameFrame::ConfigRead::ResetForTests();
    }
}

TEST_F(BoxTest, CountdownsAfterALongAbsence) {
    Box::BoxData data;
    data.silverCD = 43200;
    data.goldCD = 100000;
    data.saveTime = static_cast<int32_t>(Now());
    SavedBoxes(data);
    // The clock moves on after the save and before the start, so the load sees 50000 s of absence.
    // Silver would be 43200 - 50000 and stops at 0; gold keeps 100000 - 50000 = 50000.
    Advance(50000);
    StartEconomy();
    EXPECT_FLOAT_EQ(Boxes().data.silverCD, 0.0f);
    EXPECT_FLOAT_EQ(Boxes().data.goldCD, 50000.0f);
    // No silver box held: the countdown of 0 s gives one at once.
    MessageCounter refresh("RefreshSilver");
    RunTimers(1);
    EXPECT_EQ(BoxControl::I().SliverCount(), 1);
    EXPECT_EQ(refresh.count, 1);
    // Gold still has nearly 50000 s to go, so the same timer run gives no gold box.
    EXPECT_EQ(BoxControl::I().GoldCount(), 0);
}

TEST_F(BoxTest, ResumeRestartsTheSilverCountdownWithWhatRemains) {
    StartEconomy();
    Boxes().data.silverCD = 100;
    MsgDispatcher::SendMessage("SilverOpen");  // restart with 100 s
    MsgDispatcher::SendMessage("GamePause", {true});
    Advance(60);
    MsgDispatcher::SendMessage("GamePause", {false});
    // 60 of the 100 s passed during the pause, though no timer ran in that time.
    EXPECT_FLOAT_EQ(Boxes().data.silverCD, 40.0f);
    RunTimers(30);
    EXPECT_EQ(BoxControl::I().SliverCount(), 0);
    // 30 + 12 = 42 s passes the 40 s that remained. Had the countdown resumed with its original
    // 100 s, no box would have come yet.
    RunTimers(12);
    EXPECT_EQ(BoxControl::I().SliverCount(), 1);
    // Past the end while paused: one box, and no second one from the old countdown.
    MsgDispatcher::SendMessage("GoldOpen");
    // Takes the earned box away again, so the count of 1 after the pause can come only from the
    // second countdown.
    BoxControl::I().Add(ItemConst::SliverItemId, -1, false);
    Boxes().data.silverCD = 20;
    MsgDispatcher::SendMessage("SilverOpen");
    MsgDispatcher::SendMessage("GamePause", {true});
    Advance(500);
    MsgDispatcher::SendMessage("GamePause", {false});
    EXPECT_EQ(BoxControl::I().SliverCount(), 1);
    // 30 s is longer than the 20 s countdown set before the pause, so a timer left over from it
    // would fire here and show up as a second box.
    RunTimers(30);
    EXPECT_EQ(BoxControl::I().SliverCount(), 1);
}

TEST_F(BoxTest, BothFreeBoxCountdownsRunOnTheWallClockInTheBackground) {
    StartEconomy();
    // The clock moves only between the two messages, so whatever leaves the countdowns is what the
    // resume measured, not timer ticks.
    auto away = [this](double seconds) {
        MsgDispatcher::SendMessage("GamePause", {true});
        Advance(seconds);
        MsgDispatcher::SendMessage("GamePause", {false});
    };
    Boxes().data.silverCD = 100;
    Boxes().data.goldCD = 1000;
    MsgDispatcher::SendMessage("SilverOpen");
    MsgDispatcher::SendMessage("GoldOpen");
    away(60);
    EXPECT_FLOAT_EQ(Boxes().data.silverCD, 40.0f);
    EXPECT_FLOAT_EQ(Boxes().data.goldCD, 940.0f);
    // A clock moved back changes nothing; later time away counts from the new reading.
    away(-5000);
    EXPECT_FLOAT_EQ(Boxes().data.goldCD, 940.0f);
    // 940 - 900 = 40: the earlier step back of 5000 s neither lengthens nor shortens the count.
    away(900);
    EXPECT_FLOAT_EQ(Boxes().data.goldCD, 40.0f);
    EXPECT_EQ(BoxControl::I().GoldCount(), 0);
    // Past the end: one gold box, and the old countdown gives no second one.
    MessageCounter refresh("RefreshGold");
    away(100);
    EXPECT_EQ(BoxControl::I().GoldCount(), 1);
    EXPECT_EQ(refresh.count, 1);
    // Longer than the 40 s left before the last absence, so a surviving old timer would raise both
    // counts.
    RunTimers(60);
    EXPECT_EQ(BoxControl::I().GoldCount(), 1);
    EXPECT_EQ(refresh.count, 1);
}

TEST_F(BoxTest, OpeningDrawsFromTheWeekdayPoolAndNeverMoreThanHeld) {
    StartEconomy();
    std::vector<RewardItemData> shown;
    // Stands in for the reward window, so the list a player would see can be compared with what
    // was drawn.
    ItemsControl::openRewardWindow = [&](const std::vector<RewardItemData>& list, PlayFunc) { shown = list; };
    Items().AddItem(ItemConst::GoldItemId, 2);
    EXPECT_EQ(BoxControl::I().GoldCount(), 2);
    MessageCounter gain("GainCarTypeData");
    LogCapture log;
    // Five are requested but two are held: two are opened, two cars are drawn and the count ends
    // at 0, not below.
    Items().UseItem(ItemConst::GoldItemId, 5);
    EXPECT_EQ(BoxControl::I().GoldCount(), 0);
    ASSERT_EQ(gain.count, 1);
    // TryGet gives a null pointer when the argument holds another type, hence the ASSERT before it
    // is dereferenced.
    const auto* list = gain.last[0].TryGet<std::vector<std::shared_ptr<CarTypeConfig>>>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(gain.last[1].ToString(), "True");
    EXPECT_EQ(shown.size(), 2u);
    // With none left, using a box does not even send the gain message, so its count stays 1.
    Items().UseItem(ItemConst::GoldItemId, 1);
    EXPECT_EQ(gain.count, 1);
}

TEST_F(BoxTest, PoolRowConditions) {
    StartEconomy();
    auto quality = [](int32_t car, int32_t q) { CarTypeControl::I().GetCarTypeDataByConfigId(car)->qualityId = q; };
    RewardConfig row;
    Items::SliverBoxItem box{engine::Box()};
    struct Case {
        int32_t itemId;
        int32_t carQuality;
        int32_t expected;
    };
    // The row's item id is the car id times 100 plus a quality step, and the result is the car id
    // or -1 for a refused row. 10201 gives car 102 while it is locked (-1) or at quality 1; 10202
    // is refused at both and passes at 2. 99901 points to car 999, which is not in the table.
    for (const Case& c : std::vector<Case>{{10201, -1, 102}, {10201, 1, 102}, {10202, -1, -1}, {10202, 1, -1},
                                           {10202, 2, 102}, {99901, 1, -1}}) {
        quality(102, c.carQuality);
        row.itemId = c.itemId;
        EXPECT_EQ(box.RanomCondition(row), c.expected) << c.itemId << " q" << c.carQuality;
    }
    quality(102, 1);
    row.itemId = 10201;
    // Adds a demand on another car: 201 must have quality 2. The row is refused until the next
    // step raises 201, then gives 102 again.
    row.preCarQuality = {201, 2};
    EXPECT_EQ(box.RanomCondition(row), -1);
    quality(201, 2);
    EXPECT_EQ(box.RanomCondition(row), 102);
    // Refuses the row although the quality demands on 102 and 201 are still met, so the conditions
    // have to hold together.
    row.preCondition = 100;
    EXPECT_EQ(box.RanomCondition(row), -1);
    // Each box item draws from its own pool: only cars of that pool come out.
    for (int i = 0; i < 20; ++i) {
        auto car = Items::GoldBoxItem(engine::Box()).Random3();
        ASSERT_TRUE(car);
        bool inPool = false;
        // Integer division by 100 strips the quality step, so any row of the drawn car counts,
        // whichever step was drawn.
        for (const auto& [id, r] : PlayFuncControl::I().GetRewardPool(PlayFunc::GoldBox)) inPool |= r->itemId / 100 == car->id;
        EXPECT_TRUE(inPool) << car->id;
    }
    // A pool of cars already at quality 6 draws nothing.
    for (int weekday = 0; weekday < 7; ++weekday) {
        for (const auto& [id, r] : PlayFuncControl::I().GetRewardPool(PlayFunc::SliverBox, weekday)) {
            quality(r->itemId / 100, 6);
        }
    }
    EXPECT_EQ(box.Random2(), nullptr);
}

TEST_F(BoxTest, GuidedFirstTenCopperOpening) {
    StartEconomy();
    // Has to be in place before the boxes are used, because the guided opening is decided while
    // the cars are drawn.
    EconomyWorld::guideWindowOpen = [] { return true; };
    Items().AddItem(ItemConst::CuItemId, 10);
    MessageCounter gain("GainCarTypeData");
    Items().UseItem(ItemConst::CuItemId, 10);
    ASSERT_EQ(gain.count, 1);
    const auto& list = *gain.last[0].TryGet<std::vector<std::shared_ptr<CarTypeConfig>>>();
    // The first three draws are the tutorial car, which the collection unlocks.
    ASSERT_EQ(list.size(), 10u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<size_t>(i)]->id, 102);
    EXPECT_EQ(gain.last[1].ToString(), "True");
    EXPECT_EQ(CarTypeControl::I().guideId, 102);
    EXPECT_FALSE(BoxControl::I().isFirstTenUse());
    // Three draws of 102 give the three chips that unlock it at quality 1. The other seven draws
    // are not fixed and may raise it further, so this is a lower bound.
    EXPECT_GE(CarTypeControl::I().GetCarTypeDataByConfigId(102)->qualityId, 1);
}

TEST_F(BoxTest, SavedBoxRecordHasItsFields) {
    StartEconomy();
    Items().AddItem(ItemConst::CuItemId, 3);
    // Stopping writes the record; a new manager outside the economy then reads the raw text.
    StopEconomy();
    Box::BoxManager reader;
    const json saved = json::parse(reader.ReadLocalData());
    // These names are the format of saves on disk, so renaming a member changes what older saves
    // can be matched to.
    for (const char* field : {"buyTimes", "silverCD", "goldCD", "CuNum", "silverNum", "goldNum", "saveTime", "isFirstTenUse"}) {
        EXPECT_TRUE(saved.contains(field)) << field;
    }
    EXPECT_EQ(saved["CuNum"], 3);
}

TEST_F(BoxTest, GoldSupplyOffersFollowTheTableAndKeepTheirSavedRows) {
    GoldSupplyList saved;
    GoldSupplyData kept;
    kept.config.id = 2;
    // Differs on purpose from the table's cost, so the checks below can tell a kept saved row from
    // one rebuilt from the table.
    kept.config.cost = 999;
    // A countdown started on 1 January 2026, before the test's clock.
    kept.startTime = 1767225600;
    // The table has no offer 77, so this row has to be gone once the offers are built.
    GoldSupplyData gone;
    gone.config.id = 77;
    saved.dataList = {kept, gone};
    GoldSupplyManager writer;
    writer.SaveLocalData(GameFrame::Json::ToJson(saved));
    StartEconomy();
    auto mgr = GameFrame::DataManagerPool::Instance().GetModel<GoldSupplyManager>();
    ASSERT_TRUE(mgr);
    // Reads false before the offers are fetched with GetConfig and true afterwards, until the next
    // start.
    EXPECT_FALSE(mgr->FirstOpen());
    auto& offers = mgr->GetConfig();
    EXPECT_TRUE(mgr->FirstOpen());
    std::vector<int32_t> ids;
    for (const auto& [id, offer] : offers) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(offers.at(2).config.cost, 999);
    EXPECT_EQ(offers.at(2).startTime, 1767225600);
    // Offer 1 had no saved row, so it comes from the table with a start time of 0, meaning its
    // countdown has not begun.
    EXPECT_EQ(offers.at(1).startTime, 0);
    mgr->StartCountdown(1);
    EXPECT_EQ(offers.at(1).startTime, static_cast<int32_t>(Now()));
    // Read while the economy is still running, so the rows, the new ones included, must reach the
    // disk without waiting for the stop.
    const json onDisk = json::parse(mgr->ReadLocalData());
    ASSERT_EQ(onDisk["dataList"].size(), 3u);
    EXPECT_EQ(onDisk["dataList"][0]["config"]["id"], 1);
    EXPECT_TRUE(onDisk["dataList"][0].contains("startTime"));
    // The hint is back on at the next start.
    RestartEconomy();
    EXPECT_FALSE(GameFrame::DataManagerPool::Instance().GetModel<GoldSupplyManager>()->FirstOpen());
}

TEST_F(BoxTest, AuthoredGiftBagsGrantTheirContentsOnce) {
    StartEconomy();
    struct Case {
        const char* product;
        int32_t bag;
        int64_t diamonds;
        int32_t cu, silver, gold;
    };
    const std::vector<Case> cases = {{"gl_gift_1", 10002, 100, 2, 0, 0},
                                     {"gl_gift_2", 10003, 300, 0, 2, 0},
                                     {"gl_gift_3", 10004, 800, 0, 0, 2}};
    std::vector<std::vector<RewardItemData>> shown;
    ItemsControl::openRewardWindow = [&](const std::vector<RewardItemData>& list, PlayFunc func) {
        EXPECT_EQ(func, PlayFunc::GiftItem);
        shown.push_back(list);
    };
    for (const auto& c : cases) {
        // Balances are noted before each delivery because the bags add up over the loop; only the
        // differences belong to this bag.
        const int64_t diamonds = Player().Diamond();
        const int32_t cu = BoxControl::I().CuCount(), silver = BoxControl::I().SliverCount(),
                      gold = BoxControl::I().GoldCount();
        // The std::string selects the overload that takes a store product id rather than a numeric
        // item id.
        Items().AddItem(std::string(c.product), {});
        EXPECT_EQ(Player().Diamond() - diamonds, c.diamonds) << c.product;
        EXPECT_EQ(BoxControl::I().CuCount() - cu, c.cu) << c.product;
        EXPECT_EQ(BoxControl::I().SliverCount() - silver, c.silver) << c.product;
        EXPECT_EQ(BoxControl::I().GoldCount() - gold, c.gold) << c.product;
        EXPECT_TRUE(Player().CheckDesignModelGiftItemId(c.bag)) << c.product;
        ASSERT_FALSE(shown.empty());
        // One entry for the diamonds and one for the boxes.
        EXPECT_EQ(shown.back().size(), 2u) << c.product;
        // Delivered again (a repeated order): nothing more.
        Items().AddItem(std::string(c.product), {});
        EXPECT_EQ(Player().Diamond() - diamonds, c.diamonds) << c.product;
    }
    // Six deliveries open three windows: a repeated one neither pays nor shows anything.
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(BoxTest, AfterARunEveryEconomyModelIsSavedWithItsFields) {
    StartEconomy();
    Items().AddItem(ItemConst::SliverItemId, 1);
    // Gives the sales record a known value: 30 s of selling time, which no timer run uses up
    // before the save.
    GameFrame::MsgDispatcher::SendMessage("AddBuff", {Buff::BuffType::SellTime, 30});
    StopEconomy();
    const std::string folder = GameFrame::GamePath::Instance().MineGameDataPath();
    struct Case {
        const char* file;
        std::vector<const char*> fields;
    };
    const std::vector<Case> cases = {
        {"ResearchManager", {"id", "count", "loopId", "loopCount"}},
        {"GoldSupplyManager", {"dataList"}},
        {"CarTypeManager", {"carTypeList", "newFetter", "versionId", "newFetterList"}},
        {"BoxManager", {"buyTimes", "silverCD", "goldCD", "CuNum", "silverNum", "goldNum", "saveTime", "isFirstTenUse"}},
        {"SellManager", {"salesManager", "salesPerson", "time", "saveTime", "clickADBtn_AddTime", "guide_AddTime"}},
    };
    // Brings the models up again after the stop, so each can read back its own file through
    // ReadLocalData.
    GameFrame::DataManagerPool::Instance().OnInit();
    for (const auto& c : cases) {
        // Each model's file carries the name of its manager, so renaming a manager would leave
        // earlier saves behind.
        EXPECT_TRUE(std::filesystem::exists(folder + c.file + ".txt")) << c.file;
    }
    const json research = json::parse(GameFrame::DataManagerPool::Instance().GetModel<ResearchManager>()->ReadLocalData());
    const json supply = json::parse(GameFrame::DataManagerPool::Instance().GetModel<GoldSupplyManager>()->ReadLocalData());
    const json cars = json::parse(GameFrame::DataManagerPool::Instance().GetModel<CarType::CarTypeManager>()->ReadLocalData());
    const json boxes = json::parse(GameFrame::DataManagerPool::Instance().GetModel<Box::BoxManager>()->ReadLocalData());
    const json sales = json::parse(GameFrame::DataManagerPool::Instance().GetModel<SellManager>()->ReadLocalData());
    // Paired with cases by index, so both lists must keep the same order.
    const std::vector<const json*> texts = {&research, &supply, &cars, &boxes, &sales};
    for (size_t i = 0; i < cases.size(); ++i) {
        for (const char* field : cases[i].fields) EXPECT_TRUE(texts[i]->contains(field)) << cases[i].file << "." << field;
    }
    EXPECT_EQ(boxes["silverNum"], 1);
    EXPECT_NEAR(sales["time"].get<double>(), 30.0, 1e-6);
    // The offline exit time is the clock second of the save, as a plain number.
    const std::string exit = GameFrame::DataManagerPool::Instance().GetModel<OfflineManager>()->ReadLocalData();
    // An exact match works because the clock is not advanced between the save and this check.
    EXPECT_EQ(exit, std::to_string(Now()));
    // New cars ending in 01 start at quality 1.
    for (const auto& car : cars["carTypeList"]) {
        if (car["carId"].get<int>() % 100 == 1) {
            EXPECT_EQ(car["qualityId"], 1) << car["carId"];
        }
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
