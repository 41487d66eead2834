/*
 * Moves a trail object to the touch position. The constructor registers the touch listeners and
 * starts loading the prefab; Loaded then fills in target and trailRenderer, and until that happens
 * the touch handlers do nothing. ShoutDown undoes the registration, either when called directly or
 * from the destructor.
 */
#include "games/gearloft/core/effect/MouseTrajectory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/UIModule.h"

namespace Proj_Gearloft {

using GameFrame::InputManager;

MouseTrajectory::MouseTrajectory() {
    GameFrame::CLog::Log("初始化鼠标移动轨迹");
    InputManager::AddTouchBeginListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputBegin));
    InputManager::AddTouchMoveListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputMove));
    InputManager::AddTouchEndListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputEnd));
    listening_ = true;
    // Set before the load starts, because Loaded needs the parent to attach the object.
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) parent = ui->UIRoot;
    // The callback captures a raw this. The token dies with this object, so an expired one means
    // that this must not be used and the loaded object has no owner and is destroyed.
    std::weak_ptr<bool> alive = alive_;
    GameFrame::LoadHelper::LoadPrefab("MouseTrajectory", [this, alive](int32_t, engine::Ref<engine::GameObject> go) {
        if (alive.expired()) {
            if (go) engine::Object::Destroy(go);
            return;
        }
        Loaded(go);
    });
}

MouseTrajectory::~MouseTrajectory() { ShoutDown(); }

void MouseTrajectory::Loaded(const engine::Ref<engine::GameObject>& go) {
    if (!go) return;
    if (parent) go->transform()->SetParent(parent, false);
    target = go->transform().As<engine::RectTransform>();
    trailRenderer = go->GetComponent<engine::TrailRenderer>();
    // Put under the window root it jumped there: no line from where it was made.
    if (trailRenderer) trailRenderer->Clear();
}

void MouseTrajectory::ShoutDown() {
    // Lets ShoutDown run twice, once by hand and again from the destructor, while the listeners
    // are removed only once.
    if (!listening_) return;
    listening_ = false;
    InputManager::RemoveTouchBeginListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputBegin));
    InputManager::RemoveTouchMoveListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputMove));
    InputManager::RemoveTouchEndListener(InputManager::OnTouchHandle(this, &MouseTrajectory::InputEnd));
}

// Converts the screen point to the parent's local space, since the anchored position is relative
// to the parent. Without a parent the trail stays where it is.
void MouseTrajectory::SetPos(float x, float y) {
    if (!target || !parent) return;
    engine::Vector2 local;
    engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, engine::Vector2(x, y), local);
    target->SetAnchoredPosition(local);
}

void MouseTrajectory::InputBegin(float x, float y) {
    if (!target) return;
    SetPos(x, y);
    // Cleared after the move, not before, or the jump to the new touch would be drawn as a line.
    if (trailRenderer) trailRenderer->Clear();
}

void MouseTrajectory::InputMove(float x, float y) {
    if (target) SetPos(x, y);
}

void MouseTrajectory::InputEnd(float, float) {}

}  // namespace Proj_Gearloft
