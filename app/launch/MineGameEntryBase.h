#pragma once
// MineGameEntryBase: the common part of the menu's entry components: which button they
// listen to and which game they name. EnterGame is what a click does.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace GameFrame {

class MineGameEntryBase : public engine::Behaviour {
public:
    // Take the button from this component's own object.
    bool isSelf = false;
    engine::Ref<engine::UI::Button> m_Button;
    std::string mineGameName;

    virtual void EnterGame() = 0;

    // The view field "m_Button" (a path) for every entry component.
    static void RegisterViewBindings();

    REFLECT_ROOT(MineGameEntryBase, "GameFrame.MineGameEntryBase", FIELD(isSelf), FIELD(mineGameName))

protected:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override { m_Button = map.Remap(m_Button); }
};

}  // namespace GameFrame
