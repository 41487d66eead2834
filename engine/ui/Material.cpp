/*
 * Keeps shader parameters in one name-keyed map per value type and hands out integer ids for
 * names. Setters add or overwrite, while getters fall back to a default without storing it. The id
 * overloads in the header turn an id back into its name and use the same maps, so ids must never
 * be renumbered.
 */
#include "engine/ui/Material.h"

#include <deque>
#include <unordered_map>

#include "engine/ui/Texture2D.h"

namespace engine {

Ref<Material> Material::Create(std::string shaderName) {
    return Ref<Material>(std::make_shared<Material>(std::move(shaderName)));
}

// The parameter maps are duplicated, but a texture entry is a Ref, so both materials then point at
// the same texture.
Ref<Material> Material::Copy(const Material& source) {
    return Ref<Material>(std::make_shared<Material>(source));
}

// The four maps are independent, so one name can hold a value of several types at once.
bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::clear() : it->second;
}

void Material::SetColor(std::string_view name, const Color& value) {
    colors_.insert_or_assign(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4() : it->second;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    vectors_.insert_or_assign(std::string(name), value);
}

Ref<Texture2D> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Ref<Texture2D>() : it->second;
}

void Material::SetTexture(std::string_view name, const Ref<Texture2D>& value) {
    textures_.insert_or_assign(std::string(name), value);
}

namespace {
// Ids are indices into `names`; a deque keeps the names' storage stable for the views handed out.
struct PropertyIds {
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

// A new id is the number of names so far: with two names stored, the third gets 2.
int Material::PropertyToID(std::string_view name) {
    PropertyIds& p = Ids();
    auto it = p.ids.find(name);
    if (it != p.ids.end()) return it->second;
    int id = static_cast<int>(p.names.size());
    p.names.emplace_back(name);
    // The key must view the stored string, not the argument, whose characters may be gone after
    // the call.
    p.ids.emplace(p.names.back(), id);
    return id;
}

std::string_view Material::PropertyName(int id) {
    const PropertyIds& p = Ids();
    if (id < 0 || id >= static_cast<int>(p.names.size())) return {};
    return p.names[static_cast<size_t>(id)];
}

void Material::DisableKeyword(std::string_view keyword) {
    // Found first because std::set takes a string_view in find but not in erase before C++23.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
