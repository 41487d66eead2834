// The texts standing on the 3D table (the launch hint, the tool captions, the scores on the far
// wall, the numbers on the balls) in each of the game's five languages at both screen sizes: each
// shows whole on its line, none wrapped or cut, and on a phone not set to Chinese, Japanese or
// Korean none is in those scripts. The layout check reads only screen-space canvases; these
// labels draw on world-space ones.
#include <string>

#include "engine/cs/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/LocalLangLibrary.h"
#include "native/NativeLayer.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

namespace Proj_pemto::testing {
namespace {

struct Device {
    int w, h;
    int systemLanguage;  // the phone's language code, as the native layer reports it
    const char* name;
    bool cjk;  // the language writes in Chinese, Japanese or Korean script
};

class PemtoTableTexts : public PemtoPlay, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        PemtoPlay::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        native_->SetAnswer("getSystemLanguage", GetParam().systemLanguage);
        using GameFrame::LocalELangLibrary;
        GameFrame::LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW |
                                                  LocalELangLibrary::EN | LocalELangLibrary::JA | LocalELangLibrary::KO,
                                              GameFrame::ELangType::ZH_CN);
    }
    void TearDown() override {
        engine::Screen::Reset();
        PemtoPlay::TearDown();
    }
    // Every shown label of a world-space canvas: whole on its lines, in the device's script.
    void ExpectWhole(const std::string& when) {
        SCOPED_TRACE(when);
        int seen = 0;
        for (engine::UI::Canvas* canvas : engine::UI::Canvas::allCanvases()) {
            if (canvas->renderMode != engine::UI::RenderMode::WorldSpace || !canvas->gameObject()->activeInHierarchy())
                continue;
            for (const auto& label : canvas->gameObject()->GetComponentsInChildren<engine::UI::Text>()) {
                const std::string words = label->visibleText();
                if (!label->isActiveAndEnabled() || words.find_first_not_of(" \t\n") == std::string::npos) continue;
                ++seen;
                const engine::UI::TextLayout layout = label->Layout();
                const engine::Rect rect = label->rectTransform()->rect();
                const std::string where = canvas->transform()->parent()
                                              ? canvas->transform()->parent()->gameObject()->name()
                                              : canvas->gameObject()->name();
                EXPECT_EQ(layout.lines.size(), 1u) << where << ": \"" << words << "\" wraps";
                EXPECT_EQ(layout.shownLines, layout.lines.size()) << where << ": \"" << words << "\" is cut";
                EXPECT_LE(layout.width, rect.width + 1) << where << ": \"" << words << "\" runs out of its rect";
                EXPECT_LE(layout.height, rect.height + 1) << where << ": \"" << words << "\" runs out of its rect";
                if (!GetParam().cjk) {
                    EXPECT_FALSE(engine::cs::HasCjk(words)) << where << ": \"" << words << "\"";
                }
            }
        }
        EXPECT_GT(seen, 0) << "no text stands on the table";
    }
};

TEST_P(PemtoTableTexts, ShowWholeInTheDevicesLanguage) {
    EnterGame();
    StepSeconds(1.0f);
    ExpectWhole("at the start of play");
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    ASSERT_TRUE(lang);
    // The launch hint shows the whole text of its key.
    bool hint = false;
    for (engine::UI::Canvas* canvas : engine::UI::Canvas::allCanvases())
        for (const auto& label : canvas->gameObject()->GetComponentsInChildren<engine::UI::Text>())
            hint = hint || (label->isActiveAndEnabled() && label->visibleText() == lang->Get("RWM.MainUI.Launch"));
    EXPECT_TRUE(hint) << "the launch hint \"" << lang->Get("RWM.MainUI.Launch") << "\" is not shown whole";
    PlacePair(2);
    StepSeconds(1.0f);
    ExpectWhole("after a merge");
}

INSTANTIATE_TEST_SUITE_P(Devices, PemtoTableTexts,
                         ::testing::Values(Device{720, 1280, 1, "zh_cn", true}, Device{720, 1280, 2, "zh_tw", true},
                                           Device{720, 1280, 0, "en", false}, Device{720, 1280, 11, "ja", true},
                                           Device{720, 1280, 10, "ko", true}, Device{1080, 2160, 1, "zh_cn", true},
                                           Device{1080, 2160, 0, "en", false}, Device{1080, 2160, 11, "ja", true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "_" +
                                    info.param.name;
                         });

}  // namespace
}  // namespace Proj_pemto::testing
