// The water-sort game's five saved models started from damaged files: a file that does not
// parse, one cut short and one holding a value out of range. Each logs an error line naming
// the file, keeps what it could read, and is kept aside before the next save replaces it.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

namespace DwPuzzle::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

enum class Damage { DoesNotParse, CutShort, OutOfRange };

struct SaveCase {
    const char* model;
    Damage damage;
    const char* text;
    // Checks the loaded game against what the file held.
    void (*check)();
};

const char* Name(Damage d) {
    switch (d) {
        case Damage::DoesNotParse: return "does not parse";
        case Damage::CutShort: return "cut short";
        default: return "out of range";
    }
}

class Saves : public DwPuzzleGameTest {
protected:
    std::vector<fs::path> KeptAside(const std::string& model) {
        std::vector<fs::path> out;
        const fs::path file = GameFrame::DataManagerHelper::LocalDataPath(model);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
            if (entry.path().filename().string().rfind(model + ".txt.corrupt-", 0) == 0) out.push_back(entry.path());
        }
        return out;
    }
    bool ErrorNaming(const std::string& model) {
        for (const auto& line : log().lines()) {
            if (line.level == LogLevel::Error && line.text.find(model) != std::string::npos) return true;
        }
        return false;
    }
};

const SaveCase kCases[] = {
    {"LevelManager", Damage::DoesNotParse, "]]not a save[[",
     [] {
         // A new record: level 1 and the table's starting coins.
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), 1);
         EXPECT_EQ(LevelControl::I().CoinNum(), ConfigMgr::Instance().Setting().initCoinNum);
     }},
    {"LevelManager", Damage::CutShort, R"({"CurLevelIndex":7,"coinNum":250,"isFirstEnt)",
     [] {
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), 7);
         EXPECT_EQ(LevelControl::I().CoinNum(), 250);
     }},
    {"LevelManager", Damage::OutOfRange,
     R"({"CurLevelIndex":-4,"coinNum":250,"isFirstEnterGame":false,"challengeLevelIndexs":""})",
     [] {
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), 1);
         EXPECT_EQ(LevelControl::I().CoinNum(), 250);
     }},
    {"ChallengeLevelManager", Damage::DoesNotParse, "{{{{",
     [] { EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low); }},
    {"ChallengeLevelManager", Damage::CutShort, R"({"curChallengeLevelIndex":2,"dayOfYear":364,"lastDa)",
     [] {
         // 30 December is day 364: the same day, so the middle tier's win stays.
         EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::High);
     }},
    {"ChallengeLevelManager", Damage::OutOfRange, R"({"curChallengeLevelIndex":9,"dayOfYear":364,"lastDate":20261230})",
     [] {
         EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low);
         EXPECT_EQ(ChallengeLevelControl::I().challengeLevelMgr->levelData.lastDate, 20261230);
     }},
    {"SkinManager", Damage::DoesNotParse, "\x01\x02 not json",
     [] {
         EXPECT_EQ(SkinControl::I().CurUseBgSkinId(), ConfigMgr::Instance().Setting().defaultBgSkinIndex);
         EXPECT_EQ(SkinControl::I().unlockSkinIds.size(), 2u);
     }},
    {"SkinManager", Damage::CutShort, R"({"alreadyUnLockSkinInfo":"101_201_203","curUseBgSkinId":1,"curUseCupSkinId":3)",
     [] {
         EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), 3);
         EXPECT_EQ(SkinControl::I().unlockSkinIds, (std::vector<int>{101, 201, 203}));
     }},
    {"SkinManager", Damage::OutOfRange, R"({"alreadyUnLockSkinInfo":"101_201_999_-3_204","curUseBgSkinId":1,"curUseCupSkinId":77})",
     [] {
         EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), ConfigMgr::Instance().Setting().defaultCupSkinIndex);
         EXPECT_EQ(SkinControl::I().unlockSkinIds, (std::vector<int>{101, 201, 204}));
     }},
    {"SkinUIManager", Damage::DoesNotParse, "[1,2",
     [] { EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 0); }},
    {"SkinUIManager", Damage::CutShort, R"({"curTimeDown":30,"lastTimes)",
     [] { EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 30); }},
    {"SkinUIManager", Damage::OutOfRange, R"({"curTimeDown":2000000000,"lastTimestamp":-9,"curSpecTimeDown":1e300})",
     [] {
         EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 0);
         EXPECT_EQ(SkinUIControl::I().lastTimestamp(), 0);
         EXPECT_EQ(SkinUIControl::I().CurSpecTineDown(), 0.0);
     }},
    {"GuideManager", Damage::DoesNotParse, "guide",
     [] { EXPECT_FALSE(GuideControl::I().GuideIsCom()); }},
    {"GuideManager", Damage::CutShort, R"({"guideIsCom":true)",
     [] { EXPECT_TRUE(GuideControl::I().GuideIsCom()); }},
    {"GuideManager", Damage::OutOfRange, R"({"guideIsCom":7})",
     [] { EXPECT_FALSE(GuideControl::I().GuideIsCom()); }},
};

class SavesByCase : public Saves, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavesByCase, LoggedKeptAsideAndTheReadablePartKept) {
    const SaveCase& c = GetParam();
    PlantSave(c.model, c.text);
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(ErrorNaming(c.model)) << "no error line names " << c.model;
    c.check();
    // The app's save keeps the damaged file aside before it writes the new one.
    GameFrame::DataManagerPool::Instance().SaveData(true);
    const auto kept = KeptAside(c.model);
    ASSERT_EQ(kept.size(), 1u);
    // The new file reads cleanly: the next start finds no damage.
    const std::string text = GameFrame::DataManagerHelper::ReadLocalDataFile(c.model);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(GameFrame::Json::ToObject(text));
}

INSTANTIATE_TEST_SUITE_P(FiveModels, SavesByCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = std::string(info.param.model) + "_" + Name(info.param.damage);
    for (char& ch : name) {
        if (ch == ' ') ch = '_';
    }
    return name;
});

}  // namespace
}  // namespace DwPuzzle::testing
