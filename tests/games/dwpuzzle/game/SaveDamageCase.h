#pragma once
// SaveDamageCase: the water-sort game started on a save damaged one way at a time: the copies
// kept aside beside a model's file, the error lines naming it, and another save of the player
// that the damage must leave alone.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

namespace DwPuzzle::testing {

class SaveDamageCase : public DwPuzzleGameTest {
protected:
    static std::string Bytes(const std::filesystem::path& file);
    // The copies of the model's file kept aside ("<model>.txt.corrupt-<time>").
    static std::vector<std::filesystem::path> KeptAside(const std::string& model);
    // Error lines that hold `text`.
    int ErrorsNaming(const std::string& text);
    // Plants the player's other save beside the damaged `model`: the skins (3 in use) beside the
    // level record, else the level record (level 7, 321 coins). Returns the other save's model.
    std::string PlantOtherSave(const std::string& model);
    // After the save that replaced `model`'s damaged file: one copy of it kept aside (fatal when
    // there is not exactly one), byte for byte `damaged`.
    static void ExpectKeptAside(const std::string& model, const std::string& damaged);
};

}  // namespace DwPuzzle::testing
