#pragma once
// Timed buffs: countdowns that change the economy while they run (the sell time that keeps the
// sales staff working, the harbour boost). BuffControl keeps one holder per kind, started by
// "AddBuff" [kind, optional seconds] and dropped by "RemoveBuff" [kind]; a holder runs its
// countdown on a framework timer, reports every second and ends itself.
//
//   MsgDispatcher::SendMessage("AddBuff", {Buff::BuffType::SellTime, 600});
//   float left = BuffControl::I().GetBuffTime(Buff::BuffType::SellTime);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Box.h"
#include "engine/reflect/Reflect.h"
#include "games/gearloft/core/GearloftControl.h"

namespace Proj_Gearloft {

namespace Buff {
enum class BuffType : int32_t { SellTime = 1, Port = 2 };
REFLECT_ENUM(BuffType, "Proj_Gearloft.Buff.BuffType", SellTime, Port)
enum class BuffState : int32_t { Use = 0, UnUse = 1 };

// The name of a kind as its message suffixes use it ("SellTime", "Port").
std::string BuffName(BuffType type);

struct BuffData {
    BuffType type = BuffType::SellTime;
    BuffState buffState = BuffState::UnUse;
    float wholeTime = 0;
    float time = 0;
    void CDTime(float Retime) { time = Retime; }
};

class IBuffOwner {
public:
    virtual ~IBuffOwner() = default;
    virtual void StartUseBuff() = 0;
    virtual void AddBuff(std::shared_ptr<BuffData> buff) = 0;
    virtual void OnDispose() = 0;
};
}  // namespace Buff

class BuffOwnerBase : public Buff::IBuffOwner, public std::enable_shared_from_this<BuffOwnerBase> {
public:
    std::shared_ptr<Buff::BuffData> data;
    int32_t serId = -1;

    void StartUseBuff() override;
    void AddBuff(std::shared_ptr<Buff::BuffData> buff) override { data = std::move(buff); }
    void OnDispose() override;
    virtual void StartUseEvent() {}
    virtual void CompleteEvent() = 0;
    virtual void EveryTimeEvent(float time) = 0;

    void BuffToBeOver(const engine::BoxArray* arg);
    void Over();
    void Complete();
    void UpdateTime(float time);
    void EveryTime();
    // Back from the background: the countdown moves on by the wall-clock time it was away (from
    // `leftAtPause`, the time it had then); it ends at once when that time has run out.
    void Resume(float leftAtPause, float elapsed);

private:
    // Starts (or restarts) the timer from the current remaining time.
    void RunCountdown();
    std::string overKey_;
    int32_t run_ = 0;
};

namespace Buff {
using BuffDic = tsl::ordered_map<BuffType, std::shared_ptr<BuffOwnerBase>>;

class BuffUtil {
public:
    // The holder of the kind, created when missing, with its new duration; null for a kind
    // that has no holder class.
    static std::shared_ptr<BuffOwnerBase> CreateBuff(BuffType buffType, BuffDic& buffDic, float defultTime);
};
}  // namespace Buff

class BuffControl : public GearloftControl<BuffControl> {
public:
    Buff::BuffDic buffs;
    std::vector<int32_t> buffTimerId;

    void OnInit() override;
    void OnDispose() override;
    // Remaining seconds of a kind; 0 without a holder.
    float GetBuffTime(Buff::BuffType buffType) const;

    void AddBuff(const engine::BoxArray* args);
    void RemoveBuff(const engine::BoxArray* args);
    void OnGamePause(const engine::BoxArray* args);

private:
    // The wall clock when the app went to the background (-1: not paused) and each running
    // buff's time then.
    int64_t pausedAt_ = -1;
    tsl::ordered_map<Buff::BuffType, float> leftAtPause_;
};

}  // namespace Proj_Gearloft
