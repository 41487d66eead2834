#pragma once
// GlobaDataManager: the stall multipliers' data. Not built yet: preparing it does nothing.
namespace Proj_Gearloft {

class GlobaDataManager {
public:
    static void InitGlobaDataManager() {}
};

}  // namespace Proj_Gearloft
