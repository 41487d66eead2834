/*
 * Chooses what the app opens with. Awake prepares the framework and the player store; Start then
 * settles the language and decides between the menu scene and a game. A game name comes from the
 * store or from DefaultGame, and either one has to pass AppGames::IsGame before it is started. The
 * chosen default is written back to GlobalData, which is also where the stored name is read from.
 */
#include "app/launch/GameCollectionMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "app/launch/AppGames.h"
#include "app/launch/AppSortingLayers.h"
#include "app/launch/FrameworkServices.h"
#include "app/launch/GameMenuLang.h"

namespace GameCollection {

using GameFrame::AppGames;
using GameFrame::CLog;
using GameFrame::GlobalData;

// The order matters: the services are connected before UserDataPrefs is initialised, and both are
// done before Start reads the stored main game through GlobalData.
void Main::Awake() {
    GameFrame::AppSortingLayers::Register();
    GameFrame::FrameworkServices::Install();
    GameFrame::UserDataPrefs::OnInit();
    // Start goes on to load another scene; this keeps the launcher's object alive across that
    // change.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Main::Start() {
    // GameMenuLang keeps its own copy of the two values, because a game may later set other
    // languages in the language module and the menu has to find its own again.
    GameFrame::GameMenuLang::SetAppLanguages(langLibrary, appDefaultLangType);
    GameFrame::LangModule::GetAPPLangType(langLibrary, appDefaultLangType);
    // With JumpChoiseGame false, the default, the menu opens and nothing below runs, so
    // DefaultGame and DefaultGameWins count only when it is true.
    if (!JumpChoiseGame) {
        OpenMenu();
        return;
    }
    // An empty name means "use the default" from here on. With "Proj_pemto" stored, DefaultGame
    // "DwPuzzle" and DefaultGameWins true, the store is not asked, game is empty, and DwPuzzle is
    // checked, stored and started.
    std::string game = DefaultGameWins ? std::string() : GlobalData::MineGameMainGame();
    if (!game.empty() && !AppGames::IsGame(game)) {
        // A stored name reaches paths; one this app does not carry is dropped.
        CLog::Error("本地存储的主玩发不是本应用的游戏, 忽略: " + game);
        // Clearing the name sends a refused one down the same path as an empty store.
        game.clear();
    }
    if (game.empty()) {
        if (DefaultGameWins) {
            engine::Log::Info("启动指定的游戏=" + DefaultGame);
        } else {
            engine::Log::Info("本地没有存储主玩发,启动默认值=" + DefaultGame);
        }
        // The default is checked before it is stored, so an unknown name is neither remembered nor
        // started and the player gets the menu.
        if (!AppGames::IsGame(DefaultGame)) {
            CLog::Error("默认游戏不是本应用的游戏: " + DefaultGame);
            OpenMenu();
            return;
        }
        GlobalData::SetMineGameMainGame(DefaultGame);
        game = DefaultGame;
    } else {
        engine::Log::Info("启动本地存储的主玩发=" + game);
    }
    // Both ways to this line have passed AppGames::IsGame: the stored name above, or DefaultGame
    // just before it was stored.
    GameFrame::GameFrameEntry::StartGame(game, "");
}

void Main::OpenMenu() {
    // GameFrameLoad reads this name when it has to return to the menu, so it is set before the
    // menu scene is loaded.
    GameFrame::GameFrameEntry::SetGameMenuSceneName(ChoiseGameScene);
    engine::SceneManager::LoadScene(ChoiseGameScene);
}

}  // namespace GameCollection
