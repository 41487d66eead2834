#pragma once
// GUI: a small immediate-mode GUI for debug tools. Drawers (components implementing
// IGUIDrawer) are asked to draw once a frame, after the late updates, in registration order;
// each call (area, label, text field, button, space, scroll view) is recorded as an element
// of the frame with the rect the layout gives it, which the drawing back end shows and tests
// can read. The UI pass draws it among the canvases as one of its own on the frontmost sorting
// layer at kSortingOrder: over every window, under what sorts above it there (the scene-change
// curtain).
//
// Layout, in screen pixels with the origin at the top left and y going down: elements stack
// downwards in the current area (the whole screen outside any), each as wide as the area;
// between BeginHorizontal and EndHorizontal they go side by side, each as wide as its text. A
// scroll view fills the rest of its area and clips what lies in it.
//
// Input is given between passes: Click(label) makes the next pass's first button of that label
// return true, Type(text) makes the next pass's first text field return that text. The engine's
// input reaches it each frame before the pass: a finger lifted where it went down on a drawn
// button presses it, on a text field focuses it (typed characters and backspace then edit it, see
// TypeText); a drag or the mouse wheel over a scroll view scrolls it. A canvas drawn over the GUI
// (one that sorts above it) takes the pointer where it is hit: the GUI then ignores the tap.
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

enum class ElementKind {
    BeginArea,
    EndArea,
    Space,
    Label,
    TextField,
    Button,
    BeginScrollView,
    EndScrollView,
    BeginHorizontal,
    EndHorizontal
};

struct Element {
    ElementKind kind = ElementKind::Label;
    std::string text;
    GUIStyle style;
    // Where the element lies (an area's or scroll view's whole rect), top-left origin.
    Rect rect;
    // What may show of it: its area's or scroll view's rect, intersected.
    Rect clip;
    float space = 0;
    Vector2 scroll;
    // For buttons: whether this pass answered the button as pressed.
    bool pressed = false;
    // For text fields: whether typing goes into it.
    bool focused = false;
};

class GUI {
public:
    GUI() = delete;

    // Font size of elements whose style gives none.
    static constexpr int kDefaultFontSize = 16;
    // The GUI's place among the canvases of the frontmost sorting layer: a canvas there with a
    // higher order draws over it.
    static constexpr int kSortingOrder = 9000;
    // Whether a canvas of that layer value and sorting order draws over the GUI.
    static bool SortsAbove(int layerValue, int sortingOrder);

    // A drawer is added once; one that is drawing may add or remove drawers.
    static void AddDrawer(IGUIDrawer* drawer);
    static void RemoveDrawer(IGUIDrawer* drawer);
    // Runs one pass now (the engine runs one each frame while a drawer is registered).
    static void Pass();
    // What the last pass drew.
    static const std::vector<Element>& Drawn();
    static bool Shows(ElementKind kind, const std::string& text);
    // The first element of the last pass of that kind and text; null when none.
    static const Element* Find(ElementKind kind, const std::string& text);

    static void BeginArea(const Rect& rect, const GUIStyle& style = {});
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Space(float pixels);
    static void Label(const std::string& text, const GUIStyle& style = {});
    static std::string TextField(const std::string& text, const GUIStyle& style = {});
    static bool Button(const std::string& text, const GUIStyle& style = {});
    static Vector2 BeginScrollView(const Vector2& scrollPosition);
    static void EndScrollView();

    static void Click(std::string label);
    static void Type(std::string text);

    // Pointer input, at a point in the GUI's coordinates (top-left origin). A press on a button
    // of the last pass presses it in the next; on a text field focuses it; anywhere else takes
    // the focus away. True when it landed on an element that takes presses. A point that a
    // canvas over the GUI takes (TakenAbove) changes nothing.
    static bool Press(const Vector2& point);
    // Scrolls the scroll view of the last pass under `point` by `pixels` (positive: further down
    // its content) in the next pass; nothing where a canvas over the GUI takes the point.
    static void ScrollAt(const Vector2& point, float pixels);
    // Characters typed into the focused text field (nothing without one); a backspace deletes
    // its last character.
    static void TypeText(const std::string& characters);
    static void Backspace();
    // Whether a point (top-left origin) lies on an element of the last pass that takes presses
    // or has a background: what the debug GUI covers there.
    static bool Covers(const Vector2& point);
    // Whether a canvas that draws over the GUI (see SortsAbove; the scene-change curtain) takes
    // a pointer at the screen point (bottom-left origin). Presses, scrolls and fingers going down
    // there are that canvas's: the GUI ignores them, and hands them on to the event system.
    static bool TakenAbove(const Vector2& screenPoint);
    // Engine screen pixels (bottom-left origin) to the GUI's coordinates.
    static Vector2 FromScreen(const Vector2& screenPoint);
    // The engine's input of this frame (touches, the mouse wheel) given to the GUI as the calls
    // above; the engine's runner does this before every pass.
    static void ReadInput();

    static void ResetForTests();
};

}  // namespace engine::DebugGUI
