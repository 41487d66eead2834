#pragma once
// FsmState<T>: a state of a machine owned by a T. Every state class is reflected (its full
// name keys it in the machine) and overrides the hooks it needs:
//
//   class Idle : public FsmState<Plane> {
//       void OnUpdate(IFsm<Plane>* fsm, float dt, float) override { if (ready) ChangeState<Fly>(fsm); }
//       REFLECT_ROOT(Idle, "Game.Idle")
//   };
#include <map>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/FsmEventHandler.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/kernel/core/IFsm.h"

namespace GameFrame {

template <class T>
class Fsm;

template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual void OnInit(IFsm<T>* /*fsm*/) {}
    virtual void OnEnter(IFsm<T>* /*fsm*/) {}
    virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm<T>* /*fsm*/) { stateEventHandlers_.clear(); }

    // Called by the machine with the current state's events.
    void OnEvent(IFsm<T>* fsm, const engine::Box& sender, int eventId, const engine::Box& userData) {
        auto it = stateEventHandlers_.find(eventId);
        if (it == stateEventHandlers_.end() || it->second.empty()) return;
        // A copy: a handler may unsubscribe while the event is delivered.
        std::vector<FsmEventHandler<T>> handlers = it->second;
        for (const auto& handler : handlers) handler(fsm, sender, userData);
    }

protected:
    void SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
        if (!handler) throw GameFrameException("Event handler is invalid.");
        stateEventHandlers_[eventId].push_back(std::move(handler));
    }
    // Removes the last handler equal to `handler`; an emptied id stays and delivers nothing.
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler) throw GameFrameException("Event handler is invalid.");
        auto it = stateEventHandlers_.find(eventId);
        if (it == stateEventHandlers_.end()) return;
        auto& list = it->second;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == handler) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    template <class TState>
    void ChangeState(IFsm<T>* fsm) {
        ChangeState(fsm, engine::TypeOf<TState>());
    }
    void ChangeState(IFsm<T>* fsm, const engine::TypeInfo& stateType) {
        if (fsm == nullptr) throw GameFrameException("FSM is invalid.");
        auto* machine = dynamic_cast<Fsm<T>*>(fsm);
        if (machine == nullptr) throw std::bad_cast();
        machine->ChangeState(stateType);
    }

private:
    std::map<int, std::vector<FsmEventHandler<T>>> stateEventHandlers_;
};

}  // namespace GameFrame
