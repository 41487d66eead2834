/*
 * An abstract view of a state machine whose virtual calls find states by reflected type and data
 * by name. The template overloads sit on top: they turn a C++ type into its TypeInfo, or cast the
 * result, and leave the work to the virtual call of the same name.
 */
#pragma once
// IFsm<T>: a state machine owned by a T, as its states and users see it.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/Variable.h"

namespace GameFrame {

// A declaration is enough for the pointers below. Code that calls the typed GetState needs the
// full FsmState, because dynamic_cast works only on complete classes.
template <class T>
class FsmState;

template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    virtual T* Owner() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual FsmState<T>* CurrentState() const = 0;
    virtual float CurrentStateTime() const = 0;

    virtual void Start(const engine::TypeInfo& stateType) = 0;
    virtual bool HasState(const engine::TypeInfo& stateType) const = 0;
    virtual FsmState<T>* GetState(const engine::TypeInfo& stateType) const = 0;
    virtual void FireEvent(const engine::Box& sender, int eventId) = 0;
    virtual void FireEvent(const engine::Box& sender, int eventId, const engine::Box& userData) = 0;

    virtual bool HasData(const std::string& name) const = 0;
    virtual std::shared_ptr<Variable> GetData(const std::string& name) const = 0;
    virtual void SetData(const std::string& name, std::shared_ptr<Variable> data) = 0;
    virtual bool RemoveData(const std::string& name) = 0;

    // A derived class that declares its own Start hides this template when called through that
    // class, unless it adds a using-declaration. Calls through IFsm still find it.
    template <class TState>
    void Start() {
        Start(engine::TypeOf<TState>());
    }
    template <class TState>
    bool HasState() const {
        return HasState(engine::TypeOf<TState>());
    }
    // Null when absent; std::bad_cast when the state found is not a TState.
    template <class TState>
    TState* GetState() const {
        FsmState<T>* state = GetState(engine::TypeOf<TState>());
        if (state == nullptr) return nullptr;
        auto* typed = dynamic_cast<TState*>(state);
        if (typed == nullptr) throw std::bad_cast();
        return typed;
    }
    // Null when absent; std::bad_cast when the value is not a TData.
    template <class TData>
    std::shared_ptr<TData> GetData(const std::string& name) const {
        // TData cannot be deduced from the argument, so this call picks the virtual GetData and
        // does not recurse.
        std::shared_ptr<Variable> data = GetData(name);
        if (!data) return nullptr;
        // The cast pointer shares ownership with the stored value, so the caller's result stays
        // valid after RemoveData.
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) throw std::bad_cast();
        return typed;
    }
};

}  // namespace GameFrame
