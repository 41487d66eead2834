// The level-end window and the other popups as they are drawn, at the two screen sizes the game
// ships for, on a Chinese and on an English phone: the first level is won by pours, the level-end
// window opens over the board, then each popup in turn; nothing of a popup is drawn with the plain
// white picture where its view meant a colour of its own (its card wears its picture), and the
// dim backdrop stays translucent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WhiteDraws.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "native/NativeLayer.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

namespace DwPuzzle::testing {
namespace {

struct Screen {
    int w, h;
    bool english = false;
};

class SettleWindowDrawn : public DwPuzzleGameTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DwPuzzleGameTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        if (GetParam().english) {
            native_->SetAnswer("getSystemLanguage", 0);
            using GameFrame::LocalELangLibrary;
            GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                      LocalELangLibrary::EN | LocalELangLibrary::JA |
                                                      LocalELangLibrary::KO,
                                                  GameFrame::ELangType::ZH_CN);
        }
    }
    void TearDown() override {
        engine::UI::WhiteDraws::SetRecording(false);
        engine::Screen::Reset();
        DwPuzzleGameTest::TearDown();
    }
    // Draws the frame with `window` open: no graphic of it is drawn plain white, its backdrop
    // dims without hiding; the frame is kept in the build folder's "screens" for a look.
    void ExpectDrawnWithPictures(engine::Render::Renderer& renderer, const GameFrame::BaseUI& window,
                                 const std::string& name) {
        engine::UI::WhiteDraws::SetRecording(true);
        renderer.DrawFrame();
        const auto shot = renderer.ReadPixels();
        engine::UI::WhiteDraws::SetRecording(false);
        std::string offences;
        for (const auto& drawn : engine::UI::WhiteDraws::LastFrame()) {
            auto go = drawn.component->gameObject();
            auto graphic = drawn.component.As<engine::UI::Graphic>();
            if (!go || !graphic || !Under(*go, *window.viewObject)) continue;
            // A tint of the plain picture is a colour the view chose; near-white and opaque is none.
            const engine::Color c = graphic->color();
            if (c.a > 0.9f && c.r > 0.9f && c.g > 0.9f && c.b > 0.9f)
                offences += engine::UI::WhiteDraws::PathOf(*drawn.component) + "\n";
        }
        EXPECT_EQ(offences, "") << name << ": drawn plain white";
        // The backdrop (the root's image, or the first child's where the root has none).
        auto backdrop = window.viewObject->GetComponent<engine::UI::Image>();
        if (!backdrop && window.viewObject->transform()->childCount() > 0)
            backdrop = window.viewObject->transform()->GetChild(0)->gameObject()->GetComponent<engine::UI::Image>();
        ASSERT_TRUE(backdrop) << name;
        EXPECT_LT(backdrop->color().a, 0.9f) << name;
        EXPECT_GT(backdrop->color().a, 0.2f) << name;

        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        if (const size_t gone = self.find(" (deleted)"); gone != std::string::npos) self.resize(gone);
        const auto dir = std::filesystem::path(self).parent_path().parent_path() / "screens";
        std::filesystem::create_directories(dir);
        shot.SavePng((dir / ("dwpuzzle_" + name + "_" + std::to_string(GetParam().w) + "x" +
                             std::to_string(GetParam().h) + (GetParam().english ? "_en" : "") + ".png"))
                         .string());
    }
    template <class T>
    void CheckPopup(engine::Render::Renderer& renderer, const std::string& name, engine::BoxArray args = {}) {
        UI()->Show<T>(std::move(args));
        std::shared_ptr<T> window;
        ASSERT_TRUE(StepUntil([&] { return (window = UI()->GetUI<T>()) && window->viewObject; }, 120)) << name;
        StepSeconds(1.0f);  // opening tweens end
        ExpectDrawnWithPictures(renderer, *window, name);
        window->CloseSelf();
        ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<T>(); }, 120)) << name;
    }
    static bool Under(const engine::GameObject& go, const engine::GameObject& root) {
        for (auto t = go.transform(); t; t = t->parent()) {
            if (t->gameObject().get() == &root) return true;
        }
        return false;
    }
};

TEST_P(SettleWindowDrawn, ItsPanelAndBackdropAreNotPlainWhiteNorThoseOfTheOtherPopups) {
    auto renderer = engine::Render::Renderer::CreateOffscreen(GetParam().w, GetParam().h);
    if (!renderer) GTEST_SKIP() << "no EGL device could be made: " << engine::Render::GpuContext::lastError();
    StartGame();
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<GameSettleUI> settle;
    ASSERT_TRUE(StepUntil([&] { return (settle = UI()->GetUI<GameSettleUI>()) && settle->viewObject; }, 120));
    StepSeconds(2.5f);
    ExpectDrawnWithPictures(*renderer, *settle, "GameSettleUI");
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>() && BoardReady(); }, 300));
    StepSeconds(1.0f);

    CheckPopup<SettingUI>(*renderer, "SettingUI");
    // Opened as a bought skin opens it, with the skin's picture.
    ASSERT_FALSE(PreLoadControl::I().cupSprites.empty());
    CheckPopup<UnlockUI>(*renderer, "UnlockUI", {engine::Box(PreLoadControl::I().cupSprites.rbegin()->second[2])});
    CheckPopup<ChallengeLevelUI>(*renderer, "ChallengeLevelUI");
    CheckPopup<ChallengeSucceedUI>(*renderer, "ChallengeSucceedUI");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettleWindowDrawn,
                         ::testing::Values(Screen{720, 1280}, Screen{1080, 2160}, Screen{720, 1280, true},
                                           Screen{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace DwPuzzle::testing
