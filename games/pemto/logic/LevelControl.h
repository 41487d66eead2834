#pragma once
// LevelControl: the ball game's level controller. It answers the level and the target ball,
// dresses the 3D target-ball display, starts play, runs the explode-ball tool guide, pays level
// rewards, vibrates by shake strength, plays impact sounds by impact strength, reports pauses,
// and holds the target-raised gate the launcher and the tool balls consult. It also carries the
// target-ball raise presentation and the balls-settle watch that follows it.
//
//   LevelControl::I().ScreenShake(ShakeType::Middle);
//   if (LevelControl::I().IsCompleteUpTarget) { ... }
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/core/MsgDispatcher.h"

namespace Proj_pemto {
namespace Ball {
class BallManager;
class BallView;
}  // namespace Ball

namespace Level {

enum class ShakeType { Low = 0, Middle = 1, High = 2 };

// One reward: an item row id and a count.
struct RewardItemData {
    int id = 0;
    int count = 0;
    RewardItemData() = default;
    RewardItemData(int id_, int count_) : id(id_), count(count_) {}
};

namespace LevelConst {
// Vibration time of a shake strength, in milliseconds.
long long GetShakeTime(ShakeType type);
}

class LevelControl : public GameFrame::ControlBase<LevelControl>, public GameFrame::IControl {
public:
    LevelControl();

    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    int LevelId() const;
    int TargetBallId() const;

    void StarGame();
    void ShowToolGuide(bool show);
    void PauseGame(const engine::BoxArray* args);
    engine::Routine InitLevelTarget();
    void RefreshTargetBallMesh(int skinId);
    void RefreshTargetBallMat(int skinId);
    // Remembers the floor of the target display (the parent of the scene widget's best-score text).
    void Init3DUI(const engine::Ref<engine::GameObject>& highestScoreText);
    void ScreenShake(ShakeType type, long long ms = 0);
    void AddLevelReward(const std::vector<RewardItemData>& rewards, int mul);
    // An impact sound by strength (the squared relative speed), at most one per hitCD.
    void PlayHitWithSpeed(float impact, const engine::Vector3& point);
    void CompoundBall() { timer = 0; }
    // The target-ball raise: the merged ball flies up, the table balls are lifted and held while
    // the table slides out and back, then dropped onto it; the settle watch then reopens the
    // gate. No flow of the game starts it.
    engine::Task<void> UpTargetAnima(engine::Ref<Ball::BallView> ball);
    void UpdateBallDown();
    engine::Routine AfterOpenPassLevelUI();
    void UpdateNextLevel() {}

    bool activeUpdate = false;
    std::shared_ptr<Ball::BallManager> ballMgr;
    int hit_minRelativeSpeed = 0;
    int hit_maxRelativeSpeed = 0;
    int hitAudios[5] = {1003, 1003, 1003, 1003, 1003};
    float hitCD = 0.1f;
    float hitTimer = 0;
    bool IsCompleteUpTarget = true;
    float completeTime = 8.0f;
    bool isInToolGuide = false;
    engine::Ref<engine::GameObject> compoundBallAnima;
    engine::Ref<engine::GameObject> table;
    engine::Ref<engine::GameObject> targetBall_Floor;
    engine::Ref<engine::GameObject> targetBall;
    engine::Ref<engine::GameObject> textTargetScore;
    engine::Ref<engine::GameObject> ballLaunch;
    bool allBallsDown = false;
    float timer = 0;
    engine::LayerMask boxNearColliderLayerMask;
    // Native vibrations asked for (milliseconds, strength), newest last.
    std::vector<std::pair<long long, ShakeType>> vibrations;

    // The raise clip's prefab, loaded once by the target display's set-up.
    static constexpr const char* kCompoundBallAnima = "Animation/RWM_Anima_QIU_hecheng";
    // Length of the clip on a raise holder (0 without one).
    static float RaiseClipLength(const engine::Ref<engine::GameObject>& anima);

private:
    void LoadCompoundBallAnima();
    // Keeps the table balls still in the air (no gravity, no speed), or lets them fall again.
    void HoldTableBalls(bool hold);
    bool loadingAnima_ = false;
    GameFrame::MsgDispatcher::EventHandler pauseHandler_;
};

}  // namespace Level

using Level::LevelControl;
using Level::ShakeType;

}  // namespace Proj_pemto
