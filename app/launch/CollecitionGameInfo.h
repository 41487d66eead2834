#pragma once
// CollecitionGameInfo: one game entry of the menu: its scene object and its Chinese name
// (for the author; the code does not read it).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameFrame {

struct CollecitionGameInfo {
    engine::Ref<engine::GameObject> Item;
    std::string name_ch;
};

}  // namespace GameFrame
