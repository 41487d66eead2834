#pragma once
// GameHooks: the few calls from the tile puzzle's lower folders up to a higher one. The folders
// are layers (game: tables, player record, skins, chapters; board: the play screen, its rules,
// window and timed modes; ui: the other windows; root: the entry), and a lower one names no
// type above it. Where it must still reach up (a progress change the open windows show, a start
// window hidden for a run) it calls one of these. The game's root installs every one each time
// the game starts (InstallGameHooks, games/brov3d/ui/Brov3DHooks.h) and the shared game root
// clears them when it exits; each answer finds its window or controller when called and does
// nothing while that one is not there. An empty one logs its name once and does nothing.
//
//   GameHooks::matchUIShowText(text);   // shown by the matching window if open
#include <string>

#include "framework/kernel/hook/Hook.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

struct GameHooks {
    // From the player record and the skins (game) to the play screen (board).
    static inline GameFrame::Hook<void()> refreshGameUICatBankCoinCount{
        "GameHooks::refreshGameUICatBankCoinCount", "Proj_Brov3D"};
    static inline GameFrame::Hook<void(const std::string& themeTexture)> gameUIChangeTheme{
        "GameHooks::gameUIChangeTheme", "Proj_Brov3D"};
    // The skin in use changed: the blocks on the board take it.
    static inline GameFrame::Hook<void()> boardChangeSkin{"GameHooks::boardChangeSkin", "Proj_Brov3D"};
    // A chapter box's props, counted (and shown) as the props controller counts a grant.
    static inline GameFrame::Hook<void(GameProps prop, int count)> addProp{"GameHooks::addProp", "Proj_Brov3D"};

    // From the skins (game) to the skin window (ui): a skin or theme became reachable; the item
    // in use changed.
    static inline GameFrame::Hook<void(int id)> skinUISkinReached{"GameHooks::skinUISkinReached",
                                                                  "Proj_Brov3D"};
    static inline GameFrame::Hook<void(int id)> skinUIThemeReached{"GameHooks::skinUIThemeReached",
                                                                   "Proj_Brov3D"};
    static inline GameFrame::Hook<void()> skinUIChangeNowSkin{"GameHooks::skinUIChangeNowSkin",
                                                              "Proj_Brov3D"};
    static inline GameFrame::Hook<void()> skinUIChangeNowTheme{"GameHooks::skinUIChangeNowTheme",
                                                               "Proj_Brov3D"};
    // The item shown by the open unlock window: its id, whether it is a skin, its UnlockValue.
    struct UnlockItem {
        int id = 0;
        bool isSkin = true;
        int unlockValue = 0;
    };
    static inline GameFrame::Hook<bool(UnlockItem&)> unlockUIItem{"GameHooks::unlockUIItem", "Proj_Brov3D"};

    // From the play screen's timed modes and flow (board) to the start window (ui): hidden (kept
    // for its return) while a run takes the screen, shown again after it; its battle view's reward
    // display reset. startUIReturn is the in-game flow's return to it after a level, which also
    // reaches a start window whose view is still being built.
    static inline GameFrame::Hook<void()> startUIClose{"GameHooks::startUIClose", "Proj_Brov3D"};
    static inline GameFrame::Hook<void()> startUIOpen{"GameHooks::startUIOpen", "Proj_Brov3D"};
    static inline GameFrame::Hook<void()> startUIReturn{"GameHooks::startUIReturn", "Proj_Brov3D"};
    static inline GameFrame::Hook<void()> startUIResetBattleView{"GameHooks::startUIResetBattleView",
                                                                 "Proj_Brov3D"};
    // Matching window text.
    static inline GameFrame::Hook<void(const std::string& text)> matchUIShowText{"GameHooks::matchUIShowText",
                                                                                 "Proj_Brov3D"};
    // Loading window: fill the progress bar to the end over the given seconds.
    static inline GameFrame::Hook<void(float seconds)> loadUIFillFullProgress{
        "GameHooks::loadUIFillFullProgress", "Proj_Brov3D"};
};

}  // namespace Proj_Brov3D
