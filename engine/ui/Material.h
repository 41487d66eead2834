#pragma once
// Material: how a graphic is shaded, as data: a shader name and named
// parameters (floats, colours, vectors, textures). Nothing is drawn headless;
// effects set parameters and tests read them back.
//
//   auto m = Material::Create("UI/Gradient");
//   m->SetColor("_TopColor", Color::red());
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

    // Property ids: one per name for the life of the process, as shaders hand them out.
    static int PropertyToID(std::string_view name);
    // The name of an id; "" for an id never handed out.
    static std::string_view PropertyName(int id);
    bool HasProperty(int id) const { return HasProperty(PropertyName(id)); }
    float GetFloat(int id) const { return GetFloat(PropertyName(id)); }
    void SetFloat(int id, float value) { SetFloat(PropertyName(id), value); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(int id) const { return GetColor(PropertyName(id)); }
    void SetColor(int id, const Color& value) { SetColor(PropertyName(id), value); }
    Vector4 GetVector(int id) const { return GetVector(PropertyName(id)); }
    void SetVector(int id, const Vector4& value) { SetVector(PropertyName(id), value); }
    Ref<Texture2D> GetTexture(int id) const { return GetTexture(PropertyName(id)); }
    void SetTexture(int id, const Ref<Texture2D>& value) { SetTexture(PropertyName(id), value); }
    // The main colour and texture ("_Color", "_MainTex").
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Ref<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Ref<Texture2D>& value) { SetTexture("_MainTex", value); }

    // Shader variants switched on for this material.
    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // Drawing order of transparent and overlay passes; -1 takes the shader's own queue.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int value) { renderQueue_ = value < -1 ? -1 : value; }

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Ref<Texture2D>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
