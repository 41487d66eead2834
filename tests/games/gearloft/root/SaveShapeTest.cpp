// Gearloft's saves as a first session wrote them, with one shape the writer never writes: the
// first task null or the task list a number, the diamonds left out, misspelt or given twice, the
// player record as a list. The game starts, one error line names the file, the other values are
// read, and the damaged file is kept aside byte for byte by the time the next save replaced it.
#include <string>

#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/root/MineGameMain.h"
#include "tests/games/gearloft/root/SaveDamageCase.h"

namespace Proj_Gearloft::testing {
namespace {

class SaveShapeTest : public SaveDamageCase {};

TEST_F(SaveShapeTest, EachShapeIsLoggedOnceKeptAsideAndTheRestRead) {
    const auto saved = FirstSession();
    ASSERT_TRUE(saved.count("TaskManager"));
    ASSERT_TRUE(saved.count("PlayerManager"));
    const std::string& tasks = saved.at("TaskManager");
    const std::string& player = saved.at("PlayerManager");
    const size_t diamondAt = player.find("\"Diamond\":25");
    ASSERT_NE(diamondAt, std::string::npos) << player;
    const std::string diamond = player.substr(diamondAt, player.find_first_of(",}", diamondAt) - diamondAt + 1);
    const struct {
        const char* model;
        std::string from;
        std::string to;
        const char* field;
        // The diamonds read from the player record.
        int64_t diamonds;
    } cases[] = {
        {"TaskManager", R"("datas":[)", R"("datas":[null,)", "datas[0]", 25},
        {"TaskManager", R"("datas":[)", R"("datas":7,"was":[)", "datas", 25},
        {"PlayerManager", diamond, diamond.back() == ',' ? "" : "}", "Diamond", 0},
        {"PlayerManager", "\"Diamond\":", "\"Diamant\":", "Diamond", 0},
        {"PlayerManager", "\"Diamond\":25", "\"Diamond\":25,\"Diamond\":0", "Diamond", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.from + " -> " + c.to);
        std::string text = std::string(c.model) == "TaskManager" ? tasks : player;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, c.from.size(), c.to);
        // The other saves as the first session left them, none kept aside yet.
        const std::string damaged = DamageOne(saved, c.model, text);
        log().Clear();
        EnterGearloft();
        EXPECT_TRUE(MineGameMain::EnterGame);
        EXPECT_EQ(ErrorsNaming(c.model), 1) << "one error line names " << c.model << ".txt";
        EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("could not read ") + c.field));
        EXPECT_EQ(Player::PlayerControl::I().Diamond(), c.diamonds);
        engine().SendApplicationFocus(false);
        ASSERT_NO_FATAL_FAILURE(ExpectKeptAsideAlone(c.model, damaged, saved));
        Leave();
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
