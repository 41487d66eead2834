/*
 * Fits the table scene to tall screens, pins a collider to its parent and draws the row of
 * developer buttons. Both adapters run once from Awake, compare height over width with normalDPI
 * and leave the scene as authored below it. The button row is rebuilt on each OnGUI call from the
 * current flags, measured, shrunk to fit and drawn; the chosen action runs after the layout is
 * closed. TestDebug receives OnGUI while it is registered as a drawer, between OnEnable and
 * OnDisable.
 */
#include "games/pemto/root/SceneAdapt.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/debuggui/LogViewer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLayout.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/Player.h"

namespace Proj_pemto {

namespace {
// Height over width, so a taller screen gives a larger number: 2160 by 1080 gives 2.0. The width
// is taken as at least 1 to keep the division defined.
float ScreenRatio() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(1, engine::Screen::width()));
}
}  // namespace

void SceneAdapt::Awake() {
    // Fetched before AdaptScene, which widens the view through it; without a camera on this object
    // only the position changes.
    tableCamera = gameObject()->GetComponent<engine::Camera>();
    if (IsAdaptCavans) AdaptScene();
}

// Blends linearly between the normal and the widest setting. With the default fields a ratio of
// 2.0 gives t of about 0.587, so the field of view becomes about 61.8 and the object moves about
// 0.587 along z. The move is added to the current position, so a second call would shift it again.
void SceneAdapt::AdaptScene() {
    const float ratio = ScreenRatio();
    if (ratio < normalDPI) return;
    // The division is reached only when normalDPI <= ratio < maxDPI, so the divisor is positive
    // here.
    const float t = ratio >= maxDPI ? 1.0f : (ratio - normalDPI) / (maxDPI - normalDPI);
    if (tableCamera) tableCamera->fieldOfView = normalCameraField + t * (maxCameraField - normalCameraField);
    transform()->SetPosition(transform()->position() + engine::Vector3(0, 0, t * maxPosZ));
}

void TableTouchAdapt::Awake() {
    if (IsAdapt) AdaptScene();
}

// Stretches z in proportion to the ratio, with no upper limit: 2.0 against 1.7777778 multiplies it
// by 1.125. The factor applies to the current scale, so repeated calls compound.
void TableTouchAdapt::AdaptScene() {
    const float ratio = ScreenRatio();
    if (ratio < normalDPI) return;
    engine::Vector3 scale = transform()->localScale();
    scale.z *= normalScale * ratio / normalDPI;
    transform()->SetLocalScale(scale);
}

// Repeated on each physics step, so whatever else moves, turns or scales this object locally is
// undone and it follows its parent exactly.
void StaticColliderMono::FixedUpdate() {
    transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void TestDebug::Awake() {
    I = this;
    gUIStyle.fontSize = 30;
}

void TestDebug::OnEnable() { engine::DebugGUI::GUI::AddDrawer(this); }
void TestDebug::OnDisable() { engine::DebugGUI::GUI::RemoveDrawer(this); }
void TestDebug::OnDestroy() {
    // The drawer list was given a raw pointer to this object, so it has to be taken out before the
    // object goes.
    engine::DebugGUI::GUI::RemoveDrawer(this);
    // The app's viewer outlives the game: leaving the game switches back on what it switched off.
    if (!isShowLog)
        if (auto viewer = Viewer()) viewer->SetEnabled(true);
    // Cleared only while it still points here; a newer instance that took over in Awake keeps its
    // place.
    if (I == this) I = nullptr;
}

// The log viewer on the parent; the app's own viewer (made at the SDK's start in a debug version)
// when the parent carries none.
engine::Ref<engine::DebugGUI::LogViewer> TestDebug::Viewer() const {
    using engine::DebugGUI::LogViewer;
    if (auto parent = transform()->parent())
        if (auto viewer = parent->gameObject()->GetComponent<LogViewer>()) return viewer;
    auto reporter = engine::GameObject::Find(LogViewer::kObjectName);
    return reporter ? reporter->GetComponent<LogViewer>() : engine::Ref<LogViewer>();
}

// The developer buttons stand on one row along the bottom edge, centred, each as wide as its
// caption in the device's language; a row wider than the screen takes a smaller font.
void TestDebug::OnGUI() {
    using engine::DebugGUI::GUI;
    if (GameFrame::GlobalData::IsReleaseVersion()) return;
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto caption = [&](const char* key) { return lang ? lang->Get(key) : std::string(key); };
    // The button actions capture this pointer by value. They run before OnGUI returns, so it is
    // looked up afresh on each call and not kept.
    auto* control = Ball::BallControl::HasInstance() ? &Ball::BallControl::I() : nullptr;
    struct DebugButton {
        std::string caption;
        std::function<void()> press;
    };
    std::vector<DebugButton> row;
    // The caption tells the current state of the viewer, and the press flips it.
    row.push_back({caption(kLogKey[isShowLog ? 1 : 0]), [this] {
                       isShowLog = !isShowLog;
                       if (auto viewer = Viewer()) viewer->SetEnabled(isShowLog);
                   }});
    // Pressing it sets isJumpAD, which leaves the button out of the row from the next call on.
    if (!isJumpAD) row.push_back({caption("RWM.Debug.SkipVideo"), [this] {
                                      isJumpAD = true;
                                      GameFrame::GlobalData::SetJumpVideo(true);
                                  }});
    row.push_back({caption("RWM.Debug.Merge"), [] { Player::PlayerControl::I().AddCompoundCount(); }});
    row.push_back({caption("RWM.Debug.BallUp"), [control] {
                       if (!control || !control->launcherView) return;
                       auto& launcher = *control->launcherView;
                       // With no ball loaded the next id is 1. When the table has no row for the
                       // next id the launch ball stays as it is.
                       const int next = (launcher.ballPointConfig ? launcher.ballPointConfig->id : 0) + 1;
                       if (const BallPointConfig* r = ConfigMgr::Instance().BallPoint(next)) launcher.LoadLaunchBall(*r);
                   }});
    row.push_back({caption("RWM.Debug.GameOver"), [control] {
                       if (control) control->GameOver();
                   }});
    row.push_back({caption("RWM.Debug.NextLevel"), [] { LevelControl::I().UpdateNextLevel(); }});

    // A button is its caption's width and one font size more; the buttons stand kGap apart.
    constexpr float kGap = 6, kEdge = 10;
    const float screenW = static_cast<float>(engine::Screen::width());
    auto rowWidth = [&](int size) {
        float w = kGap * static_cast<float>(row.size() - 1);
        for (const auto& b : row) w += CaptionWidth(b.caption, size) + static_cast<float>(size);
        return w;
    };
    // Goes down one size at a time until the row fits between the edges or kMinFontSize is
    // reached, so a very long row may still be wider than the screen.
    int size = std::max(1, gUIStyle.fontSize);
    while (size > kMinFontSize && rowWidth(size) > screenW - 2 * kEdge) --size;
    engine::DebugGUI::GUIStyle style = gUIStyle;
    style.fontSize = size;
    // One and a half font sizes: 45 at size 30, 24 at size 16.
    const float height = static_cast<float>(size + size / 2);
    const float top = static_cast<float>(engine::Screen::height()) - height - kBottomMargin;

    // The press is only remembered while the row is drawn and runs after EndArea, so an action
    // that changes the game cannot interrupt the open layout groups. The first button pressed
    // wins.
    std::function<void()> pressed;
    GUI::BeginArea(engine::Rect(0, top, screenW, height));
    GUI::BeginHorizontal();
    GUI::Space(std::max(kEdge, (screenW - rowWidth(size)) / 2));
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) GUI::Space(kGap);
        if (GUI::Button(row[i].caption, style) && !pressed) pressed = row[i].press;
    }
    GUI::EndHorizontal();
    GUI::EndArea();
    if (pressed) pressed();
}

// Measured without bounds, so the text does not wrap, and without rich text, so tags in a caption
// count as plain characters.
float TestDebug::CaptionWidth(const std::string& caption, int size) {
    engine::UI::TextLayoutSettings settings;
    settings.bounded = false;
    settings.rich = false;
    settings.size = size;
    return engine::UI::LayOutText(caption, settings).width;
}

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::SceneAdapt)
REFLECT_DEFINE(::Proj_pemto::TableTouchAdapt)
REFLECT_DEFINE(::Proj_pemto::StaticColliderMono)
REFLECT_DEFINE(::Proj_pemto::SetBallMat)
REFLECT_DEFINE(::Proj_pemto::TestDebug)
