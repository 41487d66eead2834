#pragma once
// ExecuteEvents: delivers one event to the handlers of one object, or to the
// nearest object up the hierarchy that has a handler. Only components that
// are active and enabled (or are not behaviours) receive events. A handler may
// destroy its object; delivery to that object then stops.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine::UI {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    template <class H>
    static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.components()) {
            if (Eligible(c.get()) && dynamic_cast<H*>(c.get())) return true;
        }
        return false;
    }

    // Calls `f` on every handler of type H on `target`; false when there was none.
    template <class H, class F>
    static bool Execute(const Ref<GameObject>& target, F&& f) {
        if (!target) return false;
        std::vector<std::shared_ptr<Component>> components = target->components();
        bool any = false;
        for (const auto& c : components) {
            if (!target || !Eligible(c.get())) continue;
            auto* h = dynamic_cast<H*>(c.get());
            if (!h) continue;
            any = true;
            try {
                f(*h);
            } catch (const std::exception& ex) {
                Log::Error(std::string("UI event handler on '") + target->name() + "' failed: " + ex.what());
            }
        }
        return any;
    }

    // The object itself or its nearest ancestor with a handler of type H.
    template <class H>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
        if (!root) return {};
        for (Transform* t = root->transform().get(); t; t = t->parentRaw()) {
            Ref<GameObject> go = t->gameObject();
            if (CanHandle<H>(*go)) return go;
        }
        return {};
    }

    // Executes on GetEventHandler<H>(root) and returns that object (empty when none).
    template <class H, class F>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, F&& f) {
        Ref<GameObject> handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, f);
        return handler;
    }

private:
    static bool Eligible(const Component* c) {
        if (!c || !c->IsAlive()) return false;
        auto* b = dynamic_cast<const Behaviour*>(c);
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace engine::UI
