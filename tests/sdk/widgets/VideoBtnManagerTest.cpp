/*
 * Checks the lookup of video button rows by id and their reading from JSON. The manager shares the
 * installed table instead of copying it, and a row that is not found gives null and an info line
 * in the log.
 */
#include "sdk/widgets/VideoBtnManager.h"

#include <gtest/gtest.h>

#include "engine/reflect/Json.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class VideoBtnManagerTest : public engine::testing::EngineTest {};

TEST_F(VideoBtnManagerTest, WithoutATableLogsTheMissingRowAndGivesNothing) {
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(7), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "未找到视频按钮数据===[7]"));
}

TEST_F(VideoBtnManagerTest, TheInstalledMapIsTheTableItself) {
    auto table = std::make_shared<VideoBtnManager::Table>();
    (*table)[1] = VideoBtnData{1, VideFlag::Flag2, BtnShowType::MultipleShow, 3, "a", "b", "gold"};
    // Shares ownership of the map, so row 2, added below after this call, is found without
    // installing the table again.
    VideoBtnManager::SetVideoBtnData(table);
    ASSERT_NE(VideoBtnManager::GetVideoBtnData(1), nullptr);
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1)->showType, BtnShowType::MultipleShow);
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(2), nullptr);

    (*table)[2] = VideoBtnData{2, VideFlag::Flag3, BtnShowType::Condition, 0, "", "", "box"};
    ASSERT_NE(VideoBtnManager::GetVideoBtnData(2), nullptr);
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(2)->ReportLable, "box");

    // Installing another table replaces the old one entirely; rows are not merged, so id 1 is
    // gone.
    VideoBtnManager::SetVideoBtnData(std::make_shared<VideoBtnManager::Table>());
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1), nullptr);
}

// Enum fields are given as numbers: videFlag 1 becomes Flag2 and showType 2 becomes MultipleShow.
// Reordering those enumerators would change the meaning of existing table data.
TEST_F(VideoBtnManagerTest, RowsMapFromTableJsonByFieldName) {
    VideoBtnData row;
    ASSERT_TRUE(engine::FromJsonText(
        R"({"id": 4, "videFlag": 1, "showType": 2, "AudioId": 9, "Video_param1": "x", "Video_param2": "", "ReportLable": "r"})",
        row));
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.videFlag, VideFlag::Flag2);
    EXPECT_EQ(row.showType, BtnShowType::MultipleShow);
    EXPECT_EQ(row.AudioId, 9);
    EXPECT_EQ(row.ReportLable, "r");
}

}  // namespace
}  // namespace GameFrame
