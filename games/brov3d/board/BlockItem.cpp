/*
 * Wires a board tile's picture, mask and click, and redraws the picture when the skin changes.
 * InitializeComponent has to run first, because it finds the outlets that SetSkin and
 * SetMaskShadowState draw on; without them those two change nothing on screen. A click travels
 * from the button to self_Click and on to whoever set onClick.
 */
#include "games/brov3d/board/BlockItem.h"

#include <algorithm>

#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/game/SkinMgr.h"

namespace Proj_Brov3D {

void BlockItem::InitializeComponent() {
    auto go = gameObject();
    if (!go) return;
    if (auto t = go->transform()->Find("Img_ItemSkin")) Img_ItemSkin = t->gameObject()->GetComponent<engine::UI::Image>();
    if (auto t = go->transform()->Find("Img_Mask")) Img_Mask = t->gameObject();
    if (auto button = go->GetComponent<engine::UI::Button>()) {
        // Weak: the button lives on this tile, so a strong hold would keep both alive.
        std::weak_ptr<engine::Object> weak = shared_from_this();
        button->onClick += [weak] {
            auto self = std::dynamic_pointer_cast<BlockItem>(weak.lock());
            if (self && !self->IsDestroyed()) self->self_Click();
        };
    }
}

void BlockItem::self_Click() {
    // The button listener stays attached, so this flag is what turns picking off.
    if (!IsCanSelect || !onClick) return;
    onClick(SelfRef<BlockItem>());
}

engine::Ref<Block> BlockItem::GetBlock() const {
    auto go = gameObject();
    return go ? go->GetComponent<Block>() : engine::Ref<Block>();
}

void BlockItem::SetSkin(int typeId) {
    TypeId = typeId;
    // TypeId is stored before this test, so a tile without a picture still knows its type.
    if (!Img_ItemSkin) return;
    // Bound by value, so the defaults below stay local. With both parts empty, typeId 7 shows
    // "block_7" from atlas "Skin1".
    auto [prefix, atlas] = SkinMgr::I().NowSkinMsg;
    // Before the skin manager has named a skin, the first skin's pictures stand in.
    if (prefix.empty()) prefix = "block_";
    if (atlas.empty()) atlas = "Skin1";
    GameFrame::UIExtension::SetSprite(Img_ItemSkin, prefix + std::to_string(typeId), atlas, false);
}

void BlockItem::ChangeSkin(const std::vector<int>& lastTypes, const std::vector<int>&) {
    if (std::find(lastTypes.begin(), lastTypes.end(), TypeId) == lastTypes.end())
        GameFrame::CLog::LogByColor(engine::Color::yellow(), "皮肤映射出错=>ChangeSkin:", TypeId);
    // The tile keeps its type and takes the new skin's picture of it.
    SetSkin(TypeId);
}

void BlockItem::SetMaskShadowState(bool canClick) {
    if (Img_Mask) Img_Mask->SetActive(!canClick);
}

void BlockItem::SaveParent(const engine::Ref<engine::Transform>& parent) {
    // SpawnBlockItem moves this stored parent when it reuses the tile on another layer.
    if (auto block = GetBlock()) block->mNode_Parent = parent;
}

void BlockItem::SetGuideShadow(const engine::Ref<engine::GameObject>& guideBox) {
    RedBox = guideBox;
    if (!RedBox) return;
    RedBox->transform()->SetParent(transform(), false);
    RedBox->transform()->SetLocalPosition(engine::Vector3::zero());
    RedBox->transform()->SetLocalScale(transform()->localScale());
    RedBox->SetActive(true);
}

void BlockItem::RemoveGuideShadow() {
    if (RedBox) engine::Object::Destroy(RedBox);
    RedBox = {};
}

void BlockItem::Dispose() {
    // Cleared before the object test, so the callback and its captures are released even when the
    // view is already gone.
    onClick = nullptr;
    auto go = gameObject();
    if (!go) return;
    auto parent = go->transform()->parent();
    // Destroying the holder takes the tile with it; under a parent of another name only the tile
    // itself goes.
    if (parent && parent->gameObject()->name() == "Node_Block") {
        engine::Object::Destroy(parent->gameObject());
    } else {
        engine::Object::Destroy(go);
    }
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::BlockItem)
