#pragma once
// GUI: a small immediate-mode GUI for debug tools. Drawers (components implementing
// IGUIDrawer) are asked to draw once a frame, after the late updates, in registration order;
// each call (area, label, text field, button, space, scroll view) is recorded as an element
// of the frame, which the drawing back end can show and tests can read. Input is given
// between passes: Click(label) makes the next pass's first button of that label return true,
// Type(text) makes the next pass's first text field return that text.
//
//   class Panel : public Behaviour, public IGUIDrawer {
//       void OnEnable() override { GUI::AddDrawer(this); }
//       void OnDisable() override { GUI::RemoveDrawer(this); }
//       void OnGUI() override { if (GUI::Button("Reset", style)) Reset(); }
//   };
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/debuggui/GUIStyle.h"

namespace engine::DebugGUI {

class IGUIDrawer {
public:
    virtual ~IGUIDrawer() = default;
    virtual void OnGUI() = 0;
};

enum class ElementKind { BeginArea, EndArea, Space, Label, TextField, Button, BeginScrollView, EndScrollView };

struct Element {
    ElementKind kind = ElementKind::Label;
    std::string text;
    GUIStyle style;
    Rect rect;
    float space = 0;
    Vector2 scroll;
    // For buttons: whether this pass answered the button as pressed.
    bool pressed = false;
};

class GUI {
public:
    GUI() = delete;

    // A drawer is added once; one that is drawing may add or remove drawers.
    static void AddDrawer(IGUIDrawer* drawer);
    static void RemoveDrawer(IGUIDrawer* drawer);
    // Runs one pass now (the engine runs one each frame while a drawer is registered).
    static void Pass();
    // What the last pass drew.
    static const std::vector<Element>& Drawn();
    static bool Shows(ElementKind kind, const std::string& text);

    static void BeginArea(const Rect& rect, const GUIStyle& style = {});
    static void EndArea();
    static void Space(float pixels);
    static void Label(const std::string& text, const GUIStyle& style = {});
    static std::string TextField(const std::string& text, const GUIStyle& style = {});
    static bool Button(const std::string& text, const GUIStyle& style = {});
    static Vector2 BeginScrollView(const Vector2& scrollPosition);
    static void EndScrollView();

    static void Click(std::string label);
    static void Type(std::string text);
    static void ResetForTests();
};

}  // namespace engine::DebugGUI
