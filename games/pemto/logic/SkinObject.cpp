/*
 * Turns a press released over a 3D button of the play scene into its stored click action, and asks
 * for a tool ball by message. Starting the button shifts it on tall screens and fits a box
 * collider to its models. OnMouseUpAsButton filters the press and then runs onClick, which
 * Add3DClick fills; Use is a separate route that checks the launcher and never touches onClick.
 */
#include "games/pemto/logic/SkinObject.h"

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/log/CLog.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/LevelControl.h"

namespace Proj_pemto {

using engine::Ref;

namespace {
// Null when there is no ball controller or it holds no launcher view, so callers test the result
// first.
Ball::BallLauncherView* Launcher() {
    return Ball::BallControl::HasInstance() ? Ball::BallControl::I().launcherView.get() : nullptr;
}
}  // namespace

void SkinObject::Start() {
    AdaptDPIPosition();
    // A box as large as its largest models along each axis (particles left out).
    engine::Vector3 size(0, 0, 0);
    for (auto& renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->gameObject()->GetComponent<engine::ParticleSystem>()) continue;
        const engine::Vector3 s = renderer->bounds().size();
        // Each axis keeps its own maximum: models of (1, 4, 2) and (3, 1, 2) give a box of (3, 4,
        // 2).
        size = engine::Vector3(std::max(size.x, s.x), std::max(size.y, s.y), std::max(size.z, s.z));
    }
    gameObject()->AddComponent<engine::BoxCollider>()->size = size;
}

// On screens taller than 16:9 the buttons move 1.3 towards the launcher.
void SkinObject::AdaptDPIPosition() {
    // The width is held at 1 or more to avoid dividing by zero. A 1080x2400 screen gives 2.22 and
    // moves the button; 768x1024 gives 1.33 and leaves it.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(1, engine::Screen::width()));
    if (ratio > 1.7777778f) transform()->SetPosition(transform()->position() + engine::Vector3(0, 0, -1.3f));
}

void SkinObject::Use() {
    if (!Ball::BallControl::HasInstance()) return;
    Ball::BallControl& c = Ball::BallControl::I();
    auto* launcher = Launcher();
    if (!launcher || (c.ballMgr && c.ballMgr->IsToolInTable()) || !launcher->IsReadyLaunch) return;
    PlayFx::PlaySound(AudioDefine::CommonBtn_click);
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::UseTool, {engine::Box(BallType)});
}

void SkinObject::OnMouseUpAsButton() {
    const bool overUI = GameFrame::Utils::IsClickOnUI();
    GameFrame::CLog::LogByColor(engine::Color::green(), std::string("点击了皮肤按钮") + (overUI ? "True" : "False"));
    auto* launcher = Launcher();
    // With the launch ball scaled to zero, a press during the guide takes the ordinary route
    // below.
    if (LevelControl::HasInstance() && LevelControl::I().isInToolGuide && launcher && launcher->ballLaunch &&
        launcher->ballLaunch->transform()->localScale() != engine::Vector3(0, 0, 0)) {
        // During the explode-ball guide only the explode button on its opening level reacts.
        if (BallType == Ball::BallType::ExplodeBall &&
            LevelControl::I().LevelId() == ConfigMgr::Instance().settingConfig.tool_brakeBall_openLevel) {
            if (onClick) onClick();
            LevelControl::I().ShowToolGuide(false);
        }
        return;
    }
    // A press over the UI still counts for a button on the guide camera's layer.
    if (overUI && launcher && launcher->guideCamra && gameObject()->layer() != launcher->guideCamra->layer()) return;
    if (onClick) onClick();
}

namespace UI3DConst {
void Add3DClick(const Ref<engine::GameObject>& go, std::function<void()> action) {
    if (!go) return;
    auto button = go->GetComponent<SkinObject>();
    if (!button) return;
    if (!button->onClick) {
        button->onClick = std::move(action);
        return;
    }
    // Wraps the earlier chain, so adding A, B, C runs them in that order.
    button->onClick = [first = std::move(button->onClick), second = std::move(action)] {
        first();
        second();
    };
}
}  // namespace UI3DConst

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::SkinObject)
