#pragma once
// Developer aids that take no part in a normal run: a controller for trying timers (the root
// does not register it), a saved model whose game name matches no game (the pool never makes
// it), and a component that walks its object by a matrix each frame (only a test scene has it).
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Brov3D {

class TesrC : public GameFrame::ControlBase<TesrC>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    // P toggles the time scale between 0 and 1; Q, W, E remove the three engine-time timers.
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;
    void EverM();
    void EverySce();
    void EverSce();
    void Complete();

    int Timer1 = 0;
    int Timer2 = 0;
    int Timer3 = 0;

private:
    bool activeUpdate_ = true;
};

class TestDataManager : public GameFrame::DataManagerBase {
public:
    // The registration mark's placeholder: no game has this name.
    static constexpr const char* RegisteredGame = "TestGameName";
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override;
    std::string tt = "TestDataManager";
    REFLECT(TestDataManager, "Proj_Brov3D.TestDataManager", GameFrame::DataManagerBase)
};

class Test : public engine::Behaviour {
public:
    REFLECT(Test, "Proj_Brov3D.Test", void)

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Proj_Brov3D
