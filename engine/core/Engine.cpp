/*
 * Runs the main loop: Step advances the clock, then runs input, systems, starts, fixed steps,
 * updates, routines, timers, posted work, scene loads and destroys in a fixed order. Behaviours
 * sit as raw pointers in numbered slots, which are nulled when one leaves and closed up at the end
 * of the frame, so the list can change while it is walked. Finished routines, timers, systems and
 * destroys are likewise marked in place and swept later. Shutdown empties the scenes first and
 * then drops whatever work is left.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Guards against work that keeps posting more work within one frame.
constexpr int kMaxPostedPerFrame = 1'000'000;
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), scenes_(std::make_unique<SceneState>()) {
    // The engine before this one is remembered and made current again by the destructor, so nested
    // engines must be destroyed in reverse order of creation.
    previous_ = g_current;
    g_current = this;
    if (!options_.dataRoot.empty()) Paths::SetRoot(options_.dataRoot);
    Random::InitState(options_.seed ? *options_.seed : Random::SystemSeed());
    Input::Reset();
    PlayerPrefs::Open(std::filesystem::path(Paths::persistentDataPath()) / "PlayerPrefs.json");
    // An unnamed scene, already marked loaded, is active from the start, before any scene load has
    // run.
    auto first = std::make_unique<Scene>("", scenes_->nextHandle++);
    first->SetLoaded(true);
    scenes_->active = first.get();
    scenes_->loaded.push_back(std::move(first));
    scenes_->persistent = std::make_unique<Scene>("DontDestroyOnLoad", scenes_->nextHandle++);
    scenes_->persistent->SetLoaded(true);
}

Engine::~Engine() {
    // Objects are torn down while this engine is still current, because behaviours stop routines
    // and unregister through Engine::Current().
    Shutdown();
    Input::Reset();
    // Unsaved preferences are dropped, as when the app is killed; Quit() saves them.
    PlayerPrefs::Close();
    StaticState::ResetAll();
    g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

namespace {
void DestroySceneRoots(Scene& scene) {
    // OnDestroy may create objects in the scene being emptied; keep going, within reason.
    for (int guard = 0; scene.rootCount() > 0 && guard < 100000; ++guard) {
        auto root = scene.roots().back();
        Object::DestroyImmediate(Ref<Object>(root));
        // Takes the root off the list even if its destruction left it there, so each turn makes
        // progress.
        scene.RemoveRoot(root.get());
    }
}
}  // namespace

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Destroying objects can create others or queue more destroys, so several passes run, with a
    // fixed count so that endless spawning can't hang the shutdown. Queued destroys are carried
    // out here whatever delay they had left.
    for (int pass = 0; pass < 4; ++pass) {
        for (Scene* s : scenes_->AllScenes()) DestroySceneRoots(*s);
        if (scenes_->templates) DestroySceneRoots(*scenes_->templates);
        auto pending = std::move(destroys_);
        destroys_.clear();
        for (auto& d : pending) Object::DestroyImmediate(Ref<Object>(d.obj));
    }
    for (auto& r : routines_) {
        r->done = true;
        r->DestroyFrame();
    }
    routines_.clear();
    posted_.clear();
    timers_.clear();
    systems_.clear();
    pendingStarts_.clear();
    // A behaviour that is still referenced elsewhere outlives this list; slot -1 tells its
    // destructor that there is nothing to unregister.
    for (Behaviour* b : behaviours_) {
        if (b) b->slot_ = -1;
    }
    behaviours_.clear();
    detail::DestroySuspendedTaskFrames();
    // Destroying suspended frames runs the destructors of their locals, which may post work or set
    // timers again, so both lists are emptied once more.
    posted_.clear();
    timers_.clear();
    scenes_->pending.clear();
    scenes_->builders.clear();
    scenes_->loadedHandlers.clear();
}

void Engine::AdvanceClock(float unscaledDt) {
    Clock& c = clock_;
    // Written as a negation so that NaN fails the test too; like a negative step, it counts as
    // zero.
    if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;
    c.frameCount += 1;
    c.unscaledDeltaTime = unscaledDt;
    // The cap applies to scaled time only. With a maximum of 0.1 and a time scale of 2, a 0.5 s
    // frame adds 0.2 to time but 0.5 to unscaledTime.
    float capped = std::min(unscaledDt, c.maximumDeltaTime);
    c.deltaTime = capped * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += unscaledDt;
    c.realtimeSinceStartup += unscaledDt;
    // A second is 1e7 ticks, so 0.25 s adds 2500000; the 0.5 rounds to the nearest tick.
    if (c.wallClockFixed) c.wallTicks += static_cast<int64_t>(static_cast<double>(unscaledDt) * 1e7 + 0.5);
}

void Engine::Step(float unscaledDt) {
    // A nested frame would sweep and compact lists that the outer one is still walking.
    if (inFrame_) {
        Log::Error("Engine::Step called from inside a frame; ignored.");
        return;
    }
    AdvanceClock(unscaledDt);
    inFrame_ = true;
    Input::BeginFrame(unscaledDt);
    RunSystems(FramePhase::EarlyUpdate);
    // Must come before the fixed steps and updates, which skip behaviours that haven't started.
    // One enabled during Update therefore gets its Start in the next frame.
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    RunSystems(FramePhase::Update);
    RunRoutines(false);
    RunTimers();
    RunPosted();
    RunLateUpdates();
    RunSystems(FramePhase::LateUpdate);
    RunRoutines(true);
    RunSystems(FramePhase::EndOfFrame);
    RunSceneLoads();
    // Deferred destroys wait until the frame's callbacks are over, so an object stays usable for
    // the rest of the frame that destroyed it. The second RunPosted picks up work that scene loads
    // and destroys posted.
    RunDestroys();
    RunPosted();
    // Slots are renumbered here, once the loops that index them have finished.
    CompactBehaviours();
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->done; }),
                    routines_.end());
    inFrame_ = false;
}

void Engine::RunFrames(int frames, float unscaledDt) {
    // A quit requested during a step lets that step finish and then ends the run.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(unscaledDt);
}

int Engine::AddSystem(FramePhase phase, System system) {
    int id = nextId_++;
    systems_.push_back({id, phase, std::move(system)});
    return id;
}

void Engine::RemoveSystem(int id) {
    for (auto& s : systems_) {
        // Only emptied, as the caller may be a system that RunSystems is running right now; the
        // entry is erased after the EndOfFrame phase.
        if (s.id == id) s.run = nullptr;
    }
}

void Engine::RunSystems(FramePhase phase) {
    // The size is read again each turn, so a system added for this phase while it runs is called
    // in the same pass.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || !systems_[i].run) continue;
        // A copy, because the system may remove itself or add others and so reallocate the vector
        // during the call.
        auto run = systems_[i].run;
        try {
            run();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Engine system failed: ") + ex.what());
        }
    }
    if (phase == FramePhase::EndOfFrame) {
        systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const auto& s) { return !s.run; }),
                       systems_.end());
    }
}

void Engine::Post(std::function<void()> work) {
    if (work) posted_.push_back(std::move(work));
}

void Engine::RunPosted() {
    int ran = 0;
    // Work posted while running runs in the same pass, so continuation chains settle within a frame.
    while (!posted_.empty()) {
        // The batch is moved out so that running work can post freely; what it posts forms the
        // next batch.
        auto batch = std::move(posted_);
        posted_.clear();
        for (auto& w : batch) {
            if (++ran > kMaxPostedPerFrame) {
                Log::Error("Too much main-loop work posted in one frame; the rest waits for the next frame.");
                return;
            }
            try {
                w();
            } catch (const std::exception& ex) {
                Log::Error(std::string("Main-loop work failed: ") + ex.what());
            }
        }
    }
}

int Engine::AddTimer(float seconds, bool unscaled, std::function<void()> work) {
    int id = nextId_++;
    // Unscaled timers are measured against real time and the others against scaled time, so a time
    // scale of 0 holds the latter back.
    double now = unscaled ? clock_.realtimeSinceStartup : clock_.time;
    timers_.push_back({id, now + seconds, unscaled, std::move(work)});
    // A timer never fires in the frame that set it.
    timers_.back().due = std::max(timers_.back().due, now);
    // RunTimers reads this list by the same index as timers_. A timer set in frame 7 can first
    // fire in frame 8, even with no delay.
    timerFrames_.push_back(clock_.frameCount);
    return id;
}

void Engine::CancelTimer(int id) {
    for (auto& t : timers_) {
        if (t.id == id) t.work = nullptr;
    }
}

void Engine::RunTimers() {
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!timers_[i].work || timerFrames_[i] >= clock_.frameCount) continue;
        double now = timers_[i].unscaled ? clock_.realtimeSinceStartup : clock_.time;
        if (now < timers_[i].due) continue;
        // Moved out before the call: the callback may add timers and reallocate the vector, and
        // the empty entry marks this one as spent.
        auto work = std::move(timers_[i].work);
        timers_[i].work = nullptr;
        try {
            work();
        } catch (const std::exception& ex) {
            Log::Error(std::string("Timer failed: ") + ex.what());
        }
    }
    // Closes the gaps left by fired and cancelled timers, keeping the order and moving both lists
    // in step.
    size_t w = 0;
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i].work) continue;
        if (w != i) {
            timers_[w] = std::move(timers_[i]);
            timerFrames_[w] = timerFrames_[i];
        }
        ++w;
    }
    timers_.resize(w);
    timerFrames_.resize(w);
}

void Engine::RegisterBehaviour(Behaviour* b) {
    b->slot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    // The entry must point back at this behaviour, so a stale slot can't blank another one's. It
    // is nulled rather than erased because a loop may be walking the list.
    if (b->slot_ >= 0 && b->slot_ < static_cast<int>(behaviours_.size()) && behaviours_[b->slot_] == b) {
        behaviours_[b->slot_] = nullptr;
        ++nullBehaviours_;
    }
    b->slot_ = -1;
}

// Held weakly, so waiting for Start doesn't keep a destroyed behaviour alive.
void Engine::QueueStart(Behaviour* b) { pendingStarts_.push_back(b->weak_from_this()); }

void Engine::CompactBehaviours() {
    if (nullBehaviours_ == 0) return;
    size_t w = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b) continue;
        b->slot_ = static_cast<int>(w);
        behaviours_[w++] = b;
    }
    behaviours_.resize(w);
    nullBehaviours_ = 0;
}

int Engine::behaviourCount() const { return static_cast<int>(behaviours_.size()) - nullBehaviours_; }

void Engine::RunStarts() {
    // The size is read again each turn, so behaviours enabled by another's Start also start in
    // this frame.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto keep = pendingStarts_[i].lock();
        auto* b = static_cast<Behaviour*>(keep.get());
        // A duplicate entry falls out through started_. A behaviour disabled in the meantime is
        // skipped, and its next Enable queues it again.
        if (!b || b->IsDestroyed() || b->started_ || !b->running_) continue;
        b->started_ = true;
        try {
            b->Start();
        } catch (const std::exception& ex) {
            Log::Error("Start of '" + b->name() + "' failed: " + ex.what());
        }
    }
    pendingStarts_.clear();
}

namespace {
template <class Fn>
void CallEach(std::vector<Behaviour*>& list, Fn&& fn) {
    // The count is fixed up front, so behaviours registered during the pass wait for the next one.
    // Access is by index because registering may reallocate the vector.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->isActiveAndEnabled()) continue;
        fn(b);
    }
}
}  // namespace

void Engine::RunFixedSteps() {
    Clock& c = clock_;
    int steps = 0;
    // Fixed time catches up with scaled time in whole steps: with a step of 0.02 and time going
    // from 0 to 0.05, two steps run and 0.01 is carried over. The small margin absorbs rounding,
    // and the cap ends the loop even if the step is 0.
    while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-9 && steps < 1000) {
        c.fixedTime += c.fixedDeltaTime;
        c.fixedStepCount += 1;
        c.inFixedTimeStep = true;
        CallEach(behaviours_, [](Behaviour* b) {
            if (!b->started_) return;
            try {
                b->FixedUpdate();
            } catch (const std::exception& ex) {
                Log::Error("FixedUpdate of '" + b->name() + "' failed: " + ex.what());
            }
        });
        // Systems of this phase run once per fixed step, after the behaviours' FixedUpdate.
        RunSystems(FramePhase::FixedUpdate);
        c.inFixedTimeStep = false;
        ++steps;
    }
}

void Engine::RunUpdates() {
    CallEach(behaviours_, [](Behaviour* b) {
        if (!b->started_) return;
        try {
            b->Update();
        } catch (const std::exception& ex) {
            Log::Error("Update of '" + b->name() + "' failed: " + ex.what());
        }
    });
}

void Engine::RunLateUpdates() {
    CallEach(behaviours_, [](Behaviour* b) {
        if (!b->started_) return;
        try {
            b->LateUpdate();
        } catch (const std::exception& ex) {
            Log::Error("LateUpdate of '" + b->name() + "' failed: " + ex.what());
        }
    });
}

Coroutine Engine::StartRoutine(Behaviour* host, std::string name, Routine::Handle handle) {
    auto s = std::make_shared<RoutineState>();
    s->handle = handle;
    s->host = host;
    s->name = std::move(name);
    handle.promise().state = s.get();
    handle.promise().wait = detail::WaitNone{};
    // Listed with both engine and host before the first step, so code run by that step can already
    // find and stop the routine.
    routines_.push_back(s);
    host->routines_.push_back(s);
    Resume(s);
    return Coroutine(s);
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    // A frame can't be destroyed while it is executing, so the stop is only noted here and Resume
    // carries it out once the routine suspends.
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    s->done = true;
    s->DestroyFrame();
    if (s->host) s->host->ForgetRoutine(s.get());
}

int Engine::routineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->done; }));
}

void Engine::Resume(const std::shared_ptr<RoutineState>& s) {
    // Keeps the state alive through the step and the cleanup, in which ForgetRoutine drops the
    // host's reference.
    auto keep = s;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->stopRequested) {
        s->done = true;
        s->DestroyFrame();
        if (s->host) s->host->ForgetRoutine(s.get());
    }
}

// Decides from the kind of wait whether a routine may go on. RunRoutines asks twice a frame: the
// late pass accepts only end-of-frame waits, the earlier pass only the other kinds.
bool Engine::RoutineReady(RoutineState& s, bool endOfFrame) {
    const int frame = clock_.frameCount;
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, detail::WaitEndOfFrame>) {
                return endOfFrame && frame >= w.frame;
            } else {
                if (endOfFrame) return false;
                if constexpr (std::is_same_v<W, detail::WaitNone>) {
                    return true;
                } else if constexpr (std::is_same_v<W, detail::WaitUntilFrame>) {
                    return frame >= w.frame;
                } else if constexpr (std::is_same_v<W, detail::WaitScaledTime>) {
                    // The frame test makes the wait last at least until the next frame, even if
                    // its time has already come.
                    return frame > w.frame && clock_.time >= w.until;
                } else if constexpr (std::is_same_v<W, detail::WaitRealTime>) {
                    return frame > w.frame && clock_.realtimeSinceStartup >= w.until;
                } else if constexpr (std::is_same_v<W, detail::WaitFixed>) {
                    // Counts fixed steps rather than frames, so a frame without a fixed step
                    // leaves the routine waiting.
                    return clock_.fixedStepCount > w.fixedStep;
                } else if constexpr (std::is_same_v<W, detail::WaitPredicate>) {
                    return frame > w.frame && w.ready();
                } else if constexpr (std::is_same_v<W, detail::WaitRoutine>) {
                    return frame > w.frame && (!w.other || w.other->done);
                } else {
                    // The remaining kind waits on an operation; a null one counts as done.
                    return frame > w.frame && (!w.op || w.op->isDone());
                }
            }
        },
        s.handle.promise().wait);
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started during this pass have already taken their first step in StartRoutine and
    // are left for a later pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (s->done || s->running || !s->handle) continue;
        bool ready = false;
        try {
            ready = RoutineReady(*s, endOfFrame);
        } catch (const std::exception& ex) {
            Log::Error(std::string("A routine's wait condition failed: ") + ex.what());
            StopRoutine(s);
            continue;
        }
        if (ready) Resume(s);
    }
}

void Engine::QueueDestroy(const Ref<Object>& obj, float delaySeconds) {
    // Without a delay the due time is minus infinity, so the next RunDestroys takes it whatever
    // the clock says. A delay is counted in scaled time.
    double due = delaySeconds > 0.0f ? clock_.time + delaySeconds : -std::numeric_limits<double>::infinity();
    destroys_.push_back({obj.Shared(), due});
}

void Engine::RunDestroys() {
    // The size is read again each turn, so a destroy without delay queued by an OnDestroy is
    // carried out in the same pass.
    for (size_t i = 0; i < destroys_.size(); ++i) {
        if (destroys_[i].due > clock_.time || !destroys_[i].obj) continue;
        auto obj = std::move(destroys_[i].obj);
        destroys_[i].obj = nullptr;
        Object::DestroyImmediate(Ref<Object>(obj));
    }
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(), [](const auto& d) { return !d.obj; }),
                    destroys_.end());
}

void Engine::MarkPersistent(GameObject& go) {
    if (go.transform()->parentRaw()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + go.name() + "' is kept with its root.");
        MarkPersistent(*go.transform()->root()->gameObject());
        return;
    }
    Scene* s = go.scene();
    if (s == scenes_->persistent.get()) return;
    // A strong reference is taken first, as the scene's list may hold the last other one when the
    // root is removed from it.
    auto self = std::static_pointer_cast<GameObject>(go.shared_from_this());
    if (s) s->RemoveRoot(&go);
    scenes_->persistent->AddRoot(self);
}

void Engine::SendApplicationFocus(bool hasFocus) {
    // Reaches active, enabled behaviours even before their Start, as started_ isn't checked here.
    CallEach(behaviours_, [hasFocus](Behaviour* b) {
        try {
            b->OnApplicationFocus(hasFocus);
        } catch (const std::exception& ex) {
            Log::Error("OnApplicationFocus of '" + b->name() + "' failed: " + ex.what());
        }
    });
}

void Engine::SendApplicationPause(bool paused) {
    CallEach(behaviours_, [paused](Behaviour* b) {
        try {
            b->OnApplicationPause(paused);
        } catch (const std::exception& ex) {
            Log::Error("OnApplicationPause of '" + b->name() + "' failed: " + ex.what());
        }
    });
}

void Engine::Quit() {
    quitRequested_ = true;
    // Further calls leave the request set but don't send the callbacks or save the preferences
    // again.
    if (quitSent_) return;
    quitSent_ = true;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Only empty slots are skipped, so disabled behaviours hear of the quit too, unlike focus
        // and pause.
        if (!b) continue;
        try {
            b->OnApplicationQuit();
        } catch (const std::exception& ex) {
            Log::Error("OnApplicationQuit of '" + b->name() + "' failed: " + ex.what());
        }
    }
    // Saved after the callbacks, so preferences they change are written as well.
    PlayerPrefs::Save();
}

}  // namespace engine
