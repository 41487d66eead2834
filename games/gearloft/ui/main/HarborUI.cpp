/*
 * Runs the two windows around a harbour run: one to start it and one to show what it earned.
 * HarborOpenUI works from the cooldown in PortManager, which decides the clock, the state of the
 * buttons and the report sent on opening. While it is open, Port_RefreshPortCDTime moves the clock
 * and Port_Ready has the buttons worked out again. An accepted start counts the opening, calls
 * PortControl::OpenPort, enlarges the main bars and closes the window. HarborEarnUI returns the
 * bars to normal size and clears IsInPort when it is set up.
 */
#include "games/gearloft/ui/main/HarborUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/cs/Format.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/world/MapControl.h"
#include "games/gearloft/world/PortControl.h"
#include "games/gearloft/world/port/PortManager.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;
using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace MainKit;

// A label with a language component is given the key, so that component stays in charge of its
// text. A plain label gets the text looked up once, at this moment.
void SetKey(const engine::Ref<engine::UI::Text>& text, const char* key) {
    if (!text) return;
    if (auto lang = text->gameObject()->GetComponent<GameFrame::UILangText>()) {
        lang->SetKey(key);
    } else {
        text->SetText(Text(key));
    }
}

// Scales the currency bar and the function bar (the harbour run enlarges them out of sight).
void ScaleBars(float scale) {
    auto ui = Windows();
    if (!ui) return;
    for (const char* name : {"MainSceneTopUI", "MainSceneFunUI"}) {
        // A bar that isn't open or has no view is skipped, so the other one is still scaled.
        if (auto bar = ui->GetUI(name); bar && bar->viewObject) engine::Tween::Scale(bar->viewObject->transform(), scale, 0.3f);
    }
}

}  // namespace

// ---- open window ----

int HarborOpenUI::Bucket(float cooldown) { return static_cast<int>(cooldown) < 7200 ? 1 : 2; }

// Without a model the cooldown reads as 0, which the rest of the window treats as ready to open.
float HarborOpenUI::Cooldown() const { return portMgr ? portMgr->GetCDTime() : 0.0f; }

void HarborOpenUI::InitializeComponent() {
    objHarborOpenArea = Get("objHarborOpenArea");
    textHarborOpenValue = Get<engine::UI::Text>("textHarborOpenValue");
    textNextFreeTime_H = Get<engine::UI::Text>("textNextFreeTime_H");
    textNextFreeTime_M = Get<engine::UI::Text>("textNextFreeTime_M");
    textNextFreeTime_S = Get<engine::UI::Text>("textNextFreeTime_S");
    btnHarborOpenAd = Get("btnHarborOpenAd");
    btnHarborOpen = Get("btnHarborOpen");
    textHarborOpenAd = Get<engine::UI::Text>("textHarborOpenAd");
    textNextFreeTip = Get<engine::UI::Text>("textNextFreeTip");
    btnHarborOpenBack = Get("btnHarborOpenBack");
    textHarborOpen = Get<engine::UI::Text>("textHarborOpen");
    textProfit1 = Get<engine::UI::Text>("textProfit1");
    textProfit2 = Get<engine::UI::Text>("textProfit2");
    DesBtn = Get("DesBtn");
    textHarborOpenTitle = Get("textHarborOpenTitle");

    SetActive(DesBtn, false);
    (void)HelpButton(weak_from_this(), DesBtn);
    // This is the same message a fully watched video sends. It goes out before LoadData, so the
    // clock and the buttons are filled from the cooldown as it stands afterwards.
    if (IsOpen("GuideUI")) MsgDispatcher::SendMessage("Port_ReadyAD");
    Sound(AudioDefine::NotRewardUI_Open);
    auto self = std::static_pointer_cast<HarborOpenUI>(shared_from_this());
    MainKit::AddClick(DesBtn, [] { OpenHelp("HarborOpenUI"); });
    Click(self, btnHarborOpenAd, &HarborOpenUI::btnHarborOpenAd_Click);
    Click(self, btnHarborOpen, &HarborOpenUI::btnHarborOpen_Click);
    Click(self, btnHarborOpenBack, &HarborOpenUI::btnHarborOpenBack_Click);
    // The model has to be fetched before LoadData, because Cooldown would otherwise return 0 and
    // the window would show the run as free.
    portMgr = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
    if (auto button = btnHarborOpenAd ? btnHarborOpenAd->GetComponent<engine::UI::Button>() : nullptr) {
        SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {button});
    }
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
    RefreshLanguage();
    Listen(true);
    LoadData();
    if (GuideSystem::I().GetGuideState(35) == EGuideState::Over) ReportManager::ReportOnceEvent("Day0_Port_People", false);
}

void HarborOpenUI::Listen(bool add) {
    // Repeated calls with the same value do nothing, so the listeners are added once, and Dispose
    // may call this even if they were never added.
    if (add == listening_) return;
    listening_ = add;
    const MsgDispatcher::EventHandler cd(this, &HarborOpenUI::Port_RefreshPortCDTime);
    const MsgDispatcher::EventHandler ready(this, &HarborOpenUI::Port_Ready);
    if (add) {
        MsgDispatcher::AddEventListener("Port_RefreshPortCDTime", cd);
        MsgDispatcher::AddEventListener("Port_Ready", ready);
    } else {
        MsgDispatcher::RemoveEventListener("Port_RefreshPortCDTime", cd);
        MsgDispatcher::RemoveEventListener("Port_Ready", ready);
    }
}

void HarborOpenUI::CloseBefore() {
    BaseUI::CloseBefore();
    for (const auto& text : {textProfit1, textProfit2, textNextFreeTime_H, textNextFreeTime_M, textNextFreeTime_S}) {
        CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(text));
    }
    // The title is held as a game object and not as a Text, so it can't join the list in the loop
    // above and is handled by itself.
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(textHarborOpenTitle));
}

void HarborOpenUI::Dispose() {
    Listen(false);
    BaseUI::Dispose();
}

void HarborOpenUI::LoadData() {
    if (textHarborOpenValue && portMgr) {
        textHarborOpenValue->SetText(engine::cs::ToString(engine::cs::FormatArg(portMgr->GetOpenPortRate())));
    }
    // The starting value is packed like the event's arguments, so the first display and later
    // updates share one conversion.
    const engine::BoxArray cd{engine::Box(Cooldown())};
    Port_RefreshPortCDTime(&cd);
    CanOpenPort();
    SetReport();
}

void HarborOpenUI::Port_RefreshPortCDTime(const engine::BoxArray* args) {
    float seconds = 0;
    // Missing arguments or a value that isn't a number leave the clock as it was.
    if (!args || args->empty() || !(*args)[0].TryConvert(seconds)) return;
    const int s = static_cast<int>(seconds);
    // Fractions of a second are dropped first. 3725.8 becomes 3725, which gives 3725 / 3600 = 1
    // hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds.
    SetLastTime(s / 3600, (s % 3600) / 60, s % 60);
}

void HarborOpenUI::Port_Ready(const engine::BoxArray*) { CanOpenPort(); }

void HarborOpenUI::SetLastTime(int hh, int mm, int ss) {
    if (textNextFreeTime_H) textNextFreeTime_H->SetText(TwoDigits(hh));
    if (textNextFreeTime_M) textNextFreeTime_M->SetText(TwoDigits(mm));
    if (textNextFreeTime_S) textNextFreeTime_S->SetText(TwoDigits(ss));
}

// Chooses between three states: the cooldown is over and the free button is live; it is running
// and video ads are enabled, so the free button is hidden; or it is running without ads, so the
// free button is shown grey. The early return keeps the ready state from being overwritten by the
// other two.
void HarborOpenUI::CanOpenPort() {
    auto openImage = btnHarborOpen ? btnHarborOpen->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    // Anything below 0.01 s counts as finished, so a tiny float remainder doesn't hold the button
    // back. SetReport uses the same limit, and the click handler refuses above it, so a change
    // belongs in all three.
    if (Cooldown() < 0.01f) {
        SetActive(btnHarborOpen, true);
        GameFrame::UIExtension::SetGray(openImage, false);
        DefaultColour(textHarborOpen, true);
        SetKey(textNextFreeTip, "GL.HarborOpen.NextFreeTipOpen");
        SetLastTime(0, 0, 0);
        return;
    }
    SetKey(textNextFreeTip, "GL.HarborOpen.NextFreeTip");
    if (SDKExtension::IsOpen(SDKOpenFunction::AdsVideo)) {
        SetActive(btnHarborOpen, false);
        // The ad button's label colour follows whether a video is ready now, while the test above
        // asks only whether the ad function is enabled.
        DefaultColour(textHarborOpenAd, SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady));
    } else {
        SetActive(btnHarborOpen, true);
        // The grey button still takes taps; btnHarborOpen_Click answers them with the cooldown
        // tip.
        GameFrame::UIExtension::SetGray(openImage, true);
        DefaultColour(textHarborOpen, false);
    }
}

// Sends one report for each opening of the window, by the state found then: no cooldown, cooldown
// with a video ready, or cooldown without one. Only the second carries the bucket number.
void HarborOpenUI::SetReport() {
    const float cd = Cooldown();
    // Whole seconds decide the bucket: 7199.9 is cut to 7199 and gives 1, while 7200 gives 2.
    const int b = Bucket(cd);
    if (cd < 0.01f) {
        ReportManager::ReportEvent("Day0_Port_Show_AdNon", 0, false);
        CLog::Log("上报:打开港口弹窗时，若冷却时间=0");
    } else if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) {
        ReportManager::ReportEvent("Day0_Port_Show_Cold" + std::to_string(b), 0, false);
        CLog::Log("上报:打开港口弹窗时，若冷却时间∈(x,y]h且可获取广告区间: " + std::to_string(b));
    } else {
        ReportManager::ReportEvent("Day0_Port_Show_AdDis", 0, false);
        CLog::Log("上报:打开港口弹窗时，若冷却时间>0但无法获取广告");
    }
}

void HarborOpenUI::RefreshLanguage() {
    auto lang = Lang();
    const GameFrame::ELangType type = lang ? lang->LangType() : GameFrame::LangModule::LangTypeStatic();
    auto size = [](const engine::Ref<engine::UI::Text>& text, int value) {
        if (!text) return;
        text->fontSize = value;
        text->resizeTextMaxSize = value;
    };
    float dx = 0;
    switch (type) {
        case GameFrame::ELangType::KO:
            size(textProfit1, 32);
            size(textProfit2, 32);
            dx = -55;
            break;
        case GameFrame::ELangType::JA:
            dx = -80;
            break;
        case GameFrame::ELangType::EN:
            size(textProfit2, 28);
            dx = 60;
            break;
        default:
            // Other languages keep the sizes and the position that the view was built with.
            return;
    }
    if (!textHarborOpenValue) return;
    if (auto rect = textHarborOpenValue->gameObject()->GetComponent<engine::RectTransform>()) {
        // The offset is added to the current position and not to a stored one, so a second call
        // would shift the value again. InitializeComponent calls this once for each window.
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2(dx, 0));
    }
}

void HarborOpenUI::btnHarborOpen_Click() {
    // One run per window, and none while a run is on: the button still takes taps while the
    // window fades out.
    if (opened_) return;
    // The cooldown is checked before the running state because the two refusals differ: the player
    // sees a tip for the first, while the second is only logged.
    if (Cooldown() > 0.01f) {
        TipControl::I().ShowTip(Text("GL.Tips.TimeDown"), TipAnima::TipAnima_Alpha, TipAnima::TipAnima_Alpha);
        return;
    }
    // The stored time is checked as well as the flag, since IsInPort can be false while time is
    // left: the overlay's close button clears it before the buff has ended.
    if (PortControl::I().IsInPort || (portMgr && portMgr->GetData().time >= 0.01f)) {
        CLog::Log("港口: 航运进行中，不能再次开启");
        return;
    }
    // Set only after both refusals, so a refused tap can be tried again in the same window.
    opened_ = true;
    // The guide hears of the tap only when it is accepted, and before the run starts and this
    // window closes.
    if (btnHarborOpen) GuideSystem::I().SendClickTarget(btnHarborOpen);
    if (portMgr) portMgr->AddOpenPortCount();
    Player::PlayerControl::I().AddOpenPortCount();
    (void)PortControl::I().OpenPort();
    // The bars stay enlarged after this window has closed; HarborEarnUI scales them back to 1 when
    // it opens.
    ScaleBars(4.0f);
    MapControl::I().OpenPortCloseHintPoint();
    CloseSelf();
}

void HarborOpenUI::btnHarborOpenAd_Click() {
    if (videoPending_ || !SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set before the video is requested, because VideoCallBack clears it. If the callback came
    // during the call, setting it afterwards would leave the button blocked.
    videoPending_ = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // The weak pointer lets the window close while the video plays; the result is then ignored.
    ads->ShowVide(GameFrame::VideFlag::Flag3, [weak](const std::string& flag, bool watched) {
        if (auto self = std::static_pointer_cast<HarborOpenUI>(weak.lock())) self->VideoCallBack(flag, watched);
    });
}

void HarborOpenUI::VideoCallBack(const std::string&, bool isOver) {
    // Cleared for a video that was broken off too, so the player can try again; the counting and
    // the message below need a complete one.
    videoPending_ = false;
    if (!isOver) return;
    // The bucket is taken before Port_ReadyAD is sent, so the report describes the cooldown the
    // player had when the video ended, before any listener changes it.
    const int b = Bucket(Cooldown());
    ReportManager::ReportEvent("Day0_Port_Click_Cold" + std::to_string(b), 0, false);
    CLog::Log("上报:点击港口弹窗的减冷却按钮时并正常播放时，若冷却时间∈(x,y]h 冷却:" + std::to_string(b));
    Player::PlayerControl::I().AddOpenPortADCount();
    Player::PlayerControl::I().AddADClickCount();
    // This doesn't start a run. The window's buttons are worked out again when Port_Ready arrives,
    // and the player then has to tap the free button.
    MsgDispatcher::SendMessage("Port_ReadyAD");
}

void HarborOpenUI::btnHarborOpenBack_Click() {
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

// ---- earnings window ----

void HarborEarnUI::InitializeComponent() {
    objHarborEarnArea = Get("objHarborEarnArea");
    textHarborEarnValue = Get<engine::UI::Text>("textHarborEarnValue");
    imgHarborEarnIcon = Get("imgHarborEarnIcon");
    btnHarborEarn = Get("btnHarborEarn");
    btnHarborEarnBack = Get("btnHarborEarnBack");
    textHarborEarnTitle = Get("textHarborEarnTitle");

    // Cleared as soon as the earnings appear, so the check in btnHarborOpen_Click no longer sees a
    // run by this flag.
    PortControl::I().IsInPort = false;
    Sound(AudioDefine::RewardUI_Open);
    auto self = std::static_pointer_cast<HarborEarnUI>(shared_from_this());
    Click(self, btnHarborEarn, &HarborEarnUI::btnHarborEarn_Click);
    Click(self, btnHarborEarnBack, &HarborEarnUI::btnHarborEarnBack_Click);
    portMgr = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
    // Undoes the enlargement made when the run was started; the hint point call below is likewise
    // the counterpart of the one made there.
    ScaleBars(1.0f);
    MapControl::I().ClosePortOpenHintPoint();
    Refresh();
}

void HarborEarnUI::Refresh() {
    // The profit is read from the model on each call, so Refresh can be repeated if the amount
    // changes. Without a label or a model the text stays as it is.
    if (textHarborEarnValue && portMgr) textHarborEarnValue->SetText(GameFrame::BigNumExtension::BigToString(portMgr->GetProfit()));
}

void HarborEarnUI::CloseBefore() {
    BaseUI::CloseBefore();
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(textHarborEarnTitle));
}

// The tap plays the sound and closes the window; the handler itself pays nothing out.
void HarborEarnUI::btnHarborEarn_Click() {
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::HarborOpenUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::HarborEarnUI)
