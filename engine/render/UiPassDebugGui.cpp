// The UI pass's drawing of the debug tools' immediate-mode GUI: each element of its last pass
// as a background and a line of text, clipped to its area, over the canvases drawn before it
// (all but those that sort above it, see GUI::SortsAbove).
#include <algorithm>
#include <cmath>

#include "engine/debuggui/GUI.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/GlCalls.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiPassParts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLayout.h"

namespace engine::Render {

namespace {

using DebugGUI::Element;
using DebugGUI::ElementKind;

// Backgrounds of buttons and text fields whose style gives none.
const Color kButtonColor(0.25f, 0.25f, 0.25f, 0.9f);
const Color kFieldColor(0.1f, 0.1f, 0.1f, 0.9f);

}  // namespace

void UiPass::DrawDebugGui() {
    const std::vector<Element>& elements = DebugGUI::GUI::Drawn();
    if (elements.empty()) return;
    // No mask of the canvases reaches the debug GUI.
    if (!masks_.empty()) {
        Flush();
        masks_.clear();
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    worldCamera_ = nullptr;
    // The GUI lays out in the screen's pixels from the top left; the target's pixels go up.
    const float sx = Screen::width() > 0 ? static_cast<float>(width_) / static_cast<float>(Screen::width()) : 1.0f;
    const float sy = Screen::height() > 0 ? static_cast<float>(height_) / static_cast<float>(Screen::height()) : 1.0f;
    auto toTarget = [&](const Rect& r) {
        return Rect(r.x * sx, static_cast<float>(height_) - r.yMax() * sy, r.width * sx, r.height * sy);
    };
    const Matrix4x4 identity = Matrix4x4::identity();
    for (const Element& e : elements) {
        const bool drawsText = e.kind == ElementKind::Label || e.kind == ElementKind::Button ||
                               e.kind == ElementKind::TextField;
        const Texture2D* picture = e.pressed && e.style.activeBackground ? e.style.activeBackground.get()
                                                                         : e.style.normalBackground.get();
        Color fill = Color::white();
        if (!picture && e.kind == ElementKind::Button) fill = kButtonColor;
        if (!picture && e.kind == ElementKind::TextField) fill = kFieldColor;
        const bool hasBackground = picture || e.kind == ElementKind::Button || e.kind == ElementKind::TextField;
        if (!drawsText && !(e.kind == ElementKind::BeginArea && picture)) continue;
        State base;
        base.clipped = true;
        base.clip = toTarget(e.clip);
        if (base.clip.width <= 0 || base.clip.height <= 0) continue;
        const Rect box = toTarget(e.rect);
        if (hasBackground) {
            State s = base;
            s.texture = picture ? textures_.Get(picture) : textures_.white();
            appendWhite_ = !picture;
            if (appendWhite_) {
                UseWhite(s);
            } else {
                Use(s);
            }
            const float pos[8] = {box.xMin(), box.yMax(), box.xMax(), box.yMax(),
                                  box.xMax(), box.yMin(), box.xMin(), box.yMin()};
            const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
            AppendQuad(pos, uv, ToColor32(fill));
            ++graphics_;
        }
        if (!drawsText || !glyphs_.ready()) continue;
        const int size = std::max(1, static_cast<int>(std::lround(
                                         (e.style.fontSize > 0 ? e.style.fontSize : DebugGUI::GUI::kDefaultFontSize) * sy)));
        UI::TextLayoutSettings settings;
        // Half the font size of room on either side, as the layout gave the element.
        settings.rect = Rect(box.x + size / 2.0f, box.y, std::max(0.0f, box.width - size), box.height);
        settings.size = size;
        settings.rich = false;
        settings.wrap = false;
        settings.truncate = false;
        // One line, in the middle of the element's height, on the side its style aligns to.
        const int column = UI::AnchorColumn(e.style.alignment);
        settings.alignment = column == 0   ? UI::TextAnchor::MiddleLeft
                             : column == 1 ? UI::TextAnchor::MiddleCenter
                                           : UI::TextAnchor::MiddleRight;
        settings.color = ToColor32(e.style.textColor);
        const UI::TextLayout layout = UI::LayOutText(e.focused ? e.text + "|" : e.text, settings);
        if (layout.glyphs.empty()) continue;
        UI::VertexHelper quads;
        GlyphQuads(layout, glyphs_, false, false, 1.0f, quads);
        State s = base;
        s.texture = glyphs_.texture();
        s.sampling = Sampling::Alpha;
        appendWhite_ = false;
        Use(s);
        AppendVertices(quads, identity, 1.0f);
        ++graphics_;
    }
    Flush();
}

}  // namespace engine::Render
