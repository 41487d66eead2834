/*
 * Runs the canvas and layout update in the current engine's LateUpdate phase, guarding against a
 * second registration with a weak token.
 */
#include "engine/ui/UIRuntime.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"

namespace engine::UI {

namespace {
// Alive while the registered system is held by an engine; expires with it.
std::weak_ptr<char>& Token() {
    static std::weak_ptr<char> token;
    return token;
}
}  // namespace

void UIRuntime::Ensure() {
    if (!Token().expired()) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    auto token = std::make_shared<char>(0);
    Token() = token;
    // The lambda's copy is the only strong reference left after this call, so the token expires
    // once the system is dropped.
    engine->AddSystem(FramePhase::LateUpdate, [token] { UpdateNow(); });
}

void UIRuntime::UpdateNow() {
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::RebuildAll();
}

void UIRuntime::ResetForTests() {
    Screen::Reset();
    SortingLayer::Reset();
}

}  // namespace engine::UI
