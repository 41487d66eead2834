/*
 * Holds the one shared flow record and points the game's window and report listeners at it.
 */
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {

FlowRecord& Recorded() {
    static FlowRecord record;
    return record;
}

void InstallFlowRecord() {
    Recorded() = FlowRecord();
    GameUIMgr::listener = &Recorded();
    ADCtr::listener = &Recorded();
}

}  // namespace Proj_Brov3D::testing
