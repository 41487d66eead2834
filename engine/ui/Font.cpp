/*
 * Builds fonts from JSON descriptions, picks the first font file that exists, and keeps registered
 * fonts in a static map by name. File contents are not loaded with the description but on the
 * first call to data().
 */
#include "engine/ui/Font.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonValue.h"

namespace engine {

namespace {

// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, Ref<Font>, std::less<>>& Registry() {
    static std::map<std::string, Ref<Font>, std::less<>> fonts;
    return fonts;
}

}  // namespace

// Only unusable JSON gives an empty ref. A font whose files are missing is still returned, with an
// empty path and a warning.
Ref<Font> Font::FromDescription(std::string name, std::string_view json, const std::string& folder) {
    Json doc;
    if (!ParseJson(json, doc) || !doc.is_object()) {
        Log::Error("Font '" + name + "': the description is not a JSON object.");
        return {};
    }
    Ref<Font> font(std::make_shared<Font>());
    font->SetName(name);
    font->family_ = doc.value("family", name);
    // A missing, non-integer or non-positive size leaves the default in place.
    if (auto it = doc.find("fontSize"); it != doc.end() && it->is_number_integer() && it->get<int>() > 0) {
        font->fontSize_ = it->get<int>();
    }
    auto metric = [&](const char* key, float& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_number()) out = it->get<float>();
    };
    metric("lineHeight", font->lineHeight_);
    metric("ascent", font->ascent_);
    metric("descent", font->descent_);
    std::vector<std::string> candidates;
    if (auto it = doc.find("file"); it != doc.end() && it->is_string()) {
        // The main file is resolved against the folder, while fallback paths are used as written
        // and tried after it.
        candidates.push_back((std::filesystem::path(folder) / it->get<std::string>()).string());
    }
    if (auto it = doc.find("fallbackFiles"); it != doc.end() && it->is_array()) {
        for (const auto& f : *it) {
            if (f.is_string()) candidates.push_back(f.get<std::string>());
        }
    }
    for (const auto& c : candidates) {
        std::error_code ec;
        // With the error_code overload, a path that can't be checked counts as no file instead of
        // throwing.
        if (std::filesystem::is_regular_file(c, ec)) {
            font->path_ = c;
            break;
        }
    }
    if (font->path_.empty()) Log::Warning("Font '" + name + "': no font file found; text draws with the back end's own.");
    return font;
}

const std::vector<uint8_t>& Font::data() const {
    if (!read_) {
        // Set before the attempt, so a failed read isn't repeated and later calls return the same
        // empty bytes.
        read_ = true;
        if (!path_.empty()) {
            if (auto bytes = File::ReadAllBytes(path_)) bytes_ = std::move(*bytes);
        }
    }
    return bytes_;
}

void Font::Register(const Ref<Font>& font) {
    // A font registered under a name already in use replaces the earlier one.
    if (font) Registry()[font->name()] = font;
}

Ref<Font> Font::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? Ref<Font>() : it->second;
}

void Font::ResetForTests() { Registry().clear(); }

}  // namespace engine
