#pragma once
// PemtoWindows: the windows the root and its controllers open, installed by the ball game's
// window library when the game is registered (UI::InstallWindows). Until then (and in tests of
// the root alone) each entry is empty: opening that window logs an error naming the entry.
//
//   PemtoWindows::Open(PemtoWindows::openCompoundUI, "openCompoundUI", 8);
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/kernel/log/CLog.h"

namespace Proj_pemto {

struct PemtoWindows {
    // Opens the loading window; the task completes once it has opened.
    static inline std::function<engine::Task<>()> openLoadingUI;
    static inline std::function<bool()> isLoadingUIOpen;
    // The merge-reward window for a ball number.
    static inline std::function<void(int)> openCompoundUI;
    static inline std::function<bool()> isCompoundUIOpen;
    // The level-pass window: its form (0 pass level, 2 merge) and, for the merge form, the ball.
    static inline std::function<void(int, int)> openPassLevelUI;
    static inline std::function<void()> openSettleUI;
    static inline std::function<void()> openSkinUI;
    static inline std::function<void()> openNeltStartUI;
    static inline std::function<void()> openTaskSucUI;
    static inline std::function<void()> openTaskFailUI;
    static inline std::function<bool()> isTaskSucUIOpen;
    // The task ball of the 3D preview cameras, by ball number, and its look under a ball skin.
    static inline std::function<void(int)> refreshTaskBall;
    static inline std::function<void(int)> refreshTaskBallSkin;
    // The main window's city-game tip icon, opening the main window when it is not open.
    static inline std::function<engine::Ref<engine::GameObject>()> mainTipDisplay;

    // Calls the entry; an empty one (no window library installed) logs an error naming it.
    template <class F, class... A>
    static void Open(const F& entry, const char* name, A&&... args) {
        if (entry) {
            entry(std::forward<A>(args)...);
            return;
        }
        GameFrame::CLog::Error(std::string("Proj_pemto: the window hook PemtoWindows::") + name +
                               " is empty: no window library installed it");
    }
    static bool Ask(const std::function<bool()>& entry) { return entry && entry(); }

    static void Reset() {
        openLoadingUI = {};
        isLoadingUIOpen = {};
        openCompoundUI = {};
        isCompoundUIOpen = {};
        openPassLevelUI = {};
        openSettleUI = {};
        openSkinUI = {};
        openNeltStartUI = {};
        openTaskSucUI = {};
        openTaskFailUI = {};
        isTaskSucUIOpen = {};
        refreshTaskBall = {};
        refreshTaskBallSkin = {};
        mainTipDisplay = {};
    }
};

}  // namespace Proj_pemto
