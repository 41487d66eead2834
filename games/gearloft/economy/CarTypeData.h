#pragma once
// The player's state of one car type and the saved record of the whole collection.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Proj_Gearloft {

struct CarTypeItemData {
    int32_t carId = 0;
    // -1: locked (not owned).
    int32_t qualityId = -1;
    // Chip indices collected toward the next quality; shared by clones.
    std::shared_ptr<std::vector<int32_t>> chipList = std::make_shared<std::vector<int32_t>>();
    bool filter = false;
    bool newPaper = false;
    bool showNewPaper = false;
    int32_t tag = 0;
    int32_t qualityTag = 0;

    // Field by field; the copy shares the chip list with the source.
    std::shared_ptr<CarTypeItemData> Clone() const { return std::make_shared<CarTypeItemData>(*this); }
};

// Saved form of one car (plain values, members in save order).
struct CarTypeItemRecord {
    int32_t carId = 0;
    int32_t qualityId = -1;
    std::vector<int32_t> chipList;
    bool filter = false;
    bool newPaper = false;
    bool showNewPaper = false;
    int32_t tag = 0;
    int32_t qualityTag = 0;
    REFLECT_ROOT(CarTypeItemRecord, "Proj_Gearloft.CarType.CarTypeItemData", FIELD(carId), FIELD(qualityId),
            FIELD(chipList), FIELD(filter), FIELD(newPaper), FIELD(showNewPaper), FIELD(tag), FIELD(qualityTag))
};

struct CarTypeData {
    std::vector<CarTypeItemRecord> carTypeList;
    bool newFetter = false;
    std::string versionId;
    std::vector<int32_t> newFetterList;
    REFLECT_ROOT(CarTypeData, "Proj_Gearloft.CarType.CarTypeData", FIELD(carTypeList), FIELD(newFetter),
            FIELD(versionId), FIELD(newFetterList))
};

}  // namespace Proj_Gearloft
