#include "engine/debuggui/GUI.h"

#include <algorithm>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TextLayout.h"

namespace engine::DebugGUI {

namespace {

// A run of elements being laid out: an area, a horizontal row or a scroll view's content.
struct Group {
    Rect box;
    bool horizontal = false;
    // Where the next element goes: y in a column, x in a row.
    float cursor = 0;
    // A row's height so far.
    float cross = 0;
    Rect clip;
    // The element that opened the group (-1 for the screen).
    int element = -1;
};

// A press waiting for the next pass: the n-th button of the pass, with its label.
struct PendingPress {
    int ordinal = -1;
    std::string label;
};

struct State {
    std::vector<IGUIDrawer*> drawers;
    std::vector<Element> building;
    std::vector<Element> drawn;
    std::vector<std::string> clicks;
    std::optional<std::string> typed;
    Ref<GameObject> runner;
    // Layout of the pass being built.
    std::vector<Group> groups;
    int buttons = 0;
    int fields = 0;
    int scrollViews = 0;
    // Pointer input for the next pass.
    PendingPress press;
    int focus = -1;
    // Characters typed into the focused field; '\b' deletes one.
    std::string edits;
    std::vector<float> scrollBy;
    // Content heights of the last pass's scroll views, by their order.
    std::vector<float> contentHeights;
    std::vector<float> buildingHeights;
    // The finger that went down, where, and whether it has moved away since.
    int downFinger = -1;
    Vector2 downAt;
    bool dragged = false;
};

// How far a finger may move between going down and lifting for a press.
constexpr float kDragDistance = 20.0f;

State& S() {
    static State state;
    return state;
}

// Runs a pass after every frame's late updates, with the frame's input given first.
class GUIRunner : public Behaviour {
public:
    GUIRunner() = default;
    GUIRunner(const GUIRunner&) = default;

protected:
    void LateUpdate() override {
        GUI::ReadInput();
        GUI::Pass();
    }
};

Element Make(ElementKind kind, std::string text = {}, const GUIStyle& style = {}) {
    Element e;
    e.kind = kind;
    e.text = std::move(text);
    e.style = style;
    return e;
}

void EnsureRunner() {
    State& s = S();
    if (s.runner) return;
    s.runner = GameObject::Create("DebugGUI");
    s.runner->AddComponent<GUIRunner>();
    Object::DontDestroyOnLoad(s.runner);
    // What the GUI draws lies over every canvas but those sorting above it: a press there is the
    // GUI's alone, unless such a canvas (the scene-change curtain) takes it first.
    UI::EventSystem::SetOverlay(
        [](const Vector2& p) { return GUI::Covers(GUI::FromScreen(p)) && !GUI::TakenAbove(p); });
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Inside(const Rect& r, const Vector2& p) {
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// The GUI's coordinates (top-left origin) to engine screen pixels (bottom-left origin).
Vector2 ToScreen(const Vector2& point) {
    return Vector2(point.x, static_cast<float>(Screen::height()) - point.y);
}

Rect ScreenRect() {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Group& Current() {
    State& s = S();
    if (s.groups.empty()) {
        Group root;
        root.box = ScreenRect();
        root.cursor = root.box.y;
        root.clip = root.box;
        s.groups.push_back(root);
    }
    return s.groups.back();
}

int FontSize(const GUIStyle& style) {
    return style.fontSize > 0 ? style.fontSize : GUI::kDefaultFontSize;
}

float TextWidth(const std::string& text, int size) {
    UI::TextLayoutSettings settings;
    settings.bounded = false;
    settings.rich = false;
    settings.size = size;
    return UI::LayOutText(text, settings).width;
}

// Places an element of `width` (used in rows) and `height` in the current group.
void Place(Element& e, float width, float height) {
    Group& g = Current();
    const UI::RectOffset& m = e.style.margin;
    if (g.horizontal) {
        e.rect = Rect(g.cursor + m.left, g.box.y + m.top, width, height);
        g.cursor = e.rect.xMax() + m.right;
        g.cross = std::max(g.cross, height + m.vertical());
    } else {
        e.rect = Rect(g.box.x + m.left, g.cursor + m.top, std::max(0.0f, g.box.width - m.horizontal()), height);
        g.cursor = e.rect.yMax() + m.bottom;
    }
    e.clip = g.clip;
}

// A one-line element: its text's width and a line and a half of its font size.
void PlaceLine(Element& e) {
    const int size = FontSize(e.style);
    const float height = static_cast<float>(size + size / 2);
    Place(e, TextWidth(e.text, size) + static_cast<float>(size), height);
}

// The last code point of a UTF-8 string removed.
void EraseLast(std::string& text) {
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

void GUI::AddDrawer(IGUIDrawer* drawer) {
    if (!drawer) return;
    auto& list = S().drawers;
    if (std::find(list.begin(), list.end(), drawer) == list.end()) list.push_back(drawer);
    EnsureRunner();
}

void GUI::RemoveDrawer(IGUIDrawer* drawer) {
    auto& list = S().drawers;
    list.erase(std::remove(list.begin(), list.end(), drawer), list.end());
}

void GUI::Pass() {
    State& s = S();
    s.building.clear();
    s.groups.clear();
    s.buttons = s.fields = s.scrollViews = 0;
    s.buildingHeights.clear();
    // A copy: drawers may come and go while drawing; one removed meanwhile is skipped.
    std::vector<IGUIDrawer*> drawers = s.drawers;
    for (IGUIDrawer* d : drawers) {
        if (std::find(s.drawers.begin(), s.drawers.end(), d) != s.drawers.end()) d->OnGUI();
    }
    s.drawn = std::move(s.building);
    s.building.clear();
    s.groups.clear();
    s.contentHeights = std::move(s.buildingHeights);
    s.buildingHeights.clear();
    s.clicks.clear();
    s.typed.reset();
    s.press = {};
    s.edits.clear();
    s.scrollBy.clear();
    // A focused field that is no longer drawn loses the focus.
    if (s.focus >= s.fields) s.focus = -1;
}

const std::vector<Element>& GUI::Drawn() { return S().drawn; }

bool GUI::Shows(ElementKind kind, const std::string& text) {
    return Find(kind, text) != nullptr;
}

const Element* GUI::Find(ElementKind kind, const std::string& text) {
    for (const Element& e : S().drawn) {
        if (e.kind == kind && e.text == text) return &e;
    }
    return nullptr;
}

void GUI::BeginArea(const Rect& rect, const GUIStyle& style) {
    State& s = S();
    Element e = Make(ElementKind::BeginArea, {}, style);
    e.rect = rect;
    e.clip = Current().clip;
    Group g;
    g.box = rect;
    g.cursor = rect.y;
    g.clip = Intersect(e.clip, rect);
    g.element = static_cast<int>(s.building.size());
    s.building.push_back(e);
    s.groups.push_back(g);
}

void GUI::EndArea() {
    State& s = S();
    s.building.push_back(Make(ElementKind::EndArea));
    if (s.groups.size() > 1) s.groups.pop_back();
}

void GUI::BeginHorizontal() {
    State& s = S();
    Group& parent = Current();
    Element e = Make(ElementKind::BeginHorizontal);
    Group g;
    g.horizontal = true;
    if (parent.horizontal) {
        g.box = Rect(parent.cursor, parent.box.y, 0, 0);
    } else {
        g.box = Rect(parent.box.x, parent.cursor, parent.box.width, 0);
    }
    g.cursor = g.box.x;
    g.clip = parent.clip;
    e.rect = g.box;
    e.clip = parent.clip;
    g.element = static_cast<int>(s.building.size());
    s.building.push_back(e);
    s.groups.push_back(g);
}

void GUI::EndHorizontal() {
    State& s = S();
    s.building.push_back(Make(ElementKind::EndHorizontal));
    if (s.groups.size() < 2 || !s.groups.back().horizontal) return;
    const Group row = s.groups.back();
    s.groups.pop_back();
    if (row.element >= 0) {
        Rect& r = s.building[static_cast<size_t>(row.element)].rect;
        r.width = row.cursor - row.box.x;
        r.height = row.cross;
    }
    Group& parent = Current();
    if (parent.horizontal) {
        parent.cursor = row.cursor;
        parent.cross = std::max(parent.cross, row.cross);
    } else {
        parent.cursor += row.cross;
    }
}

void GUI::Space(float pixels) {
    Element e = Make(ElementKind::Space);
    e.space = pixels;
    Group& g = Current();
    e.rect = g.horizontal ? Rect(g.cursor, g.box.y, pixels, 0) : Rect(g.box.x, g.cursor, g.box.width, pixels);
    e.clip = g.clip;
    g.cursor += pixels;
    S().building.push_back(e);
}

void GUI::Label(const std::string& text, const GUIStyle& style) {
    Element e = Make(ElementKind::Label, text, style);
    PlaceLine(e);
    S().building.push_back(e);
}

std::string GUI::TextField(const std::string& text, const GUIStyle& style) {
    State& s = S();
    const int ordinal = s.fields++;
    std::string value = text;
    if (s.typed) {
        value = *s.typed;
        s.typed.reset();
    } else if (ordinal == s.focus) {
        for (char c : s.edits) {
            if (c == '\b') {
                EraseLast(value);
            } else {
                value.push_back(c);
            }
        }
    }
    Element e = Make(ElementKind::TextField, value, style);
    e.focused = ordinal == s.focus;
    PlaceLine(e);
    s.building.push_back(e);
    return value;
}

bool GUI::Button(const std::string& text, const GUIStyle& style) {
    State& s = S();
    const int ordinal = s.buttons++;
    Element e = Make(ElementKind::Button, text, style);
    auto it = std::find(s.clicks.begin(), s.clicks.end(), text);
    if (it != s.clicks.end()) {
        s.clicks.erase(it);
        e.pressed = true;
    } else if (s.press.ordinal == ordinal && s.press.label == text) {
        e.pressed = true;
    }
    PlaceLine(e);
    s.building.push_back(e);
    return e.pressed;
}

Vector2 GUI::BeginScrollView(const Vector2& scrollPosition) {
    State& s = S();
    const int ordinal = s.scrollViews++;
    Group& parent = Current();
    Element e = Make(ElementKind::BeginScrollView);
    const float top = parent.horizontal ? parent.box.y : parent.cursor;
    const float left = parent.horizontal ? parent.cursor : parent.box.x;
    const float width = parent.horizontal ? std::max(0.0f, parent.box.xMax() - left) : parent.box.width;
    e.rect = Rect(left, top, width, std::max(0.0f, parent.box.yMax() - top));
    e.clip = parent.clip;
    Vector2 scroll = scrollPosition;
    const auto index = static_cast<size_t>(ordinal);
    if (index < s.scrollBy.size() && s.scrollBy[index] != 0) {
        const float content = index < s.contentHeights.size() ? s.contentHeights[index] : 0.0f;
        const float most = std::max(0.0f, content - e.rect.height);
        scroll.y = std::clamp(scroll.y + s.scrollBy[index], 0.0f, most);
    }
    e.scroll = scroll;
    if (parent.horizontal) {
        parent.cursor += width;
    } else {
        parent.cursor += e.rect.height;
    }
    Group g;
    g.box = Rect(e.rect.x - scroll.x, e.rect.y - scroll.y, e.rect.width, e.rect.height);
    g.cursor = g.box.y;
    g.clip = Intersect(e.clip, e.rect);
    g.element = static_cast<int>(s.building.size());
    s.building.push_back(e);
    s.groups.push_back(g);
    return scroll;
}

void GUI::EndScrollView() {
    State& s = S();
    s.building.push_back(Make(ElementKind::EndScrollView));
    if (s.groups.size() < 2) return;
    const Group content = s.groups.back();
    s.groups.pop_back();
    s.buildingHeights.push_back(content.cursor - content.box.y);
}

void GUI::Click(std::string label) { S().clicks.push_back(std::move(label)); }

void GUI::Type(std::string text) { S().typed = std::move(text); }

bool GUI::Press(const Vector2& point) {
    // A canvas drawn over the GUI takes the press: nothing of the GUI changes.
    if (TakenAbove(ToScreen(point))) return false;
    State& s = S();
    int buttons = 0;
    int fields = 0;
    int hitButton = -1;
    int hitField = -1;
    std::string label;
    // The last drawn element on top: count every button and field, keep the last one hit.
    for (const Element& e : s.drawn) {
        const bool hit = Inside(e.rect, point) && Inside(e.clip, point);
        if (e.kind == ElementKind::Button) {
            if (hit) {
                hitButton = buttons;
                hitField = -1;
                label = e.text;
            }
            ++buttons;
        } else if (e.kind == ElementKind::TextField) {
            if (hit) {
                hitField = fields;
                hitButton = -1;
            }
            ++fields;
        }
    }
    if (hitButton >= 0) {
        s.press = {hitButton, label};
        return true;
    }
    s.focus = hitField;
    s.edits.clear();
    return hitField >= 0;
}

void GUI::ScrollAt(const Vector2& point, float pixels) {
    if (TakenAbove(ToScreen(point))) return;
    State& s = S();
    int ordinal = 0;
    int hit = -1;
    for (const Element& e : s.drawn) {
        if (e.kind != ElementKind::BeginScrollView) continue;
        if (Inside(e.rect, point) && Inside(e.clip, point)) hit = ordinal;
        ++ordinal;
    }
    if (hit < 0) return;
    if (s.scrollBy.size() <= static_cast<size_t>(hit)) s.scrollBy.resize(static_cast<size_t>(hit) + 1, 0.0f);
    s.scrollBy[static_cast<size_t>(hit)] += pixels;
}

void GUI::TypeText(const std::string& characters) {
    State& s = S();
    if (s.focus < 0) return;
    for (char c : characters) {
        // Control characters other than the backspace are not text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\b') s.edits.push_back(c);
    }
}

void GUI::Backspace() {
    State& s = S();
    if (s.focus >= 0) s.edits.push_back('\b');
}

bool GUI::Covers(const Vector2& point) {
    for (const Element& e : S().drawn) {
        if (!Inside(e.rect, point) || !Inside(e.clip, point)) continue;
        if (e.kind == ElementKind::Button || e.kind == ElementKind::TextField) return true;
        if ((e.kind == ElementKind::BeginArea || e.kind == ElementKind::Label) && e.style.normalBackground) return true;
    }
    return false;
}

Vector2 GUI::FromScreen(const Vector2& screenPoint) {
    return Vector2(screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y);
}

void GUI::ReadInput() {
    State& s = S();
    const int touches = Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        const Touch touch = Input::GetTouch(i);
        const Vector2 at = FromScreen(touch.position);
        if (touch.phase == TouchPhase::Began) {
            // A finger that goes down on a canvas drawn over the GUI is that canvas's: it
            // neither presses nor drags anything here, even if the canvas is gone by its lift.
            if (TakenAbove(touch.position)) continue;
            s.downFinger = touch.fingerId;
            s.downAt = at;
            s.dragged = false;
        } else if (touch.phase == TouchPhase::Moved && touch.fingerId == s.downFinger) {
            // The list the finger went down on follows it: dragging up shows what lies further down.
            if (touch.deltaPosition.y != 0) ScrollAt(s.downAt, touch.deltaPosition.y);
            if ((at - s.downAt).magnitude() > kDragDistance) s.dragged = true;
        } else if (touch.phase == TouchPhase::Ended && touch.fingerId == s.downFinger) {
            // A press is a finger lifted where it went down; a drag presses nothing.
            if (!s.dragged && (at - s.downAt).magnitude() <= kDragDistance) Press(at);
            s.downFinger = -1;
        } else if (touch.phase == TouchPhase::Canceled && touch.fingerId == s.downFinger) {
            s.downFinger = -1;
        }
    }
    // The window's mouse arrives as a finger; its wheel scrolls what lies under it. One notch
    // moves three lines of the default size.
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.y != 0) {
        const Vector3 mouse = Input::mousePosition();
        ScrollAt(FromScreen(Vector2(mouse.x, mouse.y)),
                 -wheel.y * 3 * static_cast<float>(kDefaultFontSize + kDefaultFontSize / 2));
    }
}

bool GUI::SortsAbove(int layerValue, int sortingOrder) {
    const auto& layers = SortingLayer::layers();
    const int front = layers.empty() ? 0 : SortingLayer::GetLayerValueFromName(layers.back());
    return layerValue > front || (layerValue == front && sortingOrder > kSortingOrder);
}

bool GUI::TakenAbove(const Vector2& screenPoint) {
    // The event system's own hit test, so the GUI yields exactly where such a canvas gets the
    // pointer; without an event system no canvas takes pointers.
    const UI::EventSystem* events = UI::EventSystem::current();
    if (!events) return false;
    std::vector<UI::RaycastResult> hits;
    events->RaycastAll(screenPoint, hits);
    if (hits.empty()) return false;
    const UI::RaycastResult& top = hits.front();
    return SortsAbove(SortingLayer::GetLayerValueFromID(top.sortingLayer), top.sortingOrder);
}

void GUI::ResetForTests() {
    State& s = S();
    s = State{};
    UI::EventSystem::SetOverlay({});
}

}  // namespace engine::DebugGUI
