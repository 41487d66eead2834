#pragma once
// RebuildUI: the relocation window. It shows the next normal map (or the last one when none is
// left) with one condition row per need and relocates through the map controller. The press is
// checked again when it comes, and the window redraws after a relocation, so a second press
// cannot relocate unchecked.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/ui/travel/MapConditionRow.h"

namespace Proj_Gearloft::UI::Rebuild {

class RebuildUI : public GameFrame::BaseUI {
public:
    RebuildUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::array<std::string, 3> titleArray{"Rebuild.Factor1Name", "Rebuild.Factor2Name", "Rebuild.Factor3Name"};
    std::vector<std::shared_ptr<RebuildFactorItem>> listItem;
    bool canClick = false;
    int32_t nowId = 0;

    engine::Ref<engine::UI::Image> imgMineMap, imgEffect;
    engine::Ref<engine::UI::Text> txtMapTitle, txtRotaText, modelTitle;
    engine::Ref<engine::UI::Button> btnLookMineMap, btnReBuild, btnClose, DesBtn;
    engine::Ref<engine::GameObject> objRebuildFactorParent, RebuildFactorItemTemplate, Mark;

    void Refresh() override;
    void SetButtonUnEnable(bool enable);
    void btnReBuild_Click();
    void btnLookMineMap_Click();
    void btnClose_Click();

    REFLECT(RebuildUI, "Proj_Gearloft.UI.Rebuild.RebuildUI", GameFrame::BaseUI)

    void Dispose() override;
    void CloseBefore() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;

private:
    void DisposeRows();
};

}  // namespace Proj_Gearloft::UI::Rebuild
