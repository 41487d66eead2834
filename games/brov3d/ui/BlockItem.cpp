/*
 * Draws one tile and turns taps on it into calls to the game window. Bind comes before drawing and
 * tapping, since it finds the images and the button and keeps the window; a missing child leaves
 * its reference empty, and the later methods skip it. SetSkin records the type it shows, and
 * ChangeSkin uses that record to find the matching picture of another skin.
 */
#include "games/brov3d/ui/BlockItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_GameUI.h"

namespace Proj_Brov3D {

void BlockItem::Bind(Brov3D_GameUI* window) {
    window_ = window;
    auto go = gameObject();
    if (!go) return;
    if (auto t = go->transform()->Find("Img_Icon")) icon = t->gameObject()->GetComponent<engine::UI::Image>();
    if (auto t = go->transform()->Find("Img_Mask")) mask = t->gameObject()->GetComponent<engine::UI::Image>();
    button = go->GetComponent<engine::UI::Button>();
    // Each call adds a click handler, so bind a tile once; a second call would pass each tap on
    // twice.
    if (button) {
        // Weak: the button lives on this tile, so a strong hold would keep both alive.
        std::weak_ptr<engine::Object> weak = shared_from_this();
        button->onClick += [weak] {
            auto self = std::dynamic_pointer_cast<BlockItem>(weak.lock());
            if (self && !self->IsDestroyed()) self->OnTap();
        };
    }
}

void BlockItem::OnTap() {
    if (!IsCanSelect || window_ == nullptr) return;
    window_->ItemClick(SelfRef<BlockItem>());
}

engine::Ref<Block> BlockItem::GetBlock() const {
    auto go = gameObject();
    return go ? go->GetComponent<Block>() : engine::Ref<Block>();
}

void BlockItem::SetMaskShadowState(bool canClick) {
    if (mask) mask->gameObject()->SetActive(!canClick);
}

engine::Color BlockItem::TypeColor(int typeId) {
    static const engine::Color palette[] = {
        {0.90f, 0.30f, 0.30f, 1}, {0.30f, 0.70f, 0.35f, 1}, {0.30f, 0.50f, 0.90f, 1},
        {0.95f, 0.80f, 0.25f, 1}, {0.70f, 0.40f, 0.85f, 1}, {0.95f, 0.55f, 0.20f, 1},
        {0.25f, 0.80f, 0.80f, 1}, {0.90f, 0.45f, 0.70f, 1}, {0.55f, 0.40f, 0.25f, 1},
        {0.60f, 0.60f, 0.60f, 1}, {0.55f, 0.85f, 0.30f, 1}, {0.20f, 0.30f, 0.55f, 1}};
    // This test also keeps zero and negative numbers out of the unsigned cast below. Types start
    // at 1 and wrap after the twelve colours: 12 takes the last one, 13 the first again.
    if (typeId <= 0) return engine::Color::white();
    return palette[static_cast<size_t>(typeId - 1) % std::size(palette)];
}

void BlockItem::SetSkin(int typeId) {
    // Kept even when there is no icon, since ChangeSkin looks the tile up by this number.
    shownType = typeId;
    if (!icon) return;
    icon->SetColor(TypeColor(typeId));
    if (typeId <= 0) return;
    std::string atlas = "Skin1";
    if (const SkinConfig* skin = ConfigHelper::GetSkinConfig(PlayerDataCtr::I().NowSkin())) {
        if (!skin->SkinAtalsRes.empty()) atlas = skin->SkinAtalsRes;
    }
    GameFrame::UIExtension::SetSprite(icon, "block_" + std::to_string(typeId), atlas, false);
}

void BlockItem::ChangeSkin(const std::vector<int>& lastTypes, const std::vector<int>& newTypes) {
    // Old and new types are paired by position: with last {3, 7, 9} and new {1, 4, 6}, a tile
    // showing 7 turns to 4. SetSkin then records 4, so the next change must list 4 among its
    // lastTypes.
    auto it = std::find(lastTypes.begin(), lastTypes.end(), shownType);
    if (it == lastTypes.end()) {
        GameFrame::CLog::LogByColor(engine::Color::yellow(), "皮肤映射出错=>ChangeSkin:", shownType);
        return;
    }
    size_t index = static_cast<size_t>(it - lastTypes.begin());
    int mapped = index < newTypes.size() ? newTypes[index] : shownType;
    // Only the picture follows the new skin; the block keeps its type.
    SetSkin(mapped);
}

void BlockItem::Dispose() {
    auto go = gameObject();
    if (!go) return;
    // A tile inside a "Node_Block" parent takes that parent with it, so the holder does not stay
    // behind in the scene.
    auto parent = go->transform()->parent();
    if (parent && parent->gameObject()->name() == "Node_Block") {
        engine::Object::Destroy(parent->gameObject());
    } else {
        engine::Object::Destroy(go);
    }
}

}  // namespace Proj_Brov3D
