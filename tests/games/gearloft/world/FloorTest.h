#pragma once
// FloorTest: Gearloft started through the loader and its real root (GearloftGameTest), with
// helpers that reach the stalls, give gold, choose cars and touch a stall through the camera.
#include <memory>
#include <string>

#include "engine/input/InputInjector.h"
#include "engine/scene/Camera.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {

class FloorTest : public GearloftGameTest {
protected:
    void SetUp() override {
        GearloftGameTest::SetUp();
        WorldHooks::Reset();
        SetWallClock(2026, 3, 2, 10, 0, 0);
    }
    void TearDown() override {
        WorldHooks::Reset();
        GearloftGameTest::TearDown();
    }
    // In the game with the stalls bound.
    void EnterFloor() {
        EnterGearloft();
        ASSERT_EQ(StallGroup::I().stallMonoDic.size(), 9u);
    }
    void LeaveGearloft() {
        GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
        const int before = menuScenes;
        GameFrameEntry::BackToGameGameMenu();
        ASSERT_TRUE(StepUntil([this, before] { return menuScenes > before; }));
    }
    std::shared_ptr<StallManager> Stalls() { return DataManagerPool::Instance().GetModel<StallManager>(); }
    engine::Ref<Stall> StallObject(int id) { return StallGroup::I().GetStall(id); }
    void GiveGold(const engine::BigInteger& amount) {
        Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, true);
    }
    // Picks the car of `carId` for its stall, as the car-choice window does.
    void ChooseCar(int carId) {
        auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        ASSERT_TRUE(car);
        MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
    }
    // A finger pressed on a scene object through the main camera, held for `holdFrames` frames,
    // lifted, then `settleFrames` frames for what the tap starts.
    void TapScene(const engine::Ref<engine::GameObject>& target, int holdFrames, int settleFrames) {
        ASSERT_TRUE(target);
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const engine::Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
        engine::InputInjector::TouchBegin(0, {p.x, p.y});
        StepFrames(holdFrames);
        engine::InputInjector::TouchEnd(0, {p.x, p.y});
        StepFrames(settleFrames);
    }
    // A finger pressed on the stall's seat, held for `frames` frames and lifted.
    void TouchStall(int id, int frames = 2) {
        auto stall = StallObject(id);
        ASSERT_TRUE(stall);
        TapScene(stall->gameObject(), frames, 2);
    }
};

}  // namespace Proj_Gearloft::testing
