/*
 * Stores machines of different owner types in one table through their common FsmBase, while the
 * templates recover the typed interface from T. CreateFsm builds and registers a machine, Update
 * drives it once its creator has called Start on it, and DestroyFsm shuts it down and removes it.
 */
#pragma once
// FsmManager: the module (priority 80) that owns every state machine, keyed by the owner
// type's full name and an optional machine name, and updates them every frame.
//
//   auto fsm = GameFrameEntry::GetModule<FsmManager>()->CreateFsm<Plane>(this, {idle, fly});
//   fsm->Start<Idle>();
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/IFsmManager.h"
#include "framework/kernel/core/ModulePriority.h"

namespace GameFrame {

class FsmManager : public GameFrameModule, public IFsmManager {
public:
    int Priority() const override { return ModulePriority::FsmPriority; }
    void Init() override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const override { return static_cast<int>(fsms_.size()); }
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;

    template <class T>
    bool HasFsm(const std::string& name = {}) const {
        // The key comes from the owner's type, not the object: for a type Game.Plane it is
        // "Game.Plane", or "Game.Plane.ai" with the name "ai". Two planes therefore need different
        // machine names.
        return fsms_.count(FsmBase::FullNameOf(engine::TypeOf<T>(), name)) > 0;
    }
    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm(const std::string& name = {}) const {
        auto it = fsms_.find(FsmBase::FullNameOf(engine::TypeOf<T>(), name));
        return it == fsms_.end() ? nullptr : std::dynamic_pointer_cast<Fsm<T>>(it->second);
    }
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(T* owner, const std::vector<std::shared_ptr<FsmState<T>>>& states) {
        return CreateFsm<T>(std::string(), owner, states);
    }
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(const std::string& name, T* owner,
                                       const std::vector<std::shared_ptr<FsmState<T>>>& states) {
        std::string fullName = FsmBase::FullNameOf(engine::TypeOf<T>(), name);
        if (fsms_.count(fullName) > 0) throw GameFrameException("Already exist FSM '" + fullName + "'.");
        // The constructor runs the OnInit hooks, so the duplicate check comes first; if it throws,
        // nothing is registered. During OnInit, GetFsm does not find the new machine yet.
        auto fsm = std::make_shared<Fsm<T>>(name, owner, states);
        fsms_.emplace(fullName, fsm);
        return fsm;
    }
    template <class T>
    bool DestroyFsm(const std::string& name = {}) {
        return DestroyByFullName(FsmBase::FullNameOf(engine::TypeOf<T>(), name));
    }
    template <class T>
    bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
        if (!fsm) throw GameFrameException("FSM is invalid.");
        // Goes by T and the machine's name, not by pointer, and returns false when nothing is
        // registered under that key.
        return DestroyFsm<T>(fsm->Name());
    }

    REFLECT(FsmManager, "GameFrame.FsmManager", GameFrameModule)

private:
    bool DestroyByFullName(const std::string& fullName);

    tsl::ordered_map<std::string, std::shared_ptr<FsmBase>> fsms_;
    // Refilled by Update and kept between frames, so a destroyed machine's object can live on
    // until the next Update or Shutdown.
    std::vector<std::shared_ptr<FsmBase>> tempFsms_;
};

}  // namespace GameFrame
