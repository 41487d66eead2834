/*
 * Checks the small helpers that game code calls on values and scene objects: conversions, random
 * ids, parenting, lookup, visibility, clicks on UI and naming. The tests need the engine but no
 * kernel modules, so the fixture builds on the engine alone. Several of them also pass an empty
 * reference, which the helpers accept without effect.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/input/InputInjector.h"
#include "framework/kernel/core/ExtensionMethods.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/GlobalEngineAPI.h"
#include "framework/kernel/core/Helper.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/core/UtilityText.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace GameFrame;

namespace {

// Its reflected name differs from its C++ name, which lets the naming test see that the reflected
// one is used.
struct Agent : Behaviour {
    REFLECT(Agent, "GameFrame.Tests.DownloadAgent", void)
};
REFLECT_DEFINE(Agent)
struct Mark : Component {};

class UtilsTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The click test installs a hook that captures a local by reference, so the hook must not
        // outlive that test.
        GameFrameHooks::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(UtilsTest, UidKeepsTextAfterLastUnderscore) {
    EXPECT_EQ(Utils::Uid("item_12_7"), "7");
    // Without an underscore the whole text comes back; an underscore at the end leaves an empty
    // text.
    EXPECT_EQ(Utils::Uid("abc"), "abc");
    EXPECT_EQ(Utils::Uid("abc_"), "");
}

TEST_F(UtilsTest, LooseConversions) {
    struct Case {
        Box value;
        int32_t asInt;
        float asFloat;
    };
    // Halves go to the even neighbour: as an int 2.5 gives 2 and 3.5 gives 4. A float is rounded
    // to two decimals, so 2.125f gives 2.12. An empty box counts as 0.
    const Case cases[] = {
        {Box(2.5), 2, 2.5f},          {Box(3.5), 4, 3.5f},      {Box(std::string("42")), 42, 42.0f},
        {Box(), 0, 0.0f},             {Box(1.005f), 1, 1.0f},   {Box(2.125f), 2, 2.12f},
        {Box(int64_t{7}), 7, 7.0f},   {Box(true), 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(Utils::Int(c.value), c.asInt);
        // No float result is checked for a bool, so the 0.0f in its row is a filler.
        if (!c.value.Is<bool>()) {
            EXPECT_FLOAT_EQ(Utils::Float(c.value), c.asFloat);
        }
    }
    EXPECT_EQ(Utils::Long(Box(std::string("9000000000"))), 9000000000LL);
    // Above the 32-bit maximum of 2147483647, so Int gives 0 and not a wrapped value, while Long
    // holds the number.
    EXPECT_EQ(Utils::Int(Box(std::string("9000000000"))), 0);
    EXPECT_EQ(Utils::Int(Box(std::string("abc"))), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "not a 32-bit number"));
}

TEST_F(UtilsTest, RandomIdSkipsUsedValues) {
    std::vector<int> used{1};
    // The upper bound is exclusive: 1 to 3 offers 1 and 2, and with 1 used only 2 is left, so 50
    // draws must agree.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomId(1, 3, &used), 2);
    std::set<int> seen;
    // If both values are equally likely, 200 draws miss one of them about once in 2 to the power
    // 199, so chance does not disturb the test.
    for (int i = 0; i < 200; ++i) seen.insert(Utils::RandomId(1, 3, nullptr));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Utils::Random(4, 4), 4);
}

TEST_F(UtilsTest, SetParentResetsOnlyWithTheFlag) {
    auto parent = GameObject::Create("P");
    parent->SetLayer(5);
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto kept = GameObject::Create("K");
    kept->transform()->SetLocalPosition(Vector3(1, 2, 3));
    kept->transform()->SetLocalScale(Vector3(2, 2, 2));
    // Without the flag the local values are carried over, so the world position becomes (11, 2, 3)
    // under a parent at x = 10. The layer stays 0 and does not become the parent's 5.
    Utils::SetParent(parent, kept, false);
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(kept->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(kept->layer(), 0);
    auto made = Utils::NewSceneObject(parent, "Child");
    EXPECT_EQ(made->name(), "Child");
    // The new child has a local position of zero, so it stands where its parent stands, and it
    // takes over the parent's layer.
    EXPECT_EQ(made->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(made->layer(), 5);
    Utils::SetParent(Ref<GameObject>(), made, true);  // nothing happens
    EXPECT_EQ(made->transform()->parent(), parent->transform());
}

TEST_F(UtilsTest, ChildPeerAndClearChild) {
    auto root = GameObject::Create("R");
    auto a = GameObject::Create("A", root->transform());
    auto b = GameObject::Create("B", root->transform());
    GameObject::Create("Leaf", b->transform());
    // Child follows a path with slashes down from the given transform; Peer looks among the
    // children of the object's parent.
    EXPECT_EQ(Utils::Child(root->transform(), "B/Leaf")->name(), "Leaf");
    EXPECT_EQ(Utils::Peer(a, "B"), b);
    EXPECT_FALSE(Utils::Peer(root, "A"));  // a root has no parent to look under
    Utils::ClearChild(Ref<Transform>());
    Utils::ClearChild(root->transform());
    EXPECT_TRUE(a);  // destruction waits for the end of the frame
    StepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(UtilsTest, FindInParentsPrefersOwnComponent) {
    auto top = GameObject::Create("Top");
    auto topMark = top->AddComponent<Mark>();
    auto mid = GameObject::Create("Mid", top->transform());
    auto leaf = GameObject::Create("Leaf", mid->transform());
    // The search starts at the object itself and climbs. Leaf and Mid have no mark at this point,
    // so the one on Top is found.
    EXPECT_EQ(Utils::FindInParents<Mark>(leaf), topMark);
    auto own = leaf->AddComponent<Mark>();
    EXPECT_EQ(Utils::FindInParents<Mark>(leaf), own);
    EXPECT_FALSE(Utils::FindInParents<Mark>(Ref<GameObject>()));
}

TEST_F(UtilsTest, VisibilityIsByScaleAndActivates) {
    auto go = GameObject::Create("V");
    go->SetActive(false);
    // Hiding works by scale and switches the object on as well, so activeSelf says nothing about
    // whether it can be seen.
    ExtensionMethods::SetVisible(go, false);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(ExtensionMethods::IsVisible(go));
    ExtensionMethods::SetVisible(go, true);
    EXPECT_TRUE(ExtensionMethods::IsVisible(go));
}

TEST_F(UtilsTest, IsClickOnUIAsksTheHookAtTheFirstTouch) {
    // With no hook set the answer is false.
    EXPECT_FALSE(Utils::IsClickOnUI());
    float seenX = -1;
    GameFrameHooks::Current().isPointerOverUI = [&](float x, float) {
        seenX = x;
        return true;
    };
    EXPECT_FALSE(Utils::IsClickOnUI());  // no touch yet
    // The frame after this call lets the injected touch arrive before the helper asks for it.
    InputInjector::TouchBegin(0, Vector2(120, 300));
    StepFrames(1);
    EXPECT_TRUE(Utils::IsClickOnUI());
    EXPECT_FLOAT_EQ(seenX, 120);
}

TEST_F(UtilsTest, HelperAndFullNames) {
    auto agent = Helper::CreateHelper<Agent>();
    // The object is named after the last dotted part of the reflected name.
    EXPECT_EQ(agent->gameObject()->name(), "DownloadAgent");
    EXPECT_EQ(Utility::Text::GetFullName(TypeOf<Agent>(), ""), "GameFrame.Tests.DownloadAgent");
    // The second name is joined with a dot; an empty one adds no dot.
    EXPECT_EQ(Utility::Text::GetFullName(TypeOf<Agent>(), "Pool"), "GameFrame.Tests.DownloadAgent.Pool");
    GlobalEngineAPI::Destroy(Ref<Object>());
    auto copy = GlobalEngineAPI::Instantiate(agent, Vector3(1, 2, 3), Quaternion::identity());
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
