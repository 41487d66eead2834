/*
 * Checks how the car collection is built from the car table and a saved record, how it is written
 * back, and how car ids renamed by a newer table version carry their progress over. Most tests
 * write a record, start the economy and compare the resulting states with the table; the later
 * ones apply states directly and ask the economy through the core hooks. Table rows and control
 * singletons outlive a start, so tests that start several times have to reset them between rounds.
 */
#include <string>
#include <vector>

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/EconomyHooks.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using CarType::CarTypeManager;

class CarCollectionTest : public EconomyTest {
protected:
    // Writes the saved collection text as an earlier session left it.
    static void Saved(const std::vector<CarTypeItemRecord>& cars) {
        CarTypeData data;
        data.carTypeList = cars;
        // A manager of its own writes the file, so the collection under test meets it only when it
        // loads. Call this before Start.
        CarTypeManager writer;
        writer.SaveLocalData(GameFrame::Json::ToJson(data));
    }
    static CarTypeItemRecord Car(int32_t id, int32_t quality, std::vector<int32_t> chips = {}) {
        CarTypeItemRecord record;
        record.carId = id;
        record.qualityId = quality;
        record.chipList = std::move(chips);
        return record;
    }
    static int32_t Quality(int32_t carId) {
        auto state = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        // -1 already means a locked car, so a car missing from the collection gets a value no
        // state uses.
        return state ? state->qualityId : -99;
    }
    // Tables to be read again (another table version may apply).
    static void FreshTables() {
        // Rows already parsed, the source they came from and the reader's cache all have to go;
        // whatever stays would answer the next Start with the old table.
        ConfigMgr::ResetForTests();
        GameFrame::ConfigRead::configRes = nullptr;
        GameFrame::ConfigRead::ResetForTests();
    }
    static CarTypeManager& Mgr() { return *CarTypeControl::I().carTypeMgr; }
    // Every car of the table is in the collection, under its stall, each stall ascending.
    static void ExpectHoldsTheTable() {
        const auto& table = ConfigMgr::Instance().dicCarType;
        size_t count = 0;
        // Ids must rise strictly within a stall and sit under the stall their row names, so no car
        // can be counted twice. An equal total at the end therefore means none is missing.
        for (const auto& [stallId, cars] : Mgr().GetCarTypeDic()) {
            int32_t previous = -1;
            for (const auto& [id, state] : cars) {
                ASSERT_TRUE(table.count(id)) << id;
                EXPECT_EQ(table.at(id)->stallId, stallId);
                EXPECT_EQ(state->carId, id);
                EXPECT_GT(id, previous);
                previous = id;
                ++count;
            }
        }
        EXPECT_EQ(count, table.size());
    }
};

TEST_F(CarCollectionTest, FirstStartOwnsOnlyTheFirstCarOfEachStall) {
    Start();
    ExpectHoldsTheTable();
    for (const auto& [id, row] : ConfigMgr::Instance().dicCarType) {
        // The first car of a stall has an id ending in 01: 101 and 201 start owned at quality 1,
        // 102 starts locked at -1.
        EXPECT_EQ(Quality(id), id % 100 == 1 ? 1 : -1) << id;
    }
    EXPECT_TRUE(Mgr().data.carTypeList.empty());
    EXPECT_EQ(CarTypeControl::I().unLockCarTypeNumber(), static_cast<int32_t>(Mgr().GetCarTypeDic().size()));
    EXPECT_EQ(CarTypeControl::I().unLockCarTypeNumber(), CarTypeControl::I().GetUnlockCarNum());
    EXPECT_EQ(CarTypeControl::I().CarNumOfStall("3"), 5);
    EXPECT_EQ(CarTypeControl::I().GetUnlockCarNumInStall("3"), 1);
    // A stall id that is not a number gives 0 cars rather than an error.
    EXPECT_EQ(CarTypeControl::I().CarNumOfStall("x"), 0);
    ASSERT_NE(CarTypeControl::I().firstTenCarType(), nullptr);
    EXPECT_EQ(CarTypeControl::I().firstTenCarType()->id, 102);
}

TEST_F(CarCollectionTest, SavedStatesComeBackAndUnknownIdsAreDropped) {
    Saved({Car(302, 3, {0, 2}), Car(999, 4), Car(101, -1), Car(201, 2), Car(302, 4, {1})});
    Start();
    ExpectHoldsTheTable();
    EXPECT_EQ(Quality(302), 4);  // the later entry of one id
    EXPECT_EQ(*CarTypeControl::I().GetCarTypeDataByConfigId(302)->chipList, (std::vector<int32_t>{1}));
    EXPECT_EQ(Quality(101), 1);  // a first-of-stall car saved locked comes back owned
    EXPECT_EQ(Quality(201), 2);
    EXPECT_EQ(Quality(303), -1);
    EXPECT_EQ(CarTypeControl::I().GetCarTypeDataByConfigId(999), nullptr);
    // Stall order follows the save: stall 3 first.
    EXPECT_EQ(Mgr().GetCarTypeDic().begin()->first, 3);
    // Counts cars at quality 2 or above: 302 at 4 and 201 at 2. The first cars of the other stalls
    // stay at 1.
    EXPECT_EQ(CarTypeControl::I().UnlockQualityNum(2), 2);
}

TEST_F(CarCollectionTest, SaveListsEveryCarWithAllMembers) {
    Start();
    auto state = CarTypeControl::I().GetCarTypeDataByConfigId(203);
    state->qualityId = 2;
    // The list is shared with the live state, so the chip added here is in the next save without
    // setting the state again.
    state->chipList->push_back(1);
    Mgr().OnSave();
    const std::string text = Mgr().ReadLocalData();
    // rfind with position 0 tests for a prefix. It fixes the order of the members as well as their
    // names and defaults.
    EXPECT_EQ(text.rfind("{\"carTypeList\":[{\"carId\":101,\"qualityId\":1,\"chipList\":[],\"filter\":false,"
                         "\"newPaper\":false,\"showNewPaper\":false,\"tag\":0,\"qualityTag\":0}",
                         0),
              0u)
        << text.substr(0, 200);
    EXPECT_NE(text.find("{\"carId\":203,\"qualityId\":2,\"chipList\":[1],"), std::string::npos);
    EXPECT_NE(text.find("],\"newFetter\":false,\"versionId\":\"\",\"newFetterList\":[]}"), std::string::npos);
    Restart();
    EXPECT_EQ(Quality(203), 2);
    ExpectHoldsTheTable();
}

// A table version that renames cars: version 2 maps 107 -> 106 (107 has left the table) and
// 204 -> 205 (both are rows).
const char* kMapping = R"([
 {"id":1,"versionId":2,"beforeId":107,"afterId":106},
 {"id":2,"versionId":2,"beforeId":204,"afterId":205}
])";

// One saved record, with the car to look at after the renaming and the quality it should have.
struct MappingCase {
    const char* name;
    std::vector<CarTypeItemRecord> saved;
    int32_t car;
    int32_t quality;
};

TEST_F(CarCollectionTest, RenamedCarsReachTheirNewIdAndTheFurtherStateWins) {
    // When the old and the new id both have a state, the higher quality wins whatever the save
    // order: 4 against 2 keeps 4, 1 against 3 keeps 3. At equal quality the state with more chips
    // wins, so in the last case the two chips of 204 move to 205.
    const std::vector<MappingCase> cases = {
        {"old id left the table", {Car(107, 3)}, 106, 3},
        {"renamed state higher", {Car(204, 4), Car(205, 2)}, 205, 4},
        {"own state higher", {Car(204, 1), Car(205, 3)}, 205, 3},
        {"own state higher, saved first", {Car(205, 3), Car(204, 1)}, 205, 3},
        {"same quality, more chips", {Car(205, 2), Car(204, 2, {0, 1})}, 205, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshTables();
        // The stored key "v2" becomes versionId 2, which is the version named by both mapping
        // rows. It must be set before Start reads the tables.
        GameFrame::UserDataPrefs::SetString(ConfigMgr::versionKey, "v2");
        Saved(c.saved);
        Start({{"CarTypeMappingConfig", kMapping}});
        ASSERT_EQ(ConfigMgr::Instance().versionId, 2);
        EXPECT_EQ(Quality(c.car), c.quality);
        EXPECT_EQ(Quality(204), -1);  // the old id comes back locked
        ExpectHoldsTheTable();
        // True only for the last case, where the quality is 2 either way and the chip count alone
        // shows which state won.
        if (c.saved.size() == 2 && c.saved[1].chipList.size() == 2) {
            EXPECT_EQ(CarTypeControl::I().GetCarTypeDataByConfigId(205)->chipList->size(), 2u);
        }
        // Ends this round by hand: the controls let go of their state and the singletons are
        // dropped, so the next Start builds the collection from the new save.
        CarTypeControl::I().OnDispose();
        StopCore();
        ItemsControl::ResetInstance();
        CarTypeControl::ResetInstance();
    }
}

TEST_F(CarCollectionTest, NoRenamingWithoutAVersionOrOnTheTargetVersion) {
    for (const char* key : {"", "v3"}) {
        SCOPED_TRACE(key);
        FreshTables();
        GameFrame::UserDataPrefs::SetString(ConfigMgr::versionKey, key);
        // 204 is the old id of a mapping row. Under version 2 its quality would move to 205; here
        // it must stay on 204.
        Saved({Car(204, 4)});
        Start({{"CarTypeMappingConfig", kMapping}});
        EXPECT_EQ(Quality(204), 4);
        EXPECT_EQ(Quality(205), -1);
        EXPECT_EQ(Mgr().GetCarTypeMappingId(204), 204);
        CarTypeControl::I().OnDispose();
        StopCore();
        ItemsControl::ResetInstance();
        CarTypeControl::ResetInstance();
    }
}

TEST_F(CarCollectionTest, UnreadableSaveStillHoldsTheTable) {
    CarTypeManager writer;
    // Text that cannot be parsed leads to the same collection as a first start, with 101 owned.
    writer.SaveLocalData("{not json");
    Start();
    ExpectHoldsTheTable();
    EXPECT_EQ(Quality(101), 1);
}

TEST_F(CarCollectionTest, RepeatedChipDiamondsByQuality) {
    Start();
    // The payout rises with quality and stops at the last entry: 5, 6 and 9 all pay 50. A locked
    // car, -1, pays 1.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{-1, 1}, {1, 2}, {2, 5}, {4, 20}, {5, 50}, {6, 50}, {9, 50}};
    for (const auto& [quality, diamonds] : cases) {
        EXPECT_EQ(CarTypeControl::I().GetRepatDiamond(quality), diamonds) << quality;
    }
    engine::testing::LogCapture log;
    // -5 is below the locked value and has no entry, so it pays nothing and the value is logged.
    EXPECT_EQ(CarTypeControl::I().GetRepatDiamond(-5), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "-5"));
}

TEST_F(CarCollectionTest, ApplyingAStateAnnouncesAQualityRise) {
    Start();
    MessageCounter levelUp("CarTypeQualityLevelUp");
    // Works on a copy, because raising the live state in place would leave no older quality to
    // compare with and so no rise to announce.
    auto state = CarTypeControl::I().GetCarTypeDataByConfigId(102)->Clone();
    state->qualityId = 1;
    CarTypeControl::I().SetCarTypeDataByData(state);
    EXPECT_EQ(levelUp.count, 1);
    // The collection keeps the very object passed in, not a copy, so later changes to it reach the
    // collection.
    EXPECT_EQ(CarTypeControl::I().GetCarTypeDataByConfigId(102), state);
    // Same quality as the current state, so nothing is announced a second time.
    CarTypeControl::I().SetCarTypeDataByData(state->Clone());
    EXPECT_EQ(levelUp.count, 1);
    auto stray = std::make_shared<CarTypeItemData>();
    stray->carId = 999;
    engine::testing::LogCapture log;
    CarTypeControl::I().SetCarTypeDataByData(stray);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "车型表不包含id：999"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing

namespace Proj_Gearloft::testing {
namespace {

// Adds nothing to the base fixture; it only gives the hook tests a suite name of their own.
class EconomyHooksTest : public EconomyTest {};

TEST_F(EconomyHooksTest, CoreQuestionsAreAnsweredByTheEconomy) {
    Start();
    // The hooks answer from the running economy, so they are installed once Start has built it.
    InstallEconomyHooks();
    ASSERT_NE(GearloftHooks::getItem(ItemConst::GiftBag), nullptr);
    EXPECT_EQ(GearloftHooks::getItem(ItemConst::GiftBag)->id, ItemConst::GiftBag);
    EXPECT_EQ(GearloftHooks::itemForProduct("gl_staff")->id, ItemConst::ForeverSellId);
    EXPECT_EQ(GearloftHooks::itemForProduct("none"), nullptr);
    const auto cars = GearloftHooks::ownedCars();
    // The list spans the whole table, locked cars included, as pairs of car id and quality. The
    // first is 101 at quality 1.
    EXPECT_EQ(cars.size(), ConfigMgr::Instance().dicCarType.size());
    ASSERT_FALSE(cars.empty());
    EXPECT_EQ(cars.front(), std::make_pair(101, 1));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
