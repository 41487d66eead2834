#include "tests/support/UiTestHelpers.h"

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing::ui {

UI::EventSystem& EnsureEventSystem() {
    if (UI::EventSystem* es = UI::EventSystem::current()) return *es;
    return *GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
}

Ref<GameObject> CreateCanvas(std::string name, int sortingOrder) {
    EnsureEventSystem();
    auto go = GameObject::CreateUI(std::move(name));
    auto canvas = go->AddComponent<UI::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<UI::GraphicRaycaster>();
    return go;
}

Ref<GameObject> CreateImage(std::string name, const Ref<GameObject>& parent, const Vector2& screenCenter,
                            const Vector2& size) {
    auto go = GameObject::CreateUI(std::move(name), parent->transform());
    auto rt = go->transform().As<RectTransform>();
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(0, 0));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(screenCenter);
    go->AddComponent<UI::Image>();
    return go;
}

Vector2 ScreenCenterOf(const Ref<GameObject>& go) {
    auto rt = go->transform().As<RectTransform>();
    return rt ? UI::RectTransformUtility::ScreenCenter(*rt) : ToVector2(go->transform()->position());
}

void Frames(int frames) {
    if (Engine* e = Engine::Current()) e->RunFrames(frames, 1.0f / 60.0f);
}

void TapAt(const Vector2& screenPoint) {
    InputInjector::Tap(0, screenPoint);
    Frames(2);
}

bool ClickPath(std::string_view path, const Ref<GameObject>& root) {
    Ref<GameObject> target;
    if (root) {
        auto t = root->transform()->Find(path);
        if (t) target = t->gameObject();
    } else {
        target = GameObject::Find(path);
    }
    if (!target || !target->activeInHierarchy()) return false;
    TapAt(ScreenCenterOf(target));
    return true;
}

void DragTouch(const Vector2& from, const Vector2& to, int steps) {
    InputInjector::TouchBegin(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        InputInjector::TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Frames(1);
    }
    InputInjector::TouchEnd(0, to);
    Frames(1);
}

}  // namespace engine::testing::ui
