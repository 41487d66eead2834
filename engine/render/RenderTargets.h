#pragma once
// RenderTargets: the GL framebuffers of render textures. Each one gets a
// colour texture of its width x height (RGBA8) and, when its depth is above
// zero, a depth buffer; they are made on first use, made again when the size
// or depth changes or after the texture was released, and given back once the
// render texture is destroyed or gone. A new target starts cleared to
// transparent black, so a texture no camera has drawn into yet shows that.
//
// Colour rows run from the bottom, as in every GL texture: a raw image samples
// it with its UV rect as it is, upright.
#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace engine {
class Object;
class RenderTexture;
}  // namespace engine

namespace engine::Render {

class RenderTargets {
public:
    struct Target {
        std::weak_ptr<const Object> owner;
        GLuint fbo = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
        int depthBits = 0;
    };

    RenderTargets() = default;
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;
    // Deletes nothing: the owner calls Clear with the context current (or lets
    // the context go, which takes its objects with it).
    ~RenderTargets() = default;

    // The target of `texture`, made or remade to its current settings; null
    // (with a logged error) when GL refuses the framebuffer. Context current.
    const Target* Acquire(RenderTexture& texture);
    // Deletes the targets of destroyed, gone or released render textures.
    void Prune();
    // Deletes every target. Context current.
    void Clear();
    int count() const { return static_cast<int>(targets_.size()); }

private:
    static void Delete(Target& target);

    std::unordered_map<const RenderTexture*, Target> targets_;
};

}  // namespace engine::Render
