#pragma once
// Brov3D_GameUI: the window a level is played on. It hosts the board (one container per layer
// under "ContainerParent"), the tray ("Node_Bottom"), the title, the coin and cat-bank counters,
// the undo/answer/refresh buttons, the star bar, the gift box, and the quick and battle nodes.
// The board and the managers drive it; tile clicks go out as "CLICKBLOCK".
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class BlockItem;

// The one operation the board asks of the window it plays on.
class IUI_Vex_1_1 {
public:
    virtual ~IUI_Vex_1_1() = default;
    virtual void DisableAllBtn(bool disable) = 0;
};

class Brov3D_GameUI : public GameFrame::BaseUI, public IUI_Vex_1_1 {
public:
    Brov3D_GameUI();
    // The open game window whose view is bound, or none.
    static std::shared_ptr<Brov3D_GameUI> Find();
    // The same, and not yet disposed: the window the timed modes report to while it is on screen.
    static std::shared_ptr<Brov3D_GameUI> Opened();

    engine::Ref<BlockItem> CreateMapBlockItem(int layer);
    engine::Ref<engine::Transform> GetLayerTransform(int layer);
    std::pair<int, int> GetMapRect() const;
    void SetContainnerParentOffset(const engine::Vector3& offset);
    void SetLevelMapAdapter(float scale);
    engine::Ref<engine::Transform> BottomParent() const;
    engine::Ref<engine::Transform> NodeEliminateEffect() const;
    engine::Ref<engine::Transform> Container() const;
    engine::Vector3 GetBlockItemUIPos(int index) const;
    void DisableAllBtn(bool disable) override;
    bool IsAllBtnDisabled() const;
    void ItemClick(const engine::Ref<BlockItem>& item);
    void Refresh() override;
    void RefreshViewPlayerData(GameProps prop);
    void PlayPropEffect(GameProps prop);
    void DoCombo(int comboNum);
    void ResetLevelStarProgress(float progress, int count);
    void SetLevelStarProgress(float progress);
    void SetStarCount(int count);
    void PlayAddCoinAnimation(const engine::Vector3& startPos);
    void RefreshCatBankCoin();
    void SetBoxClickState(bool enable);
    void ChangeTheme(const std::string& bgRes);
    void RefreshModeNode();
    void SetQuickModeProgress(float qMP);
    void RefreshQuickModeCoin();
    void RefreshBattleModeData();
    void RefreshBattleModeScore();
    void RefreshBattleRoomTime(int second);
    void BattleStartTimeCountDown();
    void StartNewUserGuide(const std::vector<engine::Ref<engine::GameObject>>& blocks);
    void EndNewUserGuide();
    std::vector<engine::Ref<engine::GameObject>> GetPropGuideObj(GameProps gameProps);
    void AddCanvasAndSetLayer(int add);
    void PlayVoice(int voiceId);

    float clickTimer = -1;
    std::map<int, engine::Ref<engine::GameObject>> LayerObjs;
    std::vector<engine::Ref<BlockItem>> gameItems;
    engine::Vector3 ContainnaerOrigalPos;
    engine::Vector3 BoxPos0;
    engine::Vector3 BoxPaddingX{90, 0, 0};
    std::vector<engine::Ref<engine::GameObject>> GuideBlocks;
    std::vector<engine::Ref<engine::GameObject>> guideProp;
    std::map<int, std::map<int, int>> guideEffectLayer;
    bool mGameOver = false;
    std::vector<engine::Ref<engine::GameObject>> mStarGOs;
    float mProgressWidth = 0, mProgressHeight = 0;
    float mInvalidWidth = 5;
    bool BoxEnable = true;
    std::vector<engine::Ref<engine::GameObject>> mInactivePiggyCoin;
    float mQuickModeProgressWidth = 0, mQuickModeProgressHeight = 0;
    float mQuickModeInvalidWidth = 5;
    float mBattleModeProgressWidth = 0, mBattleModeProgressHeight = 0;

    REFLECT(Brov3D_GameUI, "Proj_Brov3D.Game.Brov3D_GameUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void RefreshCoin(const engine::BoxArray* args);
    void RefreshTitle();
    void UseProp(GameProps prop, const char* effect);
    engine::Ref<engine::RectTransform> Rect(const std::string& name) const;
    void SetText(const std::string& outlet, const std::string& value) const;
    void Show(const std::string& outlet, bool visible) const;
    static float EffectLength(const engine::Ref<engine::GameObject>& effect, float fallback);
};

}  // namespace Proj_Brov3D
