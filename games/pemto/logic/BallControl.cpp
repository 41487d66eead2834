/*
 * Runs a round of a ball-merging table game: launching, pairing contact reports into merges,
 * scoring and deciding when the round ends. OnInit must come first, because it supplies ballMgr,
 * whose tableBalls list the launch, merge, layout and restart code share; InitSceneBall then
 * builds the scene across several waits and sets activeUpdate last. A launch starts a countdown
 * run by Updata, whose end loads the next ball or starts a watch that waits for the table to
 * settle. Contacts go from CollideBalls through Merge to CompoundBall. Balls are drawn from and
 * returned to one pool by GetBall and ReleaseBall.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/TransitionAnima.h"
#include "sdk/bridge/SDKToolManager.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/ToolBall.h"
#include "framework/kernel/core/FsmManager.h"

namespace Proj_pemto::Ball {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Vector3;
using GameFrame::MsgDispatcher;

// Searches depth first, testing the root itself before its children, so with duplicate names the
// first one on that path wins. A null root or a name that is not found gives an empty Ref, which
// callers have to test.
Ref<engine::Transform> FindDeep(const Ref<engine::Transform>& root, std::string_view name) {
    if (!root) return {};
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (auto found = FindDeep(root->GetChild(i), name)) return found;
    }
    return {};
}

namespace {

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }
IPlayHost& Host() { return PlayHost::Get(); }
LevelControl& Level() { return LevelControl::I(); }

}  // namespace

// A short notice with the language text of the key.
void Toast(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without a language module the key itself is shown, so a notice still appears.
    std::string text = lang ? lang->Get(key) : key;
    Log::Info("toast: " + text);
    GameFrame::SDKToolManager::ShowToast(text);
}

namespace {

}  // namespace

BallControl::BallControl() = default;
BallControl::~BallControl() = default;

void BallControl::DestroyInstance() {
    if (!HasInstance()) return;
    I().OnDispose();
    ResetInstance();
}

// Without a manager callers get a shared static list, emptied on each such call, so loops over the
// table need no null check and a ball pushed into it by mistake does not stay.
std::vector<Ref<BallView>>& BallControl::tableBalls() {
    static std::vector<Ref<BallView>> none;
    if (!ballMgr) {
        none.clear();
        return none;
    }
    return ballMgr->tableBalls;
}

int BallControl::ColorBallCount() const { return ballMgr ? ballMgr->userData.tool_colorBall : 0; }
int BallControl::BrakeBallCount() const { return ballMgr ? ballMgr->userData.tool_brekeBall : 0; }

// Puts the per-round counters back to zero before anything listens or updates. activeUpdate stays
// false here; InitSceneBall turns it on once the scene is ready.
void BallControl::OnInit() {
    LaunchBallUpdateCheck = false;
    activeUpdate = false;
    continueHitTimer = 0;
    CompoundCount = 0;
    collideBalls_.clear();
    ballMgr = GameFrame::DataManagerPool::Instance().GetModel<BallManager>();
    if (!ballMgr) {
        // Not a model of the running game: the table still plays, it is only not stored.
        Log::Error("BallControl: the ball manager is not among the saved models; the table is not stored");
        ballMgr = std::make_shared<BallManager>();
        // The substitute manager is kept from writing, so a table played on it does not reach the
        // saved data.
        ballMgr->writeLocal = false;
        ballMgr->OnInit();
    }
    Listen(true);
}

// Adds or removes the pause listener and the fixed-step handle as one unit. The listening_ flag
// makes a repeated call with the same value do nothing, so OnInit and OnDispose cannot register or
// remove twice.
void BallControl::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // The handler is kept in a member because removal has to name the same handler that was
        // added.
        pauseHandler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { OnGamePause(a); });
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
        // Pairs found in a step's contact reports merge before the next step.
        fixedHandle_ = GameFrame::UpdateManager::AddFixedHandle(GameFrame::UpdateManager::UpdateHandle([] {
            if (BallControl::HasInstance()) BallControl::I().UpdateCollideBalls();
        }));
        updateHost_ = GameFrame::UpdateManager::Instance();
    } else {
        MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
        // Only the host the handle was added to: asking for the instance after it is gone would make a new one.
        if (fixedHandle_ != 0 && updateHost_) GameFrame::UpdateManager::RemoveHandleById(fixedHandle_);
        fixedHandle_ = 0;
        updateHost_.Reset();
    }
}

// Builds the scene as a coroutine: tool state machines, table material, ball parent, then skins,
// stored balls and the level target, one after the other. activeUpdate is false until the end, so
// Updata does nothing and LaunchBall refuses while the set-up is still waiting. After each wait
// ballMgr and launcherView are tested again, because OnDispose clears both.
engine::Routine BallControl::InitSceneBall(Ref<BallLauncherView> launcher) {
    // The controller stays alive while its set-up waits, even if it is disposed meanwhile.
    std::shared_ptr<BallControl> keep = HasInstance() && &I() == this ? Shared() : nullptr;
    launcherView = launcher;
    activeUpdate = false;
    CreateToolBallFSM();
    const SettingConfig& s = Settings();
    planePhysicMat = engine::PhysicMaterial::Create("PlanePm");
    planePhysicMat->dynamicFriction = static_cast<float>(s.planePm_DynamicFIction);
    planePhysicMat->staticFriction = static_cast<float>(s.planePm_StaticFIction);
    planePhysicMat->bounciness = static_cast<float>(s.planePm_Boundless);
    // The material reaches the table only if InitGameSceneView was called before this point;
    // otherwise the plane keeps the material it has.
    if (sceneView) {
        if (auto plane = FindDeep(sceneView->transform(), "table_plane")) {
            if (auto col = plane->gameObject()->GetComponent<engine::Collider>()) col->sharedMaterial = planePhysicMat;
        }
    }
    if (!ballParent) {
        ballParent = GameObject::Create("ballParent");
        // The parent outlives scene changes, so OnDispose has to destroy it explicitly.
        engine::Object::DontDestroyOnLoad(ballParent);
    }
    ballPool.clear();
    co_await Skin::SkinControl::I().InitSkinIEnumerator();
    // Disposed while waiting: nothing more to set up.
    if (!ballMgr || !launcherView) co_return;
    co_await ballMgr->InitPlayerBallIEnumerator();
    if (!ballMgr || !launcherView) co_return;
    co_await Level().InitLevelTarget();
    if (!ballMgr || !launcherView) co_return;
    launcherView->InitLine();
    // A stored game that had already ended is restarted before play begins, so the player does not
    // come back to a finished table.
    if (Host().GameOver()) ReStart(false);
    MsgDispatcher::SendMessage(GlobalEventType::LoadingUI_Progress, {engine::Box(1.0f)});
    StartGame();
    co_await Skin::SkinControl::I().ShowBallIEnumerator(Skin::SkinControl::I().BallSkinId());
    if (!ballMgr || !launcherView) co_return;
    Host().SetEnterGame(true);
    // Set after the last wait: from here on Updata runs the timers and launches are accepted.
    activeUpdate = true;
    MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
}

void BallControl::InitGameSceneView(const Ref<GameObject>& view) {
    sceneView = view;
    Skin::SkinControl::I().InitSceneView();
}

// Takes the controller down in dependency order. Listeners go first so that no callback arrives
// halfway, and the tool state machines go before the launcher, because their owners are components
// on the launcher's tool buttons.
void BallControl::OnDispose() {
    Listen(false);
    DestroyToolBallFSM();
    if (launcherView) launcherView->Destroy();
    launcherView.Reset();
    activeUpdate = false;
    collideBalls_.clear();
    if (ballMgr) ballMgr->tableBalls.clear();
    ballPool.clear();
    // The ball parent and the prototype ball are destroyed at once; the Refs are then reset so
    // that GetBall cannot use them again.
    for (auto* go : {&ballParent, &ball}) {
        if (*go) engine::Object::DestroyImmediate(*go);
        go->Reset();
    }
    // Clearing ballMgr, like clearing launcherView above, is also what makes an InitSceneBall that
    // is still waiting stop at its next check.
    ballMgr.reset();
    ClearInstance();
}

// Advances the countdowns of the round. For launchWait_ and gameOverWait_ a negative value means
// "not running", so zero still counts as running and ends on the next call. The combo timer uses
// real time and is reduced before the pause test, so a combo can run out while the game is paused.
void BallControl::Updata(float elapseSeconds, float realElapseSeconds) {
    if (!activeUpdate) return;
    continueHitTimer -= realElapseSeconds;
    UpdateCollideBalls();
    if (paused) return;
    if (launchWait_ >= 0) {
        launchWait_ -= elapseSeconds;
        if (launchWait_ <= 0) AfterLaunchWait();
    }
    if (gameOverWait_ >= 0) {
        gameOverWait_ -= elapseSeconds;
        if (gameOverWait_ <= 0) {
            // Switched off before the settle screen opens, so the screen is opened once per game
            // over.
            gameOverWait_ = -1;
            Host().OpenSettleUI();
            MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowOver, {engine::Box(false)});
        }
    }
    // Comes after the launch wait, so a watch started by AfterLaunchWait in this call is already
    // checked in the same call. A game over found here starts its own wait, which is first reduced
    // on the next call.
    if (LaunchBallUpdateCheck) CheckSceneBall(elapseSeconds);
}

// Expects a single bool as the first argument. A message without one is logged and leaves the
// pause state as it was.
void BallControl::OnGamePause(const engine::BoxArray* args) {
    if (!args || args->empty() || !(*args)[0].Is<bool>()) {
        Log::Error("BallControl: \"GamePause\" without a bool ignored");
        return;
    }
    paused = (*args)[0].Get<bool>();
}

// Takes a ball from the pool, or makes one if the pool has none left, and returns it active with
// its physics settings applied. The caller still has to give it a number and position with Init
// and add it to tableBalls. A prototype in `ball` must carry a BallView and a Rigidbody, because
// both are used without a test.
Ref<BallView> BallControl::GetBall() {
    Ref<BallView> view;
    // Empty Refs in the pool are thrown away until a usable ball turns up or the pool is empty.
    while (!ballPool.empty() && !view) {
        view = ballPool.back();
        ballPool.pop_back();
    }
    if (!view) {
        auto parent = ballParent ? ballParent->transform() : Ref<engine::Transform>();
        Ref<GameObject> go;
        if (ball) {
            go = GameObject::Instantiate(ball, parent);
            go->SetName(ballPath);
        } else {
            go = GameObject::Create(ballPath, parent);
            go->SetTag("Player");
            // The setting is halved to get the radius: a ball_R of 2 gives a collider radius of 1.
            // The launcher halves it in the same way when it works out the height of the loaded
            // ball.
            go->AddComponent<engine::SphereCollider>()->radius = static_cast<float>(Settings().ball_R) * 0.5f;
            go->AddComponent<engine::Rigidbody>()->mass = 0.1f;
            go->AddComponent<BallView>();
        }
        go->SetActive(true);
        view = go->GetComponent<BallView>();
    }
    // Applied to pooled and new balls alike, so a reused ball follows the current drag settings
    // and carries no constraints from its last use.
    auto rb = view->gameObject()->GetComponent<engine::Rigidbody>();
    rb->useGravity = true;
    rb->constraints = engine::RigidbodyConstraints::None;
    rb->drag = static_cast<float>(Settings().ballDrag);
    rb->angularDrag = static_cast<float>(Settings().ballAngleDrag);
    view->ballType = BallType::Normal;
    view->gameObject()->SetActive(true);
    return view;
}

// Takes a ball off the table and puts it into the pool in a neutral state. The parameter hides the
// member `ball`, which is the prototype that GetBall copies.
void BallControl::ReleaseBall(const Ref<BallView>& ball) {
    if (!ball) return;
    if (ballMgr) ballMgr->Remove(ball.get());
    // An inactive ball counts as pooled. Without this test a second release would put it in the
    // pool twice, and GetBall could hand the same ball out for two places.
    if (!ball->gameObject()->activeSelf()) return;  // already in the pool
    ball->Retire();
    ball->IsInChange = false;
    ball->isFly = false;
    ball->gameObject()->SetActive(false);
    ball->transform()->SetLocalScale(Vector3(1, 1, 1));
    ball->transform()->SetRotation(engine::Quaternion::identity());
    auto rb = ball->gameObject()->GetComponent<engine::Rigidbody>();
    if (rb) {
        rb->constraints = engine::RigidbodyConstraints::None;
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
        // The mass is restored here because GetBall resets drag, gravity and constraints on a
        // reused ball but not its mass.
        rb->mass = 0.1f;
    }
    ball->ballType = BallType::Normal;
    ballPool.push_back(ball);
}

// Loads the current coming ball into the launcher as a normal ball, dropping any tool ball that
// was chosen. An unknown number falls back to the first row of the ball table; if that is missing
// too, the launcher stays as it is.
void BallControl::InitReadyBall() {
    if (!launcherView) return;
    launcherView->SetToolBall(BallType::Normal);
    int id = Host().GetLaunchBall(0);
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(id);
    if (!row) {
        Log::Error("pemto: coming ball " + std::to_string(id) + " has no ball-number row; loading ball " +
                   std::to_string(ConfigMgr::Instance().FirstBallPointId()));
        row = ConfigMgr::Instance().BallPoint(ConfigMgr::Instance().FirstBallPointId());
        if (!row) return;
    }
    Log::Info("加载一个新的发射区小球:" + row->point);
    launcherView->LoadLaunchBall(*row);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshLaunchCount);
}

// Puts a ball in the launcher, restarting the game first if no launch is left. ReStart calls back
// into this method, so restarting_ breaks the loop: if the reset game still has no launch, the
// second entry logs and stops instead of restarting without end.
void BallControl::StartGame() {
    Log::Info("上报: 游戏开始: ");
    continueHitTimer = 0;
    if (Host().LaunchCount() < 1) {
        if (restarting_) {
            Log::Error("pemto: the level gives no launch; the launcher stays empty");
            return;
        }
        ReStart(false);
        return;
    }
    // Taking a ball and releasing it straight away leaves at least one ready in the pool, so the
    // next launch need not create one.
    ReleaseBall(GetBall());
    InitReadyBall();
}

// Puts a new ball on the table and starts the launch wait. A refused launch returns false before
// anything is changed, and the launcher relies on that to reload the same ball.
bool BallControl::LaunchBall(const Vector3& position, int configId, BallType ballStateType) {
    if (!activeUpdate || paused || launchWait_ >= 0 || gameOverWait_ >= 0 || LaunchBallUpdateCheck ||
        Host().GameOver()) {
        Log::Warning("pemto: launch ignored while a launch, a game over or a pause is under way");
        return false;
    }
    if (!ConfigMgr::Instance().BallPoint(configId)) {
        Log::Error("pemto: launch of unknown ball number " + std::to_string(configId) + " ignored");
        return false;
    }
    Log::Info("发射小球");
    Level().ScreenShake(ShakeType::Middle);
    auto view = GetBall();
    view->Init(configId, position);
    view->SetBallType(ballStateType);
    view->Launch(static_cast<float>(Settings().launchSpeed));
    Host().LaunchBall();
    ballMgr->tableBalls.push_back(view);
    // A negative cooldown would read as "no wait running" and AfterLaunchWait would not be called,
    // so it is raised to zero.
    launchWait_ = std::max(0.0f, static_cast<float>(Settings().launchCD));
    return true;
}

// Decides what follows a launch. With no launches left, or with the line rule on and some ball not
// yet over the line, it starts the settling watch and loads no ball; otherwise the next ball is
// loaded at once.
void BallControl::AfterLaunchWait() {
    launchWait_ = -1;
    if (Host().LaunchCount() < 1) {
        LaunchBallUpdateCheck = true;
        return;
    }
    if (Host().ABProcess_OverLineIsEnd()) {
        Log::Info("开始判断是否撞线");
        CheckOverLine();
        if (!IsOverLine) {
            Log::Info("碰到了线");
            LaunchBallUpdateCheck = true;
            return;
        }
    }
    ReleaseBall(GetBall());
    Log::Info("没有碰到线：释放");
    InitReadyBall();
}

// IsOverLine ends up true when no active table ball is still short of the line, which includes an
// empty table. One active ball with isOverLine unset is enough to make it false.
void BallControl::CheckOverLine() {
    IsOverLine = true;
    for (const auto& b : tableBalls()) {
        if (b && b->gameObject()->activeInHierarchy() && !b->isOverLine) IsOverLine = false;
    }
}

// The settling watch: it waits until the balls are slow enough or overTime has passed, then picks
// one of three outcomes. The round goes on through StartGame, the launcher is loaded again, or the
// game ends.
void BallControl::CheckSceneBall(float dt) {
    // The target raise lifts every ball off the table: the watch holds until they are down.
    if (!Level().IsCompleteUpTarget) return;
    timer += dt;
    float stop = static_cast<float>(Settings().ballStopMinSpeed);
    allBallStop = true;
    for (const auto& b : tableBalls()) {
        // The setting is compared with the squared speed, which avoids a square root: a value of
        // 0.04 stands for a speed of 0.2.
        if (b && b->ballRigidbody && b->ballRigidbody->velocity().sqrMagnitude() > stop) allBallStop = false;
    }
    // The time-out ends the watch even if a ball keeps moving, so a jittering ball cannot hold up
    // the round.
    if (!allBallStop && timer < overTime) return;
    if (Host().LaunchCount() > 0) {
        if (!Host().ABProcess_OverLineIsEnd()) {
            Host().SetGameOver(false);
            LaunchBallUpdateCheck = false;
            timer = 0;  // every watch has its own time-out
            StartGame();
            return;
        }
        // The verdict taken when the launch wait ended decides: a ball on the line then ends the
        // game once the balls have settled, wherever it has rolled since.
        if (IsOverLine) {
            Log::Info("没有碰到线");
            LaunchBallUpdateCheck = false;
            timer = 0;
            // Only a watch started on the last launch gets here (merges gave launches back while
            // it ran): the launcher is loaded again, never left empty.
            InitReadyBall();
            return;
        }
        Log::Info("碰到了线");
    }
    timer = 0;
    LaunchBallUpdateCheck = false;
    GameOver();
}

// Saves the result, blocks the launcher and starts a two-second wait, after which Updata opens the
// settle screen. ReStart and Relive both cancel this wait.
void BallControl::GameOver() {
    Host().SaveGameOver();
    if (launcherView) launcherView->IsReadyLaunch = false;
    Host().PauseTask(true);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowOver, {engine::Box(true)});
    gameOverWait_ = 2.0f;
}

void BallControl::CollideBalls(BallView* view, BallView* other, BallType kind) {
    if (!view || !other || view == other) return;
    // Both balls of a contact report it; the second report pairs them. A report whose partner
    // has not reported waits for the rest of the step's reports, then is dropped, so a contact
    // only one of its balls takes up never pairs with the report of another contact.
    for (size_t i = 0; i < collideBalls_.size(); ++i) {
        Pair& p = collideBalls_[i];
        // A ball may report the same contact repeatedly; without this test the list would fill
        // with copies of a report still waiting for its partner.
        if (p.a.get() == view && p.b.get() == other) return;  // the same ball again: one report
        if (p.a.get() != other || p.b.get() != view) continue;
        // Copied before the erase, which would leave p dangling. The copy also holds Refs to both
        // balls while the merge runs.
        Pair first = p;
        collideBalls_.erase(collideBalls_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!first.a || !first.b) return;
        BallView& a = *first.a;
        BallView& b = *first.b;
        // Still as they were when they reported: live, on the table, not taken by another merge.
        if (!a.isInit || !b.isInit || !a.gameObject()->activeInHierarchy() || !b.gameObject()->activeInHierarchy() ||
            a.ballType == BallType::Lock || b.ballType == BallType::Lock) {
            return;
        }
        // Normal merges need two equal numbers of at most 10. Two balls numbered 10 merge, while
        // two numbered 11 stay as they are; other kinds skip this test.
        if (kind == BallType::Normal && (a.ballPointId != b.ballPointId || a.ballPointId > 10)) return;
        Merge(a, b, kind);
        return;
    }
    collideBalls_.push_back({view->SelfRef<BallView>(), other->SelfRef<BallView>(), kind});
}

// Flips between 0 and 1 on each call: starting from 0, the first call returns false, the second
// true, the third false again.
bool BallControl::IsCollideDouble() {
    collideBallCount = collideBallCount == 0 ? 1 : 0;
    return collideBallCount == 0;
}

void BallControl::UpdateCollideBalls() {
    // Reports of the last step still waiting for their partner are dropped.
    collideBalls_.clear();
}

// Joins two balls into one. The higher ball stays and changes, the other goes back to the pool,
// and the one that stays is then pushed towards the nearest table ball with the same number, if
// there is one.
void BallControl::Merge(BallView& a, BallView& b, BallType kind) {
    const SettingConfig& s = Settings();
    // A colour ball takes the number of its partner, so n is the number being merged and not the
    // result.
    int n = a.ballType == BallType::ColorBall ? b.ballPointId : a.ballPointId;
    if (n > Host().BallMaxId()) Host().SetBallMaxId(n);
    Vector3 va = a.ballRigidbody->velocity(), vb = b.ballRigidbody->velocity();
    // The cut is a percentage taken off the summed velocity: with a cut of 20, velocities of 3 and
    // 2 along one axis give 5 * 0.8 = 4.
    Vector3 v = (va + vb) * (static_cast<float>(100 - s.ball_same_SpeedCut) / 100.0f);
    Vector3 pa = a.transform()->position(), pb = b.transform()->position();
    Vector3 m = (pa + pb) * 0.5f + Vector3(0, -1, 0);
    if (kind == BallType::Normal) PlayFx::ShowEffect(EffectDefine::Ball_Compound_Normal, m);
    if (kind == BallType::ColorBall) PlayFx::ShowEffect(EffectDefine::Ball_Compound_Color, m);
    // Locked before anything else happens, so a further contact report on either ball is turned
    // away by CollideBalls while this merge is under way.
    a.ballType = BallType::Lock;
    b.ballType = BallType::Lock;
    // At equal height ball a stays.
    BallView& S = pa.y >= pb.y ? a : b;
    BallView& O = pa.y >= pb.y ? b : a;
    S.IsInChange = true;
    S.ChangeState(S.transform()->position(), v, n);
    ReleaseBall(O.SelfRef<BallView>());
    Vector3 sp = S.transform()->position();
    BallView* target = nullptr;
    float best = 0;
    for (const auto& t : tableBalls()) {
        if (!t || t.get() == &S || !t->isInit || t->ballPointId != S.ballPointId) continue;
        float d = (t->transform()->position() - sp).sqrMagnitude();
        // At equal distance the later ball in the list wins.
        if (!target || d <= best) {
            target = t.get();
            best = d;
        }
    }
    Vector3 d;
    if (target) {
        S.ballRigidbody->SetVelocity(Vector3::zero());
        d = target->transform()->position() - sp;
        float maxDis = static_cast<float>(s.pmt_Compound_maxDis);
        // Limits the distance, not the direction: with a maximum of 4, an offset of length 10 is
        // scaled by 0.4. The rate is applied after that, and the upward part is then replaced by a
        // fixed setting.
        if (d.magnitude() > maxDis && d.magnitude() > 0) d = d * (maxDis / d.magnitude());
        d = d * static_cast<float>(s.pmt_Compound_rate);
        d.y = static_cast<float>(s.pmt_Compound_target);
    } else {
        d = Vector3(0, static_cast<float>(s.pmt_Compound_noTarget), 0);
    }
    S.ballRigidbody->AddForceAtPosition(d, Vector3(0, 0, -0.3f), engine::ForceMode::Impulse);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowScoreTip, {engine::Box(sp), engine::Box(n)});
    Level().ScreenShake(ShakeType::Middle);
    // Read before CompoundBall, which may move the target on; the comparison below depends on the
    // old value.
    const int targetBefore = Level().TargetBallId();
    CompoundBall(n);
    // The merge made the target ball and the payout moved the target on. Play goes straight on
    // (the raise presentation is not part of the flow): the target display and the table balls
    // are dressed for the new target where they stand.
    if (Level().TargetBallId() != targetBefore) {
        Level().RefreshTargetBallMesh(0);
        Level().RefreshTargetBallMat(0);
        if (ballMgr) ballMgr->RefreshSceneBall();
    }
}

// Pays out one merge: combo count, sound, score, then the messages for tasks and display. The
// argument is the number that was merged; score and task messages use the number it turns into.
void BallControl::CompoundBall(int compoundBallId) {
    ConfigMgr& cfg = ConfigMgr::Instance();
    // The combo grows while the timer is above zero and otherwise starts again at 1. Each merge
    // refills the timer, so a chain lasts as long as the gaps stay shorter than ContinueHit_time.
    CompoundCount = continueHitTimer > 0 ? CompoundCount + 1 : 1;
    continueHitTimer = static_cast<float>(cfg.settingConfig.ContinueHit_time);
    int up = GetBallUpId(compoundBallId);
    const ContinueHitConfig* combo = nullptr;
    auto it = cfg.dicContinueHit.find(CompoundCount);
    if (it != cfg.dicContinueHit.end()) {
        combo = it->second.get();
    } else if (!cfg.dicContinueHit.empty()) {
        // A count with no row of its own uses the last row, so long chains keep the final
        // multiplier and sound.
        combo = (cfg.dicContinueHit.end() - 1)->second.get();
    }
    GameFrame::UserDataPrefs::OnSave();
    GameFrame::DataManagerPool::Instance().SaveData(true);
    if (combo) PlayFx::PlaySound(combo->audioId);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ContinueHit, {engine::Box(CompoundCount)});
    const BallPointConfig* row = cfg.BallPoint(up);
    // A row score of 8 with a multiplier of 3 adds 24. A missing ball row adds nothing, and a
    // missing combo row multiplies by 1.
    Host().AddPlayerScore((row ? row->score : 0) * (combo ? combo->mul : 1));
    Host().ConmpoundBall(up);
    Level().CompoundBall();
    MsgDispatcher::SendMessage(GlobalEventType::BallTask_TargetBall, {engine::Box(up)});
    MsgDispatcher::SendMessage(GlobalEventType::BallTask_CompoundCount);
}

// The next number, held at the last one in the table: with 11 as the last, 10 becomes 11 and 11
// stays 11.
int BallControl::GetBallUpId(int ballPointId) const {
    int last = ConfigMgr::Instance().LastBallPointId();
    return last >= ballPointId + 1 ? ballPointId + 1 : last;
}

// Scales repeat every 11 numbers: 1 looks up key 0, 11 looks up key 10 and 12 is back at key 0. A
// key without a row gives scale 1.
float BallControl::GetBallScale(int ballPointId) const {
    auto& scales = ConfigMgr::Instance().dicBallScale;
    auto it = scales.find((ballPointId - 1) % 11);
    return it == scales.end() ? 1.0f : static_cast<float>(it->second->scale);
}

// Counts down from the current target: with target 11, an offset of 3 gives the row of ball 8. The
// result can be null when no such row exists.
const BallPointConfig* BallControl::GetPointByTargetOffset(int offset) const {
    return ConfigMgr::Instance().BallPoint(Level().TargetBallId() - offset);
}

// Offsets lie in the table plane, with left and right along x and up and down along z. A diagonal
// moves by h on both axes, so h = 2.25 for LeftUp gives (-2.25, 0, 2.25).
Vector3 BallControl::GetPosOffset(BallOffsetDir dir, float h) {
    switch (dir) {
        case BallOffsetDir::Up: return {0, 0, h};
        case BallOffsetDir::Down: return {0, 0, -h};
        case BallOffsetDir::Left: return {-h, 0, 0};
        case BallOffsetDir::Right: return {h, 0, 0};
        case BallOffsetDir::LeftUp: return {-h, 0, h};
        case BallOffsetDir::LeftDown: return {-h, 0, -h};
        case BallOffsetDir::RightUp: return {h, 0, h};
        case BallOffsetDir::RightDown: return {h, 0, -h};
        case BallOffsetDir::None: break;
    }
    return Vector3::zero();
}

// Starts a new game on the same scene and needs ballMgr to be set. Waits, watch and contact
// reports are cancelled before the table is emptied, so nothing from the old game fires into the
// new one; the start layout is placed before StartGame loads the launcher.
void BallControl::ReStart(bool isUseItem) {
    Host().SetGameOver(false);
    Host().ReportFail();
    Host().SetReadyStartBlock(true);
    Host().ReportStartLevel();
    launchWait_ = -1;
    gameOverWait_ = -1;
    LaunchBallUpdateCheck = false;
    collideBalls_.clear();
    if (launcherView) {
        launcherView->ResetLauncher();
    }
    Host().StopTask();
    if (launcherView) launcherView->IsReadyLaunch = false;
    ballMgr->ResetTableBall();
    Host().SetCompoundTopBallCount(0);
    if (launcherView) launcherView->ChanageTable(0);
    Host().ResetPlayerData(isUseItem);
    // The target display is dressed once the new game's target is set (a game without the start
    // prop goes back to the start target).
    Level().RefreshTargetBallMesh(0);
    Level().RefreshTargetBallMat(0);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
    ABProcess_StartBlock(true);
    restarting_ = true;
    StartGame();
    restarting_ = false;
}

void BallControl::Relive() {
    float limit = static_cast<float>(Settings().Ver1_4_Relive_DeletePosZ);
    // The balls are collected first and released afterwards, because ReleaseBall takes them out of
    // the list this loop walks over.
    std::vector<Ref<BallView>> near;
    for (const auto& b : tableBalls()) {
        if (b && b->transform()->position().z < limit) near.push_back(b);
    }
    for (const auto& b : near) ReleaseBall(b);
    Host().SetGameOver(false);
    Level().RefreshTargetBallMesh(0);
    Level().RefreshTargetBallMat(0);
    launchWait_ = -1;
    gameOverWait_ = -1;
    LaunchBallUpdateCheck = false;
    collideBalls_.clear();
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_Refresh_LevelScore);
    Host().ReportRevive();
    Host().PauseTask(false);
    StartGame();
}

// Chooses the start layout when that feature is on. With a condition of 3, restarts that find the
// count at 0, 1 or 2 raise it and get a random layout, and one that finds 3 gets a configured
// layout.
void BallControl::ABProcess_StartBlock(bool isRestart) {
    if (!Host().ABProcess_StartBlock()) return;
    if (isRestart && Host().RestartCount() >= Settings().RestartCountCondition) {
        Log::Info("达到配置刷新条件");
        Refresh_StartBlockByConfig();
        return;
    }
    // The count stops at the largest int instead of overflowing.
    if (isRestart && Host().RestartCount() < std::numeric_limits<int>::max()) Host().SetRestartCount(Host().RestartCount() + 1);
    Refresh_StartBlockByRandom();
}

void BallControl::Refresh_StartBlockByRandom() {
    std::vector<Vector3> points;
    // Gives x = -6.8, -2.3, 2.2 and 6.7 and z = 11 and 6.5, so 8 points in all. The drop height is
    // random, so the balls do not land together.
    for (float x = -6.8f; x <= 6.8f; x += 4.5f) {
        for (float z = 11.0f; z > 5.0f; z -= 4.5f) {
            points.emplace_back(x, static_cast<float>(RandomHelper::Random(20, 35)), z);
        }
    }
    for (int i : RandomHelper::RandomGetNum(5, static_cast<int>(points.size()))) {
        int number = Host().ABProcess_GetRandomPoint();
        auto view = GetBall();
        view->Init(number, points[static_cast<size_t>(i)]);
        view->SetBallType(BallType::Normal);
        ballMgr->tableBalls.push_back(view);
    }
}

// Tells whether each ball a row names would exist for the current target. Cells are offsets below
// the target: with target 11 and lowest ball 1, an offset of 10 gives ball 1 and passes, while 11
// gives 0 and rejects the row. Empty and zero cells are skipped.
bool BallControl::AllConfigIdIsUnderTarget(const RestartRefreshPointConfig& row) const {
    if (row.pointArray.size() == 1 && row.pointArray[0] == "#") return true;
    int lowest = ConfigMgr::Instance().FirstBallPointId();
    for (const auto& line : row.pointArray) {
        size_t start = 0;
        std::string cells = line;
        // Stacked cells are flattened into ordinary ones, because height plays no part in this
        // test.
        for (char& c : cells) {
            if (c == '/') c = ',';
        }
        while (start <= cells.size()) {
            size_t end = cells.find(',', start);
            if (end == std::string::npos) end = cells.size();
            int v = std::atoi(cells.substr(start, end - start).c_str());
            if (v != 0 && Level().TargetBallId() - v < lowest) return false;
            start = end + 1;
        }
    }
    return true;
}

const RestartRefreshPointConfig* BallControl::GetRestartRefreshPointConfigByWeight() {
    ConfigMgr& cfg = ConfigMgr::Instance();
    // Only rows that pass the target check take part, so the draw always ends.
    std::vector<const RestartRefreshPointConfig*> rows;
    std::vector<int> weights;
    for (const auto& [id, row] : cfg.dicRestartRefreshPoint) {
        if (!AllConfigIdIsUnderTarget(*row)) continue;
        // Both lists grow together, so the index drawn from weights also names the row.
        rows.push_back(row.get());
        weights.push_back(row->weight);
    }
    int i = RandomHelper::GetRandomWeight(weights);
    if (i < 0) return nullptr;
    Log::Info("达到配置刷新条件:选取的：" + std::to_string(rows[static_cast<size_t>(i)]->id));
    return rows[static_cast<size_t>(i)];
}

bool BallControl::Refresh_StartBlockByConfig() {
    std::vector<Vector3> points;
    // Gives z = 12, 7.5, 3 and -1.5 with four x values each. PlaceBlock reads the 16 points as 4 *
    // row + column, so z has to stay the outer loop.
    for (float z = 12.0f; z > -2.0f; z -= 4.5f) {
        for (float x = -6.8f; x <= 6.8f; x += 4.5f) {
            points.emplace_back(x, static_cast<float>(RandomHelper::Random(20, 35)), z);
        }
    }
    const RestartRefreshPointConfig* row = GetRestartRefreshPointConfigByWeight();
    if (!row) {
        Log::Error("pemto: no start layout row fits target " + std::to_string(Level().TargetBallId()) +
                   "; the game starts with an empty table");
        return false;
    }
    if (row->pointArray.size() == 1 && row->pointArray[0] == "#") {
        Refresh_StartBlockByRandom();
        return true;
    }
    PlaceBlock(row->pointArray, row->posArray, points, 4.5f);
    Host().AppendComingBalls(row->ResPointIds);
    return true;
}

namespace {
// Keeps empty fields, so positions are not shifted: "1,,3" gives three parts with an empty one in
// the middle, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
// Text that is empty, out of range or followed by other characters gives 0, which PlaceBlock reads
// as an empty cell: "3" is 3 and "3a" is 0.
int ToInt(const std::string& s) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        return used == s.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

// Places balls from a layout of at most 4 rows by 4 columns. Commas separate columns and slashes
// the balls stacked in one cell, and the offset matrix is read with the same structure. With
// target 11, the cell "2/3" places ball 9 and, 10 units higher, ball 8.
void BallControl::PlaceBlock(const std::vector<std::string>& ballIDMatrix,
                             const std::vector<std::string>& posOffsetMatrix,
                             const std::vector<Vector3>& standardPos, float width) {
    for (size_t i = 0; i < ballIDMatrix.size() && i < 4; ++i) {
        auto cells = Split(ballIDMatrix[i], ',');
        std::vector<std::string> dirCells;
        if (i < posOffsetMatrix.size()) dirCells = Split(posOffsetMatrix[i], ',');
        for (size_t j = 0; j < cells.size() && j < 4; ++j) {
            auto stack = Split(cells[j], '/');
            std::vector<std::string> dirs;
            if (j < dirCells.size()) dirs = Split(dirCells[j], '/');
            for (size_t k = 0; k < stack.size(); ++k) {
                int v = ToInt(stack[k]);
                if (v == 0) continue;
                int number = Level().TargetBallId() - v;
                if (!ConfigMgr::Instance().BallPoint(number)) {
                    Log::Error("pemto: start layout names ball " + std::to_string(number) + " with no row; skipped");
                    continue;
                }
                // A missing direction counts as 0, and values outside 0 to 8 are brought back to 0
                // before the cast to the enum.
                int dir = k < dirs.size() ? ToInt(dirs[k]) : 0;
                if (dir < 0 || dir > 8) dir = 0;
                size_t index = 4 * i + j;
                if (index >= standardPos.size()) continue;
                // Half the grid spacing is used as the offset, so a shifted ball sits midway
                // between two points. The height follows k, so a skipped cell in a stack still
                // takes up its level.
                Vector3 pos = standardPos[index] + GetPosOffset(static_cast<BallOffsetDir>(dir), width / 2) +
                              Vector3(0, 10.0f * static_cast<float>(k), 0);
                auto view = GetBall();
                view->Init(number, pos);
                view->SetBallType(BallType::Normal);
                ballMgr->tableBalls.push_back(view);
            }
        }
        Log::Info("摆放行: " + std::to_string(i + 1) + "/" + std::to_string(ballIDMatrix.size()));
    }
}

// Works out the state from the class of the machine's current state. A missing machine or an
// unrecognised state counts as closed, and kinds other than ColorBall read the brake machine.
ToolBallState BallControl::ToolState(BallType tool) const {
    const auto& fsm = tool == BallType::ColorBall ? Fsm_tool_colorBall : Fsm_tool_brakeBall;
    auto* state = fsm ? fsm->CurrentState() : nullptr;
    if (dynamic_cast<ToolBall_Count*>(state)) return ToolBallState::ToolBall_Count;
    if (dynamic_cast<ToolBall_Gold*>(state)) return ToolBallState::ToolBall_Gold;
    if (dynamic_cast<ToolBall_None*>(state)) return ToolBallState::ToolBall_None;
    return ToolBallState::ToolBall_Close;
}

// Finds the first component on the button that also implements IToolBall. The pointer is not
// owned: it stays valid only as long as that component.
IToolBall* BallControl::ToolOwner(const Ref<GameObject>& button) {
    if (!button) return nullptr;
    for (const auto& c : button->GetComponents<engine::Component>()) {
        if (auto* owner = dynamic_cast<IToolBall*>(c.get())) return owner;
    }
    return nullptr;
}

void BallControl::CreateToolBallFSM() {
    // Existing machines go first, so the same names can be created again when the scene is set up
    // a second time.
    DestroyToolBallFSM();
    auto fsms = GameFrame::GameFrameEntry::GetModule<GameFrame::FsmManager>();
    if (!fsms || !launcherView) return;
    auto make = [&](const char* name, const Ref<GameObject>& button) -> std::shared_ptr<GameFrame::IFsm<IToolBall>> {
        IToolBall* owner = ToolOwner(button);
        if (!owner) {
            // A button without the behaviour leaves that one machine null; the other is still
            // made, and ToolState reports the missing one as closed.
            Log::Error(std::string("BallControl: the tool button of ") + name + " has no button behaviour");
            return nullptr;
        }
        auto fsm = fsms->CreateFsm<IToolBall>(name, owner,
                                              {std::make_shared<ToolBall_Close>(), std::make_shared<ToolBall_Count>(),
                                               std::make_shared<ToolBall_Gold>(), std::make_shared<ToolBall_None>()});
        fsm->Start<ToolBall_Close>();
        return fsm;
    };
    Fsm_tool_colorBall = make("Fsm_tool_colorBall", launcherView->objToolColor);
    Fsm_tool_brakeBall = make("Fsm_tool_brakeBall", launcherView->objToolBrake);
    MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
}

void BallControl::DestroyToolBallFSM() {
    auto fsms = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>();
    for (auto* fsm : {&Fsm_tool_colorBall, &Fsm_tool_brakeBall}) {
        // Looked up by its own name in the module, and the local pointer is dropped even when the
        // module is gone.
        if (*fsm && fsms) fsms->DestroyFsm<IToolBall>((*fsm)->Name());
        fsm->reset();
    }
}

// Leaves for another game of the collection: input is shut off first, then the change runs through
// the curtain if there is one, or directly.
void BallControl::Destroy(const std::string& gameName) {
    if (gameName == GameCollectionConst::nelkGameName) Host().SetGameCollectionOpened();
    activeUpdate = false;
    if (launcherView) {
        launcherView->IsReadyLaunch = false;
        launcherView->CanLaunch = false;
    }
    collectionGameName = gameName;
    // The closure carries its own copy of the name and does not capture this, so it can still run
    // after the controller is gone.
    auto change = [name = collectionGameName] { PlayHost::Get().StartCollectionGame(name); };
    if (auto curtain = GameFrame::TransitionAnima::I()) {
        curtain->Hide(engine::Action<>(change));
    } else {
        change();
    }
}

}  // namespace Proj_pemto::Ball
