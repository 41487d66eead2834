/*
 * Runs the tool buttons of the launcher as state machines whose states decide what a button shows
 * and what a tap costs. On entry a state subscribes to the refresh and use events and draws
 * itself; on leaving it unsubscribes, so one state per machine reacts at a time. A refresh picks
 * the next state from level, stock and gold, in that order. A use request passes the shared checks
 * in the base class and then reaches the state's own Use, which explains the lock, spends stock,
 * spends gold or starts a video. A paid tool ends in SetToolBall on the launcher.
 */
#include "games/pemto/logic/ToolBall.h"

#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "sdk/widgets/ModelVideoBtn.h"
#include "games/pemto/logic/Text3D.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_pemto::Ball {

using engine::GameObject;
using engine::Ref;
using GameFrame::MsgDispatcher;

namespace {

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

// A missing button or child comes back as an empty Ref, which Show and SetText accept and skip, so
// callers can chain these helpers without checks of their own.
Ref<GameObject> ButtonPart(const Ref<GameObject>& button, std::string_view path) {
    if (!button) return {};
    auto t = button->transform()->Find(path);
    return t ? t->gameObject() : Ref<GameObject>();
}

void Show(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Empty for kinds other than the two tools, and also while the ball control or its launcher view
// does not exist.
Ref<GameObject> ButtonOf(BallType kind) {
    if (!BallControl::HasInstance() || !BallControl::I().launcherView) return {};
    auto& l = *BallControl::I().launcherView;
    return kind == BallType::ColorBall ? l.objToolColor : kind == BallType::ExplodeBall ? l.objToolBrake : Ref<GameObject>();
}

// Every Text3D under the holder gets the same text. A null color leaves the label's present colour
// alone.
void SetText(const Ref<GameObject>& holder, const std::string& text, const engine::Color* color = nullptr) {
    if (!holder) return;
    for (const auto& t : holder->GetComponentsInChildren<Text3D>(true)) {
        t->SetText(text);
        if (color) t->SetColor(*color);
    }
}

}  // namespace

// Kind() and the queries built on it take no machine argument, so fsm_own has to be set before the
// first OnEnter, whose ShowInfo already asks for the kind.
void BallFsmState::OnInit(GameFrame::IFsm<IToolBall>* fsm) {
    FsmState<IToolBall>::OnInit(fsm);
    fsm_own = fsm;
}

void BallFsmState::OnEnter(GameFrame::IFsm<IToolBall>* fsm) {
    FsmState<IToolBall>::OnEnter(fsm);
    // The handlers are kept in fields because OnLeave must hand the same ones back to remove them.
    refresh_ = MsgDispatcher::EventHandler(this, &BallFsmState::OnRefresh);
    use_ = MsgDispatcher::EventHandler(this, &BallFsmState::OnUseTool);
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshToolStatus, refresh_);
    MsgDispatcher::AddEventListener(GlobalEventType::UseTool, use_);
    ShowInfo();
}

// Without this removal a state left behind would still answer "UseTool", and one tap could be
// charged by two states.
void BallFsmState::OnLeave(GameFrame::IFsm<IToolBall>* fsm, bool isShutdown) {
    FsmState<IToolBall>::OnLeave(fsm, isShutdown);
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshToolStatus, refresh_);
    MsgDispatcher::RemoveEventListener(GlobalEventType::UseTool, use_);
}

// Looked up afresh on each call rather than stored, since the control or its view may be gone by
// the time an event arrives; callers must test for null.
BallLauncherView* BallFsmState::ballLauncherView() const {
    return BallControl::HasInstance() ? BallControl::I().launcherView.get() : nullptr;
}

BallType BallFsmState::Kind() const {
    return fsm_own && fsm_own->Owner() ? fsm_own->Owner()->ballType() : BallType::Normal;
}

int BallFsmState::levelId() const {
    switch (Kind()) {
        case BallType::ColorBall: return Settings().tool_colorBall_openLevel;
        case BallType::ExplodeBall: return Settings().tool_brakeBall_openLevel;
        default: return 0;
    }
}

int BallFsmState::pay() const {
    switch (Kind()) {
        case BallType::ColorBall: return Settings().tool_colorBall_payGold;
        case BallType::ExplodeBall: return Settings().tool_brakeBall_payGold;
        default: return 0;
    }
}

// Stock of this button's kind; 0 without a ball control, which sends OnRefresh on to the gold
// check.
int BallFsmState::count() const {
    if (!BallControl::HasInstance()) return 0;
    switch (Kind()) {
        case BallType::ColorBall: return BallControl::I().ColorBallCount();
        case BallType::ExplodeBall: return BallControl::I().BrakeBallCount();
        default: return 0;
    }
}

// The order of the tests is the priority. With an opening level of 8, a player on level 5 gets the
// locked state even with 2 tools in stock; on level 8 the stock shows first, then the price if the
// gold covers it, and the video comes last.
void BallFsmState::OnRefresh(const engine::BoxArray* /*args*/) {
    if (!fsm_own) return;
    const IPlayHost& host = PlayHost::Get();
    if (host.LevelId() < levelId()) {
        ChangeState<ToolBall_Close>(fsm_own);
    } else if (count() >= 1) {
        ChangeState<ToolBall_Count>(fsm_own);
    } else if (host.CheckGold(pay())) {
        ChangeState<ToolBall_Gold>(fsm_own);
    } else {
        ChangeState<ToolBall_None>(fsm_own);
    }
}

void BallFsmState::OnUseTool(const engine::BoxArray* args) {
    const BallType* kind = args ? engine::FirstOfType<BallType>(*args) : nullptr;
    if (!kind) {
        engine::Log::Error("pemto: \"UseTool\" without a ball kind ignored");
        return;
    }
    // The states of both buttons hear the same event, so each one drops requests for the other's
    // kind.
    if (*kind != Kind()) return;
    BallLauncherView* l = ballLauncherView();
    // A ball already loaded as this tool takes no second tool from stock or gold.
    if (l && l->launchBallType == *kind) return;
    // A missing launcher view also ends in the toast, and nothing is spent.
    if (l && l->IsReadyLaunch && LevelControl::I().IsCompleteUpTarget) {
        Use(*kind);
    } else {
        Toast("RWM.Launch.NotReady");
    }
}

// All four widgets are set on each call, the hidden ones too, so nothing shown by the previous
// state stays on the button.
void BallFsmState::ShowParts(bool lock, bool countShown, bool payShown, bool ad) {
    auto button = ButtonOf(Kind());
    Show(ButtonPart(button, "imgLock"), lock);
    Show(ButtonPart(button, "objCount"), countShown);
    Show(ButtonPart(button, "objPay"), payShown);
    Show(ButtonPart(button, "objAdPat"), ad);
}

void ToolBall_Close::ShowInfo() { ShowParts(true, false, false, false); }

void ToolBall_Close::Use(BallType ballType) {
    if (ballType != BallType::ColorBall && ballType != BallType::ExplodeBall) return;
    const char* key = ballType == BallType::ColorBall ? "RWM.Tool.colorBallLock" : "RWM.Tool.brakeBallLock";
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // The opening level is filled into the message; without a language module the bare key is
    // shown.
    std::string text = lang ? lang->GetFormat(key, levelId()) : key;
    engine::Log::Info("toast: " + text);
    GameFrame::SDKToolManager::ShowToast(text);
}

void ToolBall_Count::ShowInfo() {
    ShowParts(false, true, false, false);
    SetText(ButtonPart(ButtonOf(Kind()), "objCount"), std::to_string(count()));
}

// The stock is read straight from the manager's record. The return in the last branch keeps the
// launcher from being loaded when nothing was taken.
void ToolBall_Count::Use(BallType ballType) {
    if (!BallControl::HasInstance() || !BallControl::I().ballMgr) return;
    auto& mgr = *BallControl::I().ballMgr;
    // The stock is checked again here: a tap that arrives after the last tool was spent takes none.
    if (ballType == BallType::ColorBall && mgr.userData.tool_colorBall >= 1) {
        mgr.AddColorBallCount(-1);
    } else if (ballType == BallType::ExplodeBall && mgr.userData.tool_brekeBall >= 1) {
        mgr.AddBrakeBallCount(-1);
    } else {
        return;
    }
    if (BallLauncherView* l = ballLauncherView()) l->SetToolBall(ballType);
}

void ToolBall_Gold::ShowInfo() {
    ShowParts(false, false, true, false);
    const engine::Color green = engine::Color::green();
    SetText(ButtonPart(ButtonOf(Kind()), "objPay"), std::to_string(pay()), &green);
}

// Checks the price, takes the gold, announces the change, then loads the launcher.
void ToolBall_Gold::Use(BallType ballType) {
    if (ballType != BallType::ColorBall && ballType != BallType::ExplodeBall) return;
    IPlayHost& host = PlayHost::Get();
    // Paid only with the gold in hand at the moment of the tap.
    if (!host.CheckGold(pay())) return;
    host.AddGold(-pay());
    // Sent after the gold is taken so that the states choose by what is left: 100 gold at a price
    // of 80 leaves 20, too little for a second one. The refresh may move the machine to another
    // state, so the next line relies on the argument and the launcher lookup, not on this state
    // being current.
    MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
    if (BallLauncherView* l = ballLauncherView()) l->SetToolBall(ballType);
}

void ToolBall_None::ShowInfo() { ShowParts(false, false, false, true); }

// Loads no tool itself: it presses the first video button found, and the reward comes later
// through ToolCompound_VideoCallBack.
void ToolBall_None::Use(BallType ballType) {
    if (ballType != BallType::ColorBall && ballType != BallType::ExplodeBall) return;
    // The video button under the icon answers through the launcher's own video callback.
    auto ad = ButtonPart(ButtonOf(ballType), "objAdPat");
    auto buttons = ad ? ad->GetComponentsInChildren<GameFrame::ModelVideoBtn>(true)
                      : std::vector<Ref<GameFrame::ModelVideoBtn>>();
    if (buttons.empty()) {
        engine::Log::Warning("pemto: the tool button has no video button; nothing to play");
        return;
    }
    buttons.front()->ClickVideoBtn();
}

// A video that was not finished gives nothing. The callback brings no ball kind, so the kind of
// the button's owner is used; neither stock nor gold changes.
void ToolBall_None::ToolCompound_VideoCallBack(const std::string& /*name*/, bool isOver) {
    if (!isOver) return;
    if (BallLauncherView* l = ballLauncherView()) l->SetToolBall(Kind());
}

}  // namespace Proj_pemto::Ball

REFLECT_DEFINE(::Proj_pemto::Ball::IToolBall)
REFLECT_DEFINE(::Proj_pemto::Ball::BallFsmState)
REFLECT_DEFINE(::Proj_pemto::Ball::ToolBall_Close)
REFLECT_DEFINE(::Proj_pemto::Ball::ToolBall_Count)
REFLECT_DEFINE(::Proj_pemto::Ball::ToolBall_Gold)
REFLECT_DEFINE(::Proj_pemto::Ball::ToolBall_None)
