#pragma once
// ButtonLook: the picture of a button of the ball game's windows, set in the view: the image on
// the same object takes a rounded shape from the "PublickBtn" atlas (nine-sliced, so any size
// keeps its corners, and tinted by the image's colour), and an icon from "PublickIcon" is drawn
// on it as a child "_icon" of `iconSize` units, left of the label when the button has one.
//
//   {"type": "Proj_pemto.UI.ButtonLook", "fields": {"shape": "btn_round", "icon": "icon_pause"}}
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace Proj_pemto::UI {

class ButtonLook : public engine::Behaviour {
public:
    ButtonLook() = default;
    ButtonLook(const ButtonLook& other)
        : Behaviour(), shape(other.shape), icon(other.icon), iconSize(other.iconSize), iconX(other.iconX) {}

    std::string shape = "btn_round";
    std::string icon;
    float iconSize = 40;
    // Where the icon sits from the button's centre (0: in the middle).
    float iconX = 0;

    REFLECT(ButtonLook, "Proj_pemto.UI.ButtonLook", void, FIELD(shape), FIELD(icon), FIELD(iconSize), FIELD(iconX))

protected:
    void Awake() override;
};

}  // namespace Proj_pemto::UI
