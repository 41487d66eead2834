/*
 * Registers the puzzle's view components by name and, for three of them, the setters that fill
 * their reference fields from JSON view data. RegisterGame calls it directly, while the game root
 * is made later in a callback, so the types are known before the root exists. A property setter
 * belongs to one component type and ties a key in the data to the field of the same name.
 */
#include "games/brov3d/ui/Brov3DViewTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/ViewBindings.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/TipUI.h"
#include "games/brov3d/ui/Brov3DWidgets.h"
#include "games/brov3d/ui/Brov3D_MapUI.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"

namespace Proj_Brov3D {

namespace {

template <class T>
void Component(const char* fullName) {
    // The name is tested first, so on a repeated call the entry already there is kept and not
    // registered again.
    if (!engine::ComponentRegistry::IsRegistered(fullName)) engine::ComponentRegistry::Register<T>(fullName);
}

}  // namespace

void RegisterViewTypes() {
    // The guide lifts its targets onto this sorting layer, above its own overlay.
    engine::SortingLayer::Add("UIAlert");
    using engine::UI::ViewBindings;
    using engine::UI::ViewContext;
    Component<TipUI>("Proj_Brov3D.TipUI");
    Component<BlockItem>("Proj_Brov3D.BlockItem");
    Component<HomeViewItem>("Proj_Brov3D.HomeViewItem");
    Component<DefinedScrollRect>("Proj_Brov3D.DefinedScrollRect");
    Component<NestedScrollView>("Proj_Brov3D.NestedScrollView");
    Component<TransureBoxItem>("Proj_Brov3D.TransureBoxItem");
    Component<BoxProp>("Proj_Brov3D.BoxProp");
    Component<SkinScrollView>("Proj_Brov3D.SkinScrollView");
    Component<CustomImage>("Proj_Brov3D.CustomImage");
    // Each setter passes the JSON value and the target field to ReadRef and returns its result to
    // the binder. The key "mBoxOpen" is read into b.mBoxOpen, and the entries below work the same
    // way; a new reference field needs its own entry here to be filled from view data.
    ViewBindings::RegisterProperty<TransureBoxItem>(
        "mBoxOpen", [](TransureBoxItem& b, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, b.mBoxOpen); });
    ViewBindings::RegisterProperty<TransureBoxItem>(
        "mBoxClose", [](TransureBoxItem& b, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, b.mBoxClose); });
    ViewBindings::RegisterProperty<TransureBoxItem>(
        "mEffect", [](TransureBoxItem& b, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, b.mEffect); });
    ViewBindings::RegisterProperty<BoxProp>(
        "mPropIcon", [](BoxProp& b, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, b.mPropIcon); });
    ViewBindings::RegisterProperty<BoxProp>(
        "mTxtNum", [](BoxProp& b, const engine::Json& v, const ViewContext& ctx) { return ctx.ReadRef(v, b.mTxtNum); });
    ViewBindings::RegisterProperty<TipUI>("BG", [](TipUI& t, const engine::Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, t.BG);
    });
    ViewBindings::RegisterProperty<TipUI>("Txt_tips", [](TipUI& t, const engine::Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, t.Txt_tips);
    });
}

}  // namespace Proj_Brov3D
