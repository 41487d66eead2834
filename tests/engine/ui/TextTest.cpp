#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

class TextTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        auto canvas = engine::testing::ui::CreateCanvas();
        label = GameObject::CreateUI("Label", canvas->transform())->AddComponent<Text>();
        label->rectTransform()->SetSizeDelta({200, 100});
        label->fontSize = 20;
    }
    Ref<Text> label;
};

TEST_F(TextTest, PreferredWidthUsesTheGlyphMetricAndIgnoresMarkup) {
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"abcd", 40},
        {"金币", 40},
        {"<color=#FF0000>+100</color>", 40},
        {"<b>ab</b>\nabcdef", 60},
        {"<unknown>", 90},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->SetText(c.text);
        EXPECT_FLOAT_EQ(label->preferredWidth(), c.width);
    }
    label->supportRichText = false;
    label->SetText("<b>a</b>");
    EXPECT_FLOAT_EQ(label->preferredWidth(), 80);
    EXPECT_EQ(label->text(), "<b>a</b>");
}

TEST_F(TextTest, MeshHasOneQuadPerCharacterOfTheStringInQuadOrder) {
    label->alignment = TextAnchor::UpperLeft;
    // 15 characters of markup, "ab", 8 of markup, a line feed, "c": 27 quads.
    label->SetText("<color=#FF0000>ab</color>\nc");
    const VertexHelper& vh = label->mesh();
    ASSERT_EQ(vh.currentVertCount(), 27 * 4);
    ASSERT_EQ(vh.currentIndexCount(), 27 * 6);
    EXPECT_EQ(std::vector<int32_t>(vh.indices().begin(), vh.indices().begin() + 6),
              (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
    // Markup draws nothing: an empty quad at the pen.
    EXPECT_EQ(vh.GetVertex(0).position, vh.GetVertex(2).position);
    // Rect is 200 x 100 around a centred pivot: "a" has its top-left corner at (-100, 50).
    const int a = 15 * 4;
    EXPECT_EQ(vh.GetVertex(a + 0).position, Vector3(-100, 50, 0));
    EXPECT_EQ(vh.GetVertex(a + 1).position, Vector3(-90, 50, 0));
    EXPECT_EQ(vh.GetVertex(a + 2).position, Vector3(-90, 30, 0));
    EXPECT_EQ(vh.GetVertex(a + 3).position, Vector3(-100, 30, 0));
    // The line feed is empty; "c" starts one line height lower.
    EXPECT_EQ(vh.GetVertex(25 * 4).position, vh.GetVertex(25 * 4 + 2).position);
    EXPECT_EQ(vh.GetVertex(26 * 4).position, Vector3(-100, 30, 0));
}

TEST_F(TextTest, CharactersTheLayoutDropsAndWideCodePointsKeepTheirQuads) {
    label->alignment = TextAnchor::UpperLeft;
    label->supportRichText = false;
    label->SetText("<b>x\U0001F600");
    // Without rich text the tag is text; the emoji counts twice, as its 16-bit length does.
    EXPECT_EQ(label->mesh().currentVertCount(), (4 + 2) * 4);
    label->verticalOverflow = Text::VerticalWrapMode::Truncate;
    label->SetText("a\nb\nc\nd\ne\nf");  // 6 lines of 20 in a rect 100 high: the last one is cut
    EXPECT_EQ(label->mesh().currentVertCount(), 11 * 4);
}

TEST_F(TextTest, WrapsAtTheRectWidthAndBestFitShrinks) {
    label->SetText("aaaaaaaaaaaaaaaaaaaaaaaaa");  // 25 * 10 = 250 > 200
    EXPECT_EQ(label->LayoutLines(20).size(), 2u);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 40);
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(label->LayoutLines(20).size(), 1u);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 30;
    EXPECT_EQ(label->resolvedFontSize(), 16);
}

}  // namespace
}  // namespace engine::UI
