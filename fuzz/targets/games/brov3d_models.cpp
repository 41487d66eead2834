// The game's saved models: one model's file as the game writes it, loaded by its model pool.
#include "fuzz/FuzzTarget.h"
#include "fuzz/targets/games/GameModels.h"
#include "games/brov3d/GameRegistration.h"

namespace {

// Registering the game links in and declares its saved models.
void Register() {
    static const bool registered = [] {
        playbox::fuzz::EnsureEngine();
        games::brov3d::RegisterGame();
        return true;
    }();
    (void)registered;
}

}  // namespace

FUZZ_TARGET(brov3d_models) {
    Register();
    return playbox::fuzz::LoadGameModel("Proj_Brov3D", data, size);
}

FUZZ_SEEDS(brov3d_models) {
    Register();
    return playbox::fuzz::GameModelSeeds("Proj_Brov3D");
}
