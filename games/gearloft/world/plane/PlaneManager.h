#pragma once
// The supply plane's saved model, its pending-reward record, the weighted reward entry and the
// scene components of the plane (its flight path and its tap).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/numbers/RandomObject.h"
#include "framework/ui/ModelClick.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft {

// A pending reward: an item and its parameter.
class PlaneData {
public:
    PlaneData(int32_t itemId, std::string param) : itemId_(itemId), param_(std::move(param)) {}
    int32_t itemId() const { return itemId_; }
    const std::string& param() const { return param_; }

private:
    int32_t itemId_;
    std::string param_;
};

// A reward row in the weighted draw; its weight is the row's.
struct Item : GameFrame::RandomObject {
    explicit Item(std::shared_ptr<RewardConfig> row) : config(std::move(row)) { Weight = config ? config->weight : 0; }
    std::shared_ptr<RewardConfig> config;
};

class PlaneManager : public GameFrame::DataManagerBase {
public:
    float T0 = 0;
    float T2 = 0;
    float T3 = 0;
    float T = 0;
    float planePoolP = 0;
    std::shared_ptr<PlaneData> data;
    bool isFirstXUnlock = true;

    // Copies the settings and reads the saved early-phase flag ("True" / "False").
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    // T = T0 + a whole number from 0 to the whole part of T2, both included.
    void SetT();
    bool GetFirstXUnlock() const { return isFirstXUnlock; }
    // Only ever clears the flag.
    void SetFirstXUnlock(bool value) {
        if (!value) isFirstXUnlock = false;
    }
    std::shared_ptr<PlaneData> SetData(int32_t itemID, const std::string& param);
    // Grants the pending reward (if any) and forgets it.
    void GetReward();

    REFLECT(PlaneManager, "Proj_Gearloft.PlaneManager", GameFrame::DataManagerBase)
};

// The way points of the plane's flights, set in the scene.
class MovePath : public engine::Behaviour {
public:
    MovePath() = default;
    MovePath(const MovePath&) = default;
    std::vector<engine::Ref<engine::Transform>> moveInPath;
    std::vector<engine::Ref<engine::Transform>> moveOutPath;
    int32_t startFog = 1;
    float inSpeed = 2;
    float outSpeed = 2;
    REFLECT(MovePath, "Proj_Gearloft.MovePath", void, FIELD(moveInPath), FIELD(moveOutPath), FIELD(startFog),
            FIELD(inSpeed), FIELD(outSpeed))
};

// The plane's tap: counts over the level-up window and the guide overlay, else only off the UI.
class PlaneModelClick : public GameFrame::ModelClick {
public:
    PlaneModelClick() = default;
    PlaneModelClick(const PlaneModelClick&) = default;
    void MouseDown() override;
    // Whether a press at that moment counts (windows open, press over the UI).
    static bool PressCounts(bool levelUpOpen, bool guideOpen, bool overUI) { return levelUpOpen || guideOpen || !overUI; }
    REFLECT(PlaneModelClick, "Proj_Gearloft.PlaneModelClick", GameFrame::ModelClick)
};

}  // namespace Proj_Gearloft
