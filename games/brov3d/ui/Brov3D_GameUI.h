#pragma once
// Brov3D_GameUI: the in-game window that hosts the board and the tray. The board builder asks it
// for layer nodes and tiles; tile taps come back through ItemClick as "CLICKBLOCK".
//
// Outlets of its view: "Node_Container" (the board area), "BottomParent" (the tray),
// "Img_AllBtnDisable" (the full-screen blocker), "BlockItemTemplate" (the tile), "Node_Eliminate",
// "Node_Combo", "Img_StarBar", "Img_Star1".."Img_Star3", "Btn_UnDo", "Btn_Answer", "Btn_Refresh"
// (each with "Txt_Count", "Img_Lock" and "Img_Add"), "Img_GuideFrame".
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/board/GameEnums.h"

namespace Proj_Brov3D {

class BlockItem;

class Brov3D_GameUI : public GameFrame::BaseUI {
public:
    Brov3D_GameUI();
    // The open game window, or none.
    static std::shared_ptr<Brov3D_GameUI> Find();

    engine::Ref<engine::Transform> GetLayerTransform(int layer);
    void SetContainnerParentOffset(const engine::Vector3& offset);
    void SetLevelMapAdapter(float scale);
    std::pair<int, int> GetMapRect() const;
    engine::Ref<BlockItem> CreateMapBlockItem(int layer);
    void ItemClick(const engine::Ref<BlockItem>& tile);
    engine::Vector3 GetBlockItemUIPos(int index) const;
    engine::Ref<engine::Transform> BottomParent() const { return bottomParent_; }
    engine::Ref<engine::Transform> EliminateNode() const { return eliminateNode_; }
    engine::Ref<engine::Transform> ComboNode() const { return comboNode_; }
    engine::Ref<engine::Transform> Container() const { return container_; }
    void DisableAllBtn(bool disable);
    bool IsAllBtnDisabled() const;
    void Refresh() override;
    void RefreshViewPlayerData(GameProps prop);
    void PlayPropEffect(GameProps prop);
    void PlayAddCoinAnimation(const engine::Vector3& startPos);
    void DoCombo(int comboNum);
    void SetLevelStarProgress(float progress);
    void ResetLevelStarProgress(float progress, int count);
    void SetStarCount(int count);
    void StartNewUserGuide(const std::vector<engine::Ref<engine::GameObject>>& blocks);
    void EndNewUserGuide();
    std::vector<engine::Ref<engine::GameObject>> GetPropGuideObj(GameProps prop);
    void AddCanvasAndSetLayer(int add);

    float BoxPaddingX = 90;
    std::vector<engine::Ref<BlockItem>> tiles;
    float starProgress = 1;
    int starCount = 3;
    int lastCombo = 0;
    std::vector<int> propEffectsPlayed;

    REFLECT(Brov3D_GameUI, "Proj_Brov3D.Game.Brov3D_GameUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;

private:
    engine::Ref<engine::Transform> container_;
    engine::Vector3 containerRest_;
    engine::Ref<engine::Transform> bottomParent_;
    engine::Ref<engine::GameObject> blocker_;
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> eliminateNode_;
    engine::Ref<engine::Transform> comboNode_;
    engine::Ref<engine::UI::Image> starBar_;
    std::map<int, engine::Ref<engine::Transform>> layers_;
    std::vector<engine::Ref<engine::GameObject>> guideObjs_;
    std::vector<engine::Ref<engine::GameObject>> guideFrames_;
    double lastClick_ = -1000;
};

}  // namespace Proj_Brov3D
