/*
 * Gives a host object a small picture of its own and turns it on while the badge's checks say so.
 * Awake builds the picture and registers the badge with RedDotControl. CheackRedDot then
 * recomputes the flag through the handlers and ShowRedDot copies the flag to the picture, so
 * calling the first without the second leaves the picture as it was. Templates name their handlers
 * as text, which GlobalRedDotEvent turns into functions while a view is read.
 * RegisterRedDotComponents must therefore run before views that use badges are built.
 */
#include "games/pemto/root/RedDotItemBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/log/CLog.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/SkinRules.h"

namespace Proj_pemto::RedDot {

using engine::Ref;

// Handlers run in the order they were added. Empty ones are skipped, because calling an empty
// std::function throws.
void RedDotEvent::Invoke(RedDotItemBase& item) const {
    // A handler may change the event's owner; the calls are copied first.
    const auto calls = calls_;
    for (const auto& [name, handler] : calls)
        if (handler) handler(item);
}

// Returns copies in call order; a name added twice appears twice.
std::vector<std::string> RedDotEvent::Names() const {
    std::vector<std::string> names;
    for (const auto& call : calls_) names.push_back(call.first);
    return names;
}

void RedDotItemBase::Awake() {
    // Drops any parameter stored before waking, so a host has to call InitRedDot or SetDotRedParam
    // after Awake.
    DotRedParam_ = engine::Box();
    DotPrefab = engine::GameObject::Create("imgDot", transform());
    DotPrefab->SetActive(false);
    // Without a control there is no default picture, and a badge with no DotSprite gets a null
    // sprite.
    const Ref<engine::Sprite> fallback =
        RedDotControl::HasInstance() ? RedDotControl::I().DefaultSprite() : Ref<engine::Sprite>();
    // The host's transform decides the kind of picture: a RectTransform leads to a UI image,
    // anything else to a SpriteRenderer placed by all three parts of PosOffset.
    auto hostRect = transform().As<engine::RectTransform>();
    if (!hostRect) {
        auto renderer = DotPrefab->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = DotSprite.IsNull() ? fallback : DotSprite;
        DotPrefab->transform()->SetLocalPosition(PosOffset);
    } else {
        // A badge on an interface element gets a rectangle of its own in place of the plain one.
        Object::DestroyImmediate(DotPrefab);
        DotPrefab = engine::GameObject::CreateUI("imgDot", transform());
        DotPrefab->SetActive(false);
        auto rect = DotPrefab->transform().As<engine::RectTransform>();
        auto image = DotPrefab->AddComponent<engine::UI::Image>();
        // The picture must not catch touches meant for the element under it.
        image->raycastTarget = false;
        if (DotSprite.IsNull()) {
            // The size has to be settled before SetRectAnchor, which reads the width.
            rect->SetSizeDelta(engine::Vector2(20, 20));
            image->SetSprite(fallback);
        } else {
            image->SetSprite(DotSprite);
            image->SetNativeSize();
        }
        // An interface badge takes its offset from x and z and ignores y: PosOffset (5, 9, -3)
        // gives the anchored offset (5, -3).
        RedDotConst::SetRectAnchor(rect, RectAnchorType, engine::Vector2(PosOffset.x, PosOffset.z));
    }
    // Done after the branches because the interface branch replaces DotPrefab; set earlier,
    // rotation and scale would be lost with the first object.
    DotPrefab->transform()->SetEulerAngles(Rotate);
    DotPrefab->transform()->SetLocalScale(Scale);
    // Comes last, so a badge enters the control's list with its picture already made.
    AddRedDotItem();
}

void RedDotItemBase::AddRedDotItem() {
    if (CheckActionBool.empty()) return;
    // A badge that wakes before the control's OnInit is not retried here; someone has to call this
    // method again once the control has started.
    if (!RedDotControl::HasInstance() || !RedDotControl::I().Started()) return;
    RedDotControl::I().AddItem(SelfRef<RedDotItemBase>());
}

// Badges that never registered come through here too, so RemoveItem has to accept one that is not
// in the list.
void RedDotItemBase::OnDestroy() {
    if (RedDotControl::HasInstance() && RedDotControl::I().Started())
        RedDotControl::I().RemoveItem(SelfRef<RedDotItemBase>());
}

// The flag is cleared first, so a handler that returns without deciding leaves the badge hidden.
// With several handlers the last one to set the flag wins: if Skin_CheckBall sets true and
// Skin_CheckTable then sets false, the badge hides. Use Skin_CheckAllItem to show for either.
void RedDotItemBase::CheackRedDot() {
    isShowRedDot_ = false;
    if (!CheckActionBool.empty()) CheckActionBool.Invoke(*this);
}

void RedDotItemBase::ShowRedDot() {
    if (DotPrefab) DotPrefab->SetActive(isShowRedDot_);
}

// Needs a parameter that converts to an int skin id. With none, it leaves the flag alone, which is
// false when called first from CheackRedDot.
void GlobalRedDotEvent::Skin_CheckLockItem(RedDotItemBase& item) {
    if (!item.gameObject()) return;
    int skinId = 0;
    if (item.DotRedParam().IsEmpty() || !item.DotRedParam().TryConvert(skinId)) return;
    item.SetIsShowRedDot(Skin::SkinRules::IsSkinItemUnlock(skinId));
}

void GlobalRedDotEvent::Skin_CheckBall(RedDotItemBase& item) {
    item.SetIsShowRedDot(Skin::SkinRules::IsSkinTypeUnlock(Skin::SkinType::Ball));
}

void GlobalRedDotEvent::Skin_CheckTable(RedDotItemBase& item) {
    item.SetIsShowRedDot(Skin::SkinRules::IsSkinTypeUnlock(Skin::SkinType::Topic));
}

void GlobalRedDotEvent::Skin_CheckAllItem(RedDotItemBase& item) {
    item.SetIsShowRedDot(Skin::SkinRules::IsSkinTypeUnlock(Skin::SkinType::Ball) ||
                         Skin::SkinRules::IsSkinTypeUnlock(Skin::SkinType::Topic));
}

// The match is exact and case-sensitive. A new check needs a line here before templates can name
// it.
RedDotEvent::Handler GlobalRedDotEvent::Find(std::string_view name) {
    if (name == "Skin_CheckLockItem") return &Skin_CheckLockItem;
    if (name == "Skin_CheckBall") return &Skin_CheckBall;
    if (name == "Skin_CheckTable") return &Skin_CheckTable;
    if (name == "Skin_CheckAllItem") return &Skin_CheckAllItem;
    return {};
}

namespace RedDotConst {

void SetRectAnchor(const Ref<engine::RectTransform>& rectTrans, AnchorType anchorType, engine::Vector2 posOffset) {
    if (!rectTrans) return;
    using Edge = engine::RectTransform::Edge;
    // Read once up front, since both placing calls write the size. The width serves for both axes,
    // so a 30 by 40 rectangle ends up 30 by 30.
    const float size = rectTrans->rect().width;
    auto place = [&](Edge first, Edge second) {
        rectTrans->SetInsetAndSizeFromParentEdge(first, 0, size);
        rectTrans->SetInsetAndSizeFromParentEdge(second, 0, size);
    };
    switch (anchorType) {
        case AnchorType::RightTop: place(Edge::Right, Edge::Top); break;
        case AnchorType::RightBottom: place(Edge::Right, Edge::Bottom); break;
        case AnchorType::LeftTop: place(Edge::Left, Edge::Top); break;
        case AnchorType::LeftBottom: place(Edge::Left, Edge::Bottom); break;
    }
    // Has to follow the placing calls, which move the rectangle and would overwrite the offset.
    rectTrans->SetAnchoredPosition(posOffset);
}

}  // namespace RedDotConst

namespace {

// Accepts a name or a number from 0 to 3, so 2 and "LeftTop" mean the same. On failure the output
// keeps its old value. The range and the name table must both grow with AnchorType.
bool ReadAnchor(const engine::Json& v, AnchorType& out) {
    static const std::pair<const char*, AnchorType> names[] = {{"RightTop", AnchorType::RightTop},
                                                               {"RightBottom", AnchorType::RightBottom},
                                                               {"LeftTop", AnchorType::LeftTop},
                                                               {"LeftBottom", AnchorType::LeftBottom}};
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        if (n < 0 || n > 3) return false;
        out = static_cast<AnchorType>(n);
        return true;
    }
    if (!v.is_string()) return false;
    for (const auto& [name, type] : names)
        if (v.get<std::string>() == name) {
            out = type;
            return true;
        }
    return false;
}

// Captures a pointer to the member, so one reader serves every Vector3 field of a component type.
template <class T>
void VectorProperty(const char* name, engine::Vector3 T::*field) {
    engine::UI::ViewBindings::RegisterProperty<T>(name, [field](T& c, const engine::Json& v, const engine::UI::ViewContext&) {
        return engine::UI::ViewContext::ReadVector3(v, c.*field);
    });
}

}  // namespace

void RegisterRedDotComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::Json;
    using engine::UI::ViewBindings;
    using engine::UI::ViewContext;
    engine::ComponentRegistry::Register<RedDotItemBase>("Proj_pemto.RedDot.RedDotItemBase");
    engine::ComponentRegistry::Register<GlobalRedDotEvent>("Proj_pemto.RedDot.GlobalRedDotEvent");
    engine::ComponentRegistry::Register<RedDotData>("Proj_pemto.RedDot.RedDotData");
    ViewBindings::RegisterProperty<RedDotItemBase>("DotSprite", [](RedDotItemBase& c, const Json& v, const ViewContext& ctx) {
        return ctx.ReadAsset(v, "Sprite", c.DotSprite);
    });
    ViewBindings::RegisterProperty<RedDotItemBase>("RectAnchorType", [](RedDotItemBase& c, const Json& v, const ViewContext&) {
        return ReadAnchor(v, c.RectAnchorType);
    });
    VectorProperty<RedDotItemBase>("PosOffset", &RedDotItemBase::PosOffset);
    VectorProperty<RedDotItemBase>("Scale", &RedDotItemBase::Scale);
    VectorProperty<RedDotItemBase>("Rotate", &RedDotItemBase::Rotate);
    ViewBindings::RegisterProperty<RedDotItemBase>("CheckActionBool", [](RedDotItemBase& c, const Json& v, const ViewContext&) {
        if (!v.is_array()) return false;
        // Built aside and moved in only when the whole list is valid, so one unknown name leaves
        // the badge's earlier checks untouched. An empty array is valid and removes all checks.
        RedDotEvent event;
        for (const Json& name : v) {
            auto handler = name.is_string() ? GlobalRedDotEvent::Find(name.get<std::string>()) : RedDotEvent::Handler();
            if (!handler) {
                GameFrame::CLog::Error("Proj_pemto: a badge names an unknown check " + name.dump());
                return false;
            }
            event.AddListener(name.get<std::string>(), std::move(handler));
        }
        c.CheckActionBool = std::move(event);
        return true;
    });
    ViewBindings::RegisterProperty<RedDotData>("DotPrefab", [](RedDotData& c, const Json& v, const ViewContext& ctx) {
        return ctx.ReadRef(v, c.DotPrefab);
    });
    ViewBindings::RegisterProperty<RedDotData>("RectAnchorType", [](RedDotData& c, const Json& v, const ViewContext&) {
        return ReadAnchor(v, c.RectAnchorType);
    });
    // Two numbers here, unlike the three of the badge's own PosOffset.
    ViewBindings::RegisterProperty<RedDotData>("PosOffset", [](RedDotData& c, const Json& v, const ViewContext&) {
        return ViewContext::ReadVector2(v, c.PosOffset);
    });
}

}  // namespace Proj_pemto::RedDot

REFLECT_DEFINE(::Proj_pemto::RedDot::RedDotItemBase)
REFLECT_DEFINE(::Proj_pemto::RedDot::GlobalRedDotEvent)
REFLECT_DEFINE(::Proj_pemto::RedDot::RedDotData)
