#pragma once
// PortControl: the harbour, a timed income boost. When off cool-down it opens (free or after a
// video); a run multiplies collected income, tallies the gold gained and starts the cool-down at
// once. The run itself is a timed buff of type Port; PortBuffOwner carries its events.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/world/port/PortManager.h"

namespace Proj_Gearloft {

class PortControl : public GearloftControl<PortControl> {
public:
    std::shared_ptr<PortManager> portMgr;
    engine::BigInteger m_portCollectionMoney;
    bool IsInPort = false;
    int64_t saveTime = 0;
    bool portCD = false;
    float timer = 0;
    float secondTimer = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // Opens the harbour's open window; refused while a run is on.
    bool ShowPort();
    engine::Task<> OpenPort();
    void StartPortCD(const engine::BoxArray* args = nullptr);
    void Port_ReadyAD(const engine::BoxArray* args = nullptr);
    void GamePause(const engine::BoxArray* args);
    void RemoveBuff(const engine::BoxArray* args = nullptr);

    float rate() const { return portMgr ? portMgr->rate() : 1.0f; }
    float T() const { return portMgr ? portMgr->data.time : 0; }
    float T2() const { return portMgr ? portMgr->data.CDTime : 0; }
    const engine::BigInteger& portCollectionMoney() const { return m_portCollectionMoney; }
    void SetPortCollectionMoney(const engine::BigInteger& value) { m_portCollectionMoney = value; }
    // The overlay window's readiness and its harbour start (set by the window layer).
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<bool()> overlayReady{"PortControl::overlayReady", "Proj_Gearloft"};
    // Installed by InstallFloorHooks.
    static inline GameFrame::Hook<void()> onOverlayReady{"PortControl::onOverlayReady", "Proj_Gearloft"};

private:
    void Listen(bool add);
    void CalPortCD(float elapsed);
    engine::Task<> RemoveBuffRoutine();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The harbour run's events on the timed-buff framework: BuffControl makes one holder for the
// Port kind (through EconomyWorld::createPortBuffOwner) and drives it.
class PortBuffOwner : public BuffOwnerBase {
public:
    // The run started: its cool-down starts now and the gold is noted.
    void StartUseEvent() override;
    // Once a second with the buff's remaining time.
    void EveryTimeEvent(float time) override;
    // The run ended: the gold gained is the difference.
    void CompleteEvent() override;
};

}  // namespace Proj_Gearloft
