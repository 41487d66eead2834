#pragma once
// GuideCtr: the one-time guides of classic levels: the level-1 triple on the board and the prop
// buttons. A guide finished once is saved and never shown again.
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class GuideCtr : public GameFrame::ControlBase<GuideCtr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void CheckGuide(GuideTriggerValueType guideValueType = GuideTriggerValueType::LevelToGuide);
    void StartGuide();
    void ReduceGudieStep();
    // Both do nothing unless a guide is showing.
    void RemoveGameUIGuideCanvas();
    void OverGuide();
    std::vector<engine::Ref<engine::GameObject>> GetGuideObj();
    void OpenGuideUI(const std::vector<engine::Ref<engine::GameObject>>& Items, const std::string& guideKey);
    void SetGuideTriggerStep();

    std::vector<GuideConfig> GuideConfigs;
    bool hasCurrent = false;
    GuideConfig CurrentGuide;
    int GuideTriggerStep = 0;
    bool HasGuide = false;
    // A guide window is up and its end not yet booked.
    bool guideRunning = false;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
