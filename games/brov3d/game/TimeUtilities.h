#pragma once
// TimeUtilities: relays the framework's "GameEnterNewDay" to the tile puzzle's controllers, in
// the order they subscribed (the activity controller, then the battle controller), and gives the
// date stamps the day-bound features compare.
//
//   TimeUtilities::I().AddNewDayEvent(engine::Action<>(this, &GameActivityMgr::GameEnterNewDay));
#include <cstdint>

#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"
#include "engine/signal/Event.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class TimeUtilities : public GameFrame::ControlBase<TimeUtilities>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    void AddNewDayEvent(engine::Action<> act) { mNewDayEvent.Add(std::move(act)); }
    void RemoveNewDayEvent(engine::Action<> act) { mNewDayEvent.Remove(act); }
    void ExecuteNewDayEvent(const engine::BoxArray* args);

    // The framework time stamp (whole seconds since 1970-01-01 08:00 local time) of today's
    // local midnight, from the engine's wall clock.
    static int64_t TodayStamp();
    // The day number of today's local calendar date (days since 0001-01-01).
    static int64_t TodayNumber();

    engine::Event<> mNewDayEvent;
    bool IsInit = false;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
