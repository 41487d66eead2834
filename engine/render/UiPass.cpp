#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/cs/Color.h"
#include "engine/cs/Strings.h"
#include "engine/math/Color32.h"
#include "engine/platform/Log.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine::Render {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// uSampling 1 reads coverage from the red channel (the glyph atlas).
// uEffect 1 greys the colour by uEffectValue (0..1) and tints the grey with
// uMarkColor (disabled looks); 2 multiplies it by uEffectValue (highlights).
// uAlphaClip drops clear pixels, so a mask's sprite shape reaches the stencil.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uSampling;
uniform int uEffect;
uniform float uEffectValue;
uniform vec3 uMarkColor;
uniform float uAlphaClip;
out vec4 outColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uSampling == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = t * vColor;
    if (uEffect == 1) {
        float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = mix(c.rgb, vec3(g) * uMarkColor, clamp(uEffectValue, 0.0, 1.0));
    } else if (uEffect == 2) {
        c.rgb = min(c.rgb * uEffectValue, vec3(1.0));
    }
    if (c.a < uAlphaClip) discard;
    outColor = c;
}
)";

bool Contains(std::string_view hay, std::string_view needle) {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    if (needle.size() > hay.size()) return false;
    for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && lower(hay[i + k]) == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

Color32 Tint(Color32 c, float alpha) {
    c.a = static_cast<uint8_t>(std::clamp(std::lround(c.a * alpha), 0L, 255L));
    return c;
}

// Alpha of every enabled canvas group above, as Graphic::finalColor applies it.
float GroupAlpha(const Transform* t) {
    float alpha = 1.0f;
    for (; t; t = t->parentRaw()) {
        for (const auto& comp : t->gameObject()->components()) {
            auto* g = dynamic_cast<UI::CanvasGroup*>(comp.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            alpha *= g->alpha();
            if (g->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

// The intersection of every enabled rect mask above (or on) the object.
bool ClipRect(const Transform* t, Rect& out) {
    bool any = false;
    for (; t; t = t->parentRaw()) {
        auto m = t->gameObject()->GetComponent<UI::RectMask2D>();
        if (!m || !m->isActiveAndEnabled()) continue;
        Rect r = m->canvasRect();
        if (!any) {
            out = r;
            any = true;
        } else {
            float x0 = std::max(out.xMin(), r.xMin()), y0 = std::max(out.yMin(), r.yMin());
            float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
            out = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    return any;
}

// Enabled masks on the object and above it, outermost first, up to the canvas that sorts it.
std::vector<const UI::Mask*> MaskChain(const GameObject& go) {
    std::vector<const UI::Mask*> chain;
    for (const Transform* t = go.transform().get(); t; t = t->parentRaw()) {
        const GameObject& owner = *t->gameObject();
        if (auto m = owner.GetComponent<UI::Mask>(); m && m->isActiveAndEnabled()) chain.push_back(m.get());
        if (auto c = owner.GetComponent<UI::Canvas>(); c && c->enabled() && (c->overrideSorting || c->isRootCanvas())) {
            break;
        }
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

struct RichChar {
    char32_t c;
    Color32 color;
    int size;
    bool bold;
};

// Markup as the toolkit keeps it: colour, size and bold change the look;
// italics, materials and quads are read and dropped.
std::vector<RichChar> ParseRich(std::string_view text, bool rich, Color32 base, int size, bool bold) {
    std::vector<RichChar> out;
    std::vector<Color32> colors{base};
    std::vector<int> sizes{size};
    int boldDepth = bold ? 1 : 0;
    auto starts = [&](size_t i, std::string_view tag) {
        if (i + tag.size() > text.size()) return false;
        for (size_t k = 0; k < tag.size(); ++k) {
            char c = text[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != tag[k]) return false;
        }
        return true;
    };
    auto value = [&](size_t from, size_t close) {
        std::string_view v = text.substr(from, close - from);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v = v.substr(1, v.size() - 2);
        }
        return v;
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                bool handled = true;
                if (starts(i, "<b>")) {
                    ++boldDepth;
                } else if (starts(i, "</b>")) {
                    boldDepth = std::max(bold ? 1 : 0, boldDepth - 1);
                } else if (starts(i, "<i>") || starts(i, "</i>") || starts(i, "</material>") ||
                           starts(i, "<material=") || starts(i, "<quad")) {
                } else if (starts(i, "<color=")) {
                    float r, g, b, a;
                    Color32 c = colors.back();
                    if (cs::TryParseHtmlColor(value(i + 7, close), r, g, b, a)) {
                        c = ToColor32(Color(r, g, b, a * base.a / 255.0f));
                    }
                    colors.push_back(c);
                } else if (starts(i, "</color>")) {
                    if (colors.size() > 1) colors.pop_back();
                } else if (starts(i, "<size=")) {
                    int s = 0;
                    for (char ch : value(i + 6, close)) {
                        if (ch < '0' || ch > '9') break;
                        s = std::min(s * 10 + (ch - '0'), 1000);
                    }
                    sizes.push_back(s > 0 ? s : sizes.back());
                } else if (starts(i, "</size>")) {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        char32_t c = cs::DecodeUtf8(text, i);
        if (c == U'\r') continue;
        out.push_back({c, colors.back(), sizes.back(), boldDepth > 0});
    }
    return out;
}

}  // namespace

UiPass::UiPass(TextureCache& textures, GlyphCache& glyphs) : textures_(textures), glyphs_(glyphs) {}

UiPass::~UiPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPass::Init() {
    if (!program_.Build("UI", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
    return true;
}

int UiPass::EffectOf(const Material* material) {
    if (!material) return 0;
    const std::string& shader = material->shader();
    if (Contains(shader, "gray") || Contains(shader, "grey")) return 1;
    if (Contains(shader, "light")) return 2;
    return 0;
}

void UiPass::SetEffect(const Material* material, State& state) {
    state.effect = EffectOf(material);
    state.effectValue = 0;
    state.mark = Color::white();
    if (state.effect == 1) {
        state.effectValue = material->HasProperty("_GrayAmount") ? material->GetFloat("_GrayAmount") : 1.0f;
        if (material->HasProperty("_MarkColor")) state.mark = material->GetColor("_MarkColor");
    } else if (state.effect == 2) {
        state.effectValue = material->HasProperty("_Bright") ? material->GetFloat("_Bright") : 1.5f;
    }
}

void UiPass::Draw(int width, int height) {
    drawCalls_ = 0;
    graphics_ = 0;
    if (!program_.valid()) return;
    width_ = width;
    height_ = height;
    auto order = UI::UIDrawOrder::Collect();
    if (order.empty()) return;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glUseProgram(program_.id());
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.Uniform("uTex"), 0);
    glUniform1f(program_.Uniform("uAlphaClip"), -1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    haveState_ = false;
    masks_.clear();

    const UI::Canvas* lastCanvas = nullptr;
    for (const auto& entry : order) {
        UI::Graphic* g = entry.graphic;
        if (!g || !g->gameObject() || !g->rectTransform()) continue;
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
        const float alpha = GroupAlpha(g->transform().get());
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
        base.clipped = ClipRect(g->transform().get(), base.clip);
        if (base.clipped && (base.clip.width <= 0 || base.clip.height <= 0)) continue;

        SyncMasks(*g, alpha, base);
        base.stencilLevel = static_cast<GLint>(masks_.size());
        // A mask's own graphic was drawn (or hidden) as its stencil shape.
        if (!masks_.empty() && g->gameObject()->GetComponent<UI::Mask>().get() == masks_.back().mask) continue;
        if (alpha <= 0.0f) continue;
        AppendGraphic(*g, alpha, base);
        ++graphics_;
    }
    Flush();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void UiPass::SyncMasks(const UI::Graphic& g, float alpha, const State& base) {
    auto chain = MaskChain(*g.gameObject());
    size_t keep = 0;
    while (keep < masks_.size() && keep < chain.size() && masks_[keep].mask == chain[keep]) ++keep;
    if (keep == masks_.size() && keep == chain.size()) return;
    Flush();
    // Leaving a mask: take its shape back out of the stencil, innermost first.
    while (masks_.size() > keep) {
        const UI::Mask* m = masks_.back().mask;
        DrawMaskShape(*m, 1.0f, base, false, false);
        masks_.pop_back();
    }
    for (size_t i = keep; i < chain.size(); ++i) {
        const UI::Mask* m = chain[i];
        // The mask's own graphic shows (when asked) as it writes its shape.
        bool own = m->gameObject() == g.gameObject();
        DrawMaskShape(*m, own ? alpha : 1.0f, base, true, own && m->showMaskGraphic);
        masks_.push_back({m});
    }
    haveState_ = false;
}

void UiPass::DrawMaskShape(const UI::Mask& mask, float alpha, const State& base, bool increment, bool showColor) {
    // Entering: pixels at the current level go up one; leaving: back down.
    const auto level = static_cast<GLint>(masks_.size());
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    glColorMask(showColor, showColor, showColor, showColor);
    glUniform1f(program_.Uniform("uAlphaClip"), 0.01f);
    haveState_ = false;
    writingMask_ = true;
    auto graphic = mask.gameObject()->GetComponent<UI::Graphic>();
    State shape = base;
    if (graphic && graphic->isActiveAndEnabled()) {
        SetEffect(graphic->material.get(), shape);
        AppendGraphic(*graphic, alpha, shape);
    } else if (auto rt = mask.transform().As<RectTransform>()) {
        // No graphic: the mask's rectangle is its shape.
        Use(shape);
        Vector3 c[4];
        rt->GetWorldCorners(c);
        for (auto& corner : c) corner = ToScreen(corner);
        const float pos[8] = {c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, c[0].x, c[0].y};
        const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
        AppendQuad(pos, uv, Color32(255, 255, 255, 255));
    }
    Flush();
    writingMask_ = false;
    glUniform1f(program_.Uniform("uAlphaClip"), -1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    haveState_ = false;
}

Vector3 UiPass::ToScreen(const Vector3& world) const {
    return worldCamera_ ? worldCamera_->WorldToScreenPoint(world) : world;
}

void UiPass::Use(const State& state) {
    if (haveState_ && state == state_) return;
    Flush();
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glUniform1i(program_.Uniform("uSampling"), state.sampling == Sampling::Alpha ? 1 : 0);
    glUniform1i(program_.Uniform("uEffect"), state.effect);
    glUniform1f(program_.Uniform("uEffectValue"), state.effectValue);
    glUniform3f(program_.Uniform("uMarkColor"), state.mark.r, state.mark.g, state.mark.b);
    if (writingMask_) {
        // DrawMaskShape has set the stencil up for writing the shape.
    } else if (state.stencilLevel == 0 || state.stencilCompare == GL_ALWAYS) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(state.stencilCompare, state.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (state.clipped) {
        glEnable(GL_SCISSOR_TEST);
        const int x0 = static_cast<int>(std::floor(state.clip.xMin()));
        const int y0 = static_cast<int>(std::floor(state.clip.yMin()));
        const int x1 = static_cast<int>(std::ceil(state.clip.xMax()));
        const int y1 = static_cast<int>(std::ceil(state.clip.yMax()));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    state_ = state;
    haveState_ = true;
}

void UiPass::Flush() {
    if (vertices_.empty()) return;
    // Uploads (textures, glyphs) may have bound another texture since Use.
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

void UiPass::AppendQuad(const float (&pos)[8], const float (&uv)[8], Color32 c) {
    static constexpr int kOrder[6] = {0, 1, 2, 2, 3, 0};
    for (int i : kOrder) vertices_.push_back({pos[i * 2], pos[i * 2 + 1], uv[i * 2], uv[i * 2 + 1], c.r, c.g, c.b, c.a});
}

void UiPass::AppendGraphic(const UI::Graphic& g, float alpha, const State& base) {
    if (auto* text = dynamic_cast<const UI::Text*>(&g)) {
        AppendText(*text, alpha, base);
        return;
    }
    State s = base;
    if (auto* image = dynamic_cast<const UI::Image*>(&g)) {
        auto sprite = image->activeSprite();
        s.texture = textures_.Get(sprite ? sprite->texture().get() : nullptr);
        Use(s);
        if (image->type == UI::Image::Type::Tiled && sprite) {
            AppendTiled(*image, alpha);
            return;
        }
    } else if (auto* raw = dynamic_cast<const UI::RawImage*>(&g)) {
        if (!raw->renderTexture.IsNull()) {
            RenderTexture* rt = raw->renderTexture.get();
            if (rt->IsDestroyed()) {
                if (warnedTargets_.insert(rt->GetInstanceID()).second) {
                    Log::Warning("render: raw image \"" + g.gameObject()->name() + "\" shows render texture \"" +
                                 rt->name() + "\", which is destroyed; it draws nothing");
                }
                return;
            }
            const RenderTargets::Target* target = targets_ ? targets_->Acquire(*rt) : nullptr;
            if (!target) return;
            // The colour rows run from the bottom, as the UV rect's v does: no flip.
            s.texture = target->color;
        } else {
            s.texture = textures_.Get(raw->texture.get());
        }
        Use(s);
    } else {
        s.texture = textures_.white();
        Use(s);
    }
    AppendMesh(g, alpha);
}

void UiPass::AppendMesh(const UI::Graphic& g, float alpha) {
    AppendVertices(g.mesh(), g.transform()->localToWorldMatrix(), alpha);
}

void UiPass::AppendTiled(const UI::Image& image, float alpha) {
    auto sprite = image.activeSprite();
    Rect r = image.rectTransform()->rect();
    Rect uv = sprite->textureRect();
    float tileW = sprite->rect().width, tileH = sprite->rect().height;
    if (auto canvas = image.canvas(); canvas && sprite->pixelsPerUnit() > 0) {
        const float scale = canvas->referencePixelsPerUnit / sprite->pixelsPerUnit();
        tileW *= scale;
        tileH *= scale;
    }
    // A tile too small for its rect would mean millions of quads: draw it stretched instead.
    if (tileW <= 0 || tileH <= 0 || (r.width / tileW) * (r.height / tileH) > 20000) {
        AppendMesh(image, alpha);
        return;
    }
    const Matrix4x4 m = image.transform()->localToWorldMatrix();
    Color32 c = Tint(ToColor32(image.color()), alpha);
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += tileH) {
        const float y1 = std::min(y + tileH, r.yMax());
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tileW) {
            const float x1 = std::min(x + tileW, r.xMax());
            // Edge tiles show the part of the sprite that fits.
            const float u1 = uv.xMin() + uv.width * (x1 - x) / tileW;
            const float v1 = uv.yMin() + uv.height * (y1 - y) / tileH;
            Vector3 tl = ToScreen(m.MultiplyPoint3x4(Vector3(x, y1, 0)));
            Vector3 tr = ToScreen(m.MultiplyPoint3x4(Vector3(x1, y1, 0)));
            Vector3 br = ToScreen(m.MultiplyPoint3x4(Vector3(x1, y, 0)));
            Vector3 bl = ToScreen(m.MultiplyPoint3x4(Vector3(x, y, 0)));
            const float pos[8] = {tl.x, tl.y, tr.x, tr.y, br.x, br.y, bl.x, bl.y};
            const float uvs[8] = {uv.xMin(), v1, u1, v1, u1, uv.yMin(), uv.xMin(), uv.yMin()};
            AppendQuad(pos, uvs, c);
        }
    }
}

void UiPass::AppendText(const UI::Text& text, float alpha, const State& base) {
    if (text.text().empty()) return;
    GlyphCache& face = GlyphsFor(text);
    if (!face.ready()) return;
    const Rect r = text.rectTransform()->rect();
    const int size = std::max(1, text.resolvedFontSize());
    const bool bold = text.fontStyle == UI::Text::FontStyle::Bold || text.fontStyle == UI::Text::FontStyle::BoldAndItalic;
    auto chars = ParseRich(text.text(), text.supportRichText, ToColor32(text.color()), size, bold);
    if (chars.empty()) return;

    // Rasterise every glyph first: if the atlas starts over meanwhile, what is
    // already queued with the old atlas must go out before it changes.
    State s = base;
    s.texture = face.texture();
    s.sampling = Sampling::Alpha;
    bool missing = false;
    for (const auto& ch : chars) missing = missing || !face.Cached(ch.c, ch.size, ch.bold);
    if (missing) Flush();
    std::vector<Glyph> glyphs(chars.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = face.generation();
        for (size_t i = 0; i < chars.size(); ++i) {
            if (const Glyph* g = face.Get(chars[i].c, chars[i].size, chars[i].bold)) {
                glyphs[i] = *g;
            } else {
                glyphs[i] = Glyph{};
                glyphs[i].advance = chars[i].size * 0.5f;
            }
        }
        // Started over part way: the earlier glyphs of this text went with the old atlas.
        if (face.generation() == generation) break;
    }
    Use(s);

    struct Line {
        size_t begin, end;
        float width;
        int maxSize;
    };
    const bool wrap = text.horizontalOverflow == UI::Text::HorizontalWrapMode::Wrap;
    std::vector<Line> lines;
    Line cur{0, 0, 0, 0};
    size_t lastSpace = SIZE_MAX;
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t k = b; k < e; ++k) w += glyphs[k].advance;
        return w;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].c == U'\n') {
            cur.end = i;
            lines.push_back(cur);
            cur = {i + 1, i + 1, 0, 0};
            lastSpace = SIZE_MAX;
            continue;
        }
        const float adv = glyphs[i].advance;
        if (wrap && cur.end > cur.begin && chars[i].c != U' ' && cur.width + adv > r.width + 0.5f) {
            // Break after the last space when the line has one, else before this character.
            size_t breakAt = lastSpace != SIZE_MAX && lastSpace > cur.begin ? lastSpace : i;
            Line done{cur.begin, breakAt, widthOf(cur.begin, breakAt), 0};
            lines.push_back(done);
            size_t next = breakAt < i && chars[breakAt].c == U' ' ? breakAt + 1 : breakAt;
            cur = {next, i, widthOf(next, i), 0};
            lastSpace = SIZE_MAX;
        }
        if (chars[i].c == U' ') lastSpace = i;
        cur.end = i + 1;
        cur.width += adv;
    }
    lines.push_back(cur);
    for (auto& line : lines) {
        line.maxSize = size;
        for (size_t k = line.begin; k < line.end; ++k) line.maxSize = std::max(line.maxSize, chars[k].size);
        // Trailing spaces do not count for alignment.
        while (line.end > line.begin && chars[line.end - 1].c == U' ') {
            line.width -= glyphs[line.end - 1].advance;
            --line.end;
        }
    }
    float total = 0;
    size_t shown = 0;
    for (const auto& line : lines) {
        const float h = line.maxSize * text.lineSpacing;
        // The first line always shows, so a label in a tight box stays readable.
        if (shown > 0 && text.verticalOverflow == UI::Text::VerticalWrapMode::Truncate && total + h > r.height + 0.5f) {
            break;
        }
        total += h;
        ++shown;
    }
    lines.resize(shown);

    const int row = UI::AnchorRow(text.alignment);
    const int column = UI::AnchorColumn(text.alignment);
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + total / 2 : r.yMin() + total;
    // Outline and shadow copies go under the letters, in a darker colour.
    struct Pass {
        float dx, dy;
        bool effect;
    };
    std::vector<Pass> passes;
    const float d = std::max(1.0f, size / 24.0f);
    if (text.shadow) passes.push_back({d, -d, true});
    if (text.outline) {
        for (Pass p : {Pass{d, d, true}, Pass{-d, d, true}, Pass{d, -d, true}, Pass{-d, -d, true}}) passes.push_back(p);
    }
    passes.push_back({0, 0, false});
    const Color32 effectColor = ToColor32(Color(0, 0, 0, 0.5f * text.color().a));

    // Glyph quads in the text's local space, so mesh effects on the object
    // (shadows, outlines, gradients) change them as they change any graphic's mesh.
    UI::VertexHelper vh;
    for (const Pass& pass : passes) {
        float lineTop = top;
        for (const auto& line : lines) {
            const float lineHeight = line.maxSize * text.lineSpacing;
            const float asc = face.Ascender(line.maxSize), desc = -face.Descender(line.maxSize);
            const float fit = asc + desc > 0 ? line.maxSize / (asc + desc) : 1.0f;
            const float baseline = std::round(lineTop - (lineHeight - line.maxSize) / 2 - asc * fit);
            float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width / 2 : r.xMax() - line.width;
            x = std::round(x);
            for (size_t k = line.begin; k < line.end; ++k) {
                const Glyph& gl = glyphs[k];
                if (gl.width > 0 && gl.height > 0) {
                    const float x0 = x + gl.left + pass.dx, x1 = x0 + gl.width;
                    const float y1 = baseline + gl.top + pass.dy, y0 = y1 - gl.height;
                    Color32 c = pass.effect ? effectColor : chars[k].color;
                    UI::UIVertex quad[4];
                    quad[0].position = Vector3(x0, y1, 0);
                    quad[0].uv0 = gl.uvMin;
                    quad[1].position = Vector3(x1, y1, 0);
                    quad[1].uv0 = Vector2(gl.uvMax.x, gl.uvMin.y);
                    quad[2].position = Vector3(x1, y0, 0);
                    quad[2].uv0 = gl.uvMax;
                    quad[3].position = Vector3(x0, y0, 0);
                    quad[3].uv0 = Vector2(gl.uvMin.x, gl.uvMax.y);
                    for (auto& v : quad) v.color = c;
                    vh.AddUIVertexQuad(quad);
                }
                x += gl.advance;
            }
            lineTop -= lineHeight;
        }
    }
    auto components = text.gameObject()->components();
    for (const auto& comp : components) {
        if (!comp->IsAlive()) continue;
        if (auto* modifier = dynamic_cast<UI::IMeshModifier*>(comp.get())) modifier->ModifyMesh(vh);
    }
    AppendVertices(vh, text.transform()->localToWorldMatrix(), alpha);
}

GlyphCache& UiPass::GlyphsFor(const UI::Text& text) {
    if (text.font.empty()) return glyphs_;
    auto font = Font::Find(text.font);
    // An unknown font, or one whose file is missing, falls back to the default face.
    if (!font || font->path().empty() || font->path() == GlyphCache::DefaultFontPath()) return glyphs_;
    auto it = fonts_.find(font->path());
    if (it == fonts_.end()) {
        auto cache = std::make_unique<GlyphCache>();
        if (!cache->Init(font->path())) cache.reset();
        it = fonts_.emplace(font->path(), std::move(cache)).first;
    }
    return it->second ? *it->second : glyphs_;
}

void UiPass::AppendVertices(const UI::VertexHelper& vh, const Matrix4x4& m, float alpha) {
    const auto& verts = vh.vertices();
    for (int32_t i : vh.indices()) {
        if (i < 0 || static_cast<size_t>(i) >= verts.size()) continue;
        const UI::UIVertex& v = verts[static_cast<size_t>(i)];
        Vector3 p = ToScreen(m.MultiplyPoint3x4(v.position));
        Color32 c = Tint(v.color, alpha);
        vertices_.push_back({p.x, p.y, v.uv0.x, v.uv0.y, c.r, c.g, c.b, c.a});
    }
}

}  // namespace engine::Render
