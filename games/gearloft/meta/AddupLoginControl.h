#pragma once
// AddupLoginControl: a Gearloft feature controller, registered with the game logic in its fixed place.
// Its feature is not built yet: it holds no state and its operations do nothing.
#include "games/gearloft/core/GearloftControl.h"

namespace Proj_Gearloft {

class AddupLoginControl : public GearloftControl<AddupLoginControl> {
};

}  // namespace Proj_Gearloft
