#pragma once
// MouseTrajectory: the trail that follows the player's finger over the windows. It loads the
// template "MouseTrajectory" under the window root; touches that arrive before it has loaded
// are ignored, and a new touch clears the trail so no line joins it to the last one.
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/scene/TrailRenderer.h"

namespace Proj_Gearloft {

class MouseTrajectory : public std::enable_shared_from_this<MouseTrajectory> {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::TrailRenderer> trailRenderer;

    MouseTrajectory();
    ~MouseTrajectory();
    void ShoutDown();
    void InputBegin(float x, float y);
    void InputMove(float x, float y);
    void InputEnd(float x, float y);
    void SetPos(float x, float y);

private:
    void Loaded(const engine::Ref<engine::GameObject>& go);
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft
