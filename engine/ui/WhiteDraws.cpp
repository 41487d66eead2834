/*
 * Records which components were reported through Note during a frame, each once, with the pass of
 * its first report. BeginFrame empties the working list, Note fills it and EndFrame publishes it,
 * so LastFrame and Drew answer for the last finished frame, not the one in progress.
 */
#include "engine/ui/WhiteDraws.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::UI {

namespace {

struct State {
    bool recording = false;
    std::vector<WhiteDraws::Entry> building;
    std::unordered_set<const Component*> seen;
    std::vector<WhiteDraws::Entry> last;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void WhiteDraws::SetRecording(bool on) {
    S().recording = on;
    // Stopping drops the unfinished frame; the last published one stays readable.
    if (!on) {
        S().building.clear();
        S().seen.clear();
    }
}

bool WhiteDraws::recording() {
    return S().recording;
}

void WhiteDraws::BeginFrame() {
    State& s = S();
    s.building.clear();
    s.seen.clear();
}

void WhiteDraws::Note(const Component& component, const char* pass) {
    State& s = S();
    // Recording is tested first, so nothing is marked as seen while it is off.
    if (!s.recording || !s.seen.insert(&component).second) return;
    // Only components the engine owns (every drawn one) can be kept.
    auto self = component.weak_from_this().lock();
    if (!self) return;
    s.building.push_back({Ref<Component>(std::const_pointer_cast<Component>(std::static_pointer_cast<const Component>(self))), pass});
}

void WhiteDraws::EndFrame() {
    State& s = S();
    if (!s.recording) return;
    s.last = std::move(s.building);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.building.clear();
    s.seen.clear();
}

const std::vector<WhiteDraws::Entry>& WhiteDraws::LastFrame() {
    return S().last;
}

bool WhiteDraws::Drew(const Component& component) {
    const auto& last = S().last;
    return std::any_of(last.begin(), last.end(), [&](const Entry& e) { return e.component.get() == &component; });
}

std::string WhiteDraws::PathOf(const Component& component) {
    std::string path;
    for (auto t = component.transform(); t; t = t->parent()) {
        const auto go = t->gameObject();
        // Walks upwards and puts each name in front: "Icon" becomes "Panel/Icon".
        path = (go ? go->name() : std::string("?")) + (path.empty() ? "" : "/" + path);
    }
    return path;
}

void WhiteDraws::ResetForTests() {
    S() = State{};
}

}  // namespace engine::UI
