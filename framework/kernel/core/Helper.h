#pragma once
// Helper::CreateHelper<T>: a component on its own new scene object, named after T's short name.
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class Helper {
public:
    template <class T>
    static engine::Ref<T> CreateHelper() {
        auto go = engine::GameObject::Create(std::string(engine::TypeOf<T>().Name()));
        return go->template AddComponent<T>();
    }
};

}  // namespace GameFrame
