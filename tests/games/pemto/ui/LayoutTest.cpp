// The ball game's play screen and every window, drawn at the two screen sizes the game ships for
// on a Chinese and on an English phone, pass the layout check: nothing visible overlaps, nothing
// to tap lies off the screen, no text runs out of its rect or off the screen, nothing is drawn
// with a missing picture, and on the English phone no text is Chinese.
#include <functional>
#include <string>

#include "engine/ui/Screen.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "native/NativeLayer.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"
#include "tests/support/LayoutCheck.h"

namespace Proj_pemto::testing {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
    bool english = false;
};

class PemtoLayout : public PemtoPlay, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        PemtoPlay::SetUp();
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
        PemtoPlay::TearDown();
    }
    void ExpectClean(const std::string& screen) {
        StepFrames(3);
        LayoutCheck::Options o;
        // The anti-addiction notice of the home screen runs across its bar, clipped by it, on purpose.
        o.ignored = {"AntiAddictionTxt"};
        o.latinOnly = GetParam().english;
        auto offences = LayoutCheck::Run(o);
        EXPECT_TRUE(offences.empty()) << screen << " at " << GetParam().w << "x" << GetParam().h
                                      << (GetParam().english ? " in English" : "") << ":\n"
                                      << LayoutCheck::Describe(offences);
    }
    // Opens a window the way `open` does, looks at it once its opening has played, closes it.
    template <class T>
    void CheckWindow(const std::string& name, const std::function<void()>& open) {
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(StepUntil([] { return Open<T>() && Open<T>()->viewObject; }, 200)) << name << " never opened";
        StepSeconds(1.0f);
        ExpectClean(name);
        if (auto w = Open<T>()) w->CloseSelf();
        StepUntil([] { return !Open<T>(); }, 200);
        StepFrames(10);
    }
    template <class T>
    void CheckWindow(const std::string& name, engine::BoxArray args = {}) {
        CheckWindow<T>(name, [args] { Windows()->Show<T>(args); });
    }
};

TEST_P(PemtoLayout, PlayScreenAndEveryWindow) {
    EnterGame();
    StepSeconds(1.0f);
    ExpectClean("play screen");
    // During play: two balls of a number meet on the table and merge.
    PlacePair(2);
    StepSeconds(1.0f);
    ExpectClean("play screen after a merge");
    CheckWindow<PauseUI>("PauseUI");
    CheckWindow<GameSettleUI>("GameSettleUI", [] { PemtoWindows::openSettleUI(); });
    CheckWindow<RescueUI>("RescueUI");
    CheckWindow<OpenPropUI>("OpenPropUI");
    CheckWindow<PassLevelUI>("PassLevelUI", [] { PemtoWindows::openPassLevelUI(0, 0); });
    // The level reward, as a box of the level-pass window opens it.
    PemtoWindows::openPassLevelUI(0, 0);
    ASSERT_TRUE(StepUntil([] { return Open<PassLevelUI>() && Open<PassLevelUI>()->viewObject; }, 200));
    StepSeconds(1.0f);
    CheckWindow<RewardUI>("RewardUI", [] { Open<PassLevelUI>()->GetReward(); });
    CheckWindow<CompoundUI>("CompoundUI", [] { PemtoWindows::openCompoundUI(5); });
    CheckWindow<BallToolUI>("BallToolUI", {engine::Box(Ball::BallType::ColorBall)});
    CheckWindow<SkinUI>("SkinUI", [] { PemtoWindows::openSkinUI(); });
    CheckWindow<NeltStartUI>("NeltStartUI", [] { PemtoWindows::openNeltStartUI(); });
    CheckWindow<TaskPublishUI>("TaskPublishUI", {engine::Box(false)});
    CheckWindow<TaskInfoUI>("TaskInfoUI");
    CheckWindow<TaskSucUI>("TaskSucUI", [] { PemtoWindows::openTaskSucUI(); });
    CheckWindow<TaskFailUI>("TaskFailUI", [] { PemtoWindows::openTaskFailUI(); });
    CheckWindow<HomeUI>("HomeUI");
    // A 2D guide pointing at a tool button of the play screen, ended by its message.
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(main && main->btnColorBall);
    Windows()->Show<GuideUI>({engine::Box(main->btnColorBall->gameObject()), engine::Box(false)});
    ASSERT_TRUE(StepUntil([] { return Open<GuideUI>() && Open<GuideUI>()->viewObject; }, 200));
    StepSeconds(1.0f);
    ExpectClean("GuideUI");
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GuideUI_GuideOver);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PemtoLayout,
                         ::testing::Values(Size{720, 1280}, Size{1080, 2160}, Size{720, 1280, true},
                                           Size{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_pemto::testing
