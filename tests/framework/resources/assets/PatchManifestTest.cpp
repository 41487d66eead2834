/*
 * Parses manifest text into a header and a table of bundles, and checks the lookups made on that
 * table. The first line carries the resource version and its text, and the lines after it carry
 * one bundle each. The constructor and the static Parse read the same format, but Parse also
 * reports failure through an error string.
 */
#include "framework/resources/assets/PatchManifest.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class PatchManifestTest : public engine::testing::EngineTest {};

TEST_F(PatchManifestTest, HeaderFieldCountMarksTheLead) {
    struct Case {
        const char* header;
        int32_t version;
        const char* text;
        bool lead;
    };
    // Two or three header fields leave IsEncrypAB false and a fourth sets it. The number may have
    // spaces around it, while a carriage return without a line feed stays in the text.
    const Case cases[] = {
        {"7|any", 7, "any", false},
        {"7|any|x", 7, "any", false},
        {"7|any|x|y", 7, "any", true},
        {" 8 |v\r", 8, "v\r", false},
        {"9", 9, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        PatchManifest m(c.header);
        EXPECT_EQ(m.ResourceVersion, c.version);
        EXPECT_EQ(m.ResourceVersionData, c.text);
        EXPECT_EQ(m.IsEncrypAB, c.lead);
    }
}

TEST_F(PatchManifestTest, ElementVersionComesFromAFifthFieldOnly) {
    // Only b has exactly five fields, so it alone uses its own version, 9. With four fields (a) or
    // six (c) the header's 7 applies, and d, with three, is skipped.
    PatchManifest m("7|t\r\na|fa|m1|10\r\nb|fb|m2|20|9\nc|fc|m3|30|9|extra\nd|fd|m4\n\n");
    ASSERT_EQ(m.DicPatchInfo().size(), 3u);
    EXPECT_EQ(m.DicPatchInfo().at("a").Version, 7);
    EXPECT_EQ(m.DicPatchInfo().at("a").Size, 10u);
    EXPECT_EQ(m.DicPatchInfo().at("b").Version, 9);
    EXPECT_EQ(m.DicPatchInfo().at("c").Version, 7);
    EXPECT_FALSE(m.ContainsByBundleName("d"));
}

TEST_F(PatchManifestTest, WrittenElementReadsBack) {
    // The size is the largest 64-bit unsigned value and the version is negative, so a narrower or
    // signed size would not survive the round trip.
    PatchElement e{"data/config.vorix3d", "abc.vorix3d", "0aF", 18446744073709551615ull, -3};
    PatchManifest m("1|x\n" + e.GetFileString());
    PatchElement back;
    ASSERT_TRUE(m.TryGetValue(e.EName, back));
    EXPECT_EQ(back, e);
}

TEST_F(PatchManifestTest, CheckVerAndContainsByMD5) {
    PatchManifest m("1|x\na|fa|abc|1|5");
    // The manifest holds a at version 5. The result is 1 for an unknown name or a higher version
    // asked for (6), 0 for the same version, and 2 for a lower one (4).
    EXPECT_EQ(m.CheckVer({"z", "", "", 0, 5}), 1);
    EXPECT_EQ(m.CheckVer({"a", "", "", 0, 6}), 1);
    EXPECT_EQ(m.CheckVer({"a", "", "", 0, 5}), 0);
    EXPECT_EQ(m.CheckVer({"a", "", "", 0, 4}), 2);
    EXPECT_TRUE(m.ContainsByMD5({"a", "", "abc", 0, 0}));
    // The hash comparison is case sensitive.
    EXPECT_FALSE(m.ContainsByMD5({"a", "", "ABC", 0, 0}));
    EXPECT_FALSE(m.ContainsByMD5({"b", "", "abc", 0, 0}));
}

TEST_F(PatchManifestTest, MalformedNumbersOrRepeatedNamesFailTheWholeRead) {
    // In order: a version that is no number, a negative size, an element version that is no
    // number, a name listed twice, and a version too large for 32 bits.
    for (const char* text : {"x|t", "1|t\na|f|m|-1", "1|t\na|f|m|1|v", "1|t\na|f|m|1\na|g|m|2",
                             "99999999999|t"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(PatchManifest::Parse(text, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(PatchManifestTest, EmptyTextGivesAnEmptyManifest) {
    PatchManifest m("");
    EXPECT_TRUE(m.DicPatchInfo().empty());
    EXPECT_EQ(m.ResourceVersion, 0);
    EXPECT_TRUE(log().Contains("清单文件为空"));
}

}  // namespace
}  // namespace GameFrame
