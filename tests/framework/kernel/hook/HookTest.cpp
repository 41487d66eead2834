// The one hook type: an empty call names the hook once per engine run and answers neutrally,
// the registry lists every hook (copies too) by owner and clears a game's hooks.
#include "framework/kernel/hook/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "tests/support/HookCheck.h"

namespace {

using engine::LogLevel;
using GameFrame::Hook;
using GameFrame::HookBase;
using GameFrame::HookRegistry;

class HookTest : public engine::testing::EngineTest {};

bool Lists(const std::vector<const HookBase*>& hooks, const HookBase& hook) {
    return std::find(hooks.begin(), hooks.end(), &hook) != hooks.end();
}

TEST_F(HookTest, AnEmptyCallLogsOneErrorNamingTheHookAndAnswersNeutrally) {
    Hook<int(int)> count{"TestHooks::count", "HookTestGame"};
    Hook<std::string()> title{"TestHooks::title", "HookTestGame"};
    Hook<std::shared_ptr<int>()> object{"TestHooks::object", "HookTestGame"};
    Hook<void(int&)> touch{"TestHooks::touch", "HookTestGame"};
    int touched = 7;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(count(5), 0);
        EXPECT_EQ(title(), "");
        EXPECT_EQ(object(), nullptr);
        touch(touched);
    }
    EXPECT_EQ(touched, 7);
    for (const char* name : {"TestHooks::count", "TestHooks::title", "TestHooks::object", "TestHooks::touch"}) {
        EXPECT_EQ(log().CountContaining(std::string("hook ") + name + " (HookTestGame) is empty"), 1) << name;
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 4);
    // A fallback answers in the hook's place, and the empty hook is still named (once).
    Hook<bool(int)> ready{"TestHooks::ready", "HookTestGame"};
    EXPECT_TRUE(ready.CallOr([](int v) { return v > 1; }, 2));
    EXPECT_FALSE(ready.CallOr([](int v) { return v > 1; }, 0));
    EXPECT_EQ(log().CountContaining("hook TestHooks::ready (HookTestGame) is empty"), 1);
}

TEST_F(HookTest, AnInstalledHookRunsItsFunctionAndLogsNothing) {
    Hook<int(int)> twice{"TestHooks::twice", "HookTestGame"};
    EXPECT_FALSE(twice);
    twice = [](int v) { return 2 * v; };
    EXPECT_TRUE(twice.Installed());
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(twice.CallOr([](int) { return -1; }, 4), 8);
    Hook<void(std::string)> said{"TestHooks::said", "HookTestGame"};
    std::string heard;
    said.Install([&](std::string s) { heard = s; });
    said("hello");
    EXPECT_EQ(heard, "hello");
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    // Cleared, it is empty again and says so.
    twice.Clear();
    EXPECT_FALSE(twice);
    EXPECT_EQ(twice(21), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "hook TestHooks::twice (HookTestGame) is empty"));
}

TEST_F(HookTest, ANewEngineRunNamesTheEmptyHookAgain) {
    static Hook<void()> lasting{"TestHooks::lasting", "HookTestGame"};
    lasting();
    lasting();
    EXPECT_EQ(log().CountContaining("hook TestHooks::lasting"), 1);
    RestartEngine();
    lasting();
    EXPECT_EQ(log().CountContaining("hook TestHooks::lasting"), 2);
}

TEST_F(HookTest, TheRegistryListsAndClearsByOwner) {
    Hook<void()> a{"TestHooks::a", "HookGameA"};
    Hook<int()> b{"TestHooks::b", "HookGameA"};
    Hook<void()> other{"TestHooks::other", "HookGameB"};
    EXPECT_EQ(HookRegistry::Names(HookRegistry::OfOwner("HookGameA")), "TestHooks::a, TestHooks::b");
    EXPECT_EQ(HookRegistry::Names(HookRegistry::Empty("HookGameA")), "TestHooks::a, TestHooks::b");
    EXPECT_TRUE(HookRegistry::Installed("HookGameA").empty());
    EXPECT_TRUE(Lists(HookRegistry::All(), a) && Lists(HookRegistry::All(), other));
    a = [] {};
    b = [] { return 1; };
    other = [] {};
    EXPECT_TRUE(HookRegistry::Empty("HookGameA").empty());
    EXPECT_EQ(HookRegistry::Names(HookRegistry::Installed("HookGameA")), "TestHooks::a, TestHooks::b");
    // Clearing one game's hooks leaves another's installed.
    HookRegistry::ClearOwner("HookGameA");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(other);
    EXPECT_TRUE(HookRegistry::Installed("HookGameA").empty());
    EXPECT_EQ(HookRegistry::Names(HookRegistry::Installed("HookGameB")), "TestHooks::other");
    EXPECT_TRUE(HookRegistry::OfOwner("NoSuchOwner").empty());
}

TEST_F(HookTest, CopiesRegisterAndAHookLeavesTheRegistryWithItsLife) {
    std::vector<const HookBase*> before = HookRegistry::OfOwner("HookCopyGame");
    EXPECT_TRUE(before.empty());
    {
        Hook<int()> original{"TestHooks::copied", "HookCopyGame"};
        original = [] { return 3; };
        Hook<int()> copy(original);
        EXPECT_EQ(copy.name(), "TestHooks::copied");
        EXPECT_EQ(copy.owner(), "HookCopyGame");
        EXPECT_EQ(copy(), 3);
        const auto listed = HookRegistry::OfOwner("HookCopyGame");
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_TRUE(Lists(listed, original) && Lists(listed, copy));
        // A struct of hooks copied whole (a reset to defaults) keeps each hook's name.
        struct Hooks {
            Hook<int()> x{"TestHooks::x", "HookCopyGame"};
        } held, fresh;
        held.x = [] { return 9; };
        held = fresh;
        EXPECT_FALSE(held.x);
        EXPECT_EQ(held.x.name(), "TestHooks::x");
        EXPECT_EQ(HookRegistry::OfOwner("HookCopyGame").size(), 4u);
        // Clearing the owner clears the copies too.
        HookRegistry::ClearOwner("HookCopyGame");
        EXPECT_FALSE(original);
        EXPECT_FALSE(copy);
    }
    EXPECT_TRUE(HookRegistry::OfOwner("HookCopyGame").empty());
}

// A hook's function may hold a copy of another hook of the same owner (a std::function made
// from a hook); clearing the first drops that copy while the owner's hooks are being cleared.
TEST_F(HookTest, ClearingAnOwnerSurvivesAHookWhoseFunctionHeldAnotherHook) {
    Hook<int()> inner{"TestHooks::inner", "HookNestGame"};
    inner = [] { return 4; };
    Hook<int()> outer{"TestHooks::outer", "HookNestGame"};
    outer = std::function<int()>(inner);
    ASSERT_EQ(HookRegistry::OfOwner("HookNestGame").size(), 3u);
    EXPECT_EQ(outer(), 4);
    HookRegistry::ClearOwner("HookNestGame");
    EXPECT_FALSE(inner);
    EXPECT_FALSE(outer);
    EXPECT_EQ(HookRegistry::OfOwner("HookNestGame").size(), 2u);
}

}  // namespace

namespace {

// The check the games' start tests use: it fails on a hook left empty and names it.
TEST_F(HookTest, TheGameCheckFailsOnAHookLeftEmptyAndNamesIt) {
    Hook<void()> installed{"TestHooks::installed", "HookCheckGame"};
    Hook<int(int)> forgotten{"TestHooks::forgotten", "HookCheckGame"};
    installed = [] {};
    const auto empty = engine::testing::NoEmptyHooks({"HookCheckGame"});
    EXPECT_FALSE(empty);
    EXPECT_NE(std::string(empty.message()).find("HookCheckGame: TestHooks::forgotten"), std::string::npos)
        << empty.message();
    forgotten = [](int v) { return v; };
    EXPECT_TRUE(engine::testing::NoEmptyHooks({"HookCheckGame"}));
    // After the game's exit nothing of it may stay installed.
    const auto left = engine::testing::NoInstalledHooks({"HookCheckGame"});
    EXPECT_FALSE(left);
    EXPECT_NE(std::string(left.message()).find("TestHooks::installed, TestHooks::forgotten"), std::string::npos)
        << left.message();
    HookRegistry::ClearOwner("HookCheckGame");
    EXPECT_TRUE(engine::testing::NoInstalledHooks({"HookCheckGame"}));
}

}  // namespace
