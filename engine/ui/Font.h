#pragma once
// Font: a typeface as data: its name, the metrics the text layout uses, and the font file
// (a path, its bytes read on first use) that the drawing back end rasterizes. Labels name
// their font (Text::font); loaded fonts are found by that name.
//
//   auto font = Font::FromDescription("Font/SIMHEI", descriptionJson, packagedFolder);
//   Font::Register(font);
//   const std::vector<uint8_t>& bytes = Font::Find(label->font)->data();
//
// A description is JSON: {"family": "...", "file": "Font/SIMHEI.ttc" (relative to the folder
// given), "fallbackFiles": ["/usr/share/fonts/..."], "fontSize": 16, "lineHeight": 1.2,
// "ascent": 0.8, "descent": 0.2} (line height, ascent and descent per unit of font size).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Font : public Object {
public:
    Font() = default;
    Font(const Font&) = default;

    // Empty (with a logged error) when the description is not a JSON object.
    static Ref<Font> FromDescription(std::string name, std::string_view json, const std::string& folder);

    const std::string& family() const { return family_; }
    int fontSize() const { return fontSize_; }
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    // The first of the file and its fallbacks that exists; "" when none does.
    const std::string& path() const { return path_; }
    // The font file's bytes, read on first use; empty when there is no file.
    const std::vector<uint8_t>& data() const;

    // Loaded fonts by name; a second font of a name replaces the first.
    static void Register(const Ref<Font>& font);
    static Ref<Font> Find(std::string_view name);
    static void ResetForTests();

private:
    std::string family_;
    int fontSize_ = 16;
    float lineHeight_ = 1.2f;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    std::string path_;
    mutable std::vector<uint8_t> bytes_;
    mutable bool read_ = false;
};

}  // namespace engine
