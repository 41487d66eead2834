#pragma once
// MetaTest: the economy fixture plus the tutorial, task, daily-task, achievement and plane
// models and controllers, with their hooks and singletons reset between tests.
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tests/games/gearloft/economy/EconomyTest.h"

namespace Proj_Gearloft::testing {

class MetaTest : public EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetMeta();
    // Tables (with replacements), saved models and every controller this layer tests.
    void StartMeta(const std::map<std::string, std::string>& replaced = {});
    void StartControllers();
    void StopMeta();
    // Saves everything and loads it again, as leaving and entering the game do.
    void RestartMeta();
    // The saved text of a model, as JSON.
    static nlohmann::json Saved(const std::string& model);
    // A saved enum: the framework's writer keeps it as {"value__": n}; a plain number reads too.
    static int Num(const nlohmann::json& value);
    // Steps the engine and the frame-driven modules (state machines, controllers).
    void Frames(int n, float dt = kFrame);

    bool started_ = false;
};

}  // namespace Proj_Gearloft::testing
