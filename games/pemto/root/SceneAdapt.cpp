#include "games/pemto/root/SceneAdapt.h"

#include <algorithm>

#include "engine/debuggui/LogViewer.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/data/GlobalData.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/Player.h"

namespace Proj_pemto {

namespace {
float ScreenRatio() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(1, engine::Screen::width()));
}
}  // namespace

void SceneAdapt::Awake() {
    tableCamera = gameObject()->GetComponent<engine::Camera>();
    if (IsAdaptCavans) AdaptScene();
}

void SceneAdapt::AdaptScene() {
    const float ratio = ScreenRatio();
    if (ratio < normalDPI) return;
    const float t = ratio >= maxDPI ? 1.0f : (ratio - normalDPI) / (maxDPI - normalDPI);
    if (tableCamera) tableCamera->fieldOfView = normalCameraField + t * (maxCameraField - normalCameraField);
    transform()->SetPosition(transform()->position() + engine::Vector3(0, 0, t * maxPosZ));
}

void TableTouchAdapt::Awake() {
    if (IsAdapt) AdaptScene();
}

void TableTouchAdapt::AdaptScene() {
    const float ratio = ScreenRatio();
    if (ratio < normalDPI) return;
    engine::Vector3 scale = transform()->localScale();
    scale.z *= normalScale * ratio / normalDPI;
    transform()->SetLocalScale(scale);
}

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
    engine::DebugGUI::GUI::RemoveDrawer(this);
    // The app's viewer outlives the game: leaving the game switches back on what it switched off.
    if (!isShowLog)
        if (auto viewer = Viewer()) viewer->SetEnabled(true);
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

// The developer buttons stand on one row 50 pixels above the bottom edge, placed from the middle.
void TestDebug::OnGUI() {
    using engine::DebugGUI::GUI;
    if (GameFrame::GlobalData::IsReleaseVersion()) return;
    const int half = engine::Screen::width() / 2;
    const float top = static_cast<float>(engine::Screen::height() - 50);
    auto button = [&](int left, const std::string& caption) {
        GUI::BeginArea(engine::Rect(static_cast<float>(half + left), top, 120, 50), gUIStyle);
        const bool pressed = GUI::Button(caption, gUIStyle);
        GUI::EndArea();
        return pressed;
    };
    if (button(200, "过关")) LevelControl::I().UpdateNextLevel();
    if (button(100, "死亡") && Ball::BallControl::HasInstance()) Ball::BallControl::I().GameOver();
    if (button(0, "升点") && Ball::BallControl::HasInstance() && Ball::BallControl::I().launcherView) {
        auto& launcher = *Ball::BallControl::I().launcherView;
        const int next = (launcher.ballPointConfig ? launcher.ballPointConfig->id : 0) + 1;
        if (const BallPointConfig* row = ConfigMgr::Instance().BallPoint(next)) launcher.LoadLaunchBall(*row);
    }
    if (button(-100, "合成")) Player::PlayerControl::I().AddCompoundCount();
    if (!isJumpAD && button(-220, "跳过视频")) {
        isJumpAD = true;
        GameFrame::GlobalData::SetJumpVideo(true);
    }
    if (button(-350, std::string("log ") + (isShowLog ? "[开]" : "[关]"))) {
        isShowLog = !isShowLog;
        if (auto viewer = Viewer()) viewer->SetEnabled(isShowLog);
    }
}

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::SceneAdapt)
REFLECT_DEFINE(::Proj_pemto::TableTouchAdapt)
REFLECT_DEFINE(::Proj_pemto::StaticColliderMono)
REFLECT_DEFINE(::Proj_pemto::SetBallMat)
REFLECT_DEFINE(::Proj_pemto::TestDebug)
