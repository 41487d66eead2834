// The game's saved models: one model's file as the game writes it, loaded by its model pool.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameModels.h"
#include "games/gearloft/GameRegistration.h"

namespace {

// Registering the game links in and declares its saved models.
void Register() {
    static const bool registered = [] {
        playbox::fuzz::EnsureEngine();
        games::gearloft::RegisterGame();
        return true;
    }();
    (void)registered;
}

}  // namespace

FUZZ_TARGET(gearloft_models) {
    Register();
    return playbox::fuzz::LoadGameModel("Proj_Gearloft", data, size);
}

FUZZ_SEEDS(gearloft_models) {
    Register();
    return playbox::fuzz::GameModelSeeds("Proj_Gearloft");
}
