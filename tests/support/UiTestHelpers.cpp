/*
 * Builds small UI scenes and drives them as a player would, by injected touches at screen points
 * followed by engine frames. The tap helpers turn an object or a debug GUI element into a screen
 * point first, so what responds is decided by the input path and not by a direct call. The ranked
 * path functions name an object by its place below a root and find it again, even among siblings
 * of the same name.
 */
#include "tests/support/UiTestHelpers.h"

#include <string>
#include <vector>

#include "engine/ui/Screen.h"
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
    // Both anchors sit at the parent's lower left corner, so the size delta is the size itself and
    // the position counts from that corner. It matches screen pixels only under a parent that
    // covers the screen unscaled.
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(0, 0));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(screenCenter);
    go->AddComponent<UI::Image>();
    return go;
}

Vector2 ScreenCenterOf(const Ref<GameObject>& go) {
    auto rt = go->transform().As<RectTransform>();
    // Without a RectTransform the world position is taken as it is, with no camera projection.
    return rt ? UI::RectTransformUtility::ScreenCenter(*rt) : ToVector2(go->transform()->position());
}

void Frames(int frames) {
    // A fixed step makes timing repeatable: 60 frames advance one second. With no current engine
    // nothing runs.
    if (Engine* e = Engine::Current()) e->RunFrames(frames, 1.0f / 60.0f);
}

void TapAt(const Vector2& screenPoint) {
    InputInjector::Tap(0, screenPoint);
    Frames(2);
}

bool TapDebugGui(DebugGUI::ElementKind kind, const std::string& text) {
    const DebugGUI::Element* e = DebugGUI::GUI::Find(kind, text);
    if (!e) return false;
    // The GUI lays out from the top left; the screen's pixels go up.
    const Vector2 at(e->rect.center().x, static_cast<float>(Screen::height()) - e->rect.center().y);
    InputInjector::TouchBegin(0, at);
    Frames(1);
    InputInjector::TouchEnd(0, at);
    Frames(2);
    return true;
}

// True means the target was found active and a tap was sent to its centre, not that the target
// received it: a graphic drawn above may take the touch.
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
        // With 4 steps from x 0 to 100 the moves land on 25, 50, 75 and 100, so the last one is
        // already at `to` before the release.
        InputInjector::TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Frames(1);
    }
    InputInjector::TouchEnd(0, to);
    Frames(1);
}

// Walks up from the object and stops below `root`, which is left out of the path. The rank counts
// earlier siblings of the same name: the third "Cell" becomes "Cell#2", the first stays "Cell".
std::string RankedPathOf(const Ref<GameObject>& go, const Ref<GameObject>& root) {
    std::vector<std::string> parts;
    for (auto t = go->transform(); t && t->gameObject() != root; t = t->parent()) {
        std::string part = t->gameObject()->name();
        int rank = 0;
        if (auto parent = t->parent()) {
            for (int i = 0; i < parent->childCount(); ++i) {
                auto sibling = parent->GetChild(i);
                if (sibling == t) break;
                if (sibling->gameObject()->name() == part) ++rank;
            }
        }
        if (rank > 0) part += "#" + std::to_string(rank);
        parts.push_back(part);
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

Ref<GameObject> FindRankedPath(const Ref<GameObject>& root, const std::string& path) {
    if (!root) return {};
    auto t = root->transform();
    size_t at = 0;
    while (t && at <= path.size()) {
        const size_t slash = path.find('/', at);
        std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        int rank = 0;
        if (const size_t hash = part.find('#'); hash != std::string::npos) {
            rank = std::stoi(part.substr(hash + 1));
            part = part.substr(0, hash);
        }
        Ref<Transform> next;
        for (int i = 0; i < t->childCount() && !next; ++i) {
            auto child = t->GetChild(i);
            // The rank drops only on a name match, since && skips it otherwise: for "Cell#2" it
            // reads 2, 1, then 0 at the third "Cell", which is taken.
            if (child->gameObject()->name() == part && rank-- == 0) next = child;
        }
        // A part with no match leaves `t` empty, which ends the loop and returns an empty Ref.
        t = next;
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return t ? t->gameObject() : Ref<GameObject>();
}

}  // namespace engine::testing::ui
