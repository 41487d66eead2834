#pragma once
// BtnGoGame: a menu entry's button: a click starts GameName, to return to this menu scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class BtnGoGame : public engine::Behaviour {
public:
    std::string GameName;

    void GotoGame();

    REFLECT(BtnGoGame, "GameFrame.BtnGoGame", void, FIELD(GameName))

protected:
    // Binds GotoGame to the button of this object, as the entry's scene binding does.
    void Awake() override;
};

}  // namespace GameFrame
