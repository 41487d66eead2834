/*
 * Prepares the target-ball display, answers play events and drives the raise of the target ball.
 * InitLevelTarget collects the scene objects from the launcher, and later steps skip those that
 * are missing. UpTargetAnima shuts the IsCompleteUpTarget gate, plays its tweens between timed
 * waits and finally sets activeUpdate. From then on Updata runs UpdateBallDown on each call until
 * the table balls rest or completeTime passes, which opens the gate again. Level state, currency
 * and reports go through the play host, while tool counts live in the ball manager.
 */
#include "games/pemto/logic/LevelControl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/Text3D.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_pemto::Level {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Vector3;
using GameFrame::MsgDispatcher;

namespace {
const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }
IPlayHost& Host() { return PlayHost::Get(); }

// Waits for the end of two frames, so the main guide is hidden only after the call that started
// this routine has finished its own guide messages.
engine::Routine WaitNextCloseGuide() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Show, {engine::Box(false)});
}

// Null without a ball control or before it has a launcher view, so callers test the result.
Ball::BallLauncherView* Launcher() {
    return Ball::BallControl::HasInstance() ? Ball::BallControl::I().launcherView.get() : nullptr;
}
}  // namespace

long long LevelConst::GetShakeTime(ShakeType type) {
    const SettingConfig& s = Settings();
    switch (type) {
        case ShakeType::High: return s.shakeHighTime;
        case ShakeType::Middle: return s.shakeMiddleTime;
        default: return s.shakeLowTime;
    }
}

LevelControl::LevelControl() {
    completeTime = 8.0f;
    hitCD = 0.1f;
}

void LevelControl::OnInit() {
    int special = engine::LayerMask::NameToLayer(GameDefine::special_collider_layerName);
    // Every layer but the special one: for layer 8 the mask is ~256, with bit 8 alone cleared. A
    // negative index, for which the shift would be undefined, gives a mask of all layers.
    boxNearColliderLayerMask = special >= 0 ? ~(1 << special) : ~0;
    isInToolGuide = false;
    ballMgr = GameFrame::DataManagerPool::Instance().GetModel<Ball::BallManager>();
    IsCompleteUpTarget = true;
    activeUpdate = false;
    std::fill(std::begin(hitAudios), std::end(hitAudios), AudioDefine::Compose_01);
    // The handler is kept in a member because OnDispose passes the same one to
    // RemoveEventListener. It captures this, so it must not outlive the controller.
    pauseHandler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { PauseGame(a); });
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
    hit_minRelativeSpeed = Settings().hit_minRelativeSpeed;
    // A fraction in launchSpeed is dropped before the multiplication: 2.9 counts as 2.
    hit_maxRelativeSpeed = Settings().hit_maxRelativeSpeed_X * static_cast<int>(Settings().launchSpeed);
    // Starts with the cooldown already served, so the first impact can sound at once.
    hitTimer = hitCD;
}

void LevelControl::Updata(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    // The hit cooldown runs on real time, so a scaled game clock does not stretch it. A negative
    // step counts as zero and cannot turn the timer back.
    hitTimer += std::max(0.0f, realElapseSeconds);
    if (activeUpdate) UpdateBallDown();
}

void LevelControl::OnDispose() {
    activeUpdate = false;
    // The template was marked DontDestroyOnLoad, so no scene change removes it and it has to be
    // destroyed here.
    if (compoundBallAnima) engine::Object::DestroyImmediate(compoundBallAnima);
    compoundBallAnima.Reset();
    ballMgr.reset();
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
    // Comes last, as dropping the instance may release the last owner of this object.
    ClearInstance();
}

int LevelControl::LevelId() const { return Host().LevelId(); }
int LevelControl::TargetBallId() const { return Host().TargetBallId(); }

void LevelControl::StarGame() {
    Host().SetFirstGameOver();
    PlayFx::PlaySound(AudioDefine::CommonBtn_click);
    if (auto users = GameFrame::AppUserManager::Instance()) users->CloseAntiAddiction();
    Host().InitTask();
    // Called on each start; it returns by itself on levels other than the guide's and once the
    // guide is finished.
    ShowToolGuide(true);
    Host().ReportStartLevel();
    if (Host().IsStartGameCollection() && !Host().IsOpenGameCollection() && Host().ABProcess_IsOpenCollection()) {
        Host().OpenNeltStartUI();
    }
}

void LevelControl::ShowToolGuide(bool show) {
    // Falls back to the ball control's manager while this controller holds none, as before OnInit
    // or after OnDispose.
    auto mgr = ballMgr ? ballMgr : (Ball::BallControl::HasInstance() ? Ball::BallControl::I().ballMgr : nullptr);
    if (!mgr || LevelId() != Settings().tool_brakeBall_openLevel || mgr->IsFinishToolGuide()) return;
    isInToolGuide = show;
    if (show) {
        // The guide needs a tool to use: a player with none gets one, and a player with one or
        // more keeps the count unchanged.
        if (mgr->userData.tool_brekeBall < 1) mgr->AddBrakeBallCount(1);
        GameFrame::UpdateManager::Instance()->StartCoroutine(WaitNextCloseGuide());
    }
    if (auto* l = Launcher(); l && l->objToolBrake) {
        if (auto finger = l->objToolBrake->transform()->Find("ImgFinger")) finger->gameObject()->SetActive(show);
    }
    // Hiding the guide marks it finished, and the check at the top then turns later calls away, so
    // a finished guide does not come back.
    mgr->SetFinishToolGuide(!show);
    MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Tool, {engine::Box(show)});
}

void LevelControl::PauseGame(const engine::BoxArray* args) {
    // The message must carry a bool as its first value; other payloads are logged and dropped
    // before Get is reached.
    if (!args || args->empty() || !(*args)[0].Is<bool>()) {
        Log::Error("LevelControl: \"GamePause\" without a bool ignored");
        return;
    }
    // A pause before the level start has been reported is ignored, so the reports never hold a
    // pause without its level.
    if (!Host().IsReportStartLevel()) return;
    Host().ReportPauseGame((*args)[0].Get<bool>());
}

engine::Routine LevelControl::InitLevelTarget() {
    // The controller stays alive while the routine waits, even if it is disposed meanwhile.
    std::shared_ptr<LevelControl> keep = HasInstance() && &I() == this ? Shared() : nullptr;
    if (Skin::SkinControl::HasInstance()) table = Skin::SkinControl::I().table_pat;
    if (auto* l = Launcher()) {
        ballLaunch = l->gameObject();
        targetBall = l->targetBall;
        textTargetScore = l->textTargetScore;
        // A floor already set by Init3DUI is kept; the launcher's floor only fills the gap.
        if (!targetBall_Floor) targetBall_Floor = l->targetBall_Floor;
    }
    RefreshTargetBallMesh(0);
    RefreshTargetBallMat(0);
    // Loading finishes in a callback, so the flag is tested along with the template: otherwise a
    // second set-up during the wait would load the prefab twice.
    if (!compoundBallAnima && !loadingAnima_) LoadCompoundBallAnima();
    co_await engine::NextFrame();
}

void LevelControl::LoadCompoundBallAnima() {
    if (!GameFrame::GameFrameEntry::HaveModule<GameFrame::AssetbundleModule>()) {
        Log::Warning("LevelControl: no asset bundles in this run; the raise plays without its clip");
        return;
    }
    loadingAnima_ = true;
    // The callback holds only a weak pointer, so a pending load does not keep the controller
    // alive. If the controller is gone when the prefab arrives, the object has no owner and is
    // destroyed.
    std::weak_ptr<LevelControl> self = Shared();
    GameFrame::LoadHelper::LoadPrefab(kCompoundBallAnima, [self](int, Ref<GameObject> anima) {
        auto me = self.lock();
        if (!me) {
            if (anima) engine::Object::Destroy(anima);
            return;
        }
        // Cleared even when the load gave nothing, so a later InitLevelTarget can try again.
        me->loadingAnima_ = false;
        if (!anima) return;
        // Kept as the template of every raise: inactive, across the table scenes.
        anima->SetActive(false);
        engine::Object::DontDestroyOnLoad(anima);
        me->compoundBallAnima = anima;
    });
}

float LevelControl::RaiseClipLength(const Ref<GameObject>& anima) {
    auto player = anima ? anima->GetComponent<engine::Animation>() : Ref<engine::Animation>();
    return player && player->clip ? player->clip->length : 0.0f;
}

void LevelControl::RefreshTargetBallMat(int skinId) {
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(TargetBallId());
    if (!row) {
        Log::Error("LevelControl: target ball " + std::to_string(TargetBallId()) + " has no ball-number row");
        return;
    }
    // The look and the number are independent: without a skin control or a model the text below is
    // still updated.
    if (targetBall && Skin::SkinControl::HasInstance()) {
        auto model = Skin::SkinControl::I().GetBallModel(row->skinId, skinId);
        auto mine = targetBall->GetComponent<engine::MeshRenderer>();
        auto theirs = model ? model->GetComponent<engine::MeshRenderer>() : Ref<engine::MeshRenderer>();
        if (mine && theirs) mine->sharedMaterials = theirs->sharedMaterials;
    }
    if (textTargetScore) {
        if (auto t = textTargetScore->GetComponent<Text3D>()) t->SetText(row->point);
    }
}

// Stays silent when the row is missing, since RefreshTargetBallMat, which both callers run right
// after it, logs that case.
void LevelControl::RefreshTargetBallMesh(int skinId) {
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(TargetBallId());
    if (!row || !targetBall || !Skin::SkinControl::HasInstance()) return;
    auto model = Skin::SkinControl::I().GetBallModel(row->skinId, skinId);
    auto mine = targetBall->GetComponent<engine::MeshFilter>();
    auto theirs = model ? model->GetComponent<engine::MeshFilter>() : Ref<engine::MeshFilter>();
    if (mine && theirs) mine->sharedMesh = theirs->sharedMesh;
}

// A text without a parent leaves the earlier floor in place.
void LevelControl::Init3DUI(const Ref<GameObject>& highestScoreText) {
    if (highestScoreText && highestScoreText->transform()->parent()) {
        targetBall_Floor = highestScoreText->transform()->parent()->gameObject();
    }
}

void LevelControl::ScreenShake(ShakeType type, long long ms) {
    // Zero means the time set for this strength in the settings.
    if (ms == 0) ms = LevelConst::GetShakeTime(type);
    if (!Host().IsOpenShake()) return;
    vibrations.emplace_back(ms, type);
    // Keeps the newest 64 entries: the 65th pushes out the oldest, so the list cannot grow through
    // a long session.
    if (vibrations.size() > 64) vibrations.erase(vibrations.begin());
    GameFrame::SDKToolManager::VibrateStatic(ms, static_cast<int32_t>(type));
}

void LevelControl::AddLevelReward(const std::vector<RewardItemData>& rewards, int mul) {
    auto mgr = ballMgr ? ballMgr : (Ball::BallControl::HasInstance() ? Ball::BallControl::I().ballMgr : nullptr);
    for (const auto& r : rewards) {
        auto it = ConfigMgr::Instance().dicItem.find(r.id);
        if (it == ConfigMgr::Instance().dicItem.end()) {
            // An unknown item skips only its own entry; the remaining rewards are still paid.
            Log::Error("LevelControl: reward item " + std::to_string(r.id) + " has no item row; nothing granted");
            continue;
        }
        const ItemConfig& item = *it->second;
        GameFrame::CLog::LogByColor(engine::Color::green(),
                                    "过关奖励：" + std::to_string(item.type) + ":" + std::to_string(item.sub));
        // The multiplier applies to each reward: a count of 3 with mul 2 pays 6.
        int amount = r.count * mul;
        // The pair of type and sub picks the receiver. Type 1 goes to the host as gold, energy or
        // nelt gold, and type 2 to the ball manager as colour or brake balls, which are skipped
        // when there is no manager. Other pairs grant nothing.
        if (item.type == 1 && item.sub == 1) Host().AddGold(amount);
        else if (item.type == 1 && item.sub == 2) Host().AddEnergy(amount);
        else if (item.type == 1 && item.sub == 3) Host().AddNeltGold(amount);
        else if (item.type == 2 && item.sub == 1 && mgr) mgr->AddColorBallCount(amount);
        else if (item.type == 2 && item.sub == 2 && mgr) mgr->AddBrakeBallCount(amount);
    }
}

void LevelControl::PlayHitWithSpeed(float impact, const Vector3& point) {
    // NaN has to be tested for by itself, as every comparison with it is false and it would pass
    // the minimum check. A rejected impact leaves the timer alone, so weak touches do not delay
    // the next sound.
    if (!std::isfinite(impact) || impact < static_cast<float>(hit_minRelativeSpeed) || hitTimer < hitCD) return;
    hitTimer = 0;
    // Splits the range into five equal steps. With a minimum of 100 and a maximum of 600 the step
    // is 100, so an impact of 350 gives (350 - 100) / 100 = 2.5, floored to index 2, while 900
    // gives 8 and is clamped to 4.
    int step = (hit_maxRelativeSpeed - hit_minRelativeSpeed) / 5;
    // Whole-number steps as the table means them, without turning a huge impact into an int.
    double whole = std::floor(static_cast<double>(impact));
    // A range narrower than five, or a reversed one, makes the step zero or negative; index 0 is
    // then used and the division is avoided.
    double steps = step <= 0 ? 0.0 : std::floor((whole - hit_minRelativeSpeed) / step);
    int index = static_cast<int>(std::clamp(steps, 0.0, 4.0));
    PlayFx::PlaySound(hitAudios[index]);
    PlayFx::ShowEffect(EffectDefine::Ball_Hit_Ball, point);
}

engine::Task<void> LevelControl::UpTargetAnima(Ref<Ball::BallView> ball) {
    // The controller stays alive until the presentation ends, even if it is disposed meanwhile.
    std::shared_ptr<LevelControl> keep = HasInstance() && &I() == this ? Shared() : nullptr;
    auto* l = Launcher();
    // Leaves before anything is touched, so the gate keeps its state when there is no ball or
    // launcher.
    if (!ball || !l) co_return;
    const SettingConfig& s = Settings();
    const float T = static_cast<float>(s.table_compound_moveTime);
    l->ShowLaunchBall(false);
    // Shut from here until UpdateBallDown opens it. The settle watch is switched off too, or it
    // could open the gate in the middle of the raise.
    IsCompleteUpTarget = false;
    activeUpdate = false;
    // Without this, physics would pull the ball down against the tween that lifts it.
    if (ball->ballRigidbody) ball->ballRigidbody->useGravity = false;
    if (l->tableCamera) {
        engine::Tween::Move(l->tableCamera->transform(), Vector3(0, 72, -72), 0.5f).SetEase(engine::Ease::OutCirc);
    }
    engine::Tween::LocalMove(ball->transform(), Vector3(0, 20, 0), 0.5f).SetEase(engine::Ease::OutBack);
    co_await engine::Delay(0.5f);
    Ref<GameObject> holder;
    float clipWait = 0;
    if (compoundBallAnima) {
        // Each raise plays on its own copy, so the inactive template is never animated or
        // destroyed by it.
        holder = GameObject::Instantiate(compoundBallAnima);
        holder->transform()->SetPosition(Vector3(0, 20, 0));
        ball->transform()->SetParent(holder->transform(), false);
        // The holder stands at height 20, where the lift ended, so a zero local position puts the
        // ball on the spot from which the clip moves it.
        ball->transform()->SetLocalPosition(Vector3::zero());
        // The clip plays from the holder's start; the raise goes on just before it ends.
        holder->SetActive(true);
        if (auto player = holder->GetComponent<engine::Animation>(); player && player->clip) player->Play();
        // A clip of 1.5 seconds gives a wait of 1.4; one shorter than 0.1, or none at all, gives
        // no wait.
        clipWait = std::max(0.0f, RaiseClipLength(holder) - 0.1f);
    } else {
        Log::Warning("LevelControl: the raise clip \"" + std::string(kCompoundBallAnima) + "\" is not loaded; the raise goes on at once");
    }
    PlayFx::ShowEffect(EffectDefine::Target_ShowTargetBall, Vector3(0, 20, 0));
    if (clipWait > 0) co_await engine::Delay(clipWait);
    if (targetBall_Floor) {
        engine::Tween::ShakePosition(targetBall_Floor->transform(), 0.5f, Vector3(0, 2, 0), 10, 90.0f);
        PlayFx::ShowEffect(EffectDefine::Target_DownToTable, targetBall_Floor->transform()->position() + Vector3(0, 3, 0));
    }
    co_await engine::Delay(0.1f);
    if (Ball::BallControl::HasInstance()) {
        // The ball goes back to the pool's holder before the raise holder goes.
        auto& balls = Ball::BallControl::I();
        if (ball) ball->transform()->SetParent(balls.ballParent ? balls.ballParent->transform() : Ref<engine::Transform>(), false);
        balls.ReleaseBall(ball);
    }
    if (holder) engine::Object::Destroy(holder);
    if (targetBall) targetBall->SetActive(false);
    ScreenShake(ShakeType::High);
    co_await engine::Delay(0.5f);
    PlayFx::PlaySound(AudioDefine::AllBall_fly);
    if (ballMgr) ballMgr->SceneBallMoveY(true, static_cast<float>(s.ball_compound_flySpeed));
    // The lift gets ball_compound_flyTime to play before the balls are frozen, so speed and time
    // together set how high they hang.
    co_await engine::Delay(static_cast<float>(s.ball_compound_flyTime));
    // The lifted balls hang where they are while the table slides away and back; falling then
    // they would land where the table is not.
    HoldTableBalls(true);
    // Entries may be null, so both loops below test each one.
    std::vector<Ref<GameObject>> movers = {table, targetBall_Floor, ballLaunch};
    for (const auto& m : movers) {
        if (m) engine::Tween::MoveX(m->transform(), -50, T).SetEase(engine::Ease::InOutExpo);
    }
    PlayFx::PlaySound(AudioDefine::Fly);
    co_await engine::Delay(T);
    // The new target look is put on while the display stands at x -50, between the two slides, so
    // the swap is not part of the visible movement.
    RefreshTargetBallMesh(0);
    RefreshTargetBallMat(0);
    if (ballMgr) ballMgr->RefreshSceneBall();
    if (targetBall) targetBall->SetActive(true);
    for (const auto& m : movers) {
        if (!m) continue;
        Vector3 p = m->transform()->position();
        // Jumps to the opposite side and slides on to x 0, so the table leaves one way and comes
        // in from the other. Height and depth are kept, as the three objects differ in them.
        m->transform()->SetPosition(Vector3(50, p.y, p.z));
        engine::Tween::MoveX(m->transform(), 0, T).SetEase(engine::Ease::OutQuint);
    }
    if (targetBall) {
        // The resting place has to be read before the ball is moved up to 80; read afterwards, the
        // drop would end where it began.
        Vector3 home = targetBall->transform()->localPosition();
        targetBall->transform()->SetLocalPosition(Vector3(0, 80, 0));
        engine::Tween::LocalMove(targetBall->transform(), home, T).SetEase(engine::Ease::InExpo);
    }
    // The slide and the target's drop both last T, so the landing shake, effect and sound start
    // when both have ended.
    co_await engine::Delay(T);
    if (l->tableCamera) {
        engine::Tween::Move(l->tableCamera->transform(), l->tableCameraPos, 0.3f).SetEase(engine::Ease::OutCirc);
    }
    if (targetBall_Floor) {
        engine::Tween::ShakePosition(targetBall_Floor->transform(), 0.5f, Vector3(0, 2, 0), 10, 90.0f);
        PlayFx::ShowEffect(EffectDefine::Target_DownToTable, targetBall_Floor->transform()->position() + Vector3(0, 3, 0));
    }
    PlayFx::PlaySound(AudioDefine::goalBall_down);
    ScreenShake(ShakeType::High);
    // Gravity returns only now that the table is back at x 0, before the balls are sent down onto
    // it.
    HoldTableBalls(false);
    if (ballMgr) ballMgr->SceneBallMoveY(false, static_cast<float>(s.ball_compound_downSpeed));
    // Hands over to UpdateBallDown, which ends the raise and opens the gate.
    activeUpdate = true;
}

void LevelControl::HoldTableBalls(bool hold) {
    if (!ballMgr) return;
    for (const auto& b : ballMgr->tableBalls) {
        if (!b || !b->ballRigidbody) continue;
        b->ballRigidbody->useGravity = !hold;
        // Speed is cleared only when holding, since without gravity a moving ball would drift on.
        // On release the balls start from rest.
        if (hold) b->ballRigidbody->SetVelocity(Vector3::zero());
    }
}

// One step of the settle watch. The balls count as down when none is moving and each has something
// within its box; the first ball that fails ends the scan, and the next call starts over. With no
// balls on the table the watch ends at once.
void LevelControl::UpdateBallDown() {
    timer += engine::Time::deltaTime();
    allBallsDown = true;
    const float stop = static_cast<float>(Settings().ballStopMinSpeed);
    auto* l = Launcher();
    // Half the edge of the test box, 2.05 times the ball's radius. Without a launcher, ball_R from
    // the settings is halved first: 2 gives 1, and so 2.05.
    const float half = (l ? l->ball_R : static_cast<float>(Settings().ball_R) * 0.5f) * 2.05f;
    if (ballMgr) {
        for (const auto& b : ballMgr->tableBalls) {
            if (!b || !b->ballRigidbody) continue;
            // The setting is compared with squared lengths, so 0.04 stands for a speed of 0.2. A
            // ball counts as moving only when both its travel and its spin exceed the limit.
            if (b->ballRigidbody->velocity().sqrMagnitude() > stop &&
                b->ballRigidbody->angularVelocity().sqrMagnitude() > stop) {
                allBallsDown = false;
                break;
            }
            // Support under the ball: anything but the aiming surface within the box.
            bool supported = false;
            for (const auto& col : engine::Physics::OverlapBox(b->transform()->position(), Vector3(half, half, half),
                                                               engine::Quaternion::identity(), boxNearColliderLayerMask)) {
                // The ball's own collider lies inside the box too and must not count, or every
                // ball would support itself.
                if (col && col->gameObject() != b->gameObject()) supported = true;
            }
            if (!supported) {
                allBallsDown = false;
                break;
            }
        }
    }
    // The time limit keeps a ball that never settles from holding the gate shut: after
    // completeTime, 8 seconds by default, the watch ends anyway.
    if (!allBallsDown && timer < completeTime) return;
    if (ballMgr) {
        for (const auto& b : ballMgr->tableBalls) {
            if (b) b->isFly = false;
        }
    }
    IsCompleteUpTarget = true;
    // Reset so that the next watch gets its full completeTime.
    timer = 0;
    activeUpdate = false;
    // The launch ball was hidden when the raise began; it is loaded again from the row the
    // launcher holds now.
    if (l && l->ballPointConfig) l->LoadLaunchBall(*l->ballPointConfig);
}

engine::Routine LevelControl::AfterOpenPassLevelUI() {
    while (true) {
        // Looked up again on each pass, as the launcher can appear or go away while the routine
        // waits. The wait has no time limit.
        auto* l = Launcher();
        if (l && l->IsReadyLaunch && l->CanLaunch && allBallsDown) break;
        co_await engine::NextFrame();
    }
    // Stops the settle watch before the reward step begins.
    activeUpdate = false;
    Host().ABProcess_LevelPass_ShowReward();
}

}  // namespace Proj_pemto::Level
