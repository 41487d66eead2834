/*
 * Draws characters with FreeType on first request and packs their bitmaps into a texture in rows,
 * left to right and top to bottom. Get looks in the map first, and on a miss Rasterize picks a
 * face, renders, finds a place and uploads. The pen position and row height describe the next free
 * place, with one empty texel kept between glyphs so linear filtering does not mix neighbours.
 * Init must succeed before Get returns anything. A request that finds no room empties the atlas
 * and the map together, which ends earlier pointers and texture coordinates.
 */
#include "engine/render/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"

namespace engine::Render {

namespace {

FT_Library Lib(void* p) {
    return static_cast<FT_Library>(p);
}
FT_Face Face(void* p) {
    return static_cast<FT_Face>(p);
}

// Bit 0 holds boldness, bits 1 to 19 the size and the rest the character, so the fields cannot
// overlap: 'A' (65) at 32 pixels in bold gives 65 * 1048576 + 64 + 1 = 68157505.
uint64_t Key(char32_t c, int size, bool bold) {
    return (uint64_t(c) << 20) | (uint64_t(size & 0x7FFFF) << 1) | (bold ? 1u : 0u);
}

}  // namespace

std::string GlyphCache::DefaultFontPath() {
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* path : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    // With no candidate installed the first path is still returned, so the load error in Init
    // names a concrete file.
    return candidates[0];
}

std::string GlyphCache::FallbackFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

GlyphCache::~GlyphCache() {
    // Faces belong to the library and must go before it: FT_Done_FreeType frees the faces still
    // open, and their handles would then be dead.
    if (fallback_) FT_Done_Face(Face(fallback_));
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(Lib(library_));
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphCache::Init(const std::string& fontPath) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("render: FreeType could not start; text draws nothing");
        return false;
    }
    library_ = lib;
    std::string path = fontPath.empty() ? DefaultFontPath() : fontPath;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        Log::Error("render: font " + path + " could not be loaded (install fonts-wqy-microhei); text draws nothing");
        return false;
    }
    face_ = face;
    FT_Face fallback = nullptr;
    std::error_code ec;
    if (path != FallbackFontPath() && std::filesystem::exists(FallbackFontPath(), ec) &&
        FT_New_Face(lib, FallbackFontPath().c_str(), 0, &fallback) == 0) {
        fallback_ = fallback;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> zero(static_cast<size_t>(atlasSize_) * atlasSize_, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Callers that hold a Glyph pointer or have batched quads must watch `generation_`, since the same
// texture is reused for new content.
void GlyphCache::Reset() {
    glyphs_.clear();
    penX_ = 1;
    penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
    std::vector<uint8_t> zero(static_cast<size_t>(atlasSize_) * atlasSize_, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlasSize_, atlasSize_, GL_RED, GL_UNSIGNED_BYTE, zero.data());
}

float GlyphCache::Ascender(int pixelSize) {
    if (!face_) return 0;
    FT_Face face = Face(face_);
    // Scales font units to pixels: an ascender of 1900 in an em of 2048 units at 32 pixels gives
    // 29.6875.
    return static_cast<float>(face->ascender) * pixelSize / static_cast<float>(face->units_per_EM);
}

float GlyphCache::Descender(int pixelSize) {
    if (!face_) return 0;
    FT_Face face = Face(face_);
    // The sign is kept: FreeType reports a descender below the baseline as negative.
    return static_cast<float>(face->descender) * pixelSize / static_cast<float>(face->units_per_EM);
}

bool GlyphCache::Cached(char32_t c, int pixelSize, bool bold) const {
    // Clamps as Get does, or a size above 512 would never be found under its stored key.
    return glyphs_.count(Key(c, std::min(pixelSize, 512), bold)) != 0;
}

const Glyph* GlyphCache::Get(char32_t c, int pixelSize, bool bold) {
    if (!face_ || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 512);
    uint64_t key = Key(c, pixelSize, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    Glyph g;
    if (!Rasterize(c, pixelSize, bold, g)) return nullptr;
    // Map elements stay in place when the table grows, so the pointer holds until Reset clears the
    // map. A failed glyph is not stored and is tried again on the next call.
    return &glyphs_.emplace(key, g).first->second;
}

bool GlyphCache::Rasterize(char32_t c, int pixelSize, bool bold, Glyph& out) {
    FT_Face face = Face(face_);
    int* size = &currentSize_;
    FT_UInt index = FT_Get_Char_Index(face, c);
    // Index 0 is the face's missing-glyph entry. If the fallback lacks the character too, index 0
    // of the main face is drawn.
    if (index == 0 && fallback_) {
        if (FT_UInt other = FT_Get_Char_Index(Face(fallback_), c); other != 0) {
            face = Face(fallback_);
            size = &fallbackSize_;
            index = other;
        }
    }
    // Each face remembers its own size, so switching between main and fallback does not set sizes
    // again needlessly.
    if (*size != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        *size = pixelSize;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return false;
    if (bold) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
    out.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    out.left = static_cast<float>(face->glyph->bitmap_left);
    out.top = static_cast<float>(face->glyph->bitmap_top);
    out.width = static_cast<float>(w);
    out.height = static_cast<float>(h);
    // A space has no bitmap but does have an advance: it succeeds and is cached without taking
    // atlas room.
    if (w == 0 || h == 0) return true;
    // The 2 stands for the texel kept free on either side. A glyph that passes is sure to fit
    // after a Reset.
    if (w + 2 > atlasSize_ || h + 2 > atlasSize_) return false;
    // With the pen at 2030 and a width of 20, 2051 exceeds 2048, so a new row starts; after a
    // first row 30 high, penY_ goes from 1 to 32.
    if (penX_ + w + 1 > atlasSize_) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > atlasSize_) {
        Reset();
        // The size set on the face stays; only the atlas starts over.
    }
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // `pitch` is the distance between rows in the bitmap and may exceed the width, so rows are
        // copied singly into a tight buffer.
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::copy(src, src + w, rows.begin() + static_cast<ptrdiff_t>(y) * w);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The rows are packed without padding. With GL's default alignment of 4, a glyph 5 texels wide
    // would be read at 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    // Bitmap rows run downwards from the glyph's top: v grows with them.
    const float s = static_cast<float>(atlasSize_);
    out.uvMin = Vector2(penX_ / s, penY_ / s);
    out.uvMax = Vector2((penX_ + w) / s, (penY_ + h) / s);
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

}  // namespace engine::Render
