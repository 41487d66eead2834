#pragma once
// BgPanelView: the play scene's moving backdrop. Thirty copies of a circle decoration, each of
// a random size, drift for ever under circleParent along their own smooth closed paths over an
// area sized from the table; all movement is carried by tweens made once when the object wakes.
// The loaded template itself is only their source: it stays in the scene hidden. The circles
// wear the picture "bg_circle" and show once it has loaded; without it none is made.
//
//   auto bg = GameObject::Create("BgPanel");
//   bg->AddComponent<BgPanelView>()->circleParent = GameObject::Create("circles", bg->transform());
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Texture2D.h"
#include "engine/tween/Tween.h"

namespace Proj_pemto {

class BgPanelView : public engine::Behaviour {
public:
    static constexpr int tileCount = 3;
    static constexpr float posZ = 1.0f;
    static constexpr int circleCount = 30;
    static constexpr int pathPointCountMin = 10;
    static constexpr int pathPointCountMax = 30;
    static constexpr int subdivisionsXSegment = 3;
    static constexpr float duration = 200.0f;
    static constexpr const char* circleTemplate = "RWM_beijing_02";
    static constexpr const char* circlePicture = "bg_circle";

    engine::Ref<engine::GameObject> circleParent;
    engine::Ref<engine::GameObject> circle;
    std::map<int, engine::Ref<engine::GameObject>> circles;
    std::map<int, engine::Tween> circlesMovePath;
    // x, y: the range of the path points along local z; z, w: along local x.
    engine::Vector4 moveRange;

    void InitRange();
    engine::Task<> InitCircle();
    // 10 to 29 points: the first and last at the local origin, the others drawn in moveRange.
    std::vector<engine::Vector3> GetPath() const;

    void Awake() override;
    void OnDestroy() override;
    REFLECT(BgPanelView, "Proj_pemto.BgPanelView", void)

private:
    static engine::Task<> LoadCircles(std::weak_ptr<engine::Object> self);
    void MakeCircles(const engine::Ref<engine::GameObject>& loaded, const engine::Ref<engine::Texture2D>& picture);
    void RestartPath(int index);
    engine::Task<> loading_;
};

}  // namespace Proj_pemto
