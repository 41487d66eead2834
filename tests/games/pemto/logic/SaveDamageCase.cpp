/*
 * Reads save files as raw bytes, finds or removes the copies kept beside a model's save, and
 * builds a player record with known values, so tests can compare a damaged file with its copy.
 */
#include "tests/games/pemto/logic/SaveDamageCase.h"

#include <fstream>
#include <iterator>

#include "framework/kernel/data/DataManagerHelper.h"

namespace Proj_pemto::testing {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> KeptAside(const std::string& dataKey, bool clear) {
    const fs::path file = GameFrame::DataManagerHelper::LocalDataPath(dataKey);
    std::vector<fs::path> kept;
    if (!fs::exists(file.parent_path())) return kept;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        // Position 0 makes this a prefix test: the save itself does not match, only names
        // continuing with the suffix.
        if (e.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) kept.push_back(e.path());
    }
    // Removal waits until the directory walk is over; the result is then empty.
    if (clear) {
        for (const fs::path& p : kept) fs::remove(p);
        kept.clear();
    }
    return kept;
}

Player::PlayerUserData PlayedRecord() {
    Player::PlayerUserData record = Player::PlayerManager::NewRecord();
    record.gameOver = false;
    record.levelOver = false;
    record.highestScore = 777;
    return record;
}

}  // namespace Proj_pemto::testing
