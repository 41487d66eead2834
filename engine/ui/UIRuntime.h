#pragma once
// UIRuntime: the UI's per-frame work on the running engine, after LateUpdate:
// root canvases follow the screen, then layout groups and size fitters
// place their children. Registered on first use with each engine.
namespace engine::UI {

class UIRuntime {
public:
    UIRuntime() = delete;
    // Registers the frame work with Engine::Current() unless it already runs there.
    static void Ensure();
    // The same work, now: canvases, then layout.
    static void UpdateNow();
    // Restores every UI setting (screen size, sorting layers, drag threshold) to its default.
    static void ResetForTests();
};

}  // namespace engine::UI
