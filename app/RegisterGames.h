#pragma once

namespace app {

// Registers the root builder of every game built into the app.
void RegisterGames();

}  // namespace app
