#pragma once
// SaveDamageCase: the tile puzzle started on its save ("PlayerDataMgr.txt") damaged one way at a
// time: the damaged text written as the game writes it, the copies kept aside beside the file and
// the error lines naming it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D {
struct PlayerModel;
}  // namespace Proj_Brov3D

namespace Proj_Brov3D::testing {

class SaveDamageCase : public BrovGameTest {
protected:
    static std::filesystem::path File();
    // Writes `text` as the player's save, as the game writes it; returns the file's bytes.
    static std::string WriteSave(const std::string& text);
    static std::string Bytes(const std::filesystem::path& file);
    // The copies of the save kept aside ("PlayerDataMgr.txt.corrupt-<time>").
    static std::vector<std::filesystem::path> KeptAside();
    int ErrorsNamingTheFile();
    // A fresh engine and controllers over the same data folder, as at the app's next run, with
    // no copy kept aside by an earlier case.
    void ResetForCase();
    // After the save that replaced the damaged file: one copy of it kept aside (fatal when there
    // is not exactly one), byte for byte `damaged`.
    static void ExpectKeptAside(const std::string& damaged);
    // Saves the started game over its damaged file, expects that file kept aside as above, and
    // restarts the app: the rewritten save reads cleanly and still passes `check`.
    void SaveAndReadBack(const std::string& damaged, const std::function<void(const PlayerModel&)>& check);
};

}  // namespace Proj_Brov3D::testing
