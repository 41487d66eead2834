/*
 * Plants a damaged save on disk and checks what the game does with it. WriteSave returns the exact
 * bytes written, which ExpectKeptAside later compares with the single copy set aside. A case runs
 * ResetForCase, WriteSave, the game's start, then SaveAndReadBack; leftover copies or old log
 * lines would spoil its counts.
 */
#include "tests/games/brov3d/game/SaveDamageCase.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/files/GamePath.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"

namespace Proj_Brov3D::testing {

namespace fs = std::filesystem;

fs::path SaveDamageCase::File() {
    return fs::path(GameFrame::GamePath::Instance().MineGameDataPath()) / "PlayerDataMgr.txt";
}

std::string SaveDamageCase::WriteSave(const std::string& text) {
    fs::create_directories(File().parent_path());
    std::make_shared<PlayerDataMgr>()->SaveLocalData(text);
    return Bytes(File());
}

std::string SaveDamageCase::Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> SaveDamageCase::KeptAside() {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
        // rfind from position 0 matches only a leading prefix, so the live save, which lacks the
        // suffix, is not counted.
        if (entry.path().filename().string().rfind("PlayerDataMgr.txt.corrupt-", 0) == 0) kept.push_back(entry.path());
    }
    return kept;
}

int SaveDamageCase::ErrorsNamingTheFile() {
    int count = 0;
    for (const auto& line : log().lines()) {
        if (line.level == engine::LogLevel::Error && line.text.find("PlayerDataMgr.txt") != std::string::npos) ++count;
    }
    return count;
}

void SaveDamageCase::ResetForCase() {
    ResetBrovControllers();
    RestartEngine();
    UseGamePaths();
    std::error_code ignored;
    // KeptAside has finished listing the folder before the first removal, so nothing is deleted
    // under a running iterator.
    for (const fs::path& old : KeptAside()) fs::remove(old, ignored);
}

void SaveDamageCase::ExpectKeptAside(const std::string& damaged) {
    const std::vector<fs::path> kept = KeptAside();
    // Stops here on an empty list, since front() below needs an element.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept.front()), damaged);
}

void SaveDamageCase::SaveAndReadBack(const std::string& damaged, const std::function<void(const PlayerModel&)>& check) {
    PlayerDataCtr::I().Save();
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAside(damaged));
    // Drops errors logged for the damaged file, leaving only those from the restart to count.
    log().Clear();
    Restart();
    EXPECT_EQ(ErrorsNamingTheFile(), 0) << "the rewritten save reads cleanly";
    check(PlayerDataCtr::I().Model());
}

}  // namespace Proj_Brov3D::testing
