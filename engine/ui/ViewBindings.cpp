/*
 * Applies the JSON fields of a view to components and ties component events to handlers. Setters
 * and binders sit in two static lists, which SetProperty and BindEvent search from the back by
 * name and component type. A setter parses its value with the ViewContext readers, which also
 * resolve node paths and assets, and its true or false becomes Applied or Failed. The functions
 * that add to or search the lists call RegisterBuiltIns first, so the toolkit's own entries are
 * always the oldest.
 */
#include "engine/ui/ViewBindings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/cs/Color.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/AtlasSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PolygonCollider2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UnresolvedPictures.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::UI {

namespace {

// A name alone does not pick a setter: "text" is registered for both Text and InputField, "value"
// for Slider and Dropdown. matches tells whether a component is of the type the entry was made
// for.
struct PropertyEntry {
    std::string name;
    ViewBindings::PropertySetter set;
    bool (*matches)(Component&);
};
// The same scheme for events, where five component types share the name "onValueChanged".
struct EventEntry {
    std::string name;
    ViewBindings::EventBinder bind;
    bool (*matches)(Component&);
};

// A function-local static is built on first use, so registering from another file's static
// initialisers does not depend on initialisation order.
std::vector<PropertyEntry>& Properties() {
    static std::vector<PropertyEntry> list;
    return list;
}
std::vector<EventEntry>& Events() {
    static std::vector<EventEntry> list;
    return list;
}

// Takes an array of exactly n numbers. All items are checked before the first is written, so on
// failure out is untouched.
bool ReadFloats(const Json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
    }
    for (size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
    return true;
}

// Registers a float field that goes through a setter. Whole JSON numbers pass too; any other type
// fails before the setter runs, so the component stays as it was.
template <class T>
void Float(const char* name, void (T::*setter)(float)) {
    ViewBindings::RegisterProperty<T>(name, [setter](T& c, const Json& v, const ViewContext&) {
        if (!v.is_number()) return false;
        (c.*setter)(v.get<float>());
        return true;
    });
}

// Accepts only JSON true and false: 0, 1 or "true" fail.
template <class T>
void Bool(const char* name, void (T::*setter)(bool)) {
    ViewBindings::RegisterProperty<T>(name, [setter](T& c, const Json& v, const ViewContext&) {
        if (!v.is_boolean()) return false;
        (c.*setter)(v.get<bool>());
        return true;
    });
}

// Binds a reference field that is written directly, without a setter. Where a change must go
// through a method, register by hand instead, as is done for the toggle's "group".
template <class T, class R>
void Reference(const char* name, Ref<R> T::*field) {
    ViewBindings::RegisterProperty<T>(name, [field](T& c, const Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, c.*field);
    });
}

// The field is written only after both numbers have been read, so a malformed value keeps the old
// vector.
template <class T>
void Vec2(const char* name, Vector2 T::*field) {
    ViewBindings::RegisterProperty<T>(name, [field](T& c, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector2(v, c.*field);
    });
}

// A picture named by the view that is not there: noted, and still a failed field.
bool NotePicture(Component& c, const Json& v) {
    // Only a string names a picture; other values fail without a note. Returning false lets
    // callers hand this result straight back as their own.
    if (v.is_string()) UnresolvedPictures::Note(c, v.get<std::string>());
    return false;
}

// {"atlas": tag, "name": sprite}: a sprite already loaded at once; otherwise the atlas is
// asked for (by each live copy, for a template) and the image takes the sprite when the
// answer comes (white until then).
bool ReadAtlasSprite(Image& img, const Json& v, const ViewContext& ctx) {
    // Both keys must be present and hold strings. Otherwise the field fails, and no missing
    // picture is noted.
    if (!v.contains("atlas") || !v.contains("name") || !v["atlas"].is_string() || !v["name"].is_string()) return false;
    const std::string atlas = v["atlas"].get<std::string>();
    const std::string name = v["name"].get<std::string>();
    // A sprite the loaded bundles already hold needs no request.
    if (Ref<Sprite> s = ctx.Asset("Sprite", name).As<Sprite>()) {
        img.SetSprite(s);
        return true;
    }
    // The request counts as success, so the field reports Applied even though the sprite may not
    // have arrived yet.
    AtlasSprites::Show(img.SelfRef<Image>(), atlas, name);
    return true;
}

void RegisterProperties() {
    ViewBindings::RegisterProperty<Graphic>("color", [](Graphic& g, const Json& v, const ViewContext&) {
        // Parsed into a local so that SetColor runs only with a complete colour.
        Color c;
        if (!ViewContext::ReadColor(v, c)) return false;
        g.SetColor(c);
        return true;
    });
    ViewBindings::RegisterProperty<Graphic>("material", [](Graphic& g, const Json& v, const ViewContext& ctx) {
        return ctx.ReadAsset(v, "Material", g.material);
    });
    ViewBindings::RegisterProperty<Graphic>("raycastPadding", [](Graphic& g, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector4(v, g.raycastPadding);
    });
    ViewBindings::RegisterProperty<Image>("sprite", [](Image& img, const Json& v, const ViewContext& ctx) {
        // An object means an atlas sprite; everything else is looked up as a named asset, and a
        // failed lookup is noted.
        if (v.is_object()) return ReadAtlasSprite(img, v, ctx);
        Ref<Sprite> s;
        if (!ctx.ReadAsset(v, "Sprite", s)) return NotePicture(img, v);
        img.SetSprite(s);
        return true;
    });
    ViewBindings::RegisterProperty<Image>("overrideSprite", [](Image& img, const Json& v, const ViewContext& ctx) {
        // Unlike "sprite", a failure here is reported but not noted in UnresolvedPictures.
        return ctx.ReadAsset(v, "Sprite", img.overrideSprite);
    });
    Float<Image>("fillAmount", &Image::SetFillAmount);
    ViewBindings::RegisterProperty<RawImage>("texture", [](RawImage& r, const Json& v, const ViewContext& ctx) {
        // The || runs NotePicture only when the asset could not be read, and since that returns
        // false the field still fails.
        return ctx.ReadAsset(v, "Texture2D", r.texture) || NotePicture(r, v);
    });
    ViewBindings::RegisterProperty<RawImage>("uvRect", [](RawImage& r, const Json& v, const ViewContext&) {
        return ViewContext::ReadRect(v, r.uvRect);
    });
    ViewBindings::RegisterProperty<Text>("text", [](Text& t, const Json& v, const ViewContext&) {
        if (!v.is_string()) return false;
        t.SetText(v.get<std::string>());
        return true;
    });
    Float<CanvasGroup>("alpha", &CanvasGroup::SetAlpha);
    ViewBindings::RegisterProperty<Canvas>("sortingLayerName", [](Canvas& c, const Json& v, const ViewContext&) {
        if (!v.is_string()) return false;
        c.SetSortingLayerName(v.get<std::string>());
        return true;
    });
    Vec2<CanvasScaler>("referenceResolution", &CanvasScaler::referenceResolution);
    Bool<Selectable>("interactable", &Selectable::SetInteractable);
    Reference<Selectable>("targetGraphic", &Selectable::targetGraphic);
    Bool<Toggle>("isOn", &Toggle::SetIsOnWithoutNotify);
    Reference<Toggle>("graphic", &Toggle::graphic);
    // The reference is resolved into a local because the group has to be handed over through
    // SetGroup; an unresolved one leaves the toggle in its old group.
    ViewBindings::RegisterProperty<Toggle>("group", [](Toggle& t, const Json& v, const ViewContext& ctx) {
        Ref<ToggleGroup> g;
        if (!ctx.ReadRef(v, g)) return false;
        t.SetGroup(g);
        return true;
    });
    // Registration order does not decide the order of application: each SetProperty call applies
    // one field, so the limits and the value are set in the order the caller names them.
    Float<Slider>("minValue", &Slider::SetMinValue);
    Float<Slider>("maxValue", &Slider::SetMaxValue);
    Bool<Slider>("wholeNumbers", &Slider::SetWholeNumbers);
    Float<Slider>("value", &Slider::SetValueWithoutNotify);
    Reference<Slider>("fillRect", &Slider::fillRect);
    Reference<Slider>("handleRect", &Slider::handleRect);
    Reference<ScrollRect>("content", &ScrollRect::content);
    Reference<ScrollRect>("viewport", &ScrollRect::viewport);
    ViewBindings::RegisterProperty<InputField>("text", [](InputField& f, const Json& v, const ViewContext&) {
        if (!v.is_string()) return false;
        f.SetTextWithoutNotify(v.get<std::string>());
        return true;
    });
    Reference<InputField>("textComponent", &InputField::textComponent);
    Reference<InputField>("placeholder", &InputField::placeholder);
    Reference<Dropdown>("captionText", &Dropdown::captionText);
    Reference<Dropdown>("captionImage", &Dropdown::captionImage);
    ViewBindings::RegisterProperty<Dropdown>("options", [](Dropdown& d, const Json& v, const ViewContext&) {
        if (!v.is_array()) return false;
        // Texts are gathered first, so one bad item rejects the whole field and keeps the old
        // options: ["A", 2] fails without clearing anything.
        std::vector<std::string> texts;
        for (const Json& o : v) {
            if (!o.is_string()) return false;
            texts.push_back(o.get<std::string>());
        }
        // Cleared so that the view's list replaces the present options instead of extending them.
        d.options.clear();
        d.AddOptions(texts);
        return true;
    });
    ViewBindings::RegisterProperty<Dropdown>("value", [](Dropdown& d, const Json& v, const ViewContext&) {
        // A number with a fraction, such as 1.5, fails here rather than being cut to 1.
        if (!v.is_number_integer()) return false;
        d.SetValueWithoutNotify(v.get<int>());
        return true;
    });
    ViewBindings::RegisterProperty<Shadow>("effectColor", [](Shadow& s, const Json& v, const ViewContext&) {
        return ViewContext::ReadColor(v, s.effectColor);
    });
    Vec2<Shadow>("effectDistance", &Shadow::effectDistance);
    ViewBindings::RegisterProperty<PolygonCollider2D>("points", [](PolygonCollider2D& c, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector2List(v, c.points);
    });
    Vec2<PolygonCollider2D>("offset", &PolygonCollider2D::offset);
    Vec2<GridLayoutGroup>("cellSize", &GridLayoutGroup::cellSize);
    Vec2<GridLayoutGroup>("spacing", &GridLayoutGroup::spacing);
    ViewBindings::RegisterProperty<RectMask2D>("padding", [](RectMask2D& m, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector4(v, m.padding);
    });
}

// Each binder adds a listener with +=, so binding twice calls both handlers. The listener holds
// its own copy of the handler and outlives this call.
void RegisterEvents() {
    // A click carries no value, so its handler gets an empty argument list; the other events pass
    // exactly one boxed value.
    ViewBindings::RegisterEvent<Button>("onClick",
                                        [](Button& b, ViewHandlers::Handler h) { b.onClick += [h] { h({}); }; });
    ViewBindings::RegisterEvent<Toggle>("onValueChanged", [](Toggle& t, ViewHandlers::Handler h) {
        t.onValueChanged += [h](bool on) { h({Box(on)}); };
    });
    ViewBindings::RegisterEvent<Slider>("onValueChanged", [](Slider& s, ViewHandlers::Handler h) {
        s.onValueChanged += [h](float v) { h({Box(v)}); };
    });
    ViewBindings::RegisterEvent<ScrollRect>("onValueChanged", [](ScrollRect& s, ViewHandlers::Handler h) {
        s.onValueChanged += [h](const Vector2& v) { h({Box(v)}); };
    });
    ViewBindings::RegisterEvent<InputField>("onValueChanged", [](InputField& f, ViewHandlers::Handler h) {
        f.onValueChanged += [h](const std::string& s) { h({Box(s)}); };
    });
    ViewBindings::RegisterEvent<Dropdown>("onValueChanged", [](Dropdown& d, ViewHandlers::Handler h) {
        d.onValueChanged += [h](int index) { h({Box(index)}); };
    });
    ViewBindings::RegisterEvent<InputField>("onEndEdit", [](InputField& f, ViewHandlers::Handler h) {
        f.onEndEdit += [h](const std::string& s) { h({Box(s)}); };
    });
}

// Ties the type names to the classes built for them. The prefixes differ: Canvas and
// PolygonCollider2D sit directly under "engine", EventSystem under "engine.EventSystems", the rest
// under "engine.UI". Changing a string breaks lookups by the old name.
void RegisterComponents() {
    ComponentRegistry::Register<Canvas>("engine.Canvas");
    ComponentRegistry::Register<CanvasGroup>("engine.UI.CanvasGroup");
    ComponentRegistry::Register<CanvasScaler>("engine.UI.CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("engine.UI.GraphicRaycaster");
    ComponentRegistry::Register<EventSystem>("engine.EventSystems.EventSystem");
    ComponentRegistry::Register<Image>("engine.UI.Image");
    ComponentRegistry::Register<RawImage>("engine.UI.RawImage");
    ComponentRegistry::Register<Text>("engine.UI.Text");
    ComponentRegistry::Register<Mask>("engine.UI.Mask");
    ComponentRegistry::Register<RectMask2D>("engine.UI.RectMask2D");
    ComponentRegistry::Register<Button>("engine.UI.Button");
    ComponentRegistry::Register<Toggle>("engine.UI.Toggle");
    ComponentRegistry::Register<ToggleGroup>("engine.UI.ToggleGroup");
    ComponentRegistry::Register<Slider>("engine.UI.Slider");
    ComponentRegistry::Register<ScrollRect>("engine.UI.ScrollRect");
    ComponentRegistry::Register<InputField>("engine.UI.InputField");
    ComponentRegistry::Register<HorizontalLayoutGroup>("engine.UI.HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("engine.UI.VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("engine.UI.GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("engine.UI.ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("engine.UI.LayoutElement");
    ComponentRegistry::Register<Dropdown>("engine.UI.Dropdown");
    ComponentRegistry::Register<Shadow>("engine.UI.Shadow");
    ComponentRegistry::Register<Outline>("engine.UI.Outline");
    ComponentRegistry::Register<AspectRatioFitter>("engine.UI.AspectRatioFitter");
    ComponentRegistry::Register<PolygonCollider2D>("engine.PolygonCollider2D");
}

}  // namespace

// Resolves a path relative to the context's root node. The result is empty when there is no root,
// when the path climbs past the topmost parent, or when the remaining path finds nothing.
Ref<GameObject> ViewContext::Find(std::string_view path) const {
    if (!root_) return {};
    // Leading ".." steps go up from the declaring node, so a component can name a sibling.
    Ref<Transform> from = root_->transform();
    // Each turn strips one step: "../../Icon" becomes "../Icon", then "Icon", which is searched
    // from the grandparent. A bare ".." has only two characters to remove and leaves an empty
    // path. A name that merely begins with two dots, such as "..a", is not a step.
    while (path == ".." || path.starts_with("../")) {
        from = from ? from->parent() : Ref<Transform>();
        if (!from) return {};
        path.remove_prefix(path.size() >= 3 ? 3 : 2);
    }
    // Nothing left to search means the node reached so far, so ".." gives the parent itself.
    if (path.empty() || path == ".") return from->gameObject();
    auto t = from->Find(path);
    return t ? t->gameObject() : Ref<GameObject>();
}

// The asset lookup is an optional callback; without one, every request gives an empty reference.
Ref<Object> ViewContext::Asset(std::string_view kind, std::string_view name) const {
    return assets_ ? assets_(kind, name) : Ref<Object>();
}

// Null is a valid value meaning no name, so it clears the name and succeeds; any other non-string
// fails and leaves it alone.
bool ViewContext::ReadName(const Json& v, std::optional<std::string>& name) {
    if (v.is_null()) {
        name.reset();
        return true;
    }
    if (!v.is_string()) return false;
    name = v.get<std::string>();
    return true;
}

// Accepts an HTML colour string, three numbers (opaque) or four numbers. [1, 0.5, 0] gives alpha
// 1. out is written only on success.
bool ViewContext::ReadColor(const Json& v, Color& out) {
    if (v.is_string()) {
        // Left unset because they are read only after the parse has succeeded.
        float r, g, b, a;
        if (!cs::TryParseHtmlColor(v.get<std::string>(), r, g, b, a)) return false;
        out = Color(r, g, b, a);
        return true;
    }
    float f[4] = {0, 0, 0, 1};
    // Three items that are not all numbers fall through to the four-number read, which rejects
    // them by size.
    if (v.is_array() && v.size() == 3 && ReadFloats(v, f, 3)) {
        out = Color(f[0], f[1], f[2], 1);
        return true;
    }
    if (!ReadFloats(v, f, 4)) return false;
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool ViewContext::ReadVector2(const Json& v, Vector2& out) {
    float f[2];
    if (!ReadFloats(v, f, 2)) return false;
    out = Vector2(f[0], f[1]);
    return true;
}

bool ViewContext::ReadVector2List(const Json& v, std::vector<Vector2>& out) {
    if (!v.is_array()) return false;
    // Built apart and moved in at the end, so one bad point keeps the old list. An empty array
    // succeeds and empties it.
    std::vector<Vector2> list;
    for (const Json& item : v) {
        Vector2 p;
        if (!ReadVector2(item, p)) return false;
        list.push_back(p);
    }
    out = std::move(list);
    return true;
}

bool ViewContext::ReadVector3(const Json& v, Vector3& out) {
    float f[3];
    if (!ReadFloats(v, f, 3)) return false;
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

// Items map to x, y, z, w in order. For raycastPadding the draw-order bounds use these as left,
// bottom, right and top insets.
bool ViewContext::ReadVector4(const Json& v, Vector4& out) {
    float f[4];
    if (!ReadFloats(v, f, 4)) return false;
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool ViewContext::ReadRect(const Json& v, Rect& out) {
    float f[4];
    if (!ReadFloats(v, f, 4)) return false;
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

void ViewBindings::AddProperty(std::string name, PropertySetter set, Matcher matches) {
    // The built-ins must be in the list before this entry: the search runs from the back, so an
    // entry added later overrides them.
    RegisterBuiltIns();
    Properties().push_back({std::move(name), std::move(set), matches});
}

void ViewBindings::AddEvent(std::string name, EventBinder bind, Matcher matches) {
    RegisterBuiltIns();
    Events().push_back({std::move(name), std::move(bind), matches});
}

ViewBindings::Result ViewBindings::SetProperty(Component& c, std::string_view name, const Json& value,
                                               const ViewContext& ctx) {
    RegisterBuiltIns();
    // Later registrations win, so a game's own setter can replace a toolkit one.
    auto& list = Properties();
    // The test compares before it decrements, so three entries are visited as 2, 1, 0 and an empty
    // list is never indexed, although size_t cannot go below zero.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].name != name || !list[i].matches(c)) continue;
        // The first match decides. If a replacing setter fails, the result is Failed and the older
        // setter is not tried.
        return list[i].set(c, value, ctx) ? Result::Applied : Result::Failed;
    }
    // Kept apart from Failed so the caller can tell an unknown field from a bad value.
    return Result::NotFound;
}

ViewBindings::Result ViewBindings::BindEvent(Component& c, std::string_view name, ViewHandlers::Handler handler) {
    RegisterBuiltIns();
    auto& list = Events();
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].name != name || !list[i].matches(c)) continue;
        // Moving the handler inside the loop is fine because the function returns at once, so it
        // is never used again.
        return list[i].bind(c, std::move(handler)) ? Result::Applied : Result::Failed;
    }
    return Result::NotFound;
}

void ViewBindings::RegisterBuiltIns() {
    static bool done = false;
    if (done) return;
    // Set before registering, since the registrations add their entries through AddProperty and
    // AddEvent, which call this function again; with the flag still false that would recurse
    // without end.
    done = true;
    RegisterComponents();
    RegisterProperties();
    RegisterEvents();
}

}  // namespace engine::UI
