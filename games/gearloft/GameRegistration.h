#pragma once
// Gearloft joins the app here: RegisterGame registers the builder of the game's root object,
// which installs every hook of the game (InstallGameHooks) before it makes the root.
namespace games::gearloft {

void RegisterGame();
void InstallGameHooks();

}  // namespace games::gearloft
