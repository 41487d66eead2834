/*
 * Runs the main play screen: it shows gold, score, level progress, the current ball task, tool
 * ball counts and short-lived tips. Awake registers dispatcher listeners through Listen, wires the
 * buttons and does a first refresh; after that, messages drive the refresh methods, which read the
 * shared record, config tables and controls anew. OpenUI and CloseUI pause and resume the ball
 * task and banner as other windows come and go. Dispose has to unregister the listeners, because
 * their lambdas hold a raw pointer to this window. Score tips are recycled through a pool instead
 * of being created for each hit.
 */
#include "games/pemto/ui/MainFunUI.h"

#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/IapControl.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/services/AdsManager.h"

namespace Proj_pemto::UI::MainMenu {

using engine::Ref;
using GameFrame::MsgDispatcher;
using GameFrame::UIExtension;

namespace {
// Gives null when there are no arguments, too few of them, or a value of another type, so a
// malformed message is dropped by its listener. The pointer leads into the array and must not
// outlive it.
template <class T>
const T* Arg(const engine::BoxArray* args, size_t i) {
    return args && args->size() > i ? (*args)[i].TryGet<T>() : nullptr;
}

// The home window counts as a window over play only while it is visible.
bool HomeShown() {
    auto ui = Windows();
    auto home = ui ? ui->GetUI<HomeUI>() : nullptr;
    return home && home->IsVisible();
}
}  // namespace

// The UIMain node matters beyond placement: OpenUI leaves early for windows on that node, so
// opening this screen does not pause its own task.
MainFunUI::MainFunUI() {
    UINode = GameFrame::EUINode::UIMain;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

// Binds the fields by widget name, so renaming a widget in the view needs the same change here.
// Most later uses test the reference first and skip a missing widget.
void MainFunUI::InitializeComponent() {
    using namespace engine::UI;
    btnPause = Get<Button>("btnPause");
    textTargetPoint = Get<Text>("textTargetPoint");
    textTaskTime = Get<Text>("textTaskTime");
    textContinue = Get<Text>("textContinue");
    objTask = Get("objTask");
    imgTaskTex = Get<RawImage>("imgTaskTex");
    imgTaskPro = Get<Image>("imgTaskPro");
    ImgBannerAD = Get<Image>("ImgBannerAD");
    textGold = Get<Text>("textGold");
    imgGold = Get<Image>("imgGold");
    imgTaskCount = Get<Image>("imgTaskCount");
    imgTaskLevel = Get<Image>("imgTaskLevel");
    objLevelPro = Get("objLevelPro");
    imgLevelPro = Get<Image>("imgLevelPro");
    textNowLevel = Get<Text>("textNowLevel");
    textNextLevel = Get<Text>("textNextLevel");
    objOver = Get("objOver");
    btnToNelt = Get<Button>("btnToNelt");
    imgNeltTip = Get<Image>("imgNeltTip");
    btnIapRemoveAD = Get<Button>("btnIapRemoveAD");
    objIapRemoveAD = Get("objIapRemoveAD");
    // The gold panel comes with a canvas of its own, one above the play screen, which windows
    // raise over themselves while gold flies into it (setLayer).
    objGold = Get("objGold");
    if (objGold && !objGold->GetComponent<engine::UI::Canvas>())
        GameFrame::CLog::Error("MainFunUI: the gold panel's view gives it no canvas of its own");
    btnColorBall = Get<Button>("btnColorBall");
    btnBrakeBall = Get<Button>("btnBrakeBall");
    btnColorBallAdd = Get<Button>("btnColorBallAdd");
    btnBrakeBallAdd = Get<Button>("btnBrakeBallAdd");
    textNowScore = Get<Text>("textNowScore");
    textBestScore = Get<Text>("textBestScore");
    textTopBallCount = Get<Text>("textTopBallCount");
    objShowScoreTips = Get("objShowScoreTips");
    textScoreTip = Get<Text>("textScoreTip");
}

// Adds or removes the whole set of listeners. The listening_ flag makes a repeated call do
// nothing, so no listener is registered twice.
void MainFunUI::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        auto add = [this](const char* key, std::function<void(const engine::BoxArray*)> f) {
            // Key and handler are stored together because removal needs the same pair that was
            // added.
            handlers_.emplace_back(key, MsgDispatcher::EventHandler(std::move(f)));
            MsgDispatcher::AddEventListener(key, handlers_.back().second);
        };
        // These two keys are plain strings, not GlobalEventType constants, so they must match the
        // sender's spelling exactly.
        add("OpenUI", [this](const engine::BoxArray* a) { OpenUI(a); });
        add("CloseUI", [this](const engine::BoxArray* a) { CloseUI(a); });
        add(GlobalEventType::MainFunUI_ShowOver, [this](const engine::BoxArray* a) {
            if (const bool* b = Arg<bool>(a, 0)) ShowOver(*b);
        });
        add(GlobalEventType::MainFunUI_ShowBannerAD, [this](const engine::BoxArray* a) {
            if (const bool* b = Arg<bool>(a, 0)) ShowBannerAD(*b);
        });
        add(GlobalEventType::MainFunUI_Refresh_Gold, [this](const engine::BoxArray*) { RefreshGold(); });
        add(GlobalEventType::MainFunUI_Refresh_LevelScore, [this](const engine::BoxArray*) { RefreshLevelInfo(); });
        add(GlobalEventType::MainFunUI_ContinueHit, [this](const engine::BoxArray* a) {
            if (const int* n = Arg<int>(a, 0)) ShowContinueHit(*n);
        });
        add(GlobalEventType::Guide_MainUI_Tool, [this](const engine::BoxArray* a) {
            if (const bool* b = Arg<bool>(a, 0)) ShowGuideMask(*b);
        });
        add(GlobalEventType::MainFunUI_InitTaskInfo, [this](const engine::BoxArray*) { InitTaskInfo(); });
        add(GlobalEventType::MainFunUI_CloseTask, [this](const engine::BoxArray*) { CloseTaskInfo(); });
        // Needs two ints, progress then goal; with either missing the bar keeps its old fill.
        add(GlobalEventType::BallTask_RefreshTaskPro, [this](const engine::BoxArray* a) {
            const int* p = Arg<int>(a, 0);
            const int* g = Arg<int>(a, 1);
            if (p && g) RefreshTaskPro(*p, *g);
        });
        add(GlobalEventType::BallTask_RefreshTaskTime, [this](const engine::BoxArray*) { RefreshTaskTime(); });
        add(GlobalEventType::MainFunUI_RemoveADSucceed, [this](const engine::BoxArray*) { RemoveADSucceed(); });
        add(GlobalEventType::RefreshToolStatus, [this](const engine::BoxArray*) { RefreshToolBall(); });
        add(GlobalEventType::MainFunUI_ShowScoreTip, [this](const engine::BoxArray* a) {
            [[maybe_unused]] auto tip = MainFunUI_ShowScoreTip(a);
        });
    } else {
        for (auto& [key, handler] : handlers_) MsgDispatcher::RemoveEventListener(key, handler);
        handlers_.clear();
    }
}

// The root rectangle is fetched before listening starts, since a score tip message needs it to
// place its tip. The refreshes then bring the widgets in line with the current state, without
// waiting for a first message.
void MainFunUI::Awake() {
    if (auto ui = Windows()) uiRect = ui->UIRoot;
    Listen(true);
    if (btnPause) UIExtension::AddClick(btnPause, [] {
        PlaySound(1001);
        if (auto ui = Windows()) ui->Show<PauseUI>();
    });
    if (objTask) UIExtension::AddClick(objTask, [] {
        if (auto ui = Windows()) ui->Show<TaskInfoUI>();
    });
    MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Show, {engine::Box(true)});
    ShowBannerAD(true);
    RefreshGold();
    RefreshLevelInfo();
    ShowOver(false);
    if (btnToNelt) UIExtension::AddClick(btnToNelt, [] {
        if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Destroy(GameCollectionConst::nelkGameName);
    });
    ShowCollectionIcon();
    // The button shows only while ad removal is not yet active; a later purchase hides it through
    // RemoveADSucceed.
    Show(objIapRemoveAD, !GameFrame::AdsManager::IsOpenRemoveAds());
    if (btnIapRemoveAD) UIExtension::AddClick(btnIapRemoveAD, [this] { btnIapRemoveAD_Click(); });
    SelfDefine::RefreshCoinIcon(imgGold);
    if (btnColorBall) UIExtension::AddClick(btnColorBall, [this] { btnColorBall_Click(); });
    if (btnBrakeBall) UIExtension::AddClick(btnBrakeBall, [this] { btnBrakeBall_Click(); });
    if (btnColorBallAdd) UIExtension::AddClick(btnColorBallAdd, [this] { btnColorBallAdd_Click(); });
    if (btnBrakeBallAdd) UIExtension::AddClick(btnBrakeBallAdd, [this] { btnBrakeBallAdd_Click(); });
    RefreshToolBall();
}

// Listeners go first, so no message can reach this window while the base class tears it down.
void MainFunUI::Dispose() {
    Listen(false);
    BaseUI::Dispose();
}

// Finds the panel by position, as the grandparent of textGold. Moving that text to another depth
// in the view changes which object the skin window hides.
Ref<engine::GameObject> MainFunUI::GoldPanel() const {
    if (!textGold) return {};
    auto parent = textGold->transform()->parent();
    if (!parent || !parent->parent()) return {};
    return parent->parent()->gameObject();
}

// The value goes into sortingLayerID, so callers pass a sorting layer's id and not an order within
// a layer.
void MainFunUI::setLayer(int layer) {
    if (!objGold) return;
    auto canvas = objGold->GetComponent<engine::UI::Canvas>();
    if (canvas) canvas->sortingLayerID = layer;
}

// Reacts to any window being opened. The launcher's touch flag is cleared before the arguments are
// checked, so that happens even for a window on the UIMain node; the rest is for windows over
// play.
void MainFunUI::OpenUI(const engine::BoxArray* args) {
    if (auto* launcher = Launcher()) launcher->isTouch = false;
    const auto* opened = Arg<std::shared_ptr<GameFrame::BaseUI>>(args, 0);
    if (!opened || !*opened) return;
    if ((*opened)->UINode == GameFrame::EUINode::UIMain) return;
    // The skin window takes the place of the level bar and gold panel, and CloseUI brings both
    // back when that same type closes.
    if (std::dynamic_pointer_cast<SkinUI>(*opened)) {
        Show(objLevelPro, false);
        Show(GoldPanel(), false);
    }
    ShowBannerAD(false);
    if (auto* launcher = Launcher()) launcher->IsOpenUI = true;
    BallTask::BallTaskControl::I().PauseTask(true);
}

// Undoes OpenUI, but in two stages: the skin window's widgets return at once, while play resumes
// only when no window is left. With two windows open, closing the first leaves the count at 1 and
// the task stays paused.
void MainFunUI::CloseUI(const engine::BoxArray* args) {
    const auto* closed = Arg<std::shared_ptr<GameFrame::BaseUI>>(args, 0);
    if (closed && *closed && std::dynamic_pointer_cast<SkinUI>(*closed)) {
        Show(objLevelPro, true);
        Show(GoldPanel(), true);
    }
    auto ui = Windows();
    // A visible home window also blocks resuming, even when the window count is 0.
    if (!ui || ui->GetWindowNum() != 0 || HomeShown()) return;
    MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Show, {engine::Box(true)});
    if (auto* launcher = Launcher()) launcher->IsOpenUI = false;
    BallTask::BallTaskControl::I().PauseTask(false);
    ShowBannerAD(true);
}

// A request to show is turned into a hide while home is visible, so callers can pass true without
// checking for it.
void MainFunUI::ShowBannerAD(bool show) {
    if (show && !HomeShown())
        GameFrame::AdsManager::ShowBannerStatic(1);
    else
        GameFrame::AdsManager::HideBannerStatic();
}

// The text key is chosen again on each call, before the object is switched on, so the reason shown
// matches the current ABProcess setting.
void MainFunUI::ShowOver(bool show) {
    if (!objOver) return;
    if (auto lang = objOver->GetComponentInChildren<GameFrame::UILangText>(true))
        lang->SetKey(Process::ProcessControl::I().ABProcess_OverLineIsEnd() ? lang_overLineTip : lang_overCountTip);
    objOver->SetActive(show);
}

void MainFunUI::RefreshGold() { SetText(textGold, std::to_string(Record().gold)); }

void MainFunUI::RefreshLevelInfo() {
    const auto& d = Record();
    SetText(textNowScore, std::to_string(d.score));
    SetText(textBestScore, std::to_string(d.highestScore));
    SetText(textTopBallCount, std::to_string(d.compoundTopBallCount));
    SetText(textNowLevel, std::to_string(d.levelId));
    SetText(textNextLevel, std::to_string(d.levelId + 1));
    // Without a config row, or with a target of 0, the bar keeps its fill and no division takes
    // place. Otherwise 3 merges of 12 tween the bar to 0.25 over 0.3 seconds.
    const LevelConfig* row = ConfigMgr::Instance().Level(d.levelId);
    if (imgLevelPro && row && row->compoundCount > 0) {
        const float fill = static_cast<float>(d.compoundCount) / static_cast<float>(row->compoundCount);
        engine::Tween::FillAmount(imgLevelPro, fill, 0.3f);
    }
}

// Looks up the exact count, not the nearest lower one: a count without a row shows nothing and
// leaves a running caption alone.
void MainFunUI::ShowContinueHit(int count) {
    auto& rows = ConfigMgr::Instance().dicContinueHit;
    auto it = rows.find(count);
    if (it == rows.end()) return;
    Show(textContinue, false);
    auto host = GameFrame::UpdateManager::Instance();
    if (!host) return;
    // The earlier routine must be stopped, or its delayed hide would cut the new caption short.
    if (coroutineHit.IsValid() && !coroutineHit.IsDone()) host->StopCoroutine(coroutineHit);
    coroutineHit = host->StartCoroutine(ShowContinueHitText(it->second->des.Value()));
}

// The caption is taken by value because the coroutine may run on after the caller's string is
// gone. The text grows from zero scale in 0.2 seconds and is hidden after one second, with the
// reference tested again after the wait.
engine::Routine MainFunUI::ShowContinueHitText(std::string caption) {
    Ref<engine::UI::Text> text = textContinue;
    if (!text) co_return;
    text->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tween::Scale(text->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    text->SetText(caption);
    text->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{1.0f};
    if (text) text->gameObject()->SetActive(false);
}

// Takes the oldest pooled tip, dropping entries whose object no longer exists, and clones the
// template textScoreTip only when none is left. A pooled tip comes back inactive; the caller
// switches it on. Scale is reset here, while position, alpha and text are the caller's job.
Ref<engine::GameObject> MainFunUI::GetShowScoreTip() {
    Ref<engine::GameObject> tip;
    while (!objectShowScorePool.empty() && !tip) {
        tip = objectShowScorePool.front();
        objectShowScorePool.pop_front();
    }
    if (!tip && textScoreTip) tip = engine::GameObject::Instantiate(textScoreTip->gameObject());
    if (!tip) return {};
    if (objShowScoreTips) tip->transform()->SetParent(objShowScoreTips->transform(), false);
    tip->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return tip;
}

// Call this once per use: a tip pushed twice could be handed to two hits at the same time.
void MainFunUI::ReleaseShowScoreTip(const Ref<engine::GameObject>& tip) {
    if (!tip) return;
    tip->SetActive(false);
    objectShowScorePool.push_back(tip);
}

// Expects exactly two values, a world position and a ball id, and reads both before the first
// wait, so the argument array is not needed later. The tip starts rising at once, becomes active
// after 0.3 and then fades for 1.0, so the rise ends before the fade does.
engine::Task<> MainFunUI::MainFunUI_ShowScoreTip(const engine::BoxArray* args) {
    if (!args || args->size() != 2) co_return;
    const auto* position = (*args)[0].TryGet<engine::Vector3>();
    const auto* id = (*args)[1].TryGet<int>();
    if (!position || !id) co_return;
    // The camera is looked up on first need and then kept for later tips.
    if (!sceneCamera) {
        if (auto* launcher = Launcher()) sceneCamera = launcher->tableCamera;
    }
    // Without a camera or root rectangle the local point stays (0, 0), and the tip starts at (50,
    // 0).
    engine::Vector2 local(0, 0);
    if (sceneCamera && uiRect) {
        const engine::Vector3 screen = sceneCamera->WorldToScreenPoint(*position);
        engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*uiRect, engine::Vector2(screen.x, screen.y), local);
    }
    Ref<engine::GameObject> tip = GetShowScoreTip();
    if (!tip) co_return;
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(*id);
    SetText(tip->GetComponent<engine::UI::Text>(), "+" + std::to_string(row ? row->score : 0));
    auto rect = tip->GetComponent<engine::RectTransform>();
    auto group = tip->GetComponent<engine::UI::CanvasGroup>();
    // Shifts the tip 50 to the right of the ball. A local point of (100, 40) starts at (150, 40)
    // and rises to (150, 240).
    const engine::Vector2 start = local + engine::Vector2(50, 0);
    if (rect) {
        rect->SetAnchoredPosition(start);
        engine::Tween::AnchorPos(rect, start + engine::Vector2(0, 200), 1.0f);
    }
    // A recycled tip ended its last fade at alpha 0, so it would stay invisible without this
    // reset.
    if (group) group->SetAlpha(1);
    co_await engine::Delay(0.3f);
    if (!tip) co_return;
    // The callback holds the window weakly, so a running tween does not keep a closed window
    // alive; if the window is gone, the tip is simply not pooled.
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    auto release = [weak, tip] {
        if (auto self = std::dynamic_pointer_cast<MainFunUI>(weak.lock())) self->ReleaseShowScoreTip(tip);
    };
    if (group)
        engine::Tween::Fade(group, 0.0f, 1.0f).OnComplete(release);
    else
        engine::Tween::DelayedCall(1.0f, release);
    tip->SetActive(true);
}

// Sets up the task panel for the current task; the type decides which of three icons shows and
// what number goes with it. Type 2 shows the row's param and type 3 the current level id.
void MainFunUI::InitTaskInfo() {
    auto& tasks = BallTask::BallTaskControl::I();
    SetText(textTaskTime, BallTask::BallTaskConst::ToMMSS(tasks.TaskRangeTime()));
    const BallTaskConfig* row = ConfigMgr::Instance().BallTask(tasks.TaskingId());
    // Type is 0 without a row, so the branch that reads row->param runs only when a row exists.
    // For 0 or another unlisted type the icons stay as they were.
    const int type = row ? row->type : 0;
    if (type == 1) {
        Show(textTargetPoint, false);
        Show(imgTaskTex, true);
        // The ball picture is a live render texture, so it depends on the UI camera object
        // existing at this moment.
        if (imgTaskTex && UIcameraMono::I) imgTaskTex->renderTexture = UIcameraMono::I->RimgTaskBall();
        Show(imgTaskCount, false);
        Show(imgTaskLevel, false);
    } else if (type == 2) {
        Show(textTargetPoint, true);
        SetText(textTargetPoint, std::to_string(row->param));
        Show(imgTaskTex, false);
        Show(imgTaskCount, true);
        Show(imgTaskLevel, false);
    } else if (type == 3) {
        Show(textTargetPoint, true);
        SetText(textTargetPoint, std::to_string(LevelControl::I().LevelId()));
        Show(imgTaskTex, false);
        Show(imgTaskCount, false);
        Show(imgTaskLevel, true);
    }
    Show(objTask, true);
    RefreshTaskPro(tasks.Param(), row ? row->param : 0);
}

void MainFunUI::RefreshTaskPro(int progress, int goal) {
    // A goal of 0 gives an empty bar instead of a division by zero; 4 of 10 gives 0.4.
    if (imgTaskPro) imgTaskPro->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0.0f);
}

void MainFunUI::RefreshTaskTime() {
    // The cast drops the fraction and 1 is added, so 59.4 is shown as 60 and 0.2 as 1. The display
    // therefore does not reach zero while a fraction remains.
    SetText(textTaskTime, BallTask::BallTaskConst::ToMMSS(static_cast<int>(BallTask::BallTaskControl::I().TaskTime()) + 1));
}

void MainFunUI::CloseTaskInfo() { Show(objTask, false); }
void MainFunUI::RemoveADSucceed() { Show(objIapRemoveAD, false); }

// Runs after a RefreshToolStatus message as well as from Awake, and leaves the texts alone if no
// BallControl exists yet.
void MainFunUI::RefreshToolBall() {
    if (!Ball::BallControl::HasInstance()) return;
    auto& balls = Ball::BallControl::I();
    if (btnColorBall) SetText(ChildText(btnColorBall->gameObject()), std::to_string(balls.ColorBallCount()));
    if (btnBrakeBall) SetText(ChildText(btnBrakeBall->gameObject()), std::to_string(balls.BrakeBallCount()));
}

void MainFunUI::ShowCollectionIcon() {
    // With the collection switched off, the button keeps whatever visibility it already has.
    if (!Process::ProcessControl::I().ABProcess_IsOpenCollection()) return;
    Show(btnToNelt, Record().IsStartGameCollection_Nelk3D);
}

namespace {
// A tool button may act only while no tool ball lies on the table and a ball is ready.
bool ToolReady() {
    auto* data = BallData();
    auto* launcher = Launcher();
    return data && launcher && !data->IsToolInTable() && launcher->IsReadyLaunch;
}

// Spends one tool ball if the player has any, else opens the window that offers more. With one
// ball left, the first click spends it and a later one, once the table is ready again, opens the
// offer. The sound plays even when the click is refused.
void UseOrOffer(Ball::BallType kind) {
    PlaySound(1001);
    if (!ToolReady()) return;
    auto& balls = Ball::BallControl::I();
    const bool color = kind == Ball::BallType::ColorBall;
    // Any kind other than ColorBall is counted and spent as a brake ball, which is how ExplodeBall
    // from the brake button ends up here.
    if ((color ? balls.ColorBallCount() : balls.BrakeBallCount()) > 0) {
        if (color)
            BallData()->AddColorBallCount(-1);
        else
            BallData()->AddBrakeBallCount(-1);
        Launcher()->SetToolBall(kind);
    } else if (auto ui = Windows()) {
        ui->Show<BallToolUI>({engine::Box(kind)});
    }
}
}  // namespace

void MainFunUI::btnColorBall_Click() { UseOrOffer(Ball::BallType::ColorBall); }
void MainFunUI::btnBrakeBall_Click() { UseOrOffer(Ball::BallType::ExplodeBall); }

void MainFunUI::btnColorBallAdd_Click() {
    PlaySound(1001);
    // The add buttons skip the count and go straight to the offer, but obey the same readiness
    // rule.
    if (ToolReady())
        if (auto ui = Windows()) ui->Show<BallToolUI>({engine::Box(Ball::BallType::ColorBall)});
}

void MainFunUI::btnBrakeBallAdd_Click() {
    PlaySound(1001);
    if (ToolReady())
        if (auto ui = Windows()) ui->Show<BallToolUI>({engine::Box(Ball::BallType::ExplodeBall)});
}

// The purchase takes two lookups: type and parameter give the product key, and the key gives the
// platform's id. The button is not hidden here; that waits for the RemoveADSucceed message.
void MainFunUI::btnIapRemoveAD_Click() {
    PlaySound(1001);
    auto& iap = IapControl::Instance();
    const std::string key = iap.GetProductID(IapConst::IapProductType::nonComsumer, IapConst::IapProductParam::removeAD);
    const std::string platformId = iap.GetCurProductId(key);
    // A product table without the remove-ads row is a content fault: said, not silently ignored.
    if (platformId.empty()) GameFrame::CLog::Error("MainFunUI: the remove-ads product \"" + key + "\" has no platform id");
    iap.RequestBuyProduct(platformId, "", true, false);
}

// Acts only on the level where the brake ball tool opens; on other levels both show and hide
// requests are ignored.
void MainFunUI::ShowGuideMask(bool show) {
    if (LevelControl::I().LevelId() != ConfigMgr::Instance().settingConfig.tool_brakeBall_openLevel) return;
    auto* launcher = Launcher();
    if (launcher && launcher->objToolBrake) {
        const int layer = engine::LayerMask::NameToLayer(show ? "Enemy2" : "Default");
        // NameToLayer gives a negative number for an unknown layer name, and layer 0 is used in
        // that case.
        SetLayerRecursively(launcher->objToolBrake, layer < 0 ? 0 : layer);
        if (show) {
            // The button's count text ("objCount/textCount", the launcher's objToolBrake_textCount) is
            // hidden through its parent.
            if (auto count = launcher->objToolBrake->transform()->Find("objCount/textCount"))
                if (count->parent()) count->parent()->gameObject()->SetActive(false);
            if (auto finger = launcher->objToolBrake->transform()->Find("ImgFinger")) finger->gameObject()->SetActive(true);
        }
    }
    // The first child of the table camera is taken by index, so putting another child before it
    // would toggle the wrong object.
    if (launcher && launcher->tableCamera && launcher->tableCamera->transform()->childCount() > 0)
        launcher->tableCamera->transform()->GetChild(0)->gameObject()->SetActive(show);
    if (viewObject) {
        if (auto mask = viewObject->transform()->Find("ImgMask")) mask->gameObject()->SetActive(show);
    }
}

}  // namespace Proj_pemto::UI::MainMenu

// Stands outside the namespace, hence the full name starting at the global scope.
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::MainFunUI)
