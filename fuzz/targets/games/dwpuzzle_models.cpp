// The game's saved models: one model's file as the game writes it, loaded by its model pool.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameModels.h"
#include "games/dwpuzzle/GameRegistration.h"

namespace {

// Registering the game links in and declares its saved models.
void Register() {
    static const bool registered = [] {
        playbox::fuzz::EnsureEngine();
        games::dwpuzzle::RegisterGame();
        return true;
    }();
    (void)registered;
}

}  // namespace

FUZZ_TARGET(dwpuzzle_models) {
    Register();
    return playbox::fuzz::LoadGameModel("DwPuzzle", data, size);
}

FUZZ_SEEDS(dwpuzzle_models) {
    Register();
    return playbox::fuzz::GameModelSeeds("DwPuzzle");
}
