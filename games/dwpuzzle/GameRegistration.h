#pragma once
// Joins the water-sort game to the app: its root builder and its saved models.
namespace games::dwpuzzle {
void RegisterGame();
}
