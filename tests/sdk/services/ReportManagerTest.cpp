/*
 * Checks which analytics calls reach the native side when game, mode, level, window and guide
 * events are reported. Two systems, old counters and new JSON events, can be on separately or
 * together, chosen by the static useReportType, which tests comparing them assign before
 * reporting. Tests then call the report methods, advance simulated time where timers matter, and
 * read the recorded calls back as strings. The record grows through a test, so it is cleared
 * wherever earlier calls would blur the result.
 */
#include "sdk/services/ReportManager.h"

#include <gtest/gtest.h>

#include "sdk/services/ReportHelper.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;
using namespace PLXSDK;

// Compared as text, so field order and spacing count as well as values. Only the mode name, level
// and game name are filled; the other fields show their cleared form, "" or 0.
constexpr const char* kGameStartJson =
    R"({"mode_name":"LevelModel","mode_level":12,"activity_name":"","activity_mode":"","activity_param":"",)"
    R"("activity_step_old":0,"mode_difficulty":0,"mode_maxscore":0,"mode_startnum":0,"mode_currentnum":0,)"
    R"("mode_maxnum":0,"mode_level_error":0,"mode_level_skin":"","mode_level_progress":0,"mode_level_score":0,)"
    R"("game_name":"Proj_pemto"})";

class ReportManagerTest : public ServicesTest {
protected:
    // The game name is set before the SDK starts; it reappears as game_name in new events and
    // inside the old ids.
    void SetUp() override {
        ServicesTest::SetUp();
        AppSetting::SetMineGameName("Proj_pemto");
        StartSdk();
    }
    // "id|label" of every old-system counter and count-once call, in order.
    std::vector<std::string> OldEvents() const {
        std::vector<std::string> events;
        for (const native::NativeCall& call : native->Calls()) {
            // Durations go through "onEventDuration" and are left out here, so the mode timer
            // tests look for that call themselves.
            if (call.method == "onEvent" || call.method == "onEventOnlyOnce") {
                events.push_back(call.args[0].Get<std::string>() + "|" + call.args[1].Get<std::string>());
            }
        }
        return events;
    }
    // "id json" of every new-system event, in order.
    std::vector<std::string> NewEvents() const {
        std::vector<std::string> events;
        for (const native::NativeCall& call : native->Calls()) {
            if (call.method == "onNewEvent" || call.method == "onNewEventOnlyOnce") {
                events.push_back(call.args[0].Get<std::string>() + " " + call.args[1].Get<std::string>());
            }
        }
        return events;
    }
    // The record says level 12 while the second argument says 3, which shows the source of each
    // number: with only the old system on, the counters carry 3; with both on, they carry 12.
    void StartLevel12() {
        auto start = report()->GetNewReportJsonData<game_start>();
        start->mode_level = 12;
        report()->NewReportGameStart(start, 3);
    }
};

struct SwitchCase {
    UseReportType type;
    // Both lists are compared whole, so an extra, missing or reordered call fails the case.
    std::vector<std::string> oldEvents;
    std::vector<std::string> newEvents;
};

class ReportSwitch : public ReportManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ReportSwitch, LevelStartAndWindowsSendInTheSystemsThatAreOn) {
    ReportManager::useReportType = GetParam().type;
    report()->StartGameModel(MineGameModel::LevelModel);
    // Drops whatever starting the mode sent, leaving only the level start and the window close to
    // compare.
    native->ClearCalls();
    StartLevel12();
    report()->NewReportCloseUI("Win/ShopUI", 1500, "");
    EXPECT_EQ(OldEvents(), GetParam().oldEvents);
    EXPECT_EQ(NewEvents(), GetParam().newEvents);
    // A level counts as open only when the new system takes part; under OldReport the same start
    // leaves it closed.
    EXPECT_EQ(report()->EnterLevelOpen(), GetParam().type != UseReportType::OldReport);
}

const std::vector<std::string> kLevelCounters{"starttimes|Proj_pemto", "starttimes_Proj_pemto|LevelModel",
                                              "levelstarttimes_Proj_pemto|12", "levelFirststarttimes_Proj_pemto|12"};
// The window event does not inherit the open level: its mode_level is 0 although level 12 has just
// started, and the 1500 passed in does not appear.
const std::vector<std::string> kNewEvents{
    std::string("game_start ") + kGameStartJson,
    R"(ui_close {"ui_name":"Win/ShopUI","mode_name":"","mode_level":0,"game_name":"Proj_pemto"})"};

// The old-only case spells out its own counters because they end in 3, unlike the shared list
// ending in 12.
INSTANTIATE_TEST_SUITE_P(
    Switches, ReportSwitch,
    ::testing::Values(SwitchCase{UseReportType::OldReport,
                                 {"starttimes|Proj_pemto", "starttimes_Proj_pemto|LevelModel",
                                  "levelstarttimes_Proj_pemto|3", "levelFirststarttimes_Proj_pemto|3"},
                                 {}},
                      SwitchCase{UseReportType::NewReport, {}, kNewEvents},
                      SwitchCase{UseReportType::ALL, kLevelCounters, kNewEvents}));

TEST_F(ReportManagerTest, GameEntrySendsStartFirstOnceAndTheGameBefore) {
    ReportManager::useReportType = UseReportType::NewReport;
    report()->StartMineGame();
    AppSetting::SetMineGameName("DwPuzzle");
    report()->StartMineGame();
    // Within one entry start_first precedes start. The total rises from 1 to 2 with the second
    // game, and game_name_last is empty until there is a game before.
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                               R"(start_first {"game_total":1,"game_name":"Proj_pemto"})",
                               R"(start {"game_name_last":"","game_name":"Proj_pemto"})",
                               R"(start_first {"game_total":2,"game_name":"DwPuzzle"})",
                               R"(start {"game_name_last":"Proj_pemto","game_name":"DwPuzzle"})"}));
    // Two of the four events use the count-once call, one for each game entered.
    EXPECT_EQ(native->CallCount("onNewEventOnlyOnce"), 2);
    EXPECT_TRUE(OldEvents().empty());
}

TEST_F(ReportManagerTest, LevelEventsNeedAnOpenLevel) {
    ReportManager::useReportType = UseReportType::NewReport;
    // With no level started, progress and pause are refused with an error and nothing is sent.
    // Quit has no such condition and still goes out below.
    report()->NewReportGameProgress(report()->GetNewReportJsonData<game_progress>());
    report()->NewReportGamePause(report()->GetNewReportJsonData<game_pause>());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "关卡进度[GameProgress]上报不合法，请先开始关卡GameStart上报"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "关卡暂停[GamePause]上报不合法，请先开始关卡GameStart上报"));
    EXPECT_TRUE(NewEvents().empty());
    report()->NewReportGameQuit(report()->GetNewReportJsonData<game_quit>());
    ASSERT_EQ(NewEvents().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(NewEvents()[0].rfind("game_quit ", 0), 0u);
}

TEST_F(ReportManagerTest, ASecondStartStopsTheFirstLevelTimer) {
    ReportManager::useReportType = UseReportType::NewReport;
    report()->StartGameModel("LevelModel");
    StartLevel12();
    // The id must be read before the second start replaces it, or there would be no way to ask
    // whether the first timer is gone.
    const int32_t first = report()->levelLoopTimerId();
    Run(10.0f);
    StartLevel12();
    Run(0.1f);
    auto time = GameFrameEntry::HaveModule<TimeModule>();
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->HasLoopTimer(first));
    native->ClearCalls();
    // The second timer reaches 31.1 seconds, which is one 30-second chunk. A surviving first timer
    // would stand at 41.1 and pass its own 30-second mark in this span, making the count 2.
    Run(31.0f);
    // One chunk of play time, from the second level's timer only.
    int chunks = 0;
    // The prefix keeps other new events, such as those of the mode started above, out of the
    // count.
    for (const std::string& e : NewEvents()) chunks += e.rfind("level_gaming ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(chunks, 1);
    // Falls back to empty text when no event was sent, so the check below fails with a message
    // instead of dereferencing null.
    const std::string last = native->LastCall("onNewEvent") ? native->LastCall("onNewEvent")->args[1].Get<std::string>() : "";
    EXPECT_NE(last.find(R"("_duration":30000,"activity_name":null)"), std::string::npos) << last;
}

TEST_F(ReportManagerTest, ModeTimerSendsItsLastChunkWhenTheModeChanges) {
    ReportManager::useReportType = UseReportType::ALL;
    // A name outside the known modes is accepted as Customize, and the name itself is still passed
    // on to the ads module's GameName.
    report()->StartGameModel("ChallengeLevelModel");
    EXPECT_EQ(AppSetting::mineGameModel(), MineGameModel::Customize);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "不属于正常模式：[ChallengeLevelModel]"));
    EXPECT_EQ(ads()->GameName, "Proj_pemto,ChallengeLevelModel");
    Run(12.5f);
    native->ClearCalls();
    // Changing the mode flushes the time played so far instead of waiting for a full chunk.
    report()->StartGameModel("None");
    Run(0.1f);
    EXPECT_TRUE(report()->GameModelLoopTimers().empty());
    ASSERT_TRUE(native->LastCall("onEventDuration"));
    EXPECT_EQ(native->LastCall("onEventDuration")->args[0].Get<std::string>(), "playtime_Proj_pemto");
    // The duration is in milliseconds; integer division turns about 12500 into 12 and so tolerates
    // a small frame error.
    EXPECT_EQ(native->LastCall("onEventDuration")->args[2].Get<int32_t>() / 1000, 12);
    EXPECT_EQ(OldEvents(), std::vector<std::string>{"playpeople_Proj_pemto|None"});
}

TEST_F(ReportManagerTest, AModeStoppedInTheFrameItStartedStopsReporting) {
    ReportManager::useReportType = UseReportType::ALL;
    report()->StartGameModel("LevelModel");
    ASSERT_EQ(report()->GameModelLoopTimers().size(), 1u);
    // Taken before the mode changes, because that empties the map holding the id.
    const int32_t timer = report()->GameModelLoopTimers().begin()->second;
    // No Run lies between start and stop, so the timer is cancelled before a single frame has
    // passed.
    report()->StartGameModel("None");
    EXPECT_TRUE(report()->GameModelLoopTimers().empty());
    native->ClearCalls();
    Run(95.0f);
    auto time = GameFrameEntry::HaveModule<TimeModule>();
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->HasLoopTimer(timer));
    // Counts mode time in both systems, since with ALL a leftover timer could report through
    // either one.
    int modeChunks = 0;
    for (const native::NativeCall& call : native->Calls()) {
        if (call.method == "onEventDuration" && call.args[0].Get<std::string>() == "playtime_Proj_pemto") ++modeChunks;
    }
    for (const std::string& e : NewEvents()) modeChunks += e.rfind("mode_gaming ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(modeChunks, 0);
}

TEST_F(ReportManagerTest, RecordsClearAndWriteTheirFlatForm) {
    // This is the shared record: the call without arguments at the end returns the same object,
    // while the one with true, true returns another. Values set on it therefore stay until
    // cleared.
    auto fresh = report()->GetNewReportJsonData<guide_start>(false, false);
    EXPECT_EQ(fresh->ToJsonText(),
              R"({"guide_id":null,"guide_count":0,"mode_name":null,"mode_level":0,"game_name":"Proj_pemto"})");
    fresh->mode_level = 4;
    // Clearing turns null text into "" and level 4 back into 0, but keeps game_name.
    fresh->ClearProperties();
    EXPECT_EQ(fresh->ToJsonText(),
              R"({"guide_id":"","guide_count":0,"mode_name":"","mode_level":0,"game_name":"Proj_pemto"})");
    // The flat form leaves out empty text and writes numbers as quoted strings, so a count of 0 is
    // still sent as "0".
    EXPECT_EQ(ReportHelper::ToNewReportJsonProperties(fresh), R"({"guide_count":"0","mode_level":"0","game_name":"Proj_pemto"})");
    EXPECT_EQ(report()->GetNewReportJsonData<video_noAds>()->GetEventKey(), "video_noAds");
    auto copy = report()->GetNewReportJsonData<guide_start>(true, true);
    EXPECT_NE(copy, fresh);
    EXPECT_EQ(report()->GetNewReportJsonData<guide_start>(), fresh);
}

TEST_F(ReportManagerTest, GuideCountsPerGuideShareCompleteAndSkip) {
    ReportManager::useReportType = UseReportType::NewReport;
    // Starts of guide 7 are counted separately from its endings: the second start reports 2, and
    // the skip also reports 2 because the completion before it used the same counter.
    report()->NewReportGuideStart(7, "guide", 2);
    report()->NewReportGuideStart(7, "guide", 2);
    report()->NewReportGuideComplete(7, "guide", 2);
    report()->NewReportGuideSkip(7, "guide", 2);
    std::vector<std::string> events = NewEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_NE(events[1].find(R"("guide_count":2)"), std::string::npos);
    EXPECT_NE(events[3].find(R"(guide_skip {"guide_id":"7","guide_count":2,"mode_name":"guide","mode_level":2)"),
              std::string::npos);
}

TEST_F(ReportManagerTest, OpenTimeIsFirstOnlyOnTheFirstRun) {
    report()->ReportGameStartTimes();
    report()->ReportGameStartTimes();
    std::vector<std::string> events = OldEvents();
    ASSERT_EQ(events.size(), 2u);
    // Only the beginning of the label is compared; what follows the underscore is left open. The
    // second call in the same run already counts as a later opening.
    EXPECT_EQ(events[0].rfind("OpenTime|firstOpentimes_", 0), 0u);
    EXPECT_EQ(events[1].rfind("OpenTime|Opentimes_", 0), 0u);
}

}  // namespace
}  // namespace GameFrame::testing
