/*
 * Keeps one table of shaders by name, shared by lookup, registration and asset loading. Load
 * fetches a text asset and hands it to Parse, which reads a name and queue and passes them to
 * Register, so a loaded shader can then be found by name and replaces a built-in of the same name.
 * A reset brings back the built-ins alone.
 */
#include "engine/scene/Shader.h"

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/StaticState.h"
#include "engine/cs/Parse.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The transparent comparator std::less<> lets Find search by string_view without building a
// std::string.
std::map<std::string, Ref<Shader>, std::less<>> BuiltIns() {
    std::map<std::string, Ref<Shader>, std::less<>> m;
    auto add = [&m](const char* name, int queue) {
        m[name] = Ref<Shader>(std::make_shared<Shader>(name, queue));
    };
    add("Standard", 2000);
    add("Unlit/Color", 2000);
    add("Unlit/Texture", 2000);
    add("Unlit/Transparent", 3000);
    add("Sprites/Default", 3000);
    add("UI/Default", 3000);
    add("Particles/Standard Unlit", 3000);
    add("Legacy Shaders/Particles/Additive", 3000);
    add("Legacy Shaders/Particles/Alpha Blended", 3000);
    return m;
}

std::map<std::string, Ref<Shader>, std::less<>>& Known() {
    // Built on the first call, so code that runs during static initialisation can already look
    // shaders up.
    static std::map<std::string, Ref<Shader>, std::less<>> known = BuiltIns();
    return known;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

ENGINE_RESET_WITH_ENGINE(Shader::ResetForTests);

// New shader objects are made, so Find no longer returns those handed out before the reset.
void Shader::ResetForTests() { Known() = BuiltIns(); }

Ref<Shader> Shader::Find(std::string_view name) {
    auto it = Known().find(name);
    return it == Known().end() ? Ref<Shader>() : it->second;
}

Ref<Shader> Shader::Register(std::string name, int renderQueue) {
    // Copies `name`, because the next line still needs it as the key and moves it there.
    auto shader = Ref<Shader>(std::make_shared<Shader>(name, renderQueue));
    Known()[std::move(name)] = shader;
    return shader;
}

Ref<Shader> Shader::Parse(std::string_view assetName, std::string_view text) {
    std::string name;
    int queue = 2000;
    size_t pos = 0;
    // Empty text, or text ending in a newline, yields a last empty line that matches nothing; the
    // loop leaves through the break.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line = Trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        // Once a name is found, later Shader lines are ignored. For `Shader "UI/CutMask"` the
        // quotes are at 7 and 18, giving the ten characters between them.
        if (name.empty() && line.rfind("Shader", 0) == 0) {
            size_t q1 = line.find('"'), q2 = q1 == std::string_view::npos ? q1 : line.find('"', q1 + 1);
            if (q2 != std::string_view::npos) name = std::string(line.substr(q1 + 1, q2 - q1 - 1));
        } else if (line.rfind("Queue=", 0) == 0) {
            // The last usable Queue line wins; a value that is neither a listed name nor an
            // integer leaves the queue as it was.
            std::string_view v = line.substr(6);
            if (v == "Geometry") queue = 2000;
            else if (v == "AlphaTest") queue = 2450;
            else if (v == "Transparent") queue = 3000;
            else if (v == "Overlay") queue = 4000;
            else if (int32_t n = 0; cs::TryParseInt(v, n)) queue = n;
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    if (name.empty()) {
        Log::Error("Shader asset '" + std::string(assetName) + "' has no \"Shader \\\"Name\\\"\" line; not loaded.");
        return {};
    }
    return Register(std::move(name), queue);
}

Ref<Shader> Shader::Load(AssetBundle& bundle, std::string_view assetName) {
    auto text = bundle.LoadAsset<TextAsset>(assetName);
    if (!text) {
        Log::Error("Shader asset '" + std::string(assetName) + "' is not in bundle '" + bundle.name() + "'.");
        return {};
    }
    return Parse(assetName, text->text());
}

}  // namespace engine
