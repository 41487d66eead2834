#pragma once
// SaveDamageCase: Gearloft started on saves damaged one way at a time. A first session's saves
// are taken as the game wrote them, written back enciphered as the game writes its files (one of
// them damaged), and the copies kept aside beside a file and the error lines naming it are read.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class SaveDamageCase : public GearloftGameTest {
protected:
    using Saves = std::map<std::string, std::string>;

    // A first session with 25 diamonds, saved: every model's file as the game writes it, by data key.
    Saves FirstSession();
    // Back to the game menu, as a player leaves the game.
    void Leave();
    // Writes the plain text enciphered as the game writes its files.
    static void Damage(const std::string& key, const std::string& plain);
    // Every save as `saved` holds it, none kept aside, then `key`'s file as `plain`; returns the
    // bytes of that damaged file.
    static std::string DamageOne(const Saves& saved, const std::string& key, const std::string& plain);
    static std::string FileBytes(const std::filesystem::path& file);
    // The copies of the model's file kept aside ("<file>.corrupt-<time>").
    static std::vector<std::filesystem::path> KeptAside(const std::string& key);
    // Whether an error line names the model's file.
    bool LoggedErrorOf(const std::string& key);
    // Error lines naming the file, besides the one that reports where its copy was kept.
    int ErrorsNaming(const std::string& key);
    // After the save that replaced `key`'s damaged file: one copy of it kept aside, byte for byte
    // `damaged` (fatal when there is not exactly one), and no other save of `saved` kept aside.
    static void ExpectKeptAsideAlone(const std::string& key, const std::string& damaged, const Saves& saved);
};

}  // namespace Proj_Gearloft::testing
