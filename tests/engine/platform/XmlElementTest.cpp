/*
 * Checks how elements of a parsed XML document answer for attributes, children and text, including
 * when something is missing or malformed. The fixture parses one small document before each of its
 * tests and keeps the root, from which the tests navigate, while a log capture counts errors.
 * Absence is silent and yields defaults, but a number that cannot be read yields the default and
 * one logged error. The last test builds its own very deep document.
 */
#include "engine/platform/XmlElement.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/XmlDocument.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

class XmlElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsed = XmlDocument::Parse(R"(<Shop open="yes">
  <Item id="a" price="6" scale="1.5" bad="6x" big="99999999999" padded=" 7 "/>
  <Note>Hello <b>bold</b> world<![CDATA[ & more]]></Note>
  <Item id="b"/>
</Shop>)");
        // A fatal failure here keeps the test body from running on an empty root_. The parse
        // result is a local, so root_ must stay usable after it is gone.
        ASSERT_TRUE(parsed);
        root_ = parsed->Root();
    }
    test::LogCapture log_;
    XmlElement root_;
};

TEST_F(XmlElementTest, AttributesByNameWithDefaults) {
    XmlElement item = root_.Child("Item");
    EXPECT_TRUE(item.HasAttribute("id"));
    EXPECT_FALSE(item.HasAttribute("missing"));
    EXPECT_EQ(item.Attribute("id"), "a");
    EXPECT_EQ(item.Attribute("missing"), "");
    EXPECT_EQ(item.Attribute("missing", "dflt"), "dflt");
    EXPECT_EQ(item.AttributeInt("price"), 6);
    EXPECT_EQ(item.AttributeInt("missing", -1), -1);
    EXPECT_EQ(item.AttributeInt("padded"), 7);
    EXPECT_DOUBLE_EQ(item.AttributeDouble("scale"), 1.5);
    EXPECT_DOUBLE_EQ(item.AttributeDouble("price"), 6.0);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(XmlElementTest, MalformedNumbersGiveDefaultAndLog) {
    XmlElement item = root_.Child("Item");
    struct Case {
        const char* attribute;
    };
    // None of these reads as an int: 6x has trailing text, 99999999999 is past 2147483647, 1.5 has
    // a fraction and "a" is no number.
    const Case cases[] = {{"bad"}, {"big"}, {"scale"}, {"id"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        log_.Clear();
        EXPECT_EQ(item.AttributeInt(c.attribute, 42), 42);
        EXPECT_EQ(log_.errors(), 1);
        EXPECT_TRUE(log_.HasError(c.attribute));
    }
    log_.Clear();
    EXPECT_DOUBLE_EQ(item.AttributeDouble("bad", 2.5), 2.5);
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(XmlElementTest, AttributesListedInDocumentOrder) {
    auto attrs = root_.Child("Item").Attributes();
    ASSERT_EQ(attrs.size(), 6u);
    EXPECT_EQ(attrs[0], (std::pair<std::string, std::string>{"id", "a"}));
    EXPECT_EQ(attrs[5].first, "padded");
}

TEST_F(XmlElementTest, ChildrenByNameSkipTextAndComments) {
    auto items = root_.Children("Item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Attribute("id"), "b");
    // Two Item elements and one Note make 3; the whitespace between them is not counted.
    EXPECT_EQ(root_.Children().size(), 3u);
    EXPECT_TRUE(root_.Children("Nothing").empty());
    EXPECT_EQ(root_.Child("Item"), items[0]);
    EXPECT_EQ(items[0].Parent(), root_);
    EXPECT_FALSE(root_.Parent());
}

TEST_F(XmlElementTest, TextIsOwnTextInnerTextIncludesDescendants) {
    XmlElement note = root_.Child("Note");
    // The text inside b is left out, so the spaces on either side of it meet. The CDATA part
    // counts as text.
    EXPECT_EQ(note.Text(), "Hello  world & more");
    EXPECT_EQ(note.InnerText(), "Hello bold world & more");
    EXPECT_EQ(root_.Child("Item").Text(), "");
}

TEST_F(XmlElementTest, MissingElementAnswersWithDefaults) {
    // Lookups can be chained without checks, because a child of a missing element is again a
    // missing element.
    XmlElement missing = root_.Child("Nothing").Child("Deeper");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.Name(), "");
    EXPECT_EQ(missing.Attribute("id", "d"), "d");
    EXPECT_EQ(missing.AttributeInt("id", 3), 3);
    EXPECT_TRUE(missing.Children().empty());
    EXPECT_TRUE(missing.Attributes().empty());
    EXPECT_EQ(missing.InnerText(), "");
    EXPECT_FALSE(missing.Parent());
    EXPECT_FALSE(XmlElement());
    EXPECT_EQ(log_.errors(), 0);
}

TEST(XmlInnerText, DeepNestingIsWalkedWithoutRecursion) {
    // Deep enough to overflow the stack of a recursive walk, even under ASan.
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<a>x";
    text += "<b>y</b>";
    for (int i = 0; i < kDepth; ++i) text += "z</a>";
    auto doc = XmlDocument::Parse(text);
    ASSERT_TRUE(doc);
    const std::string inner = doc->Root().InnerText();
    EXPECT_EQ(inner.size(), 2u * kDepth + 1);
    // The text is 200000 x, one y and 200000 z, so five characters from 199998 on are two x, the y
    // and two z.
    EXPECT_EQ(inner.substr(kDepth - 2, 5), "xxyzz");
}

}  // namespace
}  // namespace engine
