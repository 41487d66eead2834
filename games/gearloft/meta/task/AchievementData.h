/*
 * Holds achievements as shared records in a map keyed by number, beside a list type that carries
 * the same records by value.
 */
#pragma once
// Achievements: states, the record (with the copy of its row), the saved list and the saved
// model "AchievementModel".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

// The numbers are the display order: GoalCheck::Sort compares them, so ready tasks (0) come first
// and locked ones (3) last.
enum class AchievementState : int32_t { CanReceive = 0, UnLock = 1, Received = 2, Lock = 3 };
REFLECT_ENUM(AchievementState, "Proj_Gearloft.AchievementState", CanReceive, UnLock, Received, Lock)

struct AchievementData {
    AchievementConfig config;
    int32_t id = 0;
    // Decimal text, the form in which GoalCheck::Passed writes progress, so large amounts fit too.
    std::string curProgress = "0";
    AchievementState state = AchievementState::Lock;
    REFLECT_ROOT(AchievementData, "Proj_Gearloft.AchievementData", FIELD(config), FIELD(id), FIELD(curProgress), FIELD(state))
};

struct AchievementDataList {
    std::vector<AchievementData> dataList;
    REFLECT_ROOT(AchievementDataList, "Proj_Gearloft.AchievementDataList", FIELD(dataList))
};

class AchievementModel : public GameFrame::DataManagerBase {
public:
    // The map keeps insertion order, so a sorted refill is also the order in which it is walked.
    tsl::ordered_map<int32_t, std::shared_ptr<AchievementData>> dataDic;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}

    REFLECT(AchievementModel, "Proj_Gearloft.AchievementModel", GameFrame::DataManagerBase)
};

}  // namespace Proj_Gearloft
