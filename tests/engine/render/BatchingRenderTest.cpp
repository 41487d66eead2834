// How many draw calls a frame takes, and that batched drawing shows what each
// graphic or mesh asks for: plain colours beside labels, a change made between
// frames, meshes that share a look drawn as one instanced call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

using UI::Image;

// Makes a 16 by 16 image with no sprite, so its colour alone decides its pixels and a sample at
// the centre lies well inside it.
Ref<Image> Plain(const Ref<GameObject>& canvas, const std::string& name, Vector2 center, Color color) {
    auto image = ui::CreateImage(name.c_str(), canvas, center, {16, 16})->GetComponent<Image>();
    image->SetColor(color);
    return image;
}

Ref<UI::Text> Label(const Ref<GameObject>& canvas, const std::string& name, Vector2 center,
                    const std::string& text) {
    auto go = ui::CreateImage(name.c_str(), canvas, center, {60, 20});
    // The helper's object arrives with an Image. Removing it at once leaves the text as the
    // object's only graphic, so no filled box adds to the counts or hides the glyphs.
    Object::DestroyImmediate(go->GetComponent<Image>());
    auto label = go->AddComponent<UI::Text>();
    label->fontSize = 14;
    label->SetText(text);
    return label;
}

// A sprite over a texture of one colour of its own.
Ref<Sprite> SolidSprite(const char* name, Color color) {
    auto tex = Texture2D::Create(4, 4, true, name);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, color);
    }
    return Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), name, 100.0f, Vector4());
}

// Picture rows run down; UI positions run up.
int Row(const Render::PixelImage& shot, float y) {
    // The extra 1 is there because rows count from zero: in a picture 120 high, y 100 becomes row
    // 19.
    return shot.height - 1 - static_cast<int>(y);
}

class BatchingRenderTest : public RenderTest {};

TEST_F(BatchingRenderTest, PlainImagesBetweenLabelsGoOutInOneDrawAndKeepTheirColours) {
    MakeRenderer(200, 120);
    auto canvas = ui::CreateCanvas("Canvas");
    const Color colors[] = {Color::red(), Color::green(), Color::blue(), Color(1, 1, 0, 1),
                            Color(0.5f, 0.25f, 1, 1)};
    std::vector<Vector2> centers;
    for (int i = 0; i < 10; ++i) {
        // Centres are 18 apart and squares 16 wide, which leaves a gap of 2. The last centre is 12
        // + 18 * 9 = 174, so its square ends at 182, inside the width of 200.
        const Vector2 c(12.0f + 18.0f * static_cast<float>(i), 100.0f);
        Plain(canvas, "Swatch" + std::to_string(i), c, colors[i % 5]);
        centers.push_back(c);
        // True for i = 2, 5 and 8, which puts three labels between swatches in drawing order, at
        // heights 32, 50 and 68. Their boxes stay below the swatches, so the colour samples are
        // not covered.
        if (i % 3 == 2)
            Label(canvas, "Label" + std::to_string(i), {100, 20.0f + 6.0f * static_cast<float>(i)},
                  "金币 42");
    }
    auto shot = Shoot();
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    // Ten swatches and three labels. Counting them guards against a low draw count that comes from
    // graphics being skipped.
    EXPECT_EQ(renderer_->stats().uiGraphics, 13);
    // A plain image reads no texture: exactly its colour, even when the batch uses the glyph atlas.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i));
        const Color32 c = ToColor32(colors[i % 5]);
        // Packs the channels as 0xRRGGBB to match the sampled pixel; alpha is left out.
        const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        EXPECT_TRUE(Near(shot, static_cast<int>(centers[i].x), Row(shot, centers[i].y), rgb, 0))
            << std::hex << Rgb(shot, static_cast<int>(centers[i].x), Row(shot, centers[i].y));
    }
    // The first label shows: some pixel of its box is lit.
    int lit = 0;
    // The label for i = 2 is centred at (100, 32) and measures 60 by 20, hence x from 70 to 129
    // and y from 22 to 41.
    for (int y = 22; y < 42; ++y) {
        for (int x = 70; x < 130; ++x) lit += Rgb(shot, x, Row(shot, static_cast<float>(y))) != 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 0);
}

TEST_F(BatchingRenderTest, AnUnchangedFrameDrawsTheSameAndAChangeShowsOnTheNextFrame) {
    MakeRenderer(120, 60);
    auto canvas = ui::CreateCanvas("Canvas");
    auto left = Plain(canvas, "Left", {30, 30}, Color::red());
    auto right = Plain(canvas, "Right", {90, 30}, Color::green());
    Label(canvas, "Label", {60, 10}, "Go");
    const auto first = Shoot();
    const auto second = Shoot();
    // Comparing every byte shows that a frame with nothing changed repeats the picture exactly.
    EXPECT_EQ(first.rgba, second.rgba);
    right->SetColor(Color::blue());
    auto third = Shoot();
    EXPECT_TRUE(Near(third, 90, Row(third, 30), 0x0000FF, 0)) << std::hex << Rgb(third, 90, Row(third, 30));
    EXPECT_TRUE(Near(third, 30, Row(third, 30), 0xFF0000, 0));
    // Moves the red square up from y 30 to y 50 without touching its colour, so position changes
    // are tested apart from colour changes.
    left->rectTransform()->SetAnchoredPosition(left->rectTransform()->anchoredPosition() + Vector2(0, 20));
    auto fourth = Shoot();
    EXPECT_TRUE(Near(fourth, 30, Row(fourth, 50), 0xFF0000, 0))
        << std::hex << Rgb(fourth, 30, Row(fourth, 50));
    // The old square spanned y 22 to 38 and the new one spans 42 to 58. They do not overlap, so
    // black here means that nothing of the old position is still drawn.
    EXPECT_TRUE(Near(fourth, 30, Row(fourth, 30), 0x000000, 0))
        << std::hex << Rgb(fourth, 30, Row(fourth, 30));
}

TEST_F(BatchingRenderTest, ATextureChangeSplitsTheBatchAndPlainImagesJoinEitherSide) {
    // Each sprite has its own texture, so going from one to the other forces a new draw.
    const auto red = SolidSprite("red", Color::red());
    const auto blue = SolidSprite("blue", Color::blue());
    // Each letter is one image in drawing order: r and b show those sprites, p is plain.
    const struct {
        // Plain images never add a draw: rpb needs 2, one for each texture, and pbpbp needs 1
        // because blue is its only texture. In rbr the two reds are not merged across the blue,
        // since that would change the drawing order, so it takes 3.
        const char* order;
        int drawCalls;
    } cases[] = {
        {"ppp", 1}, {"rrr", 1}, {"prp", 1}, {"rpr", 1}, {"rbr", 3}, {"rpb", 2}, {"pbpbp", 1}, {"brpp", 2},
    };
    MakeRenderer(160, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        auto canvas = ui::CreateCanvas("Canvas");
        const std::string order = c.order;
        for (size_t i = 0; i < order.size(); ++i) {
            // White leaves a sprite's own colour unchanged when it tints it, and makes a plain
            // image show as white.
            auto image = Plain(canvas, "Item" + std::to_string(i),
                               {12.0f + 24.0f * static_cast<float>(i), 20}, Color::white());
            if (order[i] != 'p') image->SetSprite(order[i] == 'r' ? red : blue);
        }
        auto shot = Shoot();
        EXPECT_EQ(renderer_->stats().drawCalls, c.drawCalls);
        for (size_t i = 0; i < order.size(); ++i) {
            const uint32_t rgb = order[i] == 'r' ? 0xFF0000 : order[i] == 'b' ? 0x0000FF : 0xFFFFFF;
            // Repeats the layout above: centres at 12, 36, 60 and so on.
            const int x = 12 + 24 * static_cast<int>(i);
            EXPECT_TRUE(Near(shot, x, Row(shot, 20), rgb, 0))
                << i << ": " << std::hex << Rgb(shot, x, Row(shot, 20));
        }
        // Without this the canvas would still be there for the next row of the table, adding its
        // draws and covering the same pixels.
        Object::DestroyImmediate(canvas);
    }
}

// The mesh and material are passed in and assigned as shared ones, so cubes given the same pair
// have the same look and can be drawn together.
Ref<GameObject> Cube(const std::string& name, const Ref<Mesh>& mesh, const Vector3& position,
                     const Ref<Material>& material) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

Ref<Material> Colored(const char* shader, Color color) {
    auto m = Material::Create(shader);
    m->SetColor("_Color", color);
    return m;
}

TEST_F(BatchingRenderTest, MeshesOfOneLookAreOneInstancedDrawAndTransparentOnesDrawInOrder) {
    MakeRenderer(200, 100);
    auto camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    // A solid black background lets an empty spot be recognised as 0x000000 later on.
    cam->backgroundColor = Color::black();
    const auto red = Colored("Unlit/Color", Color::red());
    const auto green = Colored("Unlit/Color", Color::green());
    const auto glass = Colored("Unlit/Transparent", Color(0, 0, 1, 0.5f));
    // Every cube shares one mesh, as a level's props do.
    const auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    std::vector<Ref<GameObject>> cubes;
    for (int i = 0; i < 8; ++i) {
        // Alternating looks: two instanced draws, however they interleave.
        const Vector3 at(-7.0f + 2.0f * static_cast<float>(i), 0, 0);
        // Even cubes are red and odd ones green, four of each, at x from -7 to 7 in steps of 2.
        // Neighbours always differ, so grouping only adjacent cubes would give eight draws.
        cubes.push_back(Cube("Cube" + std::to_string(i), mesh, at, i % 2 ? green : red));
    }
    auto shot = Shoot();
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().sceneObjects, 8);
    for (int i = 0; i < 8; ++i) {
        Vector3 p = cam->WorldToScreenPoint({-7.0f + 2.0f * static_cast<float>(i), 0, 0});
        // Screen points count up from the bottom while picture rows count down from the top, hence
        // the same flip as in Row.
        const int x = static_cast<int>(p.x), row = shot.height - 1 - static_cast<int>(p.y);
        EXPECT_TRUE(Near(shot, x, row, i % 2 ? 0x00FF00 : 0xFF0000, 0))
            << i << ": " << std::hex << Rgb(shot, x, row);
    }
    // Two transparent cubes in front of cube 0: each its own draw, both blended over it.
    Cube("GlassA", mesh, {-7, 0, -1}, glass);
    // It has the same mesh and material as GlassA but is not merged with it, because blended
    // results depend on drawing order.
    Cube("GlassB", mesh, {-7, 0, -2}, glass);
    // A moved cube is drawn where it is now.
    cubes[1]->transform()->SetPosition({-5, 2, 0});
    shot = Shoot();
    // Two instanced draws for the opaque cubes plus one for each glass cube. The moved cube keeps
    // its material and so stays in the green group.
    EXPECT_EQ(renderer_->stats().drawCalls, 4);
    Vector3 p = cam->WorldToScreenPoint({-7, 0, 0});
    // Each glass layer mixes half blue with what is behind it. Red goes 1, 0.5, 0.25 and blue goes
    // 0, 0.5, 0.75, which is 0x40 and 0xBF in bytes; the tolerance of 2 allows for rounding.
    EXPECT_TRUE(Near(shot, static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y), 0x4000BF, 2))
        << std::hex << Rgb(shot, static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
    p = cam->WorldToScreenPoint({-5, 2, 0});
    EXPECT_TRUE(Near(shot, static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y), 0x00FF00, 0));
    // The place the cube left must be background again, which shows that its former position is
    // not drawn as well.
    p = cam->WorldToScreenPoint({-5, 0, 0});
    EXPECT_TRUE(Near(shot, static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y), 0x000000, 0));
}

}  // namespace
}  // namespace engine::testing
