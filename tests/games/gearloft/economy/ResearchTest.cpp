/*
 * Checks how researches are unlocked, bought, accumulated, saved and reset. A test describes its
 * table as Row values; Run turns them into JSON, starts the economy with that table and then
 * starts the research. The test adds money, buys one research or all of them, and reads states,
 * results and the remaining balance. Stall records come from a stub that reads selected_, so a
 * test can place a car later by changing that list and sending the message. Prices and the money
 * helpers use whole units, while balances are compared in hundredths.
 */
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/economy/research/ResearchManager.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using engine::LogLevel;
using engine::testing::LogCapture;
using nlohmann::json;

// One line of the research table, reduced to the columns the tests vary.
struct Row {
    int32_t id;
    // Id of the research that must be finished first, or 0 for none.
    int32_t pre;
    // Currency of the price: 1 is gold, 2 stock, 3 diamonds.
    int32_t money;
    // The stall the research belongs to; 0 ties it to none, so it does not wait for a car.
    int32_t stall;
    // Number of the ResearchType: 4 is the level cost, for example, and 2 the profit multiple.
    int32_t type;
    // In ten-thousandths: 15000 stands for 1.5 and 2000 for 0.2.
    int32_t value;
    std::string price;  // gold or stock, whole units
    // Price of a diamond research; gold and stock rows leave it 0 and use the text price.
    int32_t priceInt;
    // With 1 the research can be bought again and again, with 0 only once.
    int32_t loop;
};

std::string Researches(const std::vector<Row>& rows) {
    json table = json::array();
    for (const auto& r : rows) {
        table.push_back({{"id", r.id}, {"PreID", r.pre}, {"moneyID", r.money}, {"parkingID", r.stall}, {"level", 1},
                         {"rType", r.type}, {"value", r.value}, {"priceBigNum", r.price}, {"priceInt", r.priceInt},
                         {"isloop", r.loop}});
    }
    return table.dump();
}

class ResearchTest : public EconomyTest {
protected:
    // Stalls 1..9 exist at level 1; the ones in `selected` have a car placed.
    void Stalls(std::vector<int32_t> selected) {
        selected_ = std::move(selected);
        // The list is read on each call, so a change to selected_ shows without installing the
        // hook again.
        EconomyWorld::stallRecord = [this](int32_t id) -> std::optional<EconomyWorld::Stall> {
            if (id < 1 || id > 9) return std::nullopt;
            const bool on = std::find(selected_.begin(), selected_.end(), id) != selected_.end();
            // Level 1, a car id made from the stall id (stall 3 gets 301), and whether a car is
            // placed.
            return EconomyWorld::Stall{1, id * 100 + 1, on};
        };
    }
    void Run(const std::vector<Row>& rows) {
        // The stub is in place before the economy starts. The list is passed by value, so handing
        // selected_ to a function that overwrites it is harmless.
        Stalls(selected_);
        StartEconomy({{"ResearchConfig", Researches(rows)}});
        ResearchControl::I().StartResearch();
    }
    static ResearchControl& Research() { return ResearchControl::I(); }
    static ResearchManager& Model() { return *ResearchControl::I().dataManager; }
    // Whole units become hundredths here, so Gold(100) adds 10000 to the balance.
    static void Gold(int64_t whole) { Player().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(whole * 100), 0, false); }
    static void Stock(int64_t whole) {
        Player().AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(whole * 100), 0, false);
    }
    // The lookup throws for an id that is not in the table.
    static ResearchState State(int32_t id) { return Model().dicResearchs.at(id)->researchState; }
    std::vector<int32_t> selected_{1, 2, 3};
};

TEST_F(ResearchTest, NothingResearchedGivesTheNeutralResults) {
    Run({});
    const std::vector<std::pair<ResearchType, float>> cases = {
        {ResearchType::WorkTime, 1.0f},   {ResearchType::ProfitMultiple, 1.0f}, {ResearchType::StockMultiple, 0.0f},
        {ResearchType::LvCost, 1.0f},     {ResearchType::AddProfitMultiple, 1.0f}, {ResearchType::ParkingLv, 0.0f},
        {ResearchType::GlodReward, 0.0f}, {ResearchType::AutoProduce, 0.0f}};
    // Stall 0 is the id of researches tied to no stall; 4 and 9 have no car in the default list.
    // Factors start at 1 and sums at 0 for each of them.
    for (int32_t stall : {0, 4, 9}) {
        for (const auto& [type, expected] : cases) {
            EXPECT_FLOAT_EQ(Research().GetResult(stall, type), expected) << stall << " " << static_cast<int>(type);
        }
    }
}

TEST_F(ResearchTest, AccumulationRulesPerType) {
    // Cost researches multiply by (1 - value), time and profit by value, stock and extra profit add.
    Run({{1, 0, 1, 1, 4, 2000, "1", 0, 0},  {2, 0, 1, 1, 4, 2000, "1", 0, 0},  {3, 0, 1, 2, 1, 9000, "1", 0, 0},
         {4, 0, 1, 2, 3, 500, "1", 0, 0},   {5, 0, 1, 2, 3, 500, "1", 0, 0},   {6, 0, 1, 3, 5, 2000, "1", 0, 0},
         {7, 0, 1, 3, 2, 15000, "1", 0, 0}});
    Gold(100);
    Research().ComleteAllResearch(VirtualCurrency::Gold, true, ResearchType::None);
    // Two cost researches of 0.2 leave 0.8 x 0.8 = 0.64, not 1 - 0.4 = 0.6.
    EXPECT_NEAR(Research().GetResult(1, ResearchType::LvCost), 0.64f, 1e-6);
    EXPECT_NEAR(Research().GetResult(2, ResearchType::WorkTime), 0.9f, 1e-6);
    // Stock adds up from 0: 0.05 + 0.05 = 0.1.
    EXPECT_NEAR(Research().GetResult(2, ResearchType::StockMultiple), 0.1f, 1e-6);
    // Extra profit adds to a base of 1, so 0.2 gives 1.2.
    EXPECT_NEAR(Research().GetResult(3, ResearchType::AddProfitMultiple), 1.2f, 1e-6);
    EXPECT_NEAR(Research().GetResult(3, ResearchType::ProfitMultiple), 1.5f, 1e-6);
    EXPECT_NEAR(GlobaDataManager::GetLvCostMultiple(1), 0.64f, 1e-6);
}

// With 100 gold either research can be paid for, but not both.
const std::vector<Row> kFiftyAndSixty = {{1, 0, 1, 1, 2, 15000, "50", 0, 0}, {2, 0, 1, 2, 2, 15000, "60", 0, 0}};

TEST_F(ResearchTest, SingleBuyOfTheDearerResearchSucceeds) {
    Run(kFiftyAndSixty);
    Gold(100);
    Research().CompleteResearch(2, VirtualCurrency::Gold);
    EXPECT_EQ(State(2), ResearchState::Over);
    EXPECT_EQ(State(1), ResearchState::Active);
    // 100 - 60 = 40 whole units, which is 4000 hundredths.
    EXPECT_EQ(Player().glods(), BigInteger(4000));
}

TEST_F(ResearchTest, BuyAllStopsAtTheFirstResearchTheBudgetCannotCover) {
    Run(kFiftyAndSixty);
    Gold(100);
    Research().ComleteAllResearch(VirtualCurrency::Gold, true, ResearchType::None);
    EXPECT_EQ(State(1), ResearchState::Over);
    EXPECT_EQ(State(2), ResearchState::Active);
    // The cheaper research goes first; the 50 left over does not cover the 60 of the second.
    EXPECT_EQ(Player().glods(), BigInteger(5000));
}

TEST_F(ResearchTest, StockBuyAllSpendsAtMostATenthOfTheStock) {
    std::vector<Row> rows;
    // Each research has the one before it as its prerequisite, so at the start only the first can
    // be bought.
    for (int32_t i = 1; i <= 8; ++i) rows.push_back({i, i == 1 ? 0 : i - 1, 2, 0, 3, 100, "30", 0, 0});
    Run(rows);
    Stock(1000);
    Research().ComleteAllResearch(VirtualCurrency::Stock, false, ResearchType::ParkingLv);
    // Three of 30 fit into 100; the chain unlocks one per pass.
    EXPECT_EQ(Player().stock(), BigInteger((1000 - 90) * 100));
    EXPECT_EQ(State(3), ResearchState::Over);
    // The third purchase unlocks this one, but buying it would bring the spending to 120, over the
    // limit of 100.
    EXPECT_EQ(State(4), ResearchState::Active);
}

TEST_F(ResearchTest, ResearchOfAnEmptyStallWaitsForItsCar) {
    // Set before Run, which starts the research: stall 5 must have no car at that point.
    selected_ = {1};
    Run({{1, 0, 1, 5, 2, 15000, "1", 0, 0}, {2, 0, 1, 0, 2, 15000, "1", 0, 0}});
    EXPECT_EQ(State(1), ResearchState::Lock);
    EXPECT_EQ(State(2), ResearchState::Active);
    selected_ = {1, 5};
    LogCapture log;
    // Changing the list alone does nothing; this message makes the research look at the stalls
    // again.
    GameFrame::MsgDispatcher::SendMessage("Stall_ChooseCarTypeResponse");
    EXPECT_TRUE(log.Contains("车位发生变化"));
    EXPECT_EQ(State(1), ResearchState::Active);
    // The research has to join the list that purchases are made from, not just change its state.
    EXPECT_TRUE(Research().ResearchByGlod()->count(1));
}

TEST_F(ResearchTest, ActiveListsAreSortedByPrice) {
    Run({{1, 0, 1, 1, 2, 15000, "900", 0, 0}, {2, 0, 1, 1, 2, 15000, "20", 0, 0}, {3, 0, 1, 1, 2, 15000, "300", 0, 0},
         {4, 0, 3, 1, 2, 15000, "", 50, 0},   {5, 0, 3, 1, 2, 15000, "", 5, 0}});
    std::vector<int32_t> gold, diamonds;
    for (const auto& [id, data] : *Research().ResearchByGlod()) gold.push_back(id);
    for (const auto& [id, data] : *Research().ResearchByDiamond()) diamonds.push_back(id);
    // The order follows the prices 20, 300, 900 and not the ids; the diamond list below uses the
    // whole-number price in the same way.
    EXPECT_EQ(gold, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(diamonds, (std::vector<int32_t>{5, 4}));
    LogCapture log;
    // An id outside the active list ends in a logged error that names the currency and the id.
    Research().CompleteResearch(99, VirtualCurrency::Gold);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前的[1]激活研究集合不包含此ID[99]"));
}

TEST_F(ResearchTest, RepeatableResearchIsSavedAsLoopAndRestoredPurchaseByPurchase) {
    // A repeatable cost research of 30 %: three purchases leave 0.7^3, never 1 - 3 x 0.3.
    Run({{1, 0, 1, 2, 4, 3000, "1", 0, 1}});
    Gold(10);
    // A one-off research would leave the active list after the first purchase; this one stays and
    // can be bought three times.
    for (int i = 0; i < 3; ++i) Research().CompleteResearch(1, VirtualCurrency::Gold);
    EXPECT_NEAR(Research().GetResult(2, ResearchType::LvCost), 0.343f, 1e-5);
    const json saved = json::parse(Model().ReadLocalData());
    // loopId and loopCount run in parallel: research 1 was bought 3 times. It is kept out of the
    // plain id list, which holds no count.
    EXPECT_EQ(saved["loopId"], json::array({1}));
    EXPECT_EQ(saved["loopCount"], json::array({3}));
    EXPECT_TRUE(saved["id"].empty());
    RestartEconomy();
    // The restart brings back the economy only; the research has to be started again before its
    // state can be read.
    ResearchControl::I().StartResearch();
    EXPECT_EQ(State(1), ResearchState::Active);
    EXPECT_EQ(Model().dicResearchs.at(1)->ResearchCount, 3);
    EXPECT_NEAR(Research().GetResult(2, ResearchType::LvCost), 0.343f, 1e-5);
    EXPECT_TRUE(Research().ResearchByGlod()->count(1));
}

TEST_F(ResearchTest, CarShowResetKeepsDiamondResearchesInForce) {
    Run({{1, 0, 1, 1, 2, 20000, "1", 0, 0}, {2, 0, 3, 1, 4, 5000, "", 10, 0}});
    Gold(10);
    // Diamonds go in through the whole-number argument, so the big number stays zero.
    Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 10, false);
    Research().CompleteResearch(1, VirtualCurrency::Gold);
    Research().CompleteResearch(2, VirtualCurrency::Diamond);
    EXPECT_EQ(Player().Diamond(), 0);
    EXPECT_FLOAT_EQ(Research().GetResult(1, ResearchType::ProfitMultiple), 2.0f);
    EXPECT_FLOAT_EQ(Research().GetResult(1, ResearchType::LvCost), 0.5f);
    GameFrame::MsgDispatcher::SendMessage("HoldCarShowResponse");
    // The gold research falls back to Lock, not to Active, while the finished diamond research
    // stays Over.
    EXPECT_EQ(State(1), ResearchState::Lock);
    EXPECT_EQ(State(2), ResearchState::Over);
    // Without the gold research the profit is back at its neutral 1; the cost factor keeps its 1 -
    // 0.5.
    EXPECT_FLOAT_EQ(Research().GetResult(1, ResearchType::ProfitMultiple), 1.0f);
    EXPECT_FLOAT_EQ(Research().GetResult(1, ResearchType::LvCost), 0.5f);
    EXPECT_TRUE(Research().IsResearchOver(2));
    EXPECT_FALSE(Research().IsResearchOver(1));
}

TEST_F(ResearchTest, CarShowResetRecomputesTheStallProfitAndLevelCostFactors) {
    // Gold: stall 1 profit x2, stall 2 level cost x0.5; diamonds: stall 1 level cost x0.5 (kept).
    Run({{1, 0, 1, 1, 2, 20000, "1", 0, 0}, {2, 0, 3, 1, 4, 5000, "", 10, 0}, {3, 0, 1, 2, 4, 5000, "1", 0, 0}});
    Gold(10);
    Player().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 10, false);
    Research().CompleteResearch(1, VirtualCurrency::Gold);
    Research().CompleteResearch(3, VirtualCurrency::Gold);
    Research().CompleteResearch(2, VirtualCurrency::Diamond);
    // Stops the test here if one of the tables does not exist, since they are dereferenced below.
    ASSERT_TRUE(GlobaDataManager::StallMultiple && GlobaDataManager::StallForeverMultiple && GlobaDataManager::LvCostMultiple);
    // The tables are indexed from 0, so stall 1 is entry 0, while GetLvCostMultiple takes the
    // stall id itself.
    EXPECT_FLOAT_EQ((*GlobaDataManager::StallMultiple)[0], 2.0f);
    EXPECT_FLOAT_EQ((*GlobaDataManager::StallForeverMultiple)[0], 2.0f);
    EXPECT_FLOAT_EQ(GlobaDataManager::GetLvCostMultiple(1), 0.5f);
    EXPECT_FLOAT_EQ(GlobaDataManager::GetLvCostMultiple(2), 0.5f);
    GameFrame::MsgDispatcher::SendMessageGetKey("HoldCarShowResponse", {});
    EXPECT_FLOAT_EQ((*GlobaDataManager::StallMultiple)[0], 1.0f);
    EXPECT_FLOAT_EQ((*GlobaDataManager::StallForeverMultiple)[0], 1.0f);
    EXPECT_FLOAT_EQ(GlobaDataManager::GetLvCostMultiple(1), 0.5f) << "the diamond research stays in force";
    // Stall 2 had its 0.5 from a gold research, so its cost factor returns to 1.
    EXPECT_FLOAT_EQ(GlobaDataManager::GetLvCostMultiple(2), 1.0f);
}

TEST_F(ResearchTest, OneOffResearchEffects) {
    // Five levels for stall 3 (50000 / 10000), automatic production for stall 3, and a gold reward
    // of half an hour (5000 / 10000) tied to no stall.
    Run({{1, 0, 1, 3, 6, 50000, "1", 0, 0}, {2, 0, 1, 3, 8, 10000, "1", 0, 0}, {3, 0, 1, 0, 7, 5000, "1", 0, 0}});
    // A fixed ten hundredths a second makes the reward easy to work out.
    EconomyWorld::productSpeedWhole = [](double seconds) { return BigInteger(static_cast<int64_t>(seconds) * 10); };
    std::vector<RewardItemData> shown;
    PlayFunc shownFunc = PlayFunc::Normal;
    ItemsControl::openRewardWindow = [&](const std::vector<RewardItemData>& list, PlayFunc func) {
        shown = list;
        shownFunc = func;
    };
    // The counters have to exist before the purchase, because the messages are sent while it runs.
    MessageCounter levels("Research_ParkingLv");
    MessageCounter autoProduce("Research_AutoProduce");
    Gold(10);
    Research().ComleteAllResearch(VirtualCurrency::Gold, true, ResearchType::None);
    ASSERT_EQ(levels.count, 1);
    // The first argument is the stall and the second the number of levels.
    EXPECT_EQ(levels.last[0].ToString(), "3");
    EXPECT_EQ(levels.last[1].ToString(), "5");
    EXPECT_EQ(autoProduce.count, 1);
    // Half an hour of the factory's production: 1800 s x 10 hundredths.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].itemId, ItemConst::golds);
    EXPECT_EQ(shownFunc, PlayFunc::Research_DiamondToGold);
    // 10 gold is 1000 hundredths; three researches at 100 each take 300, and the reward adds 1800
    // x 10 = 18000, which leaves 18700.
    EXPECT_EQ(Player().glods(), BigInteger(1000 - 300 + 18000));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
