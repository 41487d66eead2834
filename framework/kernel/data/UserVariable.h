#pragma once
// UserVariable: one entry of the player store, with three independent typed slots.
// Its public fields, in this order, are the members of each entry in "UserData.txt".
#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

struct UserVariable {
    std::string Key;
    // Absent (written as null) until a text is stored.
    std::optional<std::string> StrVar;
    int32_t IntVar = 0;
    float FloatVar = 0.0f;

    static UserVariable BuildVariable(std::string key, float value);
    static UserVariable BuildVariable(std::string key, int32_t value);
    static UserVariable BuildVariable(std::string key, std::string value);
    static UserVariable BuildVariable(std::string key, std::string text, int32_t integer, float number);

    REFLECT_ROOT(UserVariable, "GameFrame.UserVariable", FIELD(Key), FIELD(StrVar), FIELD(IntVar),
                 FIELD(FloatVar))
};

// The root record of "UserData.txt".
struct UserData {
    std::vector<UserVariable> UserDataList;

    REFLECT_ROOT(UserData, "GameFrame.UserData", FIELD(UserDataList))
};

}  // namespace GameFrame
