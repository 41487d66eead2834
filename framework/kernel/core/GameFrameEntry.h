#pragma once
// GameFrameEntry: the module registry. It creates a module the first time it is asked for,
// keeps the list sorted by priority (highest first, equal priorities in creation order) and
// drives the modules: Initialize one at a time (by the loader and the game roots), Start,
// Update every frame, Shutdown last to first. It also carries the switches between games
// and the menu, which all pass through the loader scene "GameFrameLoad".
//
//   auto pm = GameFrameEntry::GetModule<ProcedureManager>();
//   GameFrameEntry::Update(Time::deltaTime(), Time::unscaledDeltaTime());
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/signal/Action.h"
#include "engine/signal/Event.h"
#include "framework/kernel/core/GameFrameModule.h"

namespace GameFrame {

class GameFrameEntry {
public:
    using ModulePtr = std::shared_ptr<GameFrameModule>;

    // The module of exactly type T, created and inserted by priority when absent. A type
    // outside the framework's namespace or one that cannot be created throws std::runtime_error.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        return std::dynamic_pointer_cast<T>(GetModule(engine::TypeOf<T>()));
    }
    // The module of exactly type T, or null; never creates.
    template <class T>
    static std::shared_ptr<T> HaveModule() {
        return std::dynamic_pointer_cast<T>(HaveModule(engine::TypeOf<T>()));
    }
    // Takes the module out of the list, then shuts it down and retires it (its routines stop, its
    // init callback is dropped); nothing when absent.
    template <class T>
    static void ShutdownModule() {
        ShutdownModule(engine::TypeOf<T>());
    }

    // The same by reflected type, for layers that cannot name the module's class.
    static ModulePtr GetModule(const engine::TypeInfo& type);
    static ModulePtr HaveModule(const engine::TypeInfo& type);
    static void ShutdownModule(const engine::TypeInfo& type);
    // By full name ("GameFrame.ResourcesModule"); throws as GetModule when it is unknown.
    static ModulePtr GetModule(std::string_view fullName);

    // A snapshot of the list, first to last.
    static std::deque<ModulePtr> GetAllModule();
    static const std::vector<ModulePtr>& Modules() { return moduleList_; }
    // Stores `completed` as the module's initCompleted, then calls its Init.
    static void Initialize(const ModulePtr& module, engine::Action<> completed);

    static void Start();
    static void Update(float elapseSeconds, float realElapseSeconds);
    // Updates only the resources module (creating it when absent), once started.
    static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
    static void LateUpdate();
    // Calls what waits for the next shutdown (beforeShutdown), then shuts every module down, last
    // to first, and retires it.
    static void Shutdown();
    // Called once, by the next Shutdown, before the modules go: whatever still runs on them and
    // is not a module (a game root whose start never finished) leaves with them. Receivers are
    // held weakly, so one destroyed before then is skipped.
    static engine::Event<>& beforeShutdown() { return beforeShutdown_; }

    static void StartGame(const std::string& appName, const std::string& gameMenuScene);
    static void BackToGameGameMenu();
    static void StartOtherEngineGame(int engineType, const std::string& gameName);
    static void EnterHomeUI();

    static bool IsStarted() { return isStarted_; }
    // True from a switch's request for the loader scene until the loader shuts the modules down:
    // the start being left must not load a scene of its own meanwhile.
    static bool IsLeaving() { return isLeaving_; }
    static const std::string& GameMenuSceneName() { return gameMenuSceneName_; }
    static void SetGameMenuSceneName(std::string name) { gameMenuSceneName_ = std::move(name); }
    static bool IsGoGameMenu() { return isGoGameMenu_; }
    static void SetIsGoGameMenu(bool value) { isGoGameMenu_ = value; }
    static int HomeUIEnterCount() { return homeUIEnterCount_; }

    static constexpr const char* LoadSceneName = "GameFrameLoad";
    static constexpr const char* ResourcesModuleName = "GameFrame.ResourcesModule";

    // Drops every module without shutting it down and restores the launch state.
    static void ResetForTests();

private:
    static const engine::TypeInfo& ResolveModuleType(const engine::TypeInfo& type);
    static ModulePtr Find(const engine::TypeInfo& type);
    static ModulePtr CreateModule(const engine::TypeInfo& type);
    static void LeaveForLoadScene();

    static inline std::vector<ModulePtr> moduleList_;
    static inline bool isStarted_ = false;
    static inline bool isLeaving_ = false;
    static inline engine::Event<> beforeShutdown_;
    static inline std::string gameMenuSceneName_;
    static inline bool isGoGameMenu_ = false;
    static inline int homeUIEnterCount_ = 0;
};

}  // namespace GameFrame
