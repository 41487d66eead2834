/*
 * Checks that views written as JSON can carry the framework's own components. SetUp registers the
 * component types before any view is loaded, since the loader finds them by name; it then prepares
 * a canvas as parent and a table of named handlers. Each test builds a view from text, reads
 * components back by path with On and compares their fields with the text. Events are raised by
 * hand, and the handlers note each call, which shows that event, handler name and argument were
 * joined correctly. Copies of a view and bad field values are covered as well.
 */
#include "framework/ui/UIViewTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ViewLoader.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/ModelOutlet.h"
#include "framework/ui/SpriteAtlasList.h"
#include "framework/ui/widgets/AdaptiveBangs.h"
#include "framework/ui/widgets/AutoCanvasScale.h"
#include "framework/ui/widgets/AutoFringe.h"
#include "framework/ui/widgets/ButtonScale.h"
#include "framework/ui/widgets/DragEventListener.h"
#include "framework/ui/widgets/EventListener.h"
#include "framework/ui/widgets/JumpingNumberTextComponent.h"
#include "framework/ui/widgets/LongPressEventTrigger.h"
#include "framework/ui/widgets/LongPressOrClickEventTrigger.h"
#include "framework/ui/widgets/MLangImage.h"
#include "framework/ui/widgets/RichLangText.h"
#include "framework/ui/widgets/Rotate.h"
#include "framework/ui/widgets/SetLast.h"
#include "framework/ui/widgets/UILangText.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Ref;
using engine::UI::ViewHandlers;
using engine::UI::ViewLoader;

// One object per framework component, each with the fields and events a view sets.
constexpr const char* kView = R"({
  "name": "AllWidgets",
  "children": [
    {"name": "lang", "components": [{"type": "Text"}, {"type": "UILangText", "fields": {"key": "shop_title"}}]},
    {"name": "rich", "components": [{"type": "Text"}, {"type": "RichLangText", "fields": {"key": "rich_key"}}]},
    {"name": "langImage", "components": [{"type": "Image"},
        {"type": "MLangImage", "fields": {"key": "img_key", "autoSetSize": false}}]},
    {"name": "press", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "ButtonScale", "fields": {"tweenTarget": "icon", "showHover": true, "pressedDuration": 0.25}}],
     "children": [{"name": "icon"}]},
    {"name": "hold", "components": [{"type": "Image"},
        {"type": "LongPressEventTrigger", "fields": {"durationThreshold": 1.5, "moveDisCancel": 4}}]},
    {"name": "holdOrClick", "components": [{"type": "Image"},
        {"type": "LongPressOrClickEventTrigger", "fields": {"durationThreshold": 0.9}}]},
    {"name": "counter", "components": [{"type": "JumpingNumberTextComponent",
        "fields": {"numbers": ["n0", "n1"], "unactiveNumbers": ["u0", "u1"], "duration": 2}}],
     "children": [{"name": "n0", "components": [{"type": "Text"}]}, {"name": "n1", "components": [{"type": "Text"}]},
                  {"name": "u0", "components": [{"type": "Text"}]}, {"name": "u1", "components": [{"type": "Text"}]}]},
    {"name": "bangs", "components": [{"type": "AdaptiveBangs", "fields": {"IsNeedAdaptiveBangs": true}}]},
    {"name": "fringe", "components": [{"type": "AutoFringe"}]},
    {"name": "scale", "components": [{"type": "CanvasScaler"}, {"type": "AutoCanvasScale"}]},
    {"name": "spin", "components": [{"type": "Rotate"}]},
    {"name": "last", "components": [{"type": "SetLast"}]},
    {"name": "listener", "components": [{"type": "Image"}, {"type": "EventListener"}]},
    {"name": "drag", "components": [{"type": "Image"}, {"type": "DragEventListener"}]},
    {"name": "atlases", "components": [{"type": "SpriteAtlasList", "fields": {"AtlasList": []}}]},
    {"name": "model", "components": [{"type": "ModelOutlet", "fields": {"OutletInfos": [{"NodeName": "wheel", "node": "Wheel"}]}},
                                     {"type": "ModelClick", "fields": {"needCheck": false}}],
     "children": [{"name": "Wheel"}]}
  ],
  "handlers": [
    {"object": "hold", "component": "LongPressEventTrigger", "event": "onLongPress", "handler": "OnHold"},
    {"object": "holdOrClick", "component": "LongPressOrClickEventTrigger", "event": "onClick", "handler": "OnTap"},
    {"object": "holdOrClick", "component": "LongPressOrClickEventTrigger", "event": "onLongPress", "handler": "OnHold"},
    {"object": "listener", "component": "EventListener", "event": "onClick", "handler": "OnPointer"},
    {"object": "listener", "component": "EventListener", "event": "onDown", "handler": "OnPointer"},
    {"object": "drag", "component": "DragEventListener", "event": "onDrag", "handler": "OnPointer"},
    {"object": "drag", "component": "DragEventListener", "event": "onEndDrag", "handler": "OnPointer"},
    {"object": "model", "component": "ModelClick", "event": "clickEvent", "handler": "OnModel"}
  ]
})";

class UIViewTypesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the first InstantiateText, or the type names in the views would be
        // unknown to the loader.
        UIViewTypes::Register();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::UI::Canvas>();
        // These three take no arguments, while OnPointer below receives the event's data as boxed
        // values; the table accepts both forms.
        handlers.Register("OnHold", [this] { calls.push_back("hold"); });
        handlers.Register("OnTap", [this] { calls.push_back("tap"); });
        handlers.Register("OnModel", [this] { calls.push_back("model"); });
        handlers.Register("OnPointer", [this](const std::vector<engine::Box>& args) {
            // The pointer is set only for exactly one argument that holds a Vector2. Anything else
            // is noted as "pointer?", so a wrong payload fails the comparison at the end of the
            // test and doesn't go unseen. A position of (12, 34) becomes "pointer@12"; y is left
            // out.
            const auto* pos = args.size() == 1 ? args[0].TryGet<engine::Vector2>() : nullptr;
            calls.push_back(pos ? "pointer@" + std::to_string(static_cast<int>(pos->x)) : "pointer?");
        });
    }

    // The path starts below the view's root, so "counter/n1" means the child n1 of counter. A path
    // that leads nowhere gives an empty reference, as does an object without that component; most
    // callers use the result directly and rely on the view having both.
    template <class T>
    Ref<T> On(const Ref<engine::GameObject>& view, const char* path) {
        auto t = view->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : Ref<T>();
    }

    Ref<engine::GameObject> canvas;
    ViewHandlers handlers;
    std::vector<std::string> calls;
};

TEST_F(UIViewTypesTest, EveryFrameworkComponentIsKnownByItsShortAndFullName) {
    // A view may write either the bare name or the one with the GameFrame prefix, so each entry is
    // looked up twice. A new component that views should use needs its name here as well as in the
    // registration.
    for (const char* name : {"UILangText", "RichLangText", "MLangImage", "ButtonScale", "LongPressEventTrigger",
                             "LongPressOrClickEventTrigger", "JumpingNumberTextComponent", "AdaptiveBangs", "AutoFringe",
                             "AutoCanvasScale", "Rotate", "SetLast", "EventListener", "DragEventListener",
                             "SpriteAtlasList", "ModelOutlet", "ModelClick", "EffectRenderer"}) {
        // Puts the name into the failure text, as the two checks look alike for each entry.
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::ComponentRegistry::IsRegistered(name));
        EXPECT_TRUE(engine::ComponentRegistry::IsRegistered(std::string("GameFrame.") + name));
    }
}

TEST_F(UIViewTypesTest, AViewCarriesEachComponentWithItsFieldsAndEvents) {
    auto view = ViewLoader::InstantiateText(kView, canvas->transform(), {&handlers, {}});
    ASSERT_TRUE(view);
    // Catches an error logged for this view as a whole, including one for a part that no check
    // below reads.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "View 'AllWidgets'"));

    EXPECT_EQ(On<UILangText>(view, "lang")->Key(), "shop_title");
    EXPECT_EQ(On<RichLangText>(view, "rich")->Key(), "rich_key");
    EXPECT_EQ(On<MLangImage>(view, "langImage")->Key(), "img_key");
    EXPECT_FALSE(On<MLangImage>(view, "langImage")->autoSetSize);

    auto press = On<ButtonScale>(view, "press");
    // The view says only "icon": object paths in fields start at the object that carries the
    // component, here press.
    EXPECT_EQ(press->tweenTarget, view->transform()->Find("press/icon"));
    EXPECT_TRUE(press->showHover);
    EXPECT_FLOAT_EQ(press->pressedDuration, 0.25f);

    auto hold = On<LongPressEventTrigger>(view, "hold");
    EXPECT_FLOAT_EQ(hold->durationThreshold, 1.5f);
    EXPECT_FLOAT_EQ(hold->moveDisCancel, 4.0f);
    // Raised directly, so the 1.5 second threshold plays no part; only the link from event to
    // handler is tested.
    hold->onLongPress.Invoke();
    auto holdOrClick = On<LongPressOrClickEventTrigger>(view, "holdOrClick");
    EXPECT_FLOAT_EQ(holdOrClick->durationThreshold, 0.9f);
    // Two events of one component lead to two handlers, and OnHold serves two components. The
    // calls so far are therefore hold, tap, hold.
    holdOrClick->onClick.Invoke();
    holdOrClick->onLongPress.Invoke();

    auto counter = On<JumpingNumberTextComponent>(view, "counter");
    // An ASSERT, because the next line reads index 1.
    ASSERT_EQ(counter->numbers().size(), 2u);
    // The view lists object names, and the loader turns each into the Text component on that
    // child, keeping the order of the list.
    EXPECT_EQ(counter->numbers()[1], On<engine::UI::Text>(view, "counter/n1"));
    ASSERT_EQ(counter->unactiveNumbers().size(), 2u);
    EXPECT_EQ(counter->unactiveNumbers()[0], On<engine::UI::Text>(view, "counter/u0"));
    EXPECT_FLOAT_EQ(counter->duration(), 2.0f);

    EXPECT_TRUE(On<AdaptiveBangs>(view, "bangs")->IsNeedAdaptiveBangs);
    EXPECT_TRUE(On<AutoFringe>(view, "fringe"));
    EXPECT_TRUE(On<AutoCanvasScale>(view, "scale"));
    EXPECT_TRUE(On<Rotate>(view, "spin"));
    EXPECT_TRUE(On<SetLast>(view, "last"));
    EXPECT_TRUE(On<SpriteAtlasList>(view, "atlases")->AtlasList.empty());

    // One event object serves all four pointer events. The handlers don't receive it whole: what
    // reaches them is its position as a boxed Vector2.
    engine::UI::PointerEventData e;
    e.position = engine::Vector2(12, 34);
    auto listener = On<EventListener>(view, "listener");
    listener->onClick.Invoke(e);
    listener->onDown.Invoke(e);
    auto drag = On<DragEventListener>(view, "drag");
    drag->onDrag.Invoke(e);
    drag->onEndDrag.Invoke(e);

    auto outlet = On<ModelOutlet>(view, "model");
    // The lookup goes by NodeName "wheel", while the object is called "Wheel"; the two names are
    // independent.
    EXPECT_EQ(outlet->GetNode("wheel"), view->transform()->Find("model/Wheel"));
    auto click = On<ModelClick>(view, "model");
    // The view turns the check off, and MouseDown then raises clickEvent without any pointer set
    // up, which adds the last entry, "model".
    EXPECT_FALSE(click->needCheck);
    click->MouseDown();

    // The order is that of the Invoke calls above: three from the press widgets, four from
    // onClick, onDown, onDrag and onEndDrag, and one from the model.
    EXPECT_EQ(calls, (std::vector<std::string>{"hold", "tap", "hold", "pointer@12", "pointer@12", "pointer@12",
                                               "pointer@12", "model"}));
}

// References inside a view must be moved to the matching objects of the copy. If they still led to
// the first view, pressing a button in the copy would scale the icon of the original. The three
// checks cover a single reference, a list of components and a node held inside a list of records.
TEST_F(UIViewTypesTest, ACopyOfAViewPointsAtItsOwnObjects) {
    auto view = ViewLoader::InstantiateText(kView, canvas->transform(), {&handlers, {}});
    // Both views hang under the same canvas with equal child names, so the checks compare objects,
    // not names.
    auto copy = engine::GameObject::Instantiate(view, canvas->transform());
    EXPECT_EQ(On<ButtonScale>(copy, "press")->tweenTarget, copy->transform()->Find("press/icon"));
    EXPECT_EQ(On<JumpingNumberTextComponent>(copy, "counter")->numbers()[0], On<engine::UI::Text>(copy, "counter/n0"));
    EXPECT_EQ(On<ModelOutlet>(copy, "model")->GetNode("wheel"), copy->transform()->Find("model/Wheel"));
}

TEST_F(UIViewTypesTest, BadFieldValuesAreLoggedAndTheRestIsBuilt) {
    // Three kinds of bad value: a path to no object, a string where a list is needed, and a
    // missing node inside a list entry. No handlers are passed, as this view has no events.
    auto view = ViewLoader::InstantiateText(R"({"name": "Bad", "components": [
        {"type": "ButtonScale", "fields": {"tweenTarget": "nowhere"}},
        {"type": "JumpingNumberTextComponent", "fields": {"numbers": "n0"}},
        {"type": "ModelOutlet", "fields": {"OutletInfos": [{"NodeName": "x", "node": "missing"}]}}]})",
                                            canvas->transform());
    ASSERT_TRUE(view);
    // Each entry quotes the field name, so a view's author can find the spot. All three must
    // appear, which shows that the loader goes on after the first bad value.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "'tweenTarget'"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "'numbers'"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "'OutletInfos'"));
    // The failed field doesn't cost the component: it is still added, just without that value.
    EXPECT_TRUE(view->GetComponent<ButtonScale>());
}

}  // namespace
}  // namespace GameFrame

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PolygonCollider2D.h"
#include "framework/resources/assets/AtlasLoader.h"
#include "framework/ui/widgets/CameraAdjust.h"
#include "framework/ui/widgets/CanvasAdaptive.h"
#include "framework/ui/widgets/CircleImage.h"
#include "framework/ui/widgets/MeshButton.h"
#include "framework/ui/widgets/MeshImage.h"
#include "framework/ui/widgets/MeshMask.h"
#include "framework/ui/widgets/ReverseMark.h"
#include "framework/ui/widgets/TextSpacing.h"
#include "framework/ui/widgets/TextVerticalGradientThreeColor.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"
#include "framework/ui/widgets/TextWave.h"
#include "framework/ui/widgets/UIPolygonImage.h"

namespace GameFrame {
namespace {

// The shaped images, text effects, screen fits and the toolkit's newer components.
constexpr const char* kShapesView = R"({
  "name": "Shapes",
  "children": [
    {"name": "mask", "components": [{"type": "Image"},
        {"type": "MeshMask", "fields": {"vertices": [[-10, -10], [-10, 10], [10, 10]], "triangles": [0, 1, 2]}}],
     "children": [{"name": "pic", "components": [{"type": "Image"}, {"type": "MeshImage", "fields": {"isRebuildMeshMask": true}},
                                                 {"type": "MeshButton", "fields": {"mask": ".."}}]}]},
    {"name": "raw", "components": [{"type": "RawImage"}, {"type": "MeshRawImage", "fields": {"mask": "../mask"}}]},
    {"name": "circle", "components": [{"type": "Image"},
        {"type": "CircleImage", "fields": {"fillPercent": 0.5, "fill": false, "thickness": 8, "segements": 12}}]},
    {"name": "area", "components": [{"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [0, 5], [5, 0]]}},
                                    {"type": "UIPolygonImage"}]},
    {"name": "hole", "components": [{"type": "ReverseMark"}]},
    {"name": "title", "components": [{"type": "Text"},
        {"type": "TextVerticalGradientTwoColor", "fields": {"topColor": "#FF0000", "bottomColor": "#0000FF", "center": 0.25}},
        {"type": "TextSpacing", "fields": {"_textSpacing": 3}}, {"type": "Outline", "fields": {"effectColor": "#00FF00"}}]},
    {"name": "banner", "components": [{"type": "Text"}, {"type": "Shadow", "fields": {"effectDistance": [2, -3]}},
        {"type": "TextVerticalGradientThreeColor", "fields": {"colorTop": "#FFFFFF", "MultiplyTextColor": true}}]},
    {"name": "wave", "components": [{"type": "Text"}, {"type": "TextWave"}]},
    {"name": "languages", "components": [{"type": "Image"},
        {"type": "Dropdown", "fields": {"options": ["English", "中文"], "captionText": "caption", "value": 1}}],
     "children": [{"name": "caption", "components": [{"type": "Text"}]}]},
    {"name": "fit", "components": [{"type": "AspectRatioFitter", "fields": {"aspectMode": "WidthControlsHeight", "aspectRatio": 2}}]},
    {"name": "canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
        {"type": "CanvasAdaptive", "fields": {"heightControlsWidthFactor": 0.5}}]},
    {"name": "cam", "components": [{"type": "Camera"}, {"type": "GameFrame.CameraAdjust", "fields": {"ManualWidth": 1080}},
                                   {"type": "CameraAdjust", "fields": {"ManualHeight": 1920}}, {"type": "ScreenFitCamera"}]},
    {"name": "atlases", "components": [{"type": "AtlasLoader"}]}
  ],
  "handlers": [{"object": "languages", "component": "Dropdown", "event": "onValueChanged", "handler": "OnLanguage"}]
})";

// Takes over registration, canvas and handlers unchanged and only gives the tests for the second
// view a suite name of their own.
class UIViewTypesShapesTest : public UIViewTypesTest {};

TEST_F(UIViewTypesShapesTest, AViewCarriesTheShapedAndTextEffectComponents) {
    std::vector<int> languages;
    // The handler writes to a local list by reference, so the event may be raised only while this
    // test runs. It is registered before the load because the view refers to it by name.
    handlers.Register("OnLanguage", [&](const std::vector<engine::Box>& args) { languages.push_back(args[0].Get<int>()); });
    auto view = ViewLoader::InstantiateText(kShapesView, canvas->transform(), {&handlers, {}});
    ASSERT_TRUE(view);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "View 'Shapes'"));

    auto mask = On<MeshMask>(view, "mask");
    EXPECT_EQ(mask->vertices.size(), 3u);
    // The three indices point into the vertex list and form one triangle.
    EXPECT_EQ(mask->triangles, (std::vector<int>{0, 1, 2}));
    // The view gives this MeshImage no mask field, yet it holds the one on its parent: it finds
    // that by itself.
    EXPECT_EQ(On<MeshImage>(view, "mask/pic")->mask, mask);
    EXPECT_TRUE(On<MeshImage>(view, "mask/pic")->isRebuildMeshMask);
    // Here the mask is named in the view. A path of ".." from pic is its parent, and "../mask"
    // from raw goes up to the view's root and down to the sibling; both end at the same component.
    EXPECT_EQ(On<MeshButton>(view, "mask/pic")->mask, mask);
    EXPECT_EQ(On<MeshRawImage>(view, "raw")->mask, mask);
    auto circle = On<CircleImage>(view, "circle");
    EXPECT_FLOAT_EQ(circle->fillPercent, 0.5f);
    EXPECT_FALSE(circle->fill);
    EXPECT_EQ(circle->segements, 12);
    // Each pair in the points list becomes one point. The UIPolygonImage checked next sits on the
    // same object as the collider.
    EXPECT_EQ(On<engine::PolygonCollider2D>(view, "area")->points.size(), 3u);
    EXPECT_TRUE(On<UIPolygonImage>(view, "area"));
    EXPECT_TRUE(On<ReverseMark>(view, "hole"));
    auto two = On<TextVerticalGradientTwoColor>(view, "title");
    // A colour of six hex digits has no alpha, so it comes out opaque: "#FF0000" gives 255, 0, 0
    // and 255.
    EXPECT_EQ(two->topColor, engine::Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(two->center, 0.25f);
    EXPECT_FLOAT_EQ(On<TextSpacing>(view, "title")->_textSpacing, 3.0f);
    // The same notation fills a field of type Color, where the parts run from 0 to 1: "#00FF00"
    // becomes (0, 1, 0, 1). The type of the field decides the form.
    EXPECT_EQ(On<engine::UI::Outline>(view, "title")->effectColor, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(On<engine::UI::Shadow>(view, "banner")->effectDistance, engine::Vector2(2, -3));
    EXPECT_TRUE(On<TextVerticalGradientThreeColor>(view, "banner")->MultiplyTextColor);
    EXPECT_TRUE(On<TextWave>(view, "wave"));
    auto dropdown = On<engine::UI::Dropdown>(view, "languages");
    // Options count from 0, so value 1 selects the second one, and the caption already shows its
    // text after loading.
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(On<engine::UI::Text>(view, "languages/caption")->text(), "中文");
    dropdown->SetValue(0);
    // Holds a single 0 from the SetValue call. Loading the view with value 1 must therefore not
    // have raised the event, or a 1 would stand before it.
    EXPECT_EQ(languages, std::vector<int>{0});
    // Enum fields are written by name in the view.
    EXPECT_EQ(On<engine::UI::AspectRatioFitter>(view, "fit")->aspectMode,
              engine::UI::AspectRatioFitter::AspectMode::WidthControlsHeight);
    EXPECT_FLOAT_EQ(On<CanvasAdaptive>(view, "canvas")->heightControlsWidthFactor, 0.5f);
    // Two classes are called CameraAdjust. In the view, "GameFrame.CameraAdjust" means the one in
    // the namespace and the bare name the global one, so this name can't join the list of short
    // and full names tested above. In C++ it is the other way round: inside this namespace the
    // bare name is the framework's, and the global class needs the leading colons.
    EXPECT_EQ(On<CameraAdjust>(view, "cam")->ManualWidth, 1080);
    EXPECT_EQ(On<::CameraAdjust>(view, "cam")->ManualHeight, 1920);
    EXPECT_TRUE(On<ScreenFitCamera>(view, "cam"));
    // True straight after loading, with no frame stepped, so the loader component signs itself up
    // while the view is being built.
    EXPECT_TRUE(On<AtlasLoader>(view, "atlases")->registered());
}

}  // namespace
}  // namespace GameFrame
