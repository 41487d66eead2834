#pragma once
// VirtualCurrency: the three currencies of Gearloft. Gold and stock are big amounts in hundredths;
// diamonds are a whole count.
#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

enum class VirtualCurrency { Gold = 1, Stock = 2, Diamond = 3 };
REFLECT_ENUM(VirtualCurrency, "Proj_Gearloft.VirtualCurrency", Gold, Stock, Diamond)

}  // namespace Proj_Gearloft
