/*
 * Fills the view loader's tables so that view files can place the framework's widgets by name, set
 * fields that need references, assets or colours, and bind events to handlers. The templates in
 * the unnamed namespace each wrap one kind of entry, and the Register functions call them with
 * concrete types. Register runs the set once; InstallViewBuilder calls it first and then hands the
 * view builder a lambda that loads views with ResolveAsset as the asset lookup. Property readers
 * share one contract: false when the JSON does not fit, true once the value is stored.
 */
#include "framework/ui/UIViewTypes.h"

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/JsonValue.h"
#include "engine/ui/ViewBindings.h"
#include "engine/ui/ViewLoader.h"
#include "framework/resources/assets/AtlasLoader.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/ModelOutlet.h"
#include "framework/ui/SpriteAtlasList.h"
#include "framework/ui/effects/EffectRenderer.h"
#include "framework/ui/widgets/AdaptiveBangs.h"
#include "framework/ui/widgets/AutoCanvasScale.h"
#include "framework/ui/widgets/AutoFringe.h"
#include "framework/ui/widgets/ButtonScale.h"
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

namespace GameFrame {

using engine::Json;
using engine::Ref;
using engine::UI::ViewBindings;
using engine::UI::ViewContext;
using engine::UI::ViewHandlers;

namespace {

// The name is checked first, so a type already registered under fullName stays in place and a
// repeated call changes nothing.
template <class T>
void Component(const char* fullName) {
    if (!engine::ComponentRegistry::IsRegistered(fullName)) engine::ComponentRegistry::Register<T>(fullName);
}

// A list of components (or objects) of the view, given as an array of paths.
template <class R>
bool ReadRefList(const Json& v, const ViewContext& ctx, std::vector<Ref<R>>& out) {
    if (!v.is_array()) return false;
    // Paths are gathered in a local list that replaces `out` only after the last one resolves.
    // With three paths of which the second fails, `out` keeps its earlier content instead of
    // ending up with one entry. An empty array succeeds and leaves `out` empty.
    std::vector<Ref<R>> refs;
    for (const Json& item : v) {
        Ref<R> r;
        if (!ctx.ReadRef(item, r)) return false;
        refs.push_back(r);
    }
    out = std::move(refs);
    return true;
}

// A pointer event reaches a view handler as the pointer's screen position.
template <class T, class E>
void PointerEvent(const char* name, E T::*event) {
    // The member pointer is captured by value and E is deduced from it, so one template serves
    // event fields of different types, as long as they accept a callable taking PointerEventData&.
    // The handler is copied into the subscription and so does not depend on the caller's copy.
    ViewBindings::RegisterEvent<T>(name, [event](T& c, ViewHandlers::Handler h) {
        (c.*event) += [h](engine::UI::PointerEventData& e) { h({engine::Box(e.position)}); };
    });
}

// For events without data: the handler runs with an empty argument list, so it must not expect a
// position as it would from PointerEvent.
template <class T>
void PlainEvent(const char* name, engine::Event<> T::*event) {
    ViewBindings::RegisterEvent<T>(name, [event](T& c, ViewHandlers::Handler h) { (c.*event) += [h] { h({}); }; });
}

// The strings are the lookup names, independent of the C++ identifiers: renaming a class here does
// not change its registered name, while changing a string breaks view files that use it.
void RegisterComponents() {
    Component<UILangText>("GameFrame.UILangText");
    Component<RichLangText>("GameFrame.RichLangText");
    Component<MLangImage>("GameFrame.MLangImage");
    Component<ButtonScale>("GameFrame.ButtonScale");
    Component<LongPressEventTrigger>("GameFrame.LongPressEventTrigger");
    Component<LongPressOrClickEventTrigger>("GameFrame.LongPressOrClickEventTrigger");
    Component<JumpingNumberTextComponent>("GameFrame.JumpingNumberTextComponent");
    Component<AdaptiveBangs>("GameFrame.AdaptiveBangs");
    Component<AutoFringe>("GameFrame.AutoFringe");
    Component<AutoCanvasScale>("GameFrame.AutoCanvasScale");
    Component<Rotate>("GameFrame.Rotate");
    Component<SetLast>("GameFrame.SetLast");
    Component<EventListener>("GameFrame.EventListener");
    Component<DragEventListener>("GameFrame.DragEventListener");
    Component<SpriteAtlasList>("GameFrame.SpriteAtlasList");
    Component<ModelOutlet>("GameFrame.ModelOutlet");
    Component<ModelClick>("GameFrame.ModelClick");
    Component<MeshMask>("GameFrame.MeshMask");
    Component<MeshImage>("GameFrame.MeshImage");
    Component<MeshRawImage>("GameFrame.MeshRawImage");
    Component<MeshButton>("GameFrame.MeshButton");
    Component<UIPolygonImage>("GameFrame.UIPolygonImage");
    Component<CircleImage>("GameFrame.CircleImage");
    Component<TextVerticalGradientTwoColor>("GameFrame.TextVerticalGradientTwoColor");
    Component<TextVerticalGradientThreeColor>("GameFrame.TextVerticalGradientThreeColor");
    Component<TextSpacing>("GameFrame.TextSpacing");
    Component<TextWave>("GameFrame.TextWave");
    Component<ReverseMark>("GameFrame.ReverseMark");
    Component<AtlasLoader>("GameFrame.AtlasLoader");
    Component<CanvasAdaptive>("GameFrame.CanvasAdaptive");
    // "CameraAdjust" names the global one; the framework's is "GameFrame.CameraAdjust".
    Component<::CameraAdjust>("CameraAdjust");
    // Inside this namespace the unqualified name finds the framework's class first; the leading ::
    // in the entry above is what keeps the two entries from registering the same type.
    Component<CameraAdjust>("GameFrame.CameraAdjust");
    Component<ScreenFitCamera>("GameFrame.ScreenFitCamera");
    // Goes through the type's own function, so the name check in Component does not cover it; the
    // guard in Register is what keeps it from running twice from here.
    EffectRenderer::RegisterType();
}

void RegisterProperties() {
    ViewBindings::RegisterProperty<ButtonScale>("tweenTarget", [](ButtonScale& b, const Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, b.tweenTarget);
    });
    ViewBindings::RegisterProperty<JumpingNumberTextComponent>(
        "numbers", [](JumpingNumberTextComponent& c, const Json& v, const ViewContext& ctx) {
            std::vector<Ref<engine::UI::Text>> labels;
            if (!ReadRefList(v, ctx, labels)) return false;
            // SetLabels takes both lists at once, so the current inactive labels are passed back
            // along with the new ones. That way \"numbers\" and \"unactiveNumbers\" can arrive in
            // either order without one clearing the other.
            c.SetLabels(std::move(labels), c.unactiveNumbers());
            return true;
        });
    ViewBindings::RegisterProperty<JumpingNumberTextComponent>(
        "unactiveNumbers", [](JumpingNumberTextComponent& c, const Json& v, const ViewContext& ctx) {
            std::vector<Ref<engine::UI::Text>> labels;
            if (!ReadRefList(v, ctx, labels)) return false;
            // The mirror case: the active labels already set are handed back unchanged.
            c.SetLabels(c.numbers(), std::move(labels));
            return true;
        });
    ViewBindings::RegisterProperty<JumpingNumberTextComponent>(
        "duration", [](JumpingNumberTextComponent& c, const Json& v, const ViewContext&) {
            // Only a JSON number is accepted; a quoted \"0.5\" is refused and the duration stays
            // as it was.
            if (!v.is_number()) return false;
            c.SetDuration(v.get<float>());
            return true;
        });
    ViewBindings::RegisterProperty<SpriteAtlasList>(
        "AtlasList", [](SpriteAtlasList& list, const Json& v, const ViewContext& ctx) {
            if (!v.is_array()) return false;
            // One atlas that cannot be read fails the whole property, and the component keeps its
            // previous AtlasList, because the new list is moved in only at the end.
            std::vector<Ref<engine::SpriteAtlas>> atlases;
            for (const Json& name : v) {
                Ref<engine::SpriteAtlas> atlas;
                if (!ctx.ReadAsset(name, "SpriteAtlas", atlas)) return false;
                atlases.push_back(atlas);
            }
            list.AtlasList = std::move(atlases);
            return true;
        });
    // [{ "NodeName": "wheel", "node": "Body/Wheel" }, ...]
    ViewBindings::RegisterProperty<ModelOutlet>(
        "OutletInfos", [](ModelOutlet& outlet, const Json& v, const ViewContext& ctx) {
            if (!v.is_array()) return false;
            std::vector<ModelOutletInfo> rows;
            for (const Json& row : v) {
                if (!row.is_object()) return false;
                ModelOutletInfo info;
                // The two keys differ in strictness. A missing or non-string NodeName leaves the
                // name at its default and the row is still kept; a missing node is accepted too,
                // but a node that is present and does not resolve rejects the whole array.
                if (auto it = row.find("NodeName"); it != row.end() && it->is_string()) info.NodeName = *it;
                if (auto it = row.find("node"); it != row.end() && !ctx.ReadRef(*it, info.node)) return false;
                rows.push_back(std::move(info));
            }
            outlet.OutletInfos = std::move(rows);
            return true;
        });
}

template <class T>
void Color8(const char* name, engine::Color32 T::*field) {
    ViewBindings::RegisterProperty<T>(name, [field](T& c, const Json& v, const ViewContext&) {
        // Read into a local because the reader yields a Color while the field is a Color32. A
        // value that does not parse returns before the conversion, so the field keeps its old
        // colour.
        engine::Color color;
        if (!ViewContext::ReadColor(v, color)) return false;
        c.*field = engine::ToColor32(color);
        return true;
    });
}

// Counterpart of Color8 for fields that are already of type Color: the reader writes straight into
// the field and its result is returned as is.
template <class T>
void ColorF(const char* name, engine::Color T::*field) {
    ViewBindings::RegisterProperty<T>(name, [field](T& c, const Json& v, const ViewContext&) {
        return ViewContext::ReadColor(v, c.*field);
    });
}

// Both the component type and the reference type are deduced from the member pointer, so mask
// fields that refer to different types share this one binding.
template <class T, class R>
void MaskRef(const char* name, Ref<R> T::*field) {
    ViewBindings::RegisterProperty<T>(name, [field](T& c, const Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, c.*field);
    });
}

void RegisterShapeProperties() {
    ViewBindings::RegisterProperty<MeshMask>("vertices", [](MeshMask& m, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector2List(v, m.vertices);
    });
    // T comes from the member pointer, so the entry is filed under the class that declares the
    // field, which need not be the class named in a view.
    MaskRef("mask", &MeshShapeWidget::mask);
    MaskRef("mask", &MeshButton::mask);
    Color8("topColor", &TextVerticalGradientTwoColor::topColor);
    Color8("bottomColor", &TextVerticalGradientTwoColor::bottomColor);
    ColorF("colorTop", &TextVerticalGradientThreeColor::colorTop);
    ColorF("colorCenterTop", &TextVerticalGradientThreeColor::colorCenterTop);
    ColorF("colorCenter", &TextVerticalGradientThreeColor::colorCenter);
    ColorF("colorBottomTop", &TextVerticalGradientThreeColor::colorBottomTop);
    ColorF("colorBottom", &TextVerticalGradientThreeColor::colorBottom);
}

// Entries are kept per component type, so the same event name can recur with different arguments:
// a handler bound to \"onClick\" gets nothing from LongPressOrClickEventTrigger, but a screen
// position from EventListener and DragEventListener.
void RegisterEvents() {
    PlainEvent<LongPressEventTrigger>("onLongPress", &LongPressEventTrigger::onLongPress);
    PlainEvent<LongPressOrClickEventTrigger>("onLongPress", &LongPressOrClickEventTrigger::onLongPress);
    PlainEvent<LongPressOrClickEventTrigger>("onClick", &LongPressOrClickEventTrigger::onClick);
    PointerEvent<EventListener>("onClick", &EventListener::onClick);
    PointerEvent<EventListener>("onDown", &EventListener::onDown);
    PointerEvent<EventListener>("onEnter", &EventListener::onEnter);
    PointerEvent<EventListener>("onExit", &EventListener::onExit);
    PointerEvent<EventListener>("onUp", &EventListener::onUp);
    // Written out because this event passes BaseEventData, which PointerEvent's lambda does not
    // take; the handler gets no arguments.
    ViewBindings::RegisterEvent<EventListener>("onSelect", [](EventListener& c, ViewHandlers::Handler h) {
        c.onSelect += [h](engine::UI::BaseEventData&) { h({}); };
    });
    ViewBindings::RegisterEvent<EventListener>("onUpdateSelect", [](EventListener& c, ViewHandlers::Handler h) {
        c.onUpdateSelect += [h](engine::UI::BaseEventData&) { h({}); };
    });
    // Here the single argument is the move vector, not a pointer position.
    ViewBindings::RegisterEvent<EventListener>("onMove", [](EventListener& c, ViewHandlers::Handler h) {
        c.onMove += [h](engine::UI::AxisEventData& e) { h({engine::Box(e.moveVector)}); };
    });
    PointerEvent<DragEventListener>("onDrag", &DragEventListener::onDrag);
    PointerEvent<DragEventListener>("onBeginDrag", &DragEventListener::onBeginDrag);
    PointerEvent<DragEventListener>("onEndDrag", &DragEventListener::onEndDrag);
    PointerEvent<DragEventListener>("onDrop", &DragEventListener::onDrop);
    PointerEvent<DragEventListener>("onClick", &DragEventListener::onClick);
    ViewBindings::RegisterEvent<ModelClick>("clickEvent", [](ModelClick& c, ViewHandlers::Handler h) {
        // clickEvent is a list of actions rather than an event with +=, so the handler is wrapped
        // and appended; binding twice means two entries, not a replacement.
        c.clickEvent.push_back(engine::Action<>([h] { h({}); }));
    });
}

// Kinds are compared exactly, including case. An unknown kind does not fail: \"Font\" or
// \"sprite\" becomes Any, and the lookup goes on without a specific type. Some kinds have two
// spellings, such as \"GameObject\" and \"Prefab\", which both give Template.
engine::AssetType KindToType(std::string_view kind) {
    if (kind == "Sprite") return engine::AssetType::Sprite;
    if (kind == "Texture2D" || kind == "Texture") return engine::AssetType::Texture;
    if (kind == "SpriteAtlas") return engine::AssetType::SpriteAtlas;
    if (kind == "Material") return engine::AssetType::Material;
    if (kind == "AudioClip") return engine::AssetType::AudioClip;
    if (kind == "TextAsset" || kind == "Text") return engine::AssetType::Text;
    if (kind == "GameObject" || kind == "Prefab") return engine::AssetType::Template;
    return engine::AssetType::Any;
}

}  // namespace

void UIViewTypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made from inside a registration step returns at once. It also
    // means that if a step throws, later calls do not try again.
    done = true;
    ViewBindings::RegisterBuiltIns();
    RegisterComponents();
    RegisterProperties();
    RegisterShapeProperties();
    RegisterEvents();
}

// Packaged resources win over bundles, and among bundles the first in list order that delivers the
// asset wins, so a name used in several places resolves by that order.
engine::Ref<engine::Object> UIViewTypes::ResolveAsset(std::string_view kind, std::string_view name) {
    engine::AssetType type = KindToType(kind);
    if (auto packaged = engine::Resources::Load(name, type)) return packaged;
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle && bundle->Contains(name)) {
            // Containing the name is not enough, since the load is also given the type. If the
            // first bundle has \"icon\" but returns nothing for Sprite, the search moves on to the
            // next bundle. When none delivers, the result is an empty reference.
            if (auto asset = bundle->LoadAsset(name, type)) return asset;
        }
    }
    return {};
}

void UIViewTypes::InstallViewBuilder() {
    // Must come before the builder is set, so that no view is built before its component names and
    // bindings exist.
    Register();
    engine::ViewBuilder::Set([](const nlohmann::json& node, const engine::Ref<engine::Transform>& parent) {
        engine::UI::ViewLoadOptions options;
        // The lookup runs when a view asks for an asset, so it sees the bundles open at that
        // moment, not those open when the builder was installed.
        options.assets = [](std::string_view kind, std::string_view name) { return ResolveAsset(kind, name); };
        return engine::UI::ViewLoader::Instantiate(engine::Json(node), parent, options);
    });
}

}  // namespace GameFrame
