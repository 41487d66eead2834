// The quality-up and series reach popups in the running game: titles, the countdowns, the
// chain quality-up -> reach popup -> next reach popup, each opening once whatever closes it,
// and the series report.
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/ui/car/CarPopups.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/ui_car/CarWindowsTest.h"

namespace Proj_Gearloft::testing {
namespace {

using UI::MainMenu::CarFetterReachUI;
using UI::MainMenu::CarQualityUpUI;

class CarPopupsTest : public CarWindowsTest {
protected:
    // Without the tutorial: its window holds the popups' countdowns (one case opens it itself).
    void SetUp() override {
        CarWindowsTest::SetUp();
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return false; };
    }
    // Series 1 (cars 101, 102, 201, 202 at quality 2) just reached by car 101.
    std::shared_ptr<CarTypeItemData> ReachSeriesOne() {
        auto mgr = CarTypeControl::I().carTypeMgr;
        mgr->InitFetterOpen();
        for (int32_t id : {102, 201, 202}) Car(id, 2);
        auto car = Car(101, 2);
        mgr->AddFetterReachDic(*car);
        return car;
    }
    // Adds series `id` of the cars given, asking quality `quality`.
    static void AddSeries(int32_t id, std::vector<int32_t> cars, int32_t quality) {
        auto& config = ConfigMgr::Instance();
        auto row = std::make_shared<CarFetterConfig>();
        row->id = id;
        row->typeRate = 7;
        row->typeName.key = "GL.Fetter.1";
        row->carId = cars;
        row->quality = quality;
        config.dicCarFetter[id] = row;
        for (int32_t car : cars) config.carTypeDic[id][car] = config.dicCarType[car];
    }
    int ReachReports(int32_t id) { return Lines("上报: 完成某个系列的车型解锁:, " + std::to_string(id)); }
};

TEST_F(CarPopupsTest, TitleFollowsTheQualityAndTheLineCountsDownFromFive) {
    EnterGearloft();
    struct Case {
        int32_t quality;
        const char* title;
    };
    for (const Case& c : {Case{1, "GL.carTypeUp.LockNewCar"}, Case{3, "GL.carTypeUp.LockNewQuality"},
                          Case{-1, "GL.carTypeUp.LockNewQuality"}}) {
        SCOPED_TRACE(c.quality);
        auto car = std::make_shared<CarTypeItemData>();
        car->carId = 103;
        car->qualityId = c.quality;
        auto popup = Ui()->Show<CarQualityUpUI>({engine::Box(car)});
        ASSERT_TRUE(popup);
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(popup->viewObject); }, 300));
        EXPECT_EQ(popup->textAirborneSupplyTitle->text(), Text(c.title));
        EXPECT_EQ(popup->textCarTypeName->text(), Text("GL.Car.Name.103"));
        EXPECT_EQ(popup->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", 5));
        StepSeconds(2.05f);
        EXPECT_EQ(popup->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", 3));
        ASSERT_TRUE(StepUntil([] { return !Window<CarQualityUpUI>(); }, 300)) << "never closed by itself";
        EXPECT_EQ(popup->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", "0"));
        StepFrames(30);
    }
}

TEST_F(CarPopupsTest, WhileTheTutorialIsOpenTheCountdownHoldsAndTheCloseWaitsForIt) {
    EnterGearloft();
    auto guide = Ui()->Open("Proj_Gearloft.UI", "GuideUI");
    ASSERT_TRUE(guide);
    auto car = Car(103, 1);
    auto popup = Open<CarQualityUpUI>({engine::Box(car)});
    ASSERT_TRUE(popup);
    StepSeconds(8.0f);
    EXPECT_TRUE(Window<CarQualityUpUI>()) << "closed while the tutorial window was open";
    EXPECT_EQ(popup->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", 0));
    Ui()->CloseForName("GuideUI");
    StepFrames(2);
    EXPECT_FALSE(Window<CarQualityUpUI>());
}

TEST_F(CarPopupsTest, ClosingTheQualityUpOpensTheReachedSeriesOnceWhateverClosesIt) {
    EnterGearloft();
    auto car = ReachSeriesOne();
    auto popup = Open<CarQualityUpUI>({engine::Box(car)});
    ASSERT_TRUE(popup);
    // A finger lifted, the button and the countdown all in one frame.
    popup->closeTime = 0;
    TouchEnd();
    popup->CloseSelf();
    ASSERT_TRUE(popup->closeBtn);
    popup->closeBtn->onClick.Invoke();
    StepFrames(3);
    EXPECT_FALSE(Window<CarQualityUpUI>());
    auto reach = Window<CarFetterReachUI>();
    ASSERT_TRUE(reach);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(reach->viewObject); }, 300)) << "its view loads";
    StepFrames(2);
    EXPECT_EQ(reach->fetterId, 1);
    EXPECT_EQ(reach->itemDic.size(), 4u);
    EXPECT_EQ(reach->fetterName->text(), Text("GL.Fetter.1"));
    EXPECT_EQ(reach->fetterRate->text(), Format("GL.CarFetterReachUI.Rate", 2));
    EXPECT_EQ(ReachReports(1), 1);
    EXPECT_EQ(Lines("--label[Day0_CarSeries_Progress_1]"), 1) << "the report reaches the analytics service";
    EXPECT_TRUE(CarTypeControl::I().GetNewFetter(1));

    // Touch, button and the countdown's end in one frame: one close, and no further series.
    StepFrames(30);
    TouchBegin();
    reach->CloseSelf();
    reach->closeBtn->onClick.Invoke();
    StepFrames(30);
    EXPECT_FALSE(Window<CarFetterReachUI>());
    EXPECT_EQ(ReachReports(1), 1);
    // A quality rise that completes nothing opens nothing.
    auto other = Open<CarQualityUpUI>({engine::Box(Car(103, 2))});
    ASSERT_TRUE(other);
    other->CloseSelf();
    StepFrames(30);
    EXPECT_FALSE(Window<CarFetterReachUI>());
}

TEST_F(CarPopupsTest, TwoSeriesOfOneCarAreAnnouncedInTurnEachWithItsOwnCountdown) {
    EnterGearloft();
    AddSeries(6, {101, 102}, 2);
    auto car = ReachSeriesOne();
    CarTypeControl::I().carTypeMgr->AddFetterReachDic(*car);
    ASSERT_EQ(CarTypeControl::I().ShowFetterReachUI(car), 1);
    auto first = Open<CarFetterReachUI>({engine::Box(int32_t(1)), engine::Box(car)});
    ASSERT_TRUE(first);
    StepSeconds(4.0f);
    EXPECT_EQ(first->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", 6));
    // Two touches in one frame close it once and open the second series once.
    TouchBegin();
    TouchBegin();
    StepFrames(2);
    auto second = Window<CarFetterReachUI>();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->fetterId, 6);
    EXPECT_EQ(second->textClickToNext->text(), Format("GL.carTypeUp.ClickContinue", 10));
    EXPECT_EQ(ReachReports(6), 1);
    // The countdown closes it after ten seconds; nothing follows.
    ASSERT_TRUE(StepUntil([] { return !Window<CarFetterReachUI>(); }, 60 * 12));
    EXPECT_EQ(ReachReports(6), 1);
    EXPECT_EQ(ReachReports(1), 1);
}

TEST_F(CarPopupsTest, ASeriesWithoutMembersShowsNothingAndReportsNothing) {
    EnterGearloft();
    auto popup = Open<CarFetterReachUI>({engine::Box(int32_t(99)), engine::Box(Car(101, 2))});
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->itemDic.empty());
    EXPECT_EQ(popup->fetterName->text(), "");
    EXPECT_EQ(ReachReports(99), 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
