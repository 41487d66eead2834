#pragma once
// UiPass: draws the UI canvases over the frame, in the toolkit's drawing
// order (UIDrawOrder). Consecutive graphics that share a texture, shader,
// stencil and clip state go out in one draw call. Untextured graphics (plain
// colour) mark their vertices as white, so they join whatever texture the
// batch around them uses. Each batch keeps its own vertex buffer from frame to
// frame and uploads it again only when its vertices changed.
//
// Clipping: rect masks (RectMask2D) clip with the scissor box, and so does a material's
// "_Area" (left, bottom, right, top in the canvas's world units; a left past its right sets no
// side limit): a list's cut-out band. Masks (Mask) write their shape into the stencil buffer, one
// level per nested mask, and what lies below draws where the stencil holds that level. A canvas
// group's alpha multiplies into every vertex colour below it. World-space canvases are placed on
// the screen through the main camera. Effects (particles, trails) inside screen-space canvases
// draw after the graphic they sit on; the debug tools' immediate-mode GUI (DebugGUI::GUI) draws
// last, over everything.
//
// The pass's sources, one concern each: UiPass.cpp (set-up, programs, the frame's walk),
// UiShaders (GLSL sources), UiComponentRole (what a component is to the pass), UiPassEffects
// (grey, light and blur materials), UiPassMasks (groups, rect masks, stencil masks),
// UiPassBatches (draw state, queued vertices, draw calls), UiPassMeshes (images, raw images,
// kept meshes), UiPassText (glyph quads placed by UI::Text's layout), UiPassCanvasEffects
// (effects in canvases, "_Area"), UiPassDebugGui (the debug GUI); UiPassParts.h holds what they
// share.
#include <GLES3/gl3.h>

#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/VertexHelper.h"
#include "engine/render/GlProgram.h"

namespace engine {
class Renderer;
class Camera;
class Material;
class GameObject;
}  // namespace engine

namespace engine {
class Transform;
}  // namespace engine

namespace engine::UI {
struct TextLayout;
class Graphic;
class Image;
class Text;
class Mask;
class CanvasGroup;
class RectMask2D;
}  // namespace engine::UI

namespace engine::Render {

class TextureCache;
class GlyphCache;
class RenderTargets;

struct UiVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
    // 1: the texture is not read (as if it were white), so the batch's texture does not matter.
    float white = 0;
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
    // The effects (particles, lines, trails) lying in screen-space canvases, found by the scene
    // pass each frame. Each draws right after the nearest graphic on or above its object, with
    // that graphic's clipping and masks (those with none, after every canvas).
    void SetCanvasEffects(const std::vector<engine::Renderer*>* effects) { canvasEffects_ = effects; }

    // The shading a material asks for by its shader's name: 0 plain, 1 grey
    // ("UI/Gray", "UI/MarkGray"), 2 light ("UI/Light").
    int EffectOf(const Material* material);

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

    // The effect and its parameters ("_GrayAmount", "_MarkColor", "_Bright", a blur's "_Size") from the material.
    void SetEffect(const Material* material, State& state);
    void Use(const State& state);
    // For untextured graphics: keeps the current batch when only its texture differs.
    void UseWhite(const State& state);
    void Flush();
    void BindState();
    // Appends the triangles of `g` (mesh, tiles, or text), tinted by `alpha`.
    void AppendGraphic(const UI::Graphic& g, float alpha, const State& base);
    void AppendMesh(const UI::Graphic& g, float alpha);
    void AppendTiled(const UI::Image& image, float alpha);
    void AppendText(const UI::Text& text, float alpha, const State& base);
    // The glyph quads of `text` in its local space, placed where the text's own layout
    // (UI::Text::Layout) puts its characters; false when it shows no character.
    bool LayOutText(const UI::Text& text, GlyphCache& face, UI::VertexHelper& vh);
    // The quads of the glyphs `layout` shows (with shadow and outline copies under them, in black
    // at half of `alpha`) into `vh`.
    void GlyphQuads(const UI::TextLayout& layout, GlyphCache& face, bool shadow, bool outline, float alpha,
                    UI::VertexHelper& vh);
    void AppendQuad(const float (&pos)[8], const float (&uv)[8], Color32 c);
    // The triangles of `vh`, placed by `m` and tinted by `alpha`.
    void AppendVertices(const UI::VertexHelper& vh, const Matrix4x4& m, float alpha);

    // The canvas effects of this frame by the graphic they draw after, and those with none.
    void AnchorCanvasEffects();
    void AppendCanvasEffect(const engine::Renderer& effect, float alpha, const State& base);
    // Narrows the clip of `state` to the band of the material's "_Area", when it has one.
    static void ClipToArea(const Material* material, State& state);
    const std::vector<engine::Renderer*>* canvasEffects_ = nullptr;
    std::unordered_map<const UI::Graphic*, std::vector<const engine::Renderer*>> anchoredEffects_;
    std::vector<const engine::Renderer*> looseEffects_;

    // The debug GUI's last pass (DebugGUI::GUI::Drawn), at its place among the canvases.
    void DrawDebugGui();

    // World position to screen pixels: as is on screen canvases, through the camera on world-space ones.
    Vector3 ToScreen(const Vector3& world) const;
    // The glyphs of the text's font (Text::font names a registered Font); the default face otherwise.
    GlyphCache& GlyphsFor(const UI::Text& text);
    void SyncMasks(const UI::Graphic& g, float alpha, const State& base, const std::vector<const UI::Mask*>& inner);
    void DrawMaskShape(const UI::Mask& mask, float alpha, const State& base, bool increment, bool showColor);

    TextureCache& textures_;
    GlyphCache& glyphs_;
    RenderTargets* targets_ = nullptr;
    // Destroyed render textures already warned about (by instance id), so a frame loop warns once.
    std::unordered_set<int32_t> warnedTargets_;
    std::map<std::string, std::unique_ptr<GlyphCache>> fonts_;
    // The fragment programs by effect (0 none, 1 grey, 2 bright, 3 blurred backdrop) and alpha
    // clip, each built when first needed; `frame` is the frame whose uniforms it holds.
    static constexpr int kEffects = 4;
    struct Variant {
        GlProgram program;
        bool built = false;
        uint64_t frame = 0;
    };
    std::array<Variant, kEffects * 2> programs_;
    GlProgram* current_ = nullptr;
    // The effect of the material last asked about, while its shader stays the same: neighbouring
    // graphics mostly share one.
    const Material* effectMaterial_ = nullptr;
    std::string effectShader_;
    int effect_ = 0;
    bool guard_ = false;
    GlProgram& ProgramFor(int effect, bool alphaClip);
    void Activate(GlProgram& program);
    // A copy of what was drawn before a blurring graphic, which that graphic reads back blurred.
    GLuint backdrop_ = 0;
    // Copies the frame drawn so far into `backdrop_` (texture unit 1).
    void CaptureBackdrop();
    // The frame's batches in drawing order, each with its own buffer and the vertices it holds.
    struct BatchBuffer {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        std::vector<UiVertex> vertices;
        std::vector<uint32_t> indices;
    };
    std::vector<BatchBuffer> batches_;
    std::vector<UI::DrawEntry> order_;
    size_t batchIndex_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    State state_;
    bool haveState_ = false;
    // Every vertex queued since the last flush is white: the batch can still take any texture.
    bool batchWhite_ = true;
    bool appendWhite_ = false;
    // Per frame: what the canvas groups, rect masks and masks above each object are.
    struct Chain {
        std::vector<const UI::CanvasGroup*> groups;
        std::vector<const UI::RectMask2D*> rects;
        std::vector<const UI::Mask*> masks;
    };
    // Objects that are parents, kept for the frame; the drawn object's own chain is made afresh.
    std::unordered_map<const Transform*, Chain> chains_;
    Chain leaf_;
    static void ScanOwn(const Transform* t, Chain& own, bool& groupsStop, bool& masksStop);
    void AppendAbove(const Transform* t, Chain& own, bool groupsStop, bool masksStop);
    const Chain& ChainOf(const Transform* t);
    const Chain& LeafChain(const Transform* t);
    static float GroupAlpha(const Chain& chain);
    static bool ClipRect(const Chain& chain, Rect& out);
    // Laid-out glyph quads of texts, kept while the text and its settings stay the same.
    struct KeptText;
    std::unordered_map<const UI::Text*, std::unique_ptr<KeptText>> layouts_;
    // The placed vertices of images, raw images and plain graphics, kept while everything their
    // mesh is made from stays the same; those with mesh modifiers are built every frame.
    struct MeshKey;
    struct KeptMesh;
    std::unordered_map<const UI::Graphic*, std::unique_ptr<KeptMesh>> kept_;
    uint64_t frame_ = 0;
    std::vector<MaskLevel> masks_;
    const Camera* worldCamera_ = nullptr;
    bool writingMask_ = false;
    int drawCalls_ = 0;
    int graphics_ = 0;
    int width_ = 0;
    // The largest viewport side the context allows.
    int maxViewport_ = 0;
    int height_ = 0;
};

}  // namespace engine::Render
