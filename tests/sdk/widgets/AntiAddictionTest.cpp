/*
 * Loads the real notice prefab and checks the life of the anti-addiction banner: it starts hidden,
 * is placed by InitAntiAddiction, shown by ShowAntiAddiction with a scrolling text, and ended by
 * CloseAntiAddiction. The shown and closed flags are static, so one instance's show blocks
 * another's until the engine restarts. Whether a banner may act at all depends on the system
 * language code and the app language, which the tests set before loading it.
 */
#include "sdk/widgets/AntiAddiction.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/File.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewLoader.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/lang/LangModule.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

// The two literals join into one string. It is the text the banner holds after loading and the one
// shown when ShowAntiAddiction gets an empty text.
const char* kTips = "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。"
                    "本游戏适合全年龄段用户使用，为了您的健康，请合理控制游戏时间。";

class AntiAddictionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LangModule::ResetForTests();
        systemCode = 1;
        // Reads the member at each call, so a test could change systemCode later. It captures the
        // fixture, which is why TearDown resets LangModule before the fixture is gone.
        LangModule::systemLanguageProvider = [this] { return systemCode; };
        canvas = engine::testing::ui::CreateCanvas("Canvas");
    }
    void TearDown() override {
        LangModule::ResetForTests();
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    // The packaged notice object, as the user services load it.
    engine::Ref<AntiAddiction> Load() {
        // The bindings must be registered before the prefab is instantiated, or its AntiAddiction
        // component could not be built from the text.
        AntiAddiction::RegisterViewBindings();
        auto file = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets/Resources/AntiAddiction.prefab";
        auto text = engine::File::ReadAllText(file.string());
        EXPECT_TRUE(text.has_value());
        auto go = engine::UI::ViewLoader::InstantiateText(text.value_or(""), canvas->transform());
        EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
        // A failed load gives an empty reference, which the caller can assert on.
        auto banner = go ? go->GetComponent<AntiAddiction>() : engine::Ref<AntiAddiction>();
        StepFrames(1);
        return banner;
    }
    // Text and colour live on the Text component of the object that scrolls, not on the banner's
    // own object.
    engine::Ref<engine::UI::Text> TextOf(const engine::Ref<AntiAddiction>& banner) {
        return banner->AntiAddictionTxt->GetComponent<engine::UI::Text>();
    }

    int systemCode = 1;
    engine::Ref<engine::GameObject> canvas;
};

TEST_F(AntiAddictionTest, StartsHiddenWithTheDefaultText) {
    auto banner = Load();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->IsCanActive);
    EXPECT_EQ(banner->txtContent, kTips);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(AntiAddictionTest, ShowsOncePerRunInItsColourAndRefusesLaterShows) {
    auto menuBanner = Load();
    menuBanner->ShowAntiAddiction("#7281DA", "");
    EXPECT_TRUE(menuBanner->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(menuBanner)->text(), kTips);
    // The hex pairs become channels out of 255: 72 is 114/255, 81 is 129/255 and DA is 218/255.
    EXPECT_EQ(TextOf(menuBanner)->color(), engine::Color(0x72 / 255.0f, 0x81 / 255.0f, 0xDA / 255.0f));
    EXPECT_TRUE(AntiAddiction::IsShowAntiAddiction);

    // A second instance meets the static flag set by the first. InitAntiAddiction is refused as
    // well as the show: UIrect keeps width 0 instead of taking 720.
    auto servicesBanner = Load();
    servicesBanner->InitAntiAddiction(canvas->transform(), engine::Rect(0, 0, 720, 1280), true, 20);
    servicesBanner->ShowAntiAddiction("", "other");
    EXPECT_TRUE(log().Contains("已经显示过防沉迷提示了"));
    EXPECT_FALSE(servicesBanner->gameObject()->activeSelf());
    EXPECT_EQ(servicesBanner->UIrect.width, 0.0f);

    // The flag lasts for one engine run, so a restart allows a new show.
    RestartEngine();
    EXPECT_FALSE(AntiAddiction::IsShowAntiAddiction);
}

// Each case breaks one of the two conditions, system code 1 and app language ZH_CN, and leaves the
// other intact. A banner that does not qualify ignores init, show and close without touching the
// static flags or the log.
TEST_F(AntiAddictionTest, OnlySimplifiedChinesePhonesQualify) {
    struct Case {
        const char* name;
        int systemCode;
        ELangType language;
    };
    const Case cases[] = {
        {"traditional-Chinese region", 2, ELangType::ZH_CN},
        {"app not in simplified Chinese", 1, ELangType::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart destroys the earlier canvas and clears the static flags, so the canvas has
        // to be made anew for each case.
        RestartEngine();
        canvas = engine::testing::ui::CreateCanvas("Canvas");
        LangModule::ResetForTests();
        // The code is copied into the lambda, so the provider does not depend on the loop
        // variable.
        LangModule::systemLanguageProvider = [code = c.systemCode] { return code; };
        if (c.language != ELangType::ZH_CN) {
            // This call is what puts the app in English for the second case; the provider is then
            // set again so that the system code stays at the case's value.
            LangModule::GetAPPLangType(LocalELangLibrary::EN, ELangType::EN);
            LangModule::systemLanguageProvider = [code = c.systemCode] { return code; };
        }
        auto banner = Load();
        // Cleared after loading, so the check for an empty log covers just the three calls that
        // follow.
        log().Clear();
        banner->InitAntiAddiction(canvas->transform(), engine::Rect(0, 0, 720, 1280), true, 0);
        banner->ShowAntiAddiction("#7281DA", "");
        banner->CloseAntiAddiction();
        EXPECT_FALSE(banner->IsCanActive);
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        EXPECT_FALSE(AntiAddiction::IsShowAntiAddiction);
        EXPECT_FALSE(AntiAddiction::IsCloseAntiAddiction);
        EXPECT_TRUE(log().lines().empty());
    }
}

// Expected y is the distance from the parent's top, negative going down: the bottom strip sits at
// -1230, which is 50 above the lower edge of a 1280 high rect. At the top, y is the offset itself.
// A notch widens the strip in landscape, from 720 to 720 + 2 * 20 = 760, and changes nothing in
// portrait.
TEST_F(AntiAddictionTest, PlacesTheStripAtTopOrBottom) {
    struct Case {
        const char* name;
        bool isTop;
        float offsetY;
        bool bangs;
        bool portrait;
        float y;
        float width;
    };
    const Case cases[] = {
        {"bottom", false, 0, false, false, -1230, 720},
        {"top with offset", true, 20, false, false, 20, 720},
        {"landscape notch", true, 0, true, false, 0, 760},
        {"portrait notch", true, 0, true, true, 0, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The notch settings are static and are set in full for each case, so no value carries
        // over from the case before.
        AppSetting::IsBangs = c.bangs;
        AppSetting::IsPortrait = c.portrait;
        AppSetting::BangsPixel = 20;
        auto banner = Load();
        auto parent = engine::GameObject::CreateUI("Parent", canvas->transform());
        banner->InitAntiAddiction(parent->transform(), engine::Rect(0, 0, 720, 1280), c.isTop, c.offsetY);
        auto strip = banner->transform().As<engine::RectTransform>();
        EXPECT_EQ(banner->transform()->parent(), parent->transform());
        EXPECT_FLOAT_EQ(strip->anchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(strip->anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(strip->rect().width, c.width);
    }
}

TEST_F(AntiAddictionTest, TextScrollsAcrossTheStripAndLoops) {
    auto banner = Load();
    banner->InitAntiAddiction(canvas->transform(), engine::Rect(0, 0, 720, 1280), true, 0);
    banner->ShowAntiAddiction("", "");
    EXPECT_EQ(TextOf(banner)->color(), engine::Color::white());
    const engine::Vector2 start = banner->AntiAddictionTxt->anchoredPosition();
    StepFrames(2);
    const float distance = banner->ScrollDistance();
    // The text has to travel further than the strip's 720 width to leave it completely.
    EXPECT_GT(distance, 720.0f);
    StepSeconds(10);
    // After 10 seconds the text is midway between its start and -distance, so a lap takes about 20
    // seconds at even speed. With a start of 0 and a distance of 1000 it would be at -500. The
    // tolerance of 15 absorbs the frames already stepped.
    EXPECT_NEAR(banner->AntiAddictionTxt->anchoredPosition().x, start.x + (-distance - start.x) / 2, 15.0f);
    // This brings the total just past 20 seconds. The text must have jumped back and be a little
    // left of its start again, under 30 units into the second lap.
    StepSeconds(10.1f);
    EXPECT_LT(banner->AntiAddictionTxt->anchoredPosition().x, start.x);
    EXPECT_GT(banner->AntiAddictionTxt->anchoredPosition().x, start.x - 30.0f);
    EXPECT_TRUE(banner->AntiAddictionTxtTweener.IsPlaying());
}

TEST_F(AntiAddictionTest, ClosesOnceAndOnlyAfterAShow) {
    auto banner = Load();
    // Closing before a show does not use up the one close: the flag stays false and the later
    // close still works.
    banner->CloseAntiAddiction();
    EXPECT_FALSE(AntiAddiction::IsCloseAntiAddiction);

    // A colour that cannot be parsed logs an error and leaves the text white, but the banner is
    // still shown.
    banner->ShowAntiAddiction("not a colour", "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not a colour"));
    EXPECT_EQ(TextOf(banner)->color(), engine::Color::white());
    StepFrames(2);
    banner->CloseAntiAddiction();
    EXPECT_TRUE(AntiAddiction::IsCloseAntiAddiction);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(banner->AntiAddictionTxtTweener.IsActive());
    // Shown again by hand so that a second close would be visible if it acted. The closed flag is
    // already set, so the object stays active.
    banner->gameObject()->SetActive(true);
    banner->CloseAntiAddiction();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
}

TEST_F(AntiAddictionTest, ClosingADestroyedNoticeWarns) {
    auto banner = Load();
    banner->ShowAntiAddiction("", "");
    engine::Object::DestroyImmediate(banner->gameObject());
    // The reference still reaches the component after its object is destroyed. The close notices
    // this, logs a warning and returns before setting the closed flag.
    banner->CloseAntiAddiction();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "CloseAntiAddiction, this = null"));
    EXPECT_FALSE(AntiAddiction::IsCloseAntiAddiction);
}

}  // namespace
}  // namespace GameFrame
