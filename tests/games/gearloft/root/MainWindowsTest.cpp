// The settings window and the purchase waiting windows, opened in the running game and
// pressed through the event system.
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/VoiceType.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "games/gearloft/ui/main/IapWindows.h"
#include "games/gearloft/ui/main/SettingUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;

// Gives the tests a typed way to open a window and wait for its view, control over the SDK's
// function switches, and a record of volume announcements.
class MainWindowsTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        // The query looks into open each time it is asked, so a test can change the set later. It
        // is installed after the base SetUp, which resets PLXSDKManager.
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
    }
    // Shows a window and waits for its view, since the window object is there before the view is.
    // A timeout is recorded without stopping the test and the window is still returned, so callers
    // check it before use.
    template <class T>
    std::shared_ptr<T> OpenWindow(engine::BoxArray args = {}) {
        auto window = GameFrameEntry::GetModule<UIModule>()->Show<T>(std::move(args));
        EXPECT_TRUE(StepUntil([&] { return window && window->viewObject; }));
        StepFrames(40);  // past the opening fade
        return window;
    }
    bool IsOpen(const std::string& name) { return GameFrameEntry::GetModule<UIModule>()->GetUI(name) != nullptr; }
    // Records each announcement as a pair of voice type and volume, in order of arrival. Messages
    // without exactly two values are skipped. The listener captures the fixture, and the Reset in
    // TearDown removes it before the fixture goes away.
    void ListenVolume() {
        MsgDispatcher::AddEventListener("GlobalVolumeChange", MsgDispatcher::EventHandler([this](const engine::BoxArray* a) {
            if (a && a->size() == 2) volumes.emplace_back((*a)[0].Get<VoiceType>(), (*a)[1].Get<float>());
        }));
    }

    // Empty to begin with, so a test that adds nothing runs with every switch answered as off.
    std::set<SDKOpenFunction> open;
    std::vector<std::pair<VoiceType, float>> volumes;
};

TEST_F(MainWindowsTest, SwitchesFlipVolumesAndAnnounceThem) {
    EnterGearloft();
    // Both volumes are set before the listener is added, so these two changes do not appear in the
    // recorded list.
    GlobalData::SetMusicGameVolume(0.5f);
    GlobalData::SetSoundGameVolume(0.0f);
    ListenVolume();
    auto window = OpenWindow<UI::SettingUI>();
    ASSERT_TRUE(window && window->MusicBG && window->SoundBG);
    // A stored value between 0 and 1 counts as on.
    EXPECT_EQ(window->MusicBG->color(), window->openColor);
    EXPECT_EQ(window->SoundBG->color(), engine::Color::black());

    auto icon = [](const engine::Ref<engine::UI::Button>& b) { return SpriteName(b); };
    // The sprite names run across the buttons: the music button shows iconAudioEffect and the
    // sound button iconAudioBGM.
    EXPECT_EQ(icon(window->MusicBtn), "iconAudioEffect_Open");
    EXPECT_EQ(icon(window->SoundBtn), "iconAudioBGM_Close");

    ASSERT_TRUE(ui::ClickPath("Panel/MusicBG/MusicBtn", window->viewObject));
    // A tap on a switch that is on gives 0, and the next tap gives full volume. The 0.5 from
    // before is not restored.
    EXPECT_EQ(GlobalData::MusicGameVolume(), 0.0f);
    EXPECT_EQ(window->MusicBG->color(), engine::Color::black());
    // The colour is checked straight after the tap, the icon only two frames later.
    StepFrames(2);
    EXPECT_EQ(icon(window->MusicBtn), "iconAudioEffect_Close");
    ASSERT_TRUE(ui::ClickPath("Panel/MusicBG/MusicBtn", window->viewObject));
    EXPECT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    ASSERT_TRUE(ui::ClickPath("Panel/SoundBG/SoundBtn", window->viewObject));
    EXPECT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_EQ(window->SoundBG->color(), window->openColor);
    // Three taps must give exactly three announcements in this order, so a doubled or missing
    // message fails as well.
    const std::vector<std::pair<VoiceType, float>> expected{
        {VoiceType::Music, 0.0f}, {VoiceType::Music, 1.0f}, {VoiceType::Sound, 1.0f}};
    EXPECT_EQ(volumes, expected);

    ASSERT_TRUE(ui::ClickPath("Panel/CloseBtn", window->viewObject));
    EXPECT_TRUE(StepUntil([this] { return !IsOpen("SettingUI"); }));
}

TEST_F(MainWindowsTest, ServiceButtonsFollowTheirSwitchesAndTheLanguage) {
    struct Case {
        ELangType language;
        bool iap;
        bool agreementRows;
    };
    // The purchase switch decides the restore button and the language decides the agreement rows.
    // All four combinations are tried to show that neither affects the other.
    for (const Case& c : {Case{ELangType::ZH_CN, true, true}, Case{ELangType::ZH_CN, false, true},
                          Case{ELangType::EN, true, false}, Case{ELangType::EN, false, false}}) {
        // Packs both inputs into one number: the last digit is the purchase switch and the digits
        // before it are the language value.
        SCOPED_TRACE(static_cast<int>(c.language) * 10 + c.iap);
        open = {SDKOpenFunction::ShowShare, SDKOpenFunction::ShowFeedback, SDKOpenFunction::ShowPolicy,
                SDKOpenFunction::ShowUserProtocol};
        if (c.iap) open.insert(SDKOpenFunction::isSupportIap);
        // The game is entered once, on the first case, after the switches have been filled in.
        // Later cases go on in the same run.
        if (!MineGameMain::EnterGame) EnterGearloft();
        // Switch states are read once per run; each case stands for another run's answer.
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::isSupportIap, c.iap);
        GameFrameEntry::GetModule<LangModule>()->SetLangType(c.language);
        // Opened anew for each case, after the language and the switch are set, so that the window
        // is built with them.
        auto window = OpenWindow<UI::SettingUI>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->btn_RestorePur->gameObject()->activeSelf(), c.iap);
        EXPECT_EQ(window->AgreementBtnParent->activeSelf(), c.agreementRows);
        EXPECT_EQ(window->PrivacyBtnParent->activeSelf(), c.agreementRows);
        EXPECT_TRUE(window->ShareBtn->gameObject()->activeSelf());
        EXPECT_EQ(window->ShareBtn->transform()->Find("Border")->gameObject()->activeSelf(), c.agreementRows);
        window->Close_Click();
        // The window must be gone before the next case, or the next Show could meet the one still
        // closing.
        ASSERT_TRUE(StepUntil([this] { return !IsOpen("SettingUI"); }));
    }
    // With the switch off the share button stays hidden.
    open.clear();
    // The state was already read in this run, so emptying the set is not enough and the stored
    // state is changed too.
    PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::ShowShare, false);
    auto window = OpenWindow<UI::SettingUI>();
    EXPECT_FALSE(window->ShareBtn->gameObject()->activeSelf());
}

// Each language is set in turn, and both windows that carry a logo are opened under it, one after
// the other.
TEST_F(MainWindowsTest, TitleAndLoadingWindowsShowTheLogoOfTheLanguage) {
    // The launcher's languages: the five the game ships.
    LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                   LocalELangLibrary::JA | LocalELangLibrary::KO,
                               ELangType::ZH_CN);
    EnterGearloft();
    // Languages without a logo of their own (and so without texts: the app falls back to its
    // default) show the simplified-Chinese one.
    const struct {
        ELangType language;
        const char* logo;
    } cases[] = {{ELangType::ZH_CN, "logo_zh_cn"}, {ELangType::ZH_TW, "logo_zh_tw"}, {ELangType::EN, "logo_en"},
                 {ELangType::JA, "logo_ja"},       {ELangType::KO, "logo_ko"},       {ELangType::RU, "logo_zh_cn"},
                 {ELangType::AR, "logo_zh_cn"}};
    auto ui = GameFrameEntry::GetModule<UIModule>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logo);
        GameFrameEntry::GetModule<LangModule>()->SetLangType(c.language);
        auto title = OpenWindow<UI::MainPanelUI>({engine::Box(false)});
        ASSERT_TRUE(title);
        auto logo = title->viewObject->transform()->Find("imgLogo");
        ASSERT_TRUE(logo && logo->gameObject()->activeInHierarchy());
        EXPECT_EQ(SpriteName(logo->gameObject()), c.logo);
        ui->CloseForName("MainPanelUI");
        // The title window has to be gone before the loading window opens, so the two views are
        // not up together. The same wait at the end of the pass clears the way for the next
        // language.
        ASSERT_TRUE(StepUntil([&] { return !IsOpen("MainPanelUI"); }));
        auto loading = OpenWindow<UI::LoadingUI>();
        ASSERT_TRUE(loading);
        logo = loading->viewObject->transform()->Find("imgLogo");
        ASSERT_TRUE(logo && logo->gameObject()->activeInHierarchy());
        EXPECT_EQ(SpriteName(logo->gameObject()), c.logo);
        ui->CloseForName("LoadingUI");
        ASSERT_TRUE(StepUntil([&] { return !IsOpen("LoadingUI"); }));
    }
}

// Runs once for each button: Ok must answer 0 and No must answer 1.
TEST_F(MainWindowsTest, UnfinishedOrderWindowAnswersOnceAndCloses) {
    EnterGearloft();
    for (const auto& [path, expected] : {std::pair{"Panel/btn_Ok", 0}, std::pair{"Panel/btn_No", 1}}) {
        SCOPED_TRACE(path);
        // A list and not a single value, so a repeated answer shows up as a second entry. The
        // callback holds it by reference, and the pass ends by waiting for the window to close.
        std::vector<int32_t> answers;
        IapController::Instance().ShowUnFinishOrderTips([&answers](int32_t a) { answers.push_back(a); });
        // The window can be fetched right after the call, while its view may still be loading.
        // Hence the separate wait before the tap.
        auto window = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::IapUnFinishUI>();
        ASSERT_TRUE(window);
        ASSERT_TRUE(StepUntil([&] { return bool(window->viewObject); }));
        ASSERT_TRUE(ui::ClickPath(path, window->viewObject));
        // Called directly because a tap might not reach a closing window. In the No pass, a second
        // answer would turn the list from 1 into 1 and 0.
        window->btn_Ok_Click();  // a late second tap while it closes
        EXPECT_EQ(answers, std::vector<int32_t>{expected});
        EXPECT_TRUE(StepUntil([this] { return !IsOpen("IapUnFinishUI"); }));
    }
    EXPECT_TRUE(log().Contains("进入购买未完成订单界面"));
}

TEST_F(MainWindowsTest, WaitingWindowSpinsUntilClosedAndStartsAfreshWhenReopened) {
    EnterGearloft();
    IapController::Instance().ShowWaitLodingUI();
    auto first = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::IapLoadingUI>();
    ASSERT_TRUE(first);
    ASSERT_TRUE(StepUntil([&] { return bool(first->viewObject); }));
    ASSERT_TRUE(first->tweener.IsPlaying());
    const float before = first->imgLoading->transform()->localEulerAngles().z;
    StepFrames(30);
    // Only a change of angle is asked for, so the speed and direction of the spin may change
    // without breaking the test.
    EXPECT_NE(first->imgLoading->transform()->localEulerAngles().z, before);
    // A copy of the handle, so the check after closing asks about this very spin whatever the
    // window does with its own field.
    engine::Tween spin = first->tweener;

    IapController::Instance().CloseWaitLodingUI();
    EXPECT_TRUE(StepUntil([this] { return !IsOpen("IapLoadingUI"); }));
    StepFrames(3);  // the view is let go at the end of the closing frame
    // The spin turns an image of the closed view, so it must have ended along with the window.
    EXPECT_FALSE(spin.IsActive());
    EXPECT_TRUE(log().Contains("进入购买等待界面"));
    EXPECT_TRUE(log().Contains("关闭购买等待界面"));

    IapController::Instance().ShowWaitLodingUI();
    auto second = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::IapLoadingUI>();
    // The old window is still held by first, so its address cannot be reused and a different
    // pointer proves a new object.
    ASSERT_TRUE(second && second != first);
    ASSERT_TRUE(StepUntil([&] { return bool(second->viewObject); }));
    EXPECT_TRUE(second->tweener.IsPlaying());
    // Closed again so that the second spin does not run on into the tear-down.
    IapController::Instance().CloseWaitLodingUI();
    StepFrames(2);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
