#pragma once
// BlockItem: the view of one board tile: the block picture in the current skin ("Img_ItemSkin"),
// a dark mask while the tile is covered ("Img_Mask"), the guide's highlight frame and the click
// that picks the tile. The in-game window creates it once; the tile pool reuses it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Proj_Brov3D {

class Block;

class BlockItem : public engine::Behaviour {
public:
    BlockItem() = default;
    BlockItem(const BlockItem& other) : engine::Behaviour(other), IsCanSelect(other.IsCanSelect) {}

    // Binds the outlets of the tile's view and its click (the creation hook).
    void InitializeComponent();
    void SetSkin(int typeId);
    void ChangeSkin(const std::vector<int>& lastTypes, const std::vector<int>& newTypes);
    void SetMaskShadowState(bool canClick);
    void SaveParent(const engine::Ref<engine::Transform>& parent);
    void SetGuideShadow(const engine::Ref<engine::GameObject>& guideBox);
    void RemoveGuideShadow();
    void self_Click();
    void SetData(const engine::Vector3&, int) {}
    void UnspawnBlock() {}
    void Refresh() {}
    // Drops the click and destroys the tile's view (with its "Node_Block" holder).
    void Dispose();
    engine::Ref<Block> GetBlock() const;

    bool IsCanSelect = true;
    std::function<void(const engine::Ref<BlockItem>&)> onClick;
    int TypeId = 0;
    engine::Ref<engine::GameObject> RedBox;
    engine::Ref<engine::UI::Image> Img_ItemSkin;
    engine::Ref<engine::GameObject> Img_Mask;

    REFLECT(BlockItem, "Proj_Brov3D.BlockItem", void, FIELD(IsCanSelect), FIELD(TypeId))
};

}  // namespace Proj_Brov3D
