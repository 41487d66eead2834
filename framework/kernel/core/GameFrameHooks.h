#pragma once
// GameFrameHooks: what the kernel asks of the layers above it (windows, native bridge, ads,
// input, the player store, saved models). The app installs every one at start-up
// (FrameworkServices::Install, InstallDataHooks); an empty hook is named once in the log and
// gives the neutral answer (the curtain counts as hidden at once, nothing is prompted).
#include <string>

#include "engine/signal/Action.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

struct GameFrameHooks {
    // Hides the transition curtain, then calls onDone (at once when it is hidden already).
    Hook<void(engine::Action<> onDone)> hideTransition{"GameFrameHooks::hideTransition", HookOwner::App};
    // Hides the banner when the ads manager exists.
    Hook<void()> hideBanner{"GameFrameHooks::hideBanner", HookOwner::App};
    // Whether the native game home page runs on this engine.
    Hook<bool()> isGameHomeVorixEngine{"GameFrameHooks::isGameHomeVorixEngine", HookOwner::App};
    Hook<void(int openHomeUITimes, float gameSeconds)> tryRequestPermissions{"GameFrameHooks::tryRequestPermissions",
                                                                             HookOwner::App};
    Hook<void()> clearPermissions{"GameFrameHooks::clearPermissions", HookOwner::App};
    Hook<void()> showUpdateDialog{"GameFrameHooks::showUpdateDialog", HookOwner::App};
    // Whether a pointer at this screen position hits a UI element.
    Hook<bool(float x, float y)> isPointerOverUI{"GameFrameHooks::isPointerOverUI", HookOwner::App};
    // Drops every touch, multi-touch, scale and key callback of the input manager.
    Hook<void()> clearInputCallbacks{"GameFrameHooks::clearInputCallbacks", HookOwner::App};
    // The run-time fields of the framework's global data.
    Hook<void(const std::string&)> setMineAppName{"GameFrameHooks::setMineAppName", HookOwner::App};
    Hook<void(int)> setEngineType{"GameFrameHooks::setEngineType", HookOwner::App};
    Hook<void(const std::string&)> setGameName{"GameFrameHooks::setGameName", HookOwner::App};
    // The saved-model pool of the running game: create and load, save and release.
    Hook<void()> dataPoolInit{"GameFrameHooks::dataPoolInit", HookOwner::App};
    Hook<void()> dataPoolRelease{"GameFrameHooks::dataPoolRelease", HookOwner::App};

    static GameFrameHooks& Current();
    // Empties every hook.
    static void ResetForTests();
};

}  // namespace GameFrame
