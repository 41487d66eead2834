#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {
namespace {

using CarType::CarTypeManager;
using engine::BigInteger;
using GameFrame::MsgDispatcher;
using nlohmann::json;

using CarList = std::vector<std::shared_ptr<CarTypeConfig>>;

class CarChipTest : public EconomyTest {
protected:
    static CarTypeManager& Mgr() { return *CarTypeControl::I().carTypeMgr; }
    static std::shared_ptr<CarTypeItemData> State(int32_t carId) {
        return CarTypeControl::I().GetCarTypeDataByConfigId(carId);
    }
    static std::shared_ptr<CarTypeConfig> Row(int32_t carId) { return ConfigMgr::Instance().dicCarType.at(carId); }
    static CarList Cars(std::initializer_list<int32_t> ids) {
        CarList list;
        for (int32_t id : ids) list.push_back(Row(id));
        return list;
    }
    static void Gain(const CarList& list, bool filter, PlayFunc func) {
        MsgDispatcher::SendMessage("GainCarTypeData", engine::BoxArray{list, filter, func});
    }
    static void SetQuality(int32_t carId, int32_t quality, std::vector<int32_t> chips = {}) {
        State(carId)->qualityId = quality;
        *State(carId)->chipList = std::move(chips);
    }
    // Shown reward lists.
    void Capture() {
        ItemsControl::openRewardWindow = [this](const std::vector<RewardItemData>& list, PlayFunc func) {
            shown = list;
            shownFunc = func;
            ++windows;
        };
        ItemsControl::openRewardWindowWithVideo = [this](const std::vector<RewardItemData>& list, PlayFunc func,
                                                         std::function<void()> onVideo) {
            shown = list;
            shownFunc = func;
            video = std::move(onVideo);
            ++windows;
        };
    }
    std::vector<RewardItemData> shown;
    PlayFunc shownFunc = PlayFunc::Normal;
    std::function<void()> video;
    int windows = 0;
};

TEST_F(CarChipTest, ThreeNewChipsUnlockALockedCar) {
    StartEconomy();
    Capture();
    ASSERT_EQ(State(102)->qualityId, -1);
    MessageCounter paper("NewCarTypePaper");
    MessageCounter levelUp("CarTypeQualityLevelUp");
    MessageCounter achievement("CheckAchievement");
    MessageCounter daily("DailyTask_CheckDailyTask");
    std::set<int32_t> tags;
    for (int i = 0; i < 2; ++i) {
        auto entry = Mgr().GainCar(Row(102), true, PlayFunc::GoldBox);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->itemId, ItemConst::ChipId);
        tags.insert(State(102)->tag);
        EXPECT_EQ(State(102)->qualityId, -1);
    }
    EXPECT_EQ(paper.count + levelUp.count + achievement.count + daily.count, 0);
    auto entry = Mgr().GainCar(Row(102), true, PlayFunc::GoldBox);
    tags.insert(State(102)->tag);
    EXPECT_EQ(tags, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(entry->itemId, ItemConst::ChipId);
    EXPECT_EQ(State(102)->qualityId, 1);
    EXPECT_TRUE(State(102)->chipList->empty());
    EXPECT_TRUE(State(102)->newPaper);
    EXPECT_EQ(paper.count, 1);
    EXPECT_EQ(paper.last.back().ToString(), "NewCarTypePaper");
    EXPECT_EQ(levelUp.count, 1);
    EXPECT_EQ(achievement.count, 1);
    EXPECT_EQ(daily.count, 1);
    // The entry holds a copy of the state at that moment.
    const auto* copy = entry->itemCount.TryGet<std::shared_ptr<CarTypeItemData>>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->get(), State(102).get());
    EXPECT_EQ((*copy)->qualityId, 1);
}

TEST_F(CarChipTest, NoRepeatChanceDecidesWhetherAHeldChipCanBeDrawn) {
    struct Case {
        std::vector<int32_t> chipNotReapt;
        bool heldDrawn;  // over many draws
    };
    const std::vector<Case> cases = {{{10000}, false}, {{0}, true}};
    StartEconomy();
    for (const auto& c : cases) {
        Row(103)->chipNotReapt = c.chipNotReapt;
        bool held = false;
        for (int i = 0; i < 40; ++i) {
            SetQuality(103, -1, {0, 1});
            const int32_t chip = Mgr().FilterRandomID(Row(103), false);
            held = held || chip != 2;
        }
        EXPECT_EQ(held, c.heldDrawn) << c.chipNotReapt[0];
    }
}

TEST_F(CarChipTest, RepeatedChipsAtTheLastQualityPayDiamonds) {
    StartEconomy();
    Capture();
    SetQuality(104, 6, {3});
    auto entry = Mgr().GainCar(Row(104), false, PlayFunc::CuBox);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->itemId, ItemConst::RepeatChipId);
    EXPECT_EQ(State(104)->tag, 1);
    EXPECT_EQ(*State(104)->chipList, (std::vector<int32_t>{3}));
    // Granting the list pays the repeated chip: quality 6 pays entry 5 of the table, like quality 5.
    const int64_t before = Player().Diamond();
    Gain(Cars({104}), false, PlayFunc::CuBox);
    EXPECT_EQ(Player().Diamond() - before, 50);
    struct Case {
        int32_t quality;
        int32_t diamonds;
    };
    for (const Case& c : std::vector<Case>{{-1, 1}, {1, 2}, {2, 5}, {5, 50}, {6, 50}}) {
        EXPECT_EQ(CarTypeControl::I().GetRepatDiamond(c.quality), c.diamonds) << c.quality;
    }
}

TEST_F(CarChipTest, ChipsFillTheNextQuality) {
    StartEconomy();
    // Quality 1 -> 2 needs the 4 slots of quality 2.
    SetQuality(201, 1, {0, 1, 2});
    MessageCounter levelUp("CarTypeQualityLevelUp");
    auto entry = Mgr().GainCar(Row(201), true, PlayFunc::GoldBox);
    EXPECT_EQ(entry->itemId, ItemConst::ChipId);
    EXPECT_EQ(State(201)->qualityId, 2);
    EXPECT_TRUE(State(201)->chipList->empty());
    EXPECT_TRUE(State(201)->showNewPaper);
    // An owned car's rise announces itself only when its entry is granted onto an older state.
    EXPECT_EQ(levelUp.count, 0);
    // A held chip below the need is a repeated chip.
    Row(201)->chipNotReapt = {0, 0, 0};
    int repeats = 0;
    for (int i = 0; i < 30 && repeats == 0; ++i) {
        SetQuality(201, 2, {0, 1, 2, 3});
        auto e = Mgr().GainCar(Row(201), false, PlayFunc::SliverBox);
        if (e->itemId == ItemConst::RepeatChipId) {
            ++repeats;
            EXPECT_EQ(State(201)->tag, 3);
        }
    }
    EXPECT_EQ(repeats, 1);
}

TEST_F(CarChipTest, ListSourcesDecideTheNoRepeatGuarantee) {
    StartEconomy();
    Capture();
    // Two arguments: the source is Normal; Travel and SevenDaysIn guarantee new chips.
    MsgDispatcher::SendMessage("GainCarTypeData", engine::BoxArray{Cars({105}), false});
    EXPECT_EQ(shownFunc, PlayFunc::Normal);
    for (PlayFunc func : {PlayFunc::Travel, PlayFunc::SevenDaysIn}) {
        Row(106)->chipNotReapt = {0};
        SetQuality(106, -1, {0, 1});
        for (int i = 0; i < 10; ++i) {
            SetQuality(106, -1, {0, 1});
            Gain(Cars({106}), false, func);
            EXPECT_EQ(State(106)->qualityId, 1) << static_cast<int>(func);
        }
    }
    // The same car twice in one list: the second gain sees the first.
    SetQuality(302, -1);
    Gain(Cars({302, 302}), true, PlayFunc::GoldBox);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(State(302)->chipList->size(), 2u);
    // A first argument that is no car list gains nothing and still shows the (empty) window.
    const int before = windows;
    MsgDispatcher::SendMessage("GainCarTypeData", engine::BoxArray{std::string("x"), false, PlayFunc::Plane});
    EXPECT_EQ(windows, before + 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CarChipTest, SupplyPlaneVideoGrantsTheShownChipsOnceOntoTheCurrentStates) {
    StartEconomy();
    Capture();
    SetQuality(402, -1, {0, 1});
    SetQuality(403, 1, {0, 1, 2});
    Mgr().OnSave();
    const std::string savedBefore = Mgr().ReadLocalData();
    Gain(Cars({402, 403}), true, PlayFunc::PlaneAD_A);
    // The collection is unchanged; the window holds the chips.
    EXPECT_EQ(State(402)->qualityId, -1);
    EXPECT_EQ(State(403)->qualityId, 1);
    EXPECT_EQ(Mgr().ReadLocalData(), savedBefore);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shownFunc, PlayFunc::PlaneAD_A);
    ASSERT_TRUE(video);
    // A box opened meanwhile replaces the latest list, not the plane's.
    Gain(Cars({501}), true, PlayFunc::GoldBox);
    // The grant is the chips the window showed, not a second draw: 403 could only show its one
    // free chip (3). Another car changed meanwhile; the grant lands on the states of now.
    SetQuality(402, -1, {0, 1});
    MessageCounter levelUp("CarTypeQualityLevelUp");
    video();
    EXPECT_EQ(State(402)->qualityId, 1);
    EXPECT_EQ(State(403)->qualityId, 2);
    EXPECT_GE(levelUp.count, 2);
    // Watching again grants nothing more.
    video();
    EXPECT_EQ(State(403)->qualityId, 2);
    EXPECT_TRUE(State(403)->chipList->empty());
}

TEST_F(CarChipTest, SupplyPlaneVideoNeverDrawsAgain) {
    StartEconomy();
    Capture();
    // Four chips to reach quality 2, one held: the shown chip is one of the three free ones.
    SetQuality(403, 1, {0});
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        SetQuality(403, 1, {0});
        Gain(Cars({403}), false, PlayFunc::PlaneAD_A);
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_TRUE(video);
        const auto* state = shown[0].itemCount.TryGet<std::shared_ptr<CarTypeItemData>>();
        ASSERT_TRUE(state && *state);
        const int32_t shownChip = (*state)->tag;
        video();
        const auto& chips = *State(403)->chipList;
        if (shown[0].itemId == ItemConst::ChipId) {
            EXPECT_EQ(chips.size(), 2u);
            EXPECT_NE(std::find(chips.begin(), chips.end(), shownChip), chips.end());
        } else {
            EXPECT_EQ(chips, (std::vector<int32_t>{0}));
        }
    }
}

TEST_F(CarChipTest, CarSetsRateCompletionAndAnnouncements) {
    const json sets = json::array({
        {{"id", 1}, {"typePreId", 0}, {"typeRate", 2}, {"typeName", {{"key", "a"}}}, {"carId", {101, 102}}, {"quality", 2}},
        {{"id", 2}, {"typePreId", 1}, {"typeRate", 3}, {"typeName", {{"key", "b"}}}, {"carId", {102, 102}}, {"quality", 2}},
        {{"id", 3}, {"typePreId", 0}, {"typeRate", 0}, {"typeName", {{"key", "c"}}}, {"carId", {201}}, {"quality", 1}},
    });
    StartEconomy({{"CarFetterConfig", sets.dump()}});
    auto& cars = CarTypeControl::I();
    // Set 3 is complete from the start but rates 0: the rate stays 1.
    EXPECT_EQ(cars.carTypeRate(), 1);
    EXPECT_EQ(Player().GetUnlockCarSeriesNum(), "1");
    EXPECT_TRUE(cars.GetFetterPreIdReach(1));
    EXPECT_FALSE(cars.GetFetterPreIdReach(2));
    EXPECT_FALSE(cars.GetCarFetterReach(99));
    // The open table is built at the first query, with set 3 already open.
    EXPECT_EQ(cars.ShowFetterReachUI(State(201)), -1);
    SetQuality(101, 2);
    MessageCounter refresh("Globa_RefreshStallAddUpCacheMoney");
    MessageCounter fetter("CarFetter_Refresh");
    // 102 rises to exactly quality 2: both its sets complete.
    SetQuality(102, 1, {0, 1, 2});
    Mgr().GainCar(Row(102), true, PlayFunc::GoldBox);
    ASSERT_EQ(State(102)->qualityId, 2);
    EXPECT_TRUE(Mgr().fetterReachDic.at(102).at(1));
    EXPECT_TRUE(Mgr().fetterReachDic.at(102).at(2));
    EXPECT_EQ(refresh.count, 2);
    EXPECT_EQ(cars.carTypeRate(), 5);
    EXPECT_EQ(Player().GetUnlockCarSeriesNum(), "3");
    // Announced one after another, each with one mark and one refresh.
    EXPECT_EQ(cars.ShowFetterReachUI(State(102)), 1);
    EXPECT_EQ(cars.ShowFetterReachUI(State(102)), 2);
    EXPECT_EQ(cars.ShowFetterReachUI(State(102)), -1);
    EXPECT_EQ(fetter.count, 2);
    EXPECT_EQ(cars.GetNewFetterCount(), 2);
    EXPECT_TRUE(cars.GetNewFetter(2));
    // The next rise refreshes nothing for these sets and turns the flags back off.
    refresh.count = 0;
    SetQuality(102, 2, {0, 1, 2, 3});
    Mgr().GainCar(Row(102), true, PlayFunc::GoldBox);
    ASSERT_EQ(State(102)->qualityId, 3);
    EXPECT_FALSE(Mgr().fetterReachDic.at(102).at(1));
    // The marks are saved with the collection and cleared by the set page.
    Mgr().OnSave();
    EXPECT_EQ(json::parse(Mgr().ReadLocalData())["newFetterList"], json::array({1, 2}));
    cars.ClearNewFetter();
    EXPECT_EQ(cars.GetNewFetterCount(), 0);
    EXPECT_EQ(fetter.count, 3);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
