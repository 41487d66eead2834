#pragma once
// Small pieces of the tile puzzle's views: an image that takes clicks only inside its polygon
// (CustomImage), the tray-animation state contract (BoxStateBase, with the state that does
// nothing) and the developer test window with its cell (GameCollectionTestUI, GCTestItem).
#include <functional>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/board/Block.h"

namespace Proj_Brov3D {

// Drawn as an image; a pointer counts only inside the 2D polygon collider on the same object.
class CustomImage : public engine::UI::Image {
public:
    CustomImage() = default;
    CustomImage(const CustomImage& other) : engine::UI::Image(other) {}

    // The collider, fetched on first use and kept.
    engine::Ref<engine::PolygonCollider2D> Polygon() const;
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;

    REFLECT(CustomImage, "Proj_Brov3D.CustomImage", engine::UI::Image)

private:
    mutable engine::Ref<engine::PolygonCollider2D> _polygon;
};

class BoxStateBase {
public:
    virtual ~BoxStateBase() = default;
    virtual void DoStateAni(int startIndex, const std::vector<engine::Ref<Block>>& boxBlocks) = 0;
};

class SevenBoxFlyState : public BoxStateBase {
public:
    void DoStateAni(int, const std::vector<engine::Ref<Block>>&) override {}
};

class GCTestItem : public GameFrame::BaseItem {
public:
    void self_Click();
    void Dispose() override;
    std::function<void(GCTestItem&)> onClick;

protected:
    void Awake() override;
};

class GameCollectionTestUI : public GameFrame::BaseUI {
public:
    GameCollectionTestUI() { UINode = GameFrame::EUINode::UIWindow; }
    REFLECT(GameCollectionTestUI, "Proj_Brov3D.Game.GameCollectionTestUI", GameFrame::BaseUI)
};

}  // namespace Proj_Brov3D
