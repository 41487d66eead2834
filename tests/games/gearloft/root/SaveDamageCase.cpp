/*
 * Plays a session, rewrites its save files with one of them damaged, and reads what the next
 * session leaves on disk and in the log. Saves holds plain text while the files are enciphered, so
 * Damage enciphers on the way out and damaged files are compared as raw bytes. A round runs in
 * order: DamageOne, a cleared log, EnterGearloft, a focus loss that saves, the checks, then Leave.
 */
#include "tests/games/gearloft/root/SaveDamageCase.h"

#include <fstream>
#include <iterator>
#include <span>

#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "games/gearloft/core/player/PlayerControl.h"

namespace Proj_Gearloft::testing {

namespace fs = std::filesystem;

SaveDamageCase::Saves SaveDamageCase::FirstSession() {
    EnterGearloft();
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 25, false);
    // Losing focus makes the models save, so the files can be read only after it.
    engine().SendApplicationFocus(false);
    Saves saved;
    for (const auto& [type, model] : *DataManagerPool::Instance().Models()) {
        const std::string key = model->DataKey();
        const std::string text = DataManagerHelper::ReadLocalDataFile(key);
        // Empty text is left out, so a key present in the map has something to damage.
        if (!text.empty()) saved[key] = text;
    }
    Leave();
    return saved;
}

void SaveDamageCase::Leave() {
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    // Counted before the call, so a menu scene that appears during it also ends the wait.
    const int before = menuScenes;
    GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([&] { return menuScenes > before; }));
}

void SaveDamageCase::Damage(const std::string& key, const std::string& plain) {
    const auto bytes = XXTEAHelper::Encrypt(
        std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), GameConst::encryptKey());
    // Binary mode keeps cipher bytes from being translated as newlines, and truncation keeps the
    // tail of a longer old file from following a shorter text.
    std::ofstream out(DataFile(key), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string SaveDamageCase::DamageOne(const Saves& saved, const std::string& key, const std::string& plain) {
    for (const auto& [other, text] : saved) {
        // KeptAside returns a finished list, so removing files here does not disturb a directory
        // walk.
        for (const fs::path& old : KeptAside(other)) fs::remove(old);
        Damage(other, text);
    }
    // Comes last because the loop has just written the undamaged text under this key too.
    Damage(key, plain);
    return FileBytes(DataFile(key));
}

std::string SaveDamageCase::FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> SaveDamageCase::KeptAside(const std::string& key) {
    std::vector<fs::path> kept;
    const fs::path file = DataFile(key);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // With position 0, rfind can match only at the start, so this is a prefix test.
        if (entry.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

bool SaveDamageCase::LoggedErrorOf(const std::string& key) {
    for (const auto& line : log().lines()) {
        if (line.level == LogLevel::Error && line.text.find(key + ".txt") != std::string::npos) return true;
    }
    return false;
}

int SaveDamageCase::ErrorsNaming(const std::string& key) {
    int count = 0;
    for (const auto& line : log().lines()) {
        if (line.level == LogLevel::Error && line.text.find(key + ".txt") != std::string::npos &&
            line.text.find(".corrupt-") == std::string::npos) {
            ++count;
        }
    }
    return count;
}

void SaveDamageCase::ExpectKeptAsideAlone(const std::string& key, const std::string& damaged, const Saves& saved) {
    const std::vector<fs::path> kept = KeptAside(key);
    // Ends this function before front() is used on an empty list; callers need
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(kept.front()), damaged);
    for (const auto& [other, text] : saved) {
        if (other != key) {
            EXPECT_TRUE(KeptAside(other).empty()) << other << " was kept aside too";
        }
    }
}

}  // namespace Proj_Gearloft::testing
