// The water sort's level record as the game writes it, with one shape its writer never writes:
// the coins or the level left out, a key misspelt, the coins given twice. Through the game's
// loader and shipped tables each logs one error line naming the file, keeps the other values, and
// is kept aside byte for byte before the next save replaces it.
#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/json/Json.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/Records.h"
#include "tests/games/dwpuzzle/game/SaveDamageCase.h"

namespace DwPuzzle::testing {
namespace {

using engine::LogLevel;

class SaveShape : public SaveDamageCase {};

struct ShapeCase {
    const char* name;
    const char* from;
    const char* to;
    const char* field;
    int level;
    int coins;
};

const ShapeCase kShapes[] = {
    {"coins_missing", R"("coinNum":555,)", "", "coinNum", 5, 0},
    {"coins_misspelt", R"("coinNum":555,)", R"("coinNun":555,)", "coinNum", 5, 0},
    {"coins_twice", R"("coinNum":555,)", R"("coinNum":555,"isFirstEnterGame":false,"coinNum":0,)", "coinNum", 5, 0},
    {"level_missing", R"("CurLevelIndex":5,)", "", "CurLevelIndex", 1, 555},
    {"level_misspelt", R"("CurLevelIndex":5,)", R"("curLevelIndex":5,)", "CurLevelIndex", 1, 555},
};

class SaveShapeByCase : public SaveShape, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SaveShapeByCase, LoggedOnceKeptAsideAndTheOtherValuesKept) {
    const ShapeCase& c = GetParam();
    LevelSaveData played;
    played.CurLevelIndex = 5;
    played.coinNum = 555;
    played.isFirstEnterGame = false;
    std::string text = GameFrame::Json::ToJson(played);
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string(c.from).size(), c.to);
    PlantSave("LevelManager", text);
    ASSERT_FALSE(HasFatalFailure());
    const std::string damaged = Bytes(GameFrame::DataManagerHelper::LocalDataPath("LevelManager"));
    log().Clear();
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ErrorsNaming("LevelManager.txt"), 1) << "one error line names LevelManager.txt";
    EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("could not read ") + c.field));
    EXPECT_EQ(LevelControl::I().CurLevelIndex(), c.level);
    EXPECT_EQ(LevelControl::I().CoinNum(), c.coins);
    GameFrame::DataManagerPool::Instance().SaveData(true);
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAside("LevelManager", damaged));
    // The rewritten file reads cleanly and holds what was read.
    GameFrame::Json::ReadReport report;
    const std::optional<LevelSaveData> back = GameFrame::Json::ToObject<LevelSaveData>(
        GameFrame::DataManagerHelper::ReadLocalDataFile("LevelManager"), report);
    ASSERT_TRUE(back);
    EXPECT_TRUE(report.clean());
    EXPECT_EQ(back->CurLevelIndex, c.level);
    EXPECT_EQ(back->coinNum, c.coins);
}

INSTANTIATE_TEST_SUITE_P(LevelRecord, SaveShapeByCase, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace DwPuzzle::testing
