#pragma once
// GameAIMgr: the simulated opponent of battle mode. It picks the opponent's level from the
// player's battle integral and win streak, names it, gives it a head picture and builds it
// through a factory. The opponent (NormalAI) does not play the board: a small state machine
// (asleep, playing, dead) scores eliminations and combos on a timer of scaled game time.
#include <memory>
#include <optional>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/GamePlayer.h"
#include "games/brov3d/game/BrovConfigs.h"

namespace Proj_Brov3D {

class IGameAI;

class AIState : public std::enable_shared_from_this<AIState> {
public:
    virtual ~AIState() = default;
    virtual void OnInit(IGameAI* ai) { mAIPlayer = ai; }
    virtual void Exit() {}
    virtual void Enter() {}
    IGameAI* mAIPlayer = nullptr;
};

class AISleepState : public AIState {
public:
    static constexpr const char* kName = "AISleepState";
    void OnInit(IGameAI* ai) override { AIState::OnInit(ai); }
    void Enter() override;
    void Exit() override;
};

class AIDeadState : public AIState {
public:
    static constexpr const char* kName = "AIDeadState";
    void Enter() override;
    void Exit() override;
};

class AIPlayState : public AIState {
public:
    static constexpr const char* kName = "AIPlayState";
    void OnInit(IGameAI* ai) override;
    void Enter() override;
    void Exit() override;
    // One frame: at most one elimination when the wait has run out.
    void AIPlayUpdate();
    void Advance(float elapseSeconds);
    void DoEliminate();
    void GetWaitTime();
    void DoIdle() {}

    int mUpdateID = -1;
    float mPlayerTimer = 0;
    float mWaitTime = 0;
    int mMaxComboConfig = 0;
    float mEliminateBaseTime = 1;
    std::vector<int> mEliminateWavaRange;
    int mCombo = 0;
};

// A second state family kept for the opponent's idle and eliminate acts; no opponent uses it.
class AIActState {
public:
    virtual ~AIActState() = default;
    virtual void Enter() {}
    virtual void OnInit(IGameAI* ai) { mAIPlayer = ai; }
    virtual void Exit() {}
    IGameAI* mAIPlayer = nullptr;
};
class AIActIdleState : public AIActState {
public:
    void Enter() override;
    void Exit() override;
};
class AIActElimnateState : public AIActState {
public:
    void Enter() override;
    void Exit() override;
};

class IGameAI : public GamePlayer {
public:
    IGameAI(int level, std::vector<std::shared_ptr<AIState>> states, const std::string& atlas,
            const std::string& sprite, const std::string& aiName);
    template <class T>
    void SwitchAIState();
    virtual void AIDestroy() {}

    int mLevel = 0;
    std::vector<std::shared_ptr<AIState>> mAIStates;
    std::shared_ptr<AIState> mCurrentState;
    // The row of the level, or none when the table has no such level.
    std::optional<AIConfig> mConfig;

private:
    void InitAIState();
};

class NormalAI : public IGameAI {
public:
    using IGameAI::IGameAI;
    void EndBattle() override;
    void StartBattle() override;
    void AIDestroy() override;
};

class IAIFactory {
public:
    virtual ~IAIFactory() = default;
    virtual std::shared_ptr<IGameAI> CreatorAI(int level, const std::string& name,
                                               const std::pair<std::string, std::string>& headImg) = 0;
    virtual void DestroyAI() = 0;
    std::vector<std::shared_ptr<IGameAI>> mAIs;
};

class AIFactory : public IAIFactory {
public:
    std::shared_ptr<IGameAI> CreatorAI(int level, const std::string& name,
                                       const std::pair<std::string, std::string>& headImg) override;
    void DestroyAI() override;
};

class FakeAICreator {};

class GameAIMgr : public GameFrame::ControlBase<GameAIMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitAIConfig(); }
    void InitAIConfig();
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void CreateAI();
    int GetAILevelByPlayerBattleIntegral(int64_t score, int battleVictory);
    // (atlas, sprite) of a random head picture.
    static std::pair<std::string, std::string> GetRandomHeadSprite();
    void RefreshPlayerBattleMsg(BattleMsg msg);
    void AIDestroy();

    std::vector<AIConfig> mAllAIConfigs;
    std::unique_ptr<IAIFactory> mAICreator;
    std::shared_ptr<IGameAI> CurrentAI;
    std::vector<int> mAILevelControls;
    std::vector<int> mAILevelChanges;
    std::string mAINameHeadConfing;

private:
    bool activeUpdate_ = false;
};

template <class T>
void IGameAI::SwitchAIState() {
    std::shared_ptr<AIState> target;
    for (const auto& state : mAIStates) {
        if (state && typeid(*state) == typeid(T)) {
            target = state;
            break;
        }
    }
    if (!target) {
        GameFrame::CLog::LogByColor(engine::Color::yellow(), std::string("不存在要切换的状态") + T::kName);
        return;
    }
    if (mCurrentState == target) return;
    if (mCurrentState) {
        mCurrentState->Exit();
        target->Enter();
        mCurrentState = target;
    } else {
        mCurrentState = target;
        target->Enter();
    }
}

}  // namespace Proj_Brov3D
