#pragma once
// GameCollection::ProcessControl: decides which game entries the menu shows. Used through I(),
// never registered with the logic module.
#include <optional>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "app/launch/ProcessData.h"

namespace GameCollection {

class ProcessControl : public GameFrame::ControlBase<ProcessControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitProcessData();
    void HideAllGames();

    std::optional<GameFrame::ProcessData> processData;

private:
    bool activeUpdate_ = false;
};

}  // namespace GameCollection
