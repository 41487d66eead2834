#pragma once
// Shader: a named way of drawing, as data: the drawing back end maps the name
// to its program. Materials name their shader; property ids are shared with
// Material (Shader::PropertyToID("_Color") == Material::PropertyToID("_Color")).
//
//   auto cut = Shader::Find("UI/CutMask");
//   material->SetShader(cut->name());
//   int colorId = Shader::PropertyToID("_Color");
//
// Built-in shaders are known from the start; shader assets loaded from
// bundles (a text asset: first line "Shader \"Name\"", optional
// "Queue=<n>" / "RenderType" lines) add theirs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Material.h"

namespace engine {

class AssetBundle;

class Shader : public Object {
public:
    explicit Shader(std::string name, int renderQueue = 2000) : Object(std::move(name)), renderQueue_(renderQueue) {}

    // The shader of that name, or empty when none is known.
    static Ref<Shader> Find(std::string_view name);
    // Makes a shader known (replacing one of the same name) and returns it.
    static Ref<Shader> Register(std::string name, int renderQueue = 2000);
    // A shader asset of an open bundle, parsed and registered; empty with a logged error when it is not one.
    static Ref<Shader> Load(AssetBundle& bundle, std::string_view assetName);
    // The text form of a shader asset.
    static Ref<Shader> Parse(std::string_view assetName, std::string_view text);

    static int PropertyToID(std::string_view name) { return Material::PropertyToID(name); }
    // The shader a material names (empty when unknown).
    static Ref<Shader> Of(const Material& material) { return Find(material.shader()); }

    // Geometry 2000, AlphaTest 2450, Transparent 3000, Overlay 4000.
    int renderQueue() const { return renderQueue_; }
    bool isSupported() const { return true; }

    static void ResetForTests();

private:
    int renderQueue_;
};

}  // namespace engine
