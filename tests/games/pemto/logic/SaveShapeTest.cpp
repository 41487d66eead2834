// Saves as the game wrote them, with one shape its writer never writes: the table's balls as a
// text, a number or an object, a member left out or given twice, the gold left out, misspelt or
// given twice. Read by the game's loader over the shipped tables, each logs an error line naming
// the file, keeps what could be read, and leaves a byte-identical copy of the damaged file beside
// the save that replaces it.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/json/Json.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/root/Player.h"
#include "tests/games/pemto/logic/PemtoTestScene.h"
#include "tests/games/pemto/logic/SaveDamageCase.h"

namespace Proj_pemto::testing {
namespace {

namespace fs = std::filesystem;

// Replaces the first `from` of `text` by `to`.
std::string Damaged(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << " in " << text;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(PemtoTest, EachShapeOfThePlayerRecordIsLoggedKeptAsideAndTheRestKept) {
    Player::PlayerUserData good = PlayedRecord();
    good.gold = 55;
    const std::string text = GameFrame::Json::ToJson(good);
    const std::string gold = "\"gold\":55";
    const std::string cases[] = {
        Damaged(text, gold + ",", ""),
        Damaged(text, gold, "\"glod\":55"),
        Damaged(text, gold, gold + ",\"gold\":0"),
    };
    const fs::path file = GameFrame::DataManagerHelper::LocalDataPath("PlayerManager");
    for (const std::string& damagedText : cases) {
        SCOPED_TRACE(damagedText);
        KeptAside("PlayerManager", true);
        Player::PlayerManager writer;
        writer.SaveLocalData(damagedText);
        const std::string damaged = FileBytes(file);
        log().Clear();
        Player::PlayerManager player;
        player.OnInit();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PlayerManager.txt")) << "an error line names the file";
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "could not read gold"));
        EXPECT_EQ(player.userData.highestScore, 777);
        EXPECT_EQ(player.userData.gold, 0);
        player.OnSave();
        const std::vector<fs::path> kept = KeptAside("PlayerManager");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileBytes(kept.front()), damaged);
    }
}

TEST_F(PemtoTest, EachShapeOfTheTableRecordIsLoggedKeptAsideAndTheRestKept) {
    const std::string good =
        R"({"ballDatas":[],"tool_colorBall":2,"tool_brekeBall":1,"isFinishToolGuide":true,"getRewardCompoundPointIds":[4]})";
    const struct {
        std::string text;
        int colorBalls;
    } cases[] = {
        {Damaged(good, R"("ballDatas":[])", R"("ballDatas":"x")"), 2},
        {Damaged(good, R"("ballDatas":[])", R"("ballDatas":7)"), 2},
        {Damaged(good, R"("ballDatas":[])", R"("ballDatas":{})"), 2},
        {Damaged(good, R"("ballDatas":[],)", ""), 2},
        {Damaged(good, R"("getRewardCompoundPointIds":[4])", R"("getRewardCompoundPointIds":4)"), 2},
        {Damaged(good, R"("getRewardCompoundPointIds":[4])", R"("getRewardCompoundPointIds":[null,4])"), 2},
        {Damaged(good, R"("tool_colorBall":2,)", ""), 0},
        {Damaged(good, R"("tool_brekeBall":1,)", R"("tool_brekeBall":1,"tool_brekeBall":9,)"), 2},
    };
    const fs::path file = GameFrame::DataManagerHelper::LocalDataPath("BallManager");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KeptAside("BallManager", true);
        BallControl::I().ballMgr->SaveLocalData(c.text);
        const std::string damaged = FileBytes(file);
        log().Clear();
        Reopen(false);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BallManager.txt")) << "an error line names the file";
        EXPECT_EQ(BallControl::I().ColorBallCount(), c.colorBalls) << "what could be read is kept";
        Reopen(true);
        const std::vector<fs::path> kept = KeptAside("BallManager");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileBytes(kept.front()), damaged);
    }
}

}  // namespace
}  // namespace Proj_pemto::testing
