// Gearloft's main screen (in its first tutorial step and in play), its title panel and every
// window of the game, drawn at the two screen sizes the game ships for on a Chinese and on an
// English phone, pass the layout check: nothing visible overlaps, nothing to tap lies off the
// screen, no text runs out of its rect or off the screen, nothing is drawn with a missing
// picture, on the English phone no text is Chinese and on the Chinese phone no caption English.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::testing::LayoutCheck;

struct Size {
    int w, h;
    bool english = false;
};

class Layout : public UiMainTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        UiMainTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        // The stand-in phone is Chinese unless told otherwise; the launcher settles the app's
        // language from it before the game starts.
        native_ = native::NativeLayer::Install();
        if (GetParam().english) native_->SetAnswer("getSystemLanguage", 0);
        using GameFrame::LocalELangLibrary;
        GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                  LocalELangLibrary::EN | LocalELangLibrary::JA |
                                                  LocalELangLibrary::KO,
                                              GameFrame::ELangType::ZH_CN);
        // Every service the native layer can switch on is on, so every button the bars can show is shown.
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return true; };
    }
    void TearDown() override {
        engine::Screen::Reset();
        UiMainTest::TearDown();
    }
    // The red dots and purchase marks on the buttons take no taps, so they need no declaring; the
    // windows dim what lies below them.
    static LayoutCheck::Options MainScreenOptions() { return {}; }
    void ExpectClean(const std::string& screen, LayoutCheck::Options o) {
        o.latinOnly = GetParam().english;
        o.chineseDevice = !GetParam().english;
        o.placeholders = true;
        // Latin words every language shows: the big numbers' unit names, a stall's "Lv." and the
        // level-up sheet's "+Max" choice.
        o.latinWords = GameFrame::BigNumExtension::BigNumSymbol();
        o.latinWords.insert(o.latinWords.end(), {"Lv", "Max"});
        auto offences = LayoutCheck::Run(o);
        EXPECT_TRUE(offences.empty()) << screen << " at " << GetParam().w << "x" << GetParam().h
                                      << (GetParam().english ? " in English" : "") << ":\n"
                                      << LayoutCheck::Describe(offences);
    }
    std::shared_ptr<native::NativeLayer> native_;
    // The game's own windows: every reflected window class, without the bases several share.
    static std::vector<const engine::TypeInfo*> Windows() {
        std::vector<const engine::TypeInfo*> windows;
        for (const engine::TypeInfo* type : engine::TypeRegistry::DerivedFrom(engine::TypeOf<BaseUI>())) {
            if (type->FullName().starts_with("Proj_Gearloft.") && engine::TypeRegistry::DerivedFrom(*type).empty()) {
                windows.push_back(type);
            }
        }
        return windows;
    }
};

TEST_P(Layout, MainScreen) {
    EnterGearloft();
    FinishTutorial();
    StepSeconds(1.0f);
    ExpectClean("main screen", MainScreenOptions());
    // The settings drop-down unfolded beside its button.
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->viewObject);
    ASSERT_TRUE(engine::testing::ui::ClickPath("objMainSceneMore/btnobjMainMore", bar->viewObject));
    StepSeconds(0.5f);
    ExpectClean("main screen with the settings drop-down", MainScreenOptions());
}

// The first tutorial step over the main screen, its words typed out in full.
TEST_P(Layout, TutorialDialog) {
    EnterGearloft();
    ASSERT_TRUE(StepUntil([] {
        auto guide = Ui()->GetUI("GuideUI");
        auto words = guide && guide->viewObject ? engine::GameObject::Find("txtDialog") : engine::Ref<engine::GameObject>();
        auto text = words ? words->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
        return text && !text->text().empty();
    }, 600));
    StepSeconds(6.0f);
    LayoutCheck::Options o = MainScreenOptions();
    // The guide dims the screen yet lets taps through to what it points at, so it takes no rays
    // of its own: its dialog is declared to lie over the screen.
    o.overlays.push_back("DialogBox");
    ExpectClean("tutorial dialog", o);
}

// The reward popup as the features show it: free, and with the video button.
TEST_P(Layout, RewardPopup) {
    EnterGearloft();
    FinishTutorial();
    std::vector<RewardItemData> rewards;
    for (int i = 0; i < 4; ++i) rewards.emplace_back(ItemConst::diamond, engine::Box(int32_t(i + 1)));
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "free");
        if (video) {
            ItemsControl::openRewardWindowWithVideo(rewards, PlayFunc::PlaneAD_A, [] {});
        } else {
            ItemsControl::openRewardWindow(rewards, PlayFunc::Normal);
        }
        std::shared_ptr<UI::MainMenu::PubRewardPopUI> popup;
        ASSERT_TRUE(StepUntil([&] { return (popup = Ui()->GetUI<UI::MainMenu::PubRewardPopUI>()) && popup->canClick; }, 2400));
        StepSeconds(1.0f);
        ExpectClean(video ? "PubRewardPopUI with video" : "PubRewardPopUI", MainScreenOptions());
        Ui()->CloseForName("PubRewardPopUI");
        ASSERT_TRUE(Closed("PubRewardPopUI"));
        StepSeconds(1.0f);
    }
}

TEST_P(Layout, TitlePanelOverTheMainScreen) {
    EnterGearloft(true);
    ASSERT_TRUE(StepUntil([] {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI("MainPanelUI") && ui->GetUI("MainPanelUI")->viewObject && !ui->GetUI("LoadingUI");
    }));
    StepSeconds(1.0f);
    ExpectClean("title panel", MainScreenOptions());
}

// Each window opened over the main screen as the player would find it, then closed again.
TEST_P(Layout, EveryWindow) {
    EnterGearloft();
    FinishTutorial();
    StepSeconds(1.0f);
    auto ui = Ui();
    ASSERT_TRUE(ui);
    std::vector<std::string> screen;
    for (const auto& [name, window] : ui->UIList()) screen.push_back(name);
    const std::vector<const engine::TypeInfo*> windows = Windows();
    ASSERT_GT(windows.size(), 30u);
    for (const engine::TypeInfo* type : windows) {
        const std::string name(type->Name());
        if (std::find(screen.begin(), screen.end(), name) != screen.end() || name == "PubRewardPopUI") continue;
        SCOPED_TRACE(name);
        auto window = ui->Open(std::string(type->Namespace()), name);
        ASSERT_TRUE(window);
        StepUntil([&] { return window->viewObject || !ui->GetUI(name); }, 300);
        if (window->viewObject) {
            StepSeconds(1.0f);  // opening tweens end
            LayoutCheck::Options o = MainScreenOptions();
            // The level-up sheet lies over the bottom row on purpose: its backdrop lets taps through
            // to the stalls, so it cannot take the screen's rays; its own elements are still checked.
            if (name == "StallUpdateUI") o.ignored.push_back("MainSceneFunUI");
            // Once the car show's countdown is over its hold button covers the video button.
            if (name == "AutoShowUI") o.overlays.push_back("btnTimeCountDown");
            // While no video is ready a staff cell's plain button covers its video button.
            if (name == "SellUI") o.overlays.push_back("btnStaffManagerForNotAd");
            ExpectClean(name, o);
        }
        // Everything the window opened goes with it; the main screen's own windows stay.
        std::vector<std::string> extra;
        for (const auto& [open, w] : ui->UIList()) {
            if (std::find(screen.begin(), screen.end(), open) == screen.end()) extra.push_back(open);
        }
        for (const auto& open : extra) ui->CloseForName(open);
        StepUntil([&] {
            for (const auto& open : extra) {
                if (ui->GetUI(open)) return false;
            }
            return true;
        }, 900);
        StepSeconds(1.0f);  // closing tweens end
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         ::testing::Values(Size{720, 1280}, Size{1080, 2160}, Size{720, 1280, true},
                                           Size{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_en" : "");
                         });

}  // namespace
}  // namespace Proj_Gearloft::testing
