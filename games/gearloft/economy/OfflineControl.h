#pragma once
// Offline earnings: while the game is closed or paused, stalls in loop production keep earning.
// On return the time away (capped) is priced per stall; a long absence opens the offline window,
// a short one is credited at once; a watched video multiplies the credit.
//
//   OfflineControl::I().EnterGameCheckOffline();     // game start and resume
#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "games/gearloft/core/GearloftControl.h"

namespace Proj_Gearloft {

class OfflineManager : public GameFrame::DataManagerBase {
public:
    // The moment from which offline time counts. While a result waits it lies the offered
    // seconds before the last moment the game ran, so a next check offers those seconds plus
    // only the new absence.
    int64_t exitTime = 0;
    // Whether the last computed earnings were handed to the stalls.
    bool haveGet = true;
    // Seconds (capped) the waiting result offers; meaningful while haveGet is false.
    int64_t offeredTime = 0;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    int64_t GetExitTime() const { return exitTime; }
    void SetGetState(bool state) { haveGet = state; }
    // A result of `seconds` away waits to be handed out.
    void Offered(int64_t seconds);
    // The game ran at `now`: no time up to it is offered again. A waiting result keeps what it
    // offered; the next absence starts here.
    void StillRunning(int64_t now);

    REFLECT(OfflineManager, "Proj_Gearloft.OfflineManager", GameFrame::DataManagerBase)
};

// Tuning of the coin flight of the offline earnings, set in the scene.
class OfflineCurve : public engine::Behaviour {
public:
    static inline OfflineCurve* I = nullptr;
    engine::AnimationCurve offlineMoneyFlyCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float offlineMoneyFlyTime = 1.5f;
    float offlineMoneyFly = 6.0f;
    void Awake() override;
    void OnDestroy() override;
    REFLECT_ROOT(OfflineCurve, "Proj_Gearloft.OfflineCurve", FIELD(offlineMoneyFlyTime),
            FIELD(offlineMoneyFly))
};

class OfflineControl : public GearloftControl<OfflineControl> {
public:
    int32_t offlineMultiple = 1;
    int32_t offlineTimeConst = 0;
    tsl::ordered_map<int32_t, engine::BigInteger> stallOffline;
    std::shared_ptr<OfflineManager> offlineMgr;
    int32_t ReportValue = 0;
    bool isDestroy = false;

    void OnInit() override;
    void OnDispose() override;
    void Updata(float, float) override;

    void EnterGameCheckOffline();
    int64_t ExitGameTime() const { return offlineMgr ? offlineMgr->exitTime : 0; }
    void CheckOffLine(int64_t StartTime, int64_t EndTime);
    engine::BigInteger CalculateOfflineGain(int32_t stallID, int64_t StartTime, int64_t EndTime);
    void OfflineProfit_SendToStall(const engine::BoxArray* args);
    // The coin flight from the window's earnings text to the stalls.
    engine::Routine LoadOffLineEffect(engine::Ref<engine::GameObject> textOfflineEarnValue, bool isMultiple);
    static int32_t ReportOfflineTimes(float t);

private:
    void OnGamePause(const engine::BoxArray* args);
    // Between a pause and the resume: a window without focus keeps running the game, and the
    // stalls earn in those frames.
    bool paused_ = false;
};

}  // namespace Proj_Gearloft
