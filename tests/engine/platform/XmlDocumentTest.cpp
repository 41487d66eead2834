/*
 * Checks how XmlDocument reads XML from text or from a file, and what it refuses. Parse and Load
 * give a result that tests as false when reading fails, and the reason goes to the log, where
 * LogCapture picks it up. From a document the tests reach the elements through Root, then read
 * names, attributes and text.
 */
#include "engine/platform/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/File.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

TEST(XmlDocument, ReadsProductTable) {
    test::LogCapture log;
    auto doc = XmlDocument::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<Products>
  <!-- prices in the local currency -->
  <Product id="coins_small" price="6"/>
  <Product id="coins_big" price="30" />
  <Bundle id="starter"/>
</Products>)");
    ASSERT_TRUE(doc);
    XmlElement root = doc->Root();
    EXPECT_EQ(root.Name(), "Products");
    // With a name, Children keeps only the elements of that name, two here. Without one it gives
    // all three elements, but not the comment or the whitespace between them.
    auto products = root.Children("Product");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].Attribute("id"), "coins_small");
    EXPECT_EQ(products[0].AttributeInt("price"), 6);
    EXPECT_EQ(products[1].Attribute("id"), "coins_big");
    EXPECT_EQ(products[1].AttributeInt("price"), 30);
    EXPECT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(log.errors(), 0);
}

TEST(XmlDocument, RefusesMalformedXmlWithPosition) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"unclosed", "<a>\n  <b></a>", "line 2"},
        {"empty", "", "No document element"},
        {"only a comment", "<!-- nothing -->", "No document element"},
        {"bad attribute", "<a x=1/>", "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Building a capture for each case resets the log, so the one error counted belongs to
        // this text alone.
        test::LogCapture log;
        EXPECT_FALSE(XmlDocument::Parse(c.text));
        EXPECT_EQ(log.errors(), 1);
        EXPECT_TRUE(log.HasError(c.error)) << log.entries().back().second;
    }
}

TEST(XmlDocument, RefusesAnyDoctype) {
    // The first text declares nothing and is still refused, so the rule covers the DOCTYPE itself.
    // Entities are declared inside it, so nested ones such as "b", four copies of eight letters,
    // are never expanded.
    const char* cases[] = {
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x \"boom\">]><a>&x;</a>",
        "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><lol>&b;</lol>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        test::LogCapture log;
        EXPECT_FALSE(XmlDocument::Parse(text));
        EXPECT_TRUE(log.HasError("DOCTYPE"));
    }
}

TEST(XmlDocument, DoctypeTextInsideCommentOrCdataIsFine) {
    test::LogCapture log;
    // A plain search for the DOCTYPE text would refuse this input; the check has to tell markup
    // from the contents of comments and CDATA.
    auto doc = XmlDocument::Parse("<!-- <!DOCTYPE x> --><a><![CDATA[<!DOCTYPE y>]]></a>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().Text(), "<!DOCTYPE y>");
}

TEST(XmlDocument, ExpandsOnlyPredefinedEntitiesAndCharacterReferences) {
    test::LogCapture log;
    // Character 65 is given in decimal and 42 in hexadecimal, for "A" and "B"; 233 becomes the two
    // UTF-8 bytes of "é". An unknown entity stays in the text as written, and parsing goes on.
    auto doc = XmlDocument::Parse(R"(<a t="&lt;&amp;&gt;&quot;&apos;">&#65;&#x42;&#233; &unknown;</a>)");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().Attribute("t"), "<&>\"'");
    EXPECT_EQ(doc->Root().Text(), "AB\xc3\xa9 &unknown;");
}

TEST(XmlDocument, LoadsFileAndNamesItInErrors) {
    test::LogCapture log;
    test::TempDir dir;
    File::WriteAllText(dir / "good.xml", "<a v=\"1\"/>");
    File::WriteAllText(dir / "bad.xml", "<a>");
    auto good = XmlDocument::Load(dir / "good.xml");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Root().AttributeInt("v"), 1);
    EXPECT_FALSE(XmlDocument::Load(dir / "bad.xml"));
    EXPECT_TRUE(log.HasError("bad.xml"));
    EXPECT_FALSE(XmlDocument::Load(dir / "missing.xml"));
    EXPECT_TRUE(log.HasError("missing.xml"));
}

TEST(XmlDocument, ElementsOutliveTheDocumentObject) {
    XmlElement child;
    {
        auto doc = XmlDocument::Parse("<a><b name=\"kept\"/></a>");
        ASSERT_TRUE(doc);
        // The document object is destroyed with this block, so the element must keep the tree
        // alive, its parent included.
        child = doc->Root().Child("b");
    }
    EXPECT_EQ(child.Attribute("name"), "kept");
    EXPECT_EQ(child.Parent().Name(), "a");
}

TEST(XmlDocument, Utf8BomIsAccepted) {
    // The first three bytes are the UTF-8 byte order mark, which must not count as text before the
    // root element.
    auto doc = XmlDocument::Parse("\xef\xbb\xbf<a>z\xc3\xa9</a>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().Text(), "z\xc3\xa9");
}

}  // namespace
}  // namespace engine
