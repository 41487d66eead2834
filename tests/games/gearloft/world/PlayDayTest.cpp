// A new player's first day, played only by taps on the drawn screen: the stalls through the
// camera, every window through the event system at its place. The tutorial is taken as read, so
// its overlay does not hold the taps; the rest is the shipped game with its shipped tables.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/meta/task/DailyTaskData.h"
#include "games/gearloft/world/carshow/CarShowControl.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "tests/games/gearloft/world/FloorTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
namespace ui = engine::testing::ui;

class PlayDayTest : public FloorTest {
protected:
    std::shared_ptr<UIModule> Windows() { return GameFrameEntry::GetModule<UIModule>(); }
    // The window once it is open with its view built and its opening played.
    std::shared_ptr<BaseUI> WaitWindow(const std::string& name, int frames = 900) {
        std::shared_ptr<BaseUI> window;
        StepUntil([&] {
            window = Windows()->GetUI(name);
            return window && window->viewObject;
        }, frames);
        if (window && window->viewObject) StepFrames(30);
        return window && window->viewObject ? window : nullptr;
    }
    bool WaitClosed(const std::string& name, int frames = 600) {
        const bool closed = StepUntil([&] { return !Windows()->GetUI(name); }, frames);
        // A closed window fades out before its objects go; until then it still takes taps.
        StepFrames(40);
        return closed;
    }
    // Taps the element at `path` in the window `name`, where the screen shows it.
    bool Press(const std::string& name, const std::string& path) {
        auto window = WaitWindow(name);
        if (!window) {
            ADD_FAILURE() << name << " is not open for " << path;
            return false;
        }
        if (!ui::ClickPath(path, window->viewObject)) {
            ADD_FAILURE() << name << "/" << path << " is not on the screen";
            return false;
        }
        StepFrames(5);
        return true;
    }
    // Taps a scene object through the main camera.
    void TapWorld(const engine::Ref<engine::GameObject>& target) { TapScene(target, 2, 10); }
    BigInteger Gold() { return Player::PlayerControl::I().glods(); }
    // Waits for stall `id`'s batch and collects it with a finger; false when none came.
    bool CollectFrom(int id) {
        if (!StepUntil([&] { return !Stalls()->GetAddUpMoneyById(id).IsZero(); }, 15 * 60)) return false;
        const BigInteger before = Gold();
        TouchStall(id);
        return StepUntil([&] { return Gold() > before; }, 300);
    }
    // Collects every working stall's batches, as they come, until the player holds `gold`; at
    // most `seconds` of the game's time (60 frames a second).
    void CollectUntil(const BigInteger& gold, int seconds = 400) {
        for (int frame = 0; frame < seconds * 60 && Gold() < gold; frame += 15) {
            for (int id = 1; id <= 9; ++id) {
                auto record = Stalls()->GetStallItemDataById(id);
                if (!record || record->stallState != StallState::Selected || Stalls()->GetAddUpMoneyById(id).IsZero()) continue;
                TouchStall(id);
                frame += 4;
            }
            StepFrames(15);
        }
        ASSERT_GE(Gold(), gold);
    }
    // The first car the choice window offers, for the stall that was tapped.
    void ChooseFirstCarFor(int id) {
        TapWorld(StallObject(id)->gameObject());
        ASSERT_TRUE(Press("SelectAutoTypeUI", "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes/CarTypeItem(Clone)"));
        ASSERT_TRUE(WaitClosed("SelectAutoTypeUI"));
        ASSERT_EQ(Stalls()->GetStallItemDataById(id)->stallState, StallState::Selected) << id;
    }
    // Every car line's quality and collected chips, to see what a draw gave.
    std::string Garage() {
        std::string out;
        auto& cars = CarTypeControl::I().carTypeMgr->GetCarTypeDic();
        for (const auto& [stall, line] : cars) {
            for (const auto& [id, car] : line) {
                out += std::to_string(id) + ":" + std::to_string(car->qualityId) + "/" + std::to_string(car->chipList->size()) + " ";
            }
        }
        return out;
    }
    // The captions of the reward popup's cells on show.
    std::vector<std::string> RewardCaptions(const std::shared_ptr<BaseUI>& popup) {
        std::vector<std::string> captions;
        for (const auto& text : popup->viewObject->GetComponentsInChildren<engine::UI::Text>(false)) {
            auto cell = text->transform()->parent();
            while (cell && cell->gameObject()->name() != "RewardItem(Clone)") cell = cell->parent();
            if (cell && text->gameObject()->name() == "textAirborneSupplyTip" && !text->text().empty()) {
                captions.push_back(text->text());
            }
        }
        return captions;
    }
    // Taps the popup's claim button until the popup goes.
    void Claim() {
        auto popup = WaitWindow("PubRewardPopUI");
        ASSERT_TRUE(popup);
        // The claim answers once every cell has come in, one a tenth of a second.
        ASSERT_TRUE(StepUntil([&] {
            if (!Windows()->GetUI("PubRewardPopUI")) return true;
            ui::ClickPath("btnAirborneSupply", popup->viewObject);
            StepFrames(10);
            return false;
        }, 120));
        ASSERT_TRUE(WaitClosed("PubRewardPopUI"));
    }
};

TEST_F(PlayDayTest, AFirstDayByTapsOnly) {
    EnterFloor();
    FinishTutorial();
    auto stalls = Stalls();
    ASSERT_TRUE(Gold().IsZero());

    // The first stall is free: a tap offers the cars, a tap on one starts it producing.
    ChooseFirstCarFor(1);
    // Collecting: each batch waits for the finger.
    ASSERT_TRUE(CollectFrom(1));
    ASSERT_TRUE(CollectFrom(1));
    EXPECT_EQ(stalls->GetCollectTimes(), 2);

    // Levelling up: the bar's level-up button, then a tap on the stall buys a level.
    CollectUntil(stalls->GetLevelUpPrice(1, 1));
    const BigInteger beforeLevel = Gold();
    const BigInteger levelPrice = stalls->GetLevelUpPrice(1, 1);
    ASSERT_TRUE(Press("MainSceneFunUI", "objBottom/btnLevelUp"));
    ASSERT_TRUE(WaitWindow("StallUpdateUI"));
    TouchStall(1, 1);
    EXPECT_EQ(stalls->GetStallItemDataById(1)->level, 2);
    EXPECT_EQ(beforeLevel - Gold(), levelPrice);
    ASSERT_TRUE(Press("StallUpdateUI", "objUpdateArea/btnAutoUpdateBack"));
    ASSERT_TRUE(WaitClosed("StallUpdateUI"));

    // The next stalls open as the gold allows: each a tap on its seat and one on a car, paid
    // from the gold. With five stalls the research, the boxes and the car show are open.
    for (int id = 2; id <= 5; ++id) {
        SCOPED_TRACE(id);
        CollectUntil(MapControl::I().mapData()->stallUnLockPrice[id - 1]);
        const BigInteger before = Gold();
        ChooseFirstCarFor(id);
        EXPECT_EQ(before - Gold(), MapControl::I().mapData()->stallUnLockPrice[id - 1]);
    }
    StepFrames(30);
    for (int32_t module : {Module::ModuleOpenConst::invest, Module::ModuleOpenConst::Box, Module::ModuleOpenConst::CarShow}) {
        EXPECT_EQ(Module::ModuleOpenControl::I().GetModuleData(module)->state, Module::ModuleState::Open) << module;
    }

    // A research: the invest button, then the first project's buy button. It puts the first
    // stall in automatic production.
    ASSERT_TRUE(Press("MainSceneFunUI", "objBottom/btnInvest"));
    const BigInteger beforeResearch = Gold();
    ASSERT_TRUE(Press("InvestUI", "objInvestArea/scvMoneyInvestProject/contentInvestProject/InvestProjectItem(Clone)/objInvestProject/btnInvestProject"));
    StepFrames(30);
    EXPECT_LT(Gold(), beforeResearch);
    EXPECT_EQ(stalls->GetStallItemDataById(1)->collectState, StallCollectionStatu::Loop);
    ASSERT_TRUE(Press("InvestUI", "objInvestArea/btnInvestBack"));
    ASSERT_TRUE(WaitClosed("InvestUI"));

    // Two hours away: the app loses focus (the game pauses and saves), the clock runs on and
    // the player comes back to the offline earnings of the automatic stall.
    engine().SendApplicationFocus(false);
    StepFrames(2);
    SetWallClockTicks(engine::Time::NowTicks() + 2 * 3600 * engine::Time::TicksPerSecond);
    engine().SendApplicationFocus(true);
    auto offline = WaitWindow("OfflineEarnUI");
    ASSERT_TRUE(offline);
    const BigInteger earned = OfflineControl::I().stallOffline[1];
    ASSERT_GT(earned, BigInteger(0));
    const BigInteger beforeOffline = stalls->GetAddUpMoneyById(1);
    ASSERT_TRUE(Press("OfflineEarnUI", "objOfflineEarnArea/btnOfflineEarnBack"));
    ASSERT_TRUE(WaitClosed("OfflineEarnUI"));
    EXPECT_GE(stalls->GetAddUpMoneyById(1), beforeOffline + earned);
    // After the earnings the day's sign-in comes up over the floor; today it is left for later.
    ASSERT_TRUE(Press("SevenDaysInUI", "Panel/btnClose"));
    ASSERT_TRUE(WaitClosed("SevenDaysInUI"));
    const BigInteger beforeCollect = Gold();
    TouchStall(1);
    ASSERT_TRUE(StepUntil([&] { return Gold() >= beforeCollect + earned; }, 300));
    // A second return straight after pays nothing again, nor does one with the clock set back.
    const BigInteger afterOffline = stalls->GetAddUpMoneyById(1) + Gold();
    for (int64_t shift : {int64_t{0}, int64_t{-3600}}) {
        SCOPED_TRACE(shift);
        engine().SendApplicationFocus(false);
        StepFrames(2);
        SetWallClockTicks(engine::Time::NowTicks() + shift * engine::Time::TicksPerSecond);
        engine().SendApplicationFocus(true);
        StepFrames(60);
        EXPECT_FALSE(Windows()->GetUI("OfflineEarnUI"));
        EXPECT_TRUE(OfflineControl::I().offlineMgr->haveGet);
    }
    // Only what the automatic stall made in those few seconds came on top.
    EXPECT_LT(stalls->GetAddUpMoneyById(1) + Gold(), afterOffline + earned);

    // A box: the draw button opens the box tab; buying one copper box opens it at once and the
    // reward popup shows the car it gave.
    const std::string garage = Garage();
    ASSERT_TRUE(Press("MainSceneFunUI", "objBottom/btnTreasureBox"));
    ASSERT_TRUE(Press("AutoTypeDrawUI", "objAutoTypeDrawArea/objATDAwardArea/ATDAwardItem1/btnATDAwardPay1"));
    auto drawn = WaitWindow("PubRewardPopUI");
    ASSERT_TRUE(drawn);
    const std::vector<std::string> drawnCaptions = RewardCaptions(drawn);
    ASSERT_EQ(drawnCaptions.size(), 1u);
    // The cell shows a car's own picture from its car atlas, and names the car.
    std::set<std::string> carIcons, carNames;
    for (const auto& [stall, line] : CarTypeControl::I().carTypeMgr->GetCarTypeDic()) {
        for (const auto& [id, car] : line) {
            if (auto row = CarTypeControl::I().GetCarTypeConfigById(id)) {
                carIcons.insert(row->icon);
                carNames.insert(row->name.Value());
            }
        }
    }
    bool carPicture = false;
    for (const auto& image : drawn->viewObject->GetComponentsInChildren<engine::UI::Image>(false)) {
        carPicture = carPicture || (image->sprite() && carIcons.contains(image->sprite()->name()));
    }
    EXPECT_TRUE(carPicture);
    EXPECT_TRUE(std::any_of(carNames.begin(), carNames.end(),
                            [&](const std::string& name) { return !name.empty() && drawnCaptions[0].starts_with(name); }))
        << drawnCaptions[0];
    EXPECT_NE(Garage(), garage);
    Claim();
    ASSERT_TRUE(Press("AutoTypeDrawUI", "objAutoTypeDrawArea/btnAutoTypeDrawBack"));
    ASSERT_TRUE(WaitClosed("AutoTypeDrawUI"));

    // The car show: a tap on its building, the start button, the cars drive out and the
    // reward popup lists the stock and the first show's boxes.
    auto& show = CarShowControl::I();
    const BigInteger nextStock = show.nextStok();
    const int32_t boxes = BoxControl::I().CuCount();
    auto building = engine::GameObject::Find("CarShow");
    ASSERT_TRUE(building && building->activeInHierarchy());
    engine::testing::LogCapture showLog;
    TapWorld(building);
    ASSERT_TRUE(Press("AutoShowUI", "objAutoShow/btnTimeCountDown"));
    auto showReward = WaitWindow("PubRewardPopUI", 1800);
    ASSERT_TRUE(showReward);
    EXPECT_EQ(RewardCaptions(showReward).size(), 2u);
    Claim();
    EXPECT_EQ(Player::PlayerControl::I().stock(), nextStock);
    // The show takes every coin; a main-line task's reward may land after it.
    EXPECT_TRUE(showLog.Contains("PlayerControl.I.glods, 0")) << "the car show left the gold";
    EXPECT_EQ(BoxControl::I().CuCount(), boxes + show.carShowMgr->firstSendN);
    EXPECT_FALSE(show.carShowMgr->data.isFirst);
    EXPECT_EQ(show.carShowMgr->data.times, 1);
    EXPECT_EQ(stalls->GetStallItemDataById(1)->carTypeId, -1);

    // A daily task: the task button, then the claim of the first task done today.
    auto tasks = DataManagerPool::Instance().GetModel<DailyTaskManager>();
    auto received = [&] {
        int n = 0;
        for (const auto& [id, task] : tasks->dataDic) n += task->state == DailyTaskState::Received;
        return n;
    };
    ASSERT_EQ(received(), 0);
    // The day's own doings count: the first-step tasks of opening a copper box and of holding
    // a car show are ready to claim.
    auto firstOfKind = [&](AchievementType kind) {
        for (const auto& [id, task] : tasks->dataDic) {
            auto row = tasks->Row(id);
            if (row && row->type == static_cast<int32_t>(kind) && row->finishCondition == "1") return task->state;
        }
        return DailyTaskState::Lock;
    };
    EXPECT_EQ(firstOfKind(AchievementType::OpenMysticalBox), DailyTaskState::CanReceive);
    EXPECT_EQ(firstOfKind(AchievementType::AutoShowCount), DailyTaskState::CanReceive);
    auto wealth = [&] {
        auto& player = Player::PlayerControl::I();
        return player.glods().ToString() + "/" + player.stock().ToString() + "/" + std::to_string(player.Diamond()) + "/" +
               std::to_string(BoxControl::I().CuCount());
    };
    const std::string beforeTask = wealth();
    ASSERT_TRUE(Press("MainSceneFunUI", "rightArea/btnDayTask"));
    auto daily = WaitWindow("DailyTaskUI");
    ASSERT_TRUE(daily);
    auto content = daily->viewObject->transform()->Find("Panel/ScrollView/Viewport/Content");
    ASSERT_TRUE(content);
    for (int i = 0; i < content->childCount() && received() == 0; ++i) {
        auto button = content->GetChild(i)->Find("ReceiveBtn");
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        ui::TapAt(ui::ScreenCenterOf(button->gameObject()));
        StepFrames(10);
    }
    ASSERT_EQ(received(), 1);
    if (Windows()->GetUI("PubRewardPopUI")) Claim();
    EXPECT_NE(wealth(), beforeTask);
    ASSERT_TRUE(Press("DailyTaskUI", "Panel/Close"));
    ASSERT_TRUE(WaitClosed("DailyTaskUI"));

    // The day is kept: leaving saves it, and the next start reads it back.
    const BigInteger stock = Player::PlayerControl::I().stock();
    const BigInteger goldKept = Gold();
    const int64_t diamondsKept = Player::PlayerControl::I().Diamond();
    const int32_t boxesKept = BoxControl::I().CuCount();
    LeaveGearloft();
    EnterFloor();
    EXPECT_EQ(Player::PlayerControl::I().stock(), stock);
    EXPECT_EQ(Gold(), goldKept);
    EXPECT_EQ(Player::PlayerControl::I().Diamond(), diamondsKept);
    EXPECT_EQ(BoxControl::I().CuCount(), boxesKept);
    EXPECT_EQ(CarShowControl::I().carShowMgr->data.times, 1);
    EXPECT_FALSE(CarShowControl::I().carShowMgr->data.isFirst);
    tasks = DataManagerPool::Instance().GetModel<DailyTaskManager>();
    EXPECT_EQ(received(), 1);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
