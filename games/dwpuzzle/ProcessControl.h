#pragma once
// ProcessControl: the channel process chosen at start-up: which level table is used, whether
// the daily challenge exists and when the interstitial shows.
#include <memory>

#include "framework/kernel/core/APPInfo.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/ConfigRows.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

class ProcessControl : public GameFrame::ControlBase<ProcessControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override;

    void InitChannelData();
    // The process row of a platform and channel. A platform without a channel row falls back
    // to the Android row, then the first row; a missing process row to the first process row,
    // then a neutral row (logged).
    std::shared_ptr<ProcessConfig> GetProcessConfig(GameFrame::EReleasePlatform releasePlatform,
                                                    ProcessConst::ChannelType channelType);
    void SetLevelConfig(ProcessConst::LevelConfigType levelConfigType);
    bool IsOpenChallengeModel() const;
    ProcessConst::InsertADshowType GetCurInsertADshowType() const;

    std::shared_ptr<ProcessConfig> curProcrssConfig;
    bool activeUpdate = true;
};

}  // namespace DwPuzzle
