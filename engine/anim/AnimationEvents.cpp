/*
 * Keeps handlers by method name and runs them on the behaviours of an object that an event is sent
 * to. Add fills the shared registry and Send reads it, noting names already warned about.
 */
#include "engine/anim/AnimationEvents.h"

#include <map>
#include <set>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type;
    AnimationEvents::Handler handler;
};
struct Registry {
    std::map<std::string, std::vector<Entry>, std::less<>> handlers;
    std::set<std::string, std::less<>> warned;
};
Registry& Reg() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static Registry r;
    return r;
}
}  // namespace

void AnimationEvents::Add(std::string name, std::type_index type, Handler handler) {
    auto& list = Reg().handlers[std::move(name)];
    for (auto& e : list) {
        if (e.type == type) {
            e.handler = std::move(handler);
            return;
        }
    }
    list.push_back({type, std::move(handler)});
}

void AnimationEvents::Reset() { Reg() = Registry(); }

bool AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    Registry& r = Reg();
    auto it = r.handlers.find(event.functionName);
    bool taken = false;
    if (it != r.handlers.end()) {
        // Handlers may change the object: walk its components by index, keeping each alive.
        for (size_t i = 0; i < target.components().size() && target.IsAlive(); ++i) {
            std::shared_ptr<Component> keep = target.components()[i];
            auto* b = dynamic_cast<Behaviour*>(keep.get());
            if (!b || !b->IsAlive()) continue;
            // A copy, because a handler may register others while the list is being walked.
            auto handlers = it->second;
            // The call comes before "|| taken"; the other way round, handlers after the first
            // taker would be skipped.
            for (const auto& h : handlers) taken = h.handler(*b, event) || taken;
        }
    }
    // Also covers a registered name that no behaviour on this object accepted.
    if (!taken && !r.warned.count(event.functionName)) {
        r.warned.insert(event.functionName);
        Log::Warning("AnimationEvent '" + event.functionName + "' on '" + target.name() + "' has no receiver.");
    }
    return taken;
}

}  // namespace engine
