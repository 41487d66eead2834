#pragma once
// Shared body of the games' saved-model targets: the first input byte picks one of the game's
// saved models, the rest is that model's file as the game writes it (XXTEA over plain JSON),
// and the game's own model pool loads it. With the selector's high bit set the rest is the plain
// JSON, enciphered by the target, so that a fuzzer's changes land in the JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace playbox::fuzz {

// Loads `data` (selector byte + file bytes) as a saved model of `game`.
int LoadGameModel(const std::string& game, const uint8_t* data, size_t size);
// Seeds: for every model of `game`, the file it writes when fresh, that JSON (with FUZZ_SEED_EDGES
// set: also with each
// edge value in its numeric fields), cut short, and not parsing at all.
std::vector<std::vector<uint8_t>> GameModelSeeds(const std::string& game);

}  // namespace playbox::fuzz
