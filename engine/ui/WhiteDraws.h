#pragma once
// WhiteDraws: what the last drawn frame drew with the default white picture because the graphic
// or effect had no picture of its own (an image without a sprite, a raw image without a texture,
// a particle system or sprite whose material has no texture). The drawing back end notes them
// while recording is on (off by default: a frame notes nothing); a check of a drawn screen turns
// it on, draws, and compares what it finds with what the views named (UnresolvedPictures).
//
//   WhiteDraws::SetRecording(true);
//   engine.Step(dt); renderer->DrawFrame();
//   for (const auto& e : WhiteDraws::LastFrame()) Report(WhiteDraws::PathOf(*e.component));
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::UI {

class WhiteDraws {
public:
    struct Entry {
        Ref<Component> component;
        // "ui" for the UI pass's graphics and canvas effects, "scene" for the scene pass's.
        const char* pass;
    };

    WhiteDraws() = delete;

    static void SetRecording(bool on);
    static bool recording();
    // By the back end: a frame starts (what the last one noted becomes LastFrame()) ...
    static void BeginFrame();
    // ... and draws `component` white.
    static void Note(const Component& component, const char* pass);
    static void EndFrame();
    // What the last whole frame drew white, in drawing order (each component once).
    static const std::vector<Entry>& LastFrame();
    // Whether the last frame drew `component` white.
    static bool Drew(const Component& component);
    // "Canvas/Panel/Icon": the names from the root down to the component's object.
    static std::string PathOf(const Component& component);
    static void ResetForTests();
};

}  // namespace engine::UI
