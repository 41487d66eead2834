#pragma once
// Small helpers the main-screen windows share: sounds, localised texts, windows by class name,
// effects on a named sorting layer, click binding through a weak window pointer, and the help
// button's move to the currency bar's anchor and its pulse.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Text.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"

namespace Proj_Gearloft::UI::MainKit {

void Sound(int id);
std::shared_ptr<GameFrame::LangModule> Lang();
std::string Text(const std::string& key);
template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    auto lang = Lang();
    return lang ? lang->GetFormat(key, args...) : key;
}
std::shared_ptr<GameFrame::UIModule> Windows();
bool IsOpen(const std::string& className);
// Opens the window of that class name (looked up under the game's window namespaces); the
// open instance when there is one, none (logged) when no such window class exists.
std::shared_ptr<GameFrame::BaseUI> Open(const std::string& className, engine::BoxArray args = {});
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
bool Active(const engine::Ref<engine::GameObject>& object);
// The effect's id, or -1 when none was shown. An empty layer name keeps the effect's own.
int ShowEffect(int id, const engine::Ref<engine::GameObject>& parent, const std::string& layer = "", int order = -1,
               engine::Vector3 position = engine::Vector3::zero());
void CloseEffect(int uid);
void Tip(const std::string& key);
// The text's default art colour (white without one), or grey.
void DefaultColour(const engine::Ref<engine::UI::Text>& text, bool def);

// Calls `handler` on the window when `target` is clicked and the window still lives.
template <class W>
void Click(const std::shared_ptr<W>& window, const engine::Ref<engine::GameObject>& target, void (W::*handler)()) {
    if (!target) return;
    std::weak_ptr<W> weak = window;
    AddClick(target, [weak, handler] {
        if (auto self = weak.lock()) (self.get()->*handler)();
    });
}
void AddClick(const engine::Ref<engine::GameObject>& target, std::function<void()> action);

// After 0.2 s the help button moves to the currency bar's help anchor and shows; then it pulses
// to 1.3 and back every 4 s, the first time 2 s after opening, until it is gone.
engine::Task<> HelpButton(std::weak_ptr<GameFrame::BaseUI> window, engine::Ref<engine::GameObject> helpBtn);
// Opens the help popup with the window's class name.
void OpenHelp(const std::string& className);

// Stall `stallId`'s scene position as a local point of the window root.
engine::Vector2 StallUiPoint(int stallId);

// Two digits below 10 ("05"), the number itself otherwise.
std::string TwoDigits(int value);

}  // namespace Proj_Gearloft::UI::MainKit
