#pragma once
// Small helpers the ball game's windows share: sounds by id, language texts, the player record,
// the launcher and showing objects.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/pemto/root/Player.h"

namespace Proj_pemto::Ball {
class BallLauncherView;
class BallManager;
}  // namespace Proj_pemto::Ball

namespace Proj_pemto::UI {

// Plays sound ids on the UI audio node in parallel mode.
void PlaySound(int id);
// The language text of a key (the key itself without the language module).
std::string LangText(const std::string& key);
template <class... A>
std::string LangFormat(const std::string& key, const A&... args) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->GetFormat(key, args...) : key;
}
std::shared_ptr<GameFrame::UIModule> Windows();
Player::PlayerUserData& Record();
// The launcher of the play scene, or none.
Ball::BallLauncherView* Launcher();
// The table's saved ball model (tool counts), or none.
Ball::BallManager* BallData();
void SetText(const engine::Ref<engine::UI::Text>& text, const std::string& value);
// The first text at or below the object.
engine::Ref<engine::UI::Text> ChildText(const engine::Ref<engine::GameObject>& go);
void Show(const engine::Ref<engine::GameObject>& go, bool show);
template <class C>
void Show(const engine::Ref<C>& c, bool show) {
    if (c) Show(c->gameObject(), show);
}
// Gives the object a canvas of its own sorted on the layer with the order.
void SortOwnCanvas(const engine::Ref<engine::GameObject>& go, const std::string& layer, int order);
// The sorting order of the window's own canvas (0 when it has none).
int CanvasOrder(const engine::Ref<engine::GameObject>& view);
// Sets every object's layer below and including go.
void SetLayerRecursively(const engine::Ref<engine::GameObject>& go, int layer);

}  // namespace Proj_pemto::UI
