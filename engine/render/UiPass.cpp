#include "engine/render/UiPass.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/debuggui/GUI.h"
#include "engine/render/GlCalls.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/UiPassParts.h"
#include "engine/render/UiShaders.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine::Render {

UiPass::UiPass(TextureCache& textures, GlyphCache& glyphs) : textures_(textures), glyphs_(glyphs) {}

UiPass::~UiPass() {
    if (backdrop_ != 0) glDeleteTextures(1, &backdrop_);
    for (BatchBuffer& b : batches_) {
        glDeleteBuffers(1, &b.ibo);
        glDeleteBuffers(1, &b.vbo);
        glDeleteVertexArrays(1, &b.vao);
    }
}

bool UiPass::Init() {
    GLint dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    maxViewport_ = std::min(dims[0], dims[1]);
    return ProgramFor(0, false).valid();
}

GlProgram& UiPass::ProgramFor(int effect, bool alphaClip) {
    const int index = std::clamp(effect, 0, kEffects - 1) * 2 + (alphaClip ? 1 : 0);
    Variant& v = programs_[static_cast<size_t>(index)];
    if (!v.built) {
        v.built = true;
        const std::string source = UiShaders::Fragment(effect, alphaClip);
        v.program.Build("UI", UiShaders::Vertex(), source.c_str());
    }
    if (v.program.valid() && v.frame != frame_) {
        // Each program keeps its own uniforms: the frame's own are set on its first use.
        v.frame = frame_;
        glUseProgram(v.program.id());
        current_ = &v.program;
        glUniform2f(v.program.Uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
        glUniform2f(v.program.Uniform("uClip"), guard_ ? 0.25f : 1.0f, guard_ ? -0.25f : 0.0f);
        glUniform2f(v.program.Uniform("uViewport"), static_cast<float>(width_), static_cast<float>(height_));
        glUniform1i(v.program.Uniform("uBackdrop"), 1);
        glUniform1i(v.program.Uniform("uTex"), 0);
    }
    return v.program;
}

void UiPass::Activate(GlProgram& program) {
    if (current_ == &program) return;
    current_ = &program;
    glUseProgram(program.id());
}

void UiPass::Draw(int width, int height) {
    drawCalls_ = 0;
    graphics_ = 0;
    if (!ProgramFor(0, false).valid()) return;
    width_ = width;
    height_ = height;
    // The toolkit keeps the order between frames and collects it again only after a change. A
    // copy, so nothing asked of the graphics below (their depth, say) can change it while drawing.
    const std::vector<UI::DrawEntry>& current = UI::UIDrawOrder::Current();
    order_.assign(current.begin(), current.end());
    const std::vector<UI::DrawEntry>& order = order_;
    if (order.empty() && DebugGUI::GUI::Drawn().empty() && (!canvasEffects_ || canvasEffects_->empty())) return;

    // A graphic reaching past the target's edge makes the software rasterizer clip it, which sends
    // its whole batch down a slow path. A viewport four times the target, centred on it, keeps
    // whatever lies within one target's size of the edge inside the clip volume; the rasterizer
    // drops the pixels off the target. Window positions stay as they were (the scale and offset
    // below are powers of two).
    guard_ = 4 * std::max(width, height) <= maxViewport_;
    if (guard_) {
        glViewport(-width, -height, 4 * width, 4 * height);
    } else {
        glViewport(0, 0, width, height);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    ++frame_;
    current_ = nullptr;
    Activate(ProgramFor(0, false));
    glActiveTexture(GL_TEXTURE0);
    haveState_ = false;
    batchWhite_ = true;
    batchIndex_ = 0;
    chains_.clear();
    masks_.clear();
    AnchorCanvasEffects();

    const UI::Canvas* lastCanvas = nullptr;
    bool guiDrawn = false;
    for (const auto& entry : order) {
        // The debug GUI goes in before the first canvas that sorts above it.
        if (!guiDrawn && DebugGUI::GUI::SortsAbove(entry.layerValue, entry.sortingOrder)) {
            Flush();
            DrawDebugGui();
            guiDrawn = true;
        }
        UI::Graphic* g = entry.graphic;
        // A destroyed object or transform draws nothing.
        const GameObject* go = g ? g->gameObjectRaw() : nullptr;
        const Transform* transform = go && go->IsAlive() ? go->transformRaw() : nullptr;
        if (!transform || !transform->IsAlive() || !dynamic_cast<const RectTransform*>(transform)) continue;
        // Each sorting canvas starts with no masks: its stencil levels are its own.
        const UI::Canvas* sorting = entry.canvas ? entry.canvas->sortingCanvas() : nullptr;
        if (sorting != lastCanvas && !masks_.empty()) {
            Flush();
            masks_.clear();
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        lastCanvas = sorting;

        // A world-space canvas is seen through the main camera; the others lie on the screen.
        worldCamera_ = nullptr;
        if (entry.canvas) {
            auto root = entry.canvas->rootCanvas();
            if (root && root->renderMode == UI::RenderMode::WorldSpace) {
                auto cam = Camera::main();
                if (!cam) continue;
                worldCamera_ = cam.get();
            }
        }
        const Chain& chain = LeafChain(transform);
        const float alpha = GroupAlpha(chain);
        State base;
        // The material the graphic asks for after its modifiers: an inverted mask
        // compares not-equal, an unmaskable graphic ignores the masks around it.
        Ref<Material> rendering = g->materialForRendering();
        SetEffect(rendering ? rendering.get() : g->material.get(), base);
        if (rendering && rendering->HasProperty("_StencilComp") &&
            static_cast<int>(rendering->GetFloat("_StencilComp")) == static_cast<int>(UI::CompareFunction::NotEqual)) {
            base.stencilCompare = GL_NOTEQUAL;
        }
        if (!g->maskable) base.stencilCompare = GL_ALWAYS;
        base.clipped = ClipRect(chain, base.clip);
        if (rendering) ClipToArea(rendering.get(), base);
        if (base.clipped && (base.clip.width <= 0 || base.clip.height <= 0)) continue;

        SyncMasks(*g, alpha, base, chain.masks);
        base.stencilLevel = static_cast<GLint>(masks_.size());
        // A mask's own graphic was drawn (or hidden) as its stencil shape.
        if (!masks_.empty() && g->gameObject()->GetComponent<UI::Mask>().get() == masks_.back().mask) continue;
        if (alpha <= 0.0f) continue;
        if (base.effect == 3) CaptureBackdrop();
        AppendGraphic(*g, alpha, base);
        ++graphics_;
        if (!anchoredEffects_.empty()) {
            if (auto it = anchoredEffects_.find(g); it != anchoredEffects_.end()) {
                for (const engine::Renderer* effect : it->second) AppendCanvasEffect(*effect, alpha, base);
            }
        }
    }
    worldCamera_ = nullptr;
    for (const engine::Renderer* effect : looseEffects_) AppendCanvasEffect(*effect, 1.0f, State{});
    Flush();
    if (!guiDrawn) DrawDebugGui();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
    chains_.clear();
    // Graphics not drawn this frame give their kept meshes back.
    for (auto it = kept_.begin(); it != kept_.end();) {
        it = it->second && it->second->usedFrame == frame_ ? std::next(it) : kept_.erase(it);
    }
    // Texts not drawn this frame give their layouts back.
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        it = it->second && it->second->usedFrame == frame_ ? std::next(it) : layouts_.erase(it);
    }
}

}  // namespace engine::Render
