/*
 * Gathers the evidence save-damage tests compare: raw file bytes, copies found on disk and error
 * lines in the log. A test must take the damaged file's bytes before the game saves, since that
 * save replaces the file.
 */
#include "tests/games/dwpuzzle/game/SaveDamageCase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/kernel/data/DataManagerHelper.h"

namespace DwPuzzle::testing {

namespace fs = std::filesystem;

std::string SaveDamageCase::Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, not a failure.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> SaveDamageCase::KeptAside(const std::string& model) {
    std::vector<fs::path> out;
    const fs::path file = GameFrame::DataManagerHelper::LocalDataPath(model);
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives an empty list instead of throwing.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        // Searching from position 0 makes this a prefix test, so "LevelManager.txt" itself is not
        // counted.
        if (entry.path().filename().string().rfind(model + ".txt.corrupt-", 0) == 0) out.push_back(entry.path());
    }
    return out;
}

int SaveDamageCase::ErrorsNaming(const std::string& text) {
    int count = 0;
    for (const auto& line : log().lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

std::string SaveDamageCase::PlantOtherSave(const std::string& model) {
    const std::string other = model == "LevelManager" ? "SkinManager" : "LevelManager";
    PlantSave(other, other == "SkinManager"
                         ? R"({"alreadyUnLockSkinInfo":"101_201_203","curUseBgSkinId":1,"curUseCupSkinId":3})"
                         : R"({"CurLevelIndex":7,"coinNum":321,"isFirstEnterGame":false,"challengeLevelIndexs":""})");
    return other;
}

void SaveDamageCase::ExpectKeptAside(const std::string& model, const std::string& damaged) {
    const std::vector<fs::path> kept = KeptAside(model);
    // Stops before front() would touch an empty list; the fatal failure leaves only this function,
    // so callers check for it.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept.front()), damaged);
}

}  // namespace DwPuzzle::testing
