/*
 * Keeps the running modules in one priority-ordered list and passes the engine's frame calls
 * through it. Requests by type or name are first resolved to a registered module class, then
 * answered from the list or by creating the module. Start has to succeed once before the update
 * passes do anything; an exception in a pass is logged and ends that pass, whereas Shutdown
 * carries on through the remaining modules. The game switches only announce the exit, record the
 * destination and request the loader scene; they shut no module down themselves.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/core/GameFrameEntry.h"

#include <exception>
#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

const engine::TypeInfo& ModuleBaseType() { return engine::TypeOf<GameFrameModule>(); }

void LogPassError(const char* pass, const GameFrameModule& module, const std::exception& ex) {
    // A module whose class is not reflected is logged as "?", so reporting an error does not
    // depend on reflection.
    const engine::TypeInfo* type = engine::RuntimeTypeOf(module);
    CLog::Error(std::string("GameFrameEntry.") + pass + " 模块出错 " + (type ? type->FullName() : std::string("?")) + ": " +
                ex.what());
}

}  // namespace

const engine::TypeInfo& GameFrameEntry::ResolveModuleType(const engine::TypeInfo& type) {
    const std::string& fullName = type.FullName();
    // A prefix test: rfind from position 0 can match only at the start. The dot is part of it, so
    // "GameFrameX.Foo" is refused while "GameFrame.FsmManager" passes.
    if (fullName.rfind("GameFrame.", 0) != 0) {
        throw std::runtime_error("You must get a GameFrame module, but '" + fullName + "' is not.");
    }
    std::string built = std::string(type.Namespace()) + "." + std::string(type.Name());
    // The rebuilt name must belong to a registered class derived from GameFrameModule; sharing the
    // namespace is not enough.
    const engine::TypeInfo* found = engine::TypeRegistry::Find(built);
    if (found == nullptr || !found->IsSubclassOf(ModuleBaseType())) {
        throw std::runtime_error("Can not find GameFrame module type '" + built + "'.");
    }
    return *found;
}

GameFrameEntry::ModulePtr GameFrameEntry::Find(const engine::TypeInfo& type) {
    for (const ModulePtr& module : moduleList_) {
        // Compares type identity, so a module of a derived class does not answer a request for its
        // base.
        if (engine::RuntimeTypeOf(*module) == &type) return module;
    }
    return nullptr;
}

GameFrameEntry::ModulePtr GameFrameEntry::CreateModule(const engine::TypeInfo& type) {
    ModulePtr module = type.CreateAs<GameFrameModule>();
    if (!module) throw std::runtime_error("Can not create module '" + type.FullName() + "'.");
    CLog::LogFrame("创建模块===" + std::string(type.Name()));
    const int priority = module->Priority();
    // Skips entries of higher or equal priority, which keeps creation order among equals. With
    // priorities 100, 80, 50 in the list, a new 80 passes the first two and lands before the 50.
    auto it = moduleList_.begin();
    while (it != moduleList_.end() && (*it)->Priority() >= priority) ++it;
    moduleList_.insert(it, module);
    return module;
}

GameFrameEntry::ModulePtr GameFrameEntry::GetModule(const engine::TypeInfo& type) {
    const engine::TypeInfo& moduleType = ResolveModuleType(type);
    if (ModulePtr existing = Find(moduleType)) return existing;
    return CreateModule(moduleType);
}

GameFrameEntry::ModulePtr GameFrameEntry::GetModule(std::string_view fullName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(fullName);
    if (type == nullptr) {
        throw std::runtime_error("Can not find GameFrame module type '" + std::string(fullName) + "'.");
    }
    // Goes on through the lookup by type, so the namespace and base class checks apply to names
    // too.
    return GetModule(*type);
}

GameFrameEntry::ModulePtr GameFrameEntry::HaveModule(const engine::TypeInfo& type) {
    return Find(ResolveModuleType(type));
}

void GameFrameEntry::ShutdownModule(const engine::TypeInfo& type) {
    const engine::TypeInfo& moduleType = ResolveModuleType(type);
    for (auto it = moduleList_.begin(); it != moduleList_.end(); ++it) {
        if (engine::RuntimeTypeOf(**it) == &moduleType) {
            // This copy keeps the module alive once it is erased. Erasing comes before Shutdown,
            // so code called from there no longer finds the module in the list, and asking for it
            // with GetModule would create a new one.
            ModulePtr module = *it;
            moduleList_.erase(it);
            try {
                module->Shutdown();
            } catch (const std::exception& ex) {
                LogPassError("ShutdownModule", *module, ex);
            }
            // Runs even after a failed Shutdown. The return that follows is needed because the
            // erase invalidated the loop's iterator.
            module->Retire();
            return;
        }
    }
}

std::deque<GameFrameEntry::ModulePtr> GameFrameEntry::GetAllModule() {
    return std::deque<ModulePtr>(moduleList_.begin(), moduleList_.end());
}

void GameFrameEntry::Initialize(const ModulePtr& module, engine::Action<> completed) {
    if (!module) {
        CLog::Error("GameFrameEntry.Initialize: module is null");
        return;
    }
    // Stored before Init, because a module may report completion from inside it, as FsmManager
    // does. If Init throws, the error is logged and nothing here calls the callback.
    module->initCompleted = std::move(completed);
    try {
        module->Init();
    } catch (const std::exception& ex) {
        LogPassError("Initialize", *module, ex);
    }
}

void GameFrameEntry::Start() {
    // Index walk: a module's Start may ask for modules, which must not break the pass.
    for (size_t i = 0; i < moduleList_.size(); ++i) {
        ModulePtr module = moduleList_[i];
        try {
            module->Start();
        } catch (const std::exception& ex) {
            LogPassError("Start", *module, ex);
            return;
        }
    }
    // Reached only when no Start in the pass threw; a failing module returns above and leaves the
    // flag as it was.
    isStarted_ = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    if (!isStarted_) return;
    for (size_t i = 0; i < moduleList_.size(); ++i) {
        ModulePtr module = moduleList_[i];
        try {
            module->Update(elapseSeconds, realElapseSeconds);
        } catch (const std::exception& ex) {
            LogPassError("Update", *module, ex);
            // Modules after the failing one miss this frame; the next call begins again at the
            // front of the list.
            return;
        }
    }
}

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!isStarted_) return;
    try {
        // Looked up by name on each call, so the module is created here if absent; a failure to
        // create it is caught and logged as well.
        GetModule(std::string_view(ResourcesModuleName))->Update(elapseSeconds, realElapseSeconds);
    } catch (const std::exception& ex) {
        CLog::Error(std::string("GameFrameEntry.ResourcesModuleUpdate: ") + ex.what());
    }
}

void GameFrameEntry::LateUpdate() {
    if (!isStarted_) return;
    for (size_t i = 0; i < moduleList_.size(); ++i) {
        ModulePtr module = moduleList_[i];
        try {
            module->LateUpdate();
        } catch (const std::exception& ex) {
            LogPassError("LateUpdate", *module, ex);
            return;
        }
    }
}

void GameFrameEntry::Shutdown() {
    // The loader scene has taken over by now, so the leaving period begun by LeaveForLoadScene
    // ends before watchers and modules run.
    isLeaving_ = false;
    // Taken first: a watcher may ask to be called at the shutdown after this one.
    engine::Event<> watchers = std::move(beforeShutdown_);
    // A moved-from event has no promised content, so it is cleared explicitly before watchers can
    // subscribe again.
    beforeShutdown_.Clear();
    try {
        watchers.Invoke();
    } catch (const std::exception& ex) {
        CLog::Error(std::string("GameFrameEntry.Shutdown: ") + ex.what());
    }
    // Every module is shut down even when one fails: a module left half-running would
    // leak its state into the next game. Retired as well: a routine a module started and a
    // callback it holds would otherwise resume on a module the list no longer has.
    std::vector<ModulePtr> modules = moduleList_;
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        try {
            (*it)->Shutdown();
        } catch (const std::exception& ex) {
            LogPassError("Shutdown", **it, ex);
        }
        (*it)->Retire();
    }
    // Cleared only after the loop, so during the shutdown calls modules can still find one another
    // through the list.
    moduleList_.clear();
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.clearInputCallbacks();
    hooks.clearPermissions();
}

void GameFrameEntry::LeaveForLoadScene() {
    // Set before the request, so code that runs during LoadScene already sees IsLeaving as true.
    isLeaving_ = true;
    engine::SceneManager::LoadScene(LoadSceneName);
}

void GameFrameEntry::StartGame(const std::string& appName, const std::string& gameMenuScene) {
    // Captures copies, since the transition may finish after the caller's strings are gone. The
    // fallback given to CallOr runs the continuation at once.
    auto proceed = [appName, gameMenuScene] {
        // An empty scene name keeps the menu scene set earlier, so BackToGameGameMenu can still
        // lead there.
        if (!gameMenuScene.empty()) gameMenuSceneName_ = gameMenuScene;
        MsgDispatcher::SendMessage("ReadyExitGame");
        GameFrameHooks& hooks = GameFrameHooks::Current();
        hooks.hideBanner();
        isGoGameMenu_ = false;
        hooks.setMineAppName(appName);
        LeaveForLoadScene();
    };
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.hideTransition.CallOr([](engine::Action<> done) { done(); }, engine::Action<>(proceed));
}

void GameFrameEntry::BackToGameGameMenu() {
    auto proceed = [] {
        GameFrameHooks& hooks = GameFrameHooks::Current();
        hooks.hideBanner();
        MsgDispatcher::SendMessage("ReadyExitGame");
        isGoGameMenu_ = true;
        // The app name tells where home is: "0" when the hook reports it in this engine, "-1"
        // otherwise.
        const bool homeHere = hooks.isGameHomeVorixEngine();
        hooks.setMineAppName(homeHere ? "0" : "-1");
        LeaveForLoadScene();
    };
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.hideTransition.CallOr([](engine::Action<> done) { done(); }, engine::Action<>(proceed));
}

void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
    // Type 1 is refused before any message is sent or state changed; such games go through
    // StartGame.
    if (engineType == 1) {
        CLog::Error("启动vorix游戏 需要调用StartGame方法");
        return;
    }
    MsgDispatcher::SendMessage("ReadyExitGame");
    isGoGameMenu_ = false;
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.setMineAppName("-1");
    hooks.setEngineType(engineType);
    hooks.setGameName(gameName);
    LeaveForLoadScene();
}

void GameFrameEntry::EnterHomeUI() {
    // Counted before the hook is called, so the first visit passes 1, not 0.
    ++homeUIEnterCount_;
    GameFrameHooks& hooks = GameFrameHooks::Current();
    hooks.tryRequestPermissions(homeUIEnterCount_, engine::Time::time());
    hooks.showUpdateDialog();
}

void GameFrameEntry::ResetForTests() {
    moduleList_.clear();
    isStarted_ = false;
    isLeaving_ = false;
    beforeShutdown_.Clear();
    gameMenuSceneName_.clear();
    isGoGameMenu_ = false;
    homeUIEnterCount_ = 0;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameFrameEntry::ResetForTests)
