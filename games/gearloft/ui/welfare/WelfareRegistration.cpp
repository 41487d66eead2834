#include "games/gearloft/ui/welfare/WelfareRegistration.h"

namespace Proj_Gearloft::UI {

void RegisterWelfareWindows() {}

}  // namespace Proj_Gearloft::UI
