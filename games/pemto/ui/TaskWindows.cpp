/*
 * Runs the four side-task windows on top of the one current task, which they look up when needed
 * and do not store. The publish window announces the task or shows a merge hint, and the info
 * window draws progress and follows a time event. The success window plays its effect in a
 * coroutine, then offers the plain close button; the failure window settles the outcome in
 * Dispose. Buttons and video results can arrive in any order, so flags such as started_, paid and
 * closing_ let only the first one act. Windows that subscribe or run a coroutine must undo or stop
 * that on closing.
 */
#include "games/pemto/ui/TaskWindows.h"

#include <cmath>
#include <numbers>

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/effects/BaseEffect.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/UIHelpers.h"

namespace Proj_pemto::UI::MainMenu {

using BallTask::BallTaskControl;
using BallTask::BallTaskType;
using engine::Ref;
using GameFrame::UIExtension;

namespace {

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

// Null both when the control does not exist and when it has no current task. HasInstance comes
// first, so a non-null result also tells callers that I() and Tasking() can be used right after.
const BallTaskConfig* CurrentTaskConfig() {
    if (!BallTaskControl::HasInstance()) return nullptr;
    auto* task = BallTaskControl::I().Tasking();
    return task ? task->taskConfig : nullptr;
}

// The display text of a ball row, or none.
std::optional<std::string> BallText(int ballId) {
    const auto* row = ConfigMgr::Instance().BallPoint(ballId);
    if (!row) return std::nullopt;
    return row->point;
}

// Characters, not bytes: labels may be Chinese.
int CharCount(const std::string& text) {
    int chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars;
}

std::shared_ptr<GameFrame::EffectModule> Effects() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
}

}  // namespace

// Chooses the format arguments by task type, so their number and order must match the placeholders
// of the text behind each key. An empty result tells callers to leave the label as it is.
std::optional<std::string> TaskDescription(bool successForm) {
    const auto* cfg = CurrentTaskConfig();
    if (!cfg) return std::nullopt;
    const auto type = static_cast<BallTaskType>(cfg->type);
    const std::string key = BallTask::BallTaskConst::GetTaskDesKey(type);
    const int rangeTime = BallTaskControl::I().TaskRangeTime();
    switch (type) {
        case BallTaskType::TargetBall: {
            // ballParam is counted down from the level's target ball: with target 10 and ballParam
            // 2 the task is about ball 8.
            const int ball = LevelControl::I().TargetBallId() - cfg->ballParam;
            if (successForm) return LangFormat(key, rangeTime, ball, cfg->ballParam);
            auto point = BallText(ball);
            if (!point) return std::nullopt;
            return LangFormat(key, rangeTime, cfg->param, *point);
        }
        case BallTaskType::CompoundCount:
            return LangFormat(key, rangeTime, cfg->param);
        case BallTaskType::OverLevel:
            return LangFormat(key, rangeTime);
    }
    return std::nullopt;
}

TaskPublishUI::TaskPublishUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::ScaleOut;
}

// Looked up afresh on each call, so the answer can become null while the window is open if the
// task ends.
const BallTaskConfig* TaskPublishUI::taskConfig() const { return CurrentTaskConfig(); }

// The strings are node names in the window's template and have to change together with it. Later
// code tests the references it uses, so an absent node costs only its own feature.
void TaskPublishUI::InitializeComponent() {
    imgMask = Get("imgMask");
    obj = Get("obj");
    texDiscr = Get<engine::UI::Text>("texDiscr");
    btnStart = Get<engine::UI::Button>("btnStart");
    title = Get<engine::UI::Text>("title");
}

void TaskPublishUI::Awake() {
    // The opener's bool argument selects the mode: true announces the task, false shows the merge
    // hint. btnStart_Click reads it again later.
    isInTask = GetArg<bool>();
    if (btnStart) UIExtension::AddClick(btnStart, [this] { btnStart_Click(); });
    if (isInTask) {
        SetText(title, LangText(lang_task_key));
        if (auto text = TaskDescription(false)) SetText(texDiscr, *text);
        return;
    }
    // A merge hint: from the ball below the target to the target.
    SetText(title, LangText(lang_tip_key));
    const int target = LevelControl::I().TargetBallId();
    auto below = BallText(target - 1);
    auto top = BallText(target);
    // Both names are needed: for target 5 the hint names balls 4 and 5, and if either row is
    // missing the text stays untouched.
    if (below && top) SetText(texDiscr, LangFormat(lang_compoundTip_key, *below, *top));
}

void TaskPublishUI::btnStart_Click() {
    // The window may still take taps while it is closing; without this flag a second tap would
    // send the message and close again.
    if (started_) return;
    started_ = true;
    // Sent only for a real task, since the merge hint has started nothing that the main screen
    // would have to show.
    if (isInTask) GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_InitTaskInfo);
    CloseSelf();
}

TaskInfoUI::TaskInfoUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::ScaleIn;
    CloseAnim = GameFrame::EUIAnim::ScaleOut;
}

const BallTaskConfig* TaskInfoUI::taskConfig() const { return CurrentTaskConfig(); }

void TaskInfoUI::InitializeComponent() {
    using engine::UI::Image;
    using engine::UI::Text;
    imgMask = Get<Image>("imgMask");
    imgProgress = Get<Image>("imgProgress");
    imgProgressHint = Get<Image>("imgProgressHint");
    imgTaskTex = Get<engine::UI::RawImage>("imgTaskTex");
    textProgress = Get<Text>("textProgress");
    textTime = Get<Text>("textTime");
    textTaskInfo = Get<Text>("textTaskInfo");
    objBG = Get<Image>("objBG");
    imgTaskLevel = Get<Image>("imgTaskLevel");
    imgTaskCount = Get<Image>("imgTaskCount");
    textTask = Get<Text>("textTask");
}

void TaskInfoUI::Awake() {
    // The progress is a round gauge: its face and its fill are discs.
    for (const auto& image : {objBG, imgProgress})
        if (image) UIExtension::SetSprite(image, "img_disc", "PublickIcon", false);
    // The handler is stored so that Dispose can remove this very one. It captures this, so leaving
    // it registered would call into a destroyed window.
    timeHandler_ = GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { RefreshTime(a); });
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::BallTask_RefreshTaskTime, timeHandler_);
    listening_ = true;
    if (imgMask) UIExtension::AddClick(imgMask->gameObject(), [this] {
        PlaySound(1002);
        CloseSelf();
    });
}

// Hides every type-specific part first and then turns on just those of the current task, so a
// repeated refresh leaves nothing over from another type. With no task they all stay hidden and
// only the time is updated.
void TaskInfoUI::Refresh() {
    Show(imgTaskTex, false);
    Show(imgTaskLevel, false);
    Show(imgTaskCount, false);
    Show(textTask, false);
    // The text's parent is switched, not the text alone, so whatever shares that group appears and
    // disappears with it. The level task leaves it hidden.
    auto progressGroup = textProgress ? textProgress->transform()->parent() : engine::Ref<engine::Transform>();
    if (progressGroup) progressGroup->gameObject()->SetActive(false);
    const auto* cfg = taskConfig();
    if (cfg) {
        // No null test is needed here: a non-null cfg came out of this same task.
        const int done = BallTaskControl::I().Tasking()->param();
        SetText(textProgress, std::to_string(done) + "/" + std::to_string(cfg->param));
        // A goal of 0 would divide by zero: the ring then stays empty.
        RefreshProp(cfg->param > 0 ? static_cast<float>(done) / static_cast<float>(cfg->param) : 0.0f);
        auto description = [&] {
            if (auto text = TaskDescription(false)) SetText(textTaskInfo, *text);
        };
        switch (static_cast<BallTaskType>(cfg->type)) {
            case BallTaskType::TargetBall:
                description();
                if (progressGroup) progressGroup->gameObject()->SetActive(true);
                if (imgTaskTex && UIcameraMono::I) imgTaskTex->renderTexture = UIcameraMono::I->RimgTaskBall();
                Show(imgTaskTex, true);
                break;
            case BallTaskType::CompoundCount:
                description();
                if (progressGroup) progressGroup->gameObject()->SetActive(true);
                SetText(textTask, std::to_string(cfg->param));
                Show(textTask, true);
                Show(imgTaskCount, true);
                break;
            case BallTaskType::OverLevel:
                description();
                SetText(textTask, std::to_string(LevelControl::I().LevelId()));
                Show(textTask, true);
                Show(imgTaskLevel, true);
                break;
        }
    }
    // The handler ignores its argument, so null will do; this fills in the time at once and does
    // not wait for the next event.
    RefreshTime(nullptr);
}

void TaskInfoUI::RefreshProp(float p) {
    if (imgProgress) imgProgress->SetFillAmount(p);
    if (!imgProgressHint) return;
    auto rect = imgProgressHint->transform().As<engine::RectTransform>();
    if (!rect) return;
    // Turns the share into radians, with the minus sign setting the direction: p = 0.25 is -90
    // degrees, about -1.571.
    const float a = p * -360.0f * std::numbers::pi_v<float> / 180.0f;
    const float r = rect->anchoredPosition().y;
    rect->SetAnchoredPosition(engine::Vector2(r * std::sin(a), r * std::cos(a)));
}

void TaskInfoUI::RefreshTime(const engine::BoxArray*) {
    if (!BallTaskControl::HasInstance()) return;
    // The cast drops the fraction and 1 is added, so 59.4 is shown as 60 seconds and 0.3 as 1.
    SetText(textTime, BallTask::BallTaskConst::ToMMSS(static_cast<int>(BallTaskControl::I().TaskTime()) + 1));
}

void TaskInfoUI::Dispose() {
    // Removes the listener only if Awake added it, and clearing the flag makes a second Dispose
    // skip this.
    if (listening_)
        GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::BallTask_RefreshTaskTime, timeHandler_);
    listening_ = false;
    BaseUI::Dispose();
}

TaskSucUI::TaskSucUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

const BallTaskConfig* TaskSucUI::taskConfig() const { return CurrentTaskConfig(); }

void TaskSucUI::InitializeComponent() {
    using engine::UI::Image;
    using engine::UI::Text;
    textReward = Get<Text>("textReward");
    btnAd = Get<GameFrame::UIVideoBtn>("btnAd");
    imgMask = Get<Image>("imgMask");
    texTaskDscr = Get<Text>("texTaskDscr");
    top = Get("top");
    btnClose = Get<engine::UI::Button>("btnClose");
    textAdGet = Get<Text>("textAdGet");
    imgCoinIcon = Get<Image>("imgCoinIcon");
    imgAdCoinIcon = Get<Image>("imgAdCoinIcon");
}

void TaskSucUI::Awake() {
    SelfDefine::RefreshCoinIcon(imgCoinIcon);
    SelfDefine::RefreshCoinIcon(imgAdCoinIcon);
    if (const auto* cfg = taskConfig()) {
        // The suffix carries the result: task 7 ends in 7_1 here, while the failure window reports
        // 7_0.
        ReportManager::ReportEvent(ReportKey::Day0_Task_n_01 + std::to_string(cfg->id) + "_1", 0, false);
        GameFrame::CLog::Log("上报: 任务成功: " + std::to_string(cfg->id));
    }
    // Falls back to a text found under the ad button when the template has no textAdGet node. A
    // setting of 50 gives " +50".
    SetText(textAdGet ? textAdGet : ChildText(btnAd ? btnAd->gameObject() : Ref<engine::GameObject>()),
            " +" + std::to_string(Settings().gameSettle_adGold));
    // The callback is held by the button and may come late, so it keeps a weak pointer and does
    // nothing once the window is gone.
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnAd) btnAd->AddVideoPlayCallBack([weak](bool over) {
        if (auto self = std::dynamic_pointer_cast<TaskSucUI>(weak.lock())) self->RewardAD_CallBack(over);
    });
    // The plain way out stays hidden until EffectRoutine shows it, which leaves the video button
    // as the first offer.
    Show(btnClose, false);
    isClose = false;
    // Runs on the update manager and not on the window, so closing the window does not by itself
    // end the routine; it has to check for that.
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(EffectRoutine());
}

void TaskSucUI::Refresh() {
    auto* task = BallTaskControl::HasInstance() ? BallTaskControl::I().Tasking() : nullptr;
    const auto* cfg = taskConfig();
    if (!task || !cfg) return;
    SetText(textReward, "+ " + std::to_string(task->energy));
    if ((cfg->currencyType == 1 || cfg->currencyType == 2) && textReward)
        if (auto icon = textReward->gameObject()->GetComponentInChildren<engine::UI::Image>(true))
            UIExtension::SetSprite(icon, icon_gold, "PublickIcon", false);
    if (auto text = TaskDescription(true)) SetText(texTaskDscr, *text);
}

// Shows the title effect, lifts the content above it, then reveals the close button. The window
// can go away during any wait, so the weak pointer is tested after the waits and before a member
// is touched.
engine::Routine TaskSucUI::EffectRoutine() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    co_await Await();
    if (weak.expired() || m_isDispose || isClose) co_return;
    auto fx = Effects();
    if (fx && top) {
        effect_title_id = fx->Show(4010, top->transform());
        auto effect = fx->Get(effect_title_id);
        if (effect) {
            // A named wait: g++ 12 destroys a temporary awaited object with a capture twice.
            engine::WaitUntil loaded{[weak, effect] {
                auto self = std::dynamic_pointer_cast<TaskSucUI>(weak.lock());
                // A destroyed or closing window also ends the wait; otherwise an effect that never
                // finishes loading would keep the routine waiting.
                return !self || self->isClose || effect->isLoaded();
            }};
            co_await loaded;
        }
        if (weak.expired()) co_return;
    }
    Ref<engine::GameObject> objChild;
    if (viewObject)
        if (auto t = viewObject->transform()->Find("obj")) objChild = t->gameObject();
    // The child gets a canvas of its own below, and a nested canvas needs its own raycaster for
    // its buttons to receive taps.
    if (objChild && !objChild->GetComponent<engine::UI::GraphicRaycaster>())
        objChild->AddComponent<engine::UI::GraphicRaycaster>();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (weak.expired()) co_return;
    if (objChild) {
        auto own = viewObject ? viewObject->GetComponent<engine::UI::Canvas>() : Ref<engine::UI::Canvas>();
        auto canvas = objChild->GetComponent<engine::UI::Canvas>();
        if (!canvas) canvas = objChild->AddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        // Sorting layers are compared before orders, so the child must share the window's layer
        // for the +2 to count. A window at order 10 puts it at 12; without a window canvas it gets
        // 2.
        if (own) canvas->sortingLayerID = own->sortingLayerID;
        canvas->sortingOrder = (own ? own->sortingOrder : 0) + 2;
    }
    if (isClose) co_return;
    co_await engine::WaitForSeconds{passTime};
    if (weak.expired() || isClose) co_return;
    Show(btnClose, true);
    // The click is bound only now, together with the button's appearance, so btnClose_Click cannot
    // run from it any earlier.
    if (btnClose) UIExtension::AddClick(btnClose, [this] { btnClose_Click(); });
}

void TaskSucUI::btnClose_Click() {
    if (paid || isClose) return;
    // Set before the payout so that a video result arriving afterwards finds the reward already
    // taken.
    paid = true;
    Player::PlayerControl::I().GetTaskReward(1);
    PlaySound(1001);
    CloseSelf();
}

void TaskSucUI::RewardAD_CallBack(bool isOver) {
    // An unfinished video returns without setting paid, so the window stays open and the reward
    // can still be taken either way.
    if (!isOver || paid || isClose) return;
    paid = true;
    Player::PlayerControl::I().GetTaskReward(Settings().Task_RewardAD);
    CloseSelf();
}

void TaskSucUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Makes the waiting routine stop and the two reward handlers refuse. The id is then reset to
    // 0, meaning no effect, so a second call closes nothing twice.
    isClose = true;
    if (effect_title_id != 0)
        if (auto fx = Effects()) fx->Close(effect_title_id);
    effect_title_id = 0;
}

TaskFailUI::TaskFailUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void TaskFailUI::InitializeComponent() {
    btnPass = Get<engine::UI::Button>("btnPass");
    btnAd = Get<GameFrame::UIVideoBtn>("btnAd");
    top = Get("top");
}

// With base size 30 and 16 characters the length rule gives 30 - 2 * 3 = 24. English then replaces
// that with 27, while Po and AR keep the 24, as does any language without a case.
int TaskFailUI::AdLabelFontSize(int baseSize, const std::string& label, GameFrame::ELangType language) {
    using GameFrame::ELangType;
    const int chars = CharCount(label);
    int size = chars > maxBtnAdTextLen ? baseSize - 2 * (chars - maxBtnAdTextLen) : baseSize;
    switch (language) {
        case ELangType::ZH_CN:
        case ELangType::ZH_TW: size = 30; break;
        case ELangType::EN:
        case ELangType::JA:
        case ELangType::KO: size = 27; break;
        case ELangType::RU: size = 24; break;
        case ELangType::SP: size = 22; break;
        case ELangType::Fr:
        case ELangType::Ge: size = 25; break;
        case ELangType::Po:
        case ELangType::AR: break;
    }
    return size;
}

void TaskFailUI::Awake() {
    const int id = BallTaskControl::HasInstance() ? BallTaskControl::I().TaskingId() : 0;
    ReportManager::ReportEvent(ReportKey::Day0_Task_n_01 + std::to_string(id) + "_0", 0, false);
    GameFrame::CLog::Log("上报: 任务失败: " + std::to_string(id));
    if (btnPass) UIExtension::AddClick(btnPass, [this] { btnPass_Click(); });
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnAd) btnAd->AddVideoPlayCallBack([weak](bool over) {
        if (auto self = std::dynamic_pointer_cast<TaskFailUI>(weak.lock())) self->btnAd_VideoCallBack(over);
    });
    PlaySound(1006);
    // Takes the template's own font size as the base and must run after the label has its final
    // text, because the length is measured here.
    if (auto label = ChildText(btnAd ? btnAd->gameObject() : Ref<engine::GameObject>()))
        label->fontSize = AdLabelFontSize(label->fontSize, label->text(), GameFrame::LangModule::LangTypeStatic());
}

void TaskFailUI::btnPass_Click() {
    // Shared with the video callback: whichever comes first closes the window and the other is
    // ignored.
    if (closing_) return;
    closing_ = true;
    PlaySound(1002);
    CloseSelf();
}

void TaskFailUI::btnAd_VideoCallBack(bool isOver) {
    if (closing_) return;
    closing_ = true;
    // Must be set before CloseSelf, because Dispose reads it to decide whether the task failed. A
    // video broken off leaves it false, so closing then counts as a failure.
    isAd = isOver;
    if (BallTaskControl::HasInstance()) BallTaskControl::I().SetIsInTask(false);
    CloseSelf();
}

void TaskFailUI::Dispose() {
    // The failure is booked here and not in the button handlers, so every way of closing is
    // covered. m_isDispose is read before the base Dispose runs, which keeps a repeated call from
    // booking it again.
    if (!m_isDispose && !isAd && BallTaskControl::HasInstance()) BallTaskControl::I().TaskFailed();
    BaseUI::Dispose();
}

}  // namespace Proj_pemto::UI::MainMenu

REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::TaskPublishUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::TaskInfoUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::TaskSucUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::TaskFailUI)
