#pragma once
// CreateAgentHelper<T>: a new scene object named `name` carrying a new T, as the download
// and web-request managers make one helper per agent.
#include <string>

#include "engine/core/GameObject.h"

namespace GameFrame {

template <class T>
engine::Ref<T> CreateAgentHelper(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace GameFrame
