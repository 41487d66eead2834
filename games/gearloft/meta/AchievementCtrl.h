#pragma once
// AchievementCtrl: lifetime goals over the player's lifetime counters, in chains. "CheckAchievement"
// re-checks the goals of its kind; a ready achievement pays its reward once, from the window's
// receive button, and unlocks the next of its chain.
//
//   AchievementCtrl::I().GetReward(id);   // false (nothing paid) unless it was ready
#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Box.h"
#include "engine/scene/Shader.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/task/AchievementData.h"

namespace Proj_Gearloft {

class AchievementCtrl : public GearloftControl<AchievementCtrl> {
public:
    std::shared_ptr<AchievementModel> model;
    engine::Ref<engine::Shader> shader;
    bool hideRedPoint = true;

    void OnInit() override;
    void OnDispose() override;

    void Init();
    void CheckAchievement(const engine::BoxArray* arg);
    const tsl::ordered_map<int32_t, std::shared_ptr<AchievementData>>& GetAchievementDic();
    bool GetReward(int32_t id);
    engine::Ref<engine::Shader> GetShader() const { return shader; }
    // The lifetime counter of a goal kind as text.
    static std::string CounterOf(int32_t type);

private:
    bool Check(int32_t type);
};

}  // namespace Proj_Gearloft
