/*
 * Reads the channel B tables listed in GEARLOFT_COPIED_TABLES_FIRST, with one readConfig call per
 * entry into its dicB table.
 */
#include "framework/kernel/config/ConfigRead.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void ConfigMgr::ReadChannelBTablesFirst() {
#define GEARLOFT_READ(Base, B, C, suffix, baseSuffix, Key) GameFrame::ConfigRead::readConfig<B>(dicB##suffix);
    GEARLOFT_COPIED_TABLES_FIRST(GEARLOFT_READ)
#undef GEARLOFT_READ
}

}  // namespace Proj_Gearloft
