/*
 * Checks that PlayStatisticsHolder hands out one shared record, which starts empty and is replaced
 * by an empty one when the engine restarts.
 */
#include "framework/kernel/widgets/PlayStatisticsHolder.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class PlayStatisticsHolderTest : public engine::testing::EngineTest {};

TEST_F(PlayStatisticsHolderTest, OneRecordPerRunStartingEmpty) {
    PlayStatistics& record = PlayStatisticsHolder::GetRecord();
    EXPECT_TRUE(record.GameIsplayed.empty());
    EXPECT_TRUE(record.lastGameName.empty());
    EXPECT_TRUE(record.StartguideCount.empty());
    record.lastGameName = "DwPuzzle";
    // Indexing creates the missing entry at zero, so the count becomes 1.
    record.CompleteguideCount[3] += 1;
    EXPECT_EQ(&PlayStatisticsHolder::GetRecord(), &record);
    EXPECT_EQ(PlayStatisticsHolder::GetRecord().CompleteguideCount.at(3), 1);

    RestartEngine();
    // Fetches the record again, because the reference taken before the restart may no longer be
    // valid.
    EXPECT_TRUE(PlayStatisticsHolder::GetRecord().lastGameName.empty());
}

}  // namespace
}  // namespace GameFrame
