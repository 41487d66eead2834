// What each tutorial step says, in the guide's own window on each screen size and device
// language: its words fit the dialog and speak the device's language, and where a step asks for
// gold the player may not hold yet, the amount it names is the one the game charges.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <string>

#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/map/MapControl.h"
#include "native/NativeLayer.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/LayoutCheck.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::testing::LayoutCheck;

struct Device {
    int w, h;
    bool english;
};
void PrintTo(const Device& d, std::ostream* out) { *out << d.w << "x" << d.h << (d.english ? " English" : " Chinese"); }

class GuideTextTest : public GearloftGameTest, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        native_ = native::NativeLayer::Install();
        if (GetParam().english) native_->SetAnswer("getSystemLanguage", 0);
        using GameFrame::LocalELangLibrary;
        GameFrame::LangModule::GetAPPLangType(
            LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN | LocalELangLibrary::JA | LocalELangLibrary::KO,
            GameFrame::ELangType::ZH_CN);
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, true);
    }
    void TearDown() override {
        engine::Screen::Reset();
        GearloftGameTest::TearDown();
    }
    static std::shared_ptr<UI::GuideUI> Guide() {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui ? ui->GetUI<UI::GuideUI>() : nullptr;
    }
    std::shared_ptr<native::NativeLayer> native_;
};

TEST_P(GuideTextTest, EveryStepsWordsFitItsDialogInTheDevicesLanguage) {
    EnterGearloft();
    ASSERT_TRUE(StepUntil([] { return Guide() && Guide()->presentGuideData; }, 600)) << "no guide window on a new floor";
    LayoutCheck::Options options;
    options.latinOnly = GetParam().english;
    options.chineseDevice = !GetParam().english;
    int shown = 0;
    for (const auto& [sid, step] : GuideSystem::I().dataManager->dicGuides) {
        SCOPED_TRACE("step " + std::to_string(sid));
        const std::string words = step->DialogContent();
        ASSERT_FALSE(words.empty());
        // The dialog as the guide shows it, typed out in full.
        GuideSystem::I().ShowDiglogGuide(step);
        ASSERT_TRUE(StepUntil([&] { return Guide() && Guide()->presentGuideData == step && Guide()->txtDialog->text() == words; },
                              1800))
            << "the dialog never showed \"" << words << "\"";
        std::string offences;
        for (const auto& offence : LayoutCheck::Run(options)) {
            if (offence.path.find("txtDialog") != std::string::npos) offences += LayoutCheck::Describe({offence});
        }
        EXPECT_EQ(offences, "");
        ++shown;
    }
    EXPECT_EQ(shown, 25);
}

// Where a step asks for what the player may not have yet, its dialog names what the game asks:
// the second stall's seat its price, the car show's box step the open stalls the boxes need.
TEST_P(GuideTextTest, StepsNameWhatTheGameAsksOfThePlayer) {
    EnterGearloft();
    auto* map = MapControl::I().mapData();
    ASSERT_TRUE(map && map->stallUnLockPrice.size() > 1);
    auto boxes = Module::ModuleOpenControl::I().GetConig(Module::ModuleOpenConst::Box);
    ASSERT_TRUE(boxes);
    const std::pair<int, std::string> named[] = {{11, GameFrame::BigNumExtension::BigToString(map->stallUnLockPrice[1])},
                                                 {31, std::to_string(boxes->openParam)}};
    for (const auto& [sid, amount] : named) {
        const std::string words = GuideSystem::I().dataManager->Get(sid)->DialogContent();
        EXPECT_NE(words.find(amount), std::string::npos) << "step " << sid << ": \"" << words << "\" does not name " << amount;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, GuideTextTest,
                         ::testing::Values(Device{720, 1280, false}, Device{720, 1280, true}, Device{1080, 2160, false},
                                           Device{1080, 2160, true}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_English" : "_Chinese");
                         });

}  // namespace
}  // namespace Proj_Gearloft::testing
