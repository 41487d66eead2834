/*
 * Tests building a tree of game objects from JSON text. The loader creates objects and components,
 * sets their fields, resolves references by path, fills the outlets and connects events to
 * handlers registered by name. Handlers and the asset resolver come in through the load options,
 * so they have to be ready before the call. A faulty part is logged and the rest of the view still
 * built, while text that is no view at all gives an empty reference.
 */
#include "engine/ui/ViewLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/ViewOutlets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

using engine::testing::ui::ClickPath;
using engine::testing::ui::CreateCanvas;

class ViewLoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        canvas = CreateCanvas("Canvas");
    }

    Ref<GameObject> canvas;
};

// Outlets and handlers name their objects by the path below the root, as in "Panel/btnClose", and
// "." stands for the object itself. Component types appear both short, "Image", and in full,
// "engine.UI.Image", so both spellings are tried.
constexpr const char* kDialog = R"({
  "name": "ConfirmDialog",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "Image", "fields": { "color": "#00000080" } } ],
  "children": [
    { "name": "Panel",
      "rect": { "sizeDelta": [600, 400] },
      "components": [ { "type": "engine.UI.Image", "fields": { "raycastTarget": false, "type": "Sliced" } } ],
      "children": [
        { "name": "textTitle",
          "components": [ { "type": "Text", "fields": { "text": "<b>提示</b>", "fontSize": 36, "alignment": "MiddleCenter" } } ] },
        { "name": "btnClose",
          "rect": { "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [80, 80], "anchoredPosition": [-40, -40] },
          "components": [ { "type": "Image" }, { "type": "Button", "fields": { "targetGraphic": "." } } ] },
        { "name": "tglSound", "rect": { "anchoredPosition": [0, -100] },
          "components": [ { "type": "Image" }, { "type": "Toggle", "fields": { "isOn": false } } ] },
        { "name": "Hidden", "active": false, "components": [ { "type": "Image" } ] }
      ] }
  ],
  "outlets": [
    { "name": "btnClose", "type": "Button", "object": "Panel/btnClose" },
    { "name": "textTitle", "type": "Text", "object": "Panel/textTitle" },
    { "name": "tglSound", "type": "Toggle", "object": "Panel/tglSound" }
  ],
  "handlers": [
    { "object": "Panel/btnClose", "component": "Button", "event": "onClick", "handler": "OnClickClose" },
    { "object": "Panel/tglSound", "component": "Toggle", "event": "onValueChanged", "handler": "OnSound" }
  ]
})";

TEST_F(ViewLoaderTest, BuildsTheTreeWithFieldsOutletsAndHandlers) {
    int closes = 0;
    std::vector<bool> sound;
    ViewHandlers handlers;
    handlers.Register("OnClickClose", [&] { ++closes; });
    // The toggle's new state arrives boxed as the first argument. The vector keeps each call, so
    // the check at the end sees the number of calls as well as the value.
    handlers.Register("OnSound", [&](const std::vector<Box>& args) { sound.push_back(args.at(0).Get<bool>()); });
    // Passes the handlers by pointer and leaves the asset resolver empty, since the dialog names
    // no pictures.
    Ref<GameObject> view = ViewLoader::InstantiateText(kDialog, canvas->transform(), {&handlers, {}});
    ASSERT_TRUE(view);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
    EXPECT_EQ(view->transform()->parent(), canvas->transform());
    // The last two digits of #00000080 are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.5.
    EXPECT_EQ(view->GetComponent<Image>()->color(), Color(0, 0, 0, 128 / 255.0f));

    auto outlets = view->GetComponent<ViewOutlets>();
    // An ASSERT, because the lines below read through the reference. The row count is checked in
    // the same way before rows are indexed.
    ASSERT_TRUE(outlets);
    ASSERT_EQ(outlets->rows.size(), 3u);
    EXPECT_EQ(outlets->rows[0].name, "btnClose");
    EXPECT_EQ(outlets->rows[0].componentType, "Button");
    auto title = outlets->Get<Text>("textTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "<b>提示</b>");
    EXPECT_EQ(title->fontSize, 36);
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(view->transform()->Find("Panel")->GetComponent<Image>()->type, Image::Type::Sliced);
    EXPECT_FALSE(view->transform()->Find("Panel")->GetComponent<Image>()->raycastTarget);
    EXPECT_FALSE(view->transform()->Find("Panel/Hidden")->gameObject()->activeSelf());
    auto button = outlets->Get<Button>("btnClose");
    // The "." in the view must lead to the Image on the button's own object.
    EXPECT_EQ(button->targetGraphic, button->GetComponent<Image>());

    // The path starts at the canvas here, while the click on the toggle below gives a path
    // relative to the view.
    ASSERT_TRUE(ClickPath("Canvas/ConfirmDialog/Panel/btnClose"));
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(ClickPath("Panel/tglSound", view));
    // The toggle was loaded as off, so one click reports true. A second entry would mean that
    // loading had also called the handler.
    EXPECT_EQ(sound, std::vector<bool>{true});
}

// Records what its fields held when it woke.
class WakeProbe : public Behaviour {
public:
    int value = 0;
    // Starts at -1 so that a component that never woke can be told from one that woke with the
    // default 0.
    int valueAtAwake = -1;
    // Lists `value` alone, so a view can set that field but not the recorded one.
    REFLECT(WakeProbe, "Tests.WakeProbe", void, FIELD(value))

protected:
    void Awake() override { valueAtAwake = value; }
};
REFLECT_DEFINE(WakeProbe)

TEST_F(ViewLoaderTest, ComponentsWakeWithTheirFieldsSet) {
    // Has to come before the view is built, because the loader looks up the type by name. The view
    // then uses the short form, without "Tests.".
    ComponentRegistry::Register<WakeProbe>("Tests.WakeProbe");
    auto view = ViewLoader::InstantiateText(R"({"name": "V", "components": [{"type": "WakeProbe", "fields": {"value": 7}}]})",
                                            canvas->transform());
    // 7 shows that the fields were set before Awake ran; the other order would leave 0 here.
    EXPECT_EQ(view->GetComponent<WakeProbe>()->valueAtAwake, 7);
}

TEST_F(ViewLoaderTest, ReferencesBetweenObjectsResolveByPath) {
    // The scroll rect sits on the root and refers to objects further down the tree, so the
    // references can be resolved only once the children exist. The paths count from the object
    // that holds the component.
    auto view = ViewLoader::InstantiateText(R"({
      "name": "List",
      "components": [ { "type": "ScrollRect", "fields": { "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false } } ],
      "children": [ { "name": "Viewport", "children": [ { "name": "Content" } ] } ] })",
                                            canvas->transform());
    auto scroll = view->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content, view->transform()->Find("Viewport/Content"));
    EXPECT_EQ(scroll->viewport, view->transform()->Find("Viewport"));
    EXPECT_FALSE(scroll->horizontal);
}

TEST_F(ViewLoaderTest, BadPartsAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        const char* json;
        // A part of the expected log entry, so the wording around it may change without breaking
        // the test.
        const char* message;
    };
    const Case cases[] = {
        {"unknown type", R"({"name": "V", "components": [{"type": "NoSuchThing"}]})", "unknown component type 'NoSuchThing'"},
        {"unknown field", R"({"name": "V", "components": [{"type": "Image", "fields": {"nope": 1}}]})", "no field 'nope'"},
        {"bad value", R"({"name": "V", "components": [{"type": "Image", "fields": {"color": 5}}]})", "cannot take"},
        {"unknown handler", R"({"name": "V", "components": [{"type": "Button"}],
            "handlers": [{"object": ".", "component": "Button", "event": "onClick", "handler": "Missing"}]})",
         "no handler named 'Missing'"},
        {"missing outlet", R"({"name": "V", "outlets": [{"name": "x", "object": "Nope"}]})", "not in the view"},
    };
    ViewHandlers handlers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handlers are passed but none is registered, which makes "Missing" unknown in the
        // fourth case.
        auto view = ViewLoader::InstantiateText(c.json, canvas->transform(), {&handlers, {}});
        // The view must exist although one of its parts is bad.
        EXPECT_TRUE(view);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.message));
    }
    // Here nothing can be built: the first text is not valid JSON, and the second is valid but an
    // array where the view's object is expected.
    EXPECT_FALSE(ViewLoader::InstantiateText("{not json", canvas->transform()));
    EXPECT_FALSE(ViewLoader::InstantiateText("[1, 2]", canvas->transform()));
}

TEST_F(ViewLoaderTest, AssetsComeFromTheResolver) {
    auto tex = Texture2D::Create(64, 32);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}, "icon_gold");
    ViewLoadOptions options;
    options.assets = [&](std::string_view kind, std::string_view name) -> Ref<Object> {
        // Both branches are turned into Ref<Object>, because the conditional needs one common
        // type. The empty one means not found.
        return kind == "Sprite" && name == "icon_gold" ? Ref<Object>(sprite) : Ref<Object>();
    };
    auto view = ViewLoader::InstantiateText(R"({"name": "V", "components": [{"type": "Image", "fields": {"sprite": "icon_gold"}}]})",
                                            canvas->transform(), options);
    auto image = view->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), sprite);
    // Takes the size from the sprite's rect of 64 x 32, which shows that the image really uses the
    // resolved sprite.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
}

}  // namespace
}  // namespace engine::UI
