#pragma once
// CarShowControl: the car show, the game's reset step. Holding a show turns the gold collected
// since the last one into stock, gives boxes, starts the cool-down and resets the factory
// ("HoldCarShowResponse"); the show is refused while the cool-down runs, whatever the window
// says. The first show's reward flag is cleared as soon as the show is held.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/world/carshow/CarShowManager.h"

namespace Proj_Gearloft {

class CarShowControl : public GearloftControl<CarShowControl> {
public:
    int32_t serId = -1;
    std::shared_ptr<CarShowManager> carShowMgr;
    bool showFinger = false;
    int32_t carShowCD = 0;
    int32_t carShowReductCD = 0;
    int64_t saveTime = 0;
    std::vector<RewardItemData> tempList;

    void OnInit() override;
    void OnDispose() override;

    engine::BigInteger nextStok() const;
    float CD() const;
    float hintRate() const;
    int32_t BoxNumber() const;
    engine::BigInteger ProfitRate() const;
    engine::BigInteger NextProfitRate() const;
    void ChangeFingerValue() { showFinger = true; }
    engine::Task<> Await();

    // False when refused (cool-down running, no model).
    bool HoldCarShow();
    void CarShowCDReduct(int32_t seconds);
    void GamePause(bool paused);

private:
    void OnHold(const engine::BoxArray* args);
    void OnReduct(const engine::BoxArray* args);
    void OnPause(const engine::BoxArray* args);
    void OnCarMoveOut(const engine::BoxArray* args);
    void Listen(bool add);
    void StartTimer();
    void StopTimer();
    void EverySecond();
    void Complete();
    void Ready();
};

}  // namespace Proj_Gearloft
