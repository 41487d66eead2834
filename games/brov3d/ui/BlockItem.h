#pragma once
// BlockItem: the tile view of a board block. It shows the block's type picture, a dark mask
// while the block is covered, and passes taps to the game window only while IsCanSelect holds.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Proj_Brov3D {

class Block;
class Brov3D_GameUI;

class BlockItem : public engine::Behaviour {
public:
    BlockItem() = default;
    BlockItem(const BlockItem&) = default;

    // Binds the tile's images and button (children "Img_Icon", "Img_Mask") to the window.
    void Bind(Brov3D_GameUI* window);
    void SetMaskShadowState(bool canClick);
    void SetSkin(int typeId);
    void ChangeSkin(const std::vector<int>& lastTypes, const std::vector<int>& newTypes);
    void Dispose();
    void OnTap();
    engine::Ref<Block> GetBlock() const;

    bool IsCanSelect = true;
    int shownType = 0;
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Image> mask;
    engine::Ref<engine::UI::Button> button;

    // The colour of a type's placeholder picture.
    static engine::Color TypeColor(int typeId);

private:
    Brov3D_GameUI* window_ = nullptr;
};

}  // namespace Proj_Brov3D
