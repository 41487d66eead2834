#include "engine/assets/AssetDecoder.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/ViewAsset.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class AssetDecoderTest : public EngineTest {
protected:
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        EngineTest::TearDown();
    }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::vector<uint8_t> SpriteBytes(const nlohmann::json& meta) {
        return AssetDecoder::JoinJsonAndPng(meta, PngCodec::EncodeSolid(4, 4, Color::red()));
    }

    struct Case {
        const char* name;
        AssetType type;
        std::vector<uint8_t> bytes;
    };

    // Stored forms whose members have the wrong JSON type.
    static std::vector<Case> WrongTypes() {
        using nlohmann::json;
        return {
            {"ShaderNumber", AssetType::Material, Bytes(R"({"shader":5})")},
            {"BundleNumber", AssetType::Material, Bytes(R"({"textures":{"_MainTex":{"bundle":5,"asset":"a"}}})")},
            {"AssetArray", AssetType::Material, Bytes(R"({"textures":{"_MainTex":{"bundle":"b","asset":[]}}})")},
            {"SpriteTexture", AssetType::Sprite, SpriteBytes(json{{"texture", 7}})},
            {"SpritePpu", AssetType::Sprite, SpriteBytes(json{{"texture", "t"}, {"pixelsPerUnit", "many"}})},
            {"AtlasTexture", AssetType::SpriteAtlas,
             SpriteBytes(json{{"texture", json::array()}, {"sprites", json::array()}})},
            {"AtlasSpritePpu", AssetType::SpriteAtlas,
             SpriteBytes(json{{"texture", "t"},
                              {"sprites", json::array({json{{"name", "s"}, {"pixelsPerUnit", json::object()}}})}})},
        };
    }

    Ref<AssetBundle> BundleOf(const std::vector<Case>& cases) {
        AssetBundleWriter w("bad.vorix3d");
        for (const auto& c : cases) EXPECT_TRUE(w.AddAsset(c.name, c.type, c.bytes));
        return AssetBundle::LoadFromMemory(w.Build(false));
    }
};

TEST_F(AssetDecoderTest, AWrongJsonTypeEndsADirectLoadWithAnErrorAndNoAsset) {
    const auto cases = WrongTypes();
    auto bundle = BundleOf(cases);
    ASSERT_TRUE(bundle);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(bundle->LoadAsset(c.name, c.type));
        EXPECT_EQ(log().CountContaining(std::string("Asset '") + c.name + "'"), 1);
    }
}

TEST_F(AssetDecoderTest, AWrongJsonTypeCompletesAnAsyncLoadWithNoAsset) {
    const auto cases = WrongTypes();
    auto bundle = BundleOf(cases);
    ASSERT_TRUE(bundle);
    std::vector<std::shared_ptr<AssetBundleRequest>> requests;
    for (const auto& c : cases) requests.push_back(bundle->LoadAssetAsync(c.name, c.type));
    StepFrames(2);
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(requests[i]->isDone());
        EXPECT_FALSE(requests[i]->asset());
    }
    EXPECT_EQ(log().CountContaining("Timer failed"), 0);
    EXPECT_EQ(log().CountContaining("could not be decoded"), static_cast<int>(cases.size()));
}

TEST_F(AssetDecoderTest, ViewsNestedBeyondTheLimitAreRefusedBeforeBuilding) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
        text += R"({"name":"leaf"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    AssetBundleWriter views("views.vorix3d");
    views.AddAsset("Deep", AssetType::View, Bytes(nested(20000)));
    views.AddAsset("Fine", AssetType::View, Bytes(nested(60)));
    auto bundle = AssetBundle::LoadFromMemory(views.Build(false));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("Deep"));
    EXPECT_EQ(log().CountContaining("nests deeper than 256 levels"), 1);
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("Fine"));
}

}  // namespace
}  // namespace engine::testing
