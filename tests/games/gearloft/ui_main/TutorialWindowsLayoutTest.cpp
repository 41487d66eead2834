// The windows a new player meets on the way through the tutorial, reached by taps as the player
// makes them, on a Chinese and on an English phone at both screen sizes, pass the layout check:
// the investment cell the guide points at is whole in its list, the car choice opened from the
// first stall is not covered by the guide's hand or by the stall's lifted badge, the seventh day of
// the sign-in is drawn with its own pictures and its texts inside its card, the blueprint page's
// tiles stay on their cards, and the stall level-up sheet speaks the device's language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Camera.h"
#include "engine/cs/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::testing::LayoutCheck;
namespace ui = engine::testing::ui;

struct Device {
    int w, h;
    bool english = false;
};

class TutorialWindowsLayout : public UiMainTest, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        UiMainTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        native_ = native::NativeLayer::Install();
        if (GetParam().english) native_->SetAnswer("getSystemLanguage", 0);
        GameFrame::LangModule::GetAPPLangType(GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::ZH_TW |
                                                  GameFrame::LocalELangLibrary::EN | GameFrame::LocalELangLibrary::JA |
                                                  GameFrame::LocalELangLibrary::KO,
                                              GameFrame::ELangType::ZH_CN);
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
    }
    void TearDown() override {
        engine::Screen::Reset();
        UiMainTest::TearDown();
    }
    std::string DeviceName() const {
        return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + (GetParam().english ? " in English" : "");
    }
    // The checks of every screen here: the device's language, no blank white pictures.
    LayoutCheck::Options Checks() const {
        LayoutCheck::Options o;
        o.latinOnly = GetParam().english;
        o.chineseDevice = !GetParam().english;
        // The big numbers' unit names and a stall's "Lv." read alike in every language.
        o.latinWords = GameFrame::BigNumExtension::BigNumSymbol();
        o.latinWords.push_back("Lv");
        o.blankPictures = true;
        o.placeholders = true;
        return o;
    }
    void ExpectClean(const std::string& screen, const LayoutCheck::Options& o) {
        auto offences = LayoutCheck::Run(o);
        EXPECT_TRUE(offences.empty()) << screen << " at " << DeviceName() << ":\n" << LayoutCheck::Describe(offences);
    }

    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static std::shared_ptr<UI::GuideUI> Guide() { return Ui()->GetUI<UI::GuideUI>(); }
    // Runs until step `id` plays with its dialog typed out.
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 600) &&
               StepUntil([id] { return Guide() && Guide()->presentGuideData && Guide()->presentGuideData->SID == id; }, 300) &&
               StepUntil([] { return GuideSystem::I().showWholeTxt; }, 900);
    }
    bool Ends(int id) { return StepUntil([id] { return State(id) == EGuideState::Over; }, 300); }
    // Ends the steps before `id` as if played.
    static void SkipTo(int id) {
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (sid < id) step->state = EGuideState::Over;
        }
        GuideSystem::I().SendGuideOver();
    }
    static engine::Ref<engine::GameObject> Target(int arrow) {
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow);
        return mono ? mono->Target() : nullptr;
    }
    // Taps the screen where arrow target `arrow` is drawn.
    ::testing::AssertionResult TapTarget(int arrow) {
        auto target = Target(arrow);
        if (!target || !target->activeInHierarchy()) return ::testing::AssertionFailure() << "no arrow target " << arrow;
        if (target->GetComponentInParent<engine::UI::Canvas>()) {
            ui::TapAt(ui::ScreenCenterOf(target));
            return ::testing::AssertionSuccess();
        }
        auto camera = engine::Camera::main();
        if (!camera) return ::testing::AssertionFailure() << "no camera";
        const engine::Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
        engine::InputInjector::TouchBegin(0, {p.x, p.y});
        StepFrames(2);
        engine::InputInjector::TouchEnd(0, {p.x, p.y});
        StepFrames(2);
        return ::testing::AssertionSuccess();
    }
    static void TouchAnywhere() { GameFrame::InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f); }
    static void ChooseCar(int carId) {
        auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        ASSERT_TRUE(car);
        GameFrame::MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
    }
    // A player past the tutorial: every step over and what its steps lifted back in its place.
    void PastTheTutorial() {
        FinishTutorial();
        for (int arrow = 1; arrow <= 40; ++arrow) {
            if (IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow)) mono->Active(false);
        }
        StepFrames(10);
    }
    static engine::Ref<engine::GameObject> Find(const std::shared_ptr<GameFrame::BaseUI>& window, const std::string& path) {
        auto t = window && window->viewObject ? window->viewObject->transform()->Find(path) : engine::Ref<engine::Transform>();
        return t ? t->gameObject() : nullptr;
    }
    // The first shown copy named `name` below `parent`.
    static engine::Ref<engine::GameObject> FirstShown(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
        if (!parent) return nullptr;
        auto t = parent->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto child = t->GetChild(i)->gameObject();
            if (child->activeInHierarchy() && child->name() == name) return child;
        }
        return nullptr;
    }
    std::shared_ptr<native::NativeLayer> native_;
};

// From the level-up group to the investment group: at step 8 the list shows the project the
// guide points at in full, and the hand points at it without covering anything else.
TEST_P(TutorialWindowsLayout, TheGuidedInvestmentCellIsWholeInItsList) {
    EnterGearloft();
    ChooseCar(101);
    SkipTo(4);
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger::Parse("100000000000"), 0, true);
    ASSERT_TRUE(Plays(4));
    ASSERT_TRUE(TapTarget(3));
    ASSERT_TRUE(Plays(5));
    for (int press = 0; press < 10 && State(5) != EGuideState::Over; ++press) {
        ASSERT_TRUE(TapTarget(1));
        StepFrames(5);
    }
    ASSERT_TRUE(Plays(6));
    ASSERT_TRUE(TapTarget(4));
    ASSERT_TRUE(Plays(10));
    TouchAnywhere();
    ASSERT_TRUE(Plays(11));
    ASSERT_TRUE(TapTarget(2));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("SelectAutoTypeUI"); }, 300));
    StepFrames(40);
    auto cars = Ui()->GetUI("SelectAutoTypeUI");
    auto card = FirstShown(Find(cars, "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes"), "CarTypeItem(Clone)");
    ASSERT_TRUE(card);
    ui::TapAt(ui::ScreenCenterOf(card));
    ASSERT_TRUE(Closed("SelectAutoTypeUI"));
    ASSERT_TRUE(Plays(7));
    ASSERT_TRUE(TapTarget(5));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("InvestUI"); }, 300));
    ASSERT_TRUE(Plays(8));
    StepFrames(30);
    auto cell = Target(12);
    ASSERT_TRUE(cell);
    LayoutCheck::Options o = Checks();
    o.whole = {cell};
    o.covers = {{Guide()->ImgFocus->gameObject(), cell}};
    // The dialog lies over the window by design; the guide takes no rays of its own.
    o.overlays.push_back("DialogBox");
    ExpectClean("the investments at step 8", o);
}

// Step 2 sends the player to the first stall, whose tap opens the car choice while step 3 (collect
// the stall's gold) begins: neither the guide's hand nor the lifted stall's badge lies over the
// cards, and once a car is chosen the hand is back on the stall.
TEST_P(TutorialWindowsLayout, TheCarChoiceOfTheFirstStallIsLeftUncovered) {
    EnterGearloft();
    ASSERT_TRUE(Plays(1));
    TouchAnywhere();
    ASSERT_TRUE(Plays(2));
    ASSERT_TRUE(TapTarget(1));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("SelectAutoTypeUI"); }, 300));
    ASSERT_TRUE(StepUntil([] { return State(3) == EGuideState::Runing; }, 600));
    StepFrames(120);
    auto guide = Guide();
    ASSERT_TRUE(guide && guide->ImgFocus);
    auto badge = StallGroup::I().GetStall(1)->transform()->Find("StallView");
    ASSERT_TRUE(badge);
    LayoutCheck::Options o = Checks();
    o.covers = {{guide->ImgFocus->gameObject(), nullptr}, {badge->gameObject(), nullptr}};
    ExpectClean("the car choice during step 3", o);

    auto cars = Ui()->GetUI("SelectAutoTypeUI");
    auto card = FirstShown(Find(cars, "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes"), "CarTypeItem(Clone)");
    ASSERT_TRUE(card);
    ui::TapAt(ui::ScreenCenterOf(card));
    ASSERT_TRUE(Closed("SelectAutoTypeUI"));
    StepFrames(30);
    // The step goes on over the floor: its hand shown again where the stall is.
    ASSERT_EQ(State(3), EGuideState::Runing);
    guide = Guide();
    ASSERT_TRUE(guide && guide->ImgFocus);
    EXPECT_TRUE(guide->ImgFocus->gameObject()->activeInHierarchy());
    auto hand = guide->ImgFocus->gameObject()->GetComponent<engine::UI::Graphic>();
    ASSERT_TRUE(hand);
    auto group = hand->gameObject()->GetComponentInParent<engine::UI::CanvasGroup>();
    EXPECT_TRUE(!group || group->effectiveAlpha() > 0.99f);
}

// The sign-in window: the seventh day's card spans its row, shows the diamonds with their own
// picture and keeps its texts and rewards inside it; no day's picture spills out of its card.
TEST_P(TutorialWindowsLayout, TheSeventhDayIsDrawnWholeWithItsOwnPictures) {
    EnterGearloft();
    PastTheTutorial();
    ASSERT_TRUE(Bar() && Bar()->viewObject);
    ASSERT_TRUE(ui::ClickPath("rightArea/btnSevenDay", Bar()->viewObject));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("SevenDaysInUI"); }, 300));
    StepSeconds(1.0f);
    auto window = Ui()->GetUI("SevenDaysInUI");
    auto seventh = FirstShown(Find(window, "Panel/layout"), "SevenDayItemSeven(Clone)");
    ASSERT_TRUE(seventh);
    auto diamonds = FirstShown(seventh->transform()->Find("layoutSlot")->gameObject(), "SlotRewardItem(Clone)");
    ASSERT_TRUE(diamonds);
    EXPECT_EQ(SpriteName(diamonds->transform()->Find("icon")->gameObject()), "icon_diamond");
    LayoutCheck::Options o = Checks();
    o.whole = {seventh};
    o.contained = {"SevenDayItem(Clone)", "SevenDayItemSeven(Clone)", "SlotRewardItem(Clone)"};
    ExpectClean("the sign-in window", o);
}

// The car-type button opens the blueprint page: the cards of cars not owned lay their covering
// tiles over their own pictures only, drawn with pictures of their own.
TEST_P(TutorialWindowsLayout, TheBlueprintTilesStayOnTheirCards) {
    EnterGearloft();
    ChooseCar(101);
    ChooseCar(201);
    PastTheTutorial();
    ASSERT_TRUE(Bar() && Bar()->viewObject);
    ASSERT_TRUE(ui::ClickPath("objBottom/btnCarType", Bar()->viewObject));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("AutoTypeDrawUI"); }, 300));
    StepSeconds(1.0f);
    auto window = Ui()->GetUI("AutoTypeDrawUI");
    auto cards = Find(window, "objAutoTypeDrawArea/objATDFiledArea/contentATDFiled");
    ASSERT_TRUE(cards && cards->activeInHierarchy()) << "the blueprint page is not shown";
    int covered = 0;
    for (int i = 0; i < cards->transform()->childCount(); ++i) {
        auto clock = cards->transform()->GetChild(i)->Find("objATDFiledClock");
        covered += clock && clock->gameObject()->activeInHierarchy() && clock->childCount() > 1;
    }
    EXPECT_GE(covered, 3) << "the page shows too few cars not owned to look at";
    LayoutCheck::Options o = Checks();
    o.contained = {"ATDFiledItem(Clone)"};
    ExpectClean("the blueprint page", o);
}

// The level-up sheet opened from the function bar: its captions in the device's language (its
// "+Max" choice is the game's own text in every language).
TEST_P(TutorialWindowsLayout, TheStallLevelUpSheetSpeaksTheDevicesLanguage) {
    EnterGearloft();
    ChooseCar(101);
    PastTheTutorial();
    ASSERT_TRUE(Bar() && Bar()->viewObject);
    ASSERT_TRUE(ui::ClickPath("objBottom/btnLevelUp", Bar()->viewObject));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("StallUpdateUI"); }, 300));
    StepSeconds(1.0f);
    LayoutCheck::Options o = Checks();
    o.latinWords.push_back("Max");
    // The sheet lies over the bottom row on purpose; its backdrop lets taps through to the stalls.
    o.ignored.push_back("MainSceneFunUI");
    ExpectClean("the stall level-up sheet", o);
    auto sheet = Ui()->GetUI("StallUpdateUI");
    for (const char* path : {"objUpdateArea/btnAutoUpdateBack/label", "objUpdateArea/btnStallUp/label"}) {
        SCOPED_TRACE(path);
        auto label = Find(sheet, path);
        ASSERT_TRUE(label);
        auto text = label->GetComponent<engine::UI::Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(engine::cs::HasCjk(text->text()), !GetParam().english) << text->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialWindowsLayout,
                         ::testing::Values(Device{720, 1280}, Device{1080, 2160}, Device{720, 1280, true},
                                           Device{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_Gearloft::testing
