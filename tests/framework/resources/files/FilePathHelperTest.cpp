/*
 * Checks how the path helper splits a path into parts, on plain strings and without the engine
 * fixture. Input that does not fit a method's pattern must give nullopt, not an empty string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/resources/files/FilePathHelper.h"

namespace GameFrame {
namespace {

// A dot alone is not enough: "name.ext" has no separator and gives nullopt. Without a dot the
// length counts: "x/abc" gives "c", "x/ab" nothing.
TEST(FilePathHelper, GetExNameTakesTheTailAfterANamedPart) {
    const struct {
        const char* path;
        std::optional<std::string> ext;
    } cases[] = {
        {"/dir/name.ext", "ext"},  {"/dir/name", "name"},  {"name.ext", std::nullopt},
        {"C:\\d\\t.json", "json"}, {"/a/b.c.d", "d"},      {"/a/b.", std::nullopt},
        {"/ab", std::nullopt},     {"x/ab", std::nullopt}, {"x/abc", "c"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilePathHelper::GetExName(c.path), c.ext);
    }
}

TEST(FilePathHelper, NamePartsFollowTheirPatterns) {
    // The cut is at the first dot, so "a.b.c" leaves "a", not "a.b".
    EXPECT_EQ(FilePathHelper::RemoveExName("a.b.c"), "a");
    EXPECT_EQ(FilePathHelper::RemoveExName("abc"), "abc");
    EXPECT_EQ(FilePathHelper::GetFileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(FilePathHelper::GetFileName("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(FilePathHelper::GetFileName("c.txt"), std::nullopt);
    EXPECT_EQ(FilePathHelper::GetFileName("a/"), std::nullopt);
    // Only the backslash form matches; the same name after a forward slash gives nullopt.
    EXPECT_EQ(FilePathHelper::GetTableName("D:\\cfg\\ItemConfig.json"), "ItemConfig");
    EXPECT_EQ(FilePathHelper::GetTableName("cfg/ItemConfig.json"), std::nullopt);
    EXPECT_EQ(FilePathHelper::GetPackName("D:\\res\\ui"), "ui");
    EXPECT_EQ(FilePathHelper::GetPackName("D:\\res\\ui.pack"), std::nullopt);
}

}  // namespace
}  // namespace GameFrame
