#pragma once
// ReportExtensionGameCustom: the test-function panel on the on-screen log viewer's custom page.
// A game's start procedure registers named functions; the developer types a value into the
// panel's text field and presses a function's button, which calls the function with the text.
// The registry is emptied whenever a game exits ("ExitGame"). Without a log viewer (release
// versions) registrations are ignored and nothing is drawn.
//
//   ReportExtensionGameCustom::AddFunction("加金币", [](const std::string& v) { AddGold(v); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"

namespace GameFrame {

struct ReportExtensionGameCustomData {
    std::string functionName;
    engine::Action<std::string> functionCallBack;
};

class ReportExtensionGameCustom : public engine::Behaviour, public engine::DebugGUI::IGUIDrawer {
public:
    ReportExtensionGameCustom() = default;
    ReportExtensionGameCustom(const ReportExtensionGameCustom&) = default;

    // The panel; runs the set-up on first use (empty when there is no log viewer).
    static ReportExtensionGameCustom* I();
    static void AddFunction(const std::string& functionName, engine::Action<std::string> functionCallBack);
    static void SetFunName(const engine::Action<std::string>& functionCallBack, const std::string& name);
    static void RemoveAll();
    static engine::Vector2 size();
    // Makes the log viewer of a debug version (once), on which the panel then draws.
    static void CreateLogViewer();

    static inline std::string text = "1";
    // The log viewer's object, found at set-up; empty without a viewer.
    static inline engine::Ref<engine::GameObject> reporter;
    static const std::vector<ReportExtensionGameCustomData>* Functions();

    bool isUse = false;
    engine::Vector2 scrollPosition;

    void OnGUI() override;
    static void ResetForTests();

protected:
    void OnEnable() override { engine::DebugGUI::GUI::AddDrawer(this); }
    void OnDisable() override { engine::DebugGUI::GUI::RemoveDrawer(this); }
    void OnDestroy() override;

private:
    static void OnInit();
};

}  // namespace GameFrame
