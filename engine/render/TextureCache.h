#pragma once
// TextureCache: the GL textures of engine textures, uploaded on first use and
// dropped when the engine texture is gone. A texture whose pixels cannot be
// read (or whose size is broken) draws as plain white, with one logged error.
#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace engine {
class Texture2D;
class Object;
}  // namespace engine

namespace engine::Render {

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Must be called with the context current.
    void Init();
    // A 1 x 1 white texture: what an image with no sprite draws with.
    GLuint white() const { return white_; }
    // The GL texture of `texture` (white for none or a broken one).
    GLuint Get(const Texture2D* texture);
    // Uploads `texture` again on its next use (its pixels changed).
    void Invalidate(const Texture2D* texture);
    // Forgets textures whose engine texture is gone.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<const Object> owner;
        GLuint id = 0;
    };
    GLuint Upload(const Texture2D& texture);

    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine::Render
