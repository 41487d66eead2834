/*
 * Runs the auto show window, which compares the player's stock now and after the next show and
 * displays the remaining cooldown. With no cooldown left the player can start the show; otherwise
 * a finished video asks for a shorter wait. Initialize binds the buttons, subscribes to the
 * cooldown and money messages, then draws everything through FillWidgets, which runs again after a
 * rewarded video. Message handlers hold a raw pointer to the window, so Dispose has to unsubscribe
 * them, while button and video callbacks hold it weakly.
 */
#include "games/gearloft/ui/travel/AutoShowUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include <cmath>

#include "engine/cs/Format.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeHelper.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/carshow/CarShowControl.h"

namespace Proj_Gearloft::UI::MainMenu {

using GameFrame::MsgDispatcher;
using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace TravelKit;

void AutoShowUI::InitializeComponent() {
    objAutoShow = Get("objAutoShow");
    imgCaption = Get<engine::UI::Image>("imgCaption");
    textBeforeMarketValue = Get<engine::UI::Text>("textBeforeMarketValue");
    textBeforeProfitRate = Get<engine::UI::Text>("textBeforeProfitRate");
    textAfterMarketValue = Get<engine::UI::Text>("textAfterMarketValue");
    textAfterProfitRate = Get<engine::UI::Text>("textAfterProfitRate");
    textTimeDownValue = Get<engine::UI::Text>("textTimeDownValue");
    btnTimeCountDown = Get<engine::UI::Button>("btnTimeCountDown");
    textCutTimeCount = Get<engine::UI::Text>("textCutTimeCount");
    btnAutoShowBack = Get<engine::UI::Button>("btnAutoShowBack");
    btnTimeCountDownWatchAd = Get<engine::UI::Button>("btnTimeCountDownWatchAd");
    textCutTimeCountAd = Get<engine::UI::Text>("textCutTimeCountAd");
    boxImg = Get<engine::UI::Image>("boxImg");
    boxCount = Get<engine::UI::Text>("boxCount");
    DesBtn = Get<engine::UI::Button>("DesBtn");
    textAutoShowTitle = Get<engine::UI::Text>("textAutoShowTitle");
}

void AutoShowUI::Initialize() {
    SetActive(DesBtn, false);
    // Seconds to hours for the video button's label: 7200 becomes 2.
    HourCD = CarShowControl::I().carShowReductCD / 3600;
    if (DesBtn) DesBtn->onClick += [] { OpenHelp("AutoShowUI"); };
    if (auto update = GameFrame::UpdateManager::Instance(); update && DesBtn) {
        update->StartCoroutine(PlaceHelp(DesBtn->gameObject()));
        update->StartCoroutine(PulseHelp(DesBtn->gameObject()));
    }
    UIEffect::I().WindowScaleIn(viewObject);
    Sound(AudioDefine::NotRewardUI_Open);
    if (viewNode) viewNode->SetAsLastSibling();

    carShowMgr = GameFrame::DataManagerPool::Instance().GetModel<CarShowManager>();
    if (textTimeDownValue) CDTxt = textTimeDownValue->gameObject()->GetComponent<GameFrame::UILangText>();
    if (textCutTimeCountAd) adCDTxt = textCutTimeCountAd->gameObject()->GetComponent<GameFrame::UILangText>();
    // The language keys must be read before FillWidgets runs, because it formats the countdown and
    // video labels from them.
    cdKey = LangKey(textTimeDownValue);
    adKey = LangKey(textCutTimeCountAd);

    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Skips a missing button and holds the window weakly, so a click after it is gone does
    // nothing. The downcast is valid because the pointer comes from this very object.
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (AutoShowUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<AutoShowUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(btnTimeCountDown, &AutoShowUI::btnTimeCountDown_Click);
    bind(btnAutoShowBack, &AutoShowUI::btnAutoShowBack_Click);
    bind(btnTimeCountDownWatchAd, &AutoShowUI::btnTimeCountDownWatchAd_Click);
    if (btnTimeCountDownWatchAd) SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {btnTimeCountDownWatchAd});
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();

    Listen(true);
    FillWidgets();

    const bool videoReady = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady);
    // Reports what the player sees on opening: no cooldown left, or a cooldown with no video
    // ready. The cold-count report below is separate and needs a ready video, so it can accompany
    // the first of these but not the second.
    if (CountDown() < 0.01f) {
        Report("Day0_Autoshow_Show_AdNon");
    } else if (!videoReady) {
        Report("Day0_Autoshow_Show_AdDis");
    }
    if (carShowMgr && carShowMgr->GetColdN() != 0 && videoReady) {
        Report("Day0_Autoshow_Show_Cold" + std::to_string(carShowMgr->GetColdN()));
    }
}

void AutoShowUI::Listen(bool add) {
    // One table serves both adding and removing, so the two cannot drift apart. A new message
    // needs only a row here.
    const std::pair<const char*, void (AutoShowUI::*)(const engine::BoxArray*)> handlers[] = {
        {"CarShowCD", &AutoShowUI::CarShowCD},
        {"RefreshMoney", &AutoShowUI::RefreshMoney},
        {"CarShowCDComplete", &AutoShowUI::CarShowCDComplete}};
    for (const auto& [key, method] : handlers) {
        if (add) {
            MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler(this, method));
        } else {
            MsgDispatcher::RemoveEventListener(key, MsgDispatcher::EventHandler(this, method));
        }
    }
}

// Turns the multiplier into a percentage with at most two decimals. Values under 0.01 are raised
// to it, so the lowest rate shown is 1. For example 0.12346 becomes 12.346, then 1234.6, rounds to
// 1235 and gives 12.35.
double AutoShowUI::ShownRate() {
    float r = GlobaDataManager::StockMultiple;
    if (r < 0.01f) r = 0.01f;
    const float percent = r * 100.0f;
    return std::round(static_cast<double>(percent) * 100.0) / 100.0;
}

void AutoShowUI::RefreshMoney(const engine::BoxArray*) {
    const std::string rate = " x " + engine::cs::Format("{0}", ShownRate()) + "%";
    const auto& player = Player::PlayerControl::I();
    const std::string before = GameFrame::BigNumExtension::BigToString(player.stock());
    SetText(textBeforeMarketValue, before);
    SetText(textBeforeProfitRate, before + rate);
    const std::string after = GameFrame::BigNumExtension::BigToString(CarShowControl::I().nextStok());
    SetText(textAfterMarketValue, after);
    SetText(textAfterProfitRate, after + rate);
}

// Redraws the whole window from the current cooldown. The value is read once for the branches
// here, so they agree with each other even if time passes during the call.
void AutoShowUI::FillWidgets() {
    const float countDown = CountDown();
    if (countDown < 0.1f) {
        CarShowCDComplete();
    } else {
        CarShowCD();
    }
    RefreshMoney();
    SetText(textCutTimeCountAd, Format(adKey, HourCD));
    SetText(boxCount, "X" + std::to_string(CarShowControl::I().BoxNumber()));
    const bool first = carShowMgr ? carShowMgr->GetData().isFirst : true;
    GameFrame::UIExtension::SetSprite(boxImg, first ? "icon_ItemBox_Cu" : "icon_ItemBox_Go", "PublickIcon", false);

    if (countDown < 0.1f) {
        // CarShowCDComplete hides this button while any time is left, so with 0.05 s remaining it
        // is this line that shows it again.
        SetActive(btnTimeCountDown, true);
        GameFrame::UIExtension::SetGray(btnTimeCountDown, false);
        SetDefaultColor(textCutTimeCount);
        return;
    }
    // During a cooldown the start button gives way to the video option if video ads are open, and
    // only the label colour tells whether a video is ready. Without video ads the start button
    // stays visible but grey.
    if (SDKExtension::IsOpen(SDKOpenFunction::AdsVideo)) {
        if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) {
            SetDefaultColor(textCutTimeCountAd);
        } else {
            SetGrey(textCutTimeCountAd);
        }
        SetActive(btnTimeCountDown, false);
    } else {
        SetActive(btnTimeCountDown, true);
        GameFrame::UIExtension::SetGray(btnTimeCountDown, true);
        SetGrey(textCutTimeCount);
    }
}

void AutoShowUI::CarShowCD(const engine::BoxArray*) {
    // The fraction is cut off, not rounded: 59.9 s left is shown as 59.
    const int32_t seconds = static_cast<int32_t>(CountDown());
    SetText(textTimeDownValue, Format(cdKey, GameFrame::TimeHelper::ToHHMMSS(seconds)));
}

void AutoShowUI::CarShowCDComplete(const engine::BoxArray*) {
    SetText(textTimeDownValue, GameFrame::TimeHelper::ToHHMMSS(0));
    SetActive(btnTimeCountDown, CountDown() <= 0.0f);
}

// Starts the show only if the cooldown has run out, and closes the window once the request is
// sent. An earlier press just shows a tip.
void AutoShowUI::btnTimeCountDown_Click() {
    ReportManager::ReportOnceEvent("_Autoshow_People", true);
    if (CountDown() <= 0.01f) {
        reportKey = "Day0_Autoshow_Time_" + std::to_string(GameFrame::BigNumExtension::GetDigit(Player::PlayerControl::I().stock()));
        Report(reportKey);
        Sound(AudioDefine::CarShow_Start);
        MsgDispatcher::SendMessage("HoldCarShowRequest", engine::BoxArray{});
        CloseSelf();
        return;
    }
    Tip("GL.Tips.TimeDown");
}

void AutoShowUI::btnAutoShowBack_Click() {
    Sound(AudioDefine::Btn_Back);
    if (btnAutoShowBack) GuideSystem::I().SendClickTarget(btnAutoShowBack->gameObject());
    CloseSelf();
}

void AutoShowUI::btnTimeCountDownWatchAd_Click() {
    // Ignores the press while an earlier video is still unanswered or when none is ready.
    if (videoPending || !SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set before the video is requested, because VideoCallBack drops any answer that arrives while
    // this is false, even an immediate one.
    videoPending = true;
    inAdTime = static_cast<int32_t>(NowSeconds());
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag3, [weak](const std::string& text, bool isOver) {
        if (auto self = std::static_pointer_cast<AutoShowUI>(weak.lock())) self->VideoCallBack(text, isOver);
    });
}

void AutoShowUI::VideoCallBack(const std::string&, bool isOver) {
    // One answer per press: a repeated or unasked answer changes nothing.
    if (!videoPending) return;
    videoPending = false;
    // The cooldown is read again because it may have run out during the video. Only a finished
    // video with time still left sends the reduction, counts the view and redraws the window.
    if (isOver && CountDown() > 0.01f) {
        MsgDispatcher::SendMessage("CarShowCDReduct", engine::BoxArray{engine::Box(CarShowControl::I().carShowReductCD)});
        Player::PlayerControl::I().AddADClickCount();
        FillWidgets();
        Report("Day0_Autoshow_Click_Cold" + std::to_string(carShowMgr ? carShowMgr->GetColdN() : 0));
    }
    outAdTime = static_cast<int32_t>(NowSeconds());
    // The time spent in the video is passed on whether or not it was finished: entering at 1000
    // and leaving at 1030 gives 30. A clock that moved backwards gives 0 instead of a negative
    // time.
    if (carShowMgr) carShowMgr->ChangeCountDownInAdPause(static_cast<float>(std::max(0, outAdTime - inAdTime)));
}

void AutoShowUI::CloseBefore() {
    BaseUI::CloseBefore();
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(textAutoShowTitle));
}

void AutoShowUI::Dispose() {
    // Comes before the base clean-up, since a message arriving later would call into a window that
    // no longer exists.
    Listen(false);
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AutoShowUI)
