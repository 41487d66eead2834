#include "games/gearloft/ui/travel/TravelRegistration.h"

namespace Proj_Gearloft::UI {

void RegisterTravelWindows() {}

}  // namespace Proj_Gearloft::UI
