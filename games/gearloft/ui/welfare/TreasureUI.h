#pragma once
// The treasure activity's windows. UnlockTreasureUI announces a new activity and flies the
// treasure button to the main screen; TreasureUI shows the route of stops with the activity and
// arrival countdowns, opens the current stop or skips the wait with a video; nextRewardItem is a
// preview cell of the current stop's rewards.
//
// An opened stop's rewards are granted 1.7 s after the press (so the route moves first), or at
// once when the window closes or the activity ends before then: the grant never depends on the
// window staying open. A video press locks the video buttons until its answer; one answer opens
// at most one stop.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/meta/activity/TreasureData.h"

namespace Proj_Gearloft::UI::MainMenu {

class UnlockTreasureUI : public GameFrame::BaseUI {
public:
    UnlockTreasureUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }
    float durTime = 1.0f;
    engine::Vector3 targetPos;
    engine::Ref<engine::UI::Button> StartBtn;
    engine::Ref<engine::GameObject> FunctionIcon, BG, Tittle;
    bool started = false;

    void StartBtn_Click();

    REFLECT(UnlockTreasureUI, "Proj_Gearloft.UI.MainMenu.UnlockTreasureUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class nextRewardItem : public GameFrame::BaseItem {
public:
    RewardItemData rewardItemData;
    std::shared_ptr<ItemsConfig> itemConfig;
    engine::Ref<engine::UI::Image> imgicon, imgQuality, imgCar;
    engine::Ref<engine::UI::Text> count;

    void SetData(const RewardItemData& reward);

protected:
    void InitializeComponent() override;
};

class TreasureUI : public GameFrame::BaseUI {
public:
    TreasureUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    int32_t countdownId = 0;
    int32_t arriveTimeId = 0;
    TreasureList* data = nullptr;
    std::vector<engine::Ref<engine::Transform>> places, cars;
    engine::Color unlockColor{0xAF / 255.0f, 0xD0 / 255.0f, 0x40 / 255.0f, 1.0f};
    engine::Color lockColor{0x15 / 255.0f, 0xCB / 255.0f, 0xF3 / 255.0f, 1.0f};
    int32_t curID = 0;
    std::vector<int32_t> carEffectID;
    int32_t effectLay = -1;
    int32_t layer = -1;
    float lastTimer = 0;
    bool isDispose = false;

    engine::Ref<engine::UI::Text> CountdownText, ArriveTimeText, OpenText;
    engine::Ref<engine::UI::Button> OpenBtn, CloseBtn, ADBtn, GrayBtn;
    engine::Ref<engine::GameObject> PlaceRoot, CarRoot, DesBtn, AdBtnRoot, objRewardLayout, nextRewardItem;
    std::vector<std::shared_ptr<MainMenu::nextRewardItem>> previewItems;

    // A video was asked for and has not answered.
    bool videoPending = false;
    // A stop was opened whose grant is still due (at most one at a time).
    bool grantPending = false;
    bool grantByVideo = false;

    void OpenBtn_Click();
    void VideoBtn_Click();
    void VideoCallBack(const std::string& flag, bool watched);
    void RefreshPlaceState();
    void ActivityEnd(bool cutShort);
    void Clear();
    // Seconds left of the activity and of the current stop's wait (never below 0).
    int64_t ActivityLeft() const;
    int64_t ArriveLeft() const;

    REFLECT(TreasureUI, "Proj_Gearloft.UI.MainMenu.TreasureUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    void OnActivityClose(const engine::BoxArray* args);
    void GetReward(bool byVideo);
    void GrantPending();
    void StartArriveCountdown(int32_t seconds);
    void Arrived();
    void ShowOpenButton(bool open);
    TreasureData* Current();
    static engine::Routine GrantRoutine(std::weak_ptr<TreasureUI> weak);
    static engine::Routine EffectLayerRoutine(std::weak_ptr<TreasureUI> weak);
    std::shared_ptr<TreasureUI> Self() { return std::static_pointer_cast<TreasureUI>(shared_from_this()); }
};

}  // namespace Proj_Gearloft::UI::MainMenu
