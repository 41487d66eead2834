// Saves and tables whose numbers sit at the edges of their types: the game starts, logs the field
// it refused with its file, puts the neutral value in its place and keeps the rest; counters stop
// at their type's maximum instead of wrapping; time differences never overflow.
#include <filesystem>
#include <limits>

#include "framework/resources/files/GamePath.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/LevelModels.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

using EdgeValues = BrovGameTest;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// Puts a save on disk through a throwaway PlayerDataMgr, so the text passes through the same
// SaveLocalData as the game's own saves. It has to run before Start(), which loads the record, and
// it creates the directory itself because nothing else has done so by then.
void WriteSave(const std::string& json) {
    std::filesystem::create_directories(GameFrame::GamePath::Instance().MineGameDataPath());
    std::make_shared<PlayerDataMgr>()->SaveLocalData(json);
}

// Each case spoils one field and sets LevelId 9 and CoinNum 77 beside it as witnesses. If one bad
// number made the loader drop the whole record, the witnesses would fall back to their defaults
// and the case would fail.
TEST_F(EdgeValues, SavedNumbersOutOfTheirRangeAreLoggedAndReplacedTheRestKept) {
    struct Case {
        const char* field;
        std::string value;
    };
    const Case cases[] = {
        {"LastLoginDate", "-9223372036854775808"},
        {"LevelId", "-2147483648"},
        {"ChapterID", "-2147483648"},
        {"LoginDay", "-5"},
        {"BattleModeTicket", "-2147483648"},
        {"QuicklyModeTicket", "-1"},
        {"CatBankCoin", "-2147483648"},
        {"CatBankVideoCount", "-2147483648"},
        {"LastRefreshDay", "-2147483648"},
        {"LastBattleTicketDate", "-9223372036854775808"},
        {"CoinNum", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Controllers, engine and paths are set up anew for each case, so a record loaded by the
        // previous case cannot satisfy the checks of this one.
        ResetBrovControllers();
        RestartEngine();
        UseGamePaths();
        const std::string field = c.field;
        std::string json = "{";
        // A witness is left out when it is itself the field under test, so no key appears twice.
        // For LevelId the save reads {"CoinNum":77,"LevelId":-2147483648}.
        if (field != "LevelId") json += "\"LevelId\":9,";
        if (field != "CoinNum") json += "\"CoinNum\":77,";
        WriteSave(json + "\"" + field + "\":" + c.value + "}");
        // Cleared after the save is written, so the search below matches only lines logged by
        // Start().
        log().Clear();
        Start();
        // Days go through the framework's one check of saved days, which words its line its own way.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, std::string("PlayerDataMgr.txt: 存档字段 ") + c.field) ||
                    log().Contains(engine::LogLevel::Error, std::string("PlayerDataMgr.txt ") + c.field))
            << "the field is named";
        const PlayerModel& m = PlayerDataCtr::I().Model();
        // The other fields of the save are kept.
        if (field != "LevelId") {
            EXPECT_EQ(m.LevelId, 9);
        }
        if (field != "CoinNum") {
            EXPECT_EQ(m.CoinNum, 77);
        }
        // Lower bounds rather than exact values, because Start() also counts the login day and may
        // raise some fields itself. Level and chapter begin at 1, the rest at 0.
        EXPECT_GE(m.LevelId, 1);
        EXPECT_GE(m.ChapterID, 1);
        EXPECT_GE(m.LoginDay, 0);
        EXPECT_GE(m.LastLoginDate, 0);
        EXPECT_GE(m.BattleModeTicket, 0);
        EXPECT_GE(m.CatBankVideoCount, 0);
        EXPECT_GE(m.LastRefreshDay, 0);
        EXPECT_GE(m.CoinNum, 0);
    }
}

// The refused stamp must not look like a login long ago: LoginDay stays 4 instead of becoming 5,
// and the stamp is set to today.
TEST_F(EdgeValues, ASaveAtTheLastLoginDateMinimumCountsFromTodayAndPaysNoNewDay) {
    WriteSave(R"({"LevelId":3,"LoginDay":4,"LastLoginDate":-9223372036854775808})");
    Start();
    EXPECT_EQ(PlayerDataCtr::I().LoginDay(), 4);
    EXPECT_EQ(PlayerDataCtr::I().LastLoginDate(), TimeUtilities::TodayStamp());
    // At run time too: a stamp at either end of the type compares without overflow.
    PlayerDataCtr::I().SetLastLoginDate(std::numeric_limits<int64_t>::min());
    // The minimum lies before every real day, so a login day is counted. Subtracting it from
    // today's positive stamp would exceed int64_t, so the outcome must not depend on that
    // difference.
    EXPECT_TRUE(AchievementMgr::I().CheckAndRefreshLoginDay());
    PlayerDataCtr::I().SetLastLoginDate(std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(AchievementMgr::I().CheckAndRefreshLoginDay()) << "a date after today pays nothing";
}

// LastLoginDate 1 is a valid stamp far in the past, so Start() has a day to count while LoginDay
// already holds 2147483647. One more would wrap to -2147483648.
TEST_F(EdgeValues, ALoginDayAtTheMaximumStaysThereAndIsWrittenBackUnwrapped) {
    WriteSave(R"({"LoginDay":2147483647,"LastLoginDate":1})");
    Start();
    EXPECT_EQ(PlayerDataCtr::I().LoginDay(), intMax);
    // The second load checks what reached the disk: a wrapped, negative LoginDay in the file would
    // not read back as the maximum.
    Restart();
    EXPECT_EQ(PlayerDataCtr::I().LoginDay(), intMax);
    EXPECT_EQ(SaveFileText().empty(), false);
}

TEST_F(EdgeValues, CountersAtTheMaximumStopThere) {
    // LastBattleTicketDate 1 is long past, so the later week check still has a daily ticket to pay
    // on top of a full count.
    WriteSave(R"({"CatBankVideoCount":2147483647,"SkinVideos":[{"SkinID":1003,"VideoNum":2147483647}],
                 "BattleModeTicket":2147483647,"LastBattleTicketDate":1})");
    Start();
    auto& player = PlayerDataCtr::I();
    player.AddCatBankVideo();
    EXPECT_EQ(player.Model().CatBankVideoCount, intMax);
    player.AddSkinVideo(0, 1003, true);
    EXPECT_EQ(player.SkinVideos().at(1003), intMax);
    SetWallClock(2027, 1, 2, 10, 0, 0);
    GameBattleMgr::I().CheckNewWeek();
    EXPECT_EQ(player.BattleModeTicket(), PlayerModel::MaxTicket) << "a new day's ticket stops at the maximum";
}

// The two extremes would overflow a plain int subtraction against some install days, while 1 is
// the ordinary value for comparison. The clock is set to Sunday 3 January 2027, when the check has
// a new week to consider.
TEST_F(EdgeValues, ALastRefreshDayAtEitherEndOnANewDayComparesWithoutOverflow) {
    for (int day : {intMax, intMin + 1, 1}) {
        SCOPED_TRACE(day);
        ResetBrovControllers();
        RestartEngine();
        UseGamePaths();
        Start();
        PlayerDataCtr::I().SetLastRefreshDay(day);
        SetWallClock(2027, 1, 3, 10, 0, 0);
        GameBattleMgr::I().CheckNewWeek();
        // A negative stored day has to be gone after the check, hence at least 0 for intMin + 1.
        // The two positive starting values must still leave a day of 1 or more.
        EXPECT_GE(PlayerDataCtr::I().LastRefreshDay(), day == intMin + 1 ? 0 : 1);
    }
}

TEST_F(EdgeValues, SkinProgressOfAPlayerAtTheLevelAndChapterMinimum) {
    Start();
    auto& model = PlayerDataCtr::I().Model();
    // Written straight into the live model, because the check on loading would replace these
    // values before the skin code saw them. One less than intMin would wrap to intMax and look
    // like a player past every level.
    model.LevelId = intMin;
    model.ChapterID = intMin;
    EXPECT_EQ(SkinMgr::ProgressValue(SkinUnlockType::LEVEL, 0), 0);
    SkinMgr::I().InitSkinData();
    for (const ThemeConfig& theme : ConfigHelper::GetAllThemeConfig())
        EXPECT_NE(SkinMgr::I().GetSkinState(theme.id), SkinState::REACHED) << theme.id;
}

// Edits the shipped tables as text, one kind of damage each: a count in one row, a count in every
// row, and an id. Everything else in them stays as shipped, so the rows that survive can be
// checked too.
TEST_F(EdgeValues, TableCountsAndIdsOutOfRangeAreLoggedAndReplaced) {
    std::string levels = ShippedTable("LevelItemTypeAConfig");
    const std::string firstGroups = "\"SkinArrNum\":";
    const size_t at = levels.find(firstGroups);
    ASSERT_NE(at, std::string::npos);
    // The value ends at the next comma or closing brace, so only the number is replaced and the
    // row stays valid JSON.
    const size_t end = levels.find_first_of(",}", at + firstGroups.size());
    levels.replace(at + firstGroups.size(), end - at - firstGroups.size(), "2147483647");

    std::string chapters = ShippedTable("ChapterConfig");
    // Moves pos past the key before replacing, so the next search starts at the new number and
    // cannot find the same key again. The loop ends when no further key is found.
    for (size_t pos = 0; (pos = chapters.find("\"ChapterLevelNum\":", pos)) != std::string::npos;) {
        pos += std::string("\"ChapterLevelNum\":").size();
        const size_t stop = chapters.find_first_of(",}", pos);
        chapters.replace(pos, stop - pos, "2147483647");
    }

    std::string props = ShippedTable("PropsConfig");
    const std::string lastId = "\"id\": 1006";
    // The pattern includes the space after the colon, so it depends on the layout of the shipped
    // table. The assertion stops the test if that text is no longer there.
    const size_t idAt = props.find(lastId);
    ASSERT_NE(idAt, std::string::npos);
    props.replace(idAt, lastId.size(), "\"id\": -2147483648");

    log().Clear();
    Start({{"LevelItemTypeAConfig", levels}, {"ChapterConfig", chapters}, {"PropsConfig", props}});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "LevelItemTypeAConfig.json: 行 1 字段 SkinArrNum"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "ChapterConfig.json: 行"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PropsConfig.json: 行 -2147483648 字段 id"));
    const auto& set = ConfigMgr::Instance();
    EXPECT_EQ(set.dicLevelItemTypeA.begin()->second.SkinArrNum, 0);
    for (const auto& [id, row] : set.dicChapter) EXPECT_EQ(row.ChapterLevelNum, 0);
    EXPECT_EQ(set.dicProps.size(), 5u) << "the row naming no prop is dropped, the others kept";
    // With every chapter's count replaced by 0, the total is 0 as well, instead of a sum of
    // maximums that would overflow.
    EXPECT_EQ(ChapterAndLevelCtr::I().LevelSum, 0);
    EXPECT_EQ(ConfigHelper::GetPropTypeByGuideId(-1), GameProps::None);
    // There is no expectation here: the call only has to return with a prop row missing and no
    // levels counted.
    PropsMgr::I().UnlockProp();
}

TEST_F(EdgeValues, LevelFileNumbersOutsideTheIntRangeReadAsZeroAndAreLogged) {
    struct Case {
        const char* value;
        int read;
        bool error;
    };
    // The limits are tried on both sides: 2147483647 is read as it is, 2147483648 becomes 0 with
    // an error. A whole number written as 3.0 is accepted, while 2.5 is not rounded and the string
    // "4" is not converted.
    const Case cases[] = {
        {"1e30", 0, true},          {"-1e30", 0, true},      {"2147483648", 0, true},
        {"-2147483649", 0, true},   {"18446744073709551615", 0, true},
        {"2147483647", intMax, false}, {"-2147483648", intMin, false},
        {"3.0", 3, false},          {"2.5", 0, true},        {"\"4\"", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log().Clear();
        // The same value goes into levelId, w and x, so the rule is checked at the level itself
        // and in both nested lists. The block's layer 1 is the valid neighbour that must survive.
        const std::string text = std::string(R"({"levels":[{"levelId":)") + c.value +
                                 R"(,"layerModels":[{"w":)" + c.value + R"(}],"blockModels":[{"layer":1,"x":)" +
                                 c.value + "}]}]}";
        auto data = LevelFile::Parse(text);
        ASSERT_TRUE(data);
        ASSERT_EQ(data->levels.size(), 1u);
        EXPECT_EQ(data->levels[0]->levelId, c.read);
        EXPECT_EQ(data->levels[0]->layerModels[0]->w, c.read);
        EXPECT_EQ(data->levels[0]->blockModels[0]->x, c.read);
        EXPECT_EQ(data->levels[0]->blockModels[0]->layer, 1) << "the rest of the level is kept";
        EXPECT_EQ(log().Contains(engine::LogLevel::Error, "LevelMgr.txt: 关卡文件字段 levelId"), c.error);
    }
}

}  // namespace
}  // namespace Proj_Brov3D::testing
