// What the UI looks like when drawn: colours, sprites and their modes, text,
// masks, groups and materials land on the right pixels, and the whole frame
// matches its stored picture.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/ReverseMark.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

using UI::Image;

Ref<Image> ImageAt(const Ref<GameObject>& parent, const char* name, Vector2 center, Vector2 size, Color color) {
    auto go = ui::CreateImage(name, parent, center, size);
    auto image = go->GetComponent<Image>();
    image->SetColor(color);
    return image;
}

// A 16 x 16 frame: a 4-pixel white border around a clear middle.
Ref<Sprite> FrameSprite() {
    auto tex = Texture2D::Create(16, 16, true, "frame");
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            bool border = x < 4 || y < 4 || x >= 12 || y >= 12;
            tex->SetPixel(x, y, border ? Color::white() : Color(0, 0, 0, 0));
        }
    }
    return Sprite::Create(tex, Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f), "frame", 100.0f, Vector4(4, 4, 4, 4));
}

Ref<UI::Text> TextAt(const Ref<GameObject>& parent, const char* name, Vector2 center, Vector2 size,
                     const std::string& content, int fontSize) {
    auto go = ui::CreateImage(name, parent, center, size);
    Object::DestroyImmediate(go->GetComponent<Image>());
    auto text = go->AddComponent<UI::Text>();
    text->fontSize = fontSize;
    text->alignment = UI::TextAnchor::MiddleCenter;
    text->SetText(content);
    return text;
}

class UiRenderTest : public RenderTest {};

TEST_F(UiRenderTest, EmptyFrameIsBlack) {
    MakeRenderer(64, 48);
    auto shot = Shoot();
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 48);
    EXPECT_EQ(Rgb(shot, 0, 0), 0x000000u);
    EXPECT_EQ(Rgb(shot, 63, 47), 0x000000u);
}

TEST_F(UiRenderTest, ImagesLandWhereTheirRectsAre) {
    MakeRenderer(200, 100);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {100, 50}, {200, 100}, Color(0.1f, 0.2f, 0.4f, 1));
    ImageAt(canvas, "Red", {40, 70}, {40, 20}, Color::red());
    // Half-transparent green over the red one's right half.
    ImageAt(canvas, "Green", {60, 70}, {40, 20}, Color(0, 1, 0, 0.5f));
    auto shot = Shoot();
    // Screen y runs up; picture rows run down: screen y 70 is row 29.
    EXPECT_TRUE(Near(shot, 25, 29, 0xFF0000)) << std::hex << Rgb(shot, 25, 29);
    EXPECT_TRUE(Near(shot, 50, 29, 0x808000, 2)) << std::hex << Rgb(shot, 50, 29);
    EXPECT_TRUE(Near(shot, 75, 29, 0x0D9933, 3)) << std::hex << Rgb(shot, 75, 29);
    EXPECT_TRUE(Near(shot, 150, 80, 0x1A3366)) << std::hex << Rgb(shot, 150, 80);
    // Just outside the red rect's left edge (x 20).
    EXPECT_TRUE(Near(shot, 18, 29, 0x1A3366));
}

// Graphics reaching past the screen's edges, a little and by several screens, keep their edges on
// the screen where their rects put them.
TEST_F(UiRenderTest, ImagesPastTheEdgesKeepTheirVisibleEdges) {
    MakeRenderer(200, 100);
    auto canvas = ui::CreateCanvas("Canvas");
    // Columns 180..219 and rows 0..29 of the screen (y up): 20 columns and 10 rows off the screen.
    ImageAt(canvas, "Corner", {200, 10}, {40, 40}, Color::red());
    // From far left of the screen to column 29, rows 60..69.
    ImageAt(canvas, "Wide", {-985, 65}, {2030, 10}, Color::green());
    // Columns 80..89, from far below the screen to row 49.
    ImageAt(canvas, "Tall", {85, -2950}, {10, 6000}, Color::blue());
    auto shot = Shoot();
    // Screen pixels (y up) just inside and just outside each image's visible edges.
    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {{180, 0, 0xFF0000}, {199, 29, 0xFF0000}, {179, 10, 0x000000}, {190, 30, 0x000000},
                            {0, 60, 0x00FF00},  {29, 69, 0x00FF00},  {30, 65, 0x000000},  {10, 70, 0x000000},
                            {80, 0, 0x0000FF},  {89, 49, 0x0000FF},  {85, 50, 0x000000},  {90, 20, 0x000000}};
    for (const Probe& p : probes) {
        // Picture rows run down: screen row y is picture row 99 - y.
        EXPECT_EQ(Rgb(shot, p.x, 99 - p.y), p.rgb) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(UiRenderTest, SortingOrderDecidesWhichCanvasIsOnTop) {
    MakeRenderer(100, 100);
    auto top = ui::CreateCanvas("Top", 5);
    auto bottom = ui::CreateCanvas("Bottom", 1);
    ImageAt(top, "Blue", {50, 50}, {40, 40}, Color::blue());
    ImageAt(bottom, "Red", {50, 50}, {80, 80}, Color::red());
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 50, 50, 0x0000FF));
    EXPECT_TRUE(Near(shot, 15, 50, 0xFF0000));
}

TEST_F(UiRenderTest, SlicedTiledAndFilledImages) {
    MakeRenderer(200, 100);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {100, 50}, {200, 100}, Color::black());
    auto sliced = ImageAt(canvas, "Sliced", {50, 50}, {80, 60}, Color::white());
    sliced->SetSprite(FrameSprite());
    sliced->type = Image::Type::Sliced;
    auto tiled = ImageAt(canvas, "Tiled", {150, 50}, {40, 32}, Color::yellow());
    tiled->SetSprite(FrameSprite());
    tiled->type = Image::Type::Tiled;
    auto filled = ImageAt(canvas, "Filled", {150, 85}, {40, 20}, Color::green());
    filled->type = Image::Type::Filled;
    filled->fillMethod = Image::FillMethod::Horizontal;
    filled->SetFillAmount(0.5f);
    auto shot = Shoot();
    // Sliced: the border stays 4 pixels wide however large the image; the middle is clear.
    EXPECT_TRUE(Near(shot, 12, 50, 0xFFFFFF));
    EXPECT_TRUE(Near(shot, 22, 50, 0x000000));
    EXPECT_TRUE(Near(shot, 50, 50, 0x000000));
    // Tiled: 16-pixel tiles repeat, so there is a border line inside the rect (x 130 + 16).
    // Row 42 is screen y 57, the middle of the upper row of tiles.
    EXPECT_TRUE(Near(shot, 132, 42, 0xFFEB04, 2)) << std::hex << Rgb(shot, 132, 42);
    EXPECT_TRUE(Near(shot, 138, 42, 0x000000));
    EXPECT_TRUE(Near(shot, 147, 42, 0xFFEB04, 2));
    EXPECT_TRUE(Near(shot, 154, 42, 0x000000));
    // Filled half way from the left.
    EXPECT_TRUE(Near(shot, 135, 15, 0x00FF00));
    EXPECT_TRUE(Near(shot, 165, 15, 0x000000));
}

TEST_F(UiRenderTest, MasksClipWhatLiesBelowThem) {
    MakeRenderer(200, 100);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {100, 50}, {200, 100}, Color::black());
    // A stencil mask whose own graphic is hidden, with a child that overflows it.
    auto maskImage = ImageAt(canvas, "Mask", {50, 50}, {40, 40}, Color::white());
    maskImage->gameObject()->AddComponent<UI::Mask>()->showMaskGraphic = false;
    ImageAt(maskImage->gameObject(), "Inside", {20, 20}, {100, 100}, Color::red());
    // A rect mask with a child that overflows it.
    auto rect = ImageAt(canvas, "Rect", {150, 50}, {40, 40}, Color::blue());
    rect->gameObject()->AddComponent<UI::RectMask2D>();
    ImageAt(rect->gameObject(), "InRect", {20, 20}, {100, 100}, Color::green());
    // After the masked subtree, drawing is unclipped again.
    ImageAt(canvas, "After", {100, 90}, {200, 10}, Color::white());
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 50, 50, 0xFF0000));
    EXPECT_TRUE(Near(shot, 25, 50, 0x000000));
    EXPECT_TRUE(Near(shot, 75, 50, 0x000000));
    EXPECT_TRUE(Near(shot, 150, 50, 0x00FF00));
    EXPECT_TRUE(Near(shot, 125, 50, 0x000000));
    EXPECT_TRUE(Near(shot, 100, 8, 0xFFFFFF));
}

TEST_F(UiRenderTest, InvertedMaskDrawsOutsideAndUnmaskableIgnoresTheMask) {
    MakeRenderer(200, 100);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {100, 50}, {200, 100}, Color::black());
    auto hole = ImageAt(canvas, "Hole", {50, 50}, {40, 40}, Color::white());
    hole->gameObject()->AddComponent<UI::Mask>()->showMaskGraphic = false;
    // A dimmer over the whole screen, drawn everywhere but inside the hole.
    auto go = GameObject::CreateUI("Dim", hole->transform());
    auto rt = go->transform().As<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({70, 20});
    go->AddComponent<GameFrame::ReverseMark>()->SetColor(Color::red());
    auto free = ImageAt(hole->gameObject(), "Free", {20, 60}, {20, 20}, Color::green());
    free->maskable = false;
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 50, 50, 0x000000)) << std::hex << Rgb(shot, 50, 50);
    EXPECT_TRUE(Near(shot, 150, 50, 0xFF0000)) << std::hex << Rgb(shot, 150, 50);
    EXPECT_TRUE(Near(shot, 10, 50, 0xFF0000));
    // Outside the mask, yet drawn.
    EXPECT_TRUE(Near(shot, 50, 9, 0x00FF00)) << std::hex << Rgb(shot, 50, 9);
}

TEST_F(UiRenderTest, GroupAlphaAndGreyAndLightMaterials) {
    MakeRenderer(150, 50);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {75, 25}, {150, 50}, Color::black());
    auto light = ImageAt(canvas, "Light", {125, 25}, {40, 40}, Color(0.4f, 0.4f, 0.2f, 1));
    light->material = Material::Create("UI/Light");
    light->material->SetFloat("_Bright", 1.5f);
    auto faded = ImageAt(canvas, "Faded", {25, 25}, {40, 40}, Color::white());
    faded->gameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.5f);
    auto grey = ImageAt(canvas, "Grey", {75, 25}, {40, 40}, Color::red());
    grey->material = Material::Create("UI/Gray");
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 25, 25, 0x808080, 2)) << std::hex << Rgb(shot, 25, 25);
    EXPECT_TRUE(Near(shot, 75, 25, 0x4C4C4C, 2)) << std::hex << Rgb(shot, 75, 25);
    EXPECT_TRUE(Near(shot, 125, 25, 0x99994C, 2)) << std::hex << Rgb(shot, 125, 25);
}

TEST_F(UiRenderTest, TextShowsChineseAndLatinInItsColours) {
    MakeRenderer(240, 80);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {120, 40}, {240, 80}, Color::black());
    auto text = TextAt(canvas, "Label", {120, 40}, {240, 80}, "<color=#FF0000>金币</color> Gold", 32);
    auto shot = Shoot();
    int red = 0, white = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            uint32_t p = Rgb(shot, x, y);
            if (p == 0xFF0000) ++red;
            if (p == 0xFFFFFF) ++white;
            // Nothing lies outside the rows the text can cover.
            if (y < 10 || y > 70) {
                EXPECT_EQ(p, 0u) << x << "," << y;
            }
        }
    }
    EXPECT_GT(red, 40);
    EXPECT_GT(white, 40);
    // The red characters come first: every red pixel lies left of every white one.
    int lastRed = 0, firstWhite = shot.width;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            uint32_t p = Rgb(shot, x, y);
            if (p == 0xFF0000) lastRed = std::max(lastRed, x);
            if (p == 0xFFFFFF) firstWhite = std::min(firstWhite, x);
        }
    }
    EXPECT_LT(lastRed, firstWhite);
}

TEST_F(UiRenderTest, SymbolsTheMainFaceLacksComeFromTheFallback) {
    MakeRenderer(60, 60);
    auto canvas = ui::CreateCanvas("Canvas");
    auto text = TextAt(canvas, "Mark", {30, 30}, {60, 60}, "\u2713", 40);
    auto check = Shoot();
    // A private-use character no face has: the missing-glyph box.
    text->SetText("\uE000");
    auto missing = Shoot();
    int lit = 0, differ = 0;
    for (int y = 0; y < check.height; ++y) {
        for (int x = 0; x < check.width; ++x) {
            lit += Rgb(check, x, y) != 0;
            differ += Rgb(check, x, y) != Rgb(missing, x, y);
        }
    }
    EXPECT_GT(lit, 30);
    EXPECT_GT(differ, 30);
}

TEST_F(UiRenderTest, LabelsDrawWithTheFontTheyName) {
    MakeRenderer(200, 50);
    auto canvas = ui::CreateCanvas("Canvas");
    auto text = TextAt(canvas, "Label", {100, 25}, {200, 50}, "Gold 123", 32);
    auto byDefault = Shoot();
    Font::Register(Font::FromDescription("Font/Sans", R"({"file": "DejaVuSans.ttf"})", "/usr/share/fonts/truetype/dejavu"));
    text->font = "Font/Sans";
    text->SetVerticesDirty();
    auto bySans = Shoot();
    // An unknown font name draws with the default face.
    text->font = "Font/Missing";
    auto byMissing = Shoot();
    Font::ResetForTests();
    int differ = 0, same = 0;
    for (int y = 0; y < byDefault.height; ++y) {
        for (int x = 0; x < byDefault.width; ++x) {
            differ += Rgb(byDefault, x, y) != Rgb(bySans, x, y);
            same += Rgb(byDefault, x, y) == Rgb(byMissing, x, y);
        }
    }
    EXPECT_GT(differ, 50);
    EXPECT_EQ(same, byDefault.width * byDefault.height);
}

// A mesh effect on a label (as shadows, outlines and gradients are) changes the glyphs drawn.
class TintToGreen : public Behaviour, public UI::IMeshModifier {
public:
    void ModifyMesh(UI::VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UI::UIVertex v = vh.GetVertex(i);
            v.color = Color32(0, 255, 0, v.color.a);
            vh.SetVertex(i, v);
        }
    }
};

TEST_F(UiRenderTest, MeshEffectsReachTheGlyphs) {
    MakeRenderer(120, 40);
    auto canvas = ui::CreateCanvas("Canvas");
    auto text = TextAt(canvas, "Label", {60, 20}, {120, 40}, "Go 开始", 28);
    text->gameObject()->AddComponent<TintToGreen>();
    auto shot = Shoot();
    int green = 0, white = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            green += Rgb(shot, x, y) == 0x00FF00;
            white += Rgb(shot, x, y) == 0xFFFFFF;
        }
    }
    EXPECT_GT(green, 30);
    EXPECT_EQ(white, 0);
}

TEST_F(UiRenderTest, BrokenTextureDrawsWhiteWithAnError) {
    MakeRenderer(50, 50);
    auto canvas = ui::CreateCanvas("Canvas");
    auto go = ui::CreateImage("Raw", canvas, {25, 25}, {50, 50});
    Object::DestroyImmediate(go->GetComponent<Image>());
    auto raw = go->AddComponent<UI::RawImage>();
    raw->texture = Texture2D::Create(8, 8, false, "unreadable");
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 25, 25, 0xFFFFFF));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "unreadable"));
}

// One fixed canvas with everything above: a reviewer looks at the stored picture.
TEST_F(UiRenderTest, CanvasMatchesStoredPicture) {
    MakeRenderer(320, 240);
    auto canvas = ui::CreateCanvas("Canvas");
    ImageAt(canvas, "Back", {160, 120}, {320, 240}, Color(0.15f, 0.2f, 0.3f, 1));
    auto button = ImageAt(canvas, "Button", {90, 190}, {160, 60}, Color(0.95f, 0.6f, 0.1f, 1));
    button->SetSprite(FrameSprite());
    button->type = Image::Type::Sliced;
    auto label = TextAt(button->gameObject(), "Label", {80, 30}, {160, 60}, "开始 Start", 26);
    label->outline = true;
    auto clock = ImageAt(canvas, "Clock", {250, 190}, {70, 70}, Color(0.3f, 0.8f, 0.4f, 1));
    clock->type = Image::Type::Filled;
    clock->SetFillAmount(0.7f);
    auto masked = ImageAt(canvas, "Window", {90, 80}, {140, 80}, Color::white());
    masked->gameObject()->AddComponent<UI::Mask>();
    auto inside = TextAt(masked->gameObject(), "Long", {70, 40}, {260, 60},
                         "<color=#3060FF>水排序</color> <size=30>Water</size> sort", 22);
    inside->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    auto faded = ImageAt(canvas, "Faded", {250, 80}, {80, 80}, Color(0.8f, 0.2f, 0.6f, 1));
    faded->gameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.6f);
    auto shot = Shoot();
    ExpectMatchesGolden(shot, "ui_canvas");
}

}  // namespace
}  // namespace engine::testing
