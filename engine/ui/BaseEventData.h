#pragma once
// BaseEventData: what every UI event carries; a handler may mark it used.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine::UI {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem_(system) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    Ref<GameObject> selectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// Direction of a navigation move.
enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::UI
