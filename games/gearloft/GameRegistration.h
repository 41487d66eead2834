#pragma once
// Gearloft joins the app here: RegisterGame registers the builder of the game's root object.
namespace games::gearloft {

void RegisterGame();

}  // namespace games::gearloft
