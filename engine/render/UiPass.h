#pragma once
// UiPass: draws the UI canvases over the frame, in the toolkit's drawing
// order (UIDrawOrder). Graphics that share a texture, shader and clip state
// go out in one draw call.
//
// Clipping: rect masks (RectMask2D) clip with the scissor box; masks (Mask)
// write their shape into the stencil buffer, one level per nested mask, and
// what lies below draws where the stencil holds that level. A canvas group's
// alpha multiplies into every vertex colour below it. World-space canvases
// are placed on the screen through the main camera.
#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/VertexHelper.h"
#include "engine/render/GlProgram.h"

namespace engine {
class Camera;
class Material;
class GameObject;
}  // namespace engine

namespace engine::UI {
class Graphic;
class Image;
class Text;
class Mask;
}  // namespace engine::UI

namespace engine::Render {

class TextureCache;
class GlyphCache;
class RenderTargets;

struct UiVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

class UiPass {
public:
    UiPass(TextureCache& textures, GlyphCache& glyphs);
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    // With the context current.
    bool Init();
    // Draws every canvas into the bound framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);
    int drawCalls() const { return drawCalls_; }
    int graphicsDrawn() const { return graphics_; }
    // Where raw images showing a render texture find its colour; without it they draw nothing.
    void SetRenderTargets(RenderTargets* targets) { targets_ = targets; }

    // The shading a material asks for by its shader's name: 0 plain, 1 grey
    // ("UI/Gray", "UI/MarkGray"), 2 light ("UI/Light").
    static int EffectOf(const Material* material);

private:
    enum class Sampling { Rgba, Alpha };
    struct State {
        GLuint texture = 0;
        Sampling sampling = Sampling::Rgba;
        int effect = 0;
        float effectValue = 0;
        Color mark = Color::white();
        bool clipped = false;
        Rect clip;
        // Stencil test: the mask level drawn inside, and how it compares (GL_EQUAL inside the
        // masks, GL_NOTEQUAL outside them for inverted graphics, GL_ALWAYS for unmaskable ones).
        GLint stencilLevel = 0;
        GLenum stencilCompare = GL_EQUAL;
        bool operator==(const State&) const = default;
    };
    struct MaskLevel {
        const UI::Mask* mask;
    };

    // The effect and its parameters ("_GrayAmount", "_MarkColor", "_Bright") from the material.
    static void SetEffect(const Material* material, State& state);
    void Use(const State& state);
    void Flush();
    // Appends the triangles of `g` (mesh, tiles, or text), tinted by `alpha`.
    void AppendGraphic(const UI::Graphic& g, float alpha, const State& base);
    void AppendMesh(const UI::Graphic& g, float alpha);
    void AppendTiled(const UI::Image& image, float alpha);
    void AppendText(const UI::Text& text, float alpha, const State& base);
    void AppendQuad(const float (&pos)[8], const float (&uv)[8], Color32 c);
    // The triangles of `vh`, placed by `m` and tinted by `alpha`.
    void AppendVertices(const UI::VertexHelper& vh, const Matrix4x4& m, float alpha);

    // World position to screen pixels: as is on screen canvases, through the camera on world-space ones.
    Vector3 ToScreen(const Vector3& world) const;
    // The glyphs of the text's font (Text::font names a registered Font); the default face otherwise.
    GlyphCache& GlyphsFor(const UI::Text& text);
    void SyncMasks(const UI::Graphic& g, float alpha, const State& base);
    void DrawMaskShape(const UI::Mask& mask, float alpha, const State& base, bool increment, bool showColor);

    TextureCache& textures_;
    GlyphCache& glyphs_;
    RenderTargets* targets_ = nullptr;
    // Destroyed render textures already warned about (by instance id), so a frame loop warns once.
    std::unordered_set<int32_t> warnedTargets_;
    std::map<std::string, std::unique_ptr<GlyphCache>> fonts_;
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::vector<UiVertex> vertices_;
    State state_;
    bool haveState_ = false;
    std::vector<MaskLevel> masks_;
    const Camera* worldCamera_ = nullptr;
    bool writingMask_ = false;
    int drawCalls_ = 0;
    int graphics_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::Render
