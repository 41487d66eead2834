#pragma once
// Helpers shared by the activity reward windows: sounds, texts, toasts, countdowns, effects,
// the rewarded-video readiness, the three-way ad-show report and the help button that moves
// to the top bar and pulses every 4 s.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"

namespace Proj_Gearloft::UI::Welfare {

void Sound(int id);
std::string Text(const std::string& key);
template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->GetFormat(key, args...) : key;
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
void SetText(const engine::Ref<engine::UI::Text>& label, const std::string& value);
// A toast through the game's tip service (fading in and out).
void Tip(const std::string& key);

// Video ads switched on / a video ready to play.
bool VideoAdsOn();
bool VideoReady();
void RefreshVideoButtons();
void BindVideoButton(const engine::Ref<engine::UI::Button>& button);
// "<prefix>_Show_AdNon" with video ads off, "<prefix>_Show_Ad" with a video ready, else "<prefix>_Show_AdDis".
void ReportAdShow(const std::string& prefix);

// A one-shot clock countdown of `seconds`; `tick` gets the seconds left. 0 when none was made.
int32_t CountDown(int32_t seconds, std::function<void()> done, std::function<void(int32_t left)> tick = {});
void RemoveCountDown(int32_t& id);
// Effect helpers: 0 when no effect was shown; closing 0 does nothing.
int32_t ShowEffect(int32_t id, const engine::Ref<engine::GameObject>& parent, int32_t sortingLayer = -1,
                   int32_t sortingOrder = -1);
void CloseEffect(int32_t& uid);

void Open(const std::string& window, engine::BoxArray args = {});

// The help button: hidden now, moved to the top bar's help anchor and shown after 0.2 s (when
// `show`), then pulsing (scale 1.3 for 0.5 s, there and back) first after 2 s and every 4 s
// while `alive` says the window is open.
void StartHelpButton(const engine::Ref<engine::GameObject>& button, std::function<bool()> alive, bool show = true);

}  // namespace Proj_Gearloft::UI::Welfare

namespace Proj_Gearloft {
struct RewardItemData;
}
namespace engine {
class BigInteger;
}

namespace Proj_Gearloft::UI::Welfare {

// A reward record's amount as a whole count (boxes, diamonds, chips) or as a big amount
// (gold, stock); 0 when it holds neither.
int64_t CountOf(const RewardItemData& reward);
engine::BigInteger BigCountOf(const RewardItemData& reward);
// The window's canvas sorting order + 1 (-1 when it has none) and the "UIWindow" layer id.
int32_t OrderAbove(const engine::Ref<engine::GameObject>& view);
int32_t WindowLayer();

}  // namespace Proj_Gearloft::UI::Welfare
