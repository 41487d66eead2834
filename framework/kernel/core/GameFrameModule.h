#pragma once
// GameFrameModule: the contract of every framework module. GameFrameEntry creates a module
// on first request, initialises it (Init must invoke initCompleted once, now or later),
// starts it, updates it every frame and shuts it down, last registered priority first.
//
//   class TimeModule : public GameFrameModule {
//   public:
//       int Priority() const override { return ModulePriority::TimeModule; }
//       void Init() override { isInitialized = true; InvokeInitCompleted(); }
//       ...
//       REFLECT(TimeModule, "GameFrame.TimeModule", GameFrameModule)
//   };
//
// A module that waits across frames (an Init that reads files, a load it runs) does it in a
// routine started with StartModuleRoutine, never on a host of its own choosing: a module that is
// shut down while a routine of it still waits (the app switched games while this one loaded)
// has the routine destroyed, never resumed, and its init callback dropped.
//
//   void Init() override { StartModuleRoutine(ReadManifest()); }
//
// Every module is reflected under a "GameFrame." full name; that is how the registry finds it.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class GameFrameModule {
public:
    // Stops what is left of the module's routines.
    virtual ~GameFrameModule();

    virtual int Priority() const { return 0; }
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void LateUpdate() {}
    virtual void Shutdown() = 0;

    // Stops every routine the module started and drops its init callback, so nothing of the
    // module runs after its shutdown; GameFrameEntry calls it right after Shutdown.
    void Retire();
    // Routines of the module that have not ended.
    int runningRoutineCount() const;

    bool isInitialized = false;
    // Stored by GameFrameEntry::Initialize before Init runs.
    engine::Action<> initCompleted;

protected:
    // Calls initCompleted; nothing once the module is retired.
    void InvokeInitCompleted() const;
    // Runs `routine` on the framework's routine host (UpdateManager) on behalf of this module;
    // Retire and the destructor stop it.
    engine::Coroutine StartModuleRoutine(engine::Routine routine);

    REFLECT_ROOT(GameFrameModule, "GameFrame.GameFrameModule")

private:
    std::vector<engine::Coroutine> routines_;
};

}  // namespace GameFrame
