#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/art/LangImgArtControl.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::ELangType;

class ArtTest : public GearloftCoreTest {
protected:
    void TearDown() override {
        ColorArt::ColorArtControl::Clear();
        LangImgArt::LangImgArtControl::Clear();
        GearloftCoreTest::TearDown();
    }
};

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
    EXPECT_NEAR(ColorArtControl::GetColor("alpha").a, 128.0f / 255.0f, 0.001f);
    EXPECT_EQ(ColorArtControl::GetColor("missing"), engine::Color::white());
    EXPECT_EQ(ColorArtControl::GetColor("bad"), engine::Color::white());
}

TEST_F(ArtTest, LanguageImagesHaveNamesForFiveLanguages) {
    LoadConfig({{"LangImgArtConfig", R"([{"id":"title","zh_cn":"PublicLangS_title_cn","zh_tw":"t","en":"PublicLangS_big_title_en",
                                         "ja":"j","ko":"k"}])"}});
    using LangImgArt::LangImgArtControl;
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", ELangType::EN), "PublicLangS_big_title_en");
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", ELangType::ZH_CN), "PublicLangS_title_cn");
    for (ELangType other : {ELangType::RU, ELangType::SP, ELangType::Fr, ELangType::Po, ELangType::Ge, ELangType::AR}) {
        EXPECT_EQ(LangImgArtControl::GetLangImgStr("title", other), "");
    }
    EXPECT_EQ(LangImgArtControl::GetLangImgStr("missing", ELangType::EN), "");
}

}  // namespace
}  // namespace Proj_Gearloft::testing
