#pragma once
// HookCheck: asks the hook registry, for a game started as the app starts it, that nothing it
// may call is empty, and after its exit that nothing of it is still installed.
//
//   StartGame();
//   EXPECT_TRUE(engine::testing::NoEmptyHooks({"DwPuzzle", GameFrame::HookOwner::App,
//                                              GameFrame::HookOwner::RunningGame}));
//   ExitGame();
//   EXPECT_TRUE(engine::testing::NoInstalledHooks({"DwPuzzle", GameFrame::HookOwner::RunningGame}));
//
// Header-only: a program that uses it links the framework's hook library already.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "framework/kernel/hook/Hook.h"

namespace engine::testing {

// Success when every hook of the owners is installed; otherwise names the empty ones by owner.
inline ::testing::AssertionResult NoEmptyHooks(std::initializer_list<std::string> owners) {
    std::string empty;
    for (const std::string& owner : owners) {
        const auto hooks = GameFrame::HookRegistry::Empty(owner);
        if (!hooks.empty()) empty += " " + owner + ": " + GameFrame::HookRegistry::Names(hooks) + ";";
    }
    if (empty.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "hooks left empty:" << empty;
}

// Success when no hook of the owners is installed; otherwise names the installed ones by owner.
inline ::testing::AssertionResult NoInstalledHooks(std::initializer_list<std::string> owners) {
    std::string installed;
    for (const std::string& owner : owners) {
        const auto hooks = GameFrame::HookRegistry::Installed(owner);
        if (!hooks.empty()) installed += " " + owner + ": " + GameFrame::HookRegistry::Names(hooks) + ";";
    }
    if (installed.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "hooks still installed:" << installed;
}

}  // namespace engine::testing
