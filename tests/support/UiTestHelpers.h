#pragma once
// UI helpers for tests: build canvases and graphics in a line, and press the
// screen through the injected input, frame by frame, as a player would.
//
//   auto canvas = ui::CreateCanvas("Main");
//   auto button = ui::CreateImage("Ok", canvas, {540, 960}, {200, 80});
//   button->AddComponent<UI::Button>()->onClick += [&] { ++clicks; };
//   EXPECT_TRUE(ui::ClickPath("Main/Ok"));
#include <string>
#include <string_view>

#include "engine/debuggui/GUI.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing::ui {

// The current event system, creating one ("EventSystem") when there is none.
UI::EventSystem& EnsureEventSystem();
// A root overlay canvas with a raycaster (and the event system).
Ref<GameObject> CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);
// A UI object with an Image, centred at `screenCenter` (pixels) with `size`, under `parent`.
// The parent's rect is assumed to cover the screen from the origin (a root canvas at scale 1).
Ref<GameObject> CreateImage(std::string name, const Ref<GameObject>& parent, const Vector2& screenCenter,
                            const Vector2& size);
// The centre of the object's rect on screen.
Vector2 ScreenCenterOf(const Ref<GameObject>& go);

// Advances the running engine by `frames` frames of 1/60 s.
void Frames(int frames);
// Taps finger 0 at the point: down in one frame, up in the next.
void TapAt(const Vector2& screenPoint);
// A finger down on the debug GUI's element of that kind and text as the last pass drew it, lifted a
// frame later; false, tapping nothing, when the last pass did not draw it.
bool TapDebugGui(DebugGUI::ElementKind kind, const std::string& text);
// Taps the centre of the object at `path` (a "a/b/c" path from a scene root, or
// below `root` when given). False, tapping nothing, when there is no such active object.
bool ClickPath(std::string_view path, const Ref<GameObject>& root = {});
// The path of `go` below `root`: names joined by "/", a name shared with earlier siblings
// followed by "#" and its rank among them ("Node_Goods/Item#2/Btn_Buy").
std::string RankedPathOf(const Ref<GameObject>& go, const Ref<GameObject>& root);
// The object at such a path below `root`, or null.
Ref<GameObject> FindRankedPath(const Ref<GameObject>& root, const std::string& path);
// Presses finger 0 at `from`, moves to `to` in `steps` frames, releases there.
void DragTouch(const Vector2& from, const Vector2& to, int steps = 5);

}  // namespace engine::testing::ui
