/*
 * Gives ConfigMgr's defaulted constructor and destructor their definition outside the header.
 */
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

ConfigMgr::ConfigMgr() = default;
ConfigMgr::~ConfigMgr() = default;

}  // namespace Proj_Gearloft
