/*
 * Fills the backdrop with drifting circles once two assets have arrived. Awake computes the
 * movement area first, then starts the load; MakeCircles copies the template, gives each copy a
 * random size and path and starts its tween. A finished tween is restarted on the same path, and
 * OnDestroy kills them all. The load and the tween callbacks hold only weak pointers to the view,
 * since either can finish after it is gone.
 */
#include "games/pemto/ui/BgPanelView.h"

#include "engine/core/Random.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto {

using engine::Vector3;

void BgPanelView::Awake() {
    transform()->SetPosition(Vector3(0, -1, 1));
    InitRange();
    loading_ = InitCircle();
}

// Half the tiled table on each side of the centre, with the z range shifted by posZ. A table of 10
// by 20 gives (31, -29, -15, 15): z from 31 down to -29, x from -15 to 15.
void BgPanelView::InitRange() {
    const auto& settings = ConfigMgr::Instance().settingConfig;
    const float x = static_cast<float>(settings.table_X);
    const float y = static_cast<float>(settings.table_Y);
    const float half = static_cast<float>(tileCount) * 0.5f;
    moveRange = engine::Vector4(y * half + posZ, -y * half + posZ, -x * half, x * half);
}

engine::Task<> BgPanelView::InitCircle() {
    circles.clear();
    circlesMovePath.clear();
    return LoadCircles(weak_from_this());
}

// Static and given a weak pointer, because the view may be destroyed during either wait; no member
// may be touched until the pointer has been locked again.
engine::Task<> BgPanelView::LoadCircles(std::weak_ptr<engine::Object> self) {
    engine::Ref<engine::GameObject> loaded = co_await GameFrame::LoadHelper::LoadPrefab(circleTemplate);
    engine::Ref<engine::Texture2D> picture = co_await GameFrame::LoadHelper::LoadTexture(circlePicture);
    auto view = std::dynamic_pointer_cast<BgPanelView>(self.lock());
    // Two tests: the object may be gone, or still be held somewhere while its engine reference
    // tests false. The loaded template then has no owner and is destroyed.
    if (!view || !engine::Ref<BgPanelView>(view)) {
        if (loaded) engine::Object::Destroy(loaded);
        co_return;
    }
    if (!loaded) {
        GameFrame::CLog::Error(std::string("Proj_pemto: the backdrop circle \"") + circleTemplate + "\" could not be loaded");
        co_return;
    }
    // The template only serves as the source of the copies.
    loaded->SetActive(false);
    if (!picture) {
        GameFrame::CLog::Error(std::string("Proj_pemto: the backdrop circle's picture \"") + circlePicture +
                               "\" could not be loaded; no circles are shown");
        co_return;
    }
    view->MakeCircles(loaded, picture);
}

void BgPanelView::MakeCircles(const engine::Ref<engine::GameObject>& loaded, const engine::Ref<engine::Texture2D>& picture) {
    circle = loaded;
    // One see-through material for all the circles, drawn with their picture.
    auto look = engine::Material::Create("Unlit/Transparent");
    look->SetMainTexture(picture);
    std::weak_ptr<engine::Object> weak = weak_from_this();
    // Without a circleParent the copies hang under the view itself.
    const engine::Ref<engine::Transform> parent = circleParent ? circleParent->transform() : transform();
    for (int i = 0; i < circleCount; ++i) {
        auto copy = engine::GameObject::Instantiate(circle, parent);
        // The copy comes from a hidden template and is still inactive here; passing true makes the
        // search include inactive renderers.
        for (const auto& renderer : copy->GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->sharedMaterials = {look};
        copy->SetActive(true);
        const float s = engine::Random::Range(0.3f, 1.0f);
        copy->transform()->SetLocalScale(Vector3(s, s, s));
        copy->transform()->SetLocalPosition(Vector3(0, 0, 0));
        circles[i] = copy;
        auto tween = engine::Tween::LocalPath(copy->transform(), GetPath(), duration, engine::PathType::CatmullRom,
                                              subdivisionsXSegment);
        // A tween that killed itself at its end could not be restarted, so automatic killing is
        // turned off and OnDestroy does it instead.
        tween.SetAutoKill(false).OnComplete([weak, i] {
            if (auto view = std::dynamic_pointer_cast<BgPanelView>(weak.lock())) view->RestartPath(i);
        });
        tween.Play();
        circlesMovePath[i] = tween;
    }
}

void BgPanelView::RestartPath(int index) {
    auto it = circlesMovePath.find(index);
    if (it != circlesMovePath.end()) it->second.Restart(true);
}

std::vector<Vector3> BgPanelView::GetPath() const {
    const int n = engine::Random::Range(pathPointCountMin, pathPointCountMax);
    std::vector<Vector3> points(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = engine::Random::Range(moveRange.z, moveRange.w);
        const float b = engine::Random::Range(moveRange.x, moveRange.y);
        // The path starts and ends at the same point, so restarting it causes no jump.
        points[static_cast<size_t>(i)] = (i == 0 || i == n - 1) ? Vector3(0, 0, 0) : Vector3(a, 0, b);
    }
    return points;
}

void BgPanelView::OnDestroy() {
    // Clearing the map alone would drop the handles, not stop the tweens.
    for (auto& [index, tween] : circlesMovePath) tween.Kill();
    circlesMovePath.clear();
}

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::BgPanelView)
