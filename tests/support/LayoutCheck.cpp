#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/cs/Strings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UnresolvedPictures.h"

namespace engine::testing {
namespace {

struct Box {
    float x0, y0, x1, y1;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    bool Empty(float tol) const { return w() <= tol || h() <= tol; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The object's rect on the screen, in pixels with y up (its world corners for screen-space canvases).
Box ScreenBox(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (auto t = go.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

bool IsAncestor(const Transform* maybeAncestor, const Transform& t) {
    for (auto p = t.parent(); p; p = p->parent()) {
        if (p.get() == maybeAncestor) return true;
    }
    return false;
}

bool NamedIn(const GameObject& go, const std::vector<std::string>& names) {
    if (names.empty()) return false;
    for (auto t = go.transform(); t; t = t->parent()) {
        if (std::find(names.begin(), names.end(), t->gameObject()->name()) != names.end()) return true;
    }
    return false;
}

// Visible: neither its colour nor a canvas group above it is transparent.
bool Visible(const UI::Graphic& g) {
    if (g.color().a <= 0.01f) return false;
    auto group = g.gameObject()->GetComponentInParent<UI::CanvasGroup>();
    return !group || group->effectiveAlpha() > 0.01f;
}

// The rect clipped by the masks above it; what lies outside a mask is not drawn.
Box Clipped(const GameObject& go, Box box) {
    for (auto t = go.transform()->parent(); t; t = t->parent()) {
        auto owner = t->gameObject();
        auto mask = owner->GetComponent<UI::Mask>();
        auto rectMask = owner->GetComponent<UI::RectMask2D>();
        if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) {
            if (auto rt = t.As<RectTransform>()) box = Intersect(box, ScreenBox(*rt));
        }
    }
    return box;
}

struct Element {
    const GameObject* go;
    Transform* transform;
    std::string path;
    Box box;
    bool text;
    bool interactive;
    int layer;
    bool overlay;
    size_t order;  // place in the drawing order
};

// Whether `go` is `root` or lies below it.
bool Within(const GameObject& go, const GameObject* root) {
    return root && (&go == root || IsAncestor(root->transform().get(), *go.transform()));
}

// The nearest object at or above `go` named in `names`, or null.
const GameObject* NearestNamed(const GameObject& go, const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    for (auto t = go.transform(); t; t = t->parent()) {
        if (std::find(names.begin(), names.end(), t->gameObject()->name()) != names.end()) return t->gameObject().get();
    }
    return nullptr;
}

// The rect of an element of a world-space canvas on the screen, as the main camera shows it; an
// empty box without a camera.
Box ProjectedBox(const RectTransform& rt) {
    auto camera = Camera::main();
    if (!camera) return {0, 0, 0, 0};
    Vector3 c[4];
    rt.GetWorldCorners(c);
    Box b{};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = camera->WorldToScreenPoint(c[i]);
        if (i == 0) b = {p.x, p.y, p.x, p.y};
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The first Latin word of two letters or more in `words` that `allowed` does not list; "" when none.
std::string LatinWord(const std::string& words, const std::vector<std::string>& allowed) {
    for (size_t i = 0; i < words.size();) {
        if (!std::isalpha(static_cast<unsigned char>(words[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < words.size() && std::isalpha(static_cast<unsigned char>(words[j]))) ++j;
        const std::string word = words.substr(i, j - i);
        if (word.size() >= 2 && std::find(allowed.begin(), allowed.end(), word) == allowed.end()) return word;
        i = j;
    }
    return "";
}

// Whether the words hold a format's place: "{" then digits then "}" (or ":" and a format).
bool HasPlaceholder(const std::string& words) {
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        if (words[i] != '{' || !std::isdigit(static_cast<unsigned char>(words[i + 1]))) continue;
        size_t j = i + 1;
        while (j < words.size() && std::isdigit(static_cast<unsigned char>(words[j]))) ++j;
        if (j < words.size() && (words[j] == '}' || words[j] == ':')) return true;
    }
    return false;
}

// A picture drawn over the others: the cover it belongs to, its place in the drawing order and
// where it lies on the screen.
struct CoverPart {
    size_t cover;
    size_t order;
    std::string path;
    Box box;
};

// Takes taps: an interactable control, or a running component that handles clicks or presses.
bool Interactive(const GameObject& go) {
    for (const auto& c : go.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<UI::Selectable*>(c.get())) {
            if (s->IsInteractable()) return true;
            continue;
        }
        if (dynamic_cast<UI::IPointerClickHandler*>(c.get()) || dynamic_cast<UI::IPointerDownHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

// Part of a tap area: its own object takes taps, or the nearest object above it that handles
// taps has no tap-taking graphic of its own and so takes them through its children.
bool TapArea(const GameObject& go) {
    if (Interactive(go)) return true;
    for (auto t = go.transform()->parent(); t; t = t->parent()) {
        auto owner = t->gameObject();
        if (!Interactive(*owner)) continue;
        auto own = owner->GetComponent<UI::Graphic>();
        return !own || !own->raycastTarget;
    }
    return false;
}

struct TextExtent {
    float width, height;
    int size;
    std::string brokenWord;  // a word the wrap splits across two lines, if any
};

bool IsWordChar(char32_t c) { return c < 0x80 && (std::isalnum(static_cast<int>(c)) != 0 || c == '\''); }

// A Latin word the wrap cut in two: a line ending in a letter whose next line starts with one,
// where the two pieces stand together in the words themselves ("Level" / "s").
std::string BrokenWord(const UI::TextLayout& layout, const std::string& words) {
    for (size_t l = 0; l + 1 < layout.lines.size(); ++l) {
        const UI::TextLayoutLine& a = layout.lines[l];
        const UI::TextLayoutLine& b = layout.lines[l + 1];
        if (a.end <= a.begin || b.end <= b.begin || b.begin >= layout.glyphs.size()) continue;
        if (!IsWordChar(layout.glyphs[a.end - 1].ch) || !IsWordChar(layout.glyphs[b.begin].ch)) continue;
        size_t from = a.end;
        while (from > a.begin && IsWordChar(layout.glyphs[from - 1].ch)) --from;
        size_t to = b.begin;
        while (to < b.end && IsWordChar(layout.glyphs[to].ch)) ++to;
        std::string joined;
        for (size_t k = from; k < a.end; ++k) joined.push_back(static_cast<char>(layout.glyphs[k].ch));
        for (size_t k = b.begin; k < to; ++k) joined.push_back(static_cast<char>(layout.glyphs[k].ch));
        if (words.find(joined) != std::string::npos) return joined;
    }
    return "";
}

// The text's own layout, the one the UI pass draws: every line, shown or cut, at its sizes.
TextExtent Measure(const UI::Text& text) {
    const UI::TextLayout layout = text.Layout();
    return {layout.width, layout.height, layout.size, BrokenWord(layout, text.visibleText())};
}

// Where the glyphs are drawn: the lines' box placed in the rect by the text's alignment.
Box GlyphBox(const UI::Text& text, const Rect& local, const Box& rectOnScreen, const TextExtent& e) {
    const float sx = local.width != 0 ? rectOnScreen.w() / local.width : 1.0f;
    const float sy = local.height != 0 ? rectOnScreen.h() / local.height : 1.0f;
    const float w = e.width * sx, h = e.height * sy;
    const int col = UI::AnchorColumn(text.alignment), row = UI::AnchorRow(text.alignment);
    const float x0 = col == 0 ? rectOnScreen.x0 : col == 1 ? (rectOnScreen.x0 + rectOnScreen.x1 - w) / 2 : rectOnScreen.x1 - w;
    const float y1 = row == 0 ? rectOnScreen.y1 : row == 1 ? (rectOnScreen.y0 + rectOnScreen.y1 + h) / 2 : rectOnScreen.y0 + h;
    return {x0, y1 - h, x0 + w, y1};
}

// A component whose view named a picture that was not found, shown and still without one: it
// draws the plain white picture. An empty string when it draws what it should.
std::string WhitePicture(const Component& c) {
    auto* behaviour = dynamic_cast<const Behaviour*>(&c);
    if (!behaviour || !behaviour->isActiveAndEnabled()) return "";
    if (auto* g = dynamic_cast<const UI::Graphic*>(&c)) {
        if (!Visible(*g)) return "";
        if (auto* image = dynamic_cast<const UI::Image*>(g)) return image->activeSprite() ? "" : "image";
        if (auto* raw = dynamic_cast<const UI::RawImage*>(g)) return raw->HasTexture() ? "" : "raw image";
        return "";
    }
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c)) return sprite->sprite ? "" : "sprite renderer";
    if (auto* renderer = dynamic_cast<const Renderer*>(&c)) return renderer->sharedMaterial() ? "" : "renderer";
    return "";
}

using engine::cs::HasCjk;

std::string BoxText(const Box& b) {
    std::ostringstream s;
    s << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
    return s.str();
}

}  // namespace

std::vector<LayoutCheck::Offence> LayoutCheck::Run() { return Run(Options{}); }

std::vector<LayoutCheck::Offence> LayoutCheck::Run(const Options& options) {
    std::vector<Offence> out;
    const float tol = options.tolerance;
    const Box screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Box safe = options.safeArea.width > 0
                         ? Box{options.safeArea.x, options.safeArea.y, options.safeArea.x + options.safeArea.width,
                               options.safeArea.y + options.safeArea.height}
                         : screen;

    std::vector<Element> elements;
    std::vector<CoverPart> coverParts;
    int layer = 0;
    const std::vector<UI::DrawEntry> entries = UI::UIDrawOrder::Collect();
    for (size_t order = 0; order < entries.size(); ++order) {
        const UI::DrawEntry& entry = entries[order];
        UI::Graphic* g = entry.graphic;
        if (!g || !entry.canvas) continue;
        auto go = g->gameObject();
        auto rt = g->rectTransform();
        if (!go || !rt || NamedIn(*go, options.ignored)) continue;
        const bool worldSpace = entry.canvas->renderMode == UI::RenderMode::WorldSpace;
        if (Visible(*g)) {
            for (size_t c = 0; c < options.covers.size(); ++c) {
                if (!Within(*go, options.covers[c].object.get())) continue;
                const Box shown = worldSpace ? ProjectedBox(*rt) : Clipped(*go, ScreenBox(*rt));
                if (!shown.Empty(0)) coverParts.push_back({c, order, PathOf(*go), shown});
            }
        }
        auto* shownText = dynamic_cast<UI::Text*>(g);
        if (options.placeholders && shownText && Visible(*g) && HasPlaceholder(shownText->visibleText()) &&
            !(worldSpace ? ProjectedBox(*rt) : ScreenBox(*rt)).Empty(0)) {
            out.push_back({Offence::Kind::Language, PathOf(*go), "",
                           "text \"" + shownText->visibleText() + "\" shows a format's place no code filled"});
        }
        // A text scaled down to nothing (a layer put out of sight) shows no words.
        if (options.chineseDevice && shownText && Visible(*g) &&
            !(worldSpace ? ProjectedBox(*rt) : ScreenBox(*rt)).Empty(0)) {
            const std::string word = LatinWord(shownText->visibleText(), options.latinWords);
            if (!word.empty()) {
                out.push_back({Offence::Kind::Language, PathOf(*go), "",
                               "text \"" + shownText->visibleText() + "\" holds the Latin word \"" + word +
                                   "\" on a device whose language is Chinese"});
            }
        }
        // A label standing in the 3D scene (a world-space canvas) has no screen box to compare,
        // but must still fit its rect and speak the device's language.
        if (worldSpace) {
            auto* text = dynamic_cast<UI::Text*>(g);
            if (!text || !Visible(*g) || text->visibleText().find_first_not_of(" \t\n") == std::string::npos) continue;
            const TextExtent e = Measure(*text);
            const Rect r = rt->rect();
            if (!e.brokenWord.empty() || e.width > r.width + tol || e.height > r.height + tol) {
                std::ostringstream s;
                s << "3D text \"" << text->visibleText() << "\" at size " << e.size << " needs " << e.width << "x"
                  << e.height << ", its rect is " << r.width << "x" << r.height;
                out.push_back({Offence::Kind::Overflow, PathOf(*go), "", s.str()});
            }
            if (options.latinOnly && HasCjk(text->visibleText()))
                out.push_back({Offence::Kind::Language, PathOf(*go), "",
                               "3D text \"" + text->visibleText() + "\" is not in the device's language"});
            continue;
        }
        const Box raw = ScreenBox(*rt);
        // A full-screen graphic that takes the clicks starts a new layer: a dialog's dimming mask.
        if (g->raycastTarget && raw.x0 <= screen.x0 + tol && raw.y0 <= screen.y0 + tol && raw.x1 >= screen.x1 - tol &&
            raw.y1 >= screen.y1 - tol) {
            ++layer;
            continue;
        }
        auto* text = dynamic_cast<UI::Text*>(g);
        const bool isText = text && Visible(*g) && !text->visibleText().empty() &&
                            text->visibleText().find_first_not_of(" \t\n") != std::string::npos;
        const bool isInteractive = g->raycastTarget && TapArea(*go);
        // A large plain white panel is a card or backdrop left without its picture: a view that
        // means a plain colour for so much of the screen gives it a colour.
        if (auto* image = dynamic_cast<UI::Image*>(g); image && !isText && Visible(*g) && !image->activeSprite()) {
            const Color c = g->color();
            const Box shown = Intersect(Clipped(*go, raw), screen);
            const float area = shown.Empty(0) ? 0 : shown.w() * shown.h();
            if (c.r >= 0.94f && c.g >= 0.94f && c.b >= 0.94f && c.a >= 0.9f && area >= 0.1f * screen.w() * screen.h()) {
                out.push_back({Offence::Kind::NoPicture, PathOf(*go), "",
                               "a plain white panel " + BoxText(shown) + " with no picture"});
            }
        }
        // A blank white square: an image with no picture or a raw image with no texture, plain white.
        if (options.blankPictures && !isText && Visible(*g)) {
            const Color c = g->color();
            auto* image = dynamic_cast<UI::Image*>(g);
            auto* rawImage = dynamic_cast<UI::RawImage*>(g);
            const bool blank = (image && !image->activeSprite()) || (rawImage && !rawImage->HasTexture());
            const Box shown = Intersect(Clipped(*go, raw), screen);
            if (blank && c.r >= 0.94f && c.g >= 0.94f && c.b >= 0.94f && c.a >= 0.9f && !shown.Empty(tol)) {
                out.push_back({Offence::Kind::NoPicture, PathOf(*go), "",
                               std::string(image ? "an image" : "a raw image") + " drawn as a blank white square " +
                                   BoxText(shown) + " with no picture"});
            }
        }
        // A card's graphics stay on the card.
        if (const GameObject* card = NearestNamed(*go, options.contained); card && card != go.get() && Visible(*g)) {
            if (auto cardRect = card->transform().As<RectTransform>()) {
                const Box cardBox = ScreenBox(*cardRect);
                Box drawn = raw;
                if (isText) drawn = GlyphBox(*text, rt->rect(), raw, Measure(*text));
                drawn = Clipped(*go, drawn);
                if (!drawn.Empty(0) && (drawn.x0 < cardBox.x0 - tol || drawn.y0 < cardBox.y0 - tol ||
                                        drawn.x1 > cardBox.x1 + tol || drawn.y1 > cardBox.y1 + tol)) {
                    out.push_back({Offence::Kind::Spill, PathOf(*go), PathOf(*card),
                                   "drawn at " + BoxText(drawn) + ", outside its card " + BoxText(cardBox)});
                }
            }
        }
        if (!isText && !isInteractive) continue;
        // Hidden graphics show nothing; one that takes taps is still there to be tapped.
        if (!Visible(*g) && !isInteractive) continue;
        // A text alone is where its glyphs are; a text that takes taps is its whole rect.
        const TextExtent extent = isText ? Measure(*text) : TextExtent{0, 0, 0, {}};
        const Box box = Clipped(*go, isText && !isInteractive ? GlyphBox(*text, rt->rect(), raw, extent) : raw);
        if (box.Empty(0)) continue;  // wholly clipped away by a mask
        elements.push_back({go.get(), go->transform().get(), PathOf(*go), box, isText, isInteractive, layer,
                            NamedIn(*go, options.overlays), order});

        if (isInteractive) {
            const bool onScreen = box.x0 >= safe.x0 - tol && box.y0 >= safe.y0 - tol && box.x1 <= safe.x1 + tol &&
                                  box.y1 <= safe.y1 + tol;
            if (!onScreen) {
                out.push_back({Offence::Kind::OffScreen, elements.back().path, "",
                               "lies outside the screen or safe area " + BoxText(safe) + ": " + BoxText(box)});
            }
        }
        if (isText && !isInteractive) {
            const bool onScreen = box.x0 >= screen.x0 - tol && box.y0 >= screen.y0 - tol &&
                                  box.x1 <= screen.x1 + tol && box.y1 <= screen.y1 + tol;
            if (!onScreen) {
                out.push_back({Offence::Kind::OffScreen, elements.back().path, "",
                               "text \"" + text->visibleText() + "\" lies outside the screen " + BoxText(screen) +
                                   ": " + BoxText(box)});
            }
        }
        if (isText && options.latinOnly && HasCjk(text->visibleText())) {
            out.push_back({Offence::Kind::Language, elements.back().path, "",
                           "text \"" + text->visibleText() + "\" is not in the device's language"});
        }
        if (isText && options.isLanguageKey && options.isLanguageKey(text->visibleText())) {
            out.push_back({Offence::Kind::Language, elements.back().path, "",
                           "text \"" + text->visibleText() + "\" is a language key, not its text"});
        }
        if (isText) {
            const float widest = extent.width, height = extent.height;
            const int size = extent.size;
            const Rect r = rt->rect();
            if (!extent.brokenWord.empty()) {
                out.push_back({Offence::Kind::Overflow, elements.back().path, "",
                               "text \"" + text->visibleText() + "\" at size " + std::to_string(size) +
                                   " breaks the word \"" + extent.brokenWord + "\" across lines in its rect " +
                                   std::to_string(static_cast<int>(r.width)) + " wide"});
            }
            if (widest > r.width + tol || height > r.height + tol) {
                std::ostringstream s;
                s << "text \"" << text->visibleText() << "\" at size " << size << " needs " << widest << "x" << height
                  << ", its rect is " << r.width << "x" << r.height;
                out.push_back({Offence::Kind::Overflow, elements.back().path, "", s.str()});
            }
        }
    }

    for (const auto& noted : UI::UnresolvedPictures::Live()) {
        auto go = noted.component->gameObject();
        if (!go || NamedIn(*go, options.ignored)) continue;
        const std::string what = WhitePicture(*noted.component);
        if (what.empty()) continue;
        out.push_back({Offence::Kind::NoPicture, PathOf(*go), "",
                       "the " + what + " draws the plain white picture: its view names \"" + noted.name +
                           "\", which was not found"});
    }

    for (const auto& part : options.whole) {
        auto rt = part ? part->transform().As<RectTransform>() : Ref<RectTransform>();
        if (!rt || !part->activeInHierarchy()) {
            out.push_back({Offence::Kind::Clipped, part ? PathOf(*part) : "(gone)", "", "is not shown"});
            continue;
        }
        const Box box = ScreenBox(*rt);
        const Box shown = Intersect(Clipped(*part, box), screen);
        if (shown.Empty(0) || shown.w() < box.w() - tol || shown.h() < box.h() - tol) {
            out.push_back({Offence::Kind::Clipped, PathOf(*part), "",
                           "drawn cut: " + (shown.Empty(0) ? std::string("nothing") : BoxText(shown)) + " shown of " +
                               BoxText(box)});
        }
    }

    for (const auto& part : coverParts) {
        const GameObject* coverRoot = options.covers[part.cover].object.get();
        const GameObject* target = options.covers[part.cover].target.get();
        for (const Element& e : elements) {
            if (e.order >= part.order || Within(*e.go, coverRoot)) continue;
            if (coverRoot && IsAncestor(e.transform, *coverRoot->transform())) continue;
            if (target && (Within(*e.go, target) || IsAncestor(e.transform, *target->transform()))) continue;
            const Box both = Intersect(part.box, e.box);
            if (both.Empty(tol)) continue;
            out.push_back({Offence::Kind::Covered, part.path, e.path, "drawn over it at " + BoxText(both)});
        }
    }

    for (size_t i = 0; i < elements.size(); ++i) {
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const Element& a = elements[i];
            const Element& b = elements[j];
            if (a.layer != b.layer || a.overlay || b.overlay || a.go == b.go) continue;
            if (IsAncestor(a.transform, *b.transform) || IsAncestor(b.transform, *a.transform)) continue;
            const Box both = Intersect(a.box, b.box);
            if (both.Empty(tol)) continue;
            out.push_back({Offence::Kind::Overlap, a.path, b.path, "overlap " + BoxText(both)});
        }
    }
    return out;
}

std::string LayoutCheck::Describe(const std::vector<Offence>& offences) {
    std::ostringstream s;
    for (const auto& o : offences) {
        switch (o.kind) {
            case Offence::Kind::Overlap: s << "overlap: " << o.path << " <-> " << o.other; break;
            case Offence::Kind::OffScreen: s << "off screen: " << o.path; break;
            case Offence::Kind::Overflow: s << "overflow: " << o.path; break;
            case Offence::Kind::NoPicture: s << "no picture: " << o.path; break;
            case Offence::Kind::Language: s << "language: " << o.path; break;
            case Offence::Kind::Clipped: s << "cut: " << o.path; break;
            case Offence::Kind::Spill: s << "spills: " << o.path << " off " << o.other; break;
            case Offence::Kind::Covered: s << "covers: " << o.path << " over " << o.other; break;
        }
        s << " (" << o.detail << ")\n";
    }
    return s.str();
}

}  // namespace engine::testing
