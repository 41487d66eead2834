#include "games/gearloft/ui/car/CarRegistration.h"

namespace Proj_Gearloft::UI {

void RegisterCarWindows() {}

}  // namespace Proj_Gearloft::UI
