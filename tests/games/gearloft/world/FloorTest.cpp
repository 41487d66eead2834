// FloorTest: entering and leaving the floor, and the stall, gold, car and touch helpers.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/gearloft/world/FloorTest.h"

#include "engine/input/InputInjector.h"
#include "engine/scene/Camera.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::testing {

void FloorTest::SetUp() {
    GearloftGameTest::SetUp();
    // Runs after the base set-up, so the test starts with no hook under this owner, including one
    // registered during that set-up.
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    SetWallClock(2026, 3, 2, 10, 0, 0);
}

// Hooks go before the base tear-down, which therefore runs without them.
void FloorTest::TearDown() {
    GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
    GearloftGameTest::TearDown();
}

// A failed ASSERT here returns from this helper only; a caller that must stop as well wraps the
// call in ASSERT_NO_FATAL_FAILURE.
void FloorTest::EnterFloor() {
    EnterGearloft();
    ASSERT_EQ(StallGroup::I().stallMonoDic.size(), 9u);
}

void FloorTest::LeaveGearloft() {
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    // Read before the call, so a menu scene counted while BackToGameGameMenu is still running also
    // ends the wait.
    const int before = menuScenes;
    GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([this, before] { return menuScenes > before; }));
}

std::shared_ptr<StallManager> FloorTest::Stalls() { return DataManagerPool::Instance().GetModel<StallManager>(); }

engine::Ref<Stall> FloorTest::StallObject(int id) { return StallGroup::I().GetStall(id); }

void FloorTest::GiveGold(const engine::BigInteger& amount) {
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, true);
}

// The car must be in the configuration: an unknown id fails the assertion and no message is sent.
void FloorTest::ChooseCar(int carId) {
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
    ASSERT_TRUE(car);
    MsgDispatcher::SendMessage("ChooseCarType", engine::BoxArray{engine::Box(car)});
}

void FloorTest::TapScene(const engine::Ref<engine::GameObject>& target, int holdFrames, int settleFrames) {
    ASSERT_TRUE(target);
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Projected once, before the touch: begin and end share this pixel, so a target that moves
    // during the hold is not followed.
    const engine::Vector3 p = camera->WorldToScreenPoint(target->transform()->position());
    engine::InputInjector::TouchBegin(0, {p.x, p.y});
    // These frames run with the finger down; settleFrames run after it lifts.
    StepFrames(holdFrames);
    engine::InputInjector::TouchEnd(0, {p.x, p.y});
    StepFrames(settleFrames);
}

// Here frames is the length of the hold; the settling time is fixed at two frames.
void FloorTest::TouchStall(int id, int frames) {
    auto stall = StallObject(id);
    ASSERT_TRUE(stall);
    TapScene(stall->gameObject(), frames, 2);
}

}  // namespace Proj_Gearloft::testing
