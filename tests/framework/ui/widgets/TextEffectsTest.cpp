/*
 * Checks the vertices that the text effects leave in a label's mesh. SetUp puts a label with font
 * size 20 under a canvas; a test then adds an effect, sets the text and reads mesh(). Effect
 * settings are plain members, so a test that changes one later marks the label dirty or sets a new
 * text before it reads the mesh again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/TextSpacing.h"
#include "framework/ui/widgets/TextVerticalGradientThreeColor.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"
#include "framework/ui/widgets/TextWave.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Color32;
using engine::Ref;

class TextEffectsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::UI::Canvas>();
        go = engine::GameObject::CreateUI("Label", canvas->transform());
        go->transform().As<engine::RectTransform>()->SetSizeDelta({400, 200});
        label = go->AddComponent<engine::UI::Text>();
        label->fontSize = 20;
        label->alignment = engine::UI::TextAnchor::UpperLeft;
    }
    Ref<engine::GameObject> go;
    Ref<engine::UI::Text> label;
};

TEST_F(TextEffectsTest, TwoColorGradientRunsOnceFromTheLowestToTheHighestVertex) {
    auto gradient = go->AddComponent<TextVerticalGradientTwoColor>();
    label->SetText("ab\ncd");
    const auto& vh = label->mesh();
    // Top of line one is the top colour, the bottom of line two the bottom colour.
    EXPECT_EQ(vh.GetVertex(0).color, Color32(255, 255, 255, 255));
    // Quad 3 is "c", because the line break fills quad 2. Vertex 2 of a quad lies on its lower
    // edge.
    EXPECT_EQ(vh.GetVertex(4 * 3 + 2).color, Color32(0, 0, 0, 255));
    // The shared edge of the two lines lies half way up: the mid colour.
    EXPECT_EQ(vh.GetVertex(2).color, Color32(127, 127, 127, 255));
    // Channels are cut down, not rounded: half of 127 is 63.5 and gives 63, just as half of 255
    // gave 127 above.
    EXPECT_EQ(TextVerticalGradientTwoColor::Lerp({0, 0, 0, 255}, {127, 127, 127, 255}, 0.5f), Color32(63, 63, 63, 255));
    // At 0 the bottom colour reaches even the highest vertex; at 1 the top colour reaches the
    // lowest. Writing the field does not rebuild the mesh, so SetVerticesDirty has to follow.
    gradient->center = 0;
    label->SetVerticesDirty();
    EXPECT_EQ(label->mesh().GetVertex(0).color, Color32(0, 0, 0, 255));
    gradient->center = 1;
    label->SetVerticesDirty();
    EXPECT_EQ(label->mesh().GetVertex(4 * 3 + 2).color, Color32(255, 255, 255, 255));
}

TEST_F(TextEffectsTest, ThreeColorGradientCutsEveryCharacterIntoFiveBands) {
    auto gradient = go->AddComponent<TextVerticalGradientThreeColor>();
    label->SetText("a");
    const auto& vh = label->mesh();
    // Each band is two triangles with unshared corners: 5 * 6 = 30 vertices. Band n therefore
    // starts at vertex 6n, which puts bands 2 and 4 at 12 and 24.
    ASSERT_EQ(vh.currentVertCount(), 30);
    ASSERT_EQ(vh.currentIndexCount(), 30);
    // Band 0 runs from the top corners to the edge at 85 % of the 20-unit quad.
    const float top = vh.GetVertex(0).position.y;
    EXPECT_FLOAT_EQ(vh.GetVertex(2).position.y, top - 20 + 20 * 0.85f);
    EXPECT_EQ(vh.GetVertex(0).color, Color32(255, 0, 0, 255));
    EXPECT_EQ(vh.GetVertex(12 + 2).color, Color32(0, 0, 255, 255));
    EXPECT_EQ(vh.GetVertex(24 + 2).color, Color32(0, 255, 0, 255));

    gradient->colorTop = engine::Color(1, 1, 1, 1);
    gradient->MultiplyTextColor = true;
    label->SetColor(engine::Color(1, 1, 1, 128.0f / 255));
    label->SetText("a<b>b</b>");
    const auto& many = label->mesh();
    // Tag characters count too: "a<b>b</b>" has 1 + 3 + 1 + 4 = 9, each cut into 30 vertices.
    EXPECT_EQ(many.currentVertCount(), 9 * 30);
    // The values match a product divided by 256 and cut down: 255 * 255 / 256 gives 254, and 255 *
    // 128 / 256 gives 127. Vertex 2, on the band's inner edge, keeps its white and full alpha
    // without the multiplication.
    EXPECT_EQ(many.GetVertex(0).color, Color32(254, 254, 254, 127));
    EXPECT_EQ(many.GetVertex(2).color, Color32(255, 255, 255, 255));
    EXPECT_EQ(TextVerticalGradientThreeColor::Multiply({255, 255, 255, 255}, {255, 255, 255, 255}),
              Color32(254, 254, 254, 254));
}

TEST_F(TextEffectsTest, SpacingShiftsEachCharacterOfALineByItsIndex) {
    auto spacing = go->AddComponent<TextSpacing>();
    spacing->_textSpacing = 10;
    label->SetText("abc");
    const auto& one = label->mesh();
    // Glyphs lie 10 units apart and character i moves by i spacings: 10 + 1 * 10 for "b", 20 + 2 *
    // 10 for "c".
    EXPECT_FLOAT_EQ(one.GetVertex(4).position.x - one.GetVertex(0).position.x, 10 + 10);
    EXPECT_FLOAT_EQ(one.GetVertex(8).position.x - one.GetVertex(0).position.x, 20 + 20);

    label->SetText("ab\ncd");
    auto lines = TextSpacing::LinesOf({2, 2});
    ASSERT_EQ(lines.size(), 2u);
    // Six indices per character, with the line break counted in its own line: 3 * 6 = 18 gives 0
    // to 17, and the last line's 2 * 6 = 12 gives 18 to 29.
    EXPECT_EQ(lines[0].EndVertexIndex(), 17);
    EXPECT_EQ(lines[1].StartVertexIndex(), 18);
    EXPECT_EQ(lines[1].EndVertexIndex(), 29);
    const auto& two = label->mesh();
    // "c" (quad 3) starts its line and stays; "d" (quad 4) moves by one spacing.
    EXPECT_FLOAT_EQ(two.GetVertex(12).position.x, two.GetVertex(0).position.x);
    EXPECT_FLOAT_EQ(two.GetVertex(16).position.x, two.GetVertex(0).position.x + 10 + 10);
}

TEST_F(TextEffectsTest, SpacingWithoutATextLogsAndLeavesTheMesh) {
    auto other = engine::GameObject::CreateUI("Picture", go->transform()->parent());
    auto image = other->AddComponent<engine::UI::Image>();
    other->AddComponent<TextSpacing>();
    EXPECT_EQ(image->mesh().currentVertCount(), 4);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Missing Text component"));
}

TEST_F(TextEffectsTest, WaveCapturesTheFirstMeshOnlyAndLeavesItUnchanged) {
    auto wave = go->AddComponent<TextWave>();
    wave->InitStr("hello");
    label->SetText("hello");
    const auto& vh = label->mesh();
    EXPECT_EQ(vh.GetVertex(0).color, Color32(255, 255, 255, 255));
    // Five characters with four vertices each; the width from left to right is shared out among
    // five bands.
    EXPECT_EQ(wave->captured().size(), 20u);
    EXPECT_EQ(wave->bands().size(), 5u);
    EXPECT_EQ(wave->bandIndices().size(), 5u);
    EXPECT_FLOAT_EQ(wave->bandWidth(), (wave->right() - wave->left()) / 5);
    label->SetText("hello world");
    // The result is dropped: the call is there to have the mesh built for the longer text, so that
    // a second capture would show as more than 20 vertices.
    label->mesh();
    EXPECT_EQ(wave->captured().size(), 20u);
}

}  // namespace
}  // namespace GameFrame
