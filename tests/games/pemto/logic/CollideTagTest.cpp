// Collider tag names and their CollideTag members, both ways.
#include <gtest/gtest.h>

#include <string>

#include "games/pemto/logic/Ball.h"

namespace Proj_pemto::Ball {
namespace {

// Checks the two GetTag overloads against each other: one turns a CollideTag into its text, the
// other turns text into a member. The first test takes a table of pairs through both directions
// and a round trip. The second gives texts and numbers from outside that table and expects None,
// so a caller can pass an arbitrary tag and still get a usable answer.
TEST(CollideTagTest, NamesAndMembersMapBothWays) {
    struct Case {
        const char* name;
        CollideTag tag;
    };
    const Case cases[] = {{"GameController", CollideTag::GameController},
                          {"Player", CollideTag::Player},
                          {"Tag1", CollideTag::Tag1},
                          {"Tag2", CollideTag::Tag2},
                          {"Tag3", CollideTag::Tag3},
                          {"Tag4", CollideTag::Tag4},
                          {"None", CollideTag::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CllideTagExpand::GetTag(c.tag), c.name);
        EXPECT_EQ(CllideTagExpand::GetTag(std::string(c.name)), c.tag);
        EXPECT_EQ(CllideTagExpand::GetTag(CllideTagExpand::GetTag(c.tag)), c.tag);
    }
}

TEST(CollideTagTest, OtherTextsAndValuesAreNone) {
    // Matching is exact: letter case and a trailing space count, so "tag1" and "Tag1 " both give
    // None.
    for (const char* text : {"tag1", "player", "", "Tag5", "Untagged", "Tag1 "}) {
        EXPECT_EQ(CllideTagExpand::GetTag(std::string(text)), CollideTag::None) << text;
    }
    EXPECT_EQ(CllideTagExpand::GetTag(static_cast<CollideTag>(7)), "None");
    EXPECT_EQ(CllideTagExpand::GetTag(static_cast<CollideTag>(-1)), "None");
}

}  // namespace
}  // namespace Proj_pemto::Ball
