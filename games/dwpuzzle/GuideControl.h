/*
 * Keeps what the guide needs between steps: the row in play, the step number and the raised
 * object, while the finished flag sits in the saved GuideManager model. Nothing is done per frame;
 * progress comes only from calls to the methods below.
 */
#pragma once
// GuideControl: the pointing hand of the first level, step by step from the guide table.
#include <memory>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/ConfigRows.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/DataManagers.h"

namespace DwPuzzle {

class GuideControl : public GameFrame::ControlBase<GuideControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void CheckGuide(GuideStartType startType);
    void StartGuide(GuideTargetType targetType, int targetParam);
    void GuideOver();
    void ResetGuide();
    bool GuideIsCom() const;
    void SetGuideIsCom(bool value);

    std::shared_ptr<GuideManager> guideMgr;
    std::shared_ptr<GuideConfig> curGuideConfig;
    // Counts from 1 and is part of the key with which CheckGuide finds its row.
    int guideStep = 1;
    engine::Ref<engine::GameObject> guideTargetObj;
    bool activeUpdate = true;

private:
    // Takes the place of the saved flag while guideMgr is null.
    bool fallbackDone_ = false;
};

}  // namespace DwPuzzle
