// The windows a new player opens first, reached by taps from the play screen, as they are laid out
// at the two screen sizes the game ships for, on a Chinese and on an English phone:
//   - every mark a player reads on them (a locked skin's card and padlock, the in-use badge, a
//     switch's off badge, a greyed video button once used or while it cools down) is a picture,
//     not a flat box of colour;
//   - every button's caption keeps clear of the edges of its face in every language;
//   - the play screen's level title and the skin window's title read on every background skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "native/NativeLayer.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace DwPuzzle::testing {
namespace {

struct Phone {
    int w, h;
    bool english = false;
};

// A screen rectangle from world corners (the window canvas draws world units as screen pixels).
struct Box {
    float x0, y0, x1, y1;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

Box BoxOf(const engine::GameObject& go) {
    auto rt = go.transform().As<engine::RectTransform>();
    if (!rt) return {0, 0, 0, 0};
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// Relative luminance and contrast ratio of two colours, as screen-reading guidelines define them.
double Luminance(const engine::Color& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The mean colour of the top tenth of a sprite's picture, where the titles sit.
engine::Color TopOf(const engine::Ref<engine::Sprite>& sprite) {
    const auto tex = sprite->texture();
    const engine::Rect r = sprite->rect();
    const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.width);
    const int top = static_cast<int>(r.y + r.height) - 1;
    const int rows = std::max(1, static_cast<int>(r.height / 10));
    double cr = 0, cg = 0, cb = 0;
    int n = 0;
    for (int y = top; y > top - rows; --y) {
        for (int x = x0; x < x1; ++x, ++n) {
            const engine::Color c = tex->GetPixel(x, y);
            cr += c.r, cg += c.g, cb += c.b;
        }
    }
    return engine::Color(static_cast<float>(cr / n), static_cast<float>(cg / n), static_cast<float>(cb / n), 1.0f);
}

class WindowArt : public DwPuzzleGameTest, public ::testing::WithParamInterface<Phone> {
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
        engine::Screen::Reset();
        DwPuzzleGameTest::TearDown();
    }

    template <class T>
    std::shared_ptr<T> WaitOpen() {
        std::shared_ptr<T> window;
        StepUntil([&] { return (window = UI()->GetUI<T>()) && window->viewObject; }, 120);
        StepSeconds(0.5f);  // handlers are bound and tweens end once it has opened
        return window;
    }

    // Shown opaque images of the window, big enough to be read as a mark (a twentieth of the
    // screen's width each way) and smaller than a quarter of the screen, drawn without a picture:
    // flat boxes where a picture is meant. A filled image (a cup's water, a progress bar) is a
    // colour by design. One a line.
    static std::string FlatBoxes(const GameFrame::UIObject& window) {
        const float least = engine::Screen::width() / 20.0f;
        const float screen = static_cast<float>(engine::Screen::width()) * static_cast<float>(engine::Screen::height());
        std::string found;
        for (const auto& img : window.viewObject->GetComponentsInChildren<engine::UI::Image>()) {
            auto go = img->gameObject();
            if (!go || !go->activeInHierarchy() || !img->enabled() || img->color().a < 0.9f || img->sprite() ||
                img->type == engine::UI::Image::Type::Filled)
                continue;
            const Box b = BoxOf(*go);
            if (b.w() < least || b.h() < least || b.w() * b.h() > screen / 4) continue;
            found += go->name() + "\n";
        }
        return found;
    }

    // Shown button captions whose drawn words come closer to an edge of their button's face than
    // a tenth of the face's height. One a line, with the caption.
    static std::string CaptionsAtTheEdge(const GameFrame::UIObject& window) {
        std::string found;
        for (const auto& text : window.viewObject->GetComponentsInChildren<engine::UI::Text>()) {
            auto go = text->gameObject();
            if (!go || !go->activeInHierarchy() || !text->enabled() || go->name() != "Text") continue;
            auto parent = go->transform()->parent();
            if (!parent || !parent->gameObject()->GetComponent<engine::UI::Button>()) continue;
            const std::string words = text->visibleText();
            if (words.empty()) continue;
            const Box label = BoxOf(*go);
            const Box face = BoxOf(*parent->gameObject());
            auto rt = go->transform().As<engine::RectTransform>();
            const float local = rt ? rt->rect().width : 0;
            if (local <= 0) continue;
            const float scale = label.w() / local;
            const float size = static_cast<float>(text->resolvedFontSize()) / static_cast<float>(text->fontSize);
            const float half = text->preferredWidth() * size * scale / 2;
            const float mid = (label.x0 + label.x1) / 2;
            const float margin = std::min(mid - half - face.x0, face.x1 - (mid + half));
            if (margin < face.h() / 10) {
                found += parent->gameObject()->name() + " \"" + words + "\" " + std::to_string(margin) + " px from its edge\n";
            }
        }
        return found;
    }

    void Check(const GameFrame::UIObject& window, const std::string& name) {
        const std::string where = name + " at " + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) +
                                  (GetParam().english ? " in English" : "");
        EXPECT_EQ(FlatBoxes(window), "") << where << ": drawn as flat boxes";
        EXPECT_EQ(CaptionsAtTheEdge(window), "") << where << ": captions at their button's edge";
    }
};

TEST_P(WindowArt, TheFirstWindowsByTapsWearPicturesAndRoomyCaptions) {
    StartGame();
    // The first level won by pours, and its level-end window.
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    auto settle = WaitOpen<GameSettleUI>();
    ASSERT_TRUE(settle);
    StepSeconds(2.5f);
    Check(*settle, "GameSettleUI");
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>() && BoardReady(); }, 300));
    StepSeconds(0.5f);
    Check(*Main(), "play screen");
    // The extra cup's video, after which its button shows greyed.
    ASSERT_TRUE(Press(*Main(), "btnAddCup "));
    ASSERT_TRUE(StepUntil([&] {
        auto gray = Main()->Get("imgAddCupGray");
        return gray && gray->activeInHierarchy() && BoardReady();
    }, 600)) << "the extra cup's button never greyed";
    StepSeconds(0.5f);
    Check(*Main(), "play screen with the extra cup added");

    // The settings, with both switches off as a new player has them, then flipped on and off.
    ASSERT_TRUE(Press(*Main(), "btnSetting"));
    auto settings = WaitOpen<SettingUI>();
    ASSERT_TRUE(settings);
    Check(*settings, "SettingUI");
    ASSERT_TRUE(Press(*settings, "btnSoundSwift"));
    ASSERT_TRUE(Press(*settings, "btnVibraSwift"));
    StepFrames(2);
    Check(*settings, "SettingUI with the switches flipped");

    // The skin window from the settings: locked and owned cells on both tabs, then an unlock and
    // the coin video's cool-down.
    ASSERT_TRUE(Press(*settings, "btnSkin"));
    auto skins = WaitOpen<SkinUI>();
    ASSERT_TRUE(skins);
    Check(*skins, "SkinUI cups");
    ASSERT_TRUE(Press(*skins, "btnBgSkinLable"));
    StepFrames(2);
    Check(*skins, "SkinUI backgrounds");
    LevelControl::I().SetCoinNum(1000);
    ASSERT_TRUE(Press(*skins, "btnRandomUnlock"));
    auto unlock = WaitOpen<UnlockUI>();
    ASSERT_TRUE(unlock);
    Check(*unlock, "UnlockUI");
    ASSERT_TRUE(Press(*unlock, "btnGet"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<UnlockUI>(); }, 120));
    Check(*skins, "SkinUI after an unlock");
    ASSERT_TRUE(Press(*skins, "btnAddIconAD"));
    ASSERT_TRUE(StepUntil([&] {
        auto gray = skins->Get("btnAddIconADGray");
        return gray && gray->activeInHierarchy();
    }, 600)) << "the coin video never cooled down";
    StepSeconds(2.0f);  // the coins land
    Check(*skins, "SkinUI cooling down");
    ASSERT_TRUE(Press(*skins, "btnBack"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<SkinUI>(); }, 120));

    // The daily challenge's windows.
    UI()->Show<ChallengeLevelUI>();
    auto challenge = WaitOpen<ChallengeLevelUI>();
    ASSERT_TRUE(challenge);
    Check(*challenge, "ChallengeLevelUI");
    challenge->CloseSelf();
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<ChallengeLevelUI>(); }, 120));
    UI()->Show<ChallengeSucceedUI>();
    auto won = WaitOpen<ChallengeSucceedUI>();
    ASSERT_TRUE(won);
    Check(*won, "ChallengeSucceedUI");
}

TEST_P(WindowArt, TheTitlesReadOnEveryBackgroundSkin) {
    StartGame();
    StepSeconds(0.5f);
    // A player who owns every background picks each in turn in the skin window.
    const int n = ConfigMgr::Instance().Setting().bgskinNum;
    for (int k = 1; k <= n; ++k) SkinControl::I().unlockSkinIds.push_back(100 + k);
    ASSERT_TRUE(Press(*Main(), "btnSkin"));
    auto skins = WaitOpen<SkinUI>();
    ASSERT_TRUE(skins);
    ASSERT_TRUE(Press(*skins, "btnBgSkinLable"));
    StepFrames(2);
    auto& cells = SkinUIControl::I().skinItems;
    ASSERT_EQ(static_cast<int>(cells.size()), n);
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE("background " + std::to_string(k));
        engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(cells[static_cast<size_t>(k - 1)]->viewObject));
        StepFrames(3);
        ASSERT_EQ(SkinControl::I().CurUseBgSkinId(), k);
        const auto& bg = PreLoadControl::I().bgSprites.at(k)[0];
        ASSERT_TRUE(bg && bg->texture());
        const engine::Color top = TopOf(bg);
        auto skinTitle = skins->Get<engine::UI::Text>("texTitle");
        auto levelTitle = Main()->Get<engine::UI::Text>("texLevel");
        ASSERT_TRUE(skinTitle && levelTitle);
        EXPECT_GE(Contrast(skinTitle->color(), top), 4.5) << "the skin window's title";
        EXPECT_GE(Contrast(levelTitle->color(), top), 4.5) << "the play screen's level title";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowArt,
                         ::testing::Values(Phone{720, 1280}, Phone{1080, 2160}, Phone{720, 1280, true},
                                           Phone{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace DwPuzzle::testing
