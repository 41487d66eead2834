// Every window and screen of the water-sort game, drawn at the two screen sizes the game ships
// for on a Chinese and on an English phone, passes the layout check: nothing visible overlaps,
// nothing to tap lies off the screen, no text runs out of its rect or off the screen, nothing is
// drawn with a missing picture, and on the English phone no text is Chinese.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/GiftItem.h"
#include "games/dwpuzzle/ui/GuideUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/EvaluateUI.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/UiTestHelpers.h"

namespace DwPuzzle::testing {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
    bool english = false;
};

class Layout : public DwPuzzleGameTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        DwPuzzleGameTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        if (GetParam().english) {
            // An English phone: the launcher settles the app's language before the game starts.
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
    void ExpectClean(const std::string& screen) {
        StepFrames(3);
        // No declared overlays: each window dims the screen below it, and nothing else overlaps.
        LayoutCheck::Options options;
        options.latinOnly = GetParam().english;
        auto offences = LayoutCheck::Run(options);
        EXPECT_TRUE(offences.empty()) << screen << " at " << GetParam().w << "x" << GetParam().h
                                      << (GetParam().english ? " in English" : "") << ":\n"
                                      << LayoutCheck::Describe(offences);
    }
    template <class T>
    void CheckWindow(const std::string& name) {
        UI()->Show<T>();
        std::shared_ptr<T> window;
        ASSERT_TRUE(StepUntil([&] { return (window = UI()->GetUI<T>()) && window->viewObject; }, 120)) << name;
        StepSeconds(1.0f);  // opening tweens end
        ExpectClean(name);
        window->CloseSelf();
        ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<T>(); }, 120)) << name;
    }
};

TEST_P(Layout, EveryScreenAndWindow) {
    // The first level, with its guide, and the window that ends it.
    StartGame();
    StepSeconds(1.0f);
    ExpectClean("play screen (guided first level)");
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    std::shared_ptr<GameSettleUI> settle;
    ASSERT_TRUE(StepUntil([&] { return (settle = UI()->GetUI<GameSettleUI>()) && settle->viewObject; }, 120));
    StepSeconds(2.5f);
    ExpectClean("GameSettleUI");
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>() && BoardReady(); }, 300));

    // The second level's screen, during play with a cup lifted, and every window over it. (The
    // guide raises its cup above every window, so the windows are looked at once it is done.)
    StepSeconds(1.0f);
    ExpectClean("play screen");
    Click(0);
    StepSeconds(0.5f);
    ExpectClean("play screen with a cup lifted");
    Click(0);
    StepSeconds(0.5f);
    CheckWindow<SettingUI>("SettingUI");
    CheckWindow<SkinUI>("SkinUI");
    CheckWindow<UnlockUI>("UnlockUI");
    CheckWindow<ChallengeLevelUI>("ChallengeLevelUI");
    CheckWindow<ChallengeSucceedUI>("ChallengeSucceedUI");
    CheckWindow<GuideUI>("GuideUI");
    CheckWindow<HomeUI>("HomeUI");

    // The daily challenge's entry shows from the third level on: the second level won, the play
    // screen with the entry, the challenge window it opens, and a challenge board with its way out.
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return (settle = UI()->GetUI<GameSettleUI>()) && settle->viewObject; }, 120));
    StepSeconds(2.5f);
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>() && BoardReady(); }, 300));
    StepSeconds(1.0f);
    ASSERT_TRUE(Main()->Get("btnEnterChallenge") && Main()->Get("btnEnterChallenge")->activeInHierarchy());
    ExpectClean("play screen with the daily challenge's entry");
    ASSERT_TRUE(Press(*Main(), "btnEnterChallenge"));
    std::shared_ptr<ChallengeLevelUI> challenge;
    ASSERT_TRUE(StepUntil([&] { return (challenge = UI()->GetUI<ChallengeLevelUI>()) && challenge->viewObject; }, 120));
    StepSeconds(1.0f);
    ExpectClean("ChallengeLevelUI from the play screen");
    {
        // Its progress bar runs along the gifts, from the first gift's middle to the last's,
        // inside the window's card.
        auto box = [](const engine::Ref<engine::GameObject>& go) {
            engine::Vector3 c[4];
            go->transform().As<engine::RectTransform>()->GetWorldCorners(c);
            return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
        };
        auto& gifts = ChallengeLevelUIControl::I().giftItems;
        ASSERT_EQ(gifts.size(), 3u);
        const engine::Rect bar = box(challenge->Get("imgPro"));
        const engine::Rect card = box(challenge->Get("imgPro")->transform()->parent()->gameObject());
        const engine::Rect first = box(gifts.front()->viewObject), last = box(gifts.back()->viewObject);
        EXPECT_GE(bar.xMin(), card.xMin());
        EXPECT_LE(bar.xMax(), card.xMax());
        EXPECT_NEAR(bar.xMin(), first.center().x, 2.0f);
        EXPECT_GE(bar.xMax(), last.center().x);
        EXPECT_LE(bar.xMax(), last.xMax());
        EXPECT_GE(bar.center().y, first.yMin());
        EXPECT_LE(bar.center().y, first.yMax());
    }
    ASSERT_TRUE(Press(*challenge, "btnStart"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<ChallengeLevelUI>() && BoardReady(); }, 300));
    StepSeconds(1.0f);
    ExpectClean("play screen in the daily challenge");
    // The way out asks first; its answer brings the numbered level back.
    ASSERT_TRUE(Press(*Main(), "btnExitChallenge"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Main()->Get("objTip") && Main()->Get("objTip")->activeInHierarchy());
    ExpectClean("the challenge's leave question");
    ASSERT_TRUE(Press(*Main(), "btnOk"));
    ASSERT_TRUE(StepUntil([&] { return !Main()->Get("objTip")->activeInHierarchy() && BoardReady(); }, 300));
    StepSeconds(1.0f);
    ExpectClean("play screen after leaving the challenge");
}

// The framework's rating prompt over the play screen, as the game's gate opens it: as it shows,
// and after a low rating turned it to its feedback choice.
TEST_P(Layout, TheRatingWindow) {
    native_->SetAnswer("isShowEvaluate", true);
    StartGame();
    StepSeconds(1.0f);
    ASSERT_TRUE(GameFrame::AppUserManager::ShowEvaluate_M());
    auto* rating = GameFrame::EvaluateUI::I();
    ASSERT_TRUE(rating && rating->evaluateUIObject);
    StepSeconds(0.5f);
    ExpectClean("EvaluateUI");
    auto star = rating->evaluateUIObject->transform()->Find("New/NoChoise/1");
    ASSERT_TRUE(star);
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(star->gameObject()));
    StepSeconds(0.5f);
    ASSERT_TRUE(rating->NewBtnFeedBack && rating->NewBtnFeedBack->gameObject()->activeInHierarchy());
    ExpectClean("EvaluateUI after a low rating");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         ::testing::Values(Size{720, 1280}, Size{1080, 2160}, Size{720, 1280, true},
                                           Size{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace DwPuzzle::testing
