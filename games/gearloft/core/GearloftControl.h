#pragma once
// GearloftControl<T>: the common part of Gearloft's feature controllers: the lazily made
// singleton, the per-frame switch, and empty operations a controller overrides as it needs.
// Disposing forgets the singleton, so the next visit of the game builds a fresh controller.
//
//   class SellControl : public GearloftControl<SellControl> {
//       void OnInit() override { ... }
//   };
//   logic->RegisterLogicCtr(SellControl::Shared());
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Gearloft {

template <class T>
class GearloftControl : public GameFrame::ControlBase<T>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { GameFrame::ControlBase<T>::ClearInstance(); }

protected:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Gearloft
