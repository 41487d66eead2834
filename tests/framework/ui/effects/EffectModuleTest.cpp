/*
 * Drives the effect module from a small table of rows through Show, CreateEffect, Close, CloseAll
 * and Shutdown, and checks the views that appear in the scene. SetUp writes views and rows first,
 * then each test calls StartEffects, which packs the views and hands over the table. Show answers
 * with a uid, under which Get finds the live effect, while CreateEffect gives back an effect that
 * the live table does not hold. Views arrive some frames after the request, so tests wait for them
 * before they look at transforms or renderers.
 */
#include "framework/ui/EffectModule.h"

#include <gtest/gtest.h>

#include "framework/ui/effects/FlyEffect.h"
#include "framework/ui/effects/LineEffect.h"
#include "framework/ui/effects/UIEffect.h"
#include "tests/framework/ui/effects/EffectTest.h"

namespace GameFrame::testing {
namespace {

using engine::Vector3;

class EffectModuleTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        WriteEffect("UI/Star");
        WriteEffect("Fly/Coin");
        WriteEffect("Line/Beam");
        WriteEffect("Scene/Smoke");
        WriteEffect("Plain");
        // The arguments are id, type, res and duration. The type picks the folder in front of res,
        // so type 0 with "Star" needs the view "UI/Star", while type 7 has no folder and finds
        // "Plain" directly.
        AddRow(1, 0, "Star", 0);
        AddRow(2, 1, "Coin", 0);
        AddRow(3, 2, "Beam", 0);
        AddRow(4, 3, "Smoke", 0);
        AddRow(5, 0, "Star", 2.5);
        AddRow(7, 7, "Plain", 0);
    }
};

TEST_F(EffectModuleTest, InitLogsAndHasPriority20) {
    StartEffects();
    EXPECT_EQ(fx()->Priority(), 20);
    EXPECT_TRUE(fx()->isInitialized);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "初始化EffectModule完成"));
}

TEST_F(EffectModuleTest, ShowOfNormalRowPlacesViewUnderUIEffectRootWithCanvasSorting) {
    StartEffects();
    int uid = fx()->Show(1);
    ASSERT_TRUE(WaitForView(uid));
    auto view = fx()->Get(uid)->effectObject;
    auto root = view->transform()->parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->gameObject()->name(), "_UIEffectRoot");
    EXPECT_EQ(root->parent()->gameObject(), ui()->canvas);
    EXPECT_EQ(view->transform()->localPosition(), Vector3::zero());
    auto renderer = view->GetComponent<EffectRenderer>();
    EXPECT_EQ(renderer->sortingLayerName, ui()->CanvasComponent()->sortingLayerName());
    // The renderer on the view sits one above its canvas, so the effect draws over the window
    // content on the same sorting layer.
    EXPECT_EQ(renderer->sortingOrder, ui()->CanvasComponent()->sortingOrder + 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UIEffect>(fx()->Get(uid)));
}

TEST_F(EffectModuleTest, SortingRequestFollowsOrderNotLayerId) {
    StartEffects();
    struct Case {
        int layerId;
        int order;
        const char* layer;
        int rendererOrder;
    };
    // Order -1 asks for nothing: the effect follows the window canvas (layer Default, order 0).
    const Case cases[] = {{-1, 5, "Top", 5}, {2, 7, "UITip", 7}, {3, -1, "Default", 1}};
    // Layer id -1 with order 5 lands on "Top", and id 2 on "UITip", the entry at index 2 of the
    // fixture's layer list. In the last case id 3 is ignored because the order is -1, and canvas
    // order 0 plus 1 gives 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        int uid = fx()->Show(1, Vector3::zero(), {}, c.layerId, c.order);
        ASSERT_TRUE(WaitForView(uid));
        auto renderer = fx()->Get(uid)->effectObject->GetComponent<EffectRenderer>();
        EXPECT_EQ(renderer->sortingLayerName, c.layer);
        EXPECT_EQ(renderer->sortingOrder, c.rendererOrder);
    }
}

TEST_F(EffectModuleTest, PositiveDurationEndsEffectAndDropsItFromTable) {
    StartEffects();
    int uid = fx()->Show(5);
    ASSERT_TRUE(WaitForView(uid));
    // Holding the pointer keeps the effect alive after the module drops it, so its disposed state
    // can still be read below.
    auto effect = fx()->Get(uid);
    EXPECT_DOUBLE_EQ(fx()->GetEffectDuration(uid), 2.5);
    StepSeconds(2.3f);
    EXPECT_EQ(fx()->Get(uid), effect);
    // The two steps bracket the 2.5 second duration: 2.3 seconds leave the effect running, and 2.6
    // in total end it. After that the uid is unknown and its duration reads as 0.
    StepSeconds(0.3f);
    EXPECT_EQ(fx()->Get(uid), nullptr);
    EXPECT_TRUE(effect->isDisposed());
    EXPECT_DOUBLE_EQ(fx()->GetEffectDuration(uid), 0.0);
}

TEST_F(EffectModuleTest, ZeroDurationStaysUntilClosedAndSecondCloseDoesNothing) {
    StartEffects();
    int uid = fx()->Show(1);
    ASSERT_TRUE(WaitForView(uid));
    auto effect = fx()->Get(uid);
    // A duration of 0 means no time limit, so five seconds change nothing and only Close ends this
    // effect.
    StepSeconds(5.0f);
    ASSERT_EQ(fx()->Get(uid), effect);
    fx()->Close(uid);
    EXPECT_EQ(fx()->Get(uid), nullptr);
    EXPECT_TRUE(effect->isDisposed());
    // Close disposes the effect and removes its uid at once, whereas the view is checked a frame
    // later, which leaves time for a deferred destroy.
    Frames(1);
    EXPECT_FALSE(effect->effectObject);
    fx()->Close(uid);
    EXPECT_TRUE(fx()->LiveEffects().empty());
}

TEST_F(EffectModuleTest, CloseAllStopsEveryEffectAndKeepsTable) {
    StartEffects();
    int a = fx()->Show(1);
    int b = fx()->Show(4);
    ASSERT_TRUE(WaitForView(a));
    ASSERT_TRUE(WaitForView(b));
    auto ea = fx()->Get(a);
    auto eb = fx()->Get(b);
    fx()->CloseAll();
    EXPECT_TRUE(fx()->LiveEffects().empty());
    EXPECT_TRUE(ea->isDisposed());
    EXPECT_TRUE(eb->isDisposed());
    // CloseAll empties the live effects but leaves the rows, so a new Show needs no second
    // SetEffectData.
    int again = fx()->Show(1);
    EXPECT_NE(fx()->Get(again), nullptr);
}

TEST_F(EffectModuleTest, EffectTypesPickClassFolderAndRoot) {
    StartEffects();
    struct Case {
        int id;
        const char* root;
    };
    // Rows 1 and 2 hang under the UI root, and scene type 3 under the world root. Type 7, which
    // has no class of its own in this table, ends up under the world root as well.
    const Case cases[] = {{1, "_UIEffectRoot"}, {2, "_UIEffectRoot"}, {4, "__WorldEffectRoot"}, {7, "__WorldEffectRoot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto effect = fx()->CreateEffect<BaseEffect>(c.id);
        // The effect is passed itself instead of a uid, because effects from CreateEffect cannot
        // be found through Get.
        ASSERT_TRUE(WaitForView(effect));
        EXPECT_EQ(effect->effectObject->transform()->parent()->gameObject()->name(), c.root);
        // The live table does not hold this effect, so the test that made it has to stop it.
        effect->Stop();
    }
    EXPECT_TRUE(fx()->CreateEffect<FlyEffect>(2));
    EXPECT_EQ(fx()->CreateEffect<BaseEffect>(4)->getEffectFolder(), "Scene/");
    EXPECT_EQ(fx()->CreateEffect<BaseEffect>(7)->getEffectFolder(), "");
}

TEST_F(EffectModuleTest, LineRowDrawsFromParentUnderLineRoot) {
    StartEffects();
    auto from = engine::GameObject::Create("From");
    from->transform()->SetPosition(Vector3(1, 2, 0));
    // The start comes from the parent at (1, 2), and the position (9, 9, 9) and the 45 degree
    // rotation passed here do not show in the result. The way to (4, 6) is (3, 4), of length 5,
    // which gives the up axis (0.6, 0.8) and a y scale of 5 / 256.
    int uid = fx()->Show(3, Vector3(9, 9, 9), Vector3(0, 0, 45), Vector3(4, 6, 0), 0.0f, from->transform());
    ASSERT_TRUE(WaitForView(uid));
    Frames(2);
    auto effect = fx()->Get(uid);
    ASSERT_TRUE(std::dynamic_pointer_cast<LineEffect>(effect));
    auto t = effect->effectObject->transform();
    EXPECT_EQ(t->parent()->gameObject()->name(), "_LineEffectRoot");
    EXPECT_EQ(t->parent()->parent(), ui()->UIRoot);
    auto lineCanvas = t->parent()->gameObject()->GetComponent<engine::UI::Canvas>();
    ASSERT_TRUE(lineCanvas);
    EXPECT_TRUE(lineCanvas->overrideSorting);
    EXPECT_EQ(lineCanvas->sortingOrder, 100);
    EXPECT_EQ(lineCanvas->sortingLayerName(), "Top");
    Vector3 p = t->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    Vector3 up = t->up();
    EXPECT_NEAR(up.x, 0.6f, 1e-3f);
    EXPECT_NEAR(up.y, 0.8f, 1e-3f);
    EXPECT_NEAR(t->localScale().y, 5.0f / 256.0f, 1e-4f);
}

TEST_F(EffectModuleTest, LineRowWithoutParentMakesNoEffect) {
    StartEffects();
    // A line takes its start from the parent transform, so without one Show returns kNoEffect,
    // logs a single error and leaves nothing in the live table.
    EXPECT_EQ(fx()->Show(3), EffectModule::kNoEffect);
    EXPECT_TRUE(fx()->LiveEffects().empty());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(EffectModuleTest, UnknownIdLogsAndShowsNothing) {
    StartEffects();
    EXPECT_EQ(fx()->Show(99), EffectModule::kNoEffect);
    EXPECT_EQ(fx()->GetEffectDataById(99), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "未找到ID[99]为的特效"));
    EXPECT_TRUE(fx()->LiveEffects().empty());
    EXPECT_EQ(fx()->Get(99), nullptr);
    EXPECT_DOUBLE_EQ(fx()->GetEffectDuration(99), 0.0);
}

TEST_F(EffectModuleTest, UidsRunOnAcrossShutdownAndUntrackedEffects) {
    StartEffects();
    EXPECT_EQ(fx()->Show(1), 1);
    auto untracked = fx()->CreateEffect<BaseEffect>(4);
    ASSERT_TRUE(untracked);
    // Tracked and untracked effects draw from one uid counter, so a missing uid in LiveEffects
    // does not mean that it is free.
    EXPECT_EQ(untracked->UID, 2);
    EXPECT_TRUE(fx()->LiveEffects().count(1));
    EXPECT_FALSE(fx()->LiveEffects().count(2));
    fx()->Shutdown();
    EXPECT_TRUE(fx()->LiveEffects().empty());
    EXPECT_EQ(fx()->GetEffectDataById(1), nullptr);
    // Shutdown leaves the module without rows, so a table must be set before the next Show. The
    // counter is not reset: 1 and 2 are used up and the next uid is 3, which keeps old uids from
    // matching new effects.
    fx()->SetEffectData(table_);
    AddRow(1, 0, "Star", 0);
    EXPECT_EQ(fx()->Show(1), 3);
    untracked->Stop();
}

TEST_F(EffectModuleTest, CreateEffectOfWrongClassGivesNone) {
    StartEffects();
    // Row 1 is of type 0, which makes a UIEffect, so asking for a FlyEffect gives null and one
    // error.
    EXPECT_EQ(fx()->CreateEffect<FlyEffect>(1), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(EffectModuleTest, ClosedEffectWhoseViewNeverArrivesStaysOutOfTable) {
    // No view is written for "Missing", so the load never delivers. The effect still takes its
    // place in the live table, since Show does not wait for the view.
    AddRow(8, 0, "Missing", 0);
    StartEffects();
    int uid = fx()->Show(8);
    auto effect = fx()->Get(uid);
    ASSERT_TRUE(effect);
    Frames(10);
    EXPECT_EQ(fx()->Get(uid), effect);
    EXPECT_FALSE(effect->isLoaded());
    // Closing before the view has arrived must also work: the uid goes, and the later frames bring
    // neither the effect nor a view back.
    fx()->Close(uid);
    Frames(2);
    EXPECT_EQ(fx()->Get(uid), nullptr);
    EXPECT_FALSE(effect->effectObject);
}

TEST_F(EffectModuleTest, WorldToRectLocalPointMapsIntoLineRoot) {
    StartEffects();
    auto a = fx()->WorldToRectLocalPoint(Vector3(100, 100, 0));
    auto b = fx()->WorldToRectLocalPoint(Vector3(100, 612, 0));
    // Two world points 512 apart stay 512 apart in the line root, so line lengths need no extra
    // scale in this setup.
    EXPECT_NEAR(engine::Vector2::Distance(a, b), 512.0f, 1e-3f);
}

}  // namespace
}  // namespace GameFrame::testing
