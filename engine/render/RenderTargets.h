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
//
// A texture with more than one sample a pixel (RenderTexture::antiAliasing) is
// drawn into multisampled buffers (fbo), which each Acquire resolves into its
// colour texture; where GL offers no such buffers it is drawn with one sample.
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
        GLuint fbo = 0;         // drawn into
        GLuint color = 0;       // the colour texture that is sampled
        GLuint depth = 0;
        GLuint drawColor = 0;   // multisampled: the colour buffer drawn into
        GLuint resolveFbo = 0;  // multisampled: the framebuffer of `color`
        int width = 0;
        int height = 0;
        int depthBits = 0;
        int wantedSamples = 1;  // as the texture asks
        int samples = 1;        // as made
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
    // Copies what was drawn into a multisampled target into its colour texture.
    static void Resolve(const Target& target);

    std::unordered_map<const RenderTexture*, Target> targets_;
};

}  // namespace engine::Render
