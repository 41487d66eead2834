/*
 * Runs a single ball on the table: its set-up, look, launch, rolling, stopping, contacts and
 * explosion. Init prepares it from a config id, the fixed step then pushes, stops or releases it,
 * and contacts decide whether BallControl is asked to merge it. The ChangeState methods raise the
 * id and redraw the ball. ballType selects the behaviour and the visible model, ballPointId
 * selects size, skin and text, and isInit keeps physics callbacks out until set-up is complete.
 */
#include <cmath>
#include <typeinfo>

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/Text3D.h"

namespace Proj_pemto::Ball {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The ball view on an object. Every resting pair reports each step, so this looks for the exact
// type (nothing derives from BallView) instead of a cast tried on each component.
engine::Ref<BallView> ViewOn(const engine::GameObject& go) {
    // The null test has to come before typeid, which dereferences the pointer. An exact type match
    // is also what makes the static cast valid; with no live match the result is an empty
    // reference.
    for (const auto& c : go.components()) {
        if (c && typeid(*c) == typeid(BallView) && c->IsAlive()) {
            return engine::Ref<BallView>(std::static_pointer_cast<BallView>(c));
        }
    }
    return {};
}

}  // namespace

namespace {
// Gives an empty reference when the path is not found, which Show accepts, so a ball lacking one
// of these children still works.
Ref<GameObject> Child(const Ref<engine::Transform>& t, std::string_view path) {
    auto c = t->Find(path);
    return c ? c->gameObject() : Ref<GameObject>();
}
void Show(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// Gathers components and children again on each Init and clears isInit first, so steps and
// contacts are ignored until Init sets it.
void BallView::SetUp() {
    isInit = false;
    ballRigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    ballCollider = gameObject()->GetComponent<engine::SphereCollider>();
    // One sphere serves the numbered ball and the tool models, so a kind change never moves the body.
    toolBallCollider = ballCollider;
    meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
    tool_colorBall = Child(transform(), "objToolEffect/ColorBall");
    tool_explodeBall = Child(transform(), "objToolEffect/ExplodeBall");
    ballTextsPat = Child(transform(), "objPointTexts");
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    launchAreaForce = static_cast<float>(s.launchAreaForce);
    ballStopMinSpeed = static_cast<float>(s.ballStopMinSpeed);
    float launcherZ = BallControl::kLauncherZ;
    float radius = static_cast<float>(s.ball_R) * 0.5f;
    // A live launcher takes precedence over the constant and the config, so the zone follows where
    // it really stands and the radius it uses.
    if (BallControl::HasInstance() && BallControl::I().launcherView) {
        launcherZ = BallControl::I().launcherView->transform()->position().z;
        radius = BallControl::I().launcherView->ball_R;
    }
    // The push zone ends one ball diameter beyond the launcher: launcher z -6 and radius 1 give
    // -4.
    launchAreaPosZ = launcherZ + 2.0f * radius;
}

// The id must be stored before InitArt, which looks up scale, mesh and text by it. isOverLine
// starts true and turns false when the line volume reports a touch.
void BallView::Init(int configId, const Vector3& position) {
    SetUp();
    gameObject()->SetName("cube_" + std::to_string(configId));
    ballPointId = configId;
    transform()->SetPosition(position);
    // The body gets the position as well as the transform, so physics does not continue from the
    // old place.
    if (ballRigidbody) ballRigidbody->SetPosition(position);
    InitArt(true);
    SetBallType(BallType::Normal);
    isInit = true;
    IsInChange = false;
    isOverLine = true;
}

// Shows one of three looks: the ball's own mesh with its number, the colour model or the explode
// model. Lock changes the type alone and leaves the look as it was.
void BallView::SetBallType(BallType kind) {
    ballType = kind;
    if (kind == BallType::Lock) return;
    bool normal = kind == BallType::Normal;
    if (meshRenderer) meshRenderer->SetEnabled(normal);
    Show(tool_colorBall, kind == BallType::ColorBall);
    Show(tool_explodeBall, kind == BallType::ExplodeBall);
    Show(ballTextsPat, normal);
}

// An impulse is divided by the mass, so heavier balls start slower: power 2 gives a speed of 20 at
// mass 0.1, but 10 at mass 0.2.
void BallView::Launch(float power) {
    if (ballRigidbody) ballRigidbody->AddForce(Vector3(0, 0, power), engine::ForceMode::Impulse);
}

void BallView::InitArt(bool /*isNewPosition*/) {
    float s = BallControl::HasInstance() ? BallControl::I().GetBallScale(ballPointId) : 1.0f;
    // Mass grows with the square of the scale: scale 2 gives 0.3. At scale 1 or below the body
    // keeps the mass it has.
    if (s > 1 && ballRigidbody) ballRigidbody->mass = 0.075f * s * s;
    transform()->SetLocalScale(Vector3(s, s, s));
    RefreshBallMat(0);
}

// Copies the skin model's mesh and materials onto this ball. If the config row, SkinControl or the
// model is unavailable, it returns early and the present look stays.
void BallView::RefreshBallMat(int skinId) {
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(ballPointId);
    if (!row || !Skin::SkinControl::HasInstance()) return;
    auto model = Skin::SkinControl::I().GetBallModel(row->skinId, skinId);
    if (!model) return;
    // The collider stays the ball's own sphere: the skin gives the look only.
    if (auto r = model->GetComponent<engine::MeshRenderer>(); r && meshRenderer) {
        meshRenderer->sharedMaterials = r->sharedMaterials;
    }
    if (auto f = model->GetComponent<engine::MeshFilter>(); f && meshFilter) meshFilter->sharedMesh = f->sharedMesh;
    RefreshBallText(*row, skinId);
}

void BallView::RefreshBallText(const BallPointConfig& row, int skinId) {
    if (!ballTextsPat || !Skin::SkinControl::HasInstance()) return;
    auto holder = ballTextsPat->transform();
    // Runs backwards because immediate destruction shortens the child list, and a forward loop
    // would skip entries.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(holder->GetChild(i)->gameObject());
    auto model = Skin::SkinControl::I().GetBallModel(row.skinId, skinId);
    auto texts = model ? model->transform()->Find("objPointTexts") : Ref<engine::Transform>();
    if (texts) {
        for (int i = 0; i < texts->childCount(); ++i) {
            auto copy = GameObject::Instantiate(texts->GetChild(i)->gameObject(), holder);
            copy->SetActive(true);
        }
    }
    // Passing true includes inactive texts, so the number is also right when the holder is hidden
    // behind a tool model.
    for (const auto& t : ballTextsPat->GetComponentsInChildren<Text3D>(true)) t->SetText(row.point);
}

// Moves the ball, then raises it one step. compoundBallId is the id before the raise, and 0 means
// to start from the ball's own id.
void BallView::ChangeState(const Vector3& position, const Vector3& velocity, int compoundBallId) {
    // The limit is a squared distance, so moves of up to 0.0001 are ignored and the body is not
    // repositioned needlessly.
    if ((transform()->position() - position).sqrMagnitude() > 1e-8f) {
        transform()->SetPosition(position);
        if (ballRigidbody) ballRigidbody->SetPosition(position);
    }
    if (ballRigidbody) ballRigidbody->SetVelocity(velocity);
    if (compoundBallId != 0) ballPointId = compoundBallId;
    if (BallControl::HasInstance()) ballPointId = BallControl::I().GetBallUpId(ballPointId);
    InitArt(true);
    SetBallType(BallType::Normal);
}

// Raises the ball where it is, leaving position, velocity and mass alone.
void BallView::ChangeState() {
    if (BallControl::HasInstance()) ballPointId = BallControl::I().GetBallUpId(ballPointId);
    float s = BallControl::HasInstance() ? BallControl::I().GetBallScale(ballPointId) : 1.0f;
    transform()->SetLocalScale(Vector3(s, s, s));
    RefreshBallMat(0);
    SetBallType(BallType::Normal);
}

void BallView::ChangeState_Fly(const Vector3& position, const Vector3& velocity, int compoundBallId) {
    transform()->SetPosition(position);
    if (ballRigidbody) ballRigidbody->SetVelocity(velocity);
    if (compoundBallId != 0) ballPointId = compoundBallId;
    if (!BallControl::HasInstance()) return;
    BallControl& c = BallControl::I();
    ballPointId = c.GetBallUpId(ballPointId);
    float s = c.GetBallScale(ballPointId);
    transform()->SetLocalScale(Vector3(s, s, s));
    if (c.launcherView) {
        // Lifts or lowers the ball to rest on the table in 0.3 seconds: scale 1.5, radius 1 and
        // table height 0.5 give a y of 2.
        engine::Tween::LocalMoveY(transform(), s * c.launcherView->ball_R + c.launcherView->tableHigh, 0.3f);
    }
    RefreshBallMat(0);
    SetBallType(BallType::Normal);
}

void BallView::UpdateTarget() {
    if (!BallControl::HasInstance()) return;
    // A ball fewer than 11 ids below the target is redrawn; one further behind is raised a step.
    // With target 15, id 5 is redrawn and id 4 is raised.
    if (LevelControl::I().TargetBallId() - ballPointId < 11) {
        float s = BallControl::I().GetBallScale(ballPointId);
        transform()->SetLocalScale(Vector3(s, s, s));
        InitArt(true);
    } else {
        ChangeState(transform()->position(), ballRigidbody ? ballRigidbody->velocity() : Vector3::zero(), 0);
    }
}

// Coming to rest also turns a tool ball back into a numbered one. A flying ball keeps its motion
// and constraints.
void BallView::Stop() {
    ballType = BallType::Normal;
    SetBallType(BallType::Normal);
    if (!isFly && ballRigidbody) {
        ballRigidbody->constraints = engine::RigidbodyConstraints::None;
        // Setting a velocity wakes the body: a ball already still is left to fall asleep.
        if (!ballRigidbody->IsSleeping() && ballRigidbody->velocity().sqrMagnitude() > 0) {
            ballRigidbody->SetVelocity(Vector3::zero());
        }
    }
}

void BallView::FixedUpdate() {
    if (!isInit || !ballRigidbody) return;
    const Vector3 p = transform()->position();
    // A ball that has dropped off the table is handed back, and the step ends there because it is
    // no longer in play.
    if (p.y < -10.0f) {
        if (BallControl::HasInstance()) BallControl::I().ReleaseBall(SelfRef<BallView>());
        return;
    }
    const Vector3 v = ballRigidbody->velocity();
    // Inside the push zone the ball is driven towards +z and never stopped, so it cannot settle by
    // the launcher. Beyond it, the squared speed is compared: a setting of 0.04 stops balls slower
    // than 0.2.
    if (p.z < launchAreaPosZ) {
        ballRigidbody->AddForce(Vector3(0, 0, launchAreaForce), engine::ForceMode::Force);
    } else if (v.sqrMagnitude() < ballStopMinSpeed) {
        Stop();
    }
    // The velocity is read again because Stop may just have zeroed it. Downward movement ends the
    // change, so the ball can merge again.
    if (ballRigidbody->velocity().y < 0) IsInChange = false;
}

void BallView::LineTouch(const engine::Ref<engine::Collider>& other, bool touching) {
    if (!isInit || !other) return;
    if (CllideTagExpand::GetTag(other->gameObject()->tag()) != CollideTag::Tag4) return;
    isOverLine = !touching;
}

// Sorts out what this ball does on touching another. Both sides must be initialised, and the other
// must carry the Player tag and a BallView.
void BallView::OnContact(const engine::Collision& c, bool fresh) {
    if (!isInit || !BallControl::HasInstance() || !c.gameObject) return;
    // A locked ball, and a numbered ball above 10, do nothing with any contact: answered before
    // the other side is looked at, since resting contacts report every step.
    if (ballType == BallType::Lock || (ballType == BallType::Normal && ballPointId > 10)) return;
    if (CllideTagExpand::GetTag(c.gameObject->tag()) != CollideTag::Player) return;
    auto other = ViewOn(*c.gameObject);
    if (!other || other.get() == this || !other->isInit) return;
    BallControl& control = BallControl::I();
    switch (ballType) {
        case BallType::ExplodeBall:
            Explode(c);
            return;
        case BallType::ColorBall:
            if (other->ballPointId <= 10 && other->ballType != BallType::Lock) {
                control.CollideBalls(this, other.get(), BallType::ColorBall);
            }
            return;
        case BallType::Normal:
            if (ballPointId > 10 || other->ballPointId > 10) return;
            // Equal ids ask for a merge unless either ball is already changing: two balls of id 4
            // merge, while 4 and 5 go on to the hit sound.
            if (other->ballType == BallType::Normal && other->ballPointId == ballPointId) {
                if (!IsInChange && !other->IsInChange) control.CollideBalls(this, other.get(), BallType::Normal);
                return;
            }
            if (other->ballType == BallType::ColorBall) {
                if (!IsInChange && !other->IsInChange) control.CollideBalls(this, other.get(), BallType::ColorBall);
                return;
            }
            // Only a fresh contact sounds; a resting contact reports every step.
            if (fresh && control.IsCollideDouble()) {
                // The speed at which they met (before the contact separated them).
                LevelControl::I().PlayHitWithSpeed(c.relativeVelocity.sqrMagnitude(), c.GetContact(0).point);
            }
            return;
        case BallType::Lock:
            return;
    }
}

void BallView::Explode(const engine::Collision& c) {
    BallControl& control = BallControl::I();
    PlayFx::ShowEffect(EffectDefine::Boom, c.contactCount() > 0 ? c.GetContact(0).point : transform()->position());
    LevelControl::I().ScreenShake(ShakeType::Middle);
    float r = static_cast<float>(ConfigMgr::Instance().settingConfig.tool_explode_R);
    // Balls are collected before the first is released, so releasing cannot disturb the search.
    // The list drops duplicates, since a ball with two colliders would be found twice.
    std::vector<engine::Ref<BallView>> hit;
    for (const auto& col : engine::Physics::OverlapSphere(transform()->position(), r)) {
        if (!col) continue;
        auto view = col->gameObject()->GetComponent<BallView>();
        if (!view || view.get() == this || !view->isInit) continue;
        bool seen = false;
        for (const auto& h : hit) seen |= h.get() == view.get();
        if (!seen) hit.push_back(view);
    }
    for (const auto& view : hit) {
        PlayFx::PlaySound(AudioDefine::Compose_02);
        control.ReleaseBall(view);
    }
    // Locked before its own release, so further contacts in the same step cannot set it off again.
    ballType = BallType::Lock;
    control.ReleaseBall(SelfRef<BallView>());
    if (control.launcherView && control.launcherView->tableCamera) {
        engine::Tween::ShakePosition(control.launcherView->tableCamera->transform(), 0.3f, 1.5f, 20, 90.0f);
    }
}

}  // namespace Proj_pemto::Ball
