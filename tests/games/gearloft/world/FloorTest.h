#pragma once
// FloorTest: Gearloft started through the loader and its real root (GearloftGameTest), with
// helpers that reach the stalls, give gold, choose cars and touch a stall through the camera.
#include <memory>

#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace engine {
class BigInteger;
}
namespace Proj_Gearloft {
class Stall;
class StallManager;
}  // namespace Proj_Gearloft

namespace Proj_Gearloft::testing {

class FloorTest : public GearloftGameTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // In the game with the stalls bound.
    void EnterFloor();
    void LeaveGearloft();
    std::shared_ptr<StallManager> Stalls();
    engine::Ref<Stall> StallObject(int id);
    void GiveGold(const engine::BigInteger& amount);
    // Picks the car of `carId` for its stall, as the car-choice window does.
    void ChooseCar(int carId);
    // A finger pressed on a scene object through the main camera, held for `holdFrames` frames,
    // lifted, then `settleFrames` frames for what the tap starts.
    void TapScene(const engine::Ref<engine::GameObject>& target, int holdFrames, int settleFrames);
    // A finger pressed on the stall's seat, held for `frames` frames and lifted.
    void TouchStall(int id, int frames = 2);
};

}  // namespace Proj_Gearloft::testing
