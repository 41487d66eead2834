#pragma once
// BrovGameTest: a fresh engine with the tile puzzle's data folder, its shipped tables (or a
// table replaced by the test) and its progression controllers initialised in the root's order,
// without windows or board. Messages sent are counted by key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/EngineTest.h"

namespace Proj_Brov3D::testing {

// The text of a shipped table ("PropsConfig"); empty when the game ships none of that name.
std::string ShippedTable(const std::string& name);

// Puts the controllers, hooks and framework tables this layer touches back to their first-run state.
void ResetBrovControllers();

class BrovGameTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void UseGamePaths();

    // The shipped tables, with `replaced` (name -> text) standing in for some of them.
    static void LoadTables(const std::map<std::string, std::string>& replaced = {});

    // The controllers of the root's list that this layer owns, in the root's order.
    static void InitControllers();

    void Start(const std::map<std::string, std::string>& replaced = {});

    // A restart of the app: a fresh engine over the same data folder, fresh controllers.
    void Restart(const std::map<std::string, std::string>& replaced = {});

    // Counts messages of `key` from now on.
    int& Count(const std::string& key);

    std::string SaveFileText() const;

private:
    std::map<std::string, int> counts_;
};

}  // namespace Proj_Brov3D::testing
