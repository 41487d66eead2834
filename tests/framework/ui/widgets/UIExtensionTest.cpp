/*
 * Exercises the UI helper functions: event binding, shared effect materials, alpha and geometry,
 * and sprites and fonts loaded from packed files. Binding tests build their objects in memory and
 * then click them by path or fire the listener or event directly. Tests that need files write them
 * first, then call Pack or StartUI, and use the helper after that. Sprite requests finish some
 * frames after the call, so those tests step frames before they check. UIExtension holds static
 * state, which both fixtures clear around each test.
 */
#include "framework/ui/widgets/UIExtension.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Outline.h"

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/DragEventListener.h"
#include "framework/ui/widgets/EventListener.h"
#include "tests/framework/ui/UiTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

namespace ui = engine::testing::ui;
using engine::Ref;
using engine::UI::Button;
using engine::UI::Image;
using engine::UI::PointerEventData;

// Base for the tests that need UIExtension in its reset state. The Write functions put files into
// the test's asset tree and leave packing to the test, so one test can pack twice with different
// contents.
class UIExtensionTest : public testing::UiTest {
protected:
    // The base is set up first and torn down last, so both calls of Reset run while the test
    // engine is up.
    void SetUp() override {
        UiTest::SetUp();
        UIExtension::Reset();
    }
    void TearDown() override {
        UIExtension::Reset();
        UiTest::TearDown();
    }
    void WriteMaterials() {
        for (const char* name : {"UIGray", "UIMarkGray", "UILight", "UIFlash"}) {
            // The pieces join to a small JSON object; for UIGray the file holds
            // {"shader":"UI/UIGray"}.
            Write(std::string("Resources/Materials/") + name + ".mat", std::string(R"({"shader":"UI/)") + name + "\"}");
        }
    }
    // The packer wants a game folder and a resources folder with something in them.
    void WriteFiller() {
        Write(std::string(kGame) + "/Data/Filler.txt", "x");
        Write("Resources/Filler.txt", "x");
    }
    // Writes a white 64 x 64 picture and the atlas that refers to it by its .png name. The sprites
    // argument is the inside of a JSON array: objects separated by commas, without the brackets,
    // which are added here.
    void WriteAtlas(const std::string& atlas, const std::string& sprites) {
        Write(std::string(kGame) + "/UIAtlas/" + atlas + ".png.solid", R"({"width":64,"height":64,"color":"#FFFFFF"})");
        Write(std::string(kGame) + "/UIAtlas/" + atlas + ".spriteatlas",
              R"({"texture":")" + atlas + R"(.png","sprites":[)" + sprites + "]}");
    }
};

// On a plain object the click handler is a single slot, so the second binding drops the first. The
// Button overload in the next test keeps both handlers and calls them in the order they were
// added.
TEST_F(UIExtensionTest, AddClickOnObjectReplacesEarlierBinding) {
    auto canvas = ui::CreateCanvas("Main");
    auto icon = ui::CreateImage("Icon", canvas, {100, 100}, {50, 50});
    std::vector<int> calls;
    UIExtension::AddClick(icon, [&] { calls.push_back(1); });
    UIExtension::AddClick(icon, [&] { calls.push_back(2); });
    ASSERT_TRUE(ui::ClickPath("Main/Icon"));
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(UIExtensionTest, AddClickOnButtonAppends) {
    auto canvas = ui::CreateCanvas("Main");
    auto button = ui::CreateImage("Ok", canvas, {100, 100}, {50, 50})->AddComponent<Button>();
    std::vector<int> calls;
    UIExtension::AddClick(button, [&] { calls.push_back(1); });
    UIExtension::AddClick(button, [&] { calls.push_back(2); });
    ASSERT_TRUE(ui::ClickPath("Main/Ok"));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// The arguments are fixed when the handler is bound and handed over on each click. The three
// bindings also cover a transform as target, two arguments of different types, and the form that
// gets the pointer event as well.
TEST_F(UIExtensionTest, AddClickPassesFixedArguments) {
    auto canvas = ui::CreateCanvas("Main");
    auto one = ui::CreateImage("One", canvas, {100, 100}, {50, 50});
    auto two = ui::CreateImage("Two", canvas, {300, 100}, {50, 50});
    auto withData = ui::CreateImage("Data", canvas, {500, 100}, {50, 50});
    std::vector<std::string> seen;
    UIExtension::AddClick<int>(one->transform(), [&](int v) { seen.push_back(std::to_string(v)); }, 7);
    UIExtension::AddClick<int, std::string>(two, [&](int v, std::string s) { seen.push_back(std::to_string(v) + s); },
                                            3, "x");
    UIExtension::AddClick(
        withData,
        PointerDataArgDelegate([&](std::any arg, PointerEventData& e) {
            // any_cast needs the exact type that was stored. That is why the argument below is
            // wrapped in std::string: a bare literal would be held as const char* and the cast
            // would throw. The click lands at the image's centre, so x is 500.
            seen.push_back(std::any_cast<std::string>(arg) + "@" + std::to_string(static_cast<int>(e.position.x)));
        }),
        std::string("cell"));
    ASSERT_TRUE(ui::ClickPath("Main/One"));
    ASSERT_TRUE(ui::ClickPath("Main/Two"));
    ASSERT_TRUE(ui::ClickPath("Main/Data"));
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "3x", "cell@500"}));
}

TEST_F(UIExtensionTest, EnterExitDownUpAndDragEndFillTheirSlots) {
    auto canvas = ui::CreateCanvas("Main");
    auto icon = ui::CreateImage("Icon", canvas, {100, 100}, {50, 50});
    std::vector<std::string> seen;
    UIExtension::AddEnter(icon, [&] { seen.push_back("enter"); });
    UIExtension::AddExit(icon, [&] { seen.push_back("exit"); });
    UIExtension::AddDown(icon, [&] { seen.push_back("down"); });
    UIExtension::AddUp(icon, [&] { seen.push_back("up"); });
    UIExtension::AddDragEnd(icon, [&] { seen.push_back("dragEnd"); });
    PointerEventData data;
    // The listener is called directly, without a simulated pointer, so the test fixes the order of
    // events itself and each slot has to add exactly one entry.
    auto listener = EventListener::Get(icon);
    listener->OnPointerEnter(data);
    listener->OnPointerDown(data);
    listener->OnPointerUp(data);
    listener->OnPointerExit(data);
    // Drag events live on a component of their own, which AddDragEnd has to have put on the icon.
    // No argument was given, so its arg stays empty.
    auto drag = icon->GetComponent<DragEventListener>();
    ASSERT_TRUE(drag);
    EXPECT_FALSE(drag->arg.has_value());
    drag->OnEndDrag(data);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "exit", "dragEnd"}));
}

TEST_F(UIExtensionTest, AddChangeToggleReceivesStateAndToggle) {
    auto go = engine::GameObject::CreateUI("Toggle");
    auto toggle = go->AddComponent<engine::UI::Toggle>();
    Ref<engine::UI::Toggle> got;
    bool state = false;
    UIExtension::AddChange(toggle, [&](bool on, Ref<engine::UI::Toggle> t) {
        state = on;
        got = t;
    });
    // Fires the event directly. The handler must get the passed state together with the toggle it
    // was bound to, which the event's own argument does not carry.
    toggle->onValueChanged.Invoke(true);
    EXPECT_TRUE(state);
    EXPECT_EQ(got, toggle);
}

TEST_F(UIExtensionTest, GrayOnSubtreeSkipsInactiveChildrenAndSharesMaterial) {
    WriteMaterials();
    Pack();
    auto root = engine::GameObject::CreateUI("Root");
    auto a = root->AddComponent<Image>();
    auto child = engine::GameObject::CreateUI("Child", root->transform());
    auto label = child->AddComponent<engine::UI::Text>();
    auto hidden = engine::GameObject::CreateUI("Hidden", root->transform());
    auto hiddenImage = hidden->AddComponent<Image>();
    // Inactive before SetGray runs, so the walk over the subtree has to pass it by and its image
    // keeps an empty material.
    hidden->SetActive(false);

    UIExtension::SetGray(root, true);
    // Stops the test if the material did not load; otherwise two empty references would compare
    // equal below and prove nothing.
    ASSERT_TRUE(UIExtension::grayMaterial());
    EXPECT_EQ(a->material, UIExtension::grayMaterial());
    EXPECT_EQ(label->material, UIExtension::grayMaterial());
    EXPECT_FALSE(hiddenImage->material);

    // Switching off clears the material reference on the root's image and on the child's label.
    UIExtension::SetGray(root, false);
    EXPECT_FALSE(a->material);
    EXPECT_FALSE(label->material);
}

TEST_F(UIExtensionTest, MaterialSwitchesOnImagesAndButtons) {
    WriteMaterials();
    Pack();
    auto go = engine::GameObject::CreateUI("Btn");
    auto image = go->AddComponent<Image>();
    auto button = go->AddComponent<Button>();
    auto inner = engine::GameObject::CreateUI("Inner", go->transform())->AddComponent<Image>();

    // Given a button, the helper covers the image on its own object and the one on its child. The
    // calls after it each act on the outer image, where a new effect takes the place of the
    // previous one.
    UIExtension::Setflash(button, true);
    EXPECT_EQ(image->material, UIExtension::flashMaterial());
    EXPECT_EQ(inner->material, UIExtension::flashMaterial());
    UIExtension::SetGrayByUIMark(image, true);
    EXPECT_EQ(image->material, UIExtension::markGrayMaterial());
    // The button form ends with the mark material too, not with the one that grayMaterial returns.
    UIExtension::SetGrayButton(button, true);
    EXPECT_EQ(image->material, UIExtension::markGrayMaterial());
    UIExtension::CloseAllLight(image);
    EXPECT_FALSE(image->material);
}

TEST_F(UIExtensionTest, LightBrightnessLivesOnTheSharedMaterial) {
    WriteMaterials();
    Pack();
    auto a = engine::GameObject::CreateUI("A")->AddComponent<Image>();
    auto b = engine::GameObject::CreateUI("B")->AddComponent<Image>();
    UIExtension::SetLight(a, true, 2.0f);
    EXPECT_FLOAT_EQ(a->material->GetFloat("_Bright"), 2.0f);
    // Without a brightness the default 1.5 applies. Both images share one material, so this call
    // also takes the first image from 2.0 to 1.5; two lit images cannot have different brightness.
    UIExtension::SetLight(b, true);
    EXPECT_EQ(a->material, b->material);
    EXPECT_FLOAT_EQ(a->material->GetFloat("_Bright"), 1.5f);
    // Takes the material off this image by emptying its reference.
    UIExtension::SetLight(a, false);
    EXPECT_FALSE(a->material);
}

TEST_F(UIExtensionTest, MissingMaterialIsRetriedOnNextUse) {
    // Packs without any material file, so that the first SetGray finds nothing and leaves the
    // image as it was.
    WriteFiller();
    Pack();
    auto image = engine::GameObject::CreateUI("A")->AddComponent<Image>();
    UIExtension::SetGray(image, true);
    EXPECT_FALSE(image->material);
    WriteMaterials();
    Pack();
    // Packing again comes before this call, and the call before the second SetGray, so that the
    // retry loads from the new package. The retry works only if the helper has not remembered the
    // earlier failure.
    engine::Resources::UnloadAll();
    UIExtension::SetGray(image, true);
    EXPECT_TRUE(image->material);
}

TEST_F(UIExtensionTest, SetAlphaKeepsColourAndAlphaUnClickSetsThreshold) {
    auto go = engine::GameObject::CreateUI("A");
    auto image = go->AddComponent<Image>();
    image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Replaces alpha alone; red, green and blue must come back unchanged.
    UIExtension::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The helper takes the button but sets the threshold on the image of the same object.
    UIExtension::AlphaUnClick(go->AddComponent<Button>());
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.3f);
}

TEST_F(UIExtensionTest, ChildrenTransformsInSiblingOrder) {
    auto root = engine::GameObject::Create("Root");
    auto a = engine::GameObject::Create("A", root->transform());
    auto b = engine::GameObject::Create("B", root->transform());
    // A grandchild, which must not be in the result: the helper returns direct children.
    engine::GameObject::Create("Deep", a->transform());
    auto children = UIExtension::GetChildrenTransform(root);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], a->transform());
    EXPECT_EQ(children[1], b->transform());
}

TEST_F(UIExtensionTest, RectCornersAreTakenAroundThePivot) {
    auto go = engine::GameObject::CreateUI("R");
    auto rect = engine::Ref<engine::RectTransform>(go->GetComponent<engine::RectTransform>());
    rect->SetSizeDelta({100, 50});
    rect->SetPosition({200, 300, 0});
    // The order is top left, bottom left, top right, bottom right. With the size 100 x 50 around
    // (200, 300), the first is (200 - 50, 300 + 25) = (150, 325).
    auto centred = UIExtension::GetRect4ScreenPointPoint(rect);
    EXPECT_EQ(centred[0], engine::Vector2(150, 325));
    EXPECT_EQ(centred[1], engine::Vector2(150, 275));
    EXPECT_EQ(centred[2], engine::Vector2(250, 325));
    EXPECT_EQ(centred[3], engine::Vector2(250, 275));
    // The first corner is expected at the same place with the pivot at {0, 0} as with the centred
    // one.
    rect->SetPivot({0, 0});
    auto shifted = UIExtension::GetRect4ScreenPointPoint(rect);
    EXPECT_EQ(shifted[0], engine::Vector2(150, 325));
}

// Both atlases contain a Default sprite, so the different outcome for the same missing name comes
// from the atlas name alone.
TEST_F(UIExtensionTest, SetSpriteFallsBackToDefaultOnlyInPublickIcon) {
    WriteAtlas("PublickIcon", R"({"name":"Default","rect":[0,0,16,16]},{"name":"coin","rect":[16,0,32,32]})");
    WriteAtlas("Shop", R"({"name":"Default","rect":[0,0,16,16]})");
    StartUI();
    auto icon = engine::GameObject::CreateUI("Icon")->AddComponent<Image>();
    auto other = engine::GameObject::CreateUI("Other")->AddComponent<Image>();
    auto rect = icon->GetComponent<engine::RectTransform>();
    UIExtension::SetSprite(icon, "missing", "PublickIcon", false);
    UIExtension::SetSprite(other, "missing", "Shop", false);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(icon->sprite()); }));
    // The wait above ends when the first image has its sprite. The extra frames give the second
    // request time to finish too, so that its empty sprite means no fallback and not a pending
    // load.
    Frames(3);
    EXPECT_EQ(icon->sprite()->name(), "Default");
    // The last argument of SetSprite was false, so the rect keeps 100 x 100 instead of taking the
    // sprite's 16 x 16.
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(100, 100));
    EXPECT_FALSE(other->sprite());

    // With true the rect takes the sprite's own size. The rect [16,0,32,32] reads as x, y, width,
    // height, hence 32 x 32.
    UIExtension::SetSprite(icon, "coin", "PublickIcon", true);
    // The image still shows Default while the request runs, so the sprite can be read here without
    // a check for null.
    ASSERT_TRUE(RunUntil([&] { return icon->sprite()->name() == "coin"; }));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(32, 32));
}

TEST_F(UIExtensionTest, SetSpriteLeavesImageWhenAtlasMissingOrImageGone) {
    WriteFiller();
    StartUI();
    auto go = engine::GameObject::CreateUI("Icon");
    auto icon = go->AddComponent<Image>();
    UIExtension::SetSprite(icon, "coin", "Nowhere", false);
    Frames(5);
    EXPECT_FALSE(icon->sprite());
    UIExtension::SetSprite(icon, "coin", "Nowhere", false);
    // Destroys the image straight after the request, before any frame has run. The frames that
    // follow must get through without touching it; there is no value left to check, so the test
    // passes by finishing.
    engine::Object::DestroyImmediate(go);
    Frames(5);
}

TEST_F(UIExtensionTest, TexturesSpriteFailureLogsError) {
    WriteFiller();
    StartUI();
    auto icon = engine::GameObject::CreateUI("Icon")->AddComponent<Image>();
    UIExtension::SetTexturesSprite(icon, "Icons/none", false);
    // The failed path stands in brackets in the message, so the check ties the error to this
    // request.
    ASSERT_TRUE(RunUntil([&] { return log().Contains(engine::LogLevel::Error, "图片加载失败[Icons/none]"); }));
    EXPECT_FALSE(icon->sprite());
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame::testing {
namespace {

// Also resets the font state, because a test here loads a font that would otherwise still be found
// by the next one.
class UIExtensionMoreTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UIExtension::Reset();
        engine::Font::ResetForTests();
    }
    void TearDown() override {
        UIExtension::Reset();
        engine::Font::ResetForTests();
        UiTest::TearDown();
    }
};

TEST_F(UIExtensionMoreTest, GrayOnASubtreeSwitchesOutlinesAndShadowsOffAndOnAgain) {
    Write("Resources/Materials/UIGray.mat", R"({"shader":"UI/Gray"})");
    Write(std::string(kGame) + "/Data/Filler.txt", "x");
    Pack();
    auto root = engine::GameObject::CreateUI("Root");
    auto label = engine::GameObject::CreateUI("Label", root->transform());
    label->AddComponent<engine::UI::Text>();
    auto outline = label->AddComponent<engine::UI::Outline>();
    auto shadow = label->AddComponent<engine::UI::Shadow>();
    // Switched off before the graying, yet expected on at the end: SetGray with false enables the
    // effects it finds and does not restore what they were before.
    shadow->SetEnabled(false);
    UIExtension::SetGray(root, true);
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(shadow->enabled());
    UIExtension::SetGray(root, false);
    EXPECT_TRUE(outline->enabled());
    EXPECT_TRUE(shadow->enabled());
}

TEST_F(UIExtensionMoreTest, DropdownChangesReachTheBinderWithTheIndex) {
    auto dropdown = engine::GameObject::CreateUI("Languages")->AddComponent<engine::UI::Dropdown>();
    dropdown->AddOptions({"English", "中文", "日本語"});
    std::vector<int> picked;
    UIExtension::AddChange(dropdown, [&](int index) { picked.push_back(index); });
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(9);
    dropdown->SetValueWithoutNotify(0);
    // Only the first call reports. The second repeats the current value, 9 lies past the last
    // index 2 and brings no change, and SetValueWithoutNotify moves the value to 0 silently.
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(UIExtensionMoreTest, DefaultFontGoesToLabelsWithoutOne) {
    // copy_file does not create missing parent folders, so they have to exist first.
    std::filesystem::create_directories(assets() / "Resources" / "Font");
    std::filesystem::copy_file(std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets/Resources/Font/SIMHEI.font",
                               assets() / "Resources/Font/SIMHEI.font");
    Write(std::string(kGame) + "/Data/Filler.txt", "x");
    Pack();
    auto plain = engine::GameObject::CreateUI("Plain")->AddComponent<engine::UI::Text>();
    auto styled = engine::GameObject::CreateUI("Styled")->AddComponent<engine::UI::Text>();
    styled->font = "Font/Other";
    // An empty font name gets the default; a name already set, as on the second label, is kept.
    UIExtension::SetDefultFont(plain);
    UIExtension::SetDefultFont(styled);
    EXPECT_EQ(plain->font, "Font/SIMHEI");
    EXPECT_EQ(styled->font, "Font/Other");
    // Fonts are found by their path under Resources without the extension, the same string the
    // label now holds.
    auto font = engine::Font::Find("Font/SIMHEI");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), "WenQuanYi Micro Hei");
    // The installed CJK font is the fallback file when none is packaged beside the resources.
    if (std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")) {
        EXPECT_FALSE(font->data().empty());
    }
}

TEST_F(UIExtensionMoreTest, SpriteRenderersTakeAtlasSpritesWithThePublickBKFallback) {
    for (const char* atlas : {"PublickBK", "Shop"}) {
        Write(std::string(kGame) + "/UIAtlas/" + atlas + ".png.solid", R"({"width":64,"height":64,"color":"#FFFFFF"})");
        // The first piece is made a std::string because atlas is a const char* here, and two
        // character pointers cannot be joined with +.
        Write(std::string(kGame) + "/UIAtlas/" + atlas + ".spriteatlas",
              std::string(R"({"texture":")") + atlas + R"(.png","sprites":[{"name":"Default","rect":[0,0,16,16]}]})");
    }
    WriteUIRoot();
    StartUI();
    auto bg = engine::GameObject::Create("Bg")->AddComponent<engine::SpriteRenderer>();
    auto other = engine::GameObject::Create("Other")->AddComponent<engine::SpriteRenderer>();
    UIExtension::SetSpriteImage(bg, "missing", "PublickBK", true);
    UIExtension::SetSpriteImage(other, "missing", "Shop", true);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bg->sprite); }));
    // Lets the request for the other renderer finish as well, so that its empty sprite shows the
    // missing fallback.
    Frames(3);
    EXPECT_EQ(bg->sprite->name(), "Default");
    EXPECT_FALSE(other->sprite);
}

}  // namespace
}  // namespace GameFrame::testing
