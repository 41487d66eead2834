/*
 * Runs one owner's states through their hooks: the constructor registers the states and calls
 * OnInit, Start enters the first one, and Update and FireEvent then go to whichever state is
 * current. States are keyed by the reflected full name of their class, so lookups by TypeInfo and
 * registration have to agree on that name. A state moves the machine on through ChangeState, and
 * named data kept in the machine outlives such changes. Shutdown ends the life cycle: it empties
 * the state table, so a later Start finds no state and throws.
 */
#pragma once
// Fsm<T>: a state machine owned by a T, holding one instance of each state class it was
// built with. Made through FsmManager::CreateFsm; exactly one state is current once started.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/FsmBase.h"
#include "framework/kernel/core/FsmState.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/core/IFsm.h"

namespace GameFrame {

// The reflected full name of a state object's class.
template <class T>
std::string StateFullName(const FsmState<T>& state) {
    // Looks up the dynamic class, so a state seen through its FsmState<T> base still yields the
    // derived class's name, which Find later searches for.
    const engine::TypeInfo* type = engine::RuntimeTypeOf(state);
    if (type == nullptr) {
        throw GameFrameException("FSM state type '" + engine::DemangledName(typeid(state)) +
                                 "' is not reflected.");
    }
    return type->FullName();
}

template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
public:
    using StatePtr = std::shared_ptr<FsmState<T>>;

    // Throws GameFrameException on a null owner, no states, a null state or a repeated
    // state class; states before the failing one have already run OnInit.
    Fsm(std::string name, T* owner, const std::vector<StatePtr>& states) : FsmBase(std::move(name)), owner_(owner) {
        if (owner == nullptr) throw GameFrameException("FSM owner is invalid.");
        if (states.empty()) throw GameFrameException("FSM states is invalid.");
        for (const StatePtr& state : states) {
            if (!state) throw GameFrameException("FSM states is invalid.");
            std::string stateName = StateFullName(*state);
            if (states_.count(stateName) > 0) {
                throw GameFrameException("FSM '" + FullName() + "' state '" + stateName + "' is already exist.");
            }
            // Registered before OnInit, so a state can already find itself and the earlier ones
            // through the machine. Built from {idle, fly}, Idle's OnInit finds Idle but not Fly,
            // while Fly's finds both.
            states_.emplace(stateName, state);
            state->OnInit(this);
        }
    }

    const std::string& Name() const override { return FsmBase::Name(); }
    const engine::TypeInfo& OwnerType() const override { return engine::TypeOf<T>(); }
    T* Owner() const override { return owner_; }
    int FsmStateCount() const override { return static_cast<int>(states_.size()); }
    bool IsRunning() const override { return currentState_ != nullptr; }
    bool IsDestroyed() const override { return isDestroyed_; }
    FsmState<T>* CurrentState() const override { return currentState_.get(); }
    std::string CurrentStateName() const override {
        return currentState_ ? StateFullName(*currentState_) : std::string();
    }
    float CurrentStateTime() const override { return currentStateTime_; }

    void Start(const engine::TypeInfo& stateType) override {
        if (currentState_) throw GameFrameException("FSM is running, can not start again.");
        StatePtr state = Find(stateType);
        if (!state) {
            throw GameFrameException("FSM '" + FullName() + "' can not start state '" + stateType.FullName() +
                                     "' which is not exist.");
        }
        // Time and current state are set before OnEnter, so the hook reads a time of 0, sees
        // itself as current and may already call ChangeState.
        currentStateTime_ = 0.0f;
        currentState_ = state;
        currentState_->OnEnter(this);
    }
    using IFsm<T>::Start;

    bool HasState(const engine::TypeInfo& stateType) const override { return Find(stateType) != nullptr; }
    using IFsm<T>::HasState;
    // The pointer is borrowed: the machine shares ownership of the state until Shutdown clears the
    // table. Null when the class is not registered.
    FsmState<T>* GetState(const engine::TypeInfo& stateType) const override { return Find(stateType).get(); }
    using IFsm<T>::GetState;

    void FireEvent(const engine::Box& sender, int eventId) override { FireEvent(sender, eventId, engine::Box()); }
    void FireEvent(const engine::Box& sender, int eventId, const engine::Box& userData) override {
        if (!currentState_) throw GameFrameException("Current state is invalid.");
        // The local pointer keeps the state alive while its handlers run, even if one of them
        // changes state or shuts the machine down.
        StatePtr state = currentState_;
        state->OnEvent(this, sender, eventId, userData);
    }

    bool HasData(const std::string& name) const override {
        CheckDataName(name);
        return datas_.count(name) > 0;
    }
    std::shared_ptr<Variable> GetData(const std::string& name) const override {
        CheckDataName(name);
        auto it = datas_.find(name);
        // Null can mean a missing name or a stored null pointer; HasData tells the two apart.
        return it == datas_.end() ? nullptr : it->second;
    }
    using IFsm<T>::GetData;
    void SetData(const std::string& name, std::shared_ptr<Variable> data) override {
        CheckDataName(name);
        datas_[name] = std::move(data);
    }
    bool RemoveData(const std::string& name) override {
        CheckDataName(name);
        return datas_.erase(name) > 0;
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!currentState_) return;
        // Time is added before the hook: with frames of 0.5 s, the first OnUpdate after entering
        // reads 0.5, the second 1.0.
        currentStateTime_ += elapseSeconds;
        StatePtr state = currentState_;
        state->OnUpdate(this, elapseSeconds, realElapseSeconds);
    }

    // The current state leaves first, with isShutdown true and itself still current. OnDestroy
    // then runs on the states with the named data still readable, since datas_ is cleared only
    // afterwards.
    void Shutdown() override {
        if (currentState_) {
            StatePtr state = currentState_;
            state->OnLeave(this, true);
            currentState_ = nullptr;
            currentStateTime_ = 0.0f;
        }
        // A copy: a state's OnDestroy must not see the table change under it.
        std::vector<StatePtr> states;
        for (const auto& [key, state] : states_) states.push_back(state);
        for (const StatePtr& state : states) state->OnDestroy(this);
        states_.clear();
        datas_.clear();
        isDestroyed_ = true;
    }

    // Reached only through FsmState::ChangeState.
    void ChangeState(const engine::TypeInfo& stateType) {
        if (!currentState_) throw GameFrameException("Current state is invalid.");
        // The target is resolved before anything changes, so an unknown class throws with the
        // current state still entered and its time intact.
        StatePtr target = Find(stateType);
        if (!target) {
            throw GameFrameException("FSM '" + FullName() + "' can not change state to '" + stateType.FullName() +
                                     "' which is not exist.");
        }
        // During OnLeave the old state is still current and its time still readable; both switch
        // only afterwards. Changing to the current class is accepted and runs OnLeave and OnEnter
        // again on the same object.
        StatePtr leaving = currentState_;
        leaving->OnLeave(this, false);
        currentStateTime_ = 0.0f;
        currentState_ = target;
        currentState_->OnEnter(this);
    }

private:
    StatePtr Find(const engine::TypeInfo& stateType) const {
        auto it = states_.find(stateType.FullName());
        return it == states_.end() ? nullptr : it->second;
    }
    static void CheckDataName(const std::string& name) {
        if (name.empty()) throw GameFrameException("Data name is invalid.");
    }

    // Not owned: the owner has to outlive the machine's use of it.
    T* owner_;
    // Keeps insertion order, so OnDestroy runs in the order the states were passed to the
    // constructor.
    tsl::ordered_map<std::string, StatePtr> states_;
    std::unordered_map<std::string, std::shared_ptr<Variable>> datas_;
    StatePtr currentState_;
    float currentStateTime_ = 0.0f;
    bool isDestroyed_ = false;
};

}  // namespace GameFrame
