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
// Every module is reflected under a "GameFrame." full name; that is how the registry finds it.
#include "engine/reflect/Reflect.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class GameFrameModule {
public:
    virtual ~GameFrameModule() = default;

    virtual int Priority() const { return 0; }
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void LateUpdate() {}
    virtual void Shutdown() = 0;

    bool isInitialized = false;
    // Stored by GameFrameEntry::Initialize before Init runs.
    engine::Action<> initCompleted;

protected:
    void InvokeInitCompleted() const {
        if (initCompleted) initCompleted();
    }

    REFLECT_ROOT(GameFrameModule, "GameFrame.GameFrameModule")
};

}  // namespace GameFrame
