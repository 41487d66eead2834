// The tile puzzle's save as the game wrote it, with one shape the writer never writes: the owned
// skins as a number, an object, text, or with a null among them; the role as a number; the coins
// left out, their key misspelt, or given twice. Through the game's real loader and shipped tables
// each logs one error line naming the file, keeps the values it could read, and leaves a
// byte-identical copy of the damaged file beside the rewritten save.
#include <functional>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "tests/games/brov3d/game/SaveDamageCase.h"

namespace Proj_Brov3D::testing {
namespace {

class SaveShape : public SaveDamageCase {
protected:
    // The record a player's session wrote: level 3, 4321 coins, a third owned skin, a named role.
    std::string PlayedSave() {
        Start();
        PlayerModel& model = PlayerDataCtr::I().Model();
        model.LevelId = 3;
        model.CoinNum = 4321;
        model.SkinIDs = {1001, 2001, 2003};
        if (model.RoleData) model.RoleData->Name = "Ann";
        PlayerDataCtr::I().Save();
        return GameFrame::DataManagerHelper::ReadLocalDataFile("PlayerDataMgr");
    }
};

TEST_F(SaveShape, EachShapeIsLoggedKeptAsideByteForByteAndTheReadableValuesKept) {
    const std::string played = PlayedSave();
    ASSERT_NE(played.find(R"("SkinIDs":[1001,2001,2003])"), std::string::npos) << played;
    struct Case {
        const char* from;
        const char* to;
        const char* field;
        std::function<void(const PlayerModel&)> check;
    };
    const auto levelAndCoins = [](const PlayerModel& m) {
        EXPECT_EQ(m.LevelId, 3);
        EXPECT_EQ(m.CoinNum, 4321);
    };
    // A list that is no list keeps the first-run skins; the level and coins are read.
    const auto firstRunSkins = [levelAndCoins](const PlayerModel& m) {
        levelAndCoins(m);
        EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001}));
    };
    const auto noCoins = [](const PlayerModel& m) {
        EXPECT_EQ(m.LevelId, 3);
        EXPECT_EQ(m.CoinNum, 0);
        EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001, 2003}));
    };
    const std::vector<Case> cases = {
        {R"("SkinIDs":[1001,2001,2003])", R"("SkinIDs":7)", "SkinIDs", firstRunSkins},
        {R"("SkinIDs":[1001,2001,2003])", R"("SkinIDs":{})", "SkinIDs", firstRunSkins},
        {R"("SkinIDs":[1001,2001,2003])", R"("SkinIDs":"1001,2001")", "SkinIDs", firstRunSkins},
        {R"("SkinIDs":[1001,2001,2003])", R"("SkinIDs":[1001,null,2001,2003])", "SkinIDs[1]",
         [levelAndCoins](const PlayerModel& m) {
             levelAndCoins(m);
             EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001, 2003}));
         }},
        {R"("RoleData":{)", R"("RoleData":5,"Role":{)", "RoleData", levelAndCoins},
        {R"("CoinNum":4321,)", "", "CoinNum", noCoins},
        {R"("CoinNum":4321,)", R"("CoinNun":4321,)", "CoinNum", noCoins},
        {R"("CoinNum":4321,)", R"("CoinNum":4321,"CoinNum":0,)", "CoinNum", noCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const size_t at = played.find(c.from);
        ASSERT_NE(at, std::string::npos);
        std::string text = played;
        text.replace(at, std::string_view(c.from).size(), c.to);
        ResetForCase();
        const std::string damaged = WriteSave(text);
        log().Clear();
        Start();
        EXPECT_EQ(ErrorsNamingTheFile(), 1) << "one error line names PlayerDataMgr.txt";
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, std::string("could not read ") + c.field));
        c.check(PlayerDataCtr::I().Model());
        // The rewritten save reads cleanly on the next start and still holds what was read.
        ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(damaged, c.check));
    }
}

}  // namespace
}  // namespace Proj_Brov3D::testing
