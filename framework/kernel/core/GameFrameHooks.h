#pragma once
// GameFrameHooks: what the kernel asks of the layers above it (windows, native bridge, ads,
// input, the player store, saved models). Those layers install the hooks at start-up; a hook
// left empty gives the neutral answer (the curtain is hidden at once, nothing is prompted).
#include <functional>
#include <string>

#include "engine/signal/Action.h"

namespace GameFrame {

struct GameFrameHooks {
    // Hides the transition curtain, then calls onDone (at once when it is hidden already).
    std::function<void(engine::Action<> onDone)> hideTransition;
    // Hides the banner when the ads manager exists.
    std::function<void()> hideBanner;
    // Whether the native game home page runs on this engine.
    std::function<bool()> isGameHomeVorixEngine;
    std::function<void(int openHomeUITimes, float gameSeconds)> tryRequestPermissions;
    std::function<void()> clearPermissions;
    std::function<void()> showUpdateDialog;
    // Whether a pointer at this screen position hits a UI element.
    std::function<bool(float x, float y)> isPointerOverUI;
    // Drops every touch, multi-touch, scale and key callback of the input manager.
    std::function<void()> clearInputCallbacks;
    // The run-time fields of the framework's global data.
    std::function<void(const std::string&)> setMineAppName;
    std::function<void(int)> setEngineType;
    std::function<void(const std::string&)> setGameName;
    // The saved-model pool of the running game: create and load, save and release.
    std::function<void()> dataPoolInit;
    std::function<void()> dataPoolRelease;

    static GameFrameHooks& Current();
    // Empties every hook.
    static void ResetForTests();
};

}  // namespace GameFrame
