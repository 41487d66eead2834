#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/cs/Color.h"
#include "engine/cs/Strings.h"
#include "engine/math/Color32.h"
#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"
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
#include "engine/ui/RenderTexture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine::Render {

namespace {

// What a component is to the UI pass. Found once per dynamic type and kept, so the pass walks
// thousands of components a frame without a chain of casts for each.
enum ComponentRole : uint16_t {
    kRoleGraphic = 1 << 0,
    kRoleCanvasGroup = 1 << 1,
    kRoleRectMask = 1 << 2,
    kRoleMask = 1 << 3,
    kRoleCanvas = 1 << 4,
    kRoleMeshModifier = 1 << 5,
    kRoleText = 1 << 6,
    kRoleImage = 1 << 7,
};

uint16_t RoleOf(const Component& c) {
    // Keyed by the type's own record: one per type in the program, cheaper to hash than its name.
    static std::unordered_map<const std::type_info*, uint16_t> roles;
    const std::type_info* type = &typeid(c);
    if (auto it = roles.find(type); it != roles.end()) return it->second;
    uint16_t role = 0;
    if (dynamic_cast<const UI::Graphic*>(&c)) role |= kRoleGraphic;
    if (dynamic_cast<const UI::CanvasGroup*>(&c)) role |= kRoleCanvasGroup;
    if (dynamic_cast<const UI::RectMask2D*>(&c)) role |= kRoleRectMask;
    if (dynamic_cast<const UI::Mask*>(&c)) role |= kRoleMask;
    if (dynamic_cast<const UI::Canvas*>(&c)) role |= kRoleCanvas;
    if (dynamic_cast<const UI::IMeshModifier*>(&c)) role |= kRoleMeshModifier;
    if (dynamic_cast<const UI::Text*>(&c)) role |= kRoleText;
    if (dynamic_cast<const UI::Image*>(&c)) role |= kRoleImage;
    roles.emplace(type, role);
    return role;
}

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aWhite;
uniform vec2 uScreen;
uniform vec2 uClip;
out vec2 vUv;
out vec4 vColor;
flat out float vWhite;
void main() {
    gl_Position = vec4((aPos / uScreen * 2.0 - 1.0) * uClip.x + uClip.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWhite = aWhite;
}
)";

// One fragment program per effect and per alpha clip, so a plain batch runs none of the effect
// code: the software rasterizer would run every branch for every pixel.
// uSampling 1 reads coverage from the red channel (the glyph atlas); white vertices read nothing,
// as a white texture would give.
// EFFECT 1 greys the colour by uEffectValue (0..1) and tints the grey with uMarkColor (disabled
// looks); 2 multiplies it by uEffectValue (highlights); 3 blurs what lies behind (uBackdrop, a copy
// of the frame so far) over uEffectValue and lays the colour over it by its alpha: a dimmed,
// blurred backdrop.
// ALPHA_CLIP drops clear pixels, so a mask's sprite shape reaches the stencil.
const char* kFragmentBody = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in float vWhite;
uniform sampler2D uTex;
uniform int uSampling;
uniform float uEffectValue;
uniform vec3 uMarkColor;
uniform sampler2D uBackdrop;
uniform highp vec2 uViewport;
out vec4 outColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uSampling == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    if (vWhite > 0.5) t = vec4(1.0);
    vec4 c = t * vColor;
#if EFFECT == 1
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g) * uMarkColor, clamp(uEffectValue, 0.0, 1.0));
#elif EFFECT == 2
    c.rgb = min(c.rgb * uEffectValue, vec3(1.0));
#elif EFFECT == 3
    highp vec2 uv = gl_FragCoord.xy / uViewport;
    highp vec2 step = vec2(uEffectValue * 1.5) / uViewport;
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            float w = exp(-float(x * x + y * y) / 8.0);
            sum += texture(uBackdrop, uv + vec2(float(x), float(y)) * step).rgb * w;
            weights += w;
        }
    }
    c = vec4(mix(sum / weights, vColor.rgb, vColor.a), 1.0);
#endif
#if ALPHA_CLIP
    if (c.a < 0.01) discard;
#endif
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

// The same state apart from the texture and how it is sampled.
bool SameButTexture(auto a, auto b) {
    b.texture = a.texture;
    b.sampling = a.sampling;
    return a == b;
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

// A text's glyph quads in its local space, and everything they were laid out from.
struct UiPass::TextLayout {
    std::string text;
    const GlyphCache* face = nullptr;
    int generation = -1;
    int size = 0;
    int fontStyle = 0;
    int alignment = 0;
    int horizontalOverflow = 0;
    int verticalOverflow = 0;
    bool rich = false;
    bool shadow = false;
    bool outline = false;
    float lineSpacing = 0;
    Color color;
    Rect rect;
    uint64_t usedFrame = 0;
    UI::VertexHelper quads;
};

// What a kept mesh was made from. Compared byte for byte (padding cleared), so any change,
// however small, builds the mesh again.
struct UiPass::MeshKey {
    Matrix4x4 matrix;
    Rect rect;
    Color color;
    float alpha;
    bool white;
    size_t components;
    const Sprite* sprite;
    int type, fillMethod, fillOrigin;
    bool preserveAspect, fillCenter, fillClockwise;
    float fillAmount;
    Rect uvRect;
};

struct UiPass::KeptMesh {
    int32_t id = 0;
    MeshKey key;
    uint64_t usedFrame = 0;
    std::vector<UiVertex> vertices;
    // From the first of `vertices`.
    std::vector<uint32_t> indices;
};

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
        const std::string source = "#version 300 es\n#define EFFECT " + std::to_string(effect) +
                                   "\n#define ALPHA_CLIP " + std::to_string(alphaClip ? 1 : 0) + "\n" +
                                   kFragmentBody;
        v.program.Build("UI", kVertex, source.c_str());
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

int UiPass::EffectOf(const Material* material) {
    if (!material) return 0;
    const std::string& shader = material->shader();
    if (material == effectMaterial_ && shader == effectShader_) return effect_;
    int effect = 0;
    if (Contains(shader, "gray") || Contains(shader, "grey")) {
        effect = 1;
    } else if (Contains(shader, "light")) {
        effect = 2;
    } else if (Contains(shader, "Blur") || Contains(shader, "blur")) {
        effect = 3;
    }
    effectMaterial_ = material;
    effectShader_ = shader;
    effect_ = effect;
    return effect;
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
    } else if (state.effect == 3) {
        // No strength left (a blur faded out) draws as the plain colour.
        state.effectValue = material->HasProperty("_Size") ? material->GetFloat("_Size") : 0.0f;
        if (state.effectValue <= 0.01f) {
            state.effect = 0;
            state.effectValue = 0;
        }
    }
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
    if (order.empty()) return;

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

    const UI::Canvas* lastCanvas = nullptr;
    for (const auto& entry : order) {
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
        if (base.clipped && (base.clip.width <= 0 || base.clip.height <= 0)) continue;

        SyncMasks(*g, alpha, base, chain.masks);
        base.stencilLevel = static_cast<GLint>(masks_.size());
        // A mask's own graphic was drawn (or hidden) as its stencil shape.
        if (!masks_.empty() && g->gameObject()->GetComponent<UI::Mask>().get() == masks_.back().mask) continue;
        if (alpha <= 0.0f) continue;
        if (base.effect == 3) CaptureBackdrop();
        AppendGraphic(*g, alpha, base);
        ++graphics_;
    }
    Flush();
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

// The object's own part of its chain: every enabled canvas group (up to one that ignores the
// groups above), and the first live rect mask, mask and canvas, as GetComponent finds them. True
// in `groupsStop` / `masksStop` when the chain above does not count.
void UiPass::ScanOwn(const Transform* t, Chain& own, bool& groupsStop, bool& masksStop) {
    own.groups.clear();
    own.rects.clear();
    own.masks.clear();
    groupsStop = masksStop = false;
    const UI::RectMask2D* rect = nullptr;
    const UI::Mask* mask = nullptr;
    const UI::Canvas* canvas = nullptr;
    bool groupsDone = false;
    for (const auto& comp : t->gameObject()->components()) {
        Component* c = comp.get();
        // Graphics, the most of what UI objects hold, are none of the four.
        const uint16_t role = RoleOf(*c);
        if ((role & kRoleGraphic) ||
            !(role & (kRoleCanvasGroup | kRoleRectMask | kRoleMask | kRoleCanvas)) || !c->IsAlive()) {
            continue;
        }
        if (role & kRoleCanvasGroup) {
            auto* g = dynamic_cast<UI::CanvasGroup*>(c);
            if (!groupsDone && g->enabled()) {
                own.groups.push_back(g);
                groupsDone = groupsStop = g->ignoreParentGroups;
            }
        } else if (role & kRoleRectMask) {
            if (!rect) rect = dynamic_cast<UI::RectMask2D*>(c);
        } else if (role & kRoleMask) {
            if (!mask) mask = dynamic_cast<UI::Mask*>(c);
        } else if (!canvas) {
            canvas = dynamic_cast<UI::Canvas*>(c);
        }
    }
    if (rect && rect->isActiveAndEnabled()) own.rects.push_back(rect);
    if (mask && mask->isActiveAndEnabled()) own.masks.push_back(mask);
    if (canvas && canvas->enabled() && (canvas->overrideSorting || canvas->isRootCanvas())) masksStop = true;
}

void UiPass::AppendAbove(const Transform* t, Chain& own, bool groupsStop, bool masksStop) {
    const Transform* parent = t->parentRaw();
    if (!parent) return;
    // Nodes of the map stay put as it grows, so the parent's entry can be read while others are added.
    const Chain& above = ChainOf(parent);
    if (!groupsStop) own.groups.insert(own.groups.end(), above.groups.begin(), above.groups.end());
    own.rects.insert(own.rects.end(), above.rects.begin(), above.rects.end());
    if (!masksStop) own.masks.insert(own.masks.end(), above.masks.begin(), above.masks.end());
}

const UiPass::Chain& UiPass::ChainOf(const Transform* t) {
    if (auto it = chains_.find(t); it != chains_.end()) return it->second;
    Chain own;
    bool groupsStop = false;
    bool masksStop = false;
    ScanOwn(t, own, groupsStop, masksStop);
    AppendAbove(t, own, groupsStop, masksStop);
    return chains_.emplace(t, std::move(own)).first->second;
}

const UiPass::Chain& UiPass::LeafChain(const Transform* t) {
    bool groupsStop = false;
    bool masksStop = false;
    ScanOwn(t, leaf_, groupsStop, masksStop);
    AppendAbove(t, leaf_, groupsStop, masksStop);
    return leaf_;
}

// Alpha of every enabled canvas group above, as Graphic::finalColor applies it (innermost first).
float UiPass::GroupAlpha(const Chain& chain) {
    float alpha = 1.0f;
    for (const UI::CanvasGroup* g : chain.groups) alpha *= g->alpha();
    return alpha;
}

// The intersection of every enabled rect mask above (or on) the object, innermost first.
bool UiPass::ClipRect(const Chain& chain, Rect& out) {
    bool any = false;
    for (const UI::RectMask2D* m : chain.rects) {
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

void UiPass::SyncMasks(const UI::Graphic& g, float alpha, const State& base,
                       const std::vector<const UI::Mask*>& inner) {
    // `inner`: enabled masks on the object and above it, innermost first, up to the canvas that sorts it.
    size_t keep = 0;
    while (keep < masks_.size() && keep < inner.size() && masks_[keep].mask == inner[inner.size() - 1 - keep]) ++keep;
    if (keep == masks_.size() && keep == inner.size()) return;
    const std::vector<const UI::Mask*> chain(inner.rbegin(), inner.rend());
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
        appendWhite_ = false;
        AppendQuad(pos, uv, Color32(255, 255, 255, 255));
    }
    Flush();
    writingMask_ = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    haveState_ = false;
}

Vector3 UiPass::ToScreen(const Vector3& world) const {
    return worldCamera_ ? worldCamera_->WorldToScreenPoint(world) : world;
}

void UiPass::Use(const State& state) {
    if (haveState_ && state == state_) return;
    if (haveState_ && batchWhite_ && SameButTexture(state, state_)) {
        // Only white vertices are queued: they draw the same with any texture.
        state_.texture = state.texture;
        state_.sampling = state.sampling;
        glBindTexture(GL_TEXTURE_2D, state_.texture);
        glUniform1i(current_->Uniform("uSampling"), state_.sampling == Sampling::Alpha ? 1 : 0);
        return;
    }
    Flush();
    state_ = state;
    haveState_ = true;
    BindState();
}

void UiPass::CaptureBackdrop() {
    // Everything queued so far belongs to the backdrop.
    Flush();
    glActiveTexture(GL_TEXTURE1);
    if (backdrop_ == 0) {
        glGenTextures(1, &backdrop_);
        glBindTexture(GL_TEXTURE_2D, backdrop_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, backdrop_);
    }
    // Colour only: a window's surface may have no alpha to copy.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, width_, height_, 0);
    glActiveTexture(GL_TEXTURE0);
}

void UiPass::UseWhite(const State& state) {
    if (haveState_ && SameButTexture(state, state_)) return;
    Use(state);
}

void UiPass::BindState() {
    const State& state = state_;
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Masks write their shape with the clear pixels dropped.
    GlProgram& program = ProgramFor(state.effect, writingMask_);
    Activate(program);
    glUniform1i(program.Uniform("uSampling"), state.sampling == Sampling::Alpha ? 1 : 0);
    glUniform1f(program.Uniform("uEffectValue"), state.effectValue);
    glUniform3f(program.Uniform("uMarkColor"), state.mark.r, state.mark.g, state.mark.b);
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
}

void UiPass::Flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    if (batchIndex_ == batches_.size()) {
        BatchBuffer& b = batches_.emplace_back();
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(16));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(20));
    }
    BatchBuffer& batch = batches_[batchIndex_++];
    glBindVertexArray(batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, batch.vbo);
    const auto count = static_cast<GLsizei>(indices_.size());
    // The same batch as last frame, vertex for vertex: its buffers already hold it.
    if (batch.vertices.size() != vertices_.size() ||
        std::memcmp(batch.vertices.data(), vertices_.data(), vertices_.size() * sizeof(UiVertex)) != 0) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                     GL_DYNAMIC_DRAW);
        batch.vertices.swap(vertices_);
    }
    if (batch.indices != indices_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_DYNAMIC_DRAW);
        batch.indices.swap(indices_);
    }
    // Uploads (textures, glyphs) may have bound another texture since Use.
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    batchWhite_ = true;
}

void UiPass::AppendQuad(const float (&pos)[8], const float (&uv)[8], Color32 c) {
    static constexpr uint32_t kOrder[6] = {0, 1, 2, 2, 3, 0};
    const float white = appendWhite_ ? 1.0f : 0.0f;
    batchWhite_ = batchWhite_ && appendWhite_;
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({pos[i * 2], pos[i * 2 + 1], uv[i * 2], uv[i * 2 + 1], c.r, c.g, c.b, c.a, white});
    }
    for (uint32_t i : kOrder) indices_.push_back(base + i);
}

void UiPass::AppendGraphic(const UI::Graphic& g, float alpha, const State& base) {
    appendWhite_ = false;
    const uint16_t role = RoleOf(g);
    if (role & kRoleText) {
        AppendText(dynamic_cast<const UI::Text&>(g), alpha, base);
        return;
    }
    State s = base;
    // A graphic without a texture of its own joins the batch it meets, whatever its texture.
    auto use = [&] {
        appendWhite_ = s.texture == textures_.white();
        if (appendWhite_) {
            UseWhite(s);
        } else {
            Use(s);
        }
    };
    if (auto* image = (role & kRoleImage) ? dynamic_cast<const UI::Image*>(&g) : nullptr) {
        auto sprite = image->activeSprite();
        s.texture = textures_.Get(sprite ? sprite->texture().get() : nullptr);
        use();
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
        use();
    } else {
        s.texture = textures_.white();
        use();
    }
    AppendMesh(g, alpha);
}

void UiPass::AppendMesh(const UI::Graphic& g, float alpha) {
    const auto* rt = static_cast<const RectTransform*>(g.gameObjectRaw()->transformRaw());
    const Matrix4x4 m = rt->localToWorldMatrix();
    // Only graphics whose mesh is known to come from the fields below are kept; subclasses
    // elsewhere may build theirs from anything. World-space canvases follow the camera.
    const std::type_info& type = typeid(g);
    const auto* image = type == typeid(UI::Image) ? static_cast<const UI::Image*>(&g) : nullptr;
    const auto* raw = type == typeid(UI::RawImage) ? static_cast<const UI::RawImage*>(&g) : nullptr;
    if (worldCamera_ || (!image && !raw && type != typeid(UI::Graphic))) {
        AppendVertices(g.mesh(), m, alpha);
        return;
    }
    MeshKey key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    key.matrix = m;
    key.rect = rt->rect();
    key.color = g.color();
    key.alpha = alpha;
    key.white = appendWhite_;
    key.components = g.gameObject()->components().size();
    if (image) {
        auto sprite = image->activeSprite();
        key.sprite = sprite ? sprite.get() : nullptr;
        key.type = static_cast<int>(image->type);
        key.fillMethod = static_cast<int>(image->fillMethod);
        key.fillOrigin = image->fillOrigin;
        key.preserveAspect = image->preserveAspect;
        key.fillCenter = image->fillCenter;
        key.fillClockwise = image->fillClockwise;
        key.fillAmount = image->fillAmount();
    }
    if (raw) key.uvRect = raw->uvRect;
    std::unique_ptr<KeptMesh>& kept = kept_[&g];
    if (kept && kept->id == g.GetInstanceID() && !g.verticesDirty() &&
        std::memcmp(&kept->key, &key, sizeof key) == 0) {
        kept->usedFrame = frame_;
        if (kept->indices.empty()) return;
        batchWhite_ = batchWhite_ && appendWhite_;
        const auto base = static_cast<uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), kept->vertices.begin(), kept->vertices.end());
        for (uint32_t i : kept->indices) indices_.push_back(base + i);
        return;
    }
    const size_t firstVertex = vertices_.size();
    const size_t firstIndex = indices_.size();
    AppendVertices(g.mesh(), m, alpha);
    const auto& components = g.gameObject()->components();
    if (std::any_of(components.begin(), components.end(),
                    [](const auto& c) { return c->IsAlive() && (RoleOf(*c) & kRoleMeshModifier); })) {
        kept.reset();
        return;
    }
    if (!kept) kept = std::make_unique<KeptMesh>();
    kept->id = g.GetInstanceID();
    kept->key = key;
    kept->usedFrame = frame_;
    kept->vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices_.end());
    kept->indices.clear();
    for (size_t i = firstIndex; i < indices_.size(); ++i) {
        kept->indices.push_back(indices_[i] - static_cast<uint32_t>(firstVertex));
    }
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
    const Color color = text.color();
    std::unique_ptr<TextLayout>& layout = layouts_[&text];
    const bool same = layout && layout->text == text.text() && layout->face == &face &&
                      layout->generation == face.generation() && layout->size == size &&
                      layout->fontStyle == static_cast<int>(text.fontStyle) &&
                      layout->alignment == static_cast<int>(text.alignment) &&
                      layout->horizontalOverflow == static_cast<int>(text.horizontalOverflow) &&
                      layout->verticalOverflow == static_cast<int>(text.verticalOverflow) &&
                      layout->rich == text.supportRichText && layout->shadow == text.shadow &&
                      layout->outline == text.outline && layout->lineSpacing == text.lineSpacing &&
                      layout->color.r == color.r && layout->color.g == color.g && layout->color.b == color.b &&
                      layout->color.a == color.a && layout->rect == r;
    if (!same) {
        auto fresh = std::make_unique<TextLayout>();
        if (!LayOutText(text, face, r, size, ToColor32(color), fresh->quads)) {
            layout.reset();
            return;
        }
        fresh->text = text.text();
        fresh->face = &face;
        fresh->generation = face.generation();
        fresh->size = size;
        fresh->fontStyle = static_cast<int>(text.fontStyle);
        fresh->alignment = static_cast<int>(text.alignment);
        fresh->horizontalOverflow = static_cast<int>(text.horizontalOverflow);
        fresh->verticalOverflow = static_cast<int>(text.verticalOverflow);
        fresh->rich = text.supportRichText;
        fresh->shadow = text.shadow;
        fresh->outline = text.outline;
        fresh->lineSpacing = text.lineSpacing;
        fresh->color = color;
        fresh->rect = r;
        layout = std::move(fresh);
    }
    layout->usedFrame = frame_;
    State s = base;
    s.texture = face.texture();
    s.sampling = Sampling::Alpha;
    Use(s);
    // Mesh effects on the object (shadows, outlines, gradients) change a copy of the quads.
    UI::VertexHelper modified;
    bool changed = false;
    auto components = text.gameObject()->components();
    for (const auto& comp : components) {
        if (!comp->IsAlive() || !(RoleOf(*comp) & kRoleMeshModifier)) continue;
        if (auto* modifier = dynamic_cast<UI::IMeshModifier*>(comp.get())) {
            if (!changed) modified = layout->quads;
            changed = true;
            modifier->ModifyMesh(modified);
        }
    }
    AppendVertices(changed ? modified : layout->quads, text.transform()->localToWorldMatrix(), alpha);
}

bool UiPass::LayOutText(const UI::Text& text, GlyphCache& face, const Rect& r, int size, Color32 color,
                        UI::VertexHelper& vh) {
    const bool bold = text.fontStyle == UI::Text::FontStyle::Bold || text.fontStyle == UI::Text::FontStyle::BoldAndItalic;
    auto chars = ParseRich(text.text(), text.supportRichText, color, size, bold);
    if (chars.empty()) return false;

    // Rasterise every glyph first: if the atlas starts over meanwhile, what is
    // already queued with the old atlas must go out before it changes.
    bool missing = false;
    for (const auto& ch : chars) missing = missing || !face.Cached(ch.c, ch.size, ch.bold);
    // Plain-colour vertices read no texture, so only a batch that reads the atlas must go first.
    if (missing && !batchWhite_) Flush();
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
    vh.Clear();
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
    return true;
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
    if (vh.indices().empty()) return;
    const float white = appendWhite_ ? 1.0f : 0.0f;
    batchWhite_ = batchWhite_ && appendWhite_;
    // Each vertex is placed once; the triangles share them through the indices.
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (const UI::UIVertex& v : verts) {
        Vector3 p = ToScreen(m.MultiplyPoint3x4(v.position));
        Color32 c = Tint(v.color, alpha);
        vertices_.push_back({p.x, p.y, v.uv0.x, v.uv0.y, c.r, c.g, c.b, c.a, white});
    }
    for (int32_t i : vh.indices()) {
        if (i < 0 || static_cast<size_t>(i) >= verts.size()) continue;
        indices_.push_back(base + static_cast<uint32_t>(i));
    }
}

}  // namespace engine::Render
