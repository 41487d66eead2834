/*
 * Binds a menu entry to its button: the view field or, with isSelf set, the entry's own object
 * supplies m_Button, and Start ties its click to the derived class's EnterGame.
 */
#include "app/launch/MineGameEntryBase.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/ViewBindings.h"

namespace GameFrame {

void MineGameEntryBase::RegisterViewBindings() {
    engine::UI::ViewBindings::RegisterProperty<MineGameEntryBase>(
        "m_Button", [](MineGameEntryBase& e, const engine::Json& v, const engine::UI::ViewContext& ctx) {
            return ctx.ReadRef(v, e.m_Button);
        });
}

void MineGameEntryBase::Start() {
    // With isSelf set, this replaces a button already bound from the view.
    if (isSelf) m_Button = GetComponent<engine::UI::Button>();
    if (!m_Button) engine::Log::Warning("游戏入口的按钮未找到");
    engine::Log::Info(mineGameName + ", " + (m_Button ? m_Button->gameObject()->name() : std::string("null")));
    if (m_Button) m_Button->onClick += engine::Action<>(this, &MineGameEntryBase::EnterGame);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MineGameEntryBase)
