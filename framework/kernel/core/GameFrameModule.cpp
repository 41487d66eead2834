#include "framework/kernel/core/GameFrameModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "framework/kernel/core/UpdateManager.h"

namespace GameFrame {

namespace {

// A routine that has not ended still has a live host (destroying the host ends its routines), so
// the engine that runs it can stop it.
void Stop(const engine::Coroutine& routine) {
    if (routine.IsDone()) return;
    if (engine::Engine* engine = engine::Engine::Current()) engine->StopRoutine(routine.state());
}

}  // namespace

GameFrameModule::~GameFrameModule() {
    for (const engine::Coroutine& routine : routines_) Stop(routine);
}

void GameFrameModule::Retire() {
    initCompleted = {};
    // Taken first: stopping a routine runs no code of it, but the list must not change under
    // the walk all the same.
    std::vector<engine::Coroutine> routines = std::move(routines_);
    routines_.clear();
    for (const engine::Coroutine& routine : routines) Stop(routine);
}

int GameFrameModule::runningRoutineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const engine::Coroutine& r) { return !r.IsDone(); }));
}

void GameFrameModule::InvokeInitCompleted() const {
    // A copy: the callback may drop the module, and with it this delegate.
    const engine::Action<> completed = initCompleted;
    if (completed) completed();
}

engine::Coroutine GameFrameModule::StartModuleRoutine(engine::Routine routine) {
    std::erase_if(routines_, [](const engine::Coroutine& r) { return r.IsDone(); });
    engine::Coroutine started = UpdateManager::Instance()->StartCoroutine(std::move(routine));
    if (!started.IsDone()) routines_.push_back(started);
    return started;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::GameFrameModule)
