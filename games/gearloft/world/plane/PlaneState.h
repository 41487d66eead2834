#pragma once
// The supply plane's flight states as the plane's animator names them, with the description
// texts the animator parameters use, and the helper that reads those texts.
#include <stdexcept>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class PlaneState { FlyOut = 0, FlyIn = 1, FlyIdel = 2 };
REFLECT_ENUM(PlaneState, "Proj_Gearloft.PlaneState", FlyOut, FlyIn, FlyIdel)

// The text an enumeration value carries.
struct EnumDescriptionAttribute {
    std::string description;
    const std::string& Description() const { return description; }
};

class EnumHelper {
public:
    // The description of a plane state (its name); an unnamed value gives its number as text.
    static std::string GetDescription(PlaneState value);
    // A null value raises an argument error naming "value".
    static std::string GetDescription(const PlaneState* value);
    static std::string GetPlaneStateName(PlaneState state) { return GetDescription(state); }
};

}  // namespace Proj_Gearloft
