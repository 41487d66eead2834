#pragma once
// PemtoWindows: the windows the root and its controllers open, installed by the ball game's
// window library as the game's root is built (UI::InstallWindows, from the game's registration)
// and cleared when the game exits. An empty one (in tests of the root alone) is named once in
// the log and does nothing, or answers false.
//
//   PemtoWindows::openCompoundUI(8);
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/kernel/hook/Hook.h"

namespace Proj_pemto {

struct PemtoWindows {
    static constexpr const char* Owner = "Proj_pemto";
    template <class Sig>
    using Hook = GameFrame::Hook<Sig>;

    // Opens the loading window; the task completes once it has opened.
    static inline Hook<engine::Task<>()> openLoadingUI{"PemtoWindows::openLoadingUI", Owner};
    static inline Hook<bool()> isLoadingUIOpen{"PemtoWindows::isLoadingUIOpen", Owner};
    // The merge-reward window for a ball number.
    static inline Hook<void(int)> openCompoundUI{"PemtoWindows::openCompoundUI", Owner};
    static inline Hook<bool()> isCompoundUIOpen{"PemtoWindows::isCompoundUIOpen", Owner};
    // The level-pass window: its form (0 pass level, 2 merge) and, for the merge form, the ball.
    static inline Hook<void(int, int)> openPassLevelUI{"PemtoWindows::openPassLevelUI", Owner};
    static inline Hook<void()> openSettleUI{"PemtoWindows::openSettleUI", Owner};
    static inline Hook<void()> openSkinUI{"PemtoWindows::openSkinUI", Owner};
    static inline Hook<void()> openNeltStartUI{"PemtoWindows::openNeltStartUI", Owner};
    static inline Hook<void()> openTaskSucUI{"PemtoWindows::openTaskSucUI", Owner};
    static inline Hook<void()> openTaskFailUI{"PemtoWindows::openTaskFailUI", Owner};
    static inline Hook<bool()> isTaskSucUIOpen{"PemtoWindows::isTaskSucUIOpen", Owner};
    // The task ball of the 3D preview cameras, by ball number, and its look under a ball skin.
    static inline Hook<void(int)> refreshTaskBall{"PemtoWindows::refreshTaskBall", Owner};
    static inline Hook<void(int)> refreshTaskBallSkin{"PemtoWindows::refreshTaskBallSkin", Owner};
    // The main window's city-game tip icon, opening the main window when it is not open.
    static inline Hook<engine::Ref<engine::GameObject>()> mainTipDisplay{"PemtoWindows::mainTipDisplay", Owner};

    // The older call forms, kept for their call sites: the same as calling the hook.
    template <class H, class... A>
    static void Open(const H& entry, const char* /*name*/, A&&... args) {
        entry(std::forward<A>(args)...);
    }
    static bool Ask(const Hook<bool()>& entry) { return entry(); }
};

}  // namespace Proj_pemto
