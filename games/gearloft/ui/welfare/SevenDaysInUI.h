#pragma once
// SevenDaysInUI: the seven-day sign-in: one SevenDayItem per day of the current round (the
// seventh from its own template, with a SlotRewardItem per reward), a plain claim and a claim
// doubled by video. The controller pays; the window asks and redraws on "SevenDaysIn_Refresh".
//
// A video press locks the video button until its answer; the answer claims only while today
// is still unclaimed, so a repeated answer never pays twice.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::MainMenu {

class SlotRewardItem : public GameFrame::BaseItem {
public:
    std::function<void(SlotRewardItem*)> onClick;
    std::shared_ptr<ItemsConfig> itemData;
    int32_t rewardPoolId = 0;
    std::shared_ptr<RewardConfig> rewardData;
    int32_t effectId = 0;
    engine::Ref<engine::UI::Image> icon, qualityBg, carImg;
    engine::Ref<engine::UI::Text> count;

    void SetData(int32_t poolId);
    void Refresh() override;
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class SevenDayItem : public GameFrame::BaseItem {
public:
    std::function<void(SevenDayItem*)> onClick;
    int32_t index = 0;
    std::shared_ptr<RewardConfig> rewardData;
    std::shared_ptr<SevenDaysInConfig> sevenDaysInConfig;
    int32_t sevenConfigId = 0;
    std::optional<std::map<int32_t, std::shared_ptr<MainMenu::SlotRewardItem>>> slotDic;
    int32_t effectId = 0;
    engine::Ref<engine::UI::Text> dayNum, count;
    engine::Ref<engine::UI::Image> icon, qualityBg, carImg;
    engine::Ref<engine::GameObject> itemBg, completeImg, SlotRewardItem, layoutSlot;
    engine::Ref<engine::UI::Button> infoBtn;

    void SetData(int32_t day);
    void Refresh() override;
    void Dispose() override;

protected:
    void InitializeComponent() override;

private:
    void Preview();
};

class SevenDaysInUI : public GameFrame::BaseUI {
public:
    SevenDaysInUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
        Count = 7;
    }
    std::map<int32_t, std::shared_ptr<MainMenu::SevenDayItem>> sevenItemsDic;
    int32_t Count = 7;
    bool isDispose = false;
    bool videoPending = false;
    engine::Ref<engine::GameObject> layout, SevenDayItemSeven, SevenDayItem, btnParent, feedBack, DesBtn;
    engine::Ref<engine::UI::Button> btnWatchAd, btnSingle, btnClose;
    engine::Ref<engine::UI::Text> LastText, titleTxt;

    void Single_Click();
    void WatchAd_Click();
    void VideoCallBack(const std::string& flag, bool watched);
    void RefreshButtons();
    void SevenDaysIn_RefreshRound(const engine::BoxArray* args);

    REFLECT(SevenDaysInUI, "Proj_Gearloft.UI.MainMenu.SevenDaysInUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    void OnRefresh(const engine::BoxArray* args);
    void DisposeCells();
};

}  // namespace Proj_Gearloft::UI::MainMenu
