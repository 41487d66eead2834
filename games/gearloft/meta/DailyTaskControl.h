#pragma once
// DailyTaskControl: daily goals over per-day activity counters. The player's counter operations
// reach it (through the core's hooks) by the operation's name; each change re-checks the tasks
// of its kind. A new local date starts the day again; a clock moved back never does. A reward is
// paid once, only from a task that is ready to be received.
//
//   DailyTaskControl::I().AddOpenPortCount();
//   if (DailyTaskControl::I().GetReward(id)) ...   // false when the task was not ready
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "engine/scene/Shader.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/task/DailyTaskData.h"

namespace Proj_Gearloft {

class DailyTaskControl : public GearloftControl<DailyTaskControl> {
public:
    std::shared_ptr<DailyTaskManager> model;
    engine::Ref<engine::Shader> shader;
    bool hideRedPoint = true;
    int32_t maxSceneNum = 12;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    void Init();
    void DailyTask_CheckDailyTask(const engine::BoxArray* arg);
    const tsl::ordered_map<int32_t, std::shared_ptr<DailyTaskData>>& GetAchievementDic();
    // Pays a ready task once; false (and nothing paid) for any other state or an unknown id.
    bool GetReward(int32_t id);
    engine::Ref<engine::Shader> GetShader() const { return shader; }
    void SaveActivityList(const std::vector<std::string>& list);
    std::vector<std::string> GetActivityList() const;

    // Counter operations by the player controller's operation name ("AddOpenPortCount", ...).
    void Count(const std::string& operation, int32_t amount);
    void CountText(const std::string& operation, const std::string& value);

    void SetMaxIncomSpeed(const std::string& text);
    void SetUnlockCarSeriesNum(int32_t num);
    void AddSaleWorkTime() { Count("AddSaleWorkTime", 1); }
    void AddSalesManagerNum() { Count("AddSalesManagerNum", 1); }
    void AddSalesNum() { Count("AddSalesNum", 1); }
    void AddAutoShowCount() { Count("AddAutoShowCount", 1); }
    void AddAutoShowADCount() { Count("AddAutoShowADCount", 1); }
    void AddRemovalCount() { Count("AddRemovalCount", 1); }
    void AddOpenPortCount() { Count("AddOpenPortCount", 1); }
    void AddOpenPortADCount() { Count("AddOpenPortADCount", 1); }
    void AddMysticalBoxCount(int32_t count) { Count("AddMysticalBoxCount", count); }
    void AddGoldBoxCount(int32_t count) { Count("AddGoldBoxCount", count); }
    void AddGorgeousBoxCount(int32_t count) { Count("AddGorgeousBoxCount", count); }
    void AddTravelCount() { Count("AddTravelCount", 1); }
    void AddSceneNum(const std::string& sceneName);
    void AddRedPacketCount() { Count("AddRedPacketCount", 1); }
    void AddAirDropCount() { Count("AddAirDropCount", 1); }
    void AddDailyRewardCount() { Count("AddDailyRewardCount", 1); }
    void AddADClickCount() { Count("AddADClickCount", 1); }

    std::string GetMaxGoldNum();
    std::string GetMaxStock();
    // The day's counter of a goal kind (31 to 111, and 3 and 12) as text.
    std::string CounterOf(int32_t type);
    std::string GetMaxIncomSpeed() { return CounterOf(3); }
    std::string GetUnlockCarSeriesNum() { return CounterOf(12); }
    std::string GetSaleWorkTime() { return CounterOf(31); }
    std::string GetSalesManagerNum() { return CounterOf(32); }
    std::string GetSalesNum() { return CounterOf(33); }
    std::string GetAutoShowCount() { return CounterOf(41); }
    std::string GetAutoShowADCount() { return CounterOf(42); }
    std::string GetRemovalCount() { return CounterOf(51); }
    std::string GetOpenPortCount() { return CounterOf(61); }
    std::string GetOpenPortADCount() { return CounterOf(62); }
    std::string GetMysticalBoxCount() { return CounterOf(71); }
    std::string GetGoldBoxCount() { return CounterOf(72); }
    std::string GetGorgeousBoxCount() { return CounterOf(73); }
    std::string GetTravelCount() { return CounterOf(81); }
    std::string GetSceneNum() { return CounterOf(82); }
    std::string GetRedPacketCount() { return CounterOf(83); }
    std::string GetAirDropCount() { return CounterOf(91); }
    std::string GetDailyRewardCount() { return CounterOf(101); }
    std::string GetADClickCount() { return CounterOf(111); }

    // Runs the day check now (the per-frame update does it).
    void CheckNewDay();

private:
    bool Check(int32_t type);
    void SendRefresh();
};

}  // namespace Proj_Gearloft
