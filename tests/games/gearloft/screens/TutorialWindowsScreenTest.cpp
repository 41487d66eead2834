// Windows a new player meets on the way through the tutorial, drawn offscreen from the shipped
// assets on a Chinese and on an English phone at both screen sizes, reached by taps: the
// investments at the step that points at a project, the car choice the first stall opens, the
// sign-in window and the blueprint page. Each test looks at what the frame shows where it matters
// and writes the frame under the build folder ("screens/gearloft_<window>_<size>[_en].png").
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;

struct Device {
    int w, h;
    bool english;
};

struct Rgb {
    int r, g, b;
};

class TutorialWindowsScreenTest : public GearloftGameTest, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        // The phone's language as its native layer reports it (0 English, 1 simplified Chinese).
        const int language = GetParam().english ? 0 : 1;
        LangModule::systemLanguageProvider = [language] { return language; };
        LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                       LocalELangLibrary::JA | LocalELangLibrary::KO,
                                   ELangType::ZH_CN);
        renderer = engine::Render::Renderer::CreateOffscreen(GetParam().w, GetParam().h);
        if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    }
    void TearDown() override {
        renderer.reset();
        engine::Screen::Reset();
        GearloftGameTest::TearDown();
    }
    engine::Render::PixelImage Shoot(const std::string& window) {
        StepFrames(1);
        renderer->DrawFrame();
        engine::Render::PixelImage shot = renderer->ReadPixels();
        auto dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "screens";
        std::filesystem::create_directories(dir);
        const std::string file = "gearloft_" + window + "_" + std::to_string(GetParam().w) + "x" +
                                 std::to_string(GetParam().h) + (GetParam().english ? "_en" : "") + ".png";
        EXPECT_TRUE(shot.SavePng((dir / file).string())) << file;
        return shot;
    }
    // The element's rect on the screen, y up: lower left and upper right corners.
    static void Corners(const engine::Ref<engine::GameObject>& go, engine::Vector3& lo, engine::Vector3& hi) {
        engine::Vector3 c[4];
        go->transform().As<engine::RectTransform>()->GetWorldCorners(c);
        lo = c[0];
        hi = c[2];
    }
    // The colour drawn at (fx, fy) of the element's rect, from its lower left corner.
    static Rgb At(const engine::Render::PixelImage& shot, const engine::Ref<engine::GameObject>& go, float fx, float fy) {
        engine::Vector3 lo, hi;
        Corners(go, lo, hi);
        return Pixel(shot, lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy);
    }
    // The colour drawn at a screen point, y up.
    static Rgb Pixel(const engine::Render::PixelImage& shot, float x, float y) {
        const uint32_t p = shot.At(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
    }
    static bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static std::string Text(const Rgb& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    static EGuideState State(int id) { return GuideSystem::I().dataManager->Get(id)->state; }
    static std::shared_ptr<UI::GuideUI> Guide() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    bool Plays(int id) {
        return StepUntil([id] { return State(id) == EGuideState::Runing; }, 600) &&
               StepUntil([id] { return Guide() && Guide()->presentGuideData && Guide()->presentGuideData->SID == id; }, 300) &&
               StepUntil([] { return GuideSystem::I().showWholeTxt; }, 900);
    }
    static bool IsOpen(const std::string& name) {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI(name) && ui->GetUI(name)->viewObject;
    }
    static std::shared_ptr<GameFrame::BaseUI> Window(const std::string& name) {
        return GameFrameEntry::GetModule<UIModule>()->GetUI(name);
    }
    static engine::Ref<engine::GameObject> Find(const std::string& window, const std::string& path) {
        auto w = Window(window);
        auto t = w && w->viewObject ? w->viewObject->transform()->Find(path) : engine::Ref<engine::Transform>();
        return t ? t->gameObject() : nullptr;
    }
    static engine::Ref<engine::GameObject> FirstShown(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                                      int skip = 0) {
        if (!parent) return nullptr;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            auto child = parent->transform()->GetChild(i)->gameObject();
            if (child->activeInHierarchy() && child->name() == name && skip-- == 0) return child;
        }
        return nullptr;
    }
    static void SkipTo(int id) {
        for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
            if (sid < id) step->state = EGuideState::Over;
        }
        GuideSystem::I().SendGuideOver();
    }
    static void ChooseCar(int carId) {
        auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        ASSERT_TRUE(car);
        MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
    }
    static engine::Ref<engine::GameObject> Target(int arrow) {
        IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow);
        return mono ? mono->Target() : nullptr;
    }
    ::testing::AssertionResult TapTarget(int arrow) {
        auto target = Target(arrow);
        if (!target || !target->activeInHierarchy()) return ::testing::AssertionFailure() << "no arrow target " << arrow;
        if (target->GetComponentInParent<engine::UI::Canvas>()) {
            ui::TapAt(ui::ScreenCenterOf(target));
            return ::testing::AssertionSuccess();
        }
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(target->transform()->position());
        engine::InputInjector::TouchBegin(0, {p.x, p.y});
        StepFrames(2);
        engine::InputInjector::TouchEnd(0, {p.x, p.y});
        StepFrames(2);
        return ::testing::AssertionSuccess();
    }
    // A player past the tutorial: every step over and what its steps lifted back in its place.
    void PastTheTutorial() {
        FinishTutorial();
        for (int arrow = 1; arrow <= 40; ++arrow) {
            if (IArrowTargetMono* mono = GuideSystem::I().GetArrowMono(arrow)) mono->Active(false);
        }
        StepFrames(10);
    }
    bool TapBar(const std::string& path) {
        auto bar = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::MainSceneFunUI>();
        return bar && bar->viewObject && ui::ClickPath(path, bar->viewObject);
    }

    std::unique_ptr<engine::Render::Renderer> renderer;
};

// Step 8 points at the project that makes the first stall produce by itself: its cell, stall
// line and description included, is drawn whole at the top of the list.
TEST_P(TutorialWindowsScreenTest, TheGuidedProjectIsDrawnWholeAtTheTopOfTheInvestments) {
    EnterGearloft();
    ChooseCar(101);
    SkipTo(7);
    // The second stall's car opens the investments, whose group starts.
    ChooseCar(201);
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(100000), 0, true);
    ASSERT_TRUE(Plays(7));
    ASSERT_TRUE(TapTarget(5));
    ASSERT_TRUE(StepUntil([] { return IsOpen("InvestUI"); }, 300));
    ASSERT_TRUE(Plays(8));
    StepFrames(30);
    auto cell = Target(12);
    ASSERT_TRUE(cell);
    const auto shot = Shoot("invest_step8");
    auto list = Find("InvestUI", "objInvestArea/scvMoneyInvestProject");
    ASSERT_TRUE(list);
    engine::Vector3 cellLo, cellHi, listLo, listHi;
    Corners(cell, cellLo, cellHi);
    Corners(list, listLo, listHi);
    EXPECT_LE(cellHi.y, listHi.y + 1) << "the cell starts above the list";
    // Its stall line, at the cell's upper left, is drawn in the cell's own colour, not the list's.
    const Rgb insideTop = At(shot, cell, 0.03f, 0.93f);
    const Rgb belowCell = Pixel(shot, cellLo.x + (cellHi.x - cellLo.x) * 0.03f, cellLo.y - 4);
    EXPECT_FALSE(Near(insideTop, belowCell, 4)) << Text(insideTop) << " is the list's own " << Text(belowCell);
}

// The first stall's tap opens the car choice while step 3 starts: the cards are drawn as they
// are, with neither the guide's hand nor the stall's badge over the first of them.
TEST_P(TutorialWindowsScreenTest, TheCarChoiceOfTheFirstStallShowsItsCardsUncovered) {
    EnterGearloft();
    ASSERT_TRUE(Plays(1));
    InputManager::Instance()->TouchBeginEvent.Invoke(10.0f, 10.0f);
    ASSERT_TRUE(Plays(2));
    ASSERT_TRUE(TapTarget(1));
    ASSERT_TRUE(StepUntil([] { return IsOpen("SelectAutoTypeUI"); }, 300));
    ASSERT_TRUE(StepUntil([] { return State(3) == EGuideState::Runing; }, 600));
    StepFrames(120);
    const auto shot = Shoot("car_choice_step3");
    auto card = FirstShown(Find("SelectAutoTypeUI", "objSelectAutoType/scrollViewCarTypes/Viewport/contentCarTypes"),
                           "CarTypeItem(Clone)");
    ASSERT_TRUE(card);
    // Nothing of the card in the hand's skin or the badge's green (the hand alone would cover
    // hundreds of the points looked at; a few of the coins' lit edges come near its skin).
    engine::Vector3 lo, hi;
    Corners(card, lo, hi);
    int hand = 0, badge = 0;
    for (float y = lo.y + 2; y < hi.y - 2; y += 2) {
        for (float x = lo.x + 2; x < hi.x - 2; x += 2) {
            const Rgb c = Pixel(shot, x, y);
            hand += Near(c, {255, 213, 170}, 16);
            badge += c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60;
        }
    }
    EXPECT_LT(hand, 20) << "the guide's hand lies on the first card";
    EXPECT_LT(badge, 20) << "the stall's badge lies on the first card";
}

// The sign-in window: the seventh day's diamonds wear the same picture as the first day's, and
// the row of the seventh day is one card from side to side.
TEST_P(TutorialWindowsScreenTest, TheSeventhDayShowsItsDiamondsPicture) {
    EnterGearloft();
    PastTheTutorial();
    ASSERT_TRUE(TapBar("rightArea/btnSevenDay"));
    ASSERT_TRUE(StepUntil([] { return IsOpen("SevenDaysInUI"); }, 300));
    StepFrames(90);
    const auto shot = Shoot("seven_days");
    auto layout = Find("SevenDaysInUI", "Panel/layout");
    auto first = FirstShown(layout, "SevenDayItem(Clone)");
    auto seventh = FirstShown(layout, "SevenDayItemSeven(Clone)");
    ASSERT_TRUE(first && seventh);
    auto diamonds = FirstShown(seventh->transform()->Find("layoutSlot")->gameObject(), "SlotRewardItem(Clone)");
    ASSERT_TRUE(diamonds);
    // The purple face of the diamond picture, a little in from its left edge and above its middle.
    const Rgb day1 = At(shot, first->transform()->Find("icon")->gameObject(), 0.15f, 0.6f);
    const Rgb day7 = At(shot, diamonds->transform()->Find("icon")->gameObject(), 0.15f, 0.6f);
    EXPECT_TRUE(Near(day1, day7, 20)) << "day 7 " << Text(day7) << ", day 1 " << Text(day1);
    EXPECT_GT(day7.b, day7.g + 40) << Text(day7);
    // The card's background runs under both ends of the row.
    const Rgb left = At(shot, seventh, 0.03f, 0.5f), right = At(shot, seventh, 0.97f, 0.5f);
    EXPECT_TRUE(Near(left, right, 4)) << Text(left) << " / " << Text(right);
}

// The blueprint page: a car not owned has its picture under tiles of blueprint paper, and
// nothing of its tiles lies in the gap beside its card.
TEST_P(TutorialWindowsScreenTest, TheBlueprintTilesAreDrawnOnTheirCardsOnly) {
    EnterGearloft();
    ChooseCar(101);
    ChooseCar(201);
    PastTheTutorial();
    ASSERT_TRUE(TapBar("objBottom/btnCarType"));
    ASSERT_TRUE(StepUntil([] { return IsOpen("AutoTypeDrawUI"); }, 300));
    StepFrames(90);
    const auto shot = Shoot("blueprints");
    auto cards = Find("AutoTypeDrawUI", "objAutoTypeDrawArea/objATDFiledArea/contentATDFiled");
    ASSERT_TRUE(cards);
    // The second card of the first row: a car not owned.
    auto card = FirstShown(cards, "ATDFiledItem(Clone)", 1);
    ASSERT_TRUE(card);
    auto clock = card->transform()->Find("objATDFiledClock");
    ASSERT_TRUE(clock && clock->gameObject()->activeInHierarchy());
    auto tile = FirstShown(clock->gameObject(), "imgATDFiledClockPart(Clone)");
    ASSERT_TRUE(tile);
    // Blueprint paper, in from the tile's lower right corner (its padlock is in the middle, the
    // card's quality badge over its upper left).
    const Rgb paper = At(shot, tile, 0.8f, 0.3f);
    EXPECT_GT(paper.b, paper.r + 60) << Text(paper);
    // The gap right of the card, level with the tiles, shows the page, as the gap beside the
    // card's name does.
    engine::Vector3 lo, hi, tileLo, tileHi;
    Corners(card, lo, hi);
    Corners(tile, tileLo, tileHi);
    const float gap = hi.x + (hi.x - lo.x) * 0.02f;
    const Rgb byTiles = Pixel(shot, gap, (tileLo.y + tileHi.y) / 2);
    const Rgb byName = Pixel(shot, gap, lo.y + (hi.y - lo.y) * 0.08f);
    EXPECT_TRUE(Near(byTiles, byName, 6)) << "beside the tiles " << Text(byTiles) << ", beside the name " << Text(byName);
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialWindowsScreenTest,
                         ::testing::Values(Device{720, 1280, false}, Device{1080, 2160, false}, Device{720, 1280, true},
                                           Device{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_Gearloft::testing
