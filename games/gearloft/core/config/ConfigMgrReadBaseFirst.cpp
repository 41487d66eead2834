/*
 * Reads the base tables listed in GEARLOFT_BASE_TABLES_FIRST, with one readConfig call per entry
 * into its dic table.
 */
#include "framework/kernel/config/ConfigRead.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void ConfigMgr::ReadBaseTablesFirst() {
#define GEARLOFT_READ(Row, suffix, Key) GameFrame::ConfigRead::readConfig<Row>(dic##suffix);
    GEARLOFT_BASE_TABLES_FIRST(GEARLOFT_READ)
#undef GEARLOFT_READ
}

}  // namespace Proj_Gearloft
