#pragma once
// TreasureCtrl: the timed treasure activity. A supply-plane reward may start it ("StartActivity")
// once enough stalls are unlocked and the cooldown is over; the function bar asks for its
// deadline check; the red dot shows while the current cell can be opened.
#include <functional>
#include <memory>

#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/activity/TreasureModel.h"

namespace Proj_Gearloft {

class TreasureCtrl : public GearloftControl<TreasureCtrl> {
public:
    std::shared_ptr<TreasureModel> model;
    bool hideRedPoint = false;

    void OnInit() override;
    void OnDispose() override;

    void StartActivity(const engine::BoxArray* args);
    void CheckTreasureDeadline(const engine::BoxArray* args);
    void CheckRedPoint(const engine::BoxArray* args);
    void ResetData(bool cutShort);
    bool GetReward(bool last, bool isAD);
    TreasureList* GetTreasureData() { return model ? &model->data : nullptr; }

    // The windows: the start popup, and the function bar's treasure button (shown, animated).
    // Installed by InstallWelfareWindowHooks.
    static inline GameFrame::Hook<void()> openUnlockTreasureUI{"TreasureCtrl::openUnlockTreasureUI",
                                                               "Proj_Gearloft"};
    // Installed by InstallMainWindowHooks.
    static inline GameFrame::Hook<void(bool show, bool anim)> setTreasureState{
        "TreasureCtrl::setTreasureState", "Proj_Gearloft"};
};

}  // namespace Proj_Gearloft
