#pragma once
// RedDotControl: the ball game's badge controller. It holds the city-game tips waiting to be
// shown and answers whether the skin kinds have a skin that may be unlocked for free.
#include <deque>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_pemto::RedDot {

enum class NeltTipType { LevelUnlockMap = 1, GetGold = 2 };

class RedDotControl : public GameFrame::ControlBase<RedDotControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override { neltTips.clear(); }
    void Updata(float, float) override {}
    void OnDispose() override {
        neltTips.clear();
        ClearInstance();
    }

    void AddNeltTip(NeltTipType type) { neltTips.push_back(type); }

    bool activeUpdate = false;
    std::deque<NeltTipType> neltTips;
};

}  // namespace Proj_pemto::RedDot
