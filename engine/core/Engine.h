#pragma once
// Engine: the running world: clock, scenes, behaviours, routines, tasks and the
// frame loop. One engine runs at a time; Engine::Current() reaches it.
//
//   Engine engine;                       // headless, deterministic
//   SceneManager::RegisterScene("Main", BuildMain);
//   SceneManager::LoadScene("Main");
//   for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
//
// One Step: input, pending Start calls, fixed steps, Update, routines, posted
// main-loop work and timers, LateUpdate, late systems (tweens), end-of-frame
// routines, pending scene loads, deferred destroys.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class GameObject;

struct EngineOptions {
    // Root of the data folders; empty keeps whatever Paths holds.
    std::string dataRoot;
    // Seed of the shared random source; empty draws one from the system.
    std::optional<uint32_t> seed;
    bool headless = true;
};

// Where in the frame a registered system runs.
enum class FramePhase { EarlyUpdate, FixedUpdate, Update, LateUpdate, EndOfFrame };

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    const EngineOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Runs one frame of `unscaledDt` seconds (scaled time moves by dt * timeScale).
    void Step(float unscaledDt);
    void RunFrames(int frames, float unscaledDt = 1.0f / 60.0f);
    bool inFrame() const { return inFrame_; }

    // Engine services that subsystems (tweens, physics, web requests) plug into.
    using System = std::function<void()>;
    int AddSystem(FramePhase phase, System system);
    void RemoveSystem(int id);
    // Runs `work` on the main loop during the current or next frame, in order.
    void Post(std::function<void()> work);
    // Runs `work` once `seconds` of scaled (or real) time have passed.
    int AddTimer(float seconds, bool unscaled, std::function<void()> work);
    void CancelTimer(int id);

    // Application events, delivered to every active behaviour.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    // Sends quit to every behaviour (once); the app loop then ends.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Destroys every object of every scene now (also done on destruction).
    void Shutdown();

    // Plumbing for the core types.
    void QueueDestroy(const Ref<Object>& obj, float delaySeconds);
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    Coroutine StartRoutine(Behaviour* host, std::string name, Routine::Handle handle);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    int routineCount() const;
    int behaviourCount() const;

    struct SceneState;
    SceneState& scenes() { return *scenes_; }
    void MarkPersistent(GameObject& go);

private:
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunRoutines(bool endOfFrame);
    bool RoutineReady(RoutineState& s, bool endOfFrame);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void RunPosted();
    void RunTimers();
    void RunSystems(FramePhase phase);
    void RunDestroys();
    void RunSceneLoads();
    void CompactBehaviours();
    void AdvanceClock(float unscaledDt);

    struct Timer {
        int id;
        double due;
        bool unscaled;
        std::function<void()> work;
    };
    struct PendingDestroy {
        std::shared_ptr<Object> obj;
        double due;
    };
    struct SystemEntry {
        int id;
        FramePhase phase;
        System run;
    };

    EngineOptions options_;
    Clock clock_;
    std::vector<Behaviour*> behaviours_;
    // Weak: a behaviour destroyed before its Start simply drops out.
    std::vector<std::weak_ptr<Object>> pendingStarts_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::function<void()>> posted_;
    std::vector<Timer> timers_;
    std::vector<int> timerFrames_;  // frame each timer was set in
    std::vector<PendingDestroy> destroys_;
    std::vector<SystemEntry> systems_;
    std::unique_ptr<SceneState> scenes_;
    Engine* previous_ = nullptr;
    int nextId_ = 1;
    int nullBehaviours_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
