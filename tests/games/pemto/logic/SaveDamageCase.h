#pragma once
// The ball game's saves damaged one way at a time: the copies the game keeps aside beside a
// model's file, read byte for byte, and the player record a played session writes.
#include <filesystem>
#include <string>
#include <vector>

#include "games/pemto/root/Player.h"

namespace Proj_pemto::testing {

std::string FileBytes(const std::filesystem::path& file);

// The copies of a model's file kept aside ("<file>.corrupt-<time>"), removed with `clear`.
std::vector<std::filesystem::path> KeptAside(const std::string& dataKey, bool clear = false);

// A new player's record after some play: a round under way and a best score of 777.
Player::PlayerUserData PlayedRecord();

}  // namespace Proj_pemto::testing
