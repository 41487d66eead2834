#pragma once
// Cat: a log line's text and values joined directly ("加星星数错误:4"), as the game's lines read.
#include <sstream>
#include <string>

#include "engine/math/Color.h"

namespace Proj_Brov3D {

template <class... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

// The colours of the game's fault and milestone lines.
inline const engine::Color& Yellow() {
    static const engine::Color yellow = engine::Color::yellow();
    return yellow;
}

inline const engine::Color& Green() {
    static const engine::Color green = engine::Color::green();
    return green;
}

}  // namespace Proj_Brov3D
