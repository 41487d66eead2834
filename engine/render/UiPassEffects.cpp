// The UI pass's effects: which shading a material asks for, and its parameters.
#include <string>
#include <string_view>

#include "engine/render/UiPass.h"
#include "engine/ui/Material.h"

namespace engine::Render {

namespace {

// Turns a material's shader name into an effect number and fills the draw state with that effect's
// parameters. SetEffect asks EffectOf, which searches the name through Contains and remembers its
// last answer for the next call. Numbers 1 to 3 select the EFFECT branches of the fragment shader,
// and 0 leaves the plain colour.
bool Contains(std::string_view hay, std::string_view needle) {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    if (needle.size() > hay.size()) return false;
    for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && lower(hay[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

int UiPass::EffectOf(const Material* material) {
    if (!material) return 0;
    const std::string& shader = material->shader();
    // The answer depends on the name alone, so comparing it beside the pointer catches a material
    // whose shader has changed.
    if (material == effectMaterial_ && shader == effectShader_) return effect_;
    int effect = 0;
    // The first match wins: a name holding both "gray" and "light" gives 1.
    if (Contains(shader, "gray") || Contains(shader, "grey")) {
        effect = 1;
    } else if (Contains(shader, "light")) {
        effect = 2;
    } else if (Contains(shader, "Blur") || Contains(shader, "blur")) {
        effect = 3;
    }
    effectMaterial_ = material;
    effectShader_ = shader;
    effect_ = effect;
    return effect;
}

void UiPass::SetEffect(const Material* material, State& state) {
    state.effect = EffectOf(material);
    state.effectValue = 0;
    state.mark = Color::white();
    if (state.effect == 1) {
        // EffectOf gives 0 for a null material, so the pointer can be read in these branches.
        state.effectValue = material->HasProperty("_GrayAmount") ? material->GetFloat("_GrayAmount") : 1.0f;
        if (material->HasProperty("_MarkColor")) state.mark = material->GetColor("_MarkColor");
    } else if (state.effect == 2) {
        state.effectValue = material->HasProperty("_Bright") ? material->GetFloat("_Bright") : 1.5f;
    } else if (state.effect == 3) {
        // No strength left (a blur faded out) draws as the plain colour.
        state.effectValue = material->HasProperty("_Size") ? material->GetFloat("_Size") : 0.0f;
        if (state.effectValue <= 0.01f) {
            state.effect = 0;
            state.effectValue = 0;
        }
    }
}

}  // namespace engine::Render
