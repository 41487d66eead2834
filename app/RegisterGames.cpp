/*
 * Calls the registration function of each game whose macro is defined. The same macro guards a
 * game's include and its call, so a game left out of the build is not referenced here and the app
 * links without it.
 */
#include "app/RegisterGames.h"

// Each game that is built defines PLAYBOX_GAME_<NAME> for the app (games/CMakeLists.txt).
#ifdef PLAYBOX_GAME_GEARLOFT
#include "games/gearloft/GameRegistration.h"
#endif
#ifdef PLAYBOX_GAME_BROV3D
#include "games/brov3d/GameRegistration.h"
#endif
#ifdef PLAYBOX_GAME_PEMTO
#include "games/pemto/GameRegistration.h"
#endif
#ifdef PLAYBOX_GAME_DWPUZZLE
#include "games/dwpuzzle/GameRegistration.h"
#endif

namespace app {

void RegisterGames() {
#ifdef PLAYBOX_GAME_GEARLOFT
    games::gearloft::RegisterGame();
#endif
#ifdef PLAYBOX_GAME_BROV3D
    games::brov3d::RegisterGame();
#endif
#ifdef PLAYBOX_GAME_PEMTO
    games::pemto::RegisterGame();
#endif
#ifdef PLAYBOX_GAME_DWPUZZLE
    games::dwpuzzle::RegisterGame();
#endif
}

}  // namespace app
