#pragma once
// GlyphCache: glyphs rasterised with FreeType into one single-channel atlas
// texture, by character, pixel size and boldness. The default face is a CJK
// font from the system's font packages (WenQuanYi Micro Hei), so Chinese and
// Latin text both show; characters it lacks (symbols such as ✓) come from a
// fallback face (DejaVu Sans) when one is installed. When the atlas is full it starts over; the caller
// flushes what it drew with the old atlas first (see generation()).
//
//   const Glyph* g = glyphs.Get(U'金', 32, false);
//   // quad at (penX + g->left, baseline + g->top - g->height), uv g->uvMin..g->uvMax
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/math/Vector2.h"

namespace engine::Render {

struct Glyph {
    // Offsets from the pen on the baseline to the bitmap's left and top edge, in pixels.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float advance = 0;
    Vector2 uvMin;
    Vector2 uvMax;
};

class GlyphCache {
public:
    GlyphCache() = default;
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    ~GlyphCache();

    // Loads the face at `fontPath` (empty: the default). False, with a logged
    // error, when no font can be loaded: text then draws nothing.
    bool Init(const std::string& fontPath = {});
    bool ready() const { return face_ != nullptr; }
    GLuint texture() const { return texture_; }
    // Changes each time the atlas starts over.
    int generation() const { return generation_; }

    // Whether Get would answer without rasterising.
    bool Cached(char32_t c, int pixelSize, bool bold) const;
    // Null when the face has no such glyph and no fallback box could be made.
    const Glyph* Get(char32_t c, int pixelSize, bool bold);
    // Distance from the baseline to the top of a line at `pixelSize`.
    float Ascender(int pixelSize);
    float Descender(int pixelSize);

    static std::string DefaultFontPath();
    static std::string FallbackFontPath();

private:
    bool Rasterize(char32_t c, int pixelSize, bool bold, Glyph& out);
    void Reset();

    void* library_ = nullptr;
    void* face_ = nullptr;
    void* fallback_ = nullptr;
    int currentSize_ = 0;
    int fallbackSize_ = 0;
    GLuint texture_ = 0;
    int atlasSize_ = 2048;
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    int generation_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine::Render
