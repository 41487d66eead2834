/*
 * Turns touches on the table into aimed launches and keeps the launcher's loaded ball, next ball,
 * texts and table size up to date. Awake registers the listeners and starts BallControl's set-up,
 * which hands balls back through LoadLaunchBall. A touch then runs through BeginTouch, HoldTouch
 * and EndTouch, which asks BallControl to launch and reloads the same ball if refused.
 * IsReadyLaunch opens and closes aiming, launchBallType decides which ball is shown and fired, and
 * CanLaunch remembers whether the ball is displayed. Destroy undoes the registrations of Awake.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/EffectModule.h"
#include "sdk/widgets/ModelVideoBtn.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/SkinObject.h"
#include "games/pemto/logic/Text3D.h"
#include "games/pemto/logic/ToolBall.h"

namespace Proj_pemto::Ball {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using GameFrame::InputManager;
using GameFrame::MsgDispatcher;

namespace {

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

Ref<GameObject> Child(const Ref<GameObject>& go, std::string_view path) {
    if (!go) return {};
    auto t = go->transform()->Find(path);
    return t ? t->gameObject() : Ref<GameObject>();
}

// Skips the call when the object already has the wanted state, so repeated refreshes do not toggle
// it.
void Show(const Ref<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Prefers a text on the object itself and otherwise takes the first one among its children,
// inactive ones included.
Ref<Text3D> TextOf(const Ref<GameObject>& go) {
    if (!go) return {};
    if (auto t = go->GetComponent<Text3D>()) return t;
    auto all = go->GetComponentsInChildren<Text3D>(true);
    return all.empty() ? Ref<Text3D>() : all.front();
}

// Copies the number texts of a skin model under `holder` and writes the row's number into them.
void CopyTexts(const Ref<GameObject>& holder, const Ref<GameObject>& model, const std::string& point) {
    if (!holder) return;
    auto h = holder->transform();
    // Runs backwards because DestroyImmediate removes the child at once, which would shift the
    // indices of those after it.
    for (int i = h->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(h->GetChild(i)->gameObject());
    // Without a model the holder ends up without copied texts, since the old ones are already
    // gone.
    auto texts = model ? model->transform()->Find("objPointTexts") : Ref<engine::Transform>();
    if (texts) {
        for (int i = 0; i < texts->childCount(); ++i) {
            GameObject::Instantiate(texts->GetChild(i)->gameObject(), h)->SetActive(true);
        }
    }
    for (const auto& t : holder->GetComponentsInChildren<Text3D>(true)) t->SetText(point);
}

Ref<GameObject> ModelFor(const BallPointConfig& row, int skinId) {
    return Skin::SkinControl::HasInstance() ? Skin::SkinControl::I().GetBallModel(row.skinId, skinId) : Ref<GameObject>();
}

// Index 1 is the ball after the one in the launcher, which BallControl reads with index 0. The
// result can be null, so callers test it.
const BallPointConfig* NextRow() { return ConfigMgr::Instance().BallPoint(PlayHost::Get().GetLaunchBall(1)); }

}  // namespace

// Prepares the launcher once: it finds its child objects, reads the settings, registers for
// messages and touches, wires the buttons and finally starts BallControl's scene set-up. Aiming
// stays blocked until LoadLaunchBall sets IsReadyLaunch.
void BallLauncherView::Awake() {
    isTouch = false;
    for (const auto& go : {gameObject(), targetBall_Floor, tableCamera ? tableCamera->gameObject() : Ref<GameObject>(),
                           objTool, guideCamra, guideMask, guideFinger}) {
        // A child goes with its root.
        if (go && !go->transform()->parent()) engine::Object::DontDestroyOnLoad(go);
    }
    textLaunchCount = Child(gameObject(), "textLaunchCountPos/textLaunchCount");
    // Two layouts are supported: the count text under its own position object, or directly below
    // the launcher.
    if (!textLaunchCount) textLaunchCount = Child(gameObject(), "textLaunchCount");
    ballTextsPat = Child(ballLaunch, "ObjPointTexts");
    nextballTextsPat = Child(nextBall, "ObjPointTexts");
    // Both handlers are stored so that Destroy can remove exactly the ones added here.
    launchCountHandler_ = MsgDispatcher::EventHandler(this, &BallLauncherView::RefreshLaunchCount);
    guideHandler_ = MsgDispatcher::EventHandler(this, &BallLauncherView::ShowGuide);
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshLaunchCount, launchCountHandler_);
    MsgDispatcher::AddEventListener(GlobalEventType::Guide_MainUI_Show, guideHandler_);
    const SettingConfig& s = Settings();
    RotationSPL = static_cast<float>(s.launchRotationSPL);
    tableHigh = static_cast<float>(s.tablePlane_Pos_Z);
    // Half of the setting, used as the radius when the ball is set down on the table.
    ball_R = static_cast<float>(s.ball_R) * 0.5f;
    // Kept as the place SkinAnima moves the camera back to.
    if (tableCamera) tableCameraPos = tableCamera->transform()->position();
    IsReadyLaunch = false;
    CanLaunch = false;
    ballLaunch_colorBall = Child(ballLaunch, "ColorBall");
    ballLaunch_explodeBall = Child(ballLaunch, "ExplodeBall");
    launchBallType = BallType::Normal;
    InputManager::AddTouchBeginListener(InputManager::OnTouchHandle(this, &BallLauncherView::BeginTouch));
    InputManager::AddTouchMoveListener(InputManager::OnTouchHandle(this, &BallLauncherView::HoldTouch));
    InputManager::AddTouchEndListener(InputManager::OnTouchHandle(this, &BallLauncherView::EndTouch));
    listening_ = true;
    InitGuideText();
    // The video buttons of the two tools: a video that cannot play tells the player; one watched
    // to the end loads that tool ball.
    Ref<BallLauncherView> self = SelfRef<BallLauncherView>();
    for (const auto& [button, kind] : {std::pair{objToolColor, BallType::ColorBall}, std::pair{objToolBrake, BallType::ExplodeBall}}) {
        auto ad = Child(button, "objAdPat");
        if (!ad) continue;
        for (const auto& video : ad->GetComponentsInChildren<GameFrame::ModelVideoBtn>(true)) {
            video->AddVideoBtnEvent([](bool canPlay) {
                if (!canPlay) GameFrame::PLXSDKManager::AdsVideoFunction();
            });
            // The kind is copied into the callback, since the loop variable is gone by the time a
            // video ends; self is tested because the launcher may be gone by then too.
            video->AddVideoPlayCallBack([self, kind = kind](bool watched) {
                if (watched && self) self->SetToolBall(kind);
            });
        }
    }
    // The skin, colour-ball and explode-ball buttons answer a tap in 3D.
    UI3DConst::Add3DClick(objToolSkin, [self] {
        if (self) self->btnSkin_Click();
    });
    UI3DConst::Add3DClick(objToolColor, [self] {
        if (self) self->btnCompound_Click();
    });
    UI3DConst::Add3DClick(objToolBrake, [self] {
        if (self) self->btnBrake_Click();
    });
    if (BallControl::HasInstance()) {
        // Runs on the update manager and not on this object, so the set-up does not depend on the
        // launcher being active.
        GameFrame::UpdateManager::Instance()->StartCoroutine(BallControl::I().InitSceneBall(SelfRef<BallLauncherView>()));
    }
    Show(textLaunchCount, PlayHost::Get().ABProcess_CountRestrictIsOpen());
    if (textLaunchCountPos) {
        // With the start prop the next ball is shown and the count sits on the left at x = -6;
        // without it the next ball is hidden and the count moves to x = 6.
        if (PlayHost::Get().ABProcess_IsHaveStartProp()) {
            textLaunchCountPos->transform()->SetLocalPosition(Vector3(-6, 0, 0));
        } else {
            Show(nextBall, false);
            textLaunchCountPos->transform()->SetLocalPosition(Vector3(6, 0, 0));
        }
    }
}

Vector3 BallLauncherView::LaunchBallPosition() const {
    return ballLaunch ? ballLaunch->transform()->position() : transform()->position();
}

// True when the ray through the screen point meets the aiming layer and no 3D button. Hits are not
// assumed to come in order, so a hit on the layer does not end the loop early: a button later in
// the list can still turn the answer to false.
bool BallLauncherView::GetInputResult(float x, float y) {
    if (!tableCamera) return false;
    auto hits = engine::Physics::RaycastAll(tableCamera->ScreenPointToRay(Vector3(x, y, 0)));
    if (hits.empty()) return false;
    const int aimLayer = engine::LayerMask::NameToLayer(GameDefine::special_collider_layerName);
    bool result = false;
    for (const auto& hit : hits) {
        auto go = hit.gameObject();
        if (!go) continue;
        // An unknown layer name gives a negative index, which must not match an object.
        if (aimLayer >= 0 && go->layer() == aimLayer) result = true;
        // A 3D button anywhere along the ray takes the touch: the table behind it never aims.
        if (go->GetComponent<SkinObject>()) return false;
    }
    return result;
}

// Starts aiming if the touch is on the table, no UI is in the way, a ball is ready and the target
// raise is finished. It hides the guide, switches the aim line on and remembers the finger's x as
// the start for HoldTouch.
void BallLauncherView::BeginTouch(float x, float y) {
    if (!GetInputResult(x, y) || IsOpenUI || GameFrame::Utils::IsClickOnUI() || !IsReadyLaunch ||
        !LevelControl::I().IsCompleteUpTarget) {
        return;
    }
    MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Show, {engine::Box(false)});
    if (lineRenderer) lineRenderer->SetEnabled(true);
    isTouch = true;
    moveX = x;
    Vector3 from = LaunchBallPosition();
    if (lineRenderer) lineRenderer->SetPosition(0, from);
    if (engine::Physics::Raycast(from, Vector3(0, 0, 1), lineHit, 100.0f)) {
        // The end of the line is laid at height 0. If the ray hits nothing within 100 units, the
        // line keeps its previous end.
        if (lineRenderer) lineRenderer->SetPosition(1, Vector3(lineHit.point.x, 0, lineHit.point.z));
    }
}

// Slides the ball sideways by the finger's movement since the last call, measured as a share of
// the screen width. With RotationSPL 20 and a width of 1000, a move of 50 pixels shifts the ball
// by 1 unit.
void BallLauncherView::HoldTouch(float x, float /*y*/) {
    if (!isTouch || !ballLaunch) return;
    // At least 1, so the division below cannot be by zero.
    const float width = screenWidth > 0 ? screenWidth : static_cast<float>(std::max(1, engine::Screen::width()));
    const float range = static_cast<float>(Settings().pmt_moveRange);
    Vector3 p = ballLaunch->transform()->position();
    float newX = RotationSPL * ((x - moveX) / width) + p.x;
    // Holds the ball within the range on both sides: with a range of 5, a result of -6.2 becomes
    // -5.
    if (std::fabs(newX) > range) newX = newX > 0 ? range : -range;
    ballLaunch->transform()->SetPosition(Vector3(newX, p.y, p.z));
    Vector3 from = ballLaunch->transform()->position();
    if (lineRenderer) lineRenderer->SetPosition(0, from);
    if (engine::Physics::Raycast(from, Vector3(0, 0, 1), lineHit, 100.0f)) {
        if (lineRenderer) lineRenderer->SetPosition(1, Vector3(lineHit.point.x, 0, lineHit.point.z));
    }
    // Follows the finger even while the ball is held at the edge, so turning back moves the ball
    // at once.
    moveX = x;
}

// Ends the aim and fires. The flags are cleared before the launch, so another touch cannot fire
// the same ball, and CanLaunch being false makes the next loaded ball grow in from nothing.
void BallLauncherView::EndTouch(float /*x*/, float /*y*/) {
    if (!isTouch) return;
    if (lineRenderer) lineRenderer->SetEnabled(false);
    isTouch = false;
    IsReadyLaunch = false;
    CanLaunch = false;
    Show(ballLaunch, false);
    Show(ballTextsPat, false);
    const BallPointConfig* row = ballPointConfig;
    const bool launched =
        row && BallControl::HasInstance() && BallControl::I().LaunchBall(LaunchBallPosition(), row->id, launchBallType);
    if (!launched) {
        // Ball control turned the launch down (a launch, a game over or a pause under way): the
        // same ball goes back into the launcher, so the player is never left without one.
        if (row) LoadLaunchBall(*row);
        return;
    }
    // Reached only after an accepted launch, so a refused tool ball does not add to the launch
    // count.
    if (launchBallType == BallType::ColorBall || launchBallType == BallType::ExplodeBall) {
        PlayHost::Get().AddLaunchCount();
    }
}

// Finds the aim line if none was assigned and gives it two points: the launcher, and where a ray
// straight up the table hits. It stays hidden until a touch starts.
void BallLauncherView::InitLine() {
    if (!lineRenderer) {
        auto lines = gameObject()->GetComponentsInChildren<engine::LineRenderer>(true);
        if (!lines.empty()) lineRenderer = lines.front();
    }
    launchDirection = Vector2(0, 1);
    if (!lineRenderer) return;
    lineRenderer->SetPositionCount(2);
    Vector3 from = transform()->position();
    lineRenderer->SetPosition(0, from);
    if (engine::Physics::Raycast(from, V2ToV3(launchDirection), lineHit, 100.0f)) {
        lineRenderer->SetPosition(1, Vector3(lineHit.point.x, 0, lineHit.point.z));
    }
    lineRenderer->SetEnabled(false);
}

// Brings the aim back to straight ahead for a new game. The ball itself is not moved here;
// LoadLaunchBall puts it back in the middle.
void BallLauncherView::ResetLauncher() {
    launchDirection = Vector2(0, 1);
    moveX = 0;
    if (engine::Physics::Raycast(transform()->position(), V2ToV3(launchDirection), lineHit, 100.0f) && lineRenderer) {
        lineRenderer->SetPosition(1, Vector3(lineHit.point.x, 0, lineHit.point.z));
        lineRenderer->SetEnabled(false);
    }
}

// Puts a ball into the launcher, dresses it and opens aiming. The address of the row is stored and
// not a copy, so it has to be a row that outlives the launcher's use of it, as those of the config
// table do.
void BallLauncherView::LoadLaunchBall(const BallPointConfig& row) {
    ballPointConfig = &row;
    const float s = BallControl::HasInstance() ? BallControl::I().GetBallScale(row.id) : 1.0f;
    Vector3 me = transform()->position();
    if (ballLaunch) {
        // Lifts the ball by its scaled radius so that it rests on the table: scale 1.5, radius 1
        // and table height 0.2 give 1.7.
        ballLaunch->transform()->SetPosition(Vector3(me.x, s * ball_R + tableHigh, me.z));
        Show(ballLaunch, true);
    }
    RefreshLaunchBallSkinMesh(0);
    RefreshLaunchBallSkinMat(0);
    Show(ballTextsPat, true);
    ShowLaunchBall(true);
    // Set last, once the ball is dressed. BeginTouch also waits for the target raise, so a ball
    // loaded during the raise cannot be fired yet.
    IsReadyLaunch = true;
}

// Shows or hides the loaded ball and picks its look from launchBallType. A change of state is
// animated over 0.2 seconds, while a repeated call sets the size directly. During the target raise
// it does nothing and leaves CanLaunch as it was.
void BallLauncherView::ShowLaunchBall(bool show) {
    if (!LevelControl::I().IsCompleteUpTarget) return;
    const float s = ballPointConfig && BallControl::HasInstance() ? BallControl::I().GetBallScale(ballPointConfig->id) : 1.0f;
    if (ballLaunch) {
        auto t = ballLaunch->transform();
        if (show != CanLaunch) {
            // A tween still running on this transform would fight the new one over the scale.
            engine::Tween::KillTweensOf(t);
            t->SetLocalScale(show ? Vector3::zero() : Vector3(s, s, s));
            engine::Tween::Scale(t, show ? s : 0.0f, 0.2f).SetEase(engine::Ease::OutBack);
        } else {
            t->SetLocalScale(show ? Vector3(s, s, s) : Vector3::zero());
        }
    }
    CanLaunch = show;
    if (launchBallType == BallType::Lock) return;
    const bool normal = launchBallType == BallType::Normal;
    Show(ballLaunch_explodeBall, launchBallType == BallType::ExplodeBall);
    Show(ballLaunch_colorBall, launchBallType == BallType::ColorBall);
    Show(ballTextsPat, normal);
    if (ballLaunch) {
        // Only the renderer of the normal ball is switched off: the tool balls are children of
        // ballLaunch, and deactivating it would hide them as well.
        if (auto r = ballLaunch->GetComponent<engine::MeshRenderer>()) r->SetEnabled(normal);
    }
}

void BallLauncherView::ShowTool(BallType kind) {
    PlayFx::ShowEffect(EffectDefine::Boom, transform()->position());
    Show(ballLaunch_colorBall, kind == BallType::ColorBall);
    Show(ballLaunch_explodeBall, kind == BallType::ExplodeBall);
    Show(ballTextsPat, false);
    ShowLaunchBall(true);
}

// Chooses what the launcher will fire. Normal takes effect at once; a tool ball is shown after a
// short shake, although launchBallType already holds it, so a launch during the shake fires the
// tool ball. Other kinds are stored without any change of look.
void BallLauncherView::SetToolBall(BallType kind) {
    launchBallType = kind;
    if (kind == BallType::Normal) {
        Show(ballLaunch_colorBall, false);
        Show(ballLaunch_explodeBall, false);
        Show(ballTextsPat, true);
        return;
    }
    if (kind != BallType::ColorBall && kind != BallType::ExplodeBall) return;
    Ref<BallLauncherView> self = SelfRef<BallLauncherView>();
    auto shake = engine::Tween::ShakePosition(transform(), 0.2f, 1.0f, 100, 90.0f, true);
    auto done = [self, kind] {
        // The kind may have changed during the shake, for example when InitReadyBall went back to
        // normal; the late callback then must not show the tool ball.
        if (self && self->launchBallType == kind) self->ShowTool(kind);
    };
    if (shake.IsActive()) {
        // If no shake could be started there is no completion to wait for, so the ball is shown
        // directly.
        shake.OnComplete(done);
    } else {
        done();
    }
}

// Gives the loaded and the next ball the meshes of their skin models and then renews their number
// texts. Where a model or mesh filter is missing, the old mesh stays.
void BallLauncherView::RefreshLaunchBallSkinMesh(int skinId) {
    if (ballPointConfig && ballLaunch) {
        auto model = ModelFor(*ballPointConfig, skinId);
        auto f = ballLaunch->GetComponent<engine::MeshFilter>();
        if (model && f) {
            if (auto mf = model->GetComponent<engine::MeshFilter>()) f->sharedMesh = mf->sharedMesh;
        }
    }
    if (const BallPointConfig* next = NextRow(); next && nextBall) {
        auto model = ModelFor(*next, skinId);
        auto f = nextBall->GetComponent<engine::MeshFilter>();
        if (model && f) {
            if (auto mf = model->GetComponent<engine::MeshFilter>()) f->sharedMesh = mf->sharedMesh;
        }
    }
    if (ballPointConfig) RefreshLaunchBallText(*ballPointConfig, skinId);
}

void BallLauncherView::RefreshLaunchBallSkinMat(int skinId) {
    // Shared by both balls; a missing object, model or renderer leaves the materials alone.
    auto dress = [skinId](const Ref<GameObject>& go, const BallPointConfig& row) {
        auto model = ModelFor(row, skinId);
        auto r = go ? go->GetComponent<engine::MeshRenderer>() : Ref<engine::MeshRenderer>();
        if (!model || !r) return;
        if (auto mr = model->GetComponent<engine::MeshRenderer>()) r->sharedMaterials = mr->sharedMaterials;
    };
    if (ballPointConfig) dress(ballLaunch, *ballPointConfig);
    if (const BallPointConfig* next = NextRow()) dress(nextBall, *next);
}

void BallLauncherView::RefreshLaunchBallText(const BallPointConfig& row, int skinId) {
    CopyTexts(ballTextsPat, ModelFor(row, skinId), row.point);
    // Without a next ball its old texts stay, since there is no number to write.
    if (const BallPointConfig* next = NextRow()) CopyTexts(nextballTextsPat, ModelFor(*next, skinId), next->point);
}

// Shows the launches left with at least two digits and a warning colour: 12 is a white "x12", 7 a
// white "x07", 5 a yellow "x05" and 3 a red "x03".
void BallLauncherView::RefreshLaunchCount(const engine::BoxArray* /*args*/) {
    auto text = TextOf(textLaunchCount);
    if (!text) return;
    const int n = PlayHost::Get().LaunchCount();
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits = "0" + digits;
    text->SetText("x" + digits);
    text->SetColor(n >= 7 ? engine::Color::white() : n >= 4 ? engine::Color::yellow() : engine::Color::red());
}

// Switches the object off before switching it on, so showing it goes through a fresh activation
// even if it was already visible.
void BallLauncherView::isShowPreProp(bool show) {
    Show(nextBall, false);
    if (show) Show(nextBall, true);
}

// A message without a bool counts as "hide". A running tool guide blocks showing but not hiding.
void BallLauncherView::ShowGuide(const engine::BoxArray* args) {
    bool show = false;
    if (args && !args->empty() && (*args)[0].Is<bool>()) show = (*args)[0].Get<bool>();
    if (show && LevelControl::I().isInToolGuide) return;
    Show(objGuidePat, show);
}

// Fills the three captions and sets a font size by language, because the length of the texts
// differs. Without a language module the keys themselves are shown at the ZH_CN sizes.
void BallLauncherView::InitGuideText() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto get = [&](const char* key) { return lang ? lang->Get(key) : std::string(key); };
    using GameFrame::ELangType;
    const ELangType type = lang ? lang->LangType() : ELangType::ZH_CN;
    int hint = 50, skin = 50, next = 50;
    switch (type) {
        case ELangType::ZH_CN:
        case ELangType::ZH_TW: hint = 80; break;
        case ELangType::EN: hint = 70; break;
        case ELangType::JA:
        case ELangType::KO: hint = 73; break;
        case ELangType::RU: hint = 44; break;
        case ELangType::SP:
        case ELangType::Fr: hint = 55; break;
        case ELangType::Ge: hint = 60; skin = 28; next = 40; break;
        default: break;
    }
    struct Caption {
        Ref<Text3D> text;
        const char* key;
        int size;
        const char* tag;
    };
    const Caption captions[] = {{TextOf(objGuidePat), "RWM.MainUI.Launch", hint, "guideText"},
                                {TextOf(Child(objToolSkin, "textSkinBall")), "RWM.Sskin", skin, "skinText"},
                                {TextOf(objToolNext), "RWM.NextBallText", next, "nextText"}};
    for (const auto& c : captions) {
        if (!c.text) continue;
        c.text->SetText(get(c.key));
        c.text->SetFontSize(c.size);
        Log::Info(std::string(c.tag) + ": " + c.text->text());
    }
}

void BallLauncherView::SkinAnima(bool show) {
    if (!tableCamera) return;
    // Only z changes on the way in; on the way out the camera returns to the position saved in
    // Awake.
    Vector3 to = show ? Vector3(tableCameraPos.x, tableCameraPos.y, -82) : tableCameraPos;
    engine::Tween::Move(tableCamera->transform(), to, 0.5f);
}

// Ignored while the target raise runs. A skin guide in progress is ended before the skin screen
// opens.
void BallLauncherView::btnSkin_Click() {
    if (!LevelControl::I().IsCompleteUpTarget) return;
    if (PlayHost::Get().IsStartSkinGuide()) MsgDispatcher::SendMessage(GlobalEventType::GuideUI_GuideOver);
    PlayHost::Get().OpenSkinUI();
    SkinAnima(true);
}

namespace {
// A tool button's use: ignored while a tool ball is on the table or no ball is ready.
void UseToolButton(BallType kind) {
    if (!BallControl::HasInstance() || !BallControl::I().launcherView) return;
    BallControl& c = BallControl::I();
    if ((c.ballMgr && c.ballMgr->IsToolInTable()) || !c.launcherView->IsReadyLaunch) return;
    PlayFx::PlaySound(AudioDefine::CommonBtn_click);
    MsgDispatcher::SendMessage(GlobalEventType::UseTool, {engine::Box(kind)});
}
}  // namespace

void BallLauncherView::btnCompound_Click() {
    if (launchBallType == BallType::ColorBall) return;
    // The button's own behaviour handles the tap when it has one; otherwise the plain path checks
    // the table and sends the UseTool message.
    if (IToolBall* owner = BallControl::ToolOwner(objToolColor)) owner->Use();
    else UseToolButton(BallType::ColorBall);
}

void BallLauncherView::btnBrake_Click() {
    if (launchBallType == BallType::ExplodeBall) return;
    if (IToolBall* owner = BallControl::ToolOwner(objToolBrake)) owner->Use();
    else UseToolButton(BallType::ExplodeBall);
}

// With rows 1, 5 and 10, a count of 7 gives row 5, 30 gives row 10 and 0 gives row 1. All rows are
// scanned, so their order does not matter; an empty table gives null.
const TableLengthtConfig* BallLauncherView::TableRow(int count) const {
    auto& rows = ConfigMgr::Instance().dicTableLengtht;
    // The row of the largest id not above the count: beyond the last row the last row holds; below
    // the first, the first.
    const TableLengthtConfig* best = nullptr;
    const TableLengthtConfig* lowest = nullptr;
    for (const auto& [id, row] : rows) {
        if (!lowest || id < lowest->id) lowest = row.get();
        if (id <= count && (!best || id > best->id)) best = row.get();
    }
    return best ? best : lowest;
}

// Sets the table's length and position along z at once. The table object is looked up by name on
// first use and kept; without it or without a row nothing changes.
void BallLauncherView::InitTable(int count) {
    const TableLengthtConfig* row = TableRow(count);
    if (!ObjTable) ObjTable = GameObject::Find("objTable");
    if (!row || !ObjTable) return;
    auto t = ObjTable->transform();
    Vector3 sc = t->localScale(), p = t->position();
    t->SetLocalScale(Vector3(sc.x, sc.y, static_cast<float>(row->scaleZ)));
    t->SetPosition(Vector3(p.x, p.y, static_cast<float>(row->posZ)));
}

// Same choice of row as InitTable, but reached over half a second. ReStart calls it with 0 to go
// back to the smallest matching row.
void BallLauncherView::ChanageTable(int count) {
    const TableLengthtConfig* row = TableRow(count);
    if (!ObjTable) ObjTable = GameObject::Find("objTable");
    if (!row || !ObjTable) return;
    auto t = ObjTable->transform();
    Vector3 sc = t->localScale(), p = t->position();
    engine::Tween::Scale(t, Vector3(sc.x, sc.y, static_cast<float>(row->scaleZ)), 0.5f);
    engine::Tween::Move(t, Vector3(p.x, p.y, static_cast<float>(row->posZ)), 0.5f);
}

// Lengthens the table relative to its present size, so repeated calls add up. A setting of 10 adds
// 0.1 to the z scale and moves the table 2 units along z.
void BallLauncherView::EnlargeTable() {
    if (!ObjTable) ObjTable = GameObject::Find("objTable");
    if (!ObjTable) return;
    auto t = ObjTable->transform();
    Vector3 sc = t->localScale(), p = t->position();
    Log::Error("EnlargeTable" + std::to_string(sc.z));
    Log::Error("EnlargeTable" + std::to_string(p.z));
    const float add = static_cast<float>(Settings().Enlargetable);
    engine::Tween::ScaleZ(t, sc.z + add / 100.0f, 0.3f);
    engine::Tween::MoveZ(t, p.z + add * 0.2f, 0.3f);
}

// The immediate counterpart of EnlargeTable, with its cut divided by the factor: a setting of 10
// and a factor of 2 take 0.05 off the scale and 1 off the position. A factor of 0 is refused
// because it is a divisor.
void BallLauncherView::ReduceTable(float factor) {
    if (!ObjTable) ObjTable = GameObject::Find("objTable");
    if (!ObjTable || factor == 0) return;
    auto t = ObjTable->transform();
    Vector3 sc = t->localScale(), p = t->position();
    const float cut = static_cast<float>(Settings().Reducetable);
    sc.z -= cut / 100.0f / factor;
    p.z -= cut * 0.2f / factor;
    Log::Error("ReduceTable" + std::to_string(sc.z));
    Log::Error("ReduceTable" + std::to_string(p.z));
    t->SetLocalScale(sc);
    t->SetPosition(p);
}

// Removes the listeners, then the objects that Awake may have kept across scene changes, and
// finally the launcher itself. listening_ keeps a second call from removing listeners again.
void BallLauncherView::Destroy() {
    IsReadyLaunch = false;
    CanLaunch = false;
    if (listening_) {
        InputManager::RemoveTouchBeginListener(InputManager::OnTouchHandle(this, &BallLauncherView::BeginTouch));
        InputManager::RemoveTouchMoveListener(InputManager::OnTouchHandle(this, &BallLauncherView::HoldTouch));
        InputManager::RemoveTouchEndListener(InputManager::OnTouchHandle(this, &BallLauncherView::EndTouch));
        MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshLaunchCount, launchCountHandler_);
        MsgDispatcher::RemoveEventListener(GlobalEventType::Guide_MainUI_Show, guideHandler_);
        listening_ = false;
    }
    std::vector<Ref<GameObject>> gone = {targetBall_Floor, tableCamera ? tableCamera->gameObject() : Ref<GameObject>(),
                                         objTool, guideMask, guideCamra, guideFinger};
    if (Skin::SkinControl::HasInstance()) gone.push_back(Skin::SkinControl::I().SkinPat);
    for (const auto& go : gone) {
        if (go) engine::Object::DestroyImmediate(go);
    }
    if (Skin::SkinControl::HasInstance()) Skin::SkinControl::I().SkinPat.Reset();
    // Has to stay last: it destroys the object this view sits on, so no member may be used after
    // it.
    engine::Object::DestroyImmediate(gameObject());
}

// Maps the flat y axis to the table's z axis and scales to length 1, so (0, 1) becomes (0, 0, 1).
Vector3 BallLauncherView::V2ToV3(const Vector2& v) { return Vector3(v.x, 0, v.y).normalized(); }

// Gives the angle from the z axis in degrees, between -90 and 90: (1, 0, 1) gives 45. The case z =
// 0 is handled separately to avoid dividing by zero.
float BallLauncherView::GetVectorRorate(const Vector3& d) {
    if (d.x == 0) return 0;
    if (d.z == 0) return d.x > 0 ? 90.0f : -90.0f;
    return std::atan(d.x / d.z) * 180.0f / 3.14159265358979f;
}

// Positive degrees turn from y towards x: (0, 1) turned by 90 becomes (1, 0). A result pointing
// backwards has its y raised to 0, so the vector can come out shorter than it went in.
Vector2 BallLauncherView::RotationMatrix(const Vector2& v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    return Vector2(v.x * std::cos(r) + v.y * std::sin(r), std::max(v.y * std::cos(r) - v.x * std::sin(r), 0.0f));
}

namespace {
// The flash waits for its object, then faces the launch heading.
engine::Task<void> TurnLaunchEffect(std::shared_ptr<GameFrame::BaseEffect> effect, float heading) {
    co_await effect->Await();
    if (effect->effectObject) effect->effectObject->transform()->SetRotation(engine::Quaternion::Euler(0, heading, 0));
}
}  // namespace

void BallLauncherView::ShowLaunchEffect(const Vector3& direction) {
    const int uid = PlayFx::ShowEffect(EffectDefine::Ball_Launch, transform()->position());
    auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    auto effect = fx ? fx->Get(uid) : nullptr;
    // The task is dropped on purpose, as nothing here waits for the turn. Without an effect module
    // or a running effect the turn is left out.
    if (effect) static_cast<void>(TurnLaunchEffect(effect, GetVectorRorate(direction)));
}

}  // namespace Proj_pemto::Ball
