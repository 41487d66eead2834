#pragma once
// DayRewardUI: the daily rewards, one dayRewardItem per row, each claimable by video as many
// times a day as its row allows. The cell asks the controller ("DayReward_GetReward"), which
// checks the uses left, pays once and redraws the cell through "DayReward_RefreshItem".
//
// A video press locks the cell until its answer; the answer asks only while a use is left.
#include <functional>
#include <memory>

#include <tsl/ordered_map.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/meta/activity/DayRewardManager.h"

namespace Proj_Gearloft::UI::MainMenu {

class dayRewardItem : public GameFrame::BaseItem, public std::enable_shared_from_this<dayRewardItem> {
public:
    std::function<void(dayRewardItem*)> onClick;
    bool isBoxScale = false;
    int32_t effectId = 0;
    std::shared_ptr<DayRewardItemData> Data;
    std::shared_ptr<RewardConfig> rewardData;
    std::shared_ptr<DayRewardConfig> dayRewardConfig;
    std::shared_ptr<ItemsConfig> itemData;
    engine::Ref<engine::UI::Canvas> canvas;
    bool videoPending = false;
    engine::Ref<engine::UI::Text> name, count, adDes, residueTimes;
    engine::Ref<engine::UI::Image> icon, qualityBg, carImg;
    engine::Ref<engine::UI::Button> btnWatchAd, iconBtn;
    engine::Ref<engine::GameObject> AdShow, useUpTxt;

    void SetData(const std::shared_ptr<DayRewardItemData>& row, const engine::Ref<engine::UI::Canvas>& windowCanvas);
    void Refresh() override;
    void Dispose() override;
    void WatchAd_Click();
    void VideoCallBack(const std::string& flag, bool watched);

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    void Preview();
};

class DayRewardUI : public GameFrame::BaseUI {
public:
    DayRewardUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }
    tsl::ordered_map<int32_t, std::shared_ptr<MainMenu::dayRewardItem>> dayRewardItemDic;
    engine::Ref<engine::GameObject> layuout, dayRewardItem, DesBtn;
    engine::Ref<engine::UI::Button> btnClose;
    engine::Ref<engine::UI::Text> titleTxt;
    bool closed = false;

    REFLECT(DayRewardUI, "Proj_Gearloft.UI.MainMenu.DayRewardUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    void OnRefreshItem(const engine::BoxArray* args);
    void DisposeCells();
    engine::Ref<engine::UI::Canvas> Canvas() const;
};

}  // namespace Proj_Gearloft::UI::MainMenu
