#pragma once
// Joins the tile puzzle to the app: its root builder.
namespace games::brov3d {
void RegisterGame();
}
