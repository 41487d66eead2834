#pragma once
// GameCollection::Main: the launcher of the first scene. It loads the player store, settles
// the language, then starts the stored main game (JumpChoiseGame) or opens the menu scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/kernel/lang/ELangType.h"

namespace GameCollection {

class Main : public engine::Behaviour {
public:
    // Scene-object fields, with their defaults.
    std::string MineGameMainScene;
    std::string ChoiseGameScene = "SampleScene";
    bool JumpChoiseGame = false;
    std::string DefaultGame;
    // The app was asked for DefaultGame by name (its command line): that game starts, and is
    // stored as the main game, whatever the store remembered.
    bool DefaultGameWins = false;
    // The languages every game of the app, and the app's menu, ship texts for; the player's
    // choice or the device's language picks one of them.
    static inline const GameFrame::LocalELangLibrary AppLanguages =
        GameFrame::LocalELangLibrary::ZH_CN | GameFrame::LocalELangLibrary::ZH_TW | GameFrame::LocalELangLibrary::EN |
        GameFrame::LocalELangLibrary::JA | GameFrame::LocalELangLibrary::KO;
    GameFrame::LocalELangLibrary langLibrary = AppLanguages;
    GameFrame::ELangType appDefaultLangType = GameFrame::ELangType::ZH_CN;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenMenu();
};

}  // namespace GameCollection
