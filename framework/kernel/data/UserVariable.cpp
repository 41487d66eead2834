/*
 * Builds single entries for the player store: each overload fills the key and the slots it was
 * given, and the others keep the defaults of UserVariable. UserDataPrefs calls these when a key is
 * first set; later sets write straight into the existing entry.
 */
#include "framework/kernel/data/UserVariable.h"

namespace GameFrame {

UserVariable UserVariable::BuildVariable(std::string key, float value) {
    UserVariable variable;
    variable.Key = std::move(key);
    variable.FloatVar = value;
    return variable;
}

// The argument's type picks the slot: 4 fills IntVar, 4.0f fills FloatVar.
UserVariable UserVariable::BuildVariable(std::string key, int32_t value) {
    UserVariable variable;
    variable.Key = std::move(key);
    variable.IntVar = value;
    return variable;
}

UserVariable UserVariable::BuildVariable(std::string key, std::string value) {
    UserVariable variable;
    variable.Key = std::move(key);
    variable.StrVar = std::move(value);
    return variable;
}

UserVariable UserVariable::BuildVariable(std::string key, std::string text, int32_t integer, float number) {
    UserVariable variable;
    variable.Key = std::move(key);
    variable.StrVar = std::move(text);
    variable.IntVar = integer;
    variable.FloatVar = number;
    return variable;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::UserVariable)
REFLECT_DEFINE(::GameFrame::UserData)
