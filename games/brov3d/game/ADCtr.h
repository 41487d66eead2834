#pragma once
// ADCtr: the tile puzzle's analytics facade.
#include <set>
#include <string>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

struct ReportEvents {
    static constexpr const char* Day0_Prop_people = "Day0_{0}_people";
    static constexpr const char* Day0_Prop_n = "Day0_{0}_n";
};

class ADCtr : public GameFrame::ControlBase<ADCtr>, public GameFrame::IControl {
public:
    static constexpr const char* MiniGameName = "Proj_Brov3D";
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void ReportEvent(const std::string& label);
    // Once per install: the labels already sent are kept in the preference store.
    void ReportOnceEvent(const std::string& label);
    // What was sent in this run, in order.
    std::vector<std::string> sent;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
