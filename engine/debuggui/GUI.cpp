#include "engine/debuggui/GUI.h"

#include <algorithm>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::DebugGUI {

namespace {

struct State {
    std::vector<IGUIDrawer*> drawers;
    std::vector<Element> building;
    std::vector<Element> drawn;
    std::vector<std::string> clicks;
    std::optional<std::string> typed;
    Ref<GameObject> runner;
};

State& S() {
    static State state;
    return state;
}

// Runs a pass after every frame's late updates.
class GUIRunner : public Behaviour {
public:
    GUIRunner() = default;
    GUIRunner(const GUIRunner&) = default;

protected:
    void LateUpdate() override { GUI::Pass(); }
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
    // A copy: drawers may come and go while drawing; one removed meanwhile is skipped.
    std::vector<IGUIDrawer*> drawers = s.drawers;
    for (IGUIDrawer* d : drawers) {
        if (std::find(s.drawers.begin(), s.drawers.end(), d) != s.drawers.end()) d->OnGUI();
    }
    s.drawn = std::move(s.building);
    s.building.clear();
    s.clicks.clear();
    s.typed.reset();
}

const std::vector<Element>& GUI::Drawn() { return S().drawn; }

bool GUI::Shows(ElementKind kind, const std::string& text) {
    for (const Element& e : S().drawn) {
        if (e.kind == kind && e.text == text) return true;
    }
    return false;
}

void GUI::BeginArea(const Rect& rect, const GUIStyle& style) {
    Element e = Make(ElementKind::BeginArea, {}, style);
    e.rect = rect;
    S().building.push_back(e);
}

void GUI::EndArea() { S().building.push_back(Make(ElementKind::EndArea)); }

void GUI::Space(float pixels) {
    Element e = Make(ElementKind::Space);
    e.space = pixels;
    S().building.push_back(e);
}

void GUI::Label(const std::string& text, const GUIStyle& style) {
    S().building.push_back(Make(ElementKind::Label, text, style));
}

std::string GUI::TextField(const std::string& text, const GUIStyle& style) {
    State& s = S();
    std::string value = text;
    if (s.typed) {
        value = *s.typed;
        s.typed.reset();
    }
    s.building.push_back(Make(ElementKind::TextField, value, style));
    return value;
}

bool GUI::Button(const std::string& text, const GUIStyle& style) {
    State& s = S();
    Element e = Make(ElementKind::Button, text, style);
    auto it = std::find(s.clicks.begin(), s.clicks.end(), text);
    if (it != s.clicks.end()) {
        s.clicks.erase(it);
        e.pressed = true;
    }
    s.building.push_back(e);
    return e.pressed;
}

Vector2 GUI::BeginScrollView(const Vector2& scrollPosition) {
    Element e = Make(ElementKind::BeginScrollView);
    e.scroll = scrollPosition;
    S().building.push_back(e);
    return scrollPosition;
}

void GUI::EndScrollView() { S().building.push_back(Make(ElementKind::EndScrollView)); }

void GUI::Click(std::string label) { S().clicks.push_back(std::move(label)); }

void GUI::Type(std::string text) { S().typed = std::move(text); }

void GUI::ResetForTests() {
    State& s = S();
    s.drawers.clear();
    s.building.clear();
    s.drawn.clear();
    s.clicks.clear();
    s.typed.reset();
    s.runner = {};
}

}  // namespace engine::DebugGUI
