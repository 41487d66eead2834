#pragma once
// Material: how a graphic is shaded, as data: a shader name and named
// parameters (floats, colours, vectors, textures). Nothing is drawn headless;
// effects set parameters and tests read them back.
//
//   auto m = Material::Create("UI/Gradient");
//   m->SetColor("_TopColor", Color::red());
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class Material : public Object {
public:
    explicit Material(std::string shaderName = "UI/Default") : shader_(std::move(shaderName)) {}
    Material(const Material&) = default;
    static Ref<Material> Create(std::string shaderName);
    // A copy with its own parameters, as effects take before changing a shared one.
    static Ref<Material> Copy(const Material& source);

    const std::string& shader() const { return shader_; }
    void SetShader(std::string name) { shader_ = std::move(name); }

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Ref<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Ref<Texture2D>& value);

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
