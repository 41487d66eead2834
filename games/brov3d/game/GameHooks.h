#pragma once
// GameHooks: what the tile puzzle's controllers ask of its windows. The game's registration
// installs every one of them (InstallGameHooks, games/brov3d/ui/Brov3DHooks.h); each answer
// finds its window when called and does nothing while that window is not open, so the
// controllers run the same with or without a window on screen.
//
//   GameHooks::Call(GameHooks::matchUIShowText, text);   // shown by the matching window if open
#include <functional>
#include <string>
#include <utility>

namespace Proj_Brov3D {

struct GameHooks {
    // In-game window.
    static inline std::function<void()> refreshGameUICatBankCoinCount;
    static inline std::function<void()> gameUIRefreshModeNodes;
    static inline std::function<void()> gameUIPlayBattleStartCountDown;
    static inline std::function<void()> gameUIRefreshBattlePlayers;
    static inline std::function<void(int seconds)> gameUIShowBattleTime;
    static inline std::function<void()> gameUIRefreshBattleScore;
    static inline std::function<void(float progress)> gameUISetQuickModeProgress;
    static inline std::function<void(int coins)> gameUIShowQuickModeCoin;
    static inline std::function<void(const std::string& themeTexture)> gameUIChangeTheme;
    // Start window: views' clicks blocked or not; its battle view's reward display reset.
    static inline std::function<void(bool disable)> startUIDisableViewClick;
    static inline std::function<void()> startUIResetBattleView;
    // Start window hidden (kept for its return), as when a level or a battle takes the screen.
    static inline std::function<void()> startUIClose;
    static inline std::function<void()> startUIOpen;
    // Matching window text.
    static inline std::function<void(const std::string& text)> matchUIShowText;
    // Skin window: a skin or theme became reachable; the item in use changed.
    static inline std::function<void(int id)> skinUISkinReached;
    static inline std::function<void(int id)> skinUIThemeReached;
    static inline std::function<void()> skinUIChangeNowSkin;
    static inline std::function<void()> skinUIChangeNowTheme;
    // The item shown by the open unlock window: its id, whether it is a skin, its UnlockValue.
    struct UnlockItem {
        int id = 0;
        bool isSkin = true;
        int unlockValue = 0;
    };
    static inline std::function<bool(UnlockItem&)> unlockUIItem;
    // Loading window: fill the progress bar to the end over the given seconds.
    static inline std::function<void(float seconds)> loadUIFillFullProgress;
    // Level flow reports of the in-game flow controller (level 0 = a mode run).
    static inline std::function<void(int level, int stars)> reportGameSuccess;
    static inline std::function<void(int level, int stars)> reportGameFail;

    // Empties every hook (and forgets which empty ones were reported), for a test's fresh start.
    static void Clear() {
        ForgetReported();
        refreshGameUICatBankCoinCount = nullptr;
        gameUIRefreshModeNodes = nullptr;
        gameUIPlayBattleStartCountDown = nullptr;
        gameUIRefreshBattlePlayers = nullptr;
        gameUIShowBattleTime = nullptr;
        gameUIRefreshBattleScore = nullptr;
        gameUISetQuickModeProgress = nullptr;
        gameUIShowQuickModeCoin = nullptr;
        gameUIChangeTheme = nullptr;
        startUIDisableViewClick = nullptr;
        startUIResetBattleView = nullptr;
        startUIClose = nullptr;
        startUIOpen = nullptr;
        matchUIShowText = nullptr;
        skinUISkinReached = nullptr;
        skinUIThemeReached = nullptr;
        skinUIChangeNowSkin = nullptr;
        skinUIChangeNowTheme = nullptr;
        unlockUIItem = nullptr;
        loadUIFillFullProgress = nullptr;
        reportGameSuccess = nullptr;
        reportGameFail = nullptr;
    }

    // Calls the hook; one still empty logs its name once (the registration should have set it).
    template <class F, class... Args>
    static void Call(const F& hook, Args&&... args) {
        if (hook) {
            hook(std::forward<Args>(args)...);
        } else {
            ReportEmpty(&hook);
        }
    }
    static void ReportEmpty(const void* hook);
    static void ForgetReported();
};

}  // namespace Proj_Brov3D
