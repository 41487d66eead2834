#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

// A nested canvas keeps its parent canvas between frames; each change that can give it another
// parent canvas must show at once in its root, its root flag and the sorting it draws with.
class CanvasTest : public engine::testing::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
        Build();
    }
    // Outer (order 5) > Middle > Inner (order 9), and another root canvas (order 7).
    void Build() {
        outer = AddCanvas(GameObject::CreateUI("Outer"), 5);
        auto middle = GameObject::CreateUI("Middle", outer->transform());
        inner = AddCanvas(GameObject::CreateUI("Inner", middle->transform()), 9);
        other = AddCanvas(GameObject::CreateUI("Other"), 7);
    }
    static Ref<Canvas> AddCanvas(const Ref<GameObject>& go, int order) {
        auto canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    // Asks everything once, so a kept answer would be the one a change has to replace.
    void Warm() const {
        for (const auto& c : {outer, inner, other}) {
            static_cast<void>(c->isRootCanvas());
            static_cast<void>(c->rootCanvas());
            static_cast<void>(c->effectiveSortingOrder());
        }
        Canvas::UpdateRootCanvases();
    }
    Ref<Canvas> outer, inner, other;
};

TEST_F(CanvasTest, ANestedCanvasFollowsEveryChangeOfTheCanvasesAboveIt) {
    struct Case {
        const char* what;
        std::function<void(CanvasTest&)> change;
        // The canvas the inner one then hangs from; none when it is a root itself.
        std::function<Ref<Canvas>(CanvasTest&)> root;
        int order;
    };
    const Case cases[] = {
        {"nothing changed", [](CanvasTest&) {}, [](CanvasTest& t) { return t.outer; }, 5},
        {"moved under another root",
         [](CanvasTest& t) { t.inner->transform()->SetParent(t.other->transform(), false); },
         [](CanvasTest& t) { return t.other; }, 7},
        {"moved out to the top", [](CanvasTest& t) { t.inner->transform()->SetParent({}, false); },
         [](CanvasTest& t) { return t.inner; }, 9},
        {"the canvas above disabled", [](CanvasTest& t) { t.outer->SetEnabled(false); },
         [](CanvasTest& t) { return t.inner; }, 9},
        {"the canvas above destroyed", [](CanvasTest& t) { Object::DestroyImmediate(t.outer); },
         [](CanvasTest& t) { return t.inner; }, 9},
        {"a canvas added between",
         [](CanvasTest& t) {
             auto between = AddCanvas(t.inner->transform()->parent()->gameObject(), 3);
             between->overrideSorting = true;
         },
         [](CanvasTest& t) { return t.outer; }, 3},
        {"overrides sorting", [](CanvasTest& t) { t.inner->overrideSorting = true; },
         [](CanvasTest& t) { return t.outer; }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        Warm();
        ASSERT_EQ(inner->rootCanvas(), outer);
        c.change(*this);
        const Ref<Canvas> root = c.root(*this);
        EXPECT_EQ(inner->rootCanvas(), root);
        EXPECT_EQ(inner->isRootCanvas(), root == inner);
        EXPECT_EQ(inner->effectiveSortingOrder(), c.order);
    }
}

// A canvas turned on again under a parent that became a canvas while it was off, and a copy of a
// nested canvas placed under another root: neither answers with what it knew before.
TEST_F(CanvasTest, ACanvasTurnedOnAgainOrCopiedLooksItsParentUpAfresh) {
    Warm();
    inner->gameObject()->SetActive(false);
    outer->SetEnabled(false);
    inner->gameObject()->SetActive(true);
    EXPECT_TRUE(inner->isRootCanvas());
    outer->SetEnabled(true);
    EXPECT_EQ(inner->rootCanvas(), outer);

    auto copy = GameObject::Instantiate(inner->gameObject(), other->transform())->GetComponent<Canvas>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->rootCanvas(), other);
    EXPECT_EQ(copy->effectiveSortingOrder(), 7);
    EXPECT_EQ(inner->rootCanvas(), outer);
}

// The kept drawing order sees a graphic moved from one canvas to another.
TEST_F(CanvasTest, AGraphicMovedToAnotherCanvasDrawsWithIt) {
    auto image = engine::testing::ui::CreateImage("Img", inner->gameObject(), {540, 960}, {100, 40});
    auto canvasOf = [&] {
        for (const DrawEntry& e : UIDrawOrder::Current()) {
            if (e.graphic && e.graphic->gameObject() == image) return e.canvas;
        }
        return static_cast<Canvas*>(nullptr);
    };
    EXPECT_EQ(canvasOf(), inner.get());
    image->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(canvasOf(), other.get());
    EXPECT_EQ(inner->rootCanvas(), outer);
}

// A view's own canvas is built at the scene root, where it is a root canvas over the screen, and
// then put under its window: there it keeps the place and size its view gave it.
TEST_F(CanvasTest, AViewsOwnCanvasGetsItsPlaceBackUnderAnotherCanvas) {
    Screen::SetResolution(720, 1280);
    auto panel = GameObject::CreateUI("objGold");
    auto rt = panel->transform().As<RectTransform>();
    rt->SetAnchorMin(Vector2(0, 1));
    rt->SetAnchorMax(Vector2(0, 1));
    rt->SetPivot(Vector2(0, 1));
    rt->SetSizeDelta(Vector2(200, 80));
    rt->SetAnchoredPosition(Vector2(20, -40));
    panel->AddComponent<Canvas>();
    StepFrames(1);
    EXPECT_EQ(rt->rect().size(), Vector2(720, 1280));
    panel->transform()->SetParent(outer->transform(), false);
    StepFrames(1);
    EXPECT_FALSE(panel->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_EQ(rt->rect().size(), Vector2(200, 80));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(20, -40));
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->localScale(), Vector3(1, 1, 1));
    // Back at the root it covers the screen again.
    panel->transform()->SetParent(Ref<Transform>(), false);
    StepFrames(1);
    EXPECT_EQ(rt->rect().size(), Vector2(720, 1280));
}

}  // namespace
}  // namespace engine::UI
