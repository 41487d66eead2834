// Screens a new player meets, drawn offscreen from the shipped assets: the gold-supply window with
// its three offers' icons, a car show that ends with its reward popup, and the floor's seats. Each
// writes its picture under the build folder ("screens/").
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRuntime.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/effect/GaussPanelScript.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "games/gearloft/ui/travel/AutoShowUI.h"
#include "games/gearloft/ui/welfare/GoldSupplyUI.h"
#include "games/gearloft/world/carshow/CarShowManager.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

class ShippedScreensTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        engine::Screen::SetResolution(720, 1280);
        renderer = engine::Render::Renderer::CreateOffscreen(720, 1280);
        if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    }
    void TearDown() override {
        renderer.reset();
        GearloftGameTest::TearDown();
    }
    // The build folder's "screens": the test programs live in its "tests".
    static std::filesystem::path ScreensDir() {
        auto dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "screens";
        std::filesystem::create_directories(dir);
        return dir;
    }
    engine::Render::PixelImage Shoot(const std::string& file) {
        StepFrames(1);
        renderer->DrawFrame();
        engine::Render::PixelImage shot = renderer->ReadPixels();
        EXPECT_TRUE(shot.SavePng((ScreensDir() / file).string())) << file;
        return shot;
    }
    // The colour drawn at the centre of a UI element (screen y runs up, picture rows down).
    static uint32_t CentreColour(const engine::Render::PixelImage& shot, const engine::Ref<engine::GameObject>& go) {
        engine::Vector3 corners[4];
        go->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = shot.height - static_cast<int>((corners[0].y + corners[1].y) / 2);
        return shot.At(x, y);
    }
    template <class W>
    std::shared_ptr<W> OpenWindow() {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui->Show<W>();
        EXPECT_TRUE(StepUntil([&] { return window && window->viewObject; }, 300));
        StepFrames(30);
        return window;
    }

    // The colour drawn on an element of a world-space canvas, seen through `camera`, at (fx, fy)
    // of its rect from its lower left corner.
    static uint32_t PointOf(const engine::Render::PixelImage& shot, const engine::Camera& camera,
                            const engine::Ref<engine::Transform>& element, float fx = 0.5f, float fy = 0.5f) {
        if (!element) {
            ADD_FAILURE() << "no such element";
            return 0;
        }
        engine::Vector3 corners[4];
        element.As<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vector3 p = camera.WorldToScreenPoint(corners[0] + (corners[3] - corners[0]) * fx + (corners[1] - corners[0]) * fy);
        return shot.At(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
    }
    // Luminance (0..255) of a pixel of the shot.
    static float Luma(const engine::Render::PixelImage& shot, int x, int y) {
        const uint32_t p = shot.At(x, y);
        return 0.299f * static_cast<float>(p >> 24) + 0.587f * static_cast<float>((p >> 16) & 0xFF) +
               0.114f * static_cast<float>((p >> 8) & 0xFF);
    }
    // Along row `y` of the shot: the mean luminance and the largest step between neighbours.
    static std::pair<float, float> RowLight(const engine::Render::PixelImage& shot, int y) {
        float sum = 0, step = 0;
        for (int x = 0; x < shot.width; ++x) {
            sum += Luma(shot, x, y);
            if (x > 0) step = std::max(step, std::abs(Luma(shot, x, y) - Luma(shot, x - 1, y)));
        }
        return {sum / static_cast<float>(shot.width), step};
    }

    std::unique_ptr<engine::Render::Renderer> renderer;
};

TEST_F(ShippedScreensTest, GoldSupplyWindowShowsItsThreeOffersIcons) {
    EnterGearloft();
    auto window = OpenWindow<UI::MainMenu::GoldSupplyUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->itemList.size(), 3u);
    auto shot = Shoot("gearloft_gold_supply.png");
    std::set<uint32_t> colours;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto icon = window->itemList[i]->IconImg;
        ASSERT_TRUE(icon);
        EXPECT_EQ(SpriteName(icon), "gold_supply_" + std::to_string(i + 1));
        colours.insert(CentreColour(shot, icon->gameObject()));
    }
    // Three different pictures are drawn, not one stand-in three times.
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "gold_supply"));
}

TEST_F(ShippedScreensTest, CarShowEndsWithItsRewardPopup) {
    EnterGearloft();
    FinishTutorial();
    // A producing stall whose car drives out, and a show that is ready.
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(101);
    ASSERT_TRUE(car);
    MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
    StepFrames(30);
    DataManagerPool::Instance().GetModel<CarShowManager>()->SetCountDown(0);
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Stock, engine::BigInteger(1234500), 0, true);
    auto show = OpenWindow<UI::MainMenu::AutoShowUI>();
    ASSERT_TRUE(show);
    ASSERT_TRUE(engine::testing::ui::ClickPath("objAutoShow/btnTimeCountDown", show->viewObject));
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(StepUntil([&] {
        auto popup = ui->GetUI<UI::MainMenu::PubRewardPopUI>();
        return popup && popup->viewObject;
    }, 1800));
    StepFrames(60);
    auto popup = ui->GetUI<UI::MainMenu::PubRewardPopUI>();
    ASSERT_TRUE(popup);
    Shoot("gearloft_car_show_reward.png");
    // The popup lists the show's stock and boxes, and its backdrop blurs the factory behind it.
    EXPECT_TRUE(popup->viewObject->transform()->Find("imgMask")->gameObject()->GetComponent<Gauss::GaussPanelScript>());
}

// The title window draws the logo picture of the device's language: the shipped logos carry one
// gold stud per place of their language in the list (simplified Chinese one, English three,
// Korean five), drawn where the plate is otherwise blue.
TEST_F(ShippedScreensTest, TitleWindowDrawsTheLogoOfTheLanguage) {
    // The launcher's languages: the five the game ships.
    LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                   LocalELangLibrary::JA | LocalELangLibrary::KO,
                               ELangType::ZH_CN);
    EnterGearloft();
    FinishTutorial();
    const struct {
        ELangType language;
        int studs;
        const char* file;
    } cases[] = {{ELangType::EN, 3, "gearloft_title_en.png"}, {ELangType::KO, 5, "gearloft_title_ko.png"},
                 {ELangType::ZH_CN, 1, "gearloft_title_zh_cn.png"}};
    auto ui = GameFrameEntry::GetModule<UIModule>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GameFrameEntry::GetModule<LangModule>()->SetLangType(c.language);
        auto title = OpenWindow<UI::MainPanelUI>();
        ASSERT_TRUE(title);
        const auto shot = Shoot(c.file);
        auto logo = title->viewObject->transform()->Find("imgLogo");
        ASSERT_TRUE(logo);
        engine::Vector3 corners[4];
        logo.As<engine::RectTransform>()->GetWorldCorners(corners);
        const float width = corners[2].x - corners[0].x, height = corners[1].y - corners[0].y;
        // The studs' centres on the 256 x 96 picture: 19 + 16 k across, 13 down.
        for (int k = 0; k < 5; ++k) {
            const int x = static_cast<int>(corners[0].x + width * (19.0f + 16.0f * static_cast<float>(k)) / 256.0f);
            const int y = shot.height - static_cast<int>(corners[1].y - height * 13.0f / 96.0f);
            const uint32_t p = shot.At(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF), b = static_cast<int>((p >> 8) & 0xFF);
            const bool gold = r > 200 && g > 160 && b < 140;
            const bool blue = b > r + 40;
            EXPECT_TRUE(k < c.studs ? gold : blue) << "stud " << k << ": " << r << "," << g << "," << b;
        }
        ui->CloseForName("MainPanelUI");
        ASSERT_TRUE(StepUntil([&] { return !ui->GetUI("MainPanelUI"); }, 300));
    }
}

// The reward popup's backdrop dims the factory behind it and blurs it: along the function bar,
// outside the popup's own glow and panel, the screen is darker and its sharp edges are gone.
TEST_F(ShippedScreensTest, RewardPopupDimsAndBlursTheScreenBehindIt) {
    EnterGearloft();
    FinishTutorial();
    StepFrames(30);
    const auto before = Shoot("gearloft_reward_before.png");
    std::vector<RewardItemData> rewards{RewardItemData(ItemConst::diamond, engine::Box(5))};
    ItemsControl::openRewardWindow(rewards, PlayFunc::Normal);
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(StepUntil([&] {
        auto popup = ui->GetUI<UI::MainMenu::PubRewardPopUI>();
        return popup && popup->viewObject;
    }, 300));
    StepFrames(60);
    const auto after = Shoot("gearloft_reward_backdrop.png");
    // The function bar's row of buttons, below the popup.
    auto bar = ui->GetUI("MainSceneFunUI");
    ASSERT_TRUE(bar && bar->viewObject);
    auto button = bar->viewObject->transform()->Find("objBottom/btnInvest");
    ASSERT_TRUE(button);
    engine::Vector3 corners[4];
    button.As<engine::RectTransform>()->GetWorldCorners(corners);
    const int row = before.height - static_cast<int>((corners[0].y + corners[1].y) / 2);
    const auto [lightBefore, edgeBefore] = RowLight(before, row);
    const auto [lightAfter, edgeAfter] = RowLight(after, row);
    ASSERT_GT(edgeBefore, 20.0f) << "the bar shows no edges to blur";
    EXPECT_LT(lightAfter, 0.5f * lightBefore);
    // Dimming alone would keep a third of each edge; the blur spreads them out far more.
    EXPECT_LT(edgeAfter, 0.15f * edgeBefore) << edgeBefore << " -> " << edgeAfter;
}


// The floor of a new factory: each seat drawn from its picture (the open one under its red and
// white awning, not the blank stand-in), the open seat's "+" and price on its bay, and once its
// car is chosen the production bar along its road.
TEST_F(ShippedScreensTest, FloorDrawsTheSeatsPicturesAndTheirPanels) {
    EnterGearloft();
    FinishTutorial();
    StepFrames(30);
    const auto shot = Shoot("gearloft_floor.png");
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // A point of a stall's seat, (u, v) across and down from its top left corner (3.0 x 2.2).
    auto seatPixel = [&](const engine::Render::PixelImage& image, int id, float u, float v) {
        auto stall = StallGroup::I().GetStall(id);
        const engine::Vector3 centre = stall->transform()->position();
        const engine::Vector3 p = camera->WorldToScreenPoint(centre + engine::Vector3(3.0f * (u - 0.5f), 2.2f * (0.5f - v), 0));
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    };
    auto red = [](uint32_t p) { return (p >> 24) > 160 && ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110; };
    // The awning's stripes along the open seat's top: red ones among them.
    int redStripes = 0;
    for (int i = 0; i < 10; ++i) redStripes += red(seatPixel(shot, 1, 0.05f + 0.1f * static_cast<float>(i), 0.12f)) ? 1 : 0;
    EXPECT_GE(redStripes, 3);
    // A locked seat shows its grey awning, no red.
    EXPECT_FALSE(red(seatPixel(shot, 2, 0.05f, 0.12f)));
    auto view = StallGroup::I().GetStall(1)->transform()->Find("StallView");
    ASSERT_TRUE(view);
    const uint32_t plus = PointOf(shot, *camera, view->Find("unSelectedObj/openBg"), 0.15f, 0.15f);
    EXPECT_TRUE(((plus >> 16) & 0xFF) > (plus >> 24) + 40) << std::hex << plus << ": the open seat's \"+\" is not drawn";

    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(101);
    ASSERT_TRUE(car);
    MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
    StepFrames(60);
    const auto producing = Shoot("gearloft_floor_producing.png");
    const uint32_t bar = PointOf(producing, *camera, view->Find("selectedObj/prgressBg"));
    // The bar's dark groove or its green fill, where the road's grey was.
    const uint32_t road = seatPixel(shot, 1, 0.5f, 0.86f);
    EXPECT_NE(bar, road) << std::hex << bar;
    EXPECT_TRUE(red(seatPixel(producing, 1, 0.05f, 0.12f)));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
