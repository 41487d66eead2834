// Gearloft's saves as a first session wrote them, with one shape the writer never writes: the
// first task null or the task list a number, the diamonds left out, misspelt or given twice, the
// player record as a list. The game starts, one error line names the file, the other values are
// read, and the damaged file is kept aside byte for byte by the time the next save replaced it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/root/MineGameMain.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveShapeTest : public GearloftGameTest {
protected:
    // A first session with 25 diamonds, saved: every model's file as the game writes it.
    std::map<std::string, std::string> FirstSession() {
        EnterGearloft();
        Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 25, false);
        engine().SendApplicationFocus(false);
        std::map<std::string, std::string> saved;
        for (const auto& [type, model] : *DataManagerPool::Instance().Models()) {
            const std::string key = model->DataKey();
            const std::string text = DataManagerHelper::ReadLocalDataFile(key);
            if (!text.empty()) saved[key] = text;
        }
        Leave();
        return saved;
    }
    void Leave() {
        GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
        const int before = menuScenes;
        GameFrameEntry::BackToGameGameMenu();
        ASSERT_TRUE(StepUntil([&] { return menuScenes > before; }));
    }
    static void Damage(const std::string& key, const std::string& plain) {
        const auto bytes = XXTEAHelper::Encrypt(
            std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), GameConst::encryptKey());
        std::ofstream out(DataFile(key), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<fs::path> KeptAside(const std::string& key) {
        std::vector<fs::path> kept;
        const fs::path file = DataFile(key);
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }
    // Error lines naming the file, besides the one that reports where its copy was kept.
    int ErrorsNaming(const std::string& key) {
        int count = 0;
        for (const auto& line : log().lines()) {
            if (line.level == LogLevel::Error && line.text.find(key + ".txt") != std::string::npos &&
                line.text.find(".corrupt-") == std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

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
        for (const auto& [key, plain] : saved) {
            for (const fs::path& old : KeptAside(key)) fs::remove(old);
            Damage(key, plain);
        }
        Damage(c.model, text);
        const std::string damaged = FileBytes(DataFile(c.model));
        log().Clear();
        EnterGearloft();
        EXPECT_TRUE(MineGameMain::EnterGame);
        EXPECT_EQ(ErrorsNaming(c.model), 1) << "one error line names " << c.model << ".txt";
        EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("could not read ") + c.field));
        EXPECT_EQ(Player::PlayerControl::I().Diamond(), c.diamonds);
        engine().SendApplicationFocus(false);
        const std::vector<fs::path> kept = KeptAside(c.model);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileBytes(kept.front()), damaged);
        for (const auto& [key, plain] : saved) {
            if (key != c.model) {
                EXPECT_TRUE(KeptAside(key).empty()) << key;
            }
        }
        Leave();
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
