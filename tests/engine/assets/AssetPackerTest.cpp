#include "engine/assets/AssetPacker.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Crypto.h"
#include "engine/ui/Material.h"
#include "tests/engine/assets/PackFixture.h"

namespace engine::testing {
namespace {

class AssetPackerTest : public PackFixture {};

TEST(AssetPackerNaming, FollowsTheLoadersRules) {
    struct Case {
        const char* path;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {"Prefabs/UI/Shop.prefab", "prefabs/ui/shop.prefab.vorix3d", "Shop"},
        {"UIAtlas/Common.spriteatlas", "uiatlas/common.spriteatlas.vorix3d", "Common"},
        {"Materials/Glow.mat", "materials/glow.mat.vorix3d", "Glow"},
        {"Scene/Game/Main.vorix", "scene/game/main.vorix.vorix3d", "Main"},
        {"Textures/Icon.png", "textures/icon.png.vorix3d", "Icon"},
        {"Sounds/a.b.wav", "sounds/a.b.wav.vorix3d", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AssetPacker::BundleNameFor(c.path), c.bundle);
        EXPECT_EQ(AssetPacker::AssetNameFor(c.path), c.asset);
    }
}

TEST_F(AssetPackerTest, WritesManifestWithLeadHeaderAndOneLinePerBundle) {
    Write("Proj_Test/Data/Config/ItemConfig.json", R"([{"id":1}])");
    Write("Proj_Test/Data/Config/ShopConfig.json", R"([{"id":2}])");
    WritePng("Proj_Test/Textures/Bg.png", 2, 2, Color::red());
    auto report = Pack();
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());

    auto text = File::ReadAllText(GameFolder() / "ABFiles.txt");
    ASSERT_TRUE(text);
    auto header = cs::Split(cs::Split(*text, '\n')[0], '|');
    EXPECT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0], "1");

    auto lines = ManifestLines();
    ASSERT_EQ(lines.size(), 3u);
    for (const char* name : {"Proj_Test", "data/config.vorix3d", "textures/bg.png.vorix3d"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lines.contains(name));
        const auto& f = lines[name];
        ASSERT_EQ(f.size(), 5u);
        auto file = GameFolder() / f[1];
        EXPECT_EQ(f[2], Crypto::Md5File(file).value_or(""));
        EXPECT_EQ(f[3], std::to_string(std::filesystem::file_size(file)));
        EXPECT_EQ(f[4], "1");
    }
    auto config = Open("data/config.vorix3d");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetAllAssetNames(), (std::vector<std::string>{"ItemConfig", "ShopConfig"}));
}

TEST_F(AssetPackerTest, WithoutLeadWritesTwoHeaderFieldsAndPlainBundles) {
    Write("Proj_Test/Data/Config/ItemConfig.json", "[]");
    ASSERT_TRUE(Pack(false).ok);
    auto text = File::ReadAllText(GameFolder() / "ABFiles.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(cs::Split(cs::Split(*text, '\n')[0], '|').size(), 2u);
    EXPECT_TRUE(Open("data/config.vorix3d", false));
    EXPECT_FALSE(Open("data/config.vorix3d", true));
}

TEST_F(AssetPackerTest, EnciphersTheAssetNameMapOfEveryGame) {
    Write("Proj_Test/a.txt", "a");
    Write("Other/b.txt", "b");
    ASSERT_TRUE(Pack().ok);
    auto bytes = File::ReadAllBytes(Paths::streamingAssetsPath() + "/Android/buildpackege");
    ASSERT_TRUE(bytes);
    std::string plain(bytes->begin(), bytes->end());
    for (auto& c : plain) c ^= 0x5A;
    EXPECT_EQ(plain, "Other|other\nProj_Test|proj_test\n");
    EXPECT_TRUE(File::Exists(GameFolder("Other") / "ABFiles.txt"));
}

TEST_F(AssetPackerTest, CatalogueListsDirectAndAllDependenciesAndVariants) {
    Write("Proj_Test/bundles.json", R"({"variants":["hd","sd"],
        "dependencies":{"prefabs/shop.prefab.vorix3d":["materials/glow.mat.vorix3d"]}})");
    WritePng("Proj_Test/Textures/Glow.png", 1, 1, Color::white());
    Write("Proj_Test/Materials/Glow.mat", R"({"shader":"UI/Glow","textures":{"_MainTex":"Textures/Glow.png"}})");
    Write("Proj_Test/Prefabs/Shop.prefab", R"({"name":"Shop"})");
    WritePng("Proj_Test/Textures/Bg.hd.png", 4, 4, Color::blue());
    WritePng("Proj_Test/Textures/Bg.sd.png", 2, 2, Color::blue());
    auto report = Pack();
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());

    auto catalogue = Open(kGame);
    ASSERT_TRUE(catalogue);
    auto m = catalogue->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetDirectDependencies("prefabs/shop.prefab.vorix3d"),
              (std::vector<std::string>{"materials/glow.mat.vorix3d"}));
    EXPECT_EQ(m->GetAllDependencies("prefabs/shop.prefab.vorix3d"),
              (std::vector<std::string>{"materials/glow.mat.vorix3d", "textures/glow.png.vorix3d"}));
    EXPECT_EQ(m->GetAllAssetBundlesWithVariant(),
              (std::vector<std::string>{"textures/bg.hd.png.vorix3d", "textures/bg.sd.png.vorix3d"}));
    auto hd = Open("textures/bg.hd.png.vorix3d");
    ASSERT_TRUE(hd);
    EXPECT_EQ(hd->variant(), "hd");
    EXPECT_EQ(hd->GetAllAssetNames(), std::vector<std::string>{"Bg"});
}

TEST_F(AssetPackerTest, MaterialTextureComesFromItsOpenDependency) {
    WritePng("Proj_Test/Textures/Glow.png", 1, 1, Color::green());
    Write("Proj_Test/Materials/Glow.mat",
          R"({"shader":"UI/Glow","floats":{"_Power":2.5},"colors":{"_Tint":"#FF0000"},"textures":{"_MainTex":"Textures/Glow.png"}})");
    ASSERT_TRUE(Pack().ok);
    auto matBundle = Open("materials/glow.mat.vorix3d");
    ASSERT_TRUE(matBundle);
    EXPECT_EQ(matBundle->dependencies(), std::vector<std::string>{"textures/glow.png.vorix3d"});

    auto lonely = matBundle->LoadAsset<Material>("Glow");
    ASSERT_TRUE(lonely);
    EXPECT_FALSE(lonely->GetTexture("_MainTex"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "load the material's dependencies first"));

    matBundle->Unload(true);
    auto texBundle = Open("textures/glow.png.vorix3d");
    matBundle = Open("materials/glow.mat.vorix3d");
    auto mat = matBundle->LoadAsset<Material>("Glow");
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shader(), "UI/Glow");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Power"), 2.5f);
    EXPECT_EQ(mat->GetColor("_Tint"), Color::red());
    EXPECT_EQ(mat->GetTexture("_MainTex"), texBundle->LoadAsset<Texture2D>("Glow"));
}

TEST_F(AssetPackerTest, AtlasAndSolidTextureStandIns) {
    Write("Proj_Test/UIAtlas/Common.png.solid", R"({"width":8,"height":4,"color":"#00FF00"})");
    Write("Proj_Test/UIAtlas/Common.spriteatlas", R"({"texture":"Common.png","sprites":[
        {"name":"coin","rect":[0,0,4,4]},{"name":"gem","rect":[4,0,4,4],"pivot":[0,1]}]})");
    ASSERT_TRUE(Pack().ok);
    auto tex = Open("uiatlas/common.png.vorix3d")->LoadAsset<Texture2D>("Common");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 8);
    EXPECT_EQ(tex->GetPixel(0, 0), Color::green());
    auto atlas = Open("uiatlas/common.spriteatlas.vorix3d")->LoadAsset<SpriteAtlas>("Common");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->spriteCount(), 2);
    auto gem = atlas->GetSprite("gem");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->rect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(gem->pivot(), Vector2(0, 1));
    EXPECT_EQ(gem->texture(), atlas->texture());
    EXPECT_FALSE(atlas->GetSprite("missing"));
}

TEST_F(AssetPackerTest, JpegSourcesBecomeTextures) {
    // An 8 x 4 green picture.
    std::vector<uint8_t> rgb(8 * 4 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i + 1] = 255;
    tjhandle h = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(h, rgb.data(), 8, 8 * 3, 4, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0);
    std::vector<uint8_t> jpeg(out, out + size);
    tjFree(out);
    tjDestroy(h);
    WriteBytes("Proj_Test/Textures/Back.jpg", jpeg);
    ASSERT_TRUE(Pack().ok);
    auto tex = Open("textures/back.jpg.vorix3d")->LoadAsset<Texture2D>("Back");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 8);
    EXPECT_EQ(tex->height(), 4);
    EXPECT_GT(tex->GetPixel32(2, 2).g, 240);
    EXPECT_LT(tex->GetPixel32(2, 2).r, 16);
}

TEST_F(AssetPackerTest, RepackingDropsBundlesOfRemovedFiles) {
    Write("Proj_Test/Old.txt", "old");
    ASSERT_TRUE(Pack().ok);
    std::filesystem::remove(assets() / "Proj_Test/Old.txt");
    Write("Proj_Test/New.txt", "new");
    ASSERT_TRUE(Pack().ok);
    EXPECT_FALSE(File::Exists(BundlePath("old.txt.vorix3d")));
    EXPECT_TRUE(File::Exists(BundlePath("new.txt.vorix3d")));
    EXPECT_FALSE(ManifestLines().contains("old.txt.vorix3d"));
}

TEST_F(AssetPackerTest, ReportsBadSources) {
    struct Case {
        const char* file;
        const char* content;
        const char* error;
    } cases[] = {
        {"Textures/Broken.png", "not a png", "not a readable PNG"},
        {"Textures/Broken.jpg", "not a jpeg", "not a readable JPEG"},
        {"Prefabs/Broken.prefab", "{", "not valid JSON"},
        {"Prefabs/Deep.prefab", nullptr, "nests too deeply"},
        {"Scene/Broken.vorix", R"({"objects":{}})", "is not a scene"},
        {"Sounds/Broken.wav", "RIFF", "not a supported WAV"},
        {"Materials/Broken.mat", R"({"textures":{"_MainTex":"../outside.png"}})", "must name a PNG under the game folder"},
        {"UIAtlas/Broken.spriteatlas", R"({"texture":"Missing.png","sprites":[]})", "does not exist"},
        {"bundles.json", R"({"dependencies":{"a.vorix3d":["b.vorix3d"]}})", "no bundle 'a.vorix3d'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(assets());
        Write("Proj_Test/Data/Config/Ok.json", "[]");
        // A view nested thousands deep: valid JSON the loader would refuse.
        std::string deep;
        for (int i = 0; i < 5000; ++i) deep += R"({"name":"n","children":[)";
        for (int i = 0; i < 5000; ++i) deep += "]}";
        Write(std::string("Proj_Test/") + c.file, c.content ? std::string(c.content) : deep);
        auto report = Pack();
        EXPECT_FALSE(report.ok);
        ASSERT_FALSE(report.errors.empty());
        EXPECT_NE(report.errors.front().find(c.error), std::string::npos) << report.errors.front();
    }
}

TEST_F(AssetPackerTest, RefusesTwoAssetsOfOneNameAndTypeInABundle) {
    Write("Proj_Test/Data/Config/Item.json", "[]");
    Write("Proj_Test/Data/Config/Sub/Item.txt", "[]");
    auto report = Pack();
    EXPECT_FALSE(report.ok);
    ASSERT_FALSE(report.errors.empty());
    EXPECT_NE(report.errors.front().find("already holds a TextAsset named 'Item'"), std::string::npos);
}

TEST_F(AssetPackerTest, RefusesMissingCipherAndBadGameNames) {
    Write("Proj_Test/a.txt", "a");
    auto o = Options();
    o.encryptNameMap = nullptr;
    EXPECT_FALSE(AssetPacker::Pack(o).ok);
    o = Options();
    o.games = {"../escape"};
    EXPECT_FALSE(AssetPacker::Pack(o).ok);
    o.games = {"Missing"};
    EXPECT_FALSE(AssetPacker::Pack(o).ok);
}

TEST_F(AssetPackerTest, PacksResourcesByPathWithoutExtension) {
    Write("Resources/Config/GFLanguageConfig.json", R"([{"id":"k","en":"v"}])");
    Write("Proj_Test/a.txt", "a");
    ASSERT_TRUE(Pack().ok);
    auto table = Resources::Load<TextAsset>("Config/GFLanguageConfig");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), R"([{"id":"k","en":"v"}])");
    EXPECT_FALSE(Resources::Load<TextAsset>("Config/Missing"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::testing
