/*
 * Checks the life of a BaseEffect: creation through New, loading of its view, sorting, placement,
 * the timed end and disposal. The fixture writes two effects and three table rows, starts the
 * effect system and builds a window whose canvas has its own sorting layer and order. A test makes
 * an effect, in most cases waits for its view, and then reads effectObject, isDisposed or the
 * count of completions that Watch collects through onComplete.
 */
#include "framework/ui/effects/BaseEffect.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "framework/ui/effects/UIEffect.h"
#include "tests/framework/ui/effects/EffectTest.h"

namespace GameFrame::testing {
namespace {

using engine::Vector3;

class BaseEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        WriteEffect("UI/Star");
        WriteEffect("Scene/Smoke");
        AddRow(1, 0, "Star", 0);
        AddRow(2, 3, "Smoke", 1.5);
        // No effect named Missing is written, so loading row 3 fails. Row 2 is the one with a
        // duration, 1.5 seconds.
        AddRow(3, 0, "Missing", 0);
        StartEffects();
        window_ = engine::GameObject::CreateUI("Window", ui()->canvas->transform());
        auto canvas = window_->AddComponent<engine::UI::Canvas>();
        // Makes this nested canvas sort by its own layer and order instead of those of the UI
        // canvas above it.
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("UIWindow");
        canvas->sortingOrder = 300;
    }
    // Builds the UIEffect subclass; the duration tests call New<BaseEffect> themselves.
    std::shared_ptr<BaseEffect> Make(int id, engine::Ref<engine::Transform> parent) {
        return BaseEffect::New<UIEffect>((*table_)[id], Vector3(0, 10, 0), Vector3::zero(), parent);
    }
    // Counts the effect's own ends.
    void Watch(const std::shared_ptr<BaseEffect>& effect) {
        // Assigning replaces any handler set before, so an effect has one watcher. The counter is
        // shared by all watched effects of a test.
        effect->onComplete = [this](const std::shared_ptr<BaseEffect>&) { ++completions_; };
    }

    engine::Ref<engine::GameObject> window_;
    int completions_ = 0;
};

TEST_F(BaseEffectTest, UidsAreConsecutiveFromOne) {
    auto a = Make(1, window_->transform());
    auto b = Make(1, window_->transform());
    EXPECT_EQ(a->UID, 1);
    EXPECT_EQ(b->UID, 2);
    // Built directly instead of through New, so it is given no number.
    BaseEffect bare(window_->transform());
    EXPECT_EQ(bare.UID, 0);
    a->Stop();
    b->Stop();
}

TEST_F(BaseEffectTest, SortingAppliesToRenderersAndAddsToInnerCanvases) {
    struct Case {
        const char* name;
        const char* layer;
        int order;
        const char* wantLayer;
        int wantRenderer;
        int wantCanvas;
    };
    // Order -1 follows the window canvas: its layer and order + 1.
    const Case cases[] = {{"follow", "", -1, "UIWindow", 301, 303}, {"requested", "Top", 50, "Top", 50, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = Make(1, window_->transform());
        // The value -1 marks the case that makes no request and keeps what the effect takes from
        // the window.
        if (c.order != -1) effect->SetOrder(c.layer, c.order);
        ASSERT_TRUE(WaitForView(effect));
        auto renderers = effect->effectObject->GetComponentsInChildren<EffectRenderer>();
        ASSERT_EQ(renderers.size(), 2u);
        for (auto& r : renderers) {
            EXPECT_EQ(r->sortingLayerName, c.wantLayer);
            EXPECT_EQ(r->sortingOrder, c.wantRenderer);
        }
        // The inner canvas has an order of 2 of its own, which is added to the effect's: 301 + 2 =
        // 303 and 50 + 2 = 52. The renderers get the plain 301 or 50.
        auto inner = effect->effectObject->GetComponentInChildren<engine::UI::Canvas>();
        EXPECT_EQ(inner->sortingLayerName(), c.wantLayer);
        EXPECT_EQ(inner->sortingOrder, c.wantCanvas);
        effect->Stop();
    }
}

TEST_F(BaseEffectTest, LaterSortingRequestReplacesEarlierOne) {
    auto effect = Make(1, window_->transform());
    ASSERT_TRUE(WaitForView(effect));
    effect->SetOrder("Top", 10);
    effect->SetOrder("Top", 20);
    auto inner = effect->effectObject->GetComponentInChildren<engine::UI::Canvas>();
    // The canvas's own 2 is added to the latest request, 20 + 2, and not to the 12 that the first
    // request left behind.
    EXPECT_EQ(inner->sortingOrder, 22);
    EXPECT_EQ(effect->effectObject->GetComponent<EffectRenderer>()->sortingOrder, 20);
    effect->Stop();
}

TEST_F(BaseEffectTest, WithoutEnclosingCanvasRenderersGetEmptyLayerAndMinusOne) {
    auto world = engine::GameObject::Create("World");
    auto effect = Make(2, world->transform());
    ASSERT_TRUE(WaitForView(effect));
    auto r = effect->effectObject->GetComponent<EffectRenderer>();
    EXPECT_EQ(r->sortingLayerName, "");
    EXPECT_EQ(r->sortingOrder, -1);
    effect->Stop();
}

TEST_F(BaseEffectTest, ViewIsPlacedAtStoredPositionAndCachedViewArrivesAtOnce) {
    auto first = Make(1, window_->transform());
    // Set before the view has arrived, so the effect has to store the position and apply it, in
    // local space, on arrival.
    first->SetPosition(Vector3(5, 6, 0));
    ASSERT_TRUE(WaitForView(first));
    EXPECT_EQ(first->effectObject->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(first->effectObject->transform()->parent(), window_->transform());
    auto second = Make(1, window_->transform());
    // No frame has passed since New, so the view of an effect loaded before is there as soon as
    // New returns.
    EXPECT_TRUE(second->effectObject);
    EXPECT_TRUE(second->isLoaded());
    first->Stop();
    second->Stop();
}

TEST_F(BaseEffectTest, DurationWaitsOnScaledTime) {
    auto effect = BaseEffect::New<BaseEffect>((*table_)[2], Vector3::zero(), Vector3::zero(), window_->transform());
    Watch(effect);
    ASSERT_TRUE(WaitForView(effect));
    // At scale 0 the 3 stepped seconds exceed the 1.5 second duration without using any of it up.
    // Back at scale 1, the next 1.6 seconds do.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(3.0f);
    EXPECT_FALSE(effect->isDisposed());
    EXPECT_EQ(completions_, 0);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.6f);
    EXPECT_TRUE(effect->isDisposed());
    EXPECT_EQ(completions_, 1);
}

TEST_F(BaseEffectTest, DisposeDuringDurationSkipsCompletion) {
    auto effect = BaseEffect::New<BaseEffect>((*table_)[2], Vector3::zero(), Vector3::zero(), window_->transform());
    Watch(effect);
    ASSERT_TRUE(WaitForView(effect));
    Frames(2);
    // Lands two frames into the 1.5 seconds. The 2 seconds that follow cover the rest, so a
    // completion still pending would show.
    effect->Dispose();
    StepSeconds(2.0f);
    EXPECT_EQ(completions_, 0);
    EXPECT_FALSE(effect->effectObject);
}

TEST_F(BaseEffectTest, FailedLoadWaitsUntilDisposedThenCompletesOnce) {
    auto effect = Make(3, window_->transform());
    Watch(effect);
    Frames(10);
    EXPECT_FALSE(effect->isLoaded());
    EXPECT_EQ(completions_, 0);
    // A failed load does not end the effect by itself. Dispose releases the wait and the
    // completion is then reported, whereas a Dispose during the duration reports none.
    effect->Dispose();
    Frames(3);
    EXPECT_EQ(completions_, 1);
}

TEST_F(BaseEffectTest, ViewArrivingAfterDisposeIsDestroyed) {
    auto effect = Make(1, window_->transform());
    Watch(effect);
    // No frame has run yet, so the view is still to come; if it were kept on arrival, the window
    // would have a child.
    effect->Dispose();
    Frames(10);
    EXPECT_FALSE(effect->effectObject);
    EXPECT_EQ(window_->transform()->childCount(), 0);
}

TEST_F(BaseEffectTest, ViewDestroyedFromOutsideBeforePlayEndsEffect) {
    auto effect = Make(1, window_->transform());
    Watch(effect);
    ASSERT_TRUE(WaitForView(effect));
    // Goes round the effect's own Stop and Dispose. The effect has to notice the missing view
    // within the next frames and finish as completed.
    engine::Object::DestroyImmediate(effect->effectObject);
    Frames(3);
    EXPECT_TRUE(effect->isDisposed());
    EXPECT_EQ(completions_, 1);
}

TEST_F(BaseEffectTest, SetActiveAndWorldPositionReachTheView) {
    auto effect = Make(1, window_->transform());
    // Both requests come before the view exists, so the effect has to remember them and apply them
    // once it has loaded.
    effect->SetActive(false);
    effect->SetWorldPosition(Vector3(40, 50, 0));
    ASSERT_TRUE(WaitForView(effect));
    Frames(2);
    EXPECT_FALSE(effect->effectObject->activeSelf());
    EXPECT_EQ(effect->effectObject->transform()->position(), Vector3(40, 50, 0));
    effect->SetActive(true);
    // With the view present, SetActive takes effect at once, with no frame in between.
    EXPECT_TRUE(effect->effectObject->activeSelf());
    effect->Stop();
}

}  // namespace
}  // namespace GameFrame::testing
