/*
 * Maps engine textures to GL textures by address, with a weak reference beside each id to tell
 * whether the engine texture still lives. Get uploads on a miss and falls back to the shared white
 * texture, so Init has to run first. Deleting ids needs the GL context current, in the destructor
 * too.
 */
#include "engine/render/TextureCache.h"

#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"
#include "engine/ui/Texture2D.h"

namespace engine::Render {

namespace {

GLuint MakeTexture(int width, int height, const uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is filled, and GL's default minifying filter expects mipmaps: without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.id) glDeleteTextures(1, &entry.id);
    }
    if (white_) glDeleteTextures(1, &white_);
}

void TextureCache::Init() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, pixel);
}

GLuint TextureCache::Get(const Texture2D* texture) {
    if (!texture) return white_;
    auto it = entries_.find(texture);
    if (it != entries_.end()) {
        // The same address may belong to a new texture once the old one is gone.
        if (!it->second.owner.expired()) return it->second.id ? it->second.id : white_;
        // An entry does not free its GL texture, so the id is deleted before the entry goes.
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
    }
    Entry entry;
    entry.owner = texture->weak_from_this();
    entry.id = Upload(*texture);
    // A failed upload is kept too, with id 0: later calls return white without trying or logging
    // again, until Invalidate drops the entry.
    entries_[texture] = entry;
    return entry.id ? entry.id : white_;
}

void TextureCache::Invalidate(const Texture2D* texture) {
    auto it = entries_.find(texture);
    if (it == entries_.end()) return;
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    entries_.erase(it);
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GLuint TextureCache::Upload(const Texture2D& texture) {
    const int w = texture.width();
    const int h = texture.height();
    const auto& rgba = texture.GetRawTextureData();
    // GL reads w * h * 4 bytes from the pointer, so the size must match: 2 x 3 needs 24. The cast
    // makes the product a size_t, past int's range.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4) {
        Log::Error("render: texture \"" + texture.name() + "\" has no readable pixels (" + std::to_string(w) + "x" +
                   std::to_string(h) + "); it draws as white");
        return 0;
    }
    // Texture rows run from the bottom, as GL's do.
    return MakeTexture(w, h, rgba.data());
}

}  // namespace engine::Render
