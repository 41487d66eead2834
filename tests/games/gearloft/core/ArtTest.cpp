/*
 * These tests check how colour rows and language-image rows turn into the values callers get, and
 * what comes back when a row or the whole table is absent. Rows reach the lookups either through a
 * loaded configuration or by the tables reading the configuration bundle themselves. Both tables
 * are static, so the fixture empties them after each test. The last test holds the shipped image
 * rows against the atlas file on disk.
 */
#include <filesystem>
#include <set>
#include <string>

#include "engine/reflect/JsonValue.h"
#include "framework/kernel/config/ConfigRead.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/art/LangImgArtControl.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::ELangType;

class ArtTest : public GearloftCoreTest {
protected:
    // A filled colour table ignores a later fill, so rows left behind here would answer the
    // lookups of the next test.
    void TearDown() override {
        ColorArt::ColorArtControl::Clear();
        LangImgArt::LangImgArtControl::Clear();
        GearloftCoreTest::TearDown();
    }
};

// A readable cValue wins over the components: red has cA 0, yet its six-digit code gives alpha 1.
// With an empty cValue the components are divided by 255, so mix gets 128 / 255 = 0.502 for green
// and alpha.
TEST_F(ArtTest, ColoursComeFromCodesOrComponents) {
    LoadConfig({{"ColorArtConfig", R"([{"id":"red","cValue":"FF0000","cR":0,"cG":0,"cB":0,"cA":0},
                                      {"id":"mix","cValue":"","cR":0,"cG":128,"cB":255,"cA":128},
                                      {"id":"alpha","cValue":"00FF0080","cR":0,"cG":0,"cB":0,"cA":0},
                                      {"id":"bad","cValue":"nothex","cR":0,"cG":0,"cB":0,"cA":0}])"}});
    using ColorArt::ColorArtControl;
    EXPECT_EQ(ColorArtControl::GetColor("red"), engine::Color(1, 0, 0, 1));
    const engine::Color mix = ColorArtControl::GetColor("mix");
    EXPECT_NEAR(mix.g, 0.502f, 0.001f);
    EXPECT_NEAR(mix.b, 1.0f, 0.001f);
    EXPECT_NEAR(mix.a, 0.502f, 0.001f);
    // An eight-digit code carries alpha in its last pair: 80 in hex is 128.
    EXPECT_NEAR(ColorArtControl::GetColor("alpha").a, 128.0f / 255.0f, 0.001f);
    EXPECT_EQ(ColorArtControl::GetColor("missing"), engine::Color::white());
    // An unreadable code ends in white, as a missing id does; falling back to this row's
    // components would give transparent black.
    EXPECT_EQ(ColorArtControl::GetColor("bad"), engine::Color::white());
}

TEST_F(ArtTest, LanguageImagesHaveNamesForFiveLanguages) {
    LoadConfig({{"LangImgArtConfig", R"([{"id":"title","zh_cn":"PublicLangS_title_cn","zh_tw":"t","en":"PublicLangS_big_title_en",
                                         "ja":"j","ko":"k"}])"}});
    using LangImgArt::LangImgArtControl;
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", ELangType::EN), "PublicLangS_big_title_en");
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", ELangType::ZH_CN), "PublicLangS_title_cn");
    // The row has no column for these languages, and the lookup answers with an empty name instead
    // of borrowing another language's image.
    for (ELangType other : {ELangType::RU, ELangType::SP, ELangType::Fr, ELangType::Po, ELangType::Ge, ELangType::AR}) {
        EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", other), "");
    }
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("missing", ELangType::EN), "");
}

TEST_F(ArtTest, TablesFillThemselvesFromTheConfigurationBundle) {
    // A colour table with text before its array and a repeated key; no configuration manager.
    UseTables({{"ColorArtConfig", R"(colours:[{"id":"red","cValue":"FF0000","cR":0,"cG":0,"cB":0,"cA":0},
                                             {"id":"red","cValue":"00FF00","cR":0,"cG":0,"cB":0,"cA":0},
                                             {"id":"mix","cValue":"","cR":0,"cG":128,"cB":255,"cA":128}])"},
               {"LangImgArtConfig", R"([{"id":"title","zh_cn":"PublicLangS_title_cn","zh_tw":"","en":"PublicLangS_title_en",
                                         "ja":"","ko":""}])"}});
    using ColorArt::ColorArtControl;
    using LangImgArt::LangImgArtControl;
    ColorArtControl::SetColorArtData();
    LangImgArtControl::SetLangImgArtData();
    // The repeat of red is reported and dropped, so the first code, FF0000, stands.
    EXPECT_TRUE(log().Contains("表[ColorArtConfig]中有相同键(red)"));
    EXPECT_EQ(ColorArtControl::GetColor("red"), engine::Color(1, 0, 0, 1));
    const ColorArt::ColorArtData mix = ColorArtControl::GetColorArtData("mix");
    EXPECT_EQ(mix.id, "mix");
    EXPECT_EQ(mix.cG, 128);
    EXPECT_EQ(mix.cA, 128);
    // An unknown id yields a row whose id is empty, which tells it apart from a found one.
    EXPECT_EQ(ColorArtControl::GetColorArtData("missing").id, "");
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", ELangType::EN), "PublicLangS_title_en");
    // Filled once: a second call keeps the first rows.
    ColorArtControl::SetColorArtData();
    EXPECT_EQ(ColorArtControl::dicColorArt().size(), 2u);
}

TEST_F(ArtTest, MissingTableAssetIsReportedByRowClass) {
    UseTables();
    // Cleared after UseTables, so the two fills below have no bundle to read from.
    GameFrame::ConfigRead::configRes = nullptr;
    ColorArt::ColorArtControl::SetColorArtData();
    LangImgArt::LangImgArtControl::SetLangImgArtData();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "配置文件不存在ColorArtConfig"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "配置文件不存在LangImgArtConfig"));
    EXPECT_TRUE(ColorArt::ColorArtControl::dicColorArt().empty());
    // The table is empty, so this is the fallback colour and not a row called white.
    EXPECT_EQ(ColorArt::ColorArtControl::GetColor("white"), engine::Color::white());
}

// Every sprite the shipped language-image table names is in the atlas its name starts with.
TEST_F(ArtTest, EveryShippedLanguageImageIsInItsAtlas) {
    LoadConfig();
    const auto atlasFile = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets/Proj_Gearloft/UIAtlas/PublicLangS.spriteatlas";
    engine::Json atlas;
    ASSERT_TRUE(engine::ParseJson(ReadFile(atlasFile), atlas));
    std::set<std::string> sprites;
    for (const auto& sprite : atlas["sprites"]) sprites.insert(sprite["name"].get<std::string>());
    using LangImgArt::LangImgArtControl;
    // The loop below walks the dictionary directly instead of going through a lookup, so the rows
    // have to be in place first.
    LangImgArtControl::SetConfigLangImgArt();
    // Stops the test when the table came out empty; the loop would then pass without checking
    // anything.
    ASSERT_TRUE(LangImgArtControl::dicLangImgArt().contains("LangImg.GetReward"));
    for (const auto& [key, row] : LangImgArtControl::dicLangImgArt()) {
        for (ELangType language : {ELangType::ZH_CN, ELangType::ZH_TW, ELangType::EN, ELangType::JA, ELangType::KO}) {
            const std::string name = LangImgArtControl::GetLangImgStr(key, language);
            SCOPED_TRACE(key + " " + name);
            // Without an underscore, find returns npos and the whole name is compared. An empty
            // name fails here too, so a shipped row must fill all five languages.
            EXPECT_EQ(name.substr(0, name.find('_')), "PublicLangS");
            EXPECT_TRUE(sprites.contains(name));
        }
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
