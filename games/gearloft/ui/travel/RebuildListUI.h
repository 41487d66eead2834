/*
 * Declares the map list window and the cell it is made of. The window owns its cells through
 * `maps` and has a private Build that takes a page number, beside one public refresh method per
 * page. A cell keeps one map id with its config row and its own condition rows. Both types
 * override Refresh with an empty body, so a generic Refresh call redraws nothing and a change has
 * to go through the named refresh methods.
 */
#pragma once
// RebuildListUI: every map of the factory's world on two pages (normal maps, legend maps), one
// MapItem cell per map: owned (switch to it), in use, next (its conditions and the relocation
// button) or not reachable yet; legend maps rented for diamonds or bought for ever.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/ui/travel/MapConditionRow.h"

namespace Proj_Gearloft::UI::Rebuild {

// A cell has to be owned by a shared_ptr before it asks for a pointer to itself: without an owner
// shared_from_this throws and weak_from_this gives an empty pointer.
class MapItem : public GameFrame::BaseItem, public std::enable_shared_from_this<MapItem> {
public:
    static constexpr const char* langRate = "GL.Removal.EarnRateValue";
    // Same keys in the same order as RebuildUI::titleArray, where the index of a key is also the
    // index handed to the condition row, so the order carries meaning.
    std::array<std::string, 3> titleArray{"Rebuild.Factor1Name", "Rebuild.Factor2Name", "Rebuild.Factor3Name"};
    int32_t mapId = 0;
    std::shared_ptr<RebuildConfig> config;
    std::vector<std::shared_ptr<ConditionItem>> conditionItems;

    engine::Ref<engine::UI::Image> imgEffect, imgMap;
    engine::Ref<engine::UI::Text> textName, textRate, textPayDiamond, textUseTime, textPayMoney, textUsedLegend,
        textDiamondTime, textPayTime, textUseDiamond;
    engine::Ref<engine::GameObject> imgUsed, objUsedNormal, objUseNormal, objLock, objCondition, ConditionItemTemplate,
        objUsedjLegend, objPayDiamond, objUseDiamond, objPayMoney;
    engine::Ref<engine::UI::Button> btnMore, btnUseNormal, btnBuild, btnPayDiamond, btnUseDiamond, btnPayMoney,
        btnjUseLegend;

    void SetData(int32_t id);
    // The optional argument has the shape of a message handler, and the null default lets the same
    // method be called directly.
    void RefreshInfo(const engine::BoxArray* args = nullptr);
    void RefreshMapTime(const engine::BoxArray* args = nullptr);
    void Refresh() override {}
    void Dispose() override;

    void btnMore_Click();
    void UseMap_Click();
    void btnBuild_Click();
    void btnPayDiamond_Click();
    void btnPayMoney_Click();

    REFLECT(MapItem, "Proj_Gearloft.UI.Rebuild.MapItem", void)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void InitializeSkin() override {}

private:
    void CloseAll();
    void RefreshNormalMap();
    void RefreshLegendMap();
    void Listen(bool add);
    bool listening_ = false;
};

class RebuildListUI : public GameFrame::BaseUI {
public:
    // Opens without an animation, unlike RebuildUI, which fades in; both fade out.
    RebuildListUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::vector<std::shared_ptr<MapItem>> maps;
    int32_t pageNum = 0;

    engine::Ref<engine::UI::Button> btnNormal, btnLegend, btnClose, DesBtn;
    engine::Ref<engine::UI::Text> textNow;
    engine::Ref<engine::UI::ScrollRect> svMaps;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::GameObject> MapItemTemplate;

    void RefreshRate(const engine::BoxArray* args = nullptr);
    void RefreshNormalMap();
    void RefreshLegendMap();
    void Refresh() override {}
    void Dispose() override;

    REFLECT(RebuildListUI, "Proj_Gearloft.UI.Rebuild.RebuildListUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void Build(int32_t page);
    void DisposeCells();
};

}  // namespace Proj_Gearloft::UI::Rebuild
