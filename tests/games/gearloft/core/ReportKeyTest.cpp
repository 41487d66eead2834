/*
 * Pins the literal text behind a set of report keys, so a change to a key's string fails here even
 * when its identifier stays the same.
 */
#include "games/gearloft/core/report/ReportKey.h"

#include <gtest/gtest.h>

#include <string>

namespace Proj_Gearloft {
namespace {

// Keys whose text differs from their name: analytics dashboards match these exact labels.
TEST(ReportKey, TextsThatDifferFromTheirNames) {
    // Leading spaces, missing prefixes, trailing underscores and the {0}_{1} placeholders all
    // belong to the expected text, so tidying one of them here or in the key breaks the match.
    const std::pair<std::string, std::string> cases[] = {
        {ReportKey::Day0_Gift_Show_, " Day0_Gift_Show_"},
        {ReportKey::Day0_Gift_Purchase_, " Day0_Gift_Purchase_"},
        {ReportKey::Day0_Market_Purchase_, " Day0_Market_Purchase_"},
        {ReportKey::Day0_DailyTask_Progress_, "_DailyTask_Progress_"},
        {ReportKey::_Item_Mag_3_n, "Day0_Item_Mag_3_"},
        {ReportKey::Day0_Box_Use_Extra_ID, "Day0_Box_UseExtra_"},
        {ReportKey::Day0_TotalLogIn_Progress_section, "Day0_TotalLogIn_Progress_"},
        {ReportKey::Day0_Map_Purchase, "Day0_Map_Purchase_{0}_{1}"},
        {ReportKey::Day0_Autoshow_Show_ColdN, "Day0_Autoshow_Show_Cold"},
        {ReportKey::_Guide_Progress_, "_Guide_Progress_"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(key, text);
}

}  // namespace
}  // namespace Proj_Gearloft
