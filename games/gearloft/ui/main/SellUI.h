/*
 * Ties a window to cells that keep their own video and effect state. SellUI owns the cells through
 * two maps, while a cell finds its window by lookup, so no ownership cycle arises. SetData gives a
 * cell its slot and starts a refresh that waits for the window, so the shown state can lag behind
 * the call. Dispose on the window passes on to the cells and ends their pending callbacks.
 */
#pragma once
// SellUI: the sales department window. It shows the sales rate and the remaining work time, the
// rows of sales staff and managers (StaffManagerItem, hired one slot at a time by a rewarded
// video), and the ways to more work time: the one free grant of the tutorial, a video, or the
// sales champion purchase (SellChampionUI). Its back button slides it off screen; the next
// opening slides it back, so one instance lives until the window module closes it.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/widgets/JumpingNumberTextComponent.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/gearloft/economy/sell/SellManager.h"

namespace Proj_Gearloft::UI {

class StaffManagerItem : public GameFrame::BaseItem {
public:
    // Prefixes only: the slot index plus one is appended to get the sprite name.
    static constexpr const char* staffImgName = "iconSell_Staff_";
    static constexpr const char* managerImgName = "iconSell_Manager_";
    static constexpr const char* langSellStaffZeroTime = "GL.Tips.SellStaffZeroTime";
    static constexpr const char* langADNotReady = "GL.Tips.ADNotReady";

    std::function<void(StaffManagerItem&)> onClick;
    std::shared_ptr<SellManager> sellMgr;
    // Besides marking the video button as bound, this stops later refreshes from setting pictures
    // and rate texts again.
    bool isBindAdBtn = false;
    // Handles of running effects; 0 means none. Dispose closes whatever is still open.
    int effectId_WaitWork = 0;
    int effectId_IsWork = 0;
    int32_t index = 0;
    SellPeopleType sellType = SellPeopleType::SellStaff;
    engine::Ref<engine::GameObject> imgClock, btnStaffManager1, imgStaffManager1, btnStaffManagerForNotAd,
        btnStaffManagerAfterAd;
    engine::Ref<engine::UI::Text> textStaffManager1, textStaffManager1NotAd;
    engine::Ref<engine::UI::Image> iconImg, iconImgNotAd, iconImgAfterAd;

    // State as of the last completed refresh, not a live question to the model.
    SellPeopleState sellState() const { return sellState_; }
    void SetData(int32_t index, SellPeopleType type);
    void Refresh() override;
    void SlotClick();
    void VideoCallBack(const std::string& result, bool isOver);
    void Dispose() override;


protected:
    void InitializeComponent() override;

private:
    engine::Task<> RefreshRoutine();
    SellPeopleState sellState_ = SellPeopleState::SellLock;
    // True from the request of a video until its callback, whatever the result.
    bool videoPending_ = false;
    // Lifetime token: callbacks keep a weak_ptr to it and stop once it has expired. It must never
    // be shared out as a strong pointer, or the check loses its meaning.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SellUI : public GameFrame::BaseUI {
public:
    SellUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    static constexpr const char* langAddSellTimeTip = "GL.Tips.SellUpTime";
    static constexpr const char* langADNotReady = "GL.Tips.ADNotReady";

    std::shared_ptr<SellManager> sellMgr;
    // Keyed by slot, from 0. The two rows may differ in length, so a manager can exist without a
    // staff cell of the same index.
    std::map<int, std::shared_ptr<StaffManagerItem>> itemManagerDic, itemStaffDic;
    engine::Ref<GameFrame::UILangText> cd;
    // False once the work time has reached its upper bound; set by RefreshButton and read by the
    // video button's handler.
    bool canAddTime = true;
    bool isAddTimeBtn = false;
    engine::Ref<GameFrame::JumpingNumberTextComponent> jumpingNumberTextComponent;
    engine::Vector2 posLanguage;
    // Start value of the next rolling number, in tenths: the initial 10 stands for a rate of 1.0.
    int lastRate = 10;
    // Held for the three seconds of the hint animation to keep runs from overlapping.
    bool isShowNoTimeWorkEffect = false;
    bool isDestroy = false;

    engine::Ref<engine::GameObject> btnAddSellTime, objSellArea, objSellAddStaff, btnAddSellTimeAD, btnSellBack,
        StaffManagerItemTemplate, objSellAddManager, btnAddSellTimeNotAD, imgSellClockIcon, objBuff, DesBtn,
        objSellAdver, btnSellChampionNotActive, btnSellChampionActive, objSellForeverArea;
    engine::Ref<engine::UI::Text> textAddSellTime, textSellRateValue, textSellWorkTime, textSellWorkInfo,
        textSellAddStaffInfo, textAddSellTimeAD, textSellAddManagerInfo, textAddSellTimeNotAd, textSellRateValueLater,
        text1Later, text2Later;

    // Says whether the window is slid in, which is not the same as being alive: a hidden window
    // still exists and listens.
    bool isVisible() const { return isVisible_; }
    void SetVisible(bool visible);

    void InitializeComponent() override;
    void Dispose() override;
    // Intentionally empty; redrawing goes through InitWidget on opening and through the message
    // handlers in between.
    void Refresh() override {}

    void OpenSellUI();
    void InitWidget();
    void SetWorkTime();
    void RefreshButton();
    void SetReport();
    void RefreshAll();
    // The default argument lets one method serve both as a message handler and as a direct call
    // without a slot.
    void Sell_RefreshSellRate(const engine::BoxArray* args = nullptr);
    void Sell_ChampionRefresh(const engine::BoxArray* args = nullptr);
    void ShowNoTimeWorkEffect();
    bool AtUpperBound() const;
    float WorkTime() const;

    void btnAddSellTime_Click();
    void btnAddSellTimeAD_Click();
    void btnSellBack_Click();
    void VideoCallBack_AddSellTIme(const std::string& result, bool isOver);

    // The work time text: hours unpadded, minutes and seconds two digits; "∞" from 999999 s.
    static std::string WorkTimeText(float seconds);

    REFLECT(SellUI, "Proj_Gearloft.UI.SellUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;

private:
    void SetSellPeople();
    void Listen(bool add);
    void OnRefreshSellCD(const engine::BoxArray* args);
    void OnRefreshStaff(const engine::BoxArray* args);
    void OnVideoStatus(const engine::BoxArray* args);
    engine::Task<> NoTimeWorkRoutine();
    bool isVisible_ = true;
    // Mirrors the registration state so that Listen can ignore a repeated request.
    bool listening_ = false;
    bool videoPending_ = false;
};

// Purchase popup for one fixed item. It keeps no state beyond its controls, and takes the price
// text from the item's data on setup.
class SellChampionUI : public GameFrame::BaseUI {
public:
    SellChampionUI() { UINode = GameFrame::EUINode::UIWindow; }
    engine::Ref<engine::GameObject> TittleText, Close, DesText, btnBuy;
    engine::Ref<engine::UI::Text> price;
    void InitializeComponent() override;
    REFLECT(SellChampionUI, "Proj_Gearloft.UI.SellChampionUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI
