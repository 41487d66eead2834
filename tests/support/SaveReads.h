#pragma once
// SaveReads: asks the saved models' file reads (DataManagerHelper::LocalReads) whether a start of
// a game read each of its save files once.
//
//   const auto before = GameFrame::DataManagerHelper::LocalReads();
//   StartGame();                                   // on the saves of an earlier run
//   EXPECT_TRUE(engine::testing::EachSaveReadOnce(before));
//
// Header-only: a program that uses it links the framework's data library already.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/files/GamePath.h"

namespace engine::testing {

// Success when every save file in the running game's data folder was read exactly once since
// `before` was taken, and no key was read that has no file there; otherwise names each file and
// how often it was read.
inline ::testing::AssertionResult EachSaveReadOnce(const std::map<std::string, int>& before) {
    std::map<std::string, int> reads;
    for (const auto& [key, count] : GameFrame::DataManagerHelper::LocalReads()) {
        const auto earlier = before.find(key);
        const int since = count - (earlier == before.end() ? 0 : earlier->second);
        if (since != 0) reads[key] = since;
    }
    std::map<std::string, int> files;
    const std::filesystem::path folder = GameFrame::GamePath::Instance().MineGameDataPath();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        const std::string key = entry.path().stem().string();
        const auto read = reads.find(key);
        files[key] = read == reads.end() ? 0 : read->second;
    }
    if (error) return ::testing::AssertionFailure() << "the data folder " << folder << " cannot be listed";
    if (files.empty()) return ::testing::AssertionFailure() << "no save file in " << folder;
    std::string wrong;
    for (const auto& [key, count] : files) {
        if (count != 1) wrong += " " + key + ".txt x" + std::to_string(count) + ";";
    }
    for (const auto& [key, count] : reads) {
        if (!files.contains(key)) wrong += " " + key + " (no file) x" + std::to_string(count) + ";";
    }
    if (wrong.empty()) return ::testing::AssertionSuccess() << files.size() << " save files, each read once";
    return ::testing::AssertionFailure() << "save files not read once:" << wrong;
}

}  // namespace engine::testing
