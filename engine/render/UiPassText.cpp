// The UI pass's texts: glyph quads from the font's atlas.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/GlCalls.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/UiComponentRole.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiPassParts.h"
#include "engine/ui/Font.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::Render {


void UiPass::AppendText(const UI::Text& text, float alpha, const State& base) {
    if (text.text().empty()) return;
    GlyphCache& face = GlyphsFor(text);
    if (!face.ready()) return;
    const Rect r = text.rectTransform()->rect();
    const int size = std::max(1, text.resolvedFontSize());
    const Color color = text.color();
    std::unique_ptr<KeptText>& layout = layouts_[&text];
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
        auto fresh = std::make_unique<KeptText>();
        if (!LayOutText(text, face, fresh->quads)) {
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

bool UiPass::LayOutText(const UI::Text& text, GlyphCache& face, UI::VertexHelper& vh) {
    const UI::TextLayout layout = text.Layout();
    if (layout.glyphs.empty()) return false;
    GlyphQuads(layout, face, text.shadow, text.outline, text.color().a, vh);
    return true;
}

void UiPass::GlyphQuads(const UI::TextLayout& layout, GlyphCache& face, bool shadow, bool outline, float alpha,
                        UI::VertexHelper& vh) {
    const int size = layout.size;

    // Rasterise every glyph first: if the atlas starts over meanwhile, what is
    // already queued with the old atlas must go out before it changes.
    bool missing = false;
    for (const auto& g : layout.glyphs) missing = missing || !face.Cached(g.ch, g.size, g.bold);
    // Plain-colour vertices read no texture, so only a batch that reads the atlas must go first.
    if (missing && !batchWhite_) Flush();
    std::vector<Glyph> glyphs(layout.glyphs.size());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = face.generation();
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            const UI::TextLayoutGlyph& g = layout.glyphs[i];
            const Glyph* bitmap = g.ch == U'\n' || g.size <= 0 ? nullptr : face.Get(g.ch, g.size, g.bold);
            glyphs[i] = bitmap ? *bitmap : Glyph{};
        }
        // Started over part way: the earlier glyphs of this text went with the old atlas.
        if (face.generation() == generation) break;
    }

    // Outline and shadow copies go under the letters, in a darker colour.
    struct Pass {
        float dx, dy;
        bool effect;
    };
    std::vector<Pass> passes;
    const float d = std::max(1.0f, size / 24.0f);
    if (shadow) passes.push_back({d, -d, true});
    if (outline) {
        for (Pass p : {Pass{d, d, true}, Pass{-d, d, true}, Pass{d, -d, true}, Pass{-d, -d, true}}) passes.push_back(p);
    }
    passes.push_back({0, 0, false});
    const Color32 effectColor = ToColor32(Color(0, 0, 0, 0.5f * alpha));

    // Glyph quads in the text's local space, so mesh effects on the object
    // (shadows, outlines, gradients) change them as they change any graphic's mesh. Each glyph
    // sits in the cell the layout gives it: centred on it, and narrowed to it when the face's
    // own advance is wider, so the ink stays within what the layout measured.
    vh.Clear();
    for (const Pass& pass : passes) {
        for (size_t l = 0; l < layout.shownLines; ++l) {
            const UI::TextLayoutLine& line = layout.lines[l];
            const float asc = face.Ascender(line.size), desc = -face.Descender(line.size);
            const float fit = asc + desc > 0 ? line.size / (asc + desc) : 1.0f;
            const float baseline = std::round(line.top - (line.height - line.size) / 2 - asc * fit);
            // Whole pixels for the line's start, so the glyphs land on the atlas's pixels.
            const float snap = std::round(line.x) - line.x;
            for (size_t k = line.begin; k < line.end; ++k) {
                const Glyph& gl = glyphs[k];
                const UI::TextLayoutGlyph& cell = layout.glyphs[k];
                if (gl.width <= 0 || gl.height <= 0) continue;
                const float squeeze = gl.advance > cell.advance && gl.advance > 0 ? cell.advance / gl.advance : 1.0f;
                const float pen = std::round(cell.x + snap + (cell.advance - gl.advance * squeeze) / 2);
                const float x0 = pen + gl.left * squeeze + pass.dx, x1 = x0 + gl.width * squeeze;
                const float y1 = baseline + gl.top + pass.dy, y0 = y1 - gl.height;
                const Color32 c = pass.effect ? effectColor : cell.color;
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
        }
    }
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

}  // namespace engine::Render
