#pragma once
// PropsMgr: the player's prop counts (the saved record's own lists), unlocking at the prop's guide
// level, the buy window for an empty prop, and the use request sent to the play state.
#include <string>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

class PropsMgr : public GameFrame::ControlBase<PropsMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitPropSetting(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitPropSetting();
    int GetPropNum(GameProps prop) const;
    void AddProp(GameProps prop, int num);
    // A press of a prop's button. `effectLength` is the play length of the button's own effect
    // animation, as the button reports it; the use itself does not wait on it.
    void UseProp(GameProps prop, float effectLength = 0);
    void BuyProp(GameProps prop);
    void UsePropCallBack();
    void UnlockProp();
    void SetPropCD(bool flag);
    bool IsCD() const { return isCD; }
    static std::string ReportName(GameProps prop);

    bool isCD = false;
    GameProps usingProp = GameProps::None;

private:
    std::vector<int>* PropsNum() const;
    std::vector<int>* PrePropNum() const;
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
