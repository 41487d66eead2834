#pragma once
// AnimationEvents: the named methods animation events call. An event names a
// method; every behaviour of the animated object whose type registered that
// name receives it, in component order.
//
//   AnimationEvents::Register<Door>("OnOpened", [](Door& d, const AnimationEvent& e) { d.OnOpened(); });
//
// An event naming a method nobody registered logs a warning once per name.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    float time = 0.0f;
};

class AnimationEvents {
public:
    using Handler = std::function<bool(Behaviour&, const AnimationEvent&)>;

    // Registering the same name for the same type again replaces the earlier handler.
    template <class T>
    static void Register(std::string name, std::function<void(T&, const AnimationEvent&)> call) {
        Add(std::move(name), typeid(T), [call](Behaviour& b, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(&b);
            if (!t) return false;
            call(*t, e);
            return true;
        });
    }
    // Calls the event's method on the object's behaviours; false when none took it.
    static bool Send(GameObject& target, const AnimationEvent& event);
    static void Reset();

private:
    static void Add(std::string name, std::type_index type, Handler handler);
};

}  // namespace engine
