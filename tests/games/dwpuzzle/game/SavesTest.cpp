// The water-sort game's five saved models started from damaged files: a file that does not
// parse (a bare word such as NaN in a number's place included), one cut short, one holding a
// value out of range or past what play reaches, a null for a field, and one holding none of
// the record's fields. Each logs an error line naming the file, keeps what it could read and
// the other saves, and is kept aside byte for byte before the next save replaces it.
#include <gtest/gtest.h>


#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "tests/games/dwpuzzle/game/SaveDamageCase.h"

namespace DwPuzzle::testing {
namespace {


enum class Damage { DoesNotParse, CutShort, OutOfRange, NaN, BareWord, Null, NoFields, PastBound };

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
        case Damage::NaN: return "NaN";
        case Damage::BareWord: return "bare word";
        case Damage::Null: return "null";
        case Damage::NoFields: return "no fields";
        case Damage::PastBound: return "past the bound";
        default: return "out of range";
    }
}

// A new level record: level 1 and the table's starting coins.
void NewLevelRecord() {
    EXPECT_EQ(LevelControl::I().CurLevelIndex(), 1);
    EXPECT_EQ(LevelControl::I().CoinNum(), ConfigMgr::Instance().Setting().initCoinNum);
}

class Saves : public SaveDamageCase {};

const SaveCase kCases[] = {
    {"LevelManager", Damage::DoesNotParse, "]]not a save[[", NewLevelRecord},
    {"LevelManager", Damage::NaN, R"({"CurLevelIndex":7,"coinNum":NaN,"isFirstEnterGame":false,"challengeLevelIndexs":""})",
     NewLevelRecord},
    {"LevelManager", Damage::BareWord,
     R"({"CurLevelIndex":nonsense,"coinNum":250,"isFirstEnterGame":false,"challengeLevelIndexs":""})", NewLevelRecord},
    {"LevelManager", Damage::Null, R"({"CurLevelIndex":7,"coinNum":null,"isFirstEnterGame":false,"challengeLevelIndexs":""})",
     [] {
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), 7);
         EXPECT_EQ(LevelControl::I().CoinNum(), 0);
     }},
    {"LevelManager", Damage::NoFields, "{}", NewLevelRecord},
    {"LevelManager", Damage::PastBound,
     R"({"CurLevelIndex":2147483647,"coinNum":2147483647,"isFirstEnterGame":false,"challengeLevelIndexs":""})",
     [] {
         EXPECT_EQ(LevelControl::I().CurLevelIndex(), LevelManager::MaxLevelIndex);
         EXPECT_EQ(LevelControl::I().CoinNum(), LevelManager::MaxCoinNum);
         // Grants stop at the bound the load checks, so a save of play never goes past it.
         EXPECT_EQ(LevelControl::I().AddCoinNum(1000), LevelManager::MaxCoinNum);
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
    {"ChallengeLevelManager", Damage::Null, R"({"curChallengeLevelIndex":null,"dayOfYear":364,"lastDate":20261230})",
     [] {
         EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low);
         EXPECT_EQ(ChallengeLevelControl::I().challengeLevelMgr->levelData.lastDate, 20261230);
     }},
    {"ChallengeLevelManager", Damage::NoFields, R"({"level":2})",
     [] { EXPECT_EQ(ChallengeLevelControl::I().CurChallengeLevelType(), ChallengeLevelConst::ChallengeLevelType::Low); }},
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
    {"SkinManager", Damage::NaN, R"({"alreadyUnLockSkinInfo":"101_201_203","curUseBgSkinId":-NaN,"curUseCupSkinId":3})",
     [] { EXPECT_EQ(SkinControl::I().unlockSkinIds.size(), 2u); }},
    {"SkinManager", Damage::Null, R"({"alreadyUnLockSkinInfo":"101_201_203","curUseBgSkinId":null,"curUseCupSkinId":3})",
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
    {"SkinUIManager", Damage::BareWord, R"({"curTimeDown":30,"lastTimestamp":undefined,"curSpecTimeDown":0})",
     [] { EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 0); }},
    {"SkinUIManager", Damage::NoFields, "{}", [] { EXPECT_EQ(SkinUIControl::I().curTimeDownSec(), 0); }},
    {"GuideManager", Damage::Null, R"({"guideIsCom":null})", [] { EXPECT_FALSE(GuideControl::I().GuideIsCom()); }},
    {"GuideManager", Damage::NoFields, "{}", [] { EXPECT_FALSE(GuideControl::I().GuideIsCom()); }},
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
    // Another save of the player, which the damage must leave alone.
    const bool levelDamaged = std::string(c.model) == "LevelManager";
    const std::string other = PlantOtherSave(c.model);
    PlantSave(c.model, c.text);
    ASSERT_FALSE(HasFatalFailure());
    const std::string damaged = Bytes(GameFrame::DataManagerHelper::LocalDataPath(c.model));
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(ErrorsNaming(c.model), 1) << "no error line names " << c.model;
    c.check();
    if (levelDamaged) {
        EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), 3);
    } else {
        EXPECT_EQ(LevelControl::I().CurLevelIndex(), 7);
        EXPECT_EQ(LevelControl::I().CoinNum(), 321);
    }
    // The app's save keeps the damaged file aside, byte for byte, before it writes the new one.
    GameFrame::DataManagerPool::Instance().SaveData(true);
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAside(c.model, damaged));
    EXPECT_TRUE(KeptAside(other).empty());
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
