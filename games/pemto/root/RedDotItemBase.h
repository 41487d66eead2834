#pragma once
// The ball game's badge component and what templates use with it: a badge on an interface
// element or a 3D object makes its own picture ("imgDot") when it wakes, registers with
// RedDotControl when it carries a check, and shows exactly while its last check said so. The
// checks are named handlers of GlobalRedDotEvent, listed in the template:
//
//   { "type": "Proj_pemto.RedDot.RedDotItemBase",
//     "fields": { "RectAnchorType": "RightTop", "CheckActionBool": ["Skin_CheckLockItem"] } }
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Sprite.h"

namespace Proj_pemto::RedDot {

enum class AnchorType { RightTop = 0, RightBottom = 1, LeftTop = 2, LeftBottom = 3 };
REFLECT_ENUM(AnchorType, "Proj_pemto.RedDot.AnchorType", RightTop, RightBottom, LeftTop, LeftBottom)

class RedDotItemBase;

// The check event of a badge: handlers called in order with the badge; they set IsShowRedDot.
class RedDotEvent {
public:
    using Handler = std::function<void(RedDotItemBase&)>;
    void AddListener(std::string name, Handler handler) { calls_.emplace_back(std::move(name), std::move(handler)); }
    void Invoke(RedDotItemBase& item) const;
    bool empty() const { return calls_.empty(); }
    std::vector<std::string> Names() const;

private:
    std::vector<std::pair<std::string, Handler>> calls_;
};

class RedDotItemBase : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> DotSprite;
    AnchorType RectAnchorType = AnchorType::RightTop;
    engine::Vector3 PosOffset;
    engine::Vector3 Scale = engine::Vector3(1, 1, 1);
    engine::Vector3 Rotate;
    // Empty means no check: the badge never registers and stays hidden.
    RedDotEvent CheckActionBool;
    engine::Ref<engine::GameObject> DotPrefab;

    virtual void ShowRedDot();
    virtual void CheackRedDot();
    // The host's parameter (a skin id for the skin cells).
    void InitRedDot(engine::Box param) { DotRedParam_ = std::move(param); }
    void AddRedDotItem();
    bool IsShowRedDot() const { return isShowRedDot_; }
    void SetIsShowRedDot(bool value) { isShowRedDot_ = value; }
    const engine::Box& DotRedParam() const { return DotRedParam_; }
    void SetDotRedParam(engine::Box value) { DotRedParam_ = std::move(value); }

    void Awake() override;
    void OnDestroy() override;

    // Vectors, the anchor, the sprite and the check are set in views through properties.
    REFLECT(RedDotItemBase, "Proj_pemto.RedDot.RedDotItemBase", void)

private:
    bool isShowRedDot_ = false;
    engine::Box DotRedParam_;
};

// The check handlers templates bind to badges, by name.
class GlobalRedDotEvent : public engine::Behaviour {
public:
    static void Skin_CheckLockItem(RedDotItemBase& item);
    static void Skin_CheckBall(RedDotItemBase& item);
    static void Skin_CheckTable(RedDotItemBase& item);
    static void Skin_CheckAllItem(RedDotItemBase& item);
    // The handler of a name above, or an empty function.
    static RedDotEvent::Handler Find(std::string_view name);
    REFLECT(GlobalRedDotEvent, "Proj_pemto.RedDot.GlobalRedDotEvent", void)
};

// Template data only; nothing reads it.
class RedDotData : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DotPrefab;
    AnchorType RectAnchorType = AnchorType::RightTop;
    engine::Vector2 PosOffset;
    REFLECT(RedDotData, "Proj_pemto.RedDot.RedDotData", void)
};

namespace RedDotConst {
// Places the badge against the two edges of its parent the anchor names, squared to its width,
// then at the offset.
void SetRectAnchor(const engine::Ref<engine::RectTransform>& rectTrans, AnchorType anchorType,
                   engine::Vector2 posOffset);
}  // namespace RedDotConst

// Registers the badge components and their template properties for views: "DotSprite" (a
// sprite), "RectAnchorType" (a name or number), "PosOffset", "Scale", "Rotate" ([x, y, z]),
// "CheckActionBool" (handler names) and, for RedDotData, "DotPrefab". Idempotent.
void RegisterRedDotComponents();

}  // namespace Proj_pemto::RedDot
