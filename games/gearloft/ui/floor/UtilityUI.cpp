/*
 * Drives an overlay that points a finger at places on the main screen and counts down a harbour
 * run. ShowPort displays the run's figures with a moving finger and waits for a touch. That touch
 * either opens a guide dialog, which TouchToOpenPort then steps through, or goes straight to
 * UtilityUI_ShowHarborTime. The latter announces the run by messages and calls SetHarborTimeUpdate
 * once a frame until the buff time is used up, which closes the window. Coroutines keep a copy of
 * alive_, and callbacks hold weak pointers, because both can resume after the window has gone.
 */
#include "games/gearloft/ui/floor/UtilityUI.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/widgets/UILangText.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/StallGroup.h"

namespace Proj_Gearloft::UI {

using GameFrame::MsgDispatcher;

namespace {

// Asks the UI module by type and uses no member, so coroutines and callbacks can call it without a
// window object at hand.
bool UtilityOpen() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI<UtilityUI>() != nullptr;
}

void Active(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

template <class T>
void Active(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The harbour buff's type number on the buff framework.
constexpr int32_t kPortBuff = 2;

}  // namespace

void UtilityUI::InitializeComponent() {
    imgMask = Get<engine::UI::Image>("imgMask");
    imgHarborTime = Get<engine::UI::Image>("imgHarborTime");
    textHarborTime = Get<engine::UI::Text>("textHarborTime");
    GuideDialog = Get("GuideDialog");
    txtDialog = Get<engine::UI::Text>("txtDialog");
    imgFinger = Get<engine::UI::Image>("imgFinger");
    imgFingerAnima = Get<engine::UI::Image>("imgFingerAnima");
    txtPortProfit = Get<engine::UI::Text>("txtPortProfit");
    btnRightNowClose = Get<engine::UI::Button>("btnRightNowClose");
    portProfitBg = Get("portProfitBg");
    isShowFingerMove = false;
    MsgDispatcher::AddEventListener("Port_CollectionMoneyRefresh", MsgDispatcher::EventHandler(this, &UtilityUI::OnCollectionMoney));
    // The handlers capture a weak pointer, so a button or mask doesn't keep the window alive, and
    // a call that comes after its end does nothing.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnRightNowClose) btnRightNowClose->onClick += [weak] {
        if (auto self = std::static_pointer_cast<UtilityUI>(weak.lock())) self->btnRightNowClose_Click();
    };
    if (GuideDialog) {
        if (auto mask = GuideDialog->transform()->Find("imgMask")) {
            GameFrame::UIExtension::AddDown(mask->gameObject(), [weak] {
                if (auto self = std::static_pointer_cast<UtilityUI>(weak.lock())) self->TouchToOpenPort();
            });
        }
    }
}

void UtilityUI::Dispose() {
    *alive_ = false;
    // The stall finger's tween loops without end and is set not to kill itself, so it has to be
    // killed here before its image goes away.
    stall_finger_Move1.Kill();
    stall_finger_Move2.Kill();
    guideTextTween.Kill();
    if (listeningTouch_) {
        // The handle is built anew from the same object and method as in ShowPort. Removal
        // therefore relies on handles being matched by those two, and both places must name the
        // same method.
        GameFrame::InputManager::RemoveTouchBeginListener(GameFrame::InputManager::OnTouchHandle(this, &UtilityUI::PortClickEvent));
        listeningTouch_ = false;
    }
    isShowFingerMove = false;
    MsgDispatcher::RemoveEventListener("Port_CollectionMoneyRefresh", MsgDispatcher::EventHandler(this, &UtilityUI::OnCollectionMoney));
    BaseUI::Dispose();
}

// Places the animated finger at pos, waits 3 s and closes the window. The flag is checked first
// after the wait, since CloseSelf needs a living object.
engine::Task<> UtilityUI::PosFingerAnima(engine::Vector2 pos, bool isTop) {
    std::shared_ptr<bool> alive = alive_;
    Active(imgMask, false);
    if (imgFingerAnima) {
        if (auto canvas = imgFingerAnima->gameObject()->GetComponent<engine::UI::Canvas>()) canvas->SetEnabled(isTop);
        if (auto rect = imgFingerAnima->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(pos);
        Active(imgFingerAnima, true);
    }
    co_await engine::Delay(3.0f);
    if (!*alive) co_return;
    if (UtilityOpen()) CloseSelf();
}

// Turns a stall's world position into a point in the UI root's rectangle, by way of the main
// camera's screen point. If the stall, camera, UI module or root is missing, the result is a
// default vector, and the finger is placed there.
engine::Vector2 UtilityUI::StallPoint(int stallId) const {
    auto stall = StallGroup::I().GetStall(stallId);
    auto camera = engine::Camera::main();
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!stall || !camera || !ui || !ui->UIRoot) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(stall->transform()->position());
    engine::Vector2 local;
    engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ui->UIRoot, {screen.x, screen.y}, local);
    return local;
}

engine::Task<> UtilityUI::MoveFinger(int stallId1, int stallId2, bool isTop, bool isClose) {
    std::shared_ptr<bool> alive = alive_;
    // A call that would close the window at its end gives way to a finger already moving, so it
    // can't close the overlay under it. A call with isClose false goes on and replaces the running
    // tween.
    if (isShowFingerMove && isClose) co_return;
    stall_finger_Move1.Kill();
    stall_finger_Move2.Kill();
    isShowFingerMove = true;
    Active(imgMask, false);
    if (imgFingerAnima) {
        if (auto canvas = imgFingerAnima->gameObject()->GetComponent<engine::UI::Canvas>()) canvas->SetEnabled(isTop);
    }
    const engine::Vector2 p1 = StallPoint(stallId1), p2 = StallPoint(stallId2);
    if (imgFinger) {
        if (auto rect = imgFinger->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(p1);
        // Back and forth between the two stalls: one yoyo loop is the two legs.
        stall_finger_Move1 = engine::Tween::LocalMove(imgFinger->transform(), {p2.x, p2.y, 0}, 0.8f)
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetAutoKill(false);
        Active(imgFinger, true);
    }
    // One leg takes 0.8 s, so 4.8 s is six legs or three round trips, and the finger stops about
    // where it began, at the first stall. Changing either time alone would stop it somewhere along
    // the way.
    co_await engine::Delay(4.8f);
    if (!*alive) co_return;
    if (UtilityOpen()) {
        stall_finger_Move1.Kill();
        stall_finger_Move2.Kill();
        isShowFingerMove = false;
        Active(imgFinger, false);
        // With isClose false only the finger is hidden and the window stays, which ShowPort needs
        // because the harbour overlay lives in the same window.
        if (isClose) CloseSelf();
    }
}

void UtilityUI::ShowPort() {
    auto s = ConfigMgr::Instance().settingConfig;
    const int32_t portT = s ? s->portT : 0;
    // Without a settings object the multiplier falls back to 10000, which the integer division
    // below shows as X1. A value of 25000 would show as X2, since the fraction is dropped.
    const int32_t portN1 = s ? s->portN1 : 10000;
    // The whole number gets a fixed ".0" to match the form that HarborTimeText gives once the
    // countdown runs: 60 is shown as "60.0".
    if (textHarborTime) textHarborTime->SetText(std::to_string(portT) + ".0");
    Active(imgHarborTime, true);
    Active(portProfitBg, true);
    if (txtPortProfit) {
        if (auto mul = txtPortProfit->transform()->Find("textMul")) {
            if (auto text = mul->gameObject()->GetComponent<engine::UI::Text>()) text->SetText("X" + std::to_string(portN1 / 10000));
        }
    }
    // The flag keeps a second ShowPort from adding the listener twice; PortClickEvent and Dispose
    // both clear it when they remove the listener.
    if (!listeningTouch_) {
        GameFrame::InputManager::AddTouchBeginListener(GameFrame::InputManager::OnTouchHandle(this, &UtilityUI::PortClickEvent));
        listeningTouch_ = true;
    }
    (void)MoveFinger(2, 8, false, false);
}

// Handles a single touch: the listener is removed before anything else, so later touches reach the
// dialog's mask and not this method. With fewer than two port openings on record and a dialog
// present, the guide text comes first; otherwise the run starts at once.
void UtilityUI::PortClickEvent(float, float) {
    if (listeningTouch_) {
        GameFrame::InputManager::RemoveTouchBeginListener(GameFrame::InputManager::OnTouchHandle(this, &UtilityUI::PortClickEvent));
        listeningTouch_ = false;
    }
    // touchCount is the dialog's state: 0 while the text is typing, 1 once it is shown whole, 2
    // after the dialog has been dismissed and the run started.
    touchCount = 0;
    auto port = PortControl::I().portMgr;
    if (port && port->data.openPortCount < 2 && GuideDialog) {
        Active(GuideDialog, true);
        if (txtDialog) txtDialog->SetText("");
        std::weak_ptr<BaseUI> weak = weak_from_this();
        const std::string full = DialogText();
        // The dialog types itself out over 3 s; a touch shows it whole.
        guideTextTween.Kill();
        if (txtDialog) {
            guideTextTween = engine::Tween::Text(txtDialog, full, 3.0f, true).OnComplete([weak] {
                auto self = std::static_pointer_cast<UtilityUI>(weak.lock());
                // Only state 0 moves to 1 here, so a late completion can't take a dismissed dialog
                // back from 2 to 1.
                if (self && self->touchCount == 0) self->touchCount = 1;
            });
        }
        return;
    }
    (void)UtilityUI_ShowHarborTime();
}

// The first touch during typing completes the text, and the next one hides the dialog and starts
// the run. If the text has finished by itself, touchCount is already 1 and one touch is enough. In
// state 2 further touches are ignored.
void UtilityUI::TouchToOpenPort() {
    if (touchCount == 1) {
        touchCount = 2;
        Active(GuideDialog, false);
        (void)UtilityUI_ShowHarborTime();
    } else if (touchCount == 0) {
        touchCount = 1;
        // The tween is stopped before the whole text is set, or its next step would overwrite the
        // label with a partial text.
        guideTextTween.Kill();
        if (txtDialog) txtDialog->SetText(DialogText());
    }
}

// The dialog's text is the language text of the label's own key.
std::string UtilityUI::DialogText() const {
    auto label = txtDialog ? txtDialog->gameObject()->GetComponent<GameFrame::UILangText>() : engine::Ref<GameFrame::UILangText>();
    // A missing label component or an empty key is logged and gives an empty string, so the dialog
    // still opens and can be touched away.
    if (!label || label->Key().empty()) {
        GameFrame::CLog::Error("UtilityUI: txtDialog has no language key");
        return {};
    }
    return GameFrame::Lang(label->Key()).Value();
}

void UtilityUI::RefreshProfit() {
    if (txtPortProfit) txtPortProfit->SetText(GameFrame::BigNumExtension::BigToString(PortControl::I().portCollectionMoney() / engine::BigInteger(3)));
}

void UtilityUI::OnCollectionMoney(const engine::BoxArray*) { RefreshProfit(); }

engine::Task<> UtilityUI::UtilityUI_ShowHarborTime() {
    std::shared_ptr<bool> alive = alive_;
    // Nothing sets running_ back to false, so one window object starts at most one run, however
    // many touches lead here.
    if (running_) co_return;
    running_ = true;
    // The label's parent node is switched, not just the label; SetHarborTimeUpdate hides the same
    // node at the end.
    if (textHarborTime) Active(textHarborTime->transform()->parent()->gameObject(), true);
    Active(portProfitBg, true);
    RefreshProfit();
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto closeButton = [weak]() -> engine::Task<> {
        co_await engine::Delay(5.0f);
        auto self = std::static_pointer_cast<UtilityUI>(weak.lock());
        if (self && UtilityOpen() && self->btnRightNowClose) self->btnRightNowClose->gameObject()->SetActive(true);
    };
    (void)closeButton();
    MsgDispatcher::SendMessage("btnHarborOpen");
    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(kPortBuff)});
    MsgDispatcher::SendMessage("Port_Active", engine::BoxArray{engine::Box(true)});
    // The buff was requested by message just above, and its time is first read one frame later.
    // After the wait the flag is tested before any member is used.
    co_await engine::Yield();
    if (!*alive || !UtilityOpen()) co_return;
    const float t = GearloftHooks::portBuffTime();
    if (!(t > 0)) co_return;
    buffTime = std::floor(t);
    while (*alive && SetHarborTimeUpdate()) co_await engine::Yield();
}

std::string UtilityUI::HarborTimeText(float seconds) {
    // Digits are cut off, not rounded: 12.37 gives whole 12, and 0.37 * 10 = 3.7 becomes 3, so the
    // label reads "12.3" and doesn't show more time than is left.
    const float whole = std::floor(seconds);
    const int tenths = static_cast<int>((seconds - whole) * 10);
    return std::to_string(static_cast<int64_t>(whole)) + "." + std::to_string(tenths);
}

bool UtilityUI::SetHarborTimeUpdate() {
    const float t = GearloftHooks::portBuffTime();
    if (t > 0) {
        buffTime = t;
        ms = static_cast<int>((t - std::floor(t)) * 10);
        // A remainder of 0.01 s or less counts as over. With 0.005, buffTime is stored, ms becomes
        // 0, and control falls through to the ending below.
        if (t > 0.01f) {
            if (textHarborTime) textHarborTime->SetText(HarborTimeText(t));
            return true;
        }
    }
    // The run is over. The buff usually ends in the same frame as its time, so no frame may see
    // its last hundredth of a second: the guide hears of the end either way.
    GearloftHooks::SendGuideOverEvent("HarborOpenExit");
    if (textHarborTime) Active(textHarborTime->transform()->parent()->gameObject(), false);
    // GuideUI leaves this overlay open while IsInPort is set, so the flag is cleared as the run
    // ends, before the window closes.
    PortControl::I().IsInPort = false;
    CloseSelf();
    return false;
}

// Asks for the buff to end and leaves the window open. The closing comes from SetHarborTimeUpdate,
// when a later frame finds the buff time used up, so an early end takes the same path as a normal
// one.
void UtilityUI::btnRightNowClose_Click() {
    PortControl::I().IsInPort = false;
    MsgDispatcher::SendMessage("BuffToBeOverPort");
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::UtilityUI)
