#pragma once
// DebugWindow: a scene component whose hooks do nothing; its static AddItem grants an item
// from a debug text "id;parameter" through the running game's item grant.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class DebugWindow : public engine::Behaviour {
public:
    DebugWindow() = default;
    DebugWindow(const DebugWindow&) = default;

    // "7;5" grants item 7 with the parameter "5"; without ";" or with a first part that is not
    // an integer nothing is granted.
    static void AddItem(const std::string& text);
    // The running game's item grant (item id, parameter text): each game's registration installs
    // its own as the game's root is built, and the game root clears it when the game exits, so a
    // grant never reaches a game played before.
    static inline Hook<void(int, const std::string&)> itemGrant{"DebugWindow::itemGrant", HookOwner::RunningGame};

    REFLECT(DebugWindow, "GameFrame.DebugWindow", void)
};

// TestHelper: a scene component whose hooks do nothing.
class TestHelper : public engine::Behaviour {
public:
    TestHelper() = default;
    TestHelper(const TestHelper&) = default;

    REFLECT(TestHelper, "GameFrame.TestHelper", void)
};

}  // namespace GameFrame
