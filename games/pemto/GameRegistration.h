#pragma once
// Joins the ball game to the app: its root builder, its saved models and its hooks.
namespace games::pemto {
void RegisterGame();
// The hooks of the layers below that this game answers; run when the game's root is built.
void InstallHooks();
}
