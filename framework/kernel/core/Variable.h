#pragma once
// Variable: a named data value a state machine keeps for its states. The framework defines
// no concrete kind; games derive their own.
#include "engine/reflect/Box.h"
#include "engine/reflect/ValueInfo.h"

namespace GameFrame {

class Variable {
public:
    virtual ~Variable() = default;
    virtual const engine::ValueInfo* Type() const = 0;
    virtual engine::Box GetValue() const = 0;
    virtual void SetValue(const engine::Box& value) = 0;
    virtual void Reset() = 0;
};

}  // namespace GameFrame
