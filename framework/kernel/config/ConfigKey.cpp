/*
 * Gives a key's text form; the static empty string lets Text() return a reference for number keys
 * too.
 */
#include "framework/kernel/config/ConfigKey.h"

namespace GameFrame {

const std::string& ConfigKey::Text() const {
    static const std::string empty;
    return IsText() ? std::get<std::string>(value_) : empty;
}

std::string ConfigKey::ToString() const {
    return IsText() ? Text() : std::to_string(Number());
}

}  // namespace GameFrame
