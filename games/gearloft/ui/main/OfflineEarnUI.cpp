/*
 * Shows how long the player was away and what was earned, and hands the profit out once, either
 * plain or multiplied after a video. The opening arguments fill the time and profit, which Refresh
 * turns into labels and RefreshData can replace later. Both buttons end in Send, which posts the
 * hand-out message and lets only the first caller go on to the effect and the close. The flags for
 * sent, video pending, closing and disposed keep late clicks and callbacks from acting twice.
 * After a normal close, Dispose may open the seven-day window.
 */
#include "games/gearloft/ui/main/OfflineEarnUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/meta/SevenDaysInControl.h"
#include "games/gearloft/ui/main/MainUiKit.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace MainKit;

// Formats the label's own language key with the value, so the wording stays with the label. A
// label without the component or with an empty key keeps its text.
void FormatOwnKey(const engine::Ref<engine::UI::Text>& text, int32_t value) {
    if (!text) return;
    auto lang = text->gameObject()->GetComponent<GameFrame::UILangText>();
    if (!lang || lang->Key().empty()) return;
    text->SetText(Format(lang->Key(), value));
    // The key stays for the next format; the component, which would put the bare format back
    // when it starts, leaves the label to this window from now on.
    lang->SetEnabled(false);
}

}  // namespace

void OfflineEarnUI::InitializeComponent() {
    objOfflineEarnArea = Get("objOfflineEarnArea");
    DesBtn = Get("DesBtn");
    btnGetOfflineEarn = Get("btnGetOfflineEarn");
    textOfflineEarnRate = Get<engine::UI::Text>("textOfflineEarnRate");
    btnOfflineEarnBack = Get("btnOfflineEarnBack");
    textTime_HH = Get<engine::UI::Text>("textTime_HH");
    textTime_MM = Get<engine::UI::Text>("textTime_MM");
    textTime_SS = Get<engine::UI::Text>("textTime_SS");
    textOfflineEarnValue = Get<engine::UI::Text>("textOfflineEarnValue");
    textMaxTime = Get<engine::UI::Text>("textMaxTime");
    objTime = Get("objTime");
    textOfflineEarnTItle = Get("textOfflineEarnTItle");

    if (viewObject) {
        auto canvas = viewObject->GetComponent<engine::UI::Canvas>();
        if (!canvas) canvas = viewObject->AddComponent<engine::UI::Canvas>();
        // The window gets its own sorting, on layer "Top" at order 10, independent of its parent
        // canvas. A nested canvas needs its own raycaster to receive clicks, hence the one added
        // below.
        canvas->overrideSorting = true;
        canvas->sortingLayerID = engine::SortingLayer::NameToID("Top");
        canvas->sortingOrder = 10;
        if (!viewObject->GetComponent<engine::UI::GraphicRaycaster>()) viewObject->AddComponent<engine::UI::GraphicRaycaster>();
    }
    // Hidden until HelpButton, started further down, has placed it and shows it.
    SetActive(DesBtn, false);
    Sound(AudioDefine::RewardUI_Open);
    auto self = std::static_pointer_cast<OfflineEarnUI>(shared_from_this());
    MainKit::AddClick(DesBtn, [] { OpenHelp("OfflineEarnUI"); });
    Click(self, btnGetOfflineEarn, &OfflineEarnUI::btnGetOfflineEarn_Click);
    Click(self, btnOfflineEarnBack, &OfflineEarnUI::btnOfflineEarnBack_Click);
    // The setting is in seconds and the label wants whole hours: 7200 gives 2, and 5400 would give
    // 1.
    if (auto setting = ConfigMgr::Instance().settingConfig) FormatOwnKey(textMaxTime, setting->OffLineMaxTime / 3600);
    // The fraction of a second is cut off, so 3725.9 becomes 3725.
    OffLineTime = static_cast<int32_t>(GetArg<float>(0));
    // The profit is optional: with no second argument, or one of another type, offlineProfit keeps
    // its initial value.
    if (_args && _args->size() > 1) {
        if (const auto* profit = (*_args)[1].TryGet<engine::BigInteger>()) offlineProfit = *profit;
    }
    if (auto button = btnGetOfflineEarn ? btnGetOfflineEarn->GetComponent<engine::UI::Button>() : nullptr) {
        SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {button});
    }
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
    SerReport();
    (void)HelpButton(weak_from_this(), DesBtn);
    Refresh();
}

// Reports one of two events, depending on whether a video is ready at opening. It is the same test
// that btnGetOfflineEarn_Click makes when the button is pressed.
void OfflineEarnUI::SerReport() {
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) {
        ReportManager::ReportEvent("Day0_Offline_Show_Ad", 0, false);
        GameFrame::CLog::Log("上报:打开离线弹窗时，若有广告");
    } else {
        ReportManager::ReportEvent("Day0_Offline_Show_AdDis", 0, false);
        GameFrame::CLog::Log("上报:打开离线弹窗时，若无法获取广告");
    }
}

void OfflineEarnUI::Refresh() {
    // For example, 3725 s splits into h = 1, m = 125 / 60 = 2 and s = 5, shown as "1", "02" and
    // "05". Only the hours go without padding.
    const int32_t h = OffLineTime / 3600, m = (OffLineTime % 3600) / 60, s = OffLineTime % 60;
    if (textTime_HH) textTime_HH->SetText(std::to_string(h));
    if (textTime_MM) textTime_MM->SetText(TwoDigits(m));
    if (textTime_SS) textTime_SS->SetText(TwoDigits(s));
    if (textOfflineEarnValue) textOfflineEarnValue->SetText(GameFrame::BigNumExtension::BigToString(offlineProfit));
    FormatOwnKey(textOfflineEarnRate, OfflineControl::I().offlineMultiple);
}

// Both fields are set before Refresh, which draws from them. sent_ is left alone, so new figures
// don't allow a second hand-out.
void OfflineEarnUI::RefreshData(float time, const engine::BigInteger& profit) {
    offlineProfit = profit;
    OffLineTime = static_cast<int32_t>(time);
    Refresh();
}

// Returns true only to the call that handed the profit out. Callers go on to the sound, effect and
// close on that result alone.
bool OfflineEarnUI::Send(bool multiplied) {
    // One hand-out per window: the plain take, a video answer and a tap while the window fades
    // all end here.
    if (sent_ || disposed_) return false;
    // Set before the message goes out, so a handler that leads back here is already refused.
    sent_ = true;
    // The message carries only the multiplied flag, not the amount shown in the window.
    GameFrame::MsgDispatcher::SendMessage("OfflineProfit_SendToStall", engine::BoxArray{engine::Box(multiplied)});
    return true;
}

void OfflineEarnUI::btnOfflineEarnBack_Click() {
    if (!Send(false)) return;
    Sound(AudioDefine::Btn_Back);
    LoadEffect(false);
}

void OfflineEarnUI::btnGetOfflineEarn_Click() {
    // A second tap while a video is pending is ignored. The back button doesn't test
    // videoPending_, so the plain take still works then, and the video's later answer is turned
    // away by Send.
    if (sent_ || videoPending_ || !SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set before the call, because VideoCallBack clears it. Set afterwards, an answer that came at
    // once would leave it true and block the button.
    videoPending_ = true;
    // The video can outlast the window, so the callback holds it weakly and does nothing once it
    // is gone.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool watched) {
        if (auto self = std::static_pointer_cast<OfflineEarnUI>(weak.lock())) self->VideoCallBack(flag, watched);
    });
}

void OfflineEarnUI::VideoCallBack(const std::string&, bool isOver) {
    // Cleared for an unfinished video too, so the player can try again or take the plain profit.
    videoPending_ = false;
    if (!isOver || !Send(true)) return;
    Sound(AudioDefine::Btn_Back);
    LoadEffect(true);
    // Counted only after a finished video that really led to the hand-out.
    Player::PlayerControl::I().AddADClickCount();
}

// Runs after Send has posted the hand-out, so a missing label costs only the effect. The window
// closes either way.
void OfflineEarnUI::LoadEffect(bool isMultiple) {
    if (textOfflineEarnValue) {
        (void)OfflineControl::I().LoadOffLineEffect(textOfflineEarnValue->gameObject(), isMultiple);
        auto t = textOfflineEarnValue->transform();
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    }
    CloseSelf();
}

void OfflineEarnUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Records that the close came through the normal path; Dispose reads it to decide whether
    // another window may follow.
    closing_ = true;
    for (const auto& text : {textTime_HH, textTime_MM, textTime_SS}) CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(text));
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(textOfflineEarnTItle));
}

void OfflineEarnUI::Dispose() {
    if (!disposed_) {
        // Set before the base class tears down, so from here on Send refuses late taps and video
        // answers. A repeated Dispose goes straight to the base call at the end and can't open the
        // next window again.
        disposed_ = true;
        BaseUI::Dispose();
        // Only after a normal close, not while the window module shuts down.
        if (closing_ && !SevenDaysInControl::I().get()) Open("SevenDaysInUI");
        return;
    }
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::OfflineEarnUI)
