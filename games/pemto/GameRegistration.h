#pragma once
// Joins the ball game to the app: its root builder.
namespace games::pemto {
void RegisterGame();
}
