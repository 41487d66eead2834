#pragma once
// PubRewardPopUI: the popup every feature shows its rewards in. Arguments: [0] the rewards
// (std::shared_ptr<std::vector<RewardItemData>>), [1] their PlayFunc, [2] optionally a
// std::function<void()> that grants them, which selects video mode. The popup grants nothing
// itself: the opener has granted (free mode) or grants in that callback, which runs at most
// once, for a video watched to the end. A list waiting in the static buffer opens in a fresh
// popup once this one has been torn down.
//
//   auto list = std::make_shared<std::vector<RewardItemData>>(rewards);
//   ui->Show<PubRewardPopUI>({engine::Box(list), engine::Box(PlayFunc::Treasure)});
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/ui/reward/RewardItem.h"

namespace Proj_Gearloft::UI::MainMenu {

using RewardList = std::shared_ptr<std::vector<RewardItemData>>;

class PubRewardPopUI : public GameFrame::BaseUI {
public:
    PubRewardPopUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }

    PlayFunc playFuncType = PlayFunc::Normal;
    std::function<void()> openAdCallBack;
    RewardList rewardItems;
    std::vector<std::shared_ptr<MainMenu::RewardItem>> Items;
    int32_t rewardItemsRow = 0;
    int32_t contentRow = 4;
    float waitForSeconds = 0.1f;
    bool isDisposed = false;
    std::shared_ptr<Proj_Gearloft::RewardStyleConfig> RewardStyleConfig;
    // Reward lists waiting for the next popup, in the order they were added.
    static std::vector<std::pair<RewardList, PlayFunc>>& bufferList();
    bool canClick = false;

    engine::Ref<engine::GameObject> objAirborneSupplyArea;
    engine::Ref<engine::UI::Image> imgAirborneSupply;
    engine::Ref<engine::UI::Text> textAirborneSupplyTip, textAirborneSupply;
    engine::Ref<engine::UI::Button> btnAirborneSupplyAd, btnAirborneSupply, btnAirborneSupplyBack;
    engine::Ref<engine::UI::GridLayoutGroup> objAirborneSupply, objAirborneSupplyRow;
    engine::Ref<engine::GameObject> RewardItem, imgAirborneSupplyBg, btnAirborneSupplyForNotAd;
    engine::Ref<engine::UI::Image> imgMask;

    void AddBuffer(const RewardList& list, PlayFunc func);
    void RemoveBuffer();
    void SaveReward();
    void SetRewardReport();
    void RefreshReward();
    void SetPlayFunReport();
    void CloseEffect();
    void RewardFly();
    // Completes once the view is bound and neither the quality-up nor the series popup is open.
    engine::Task<> Await() override;
    void VideoCallBack(const std::string& text, bool watched);
    void Refresh() override {}
    void CloseSelf() override { BaseUI::CloseSelf(); }

    void FreeClaim_Click();
    void VideoClaim_Click();
    void Back_Click();

    // The latest call that opened the reward window created this popup, and nothing has been
    // buffered since. A delivery that opens and then buffers its list (a gift bag) finds it set
    // only for its own list; any other opening call clears it, so a later delivery waits its
    // turn whatever rewards it holds.
    bool openedByLastCall = false;
    // A video was asked for and has not answered yet; the callback already ran.
    bool videoPending = false;
    bool adCallBackRun = false;
    bool claimed = false;
    // Closed through the window module (not torn down with it).
    bool closing = false;

    // Whether a car announcement (quality-up or series reach) is open.
    static bool AnnouncementOpen();

    REFLECT(PubRewardPopUI, "Proj_Gearloft.UI.MainMenu.PubRewardPopUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    static engine::Routine LayoutRoutine(std::weak_ptr<PubRewardPopUI> weak);
    static engine::Routine FlyRoutine(std::weak_ptr<PubRewardPopUI> weak);
    void Claim();
    std::shared_ptr<PubRewardPopUI> Self() { return std::static_pointer_cast<PubRewardPopUI>(shared_from_this()); }
};

// AirborneSupplyUI: the older supply window's outlets; nothing opens it.
class AirborneSupplyUI : public GameFrame::BaseUI {
public:
    engine::Ref<engine::GameObject> objAirborneSupplyArea;
    engine::Ref<engine::UI::Image> imgAirborneSupply;
    engine::Ref<engine::UI::Text> textAirborneSupplyTip;
    engine::Ref<engine::UI::Button> btnAirborneSupply, btnAirborneSupplyBack;

    REFLECT(AirborneSupplyUI, "Proj_Gearloft.UI.MainMenu.AirborneSupplyUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
};

}  // namespace Proj_Gearloft::UI::MainMenu
