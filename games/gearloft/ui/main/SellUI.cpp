/*
 * Runs a sales window, the staff and manager cells in its two rows, and a small purchase popup.
 * SellUI builds one cell per slot and listens for messages that renew the rate, the work time, the
 * buttons and the cells. SellManager is the source of the shown state: each refresh reads it
 * again, and new work time or new staff is requested by sending a message. Rewarded videos reach
 * both the window and the cells through a callback, and only a video reported as finished leads to
 * a request. Delayed work holds weak references and checks them before it touches the object
 * again.
 */
#include "games/gearloft/ui/main/SellUI.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeHelper.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/config/ConfigHelper.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/main/MainUiKit.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;
using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace MainKit;

// Feature and readiness are separate questions: with the feature off the window hides its video
// button, while a feature that is on without a ready video only changes how the controls look and
// respond.
bool VideoFeature() { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo); }
bool VideoReady() { return SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady); }

// Returns nothing, so a caller that needs the outcome has to ask VideoReady() separately.
void CheckVideo() {
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
}

// The result can be null, which is why the users of sellMgr test it and fall back to zero time,
// zero rate or SellNone.
std::shared_ptr<SellManager> Sales() { return GameFrame::DataManagerPool::Instance().GetModel<SellManager>(); }

// Cells hold no pointer to their window; they look it up through the window module each time and
// must cope with null.
std::shared_ptr<SellUI> OpenSell() {
    auto ui = Windows();
    return ui ? ui->GetUI<SellUI>() : nullptr;
}

// Uses the text's own language key as the format. A text with no UILangText, or with an empty key,
// keeps what it shows.
void SetLangFormat(const engine::Ref<engine::UI::Text>& text, const auto& value) {
    if (!text) return;
    auto lang = text->gameObject()->GetComponent<GameFrame::UILangText>();
    if (!lang || lang->Key().empty()) return;
    text->SetText(Format(lang->Key(), value));
}

// Both the free grant and the video reward go through here, so the two add the same buff. The
// duration is not passed along; the receiver decides it.
void AddSellTimeBuff() {
    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::SellTime)});
}

}  // namespace

// ---- slot cell ----

void StaffManagerItem::InitializeComponent() {
    imgClock = Get("imgClock");
    btnStaffManager1 = Get("btnStaffManager1");
    imgStaffManager1 = Get("imgStaffManager1");
    textStaffManager1 = Get<engine::UI::Text>("textStaffManager1");
    iconImg = Get<engine::UI::Image>("iconImg");
    btnStaffManagerForNotAd = Get("btnStaffManagerForNotAd");
    iconImgNotAd = Get<engine::UI::Image>("iconImgNotAd");
    btnStaffManagerAfterAd = Get("btnStaffManagerAfterAd");
    iconImgAfterAd = Get<engine::UI::Image>("iconImgAfterAd");
    textStaffManager1NotAd = Get<engine::UI::Text>("textStaffManager1NotAd");
    // The click handler can outlive the cell, so it watches the alive_ token and does nothing once
    // Dispose has reset it.
    std::weak_ptr<bool> alive = alive_;
    auto slot = [this, alive] {
        if (!alive.expired()) SlotClick();
    };
    MainKit::AddClick(btnStaffManager1, slot);
    MainKit::AddClick(btnStaffManagerForNotAd, slot);
    // Until the first refresh completes the cell counts as locked, so a very early click cannot
    // start a video.
    sellState_ = SellPeopleState::SellLock;
    sellMgr = Sales();
}

void StaffManagerItem::SetData(int32_t slot, SellPeopleType type) {
    index = slot;
    sellType = type;
    Refresh();
}

// Starts the routine without waiting for it. The new state may therefore not be in place yet when
// this returns.
void StaffManagerItem::Refresh() { (void)RefreshRoutine(); }

engine::Task<> StaffManagerItem::RefreshRoutine() {
    // The token is copied before the wait, because afterwards even reading a member is only
    // allowed if the cell still exists.
    std::weak_ptr<bool> alive = alive_;
    auto window = OpenSell();
    if (!window) co_return;
    co_await window->Await();
    // The cell may have been disposed or the window's view removed during the wait. The alive
    // check comes first since everything below uses members.
    if (alive.expired() || !window->viewObject) co_return;
    int order = 0;
    // Effects are placed one step above the window's canvas, so with a sorting order of 100 they
    // are drawn at 101. Without a canvas the base is 0.
    if (auto canvas = window->viewObject->GetComponentInParent<engine::UI::Canvas>()) order = canvas->sortingOrder;
    const bool manager = sellType == SellPeopleType::SellManager;
    // Pictures and rate texts are set only until the video button is bound, which first happens in
    // the SellWait case. Later refreshes change just the state-dependent parts.
    if (!isBindAdBtn && sellMgr) {
        // Slots count from 0 but sprite names from 1: staff slot 0 uses iconSell_Staff_1 and
        // manager slot 2 uses iconSell_Manager_3.
        const std::string sprite = std::string(manager ? managerImgName : staffImgName) + std::to_string(index + 1);
        for (const auto& image : {iconImg, iconImgNotAd, iconImgAfterAd}) {
            if (image) GameFrame::UIExtension::SetSprite(image, sprite, "Guide", false);
        }
        const float rate = manager ? sellMgr->sellAddManagerRate : sellMgr->sellAddStaffRate;
        SetLangFormat(textStaffManager1, rate);
        SetLangFormat(textStaffManager1NotAd, rate);
    }
    // The state is stored because SlotClick and the window's rate refresh decide by it later. A
    // missing model gives SellNone, which leaves the visuals as they are.
    sellState_ = sellMgr ? sellMgr->CanStaffClick(index, sellType) : SellPeopleState::SellNone;
    // An id of 0 means that no effect is running, so closing twice is harmless, and a later
    // showEffect can start the effect anew.
    auto closeEffect = [](int& id) {
        if (id != 0) CloseEffect(id);
        id = 0;
    };
    // A running effect is kept, otherwise each refresh would stack another copy on the cell. A
    // negative result is stored as 0, so the next refresh tries again.
    auto showEffect = [this, order](int& id, int effect) {
        if (id != 0) return;
        id = ShowEffect(effect, viewObject, "UIWindow", order + 1);
        if (id < 0) id = 0;
    };
    switch (sellState_) {
        // Working and waiting effects exclude each other, hence each case closes the other one
        // before it shows its own.
        case SellPeopleState::SellWork:
            SetActive(btnStaffManagerForNotAd, false);
            SetActive(btnStaffManagerAfterAd, true);
            closeEffect(effectId_WaitWork);
            showEffect(effectId_IsWork, 5001);
            break;
        case SellPeopleState::SellWait:
            // Binding and the readiness request happen once per cell, however often the waiting
            // state is refreshed.
            if (!isBindAdBtn) {
                if (auto button = btnStaffManager1 ? btnStaffManager1->GetComponent<engine::UI::Button>() : nullptr) {
                    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {button});
                }
                CheckVideo();
                isBindAdBtn = true;
            }
            closeEffect(effectId_IsWork);
            // With a video ready both overlay variants are hidden, and the greyed icon with the
            // waiting effect invites the click. Without one the no-video variant covers the slot
            // and the effect ends.
            if (VideoReady()) {
                SetActive(btnStaffManagerForNotAd, false);
                SetActive(btnStaffManagerAfterAd, false);
                if (iconImg) iconImg->SetColor(engine::Color::gray());
                showEffect(effectId_WaitWork, 5002);
            } else {
                SetActive(btnStaffManagerForNotAd, true);
                SetActive(btnStaffManagerAfterAd, false);
                if (iconImg) iconImg->SetColor(engine::Color::white());
                closeEffect(effectId_WaitWork);
            }
            break;
        case SellPeopleState::SellLock:
            SetActive(btnStaffManagerForNotAd, true);
            SetActive(btnStaffManagerAfterAd, false);
            closeEffect(effectId_WaitWork);
            closeEffect(effectId_IsWork);
            break;
        case SellPeopleState::SellNone:
            break;
    }
}

void StaffManagerItem::SlotClick() {
    // Clicks are ignored entirely until guide 20 is over.
    if (!GuideSystem::I().GetGuideIsOverById(20)) return;
    auto window = OpenSell();
    const bool manager = sellType == SellPeopleType::SellManager;
    // With a video available the stored state decides: a locked slot explains that work time is
    // missing, a waiting slot plays the video, and the other states do nothing.
    if (VideoFeature() && VideoReady()) {
        if (sellState_ == SellPeopleState::SellLock) {
            Tip(langSellStaffZeroTime);
            if (window) window->ShowNoTimeWorkEffect();
        } else if (sellState_ == SellPeopleState::SellWait && !videoPending_) {
            auto ads = GameFrame::AdsManager::Instance();
            if (!ads) return;
            // Set before the video is requested, so a second click on this cell cannot ask for
            // another one while the first is still open.
            videoPending_ = true;
            std::weak_ptr<bool> alive = alive_;
            ads->ShowVide(GameFrame::VideFlag::Flag1, [this, alive](const std::string& result, bool watched) {
                if (!alive.expired()) VideoCallBack(result, watched);
            });
        }
        return;
    }
    // No video can be played here. A manager slot gets the not-ready tip whatever the time is; a
    // staff slot gets it only above 0.1 s of work time, and otherwise falls through to the
    // zero-time hint.
    if (manager || (sellMgr && sellMgr->GetSellData().time > 0.1f)) {
        Tip(langADNotReady);
        return;
    }
    Tip(langSellStaffZeroTime);
    if (window) window->ShowNoTimeWorkEffect();
}

void StaffManagerItem::VideoCallBack(const std::string&, bool isOver) {
    // Cleared before the result is examined, so that an aborted video does not block the slot for
    // good.
    videoPending_ = false;
    if (!isOver || !sellMgr) return;
    const bool manager = sellType == SellPeopleType::SellManager;
    // The count is read before the hire request goes out, so the event carries the number already
    // hired: with two workers at work the third hire reports Day0_Market_Click_Worker2.
    const int32_t hired = manager ? sellMgr->managerCount() : sellMgr->personsCount();
    const int32_t slots = manager ? sellMgr->sellNr1 : sellMgr->sellNr2;
    if (hired < slots) {
        ReportManager::ReportEvent((manager ? "Day0_Market_Click_Manager" : "Day0_Market_Click_Worker") + std::to_string(hired), 0,
                                   false);
    }
    CLog::Log((manager ? "上报:点击销售弹窗的销售经理视按钮并正常播放时，若已激活销售经理为"
                       : "上报:点击销售弹窗的销售专员视按钮并正常播放时，若已激活销售专员为") +
              std::to_string(hired));
    // The cell does not change its own state here. It sends its slot index and is redrawn when a
    // later refresh reads the model again.
    MsgDispatcher::SendMessage(manager ? "AddSalesManagerRequest" : "AddSalesPersonRequest",
                               engine::BoxArray{engine::Box(index)});
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::SellCount, 1);
    Player::PlayerControl::I().AddADClickCount();
}

void StaffManagerItem::Dispose() {
    onClick = nullptr;
    // Dropping the token first cuts off the click handler, a waiting refresh and a video callback,
    // all of which capture a raw this.
    alive_.reset();
    if (effectId_IsWork != 0) CloseEffect(effectId_IsWork);
    if (effectId_WaitWork != 0) CloseEffect(effectId_WaitWork);
    effectId_IsWork = effectId_WaitWork = 0;
    BaseItem::Dispose();
}

// ---- window ----

std::string SellUI::WorkTimeText(float seconds) {
    // From this threshold the time counts as unlimited. Below it negative values become 0 and
    // fractions are cut, so 3725.9 s is shown as 1:02:05.
    if (seconds >= 999999.0f) return "∞";
    return GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(std::max(0.0f, seconds)));
}

float SellUI::WorkTime() const { return sellMgr ? sellMgr->GetSellData().time : 0.0f; }

bool SellUI::AtUpperBound() const {
    // The limit is kept in hours and the work time in seconds: a limit of 22 would be reached at
    // 79200 s. Without a model the answer is false.
    return sellMgr && WorkTime() >= static_cast<float>(sellMgr->sellBuffTimeUpper) * 3600.0f;
}

void SellUI::InitializeComponent() {
    btnAddSellTime = Get("btnAddSellTime");
    textAddSellTime = Get<engine::UI::Text>("textAddSellTime");
    objSellArea = Get("objSellArea");
    textSellRateValue = Get<engine::UI::Text>("textSellRateValue");
    textSellWorkTime = Get<engine::UI::Text>("textSellWorkTime");
    textSellWorkInfo = Get<engine::UI::Text>("textSellWorkInfo");
    objSellAddStaff = Get("objSellAddStaff");
    textSellAddStaffInfo = Get<engine::UI::Text>("textSellAddStaffInfo");
    btnAddSellTimeAD = Get("btnAddSellTimeAD");
    textAddSellTimeAD = Get<engine::UI::Text>("textAddSellTimeAD");
    textSellAddManagerInfo = Get<engine::UI::Text>("textSellAddManagerInfo");
    btnSellBack = Get("btnSellBack");
    StaffManagerItemTemplate = Get("StaffManagerItem");
    objSellAddManager = Get("objSellAddManager");
    textAddSellTimeNotAd = Get<engine::UI::Text>("textAddSellTimeNotAd");
    btnAddSellTimeNotAD = Get("btnAddSellTimeNotAD");
    imgSellClockIcon = Get("imgSellClockIcon");
    objBuff = Get("objBuff");
    textSellRateValueLater = Get<engine::UI::Text>("textSellRateValueLater");
    text1Later = Get<engine::UI::Text>("text1Later");
    text2Later = Get<engine::UI::Text>("text2Later");
    DesBtn = Get("DesBtn");
    objSellAdver = Get("objSellAdver");
    btnSellChampionNotActive = Get("btnSellChampionNotActive");
    btnSellChampionActive = Get("btnSellChampionActive");
    objSellForeverArea = Get("objSellForeverArea");

    SetActive(DesBtn, false);
    // shared_from_this needs a window that is already owned by a shared_ptr, so this setup cannot
    // move into the constructor.
    auto self = std::static_pointer_cast<SellUI>(shared_from_this());
    Click(self, btnAddSellTime, &SellUI::btnAddSellTime_Click);
    Click(self, btnAddSellTimeAD, &SellUI::btnAddSellTimeAD_Click);
    // The button for the no-video look shares the handler of the video button; the handler itself
    // works out whether to show a tip or play.
    Click(self, btnAddSellTimeNotAD, &SellUI::btnAddSellTimeAD_Click);
    Click(self, btnSellBack, &SellUI::btnSellBack_Click);
    MainKit::AddClick(btnSellChampionNotActive, [] { Open("SellChampionUI"); });
    // These targets have no action of their own in this window; a click is only passed on to the
    // guide.
    auto guideClick = [](engine::Ref<engine::GameObject> target) {
        MainKit::AddClick(target, [target] { GuideSystem::I().SendClickTarget(target); });
    };
    guideClick(imgSellClockIcon);
    guideClick(objBuff);
    MainKit::AddClick(DesBtn, [] { OpenHelp("SellUI"); });
    Listen(true);
    // The model and the language component must be in place before InitWidget, which formats the
    // texts with them. The cells must exist by then too, because InitWidget ends by refreshing
    // them.
    sellMgr = Sales();
    if (textSellWorkTime) cd = textSellWorkTime->gameObject()->GetComponent<GameFrame::UILangText>();
    if (textSellRateValue) {
        if (auto rect = textSellRateValue->gameObject()->GetComponent<engine::RectTransform>()) posLanguage = rect->anchoredPosition();
    }
    SetSellPeople();
    InitWidget();
    isVisible_ = true;
    (void)HelpButton(weak_from_this(), DesBtn);
    // Comes after InitWidget so that an unlimited work time can hide the offers and info texts
    // that the normal setup has just filled.
    Sell_ChampionRefresh();
    SetActive(objSellForeverArea, SDKExtension::IsOpen(SDKOpenFunction::isSupportIap));
}

void SellUI::OpenLater() { OpenSellUI(); }

void SellUI::Listen(bool add) {
    // Makes repeated calls harmless: the handlers are never registered twice, and a removal
    // without a registration does nothing.
    if (add == listening_) return;
    listening_ = add;
    using H = MsgDispatcher::EventHandler;
    // The table serves both directions, so a message added here is also removed in Dispose.
    // Removal passes newly built handlers and relies on them matching by object and method.
    const std::pair<const char*, H> handlers[] = {
        {"RefreshSellCD", H(this, &SellUI::OnRefreshSellCD)},
        {"Sell_RefreshSellRate", H(this, &SellUI::Sell_RefreshSellRate)},
        {"Sell_RefreshStaff", H(this, &SellUI::OnRefreshStaff)},
        {"VideoButtonStatus", H(this, &SellUI::OnVideoStatus)},
        {"Sell_ChampionRefresh", H(this, &SellUI::Sell_ChampionRefresh)},
    };
    for (const auto& [key, handler] : handlers) {
        if (add) {
            MsgDispatcher::AddEventListener(key, handler);
        } else {
            MsgDispatcher::RemoveEventListener(key, handler);
        }
    }
}

void SellUI::Dispose() {
    // The window's own cleanup runs once even if Dispose is called again. The flag is also what a
    // late video callback or the hint routine checks before it acts.
    if (!isDestroy) {
        isDestroy = true;
        for (auto* cells : {&itemManagerDic, &itemStaffDic}) {
            for (auto& [i, cell] : *cells) {
                // Cells are disposed explicitly, because merely clearing the maps would leave
                // their running effects open.
                if (cell) cell->Dispose();
            }
            cells->clear();
        }
        Listen(false);
    }
    BaseUI::Dispose();
}

void SellUI::SetSellPeople() {
    itemStaffDic.clear();
    itemManagerDic.clear();
    // The view is created before SetData, whose refresh needs the images and texts. If the
    // template or the row is missing, the cell still enters the map, just without a view.
    auto make = [this](const engine::Ref<engine::GameObject>& row, int i, SellPeopleType type) {
        auto cell = std::make_shared<StaffManagerItem>();
        if (StaffManagerItemTemplate && row) {
            cell->Instantiate(StaffManagerItemTemplate, row->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
        }
        cell->SetData(i, type);
        return cell;
    };
    for (int i = 0; i < SellControl::I().sellNr2(); ++i) itemStaffDic[i] = make(objSellAddStaff, i, SellPeopleType::SellStaff);
    for (int i = 0; i < SellControl::I().sellNr1(); ++i) itemManagerDic[i] = make(objSellAddManager, i, SellPeopleType::SellManager);
}

void SellUI::OpenSellUI() {
    SetVisible(true);
    InitWidget();
    MsgDispatcher::SendMessage("OpenUI", engine::BoxArray{engine::Box(shared_from_this())});
    // The first-opening event is skipped while the guide is on screen, so an opening led by the
    // tutorial does not use up the one-time report.
    if (!IsOpen("GuideUI")) {
        CLog::Log("上报: 除引导外，第一次打开销售界面时");
        ReportManager::ReportOnceEvent("Day0_Market_People", false);
    }
}

void SellUI::SetVisible(bool visible) {
    isVisible_ = visible;
    // The window module's flag follows the slide, so that what reads it (the supply plane's
    // tutorial start) sees the window hidden.
    m_isVisible = visible;
    if (!viewObject) return;
    auto t = viewObject->transform();
    engine::Vector3 target = t->position();
    // Shown, the window lies over its layer; hidden, it waits two layer widths off the left edge.
    // (The layer's world x is the screen's centre, whatever the canvas's units.)
    float centre = 0.0f, width = 0.0f;
    // Corners 0 and 2 lie diagonally opposite, which gives both centre and width. A layer from x =
    // -5 to 5 has centre 0 and width 10, so the hidden position is -20. Without a layer both stay
    // 0 and the window does not leave x = 0.
    if (auto layer = t->parent() ? t->parent().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        layer->GetWorldCorners(corners);
        centre = (corners[0].x + corners[2].x) * 0.5f;
        width = corners[2].x - corners[0].x;
    }
    target.x = visible ? centre : centre - 2.0f * width;
    // The slide takes half a second, whereas the visibility flags have already changed.
    engine::Tween::Move(t, target, 0.5f);
}

void SellUI::InitWidget() {
    Sound(AudioDefine::NotRewardUI_Open);
    SetWorkTime();
    if (sellMgr) {
        SetLangFormat(textSellWorkInfo, sellMgr->sellAddSellTime);
        SetLangFormat(textSellAddStaffInfo, sellMgr->sellAddStaffRate);
        SetLangFormat(textSellAddManagerInfo, sellMgr->sellAddManagerRate);
        SetLangFormat(textAddSellTimeAD, sellMgr->sellAddSellTime);
    }
    // Copied rather than formatted again, so it has to follow the line that fills
    // textAddSellTimeAD.
    if (textAddSellTimeNotAd && textAddSellTimeAD) textAddSellTimeNotAd->SetText(textAddSellTimeAD->text());
    // The number component is looked up before Sell_RefreshSellRate, which otherwise writes the
    // plain text instead.
    if (textSellRateValue) jumpingNumberTextComponent = textSellRateValue->gameObject()->GetComponent<GameFrame::JumpingNumberTextComponent>();
    Sell_RefreshSellRate();
    SetReport();
    RefreshButton();
    RefreshAll();
}

void SellUI::SetWorkTime() {
    if (!textSellWorkTime) return;
    const std::string time = WorkTimeText(WorkTime());
    // Falls back to the bare time when the text has no language key to format with.
    textSellWorkTime->SetText(cd && !cd->Key().empty() ? Format(cd->Key(), time) : time);
}

void SellUI::RefreshButton() {
    // The free button is offered as long as guide_AddTime is 0, independently of the video
    // conditions below.
    SetActive(btnAddSellTime, sellMgr && sellMgr->GetSellData().guide_AddTime == 0);
    if (!VideoFeature()) {
        SetActive(btnAddSellTimeAD, false);
        return;
    }
    if (AtUpperBound()) {
        // The click handler reads this flag instead of testing the bound again, so its answer is
        // as fresh as the last run of this method.
        canAddTime = false;
        if (btnAddSellTimeAD) GameFrame::UIExtension::SetGray(btnAddSellTimeAD->GetComponent<engine::UI::Image>(), true);
        DefaultColour(textAddSellTimeAD, false);
        SetActive(btnAddSellTimeAD, false);
        return;
    }
    canAddTime = true;
    DefaultColour(textAddSellTimeAD, true);
    // Bound once per window; later calls only renew the colour according to whether a video is
    // ready.
    if (!isAddTimeBtn) {
        if (auto button = btnAddSellTimeAD ? btnAddSellTimeAD->GetComponent<engine::UI::Button>() : nullptr) {
            SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {button});
        }
        CheckVideo();
        isAddTimeBtn = true;
    }
    DefaultColour(textAddSellTimeAD, VideoReady());
}

void SellUI::SetReport() {
    const float time = WorkTime();
    const char* key;
    const char* line;
    // The order of the tests matters: a missing video outranks the work time, and idle is tested
    // before the bound, so exactly one event is reported each time.
    if (!VideoReady()) {
        key = "Day0_Market_Show_AdDis";
        line = "上报:打开销售弹窗时，若无法获取广告";
    } else if (time < 0.1f) {
        key = "Day0_Market_Show_Idle";
        line = "上报:打开销售弹窗时，若可获取广告且工作时间=0]";
    } else if (!AtUpperBound()) {
        key = "Day0_Market_Show_Work";
        line = "上报:打开销售弹窗时，若可获取广告且工作时间∈[0,22)";
    } else {
        key = "Day0_Market_Show_Rest";
        line = "上报:打开销售弹窗时，若可获取广告且工作时间∈[22,24)";
    }
    ReportManager::ReportEvent(key, 0, false);
    CLog::Log(line);
}

void SellUI::Sell_RefreshSellRate(const engine::BoxArray* args) {
    // Optional arguments name one cell to renew: the slot first, then its kind, given either as
    // the enum or as an integer code. An unknown slot is ignored, and the rate is updated in
    // either case.
    if (args && args->size() >= 2) {
        int32_t slot = 0;
        SellPeopleType type = SellPeopleType::SellStaff;
        if (const auto* t = (*args)[1].TryGet<SellPeopleType>()) {
            type = *t;
        } else if (int32_t code = 0; (*args)[1].TryConvert(code)) {
            type = static_cast<SellPeopleType>(code);
        }
        if ((*args)[0].TryConvert(slot)) {
            auto& cells = type == SellPeopleType::SellManager ? itemManagerDic : itemStaffDic;
            if (auto it = cells.find(slot); it != cells.end() && it->second) it->second->SetData(slot, type);
        }
    }
    // The rate is shown in tenths with the rest cut off: 1.5 becomes 15 and 1.57 also becomes 15.
    // Without a model it is 0.
    const int target = static_cast<int>(std::trunc((sellMgr ? sellMgr->rate() : 0.0f) * 10.0f));
    if (jumpingNumberTextComponent) {
        // The number rolls from the last shown value only while there is work time; when idle it
        // is set directly.
        if (WorkTime() > 0.1f) {
            jumpingNumberTextComponent->Change(lastRate, target);
            lastRate = target;
        } else {
            jumpingNumberTextComponent->SetNumber(target, true);
        }
    } else if (textSellRateValue) {
        textSellRateValue->SetText(std::to_string(target));
    }
    for (auto& [i, cell] : itemStaffDic) {
        // Only staff cells still locked are looked at again, each together with the manager in the
        // same slot.
        if (!cell || cell->sellState() != SellPeopleState::SellLock) continue;
        cell->Refresh();
        if (auto m = itemManagerDic.find(i); m != itemManagerDic.end() && m->second) m->second->Refresh();
    }
}

void SellUI::RefreshAll() {
    for (auto& [i, cell] : itemStaffDic) {
        if (cell) cell->Refresh();
        if (auto m = itemManagerDic.find(i); m != itemManagerDic.end() && m->second) m->second->Refresh();
    }
    // Managers beyond the staff row's length refresh too.
    for (auto& [i, cell] : itemManagerDic) {
        if (cell && !itemStaffDic.contains(i)) cell->Refresh();
    }
}

void SellUI::OnRefreshSellCD(const engine::BoxArray*) {
    // At the bound the buttons are left alone and only the time text is renewed; below it
    // readiness and the free grant are checked again as well.
    if (!AtUpperBound()) RefreshButton();
    SetWorkTime();
}

void SellUI::OnRefreshStaff(const engine::BoxArray*) {
    for (auto& [i, cell] : itemStaffDic) {
        if (cell) cell->Refresh();
    }
}

void SellUI::OnVideoStatus(const engine::BoxArray*) { RefreshAll(); }

void SellUI::Sell_ChampionRefresh(const engine::BoxArray*) {
    // Acts only when the work time lies beyond the unlimited threshold. Up to and including 999999
    // s the offers stay as they are.
    if (SellControl::I().time() <= 999999.0f) return;
    SetActive(objSellAdver, false);
    if (textSellWorkInfo) textSellWorkInfo->gameObject()->SetActive(false);
    SetActive(btnSellChampionNotActive, false);
    if (textSellAddStaffInfo) textSellAddStaffInfo->gameObject()->SetActive(false);
    if (textSellAddManagerInfo) textSellAddManagerInfo->gameObject()->SetActive(false);
    if (textSellWorkTime) textSellWorkTime->SetText(cd && !cd->Key().empty() ? Format(cd->Key(), std::string("∞")) : "∞");
    RefreshAll();
}

void SellUI::btnAddSellTime_Click() {
    // The free grant is the tutorial's one: it acts only while it has not been used.
    if (!sellMgr || sellMgr->GetSellData().guide_AddTime != 0) {
        SetActive(btnAddSellTime, false);
        return;
    }
    // Marked as used before the buff is requested, so a repeated click ends in the guard above.
    sellMgr->GetSellData().guide_AddTime = 1;
    AddSellTimeBuff();
    Player::PlayerControl::I().AddSaleWorkTime();
    SetWorkTime();
    RefreshButton();
    // The guide hears of the click last, when the time, the texts and the buttons already show the
    // grant.
    if (btnAddSellTime) GuideSystem::I().SendClickTarget(btnAddSellTime);
}

void SellUI::btnAddSellTimeAD_Click() {
    if (!VideoFeature()) {
        Tip(langADNotReady);
        return;
    }
    // The limit is explained before readiness is tested, so a player at the limit gets this tip
    // even when no video is loaded.
    if (!canAddTime) {
        Tip(langAddSellTimeTip);
        return;
    }
    // Without a ready video, or with one already running, the click is dropped silently.
    if (!VideoReady() || videoPending_) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    ShowEffect(8002, btnAddSellTimeAD);
    videoPending_ = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& result, bool watched) {
        // The callback holds no ownership: if the window is gone when the video ends, nothing is
        // granted from here.
        if (auto self = std::static_pointer_cast<SellUI>(weak.lock())) self->VideoCallBack_AddSellTIme(result, watched);
    });
}

void SellUI::VideoCallBack_AddSellTIme(const std::string&, bool isOver) {
    videoPending_ = false;
    if (!isOver || isDestroy) return;
    // Taken before the buff is requested, because the reports below describe the time left at the
    // moment of watching.
    const float time = WorkTime();
    if (time < 0.1f) {
        // Tells the first idle use from later ones, and must therefore be read before
        // AddClickADBtn_AddTime below.
        if (sellMgr && sellMgr->GetSellData().clickADBtn_AddTime < 1) {
            ReportManager::ReportOnceEvent("Day0_Market_Click_TimeA", false);
            CLog::Log("上报:点击销售弹窗的工作时间视按钮并正常播放时，若工作时间首次=0");
        } else {
            ReportManager::ReportEvent("Day0_Market_Click_TimeB", 0, false);
            CLog::Log("上报:点击销售弹窗的工作时间视按钮并正常播放时，若工作时间非首次=0");
        }
    }
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::SellCount, 1);
    // Whole hours with the fraction cut: 7000 s is 1.94 h and reports Day0_Market_Click_Time1.
    const int hours = static_cast<int>(time / 3600.0f);
    ReportManager::ReportEvent("Day0_Market_Click_Time" + std::to_string(hours), 0, false);
    CLog::Log("上报 当前销售时间" + std::to_string(hours));
    if (sellMgr) sellMgr->AddClickADBtn_AddTime();
    AddSellTimeBuff();
    Player::PlayerControl::I().AddSaleWorkTime();
    SetWorkTime();
    RefreshButton();
    Player::PlayerControl::I().AddADClickCount();
}

void SellUI::btnSellBack_Click() {
    Sound(AudioDefine::Btn_Back);
    // The window is only moved away, not closed, so its cells and listeners stay alive and keep
    // following messages.
    SetVisible(false);
    MsgDispatcher::SendMessage("CloseUI", engine::BoxArray{engine::Box(shared_from_this())});
}

void SellUI::ShowNoTimeWorkEffect() {
    // One hint at a time: an overlapping run would have its animation switched off early by the
    // first one's timer.
    if (isShowNoTimeWorkEffect) return;
    (void)NoTimeWorkRoutine();
}

engine::Task<> SellUI::NoTimeWorkRoutine() {
    // The window can be destroyed during the three seconds. After the delay it is locked again,
    // and the animator is touched only if the window is still there.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    isShowNoTimeWorkEffect = true;
    engine::Ref<engine::Animator> animator;
    if (btnAddSellTimeNotAD) {
        // The animator sits on the button's parent, not on the button itself.
        if (auto parent = btnAddSellTimeNotAD->transform()->parent()) animator = parent->gameObject()->GetComponent<engine::Animator>();
    }
    if (animator) animator->SetEnabled(true);
    co_await engine::Delay(3.0f);
    auto self = std::static_pointer_cast<SellUI>(weak.lock());
    if (!self || self->isDestroy) co_return;
    if (animator) animator->SetEnabled(false);
    self->isShowNoTimeWorkEffect = false;
}

// ---- sales champion popup ----

void SellChampionUI::InitializeComponent() {
    TittleText = Get("TittleText");
    Close = Get("Close");
    DesText = Get("DesText");
    btnBuy = Get("btnBuy");
    price = Get<engine::UI::Text>("price");
    std::weak_ptr<BaseUI> weak = weak_from_this();
    MainKit::AddClick(Close, [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    });
    // Price and purchase use the same item id and must be changed together. Buying does not close
    // the popup from here.
    MainKit::AddClick(btnBuy, [] { ItemsControl::I().BuyItem(10001, engine::Box()); });
    if (auto item = ItemsControl::I().GetItem(10001); item && price) price->SetText(ConfigHelper::GetPrice(item->param));
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::SellUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::SellChampionUI)
