#pragma once
// ScenePass: draws the scene through every enabled camera, in increasing
// camera depth: each camera clears its viewport as its clear flags say, then
// draws the renderers on the layers it sees: opaque meshes first (depth
// tested), then transparent meshes and sprites back to front (sprites by
// sorting layer and order first).
//
// Shading: a mesh material's "_Color" and "_MainTex" tint and texture it; a
// lit shader (any but "Unlit/...", "Sprites/...", "UI/..." and particle
// shaders) adds the scene's main light (the brightest directional light)
// over an ambient term. Meshes go out instanced: the opaque ones that share a
// mesh, colour, texture and lighting are one draw call with one instance per
// renderer (each instance carries its own matrices); transparent ones draw
// one by one in their sorted order. Cameras that render into a texture draw first, each
// into its texture's own framebuffer at the texture's size; they are left out
// of the screen (also once their texture is destroyed: then they draw nowhere).
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GlProgram.h"

namespace engine {
class Camera;
class Mesh;
class Material;
class Light;
class Renderer;
}  // namespace engine

namespace engine::Render {

class TextureCache;
class RenderTargets;

struct SceneVertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

// World-space triangles (three vertices each) of a line, trail or particle
// system as `camera` sees it: lines and trails as ribbons facing the camera,
// particles as camera-facing quads. False when `renderer` is none of these.
// How an effect is seen: billboards face along `forward` with `right` and `up` as their axes;
// ribbons turn to the eye (or to `forward` when the view is orthographic).
struct EffectView {
    Vector3 eye;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
    bool orthographic = false;
    static EffectView Of(const Camera& camera);
    // Looking into a screen-space canvas: x right, y up, in its pixels.
    static EffectView Screen();
};

bool BuildEffectGeometry(const engine::Renderer& renderer, const Camera& camera, std::vector<SceneVertex>& out);
bool BuildEffectGeometry(const engine::Renderer& renderer, const EffectView& view, std::vector<SceneVertex>& out);

class ScenePass {
public:
    explicit ScenePass(TextureCache& textures);
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ~ScenePass();

    bool Init();
    // Draws the cameras with a target texture into `targets` (when given),
    // then every other camera into `screenFbo` of `width` x `height`.
    void Draw(int width, int height, RenderTargets* targets = nullptr, GLuint screenFbo = 0);
    int drawCalls() const { return drawCalls_; }
    int objectsDrawn() const { return objects_; }
    // The effects (particles, lines, trails) found by the last Draw under a screen-space overlay
    // canvas: they lie in the canvas's pixels, so the UI pass draws them with the UI around them.
    const std::vector<engine::Renderer*>& overlayEffects() const { return overlayEffects_; }

    // Whether the shader of `material` takes the main light.
    static bool IsLit(const Material* material);
    static bool IsTransparent(const Material* material);

private:
    struct GpuMesh {
        std::weak_ptr<const void> owner;
        int version = -1;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    GpuMesh* Upload(const Mesh& mesh);
    // Opaque meshes of one look, waiting to go out as one instanced draw.
    struct InstanceGroup {
        GpuMesh* mesh;
        float tint[4];
        bool lit;
        GLuint texture;
        std::vector<float> instances;
        // Drawn through a mirroring matrix (negative determinant): its front faces turn the
        // other way round on screen.
        bool mirrored = false;
    };
    // Appends the matrices of one instance: the model-view-projection and the normal matrix.
    static void AppendInstance(std::vector<float>& out, const float* mvp, const float* normalMatrix);
    void DrawInstances(const InstanceGroup& group);
    void FlushGroups();
    void SetLight(GlProgram& program, const Light* sun);
    void DrawCamera(const Camera& camera, int width, int height, const std::vector<engine::Renderer*>& renderers,
                    const Light* sun);

    TextureCache& textures_;
    GlProgram program_;
    GlProgram meshProgram_;
    GLuint instanceVbo_ = 0;
    std::vector<InstanceGroup> groups_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    std::vector<engine::Renderer*> overlayEffects_;
    int drawCalls_ = 0;
    int objects_ = 0;
};

}  // namespace engine::Render
