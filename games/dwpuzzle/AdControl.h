#pragma once
// AdControl: the game's single gate for interstitials, the banner and the rating prompt, and
// the one place that turns level and item events into analytics records.
#include <string>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class AdControl : public GameFrame::ControlBase<AdControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void ShowInsertAD();
    void ShowBanner();
    void HideBanner();
    bool ShowEvaluate();
    void ReportStartLeve(int levelIndex);
    void ReportLevelExit(int levelIndex);
    void ReportLevelSucceed(int levelIndex);
    void ReportItemGet(UtilityConst::ItemType itemType, const engine::BoxArray& param);
    void ReportItemCost(UtilityConst::ItemType itemType, const engine::BoxArray& param);
    void ReportItemUse(SkinType skinType, const engine::BoxArray& param);

    bool activeUpdate = true;

private:
    int LevelForReport(int levelIndex) const;
};

}  // namespace DwPuzzle
