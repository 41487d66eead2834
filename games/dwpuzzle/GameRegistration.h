#pragma once
// Joins the water-sort game to the app: its root builder and its saved models.
namespace games::dwpuzzle {
void RegisterGame();
// The hooks of the layers below that this game answers; run when the game's root is built.
void InstallHooks();
}
