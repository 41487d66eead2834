// A bundle file as the app opens it, and every asset in it loaded and built.
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/PngCodec.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(bundle) {
    playbox::fuzz::EnsureEngine();
    auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size));
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->LoadAsset(name);
        // Each name is loaded a second time as a template, and the object that comes back is
        // destroyed at once, because the engine lives for the whole process and objects would pile
        // up from input to input.
        if (auto view = bundle->LoadAsset(name, engine::AssetType::Template)) engine::Object::DestroyImmediate(view);
    }
    bundle->Unload(true);
    return 0;
}

FUZZ_SEEDS(bundle) {
    using playbox::fuzz::Bytes;
    engine::AssetBundleWriter w("fuzz/sample.vorix3d");
    w.AddDependency("fuzz/other.vorix3d");
    w.AddText("Table", R"([{"id":1}])");
    w.AddAsset("Bg", engine::AssetType::Texture, engine::PngCodec::EncodeSolid(2, 2, engine::Color::red()));
    // The rect 0, 0, 2, 2 spans the whole 2 by 2 picture joined to it.
    w.AddAsset("Coin", engine::AssetType::Sprite,
               engine::AssetDecoder::JoinJsonAndPng(nlohmann::json{{"texture", "coin"}, {"rect", {0, 0, 2, 2}}},
                                                    engine::PngCodec::EncodeSolid(2, 2, engine::Color::yellow())));
    w.AddAsset("Shop", engine::AssetType::View, Bytes(R"({"name":"Shop","children":[{"name":"Title"}]})"));
    w.AddAsset("Mat", engine::AssetType::Material, Bytes(R"({"shader":"UI/Default","floats":{"_A":1}})"));
    // The same contents are built with the flag on and off, so the corpus starts from both
    // results.
    return {w.Build(true), w.Build(false)};
}
