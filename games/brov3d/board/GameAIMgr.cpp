/*
 * Builds the simulated opponent and drives its scoring. GameAIMgr sorts the config rows, turns the
 * player's score and streak into a level, and has AIFactory build a NormalAI with its own set of
 * states. StartBattle switches that opponent to AIPlayState, which registers a frame update,
 * waits, scores an elimination and draws the next wait. Leaving the play state removes the update,
 * so an opponent must go through EndBattle or AIDestroy before it is dropped.
 */
#include "games/brov3d/board/GameAIMgr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using engine::cs::Format;

void AISleepState::Enter() { CLog::Log("AI进入到睡眠状态"); }
void AISleepState::Exit() { CLog::Log("AI退出睡眠状态"); }
void AIDeadState::Enter() { CLog::Log("AI进入到死亡状态"); }
void AIDeadState::Exit() { CLog::Log("AI退出死亡状态"); }
void AIActIdleState::Enter() { CLog::Log("AI正在挂机..."); }
void AIActIdleState::Exit() { CLog::Log("AI退出挂机..."); }
void AIActElimnateState::Enter() { CLog::Log("AI正在消除..."); }
void AIActElimnateState::Exit() { CLog::Log("AI退出消除..."); }

// Copies the level's settings once, turning the interval from milliseconds to seconds: 1500
// becomes 1.5. Without a config row the defaults stay, including a combo limit of 0.
void AIPlayState::OnInit(IGameAI* ai) {
    AIState::OnInit(ai);
    if (!ai || !ai->mConfig) return;
    mMaxComboConfig = ai->mConfig->MaxCombo;
    mEliminateWavaRange = ai->mConfig->WaveRange;
    mEliminateBaseTime = static_cast<float>(ai->mConfig->EliminateInterval) / 1000.0f;
}

// Starts a fresh chain and draws the first wait before the update is registered. shared_from_this
// requires the state to be owned by a shared_ptr, as the factory does.
void AIPlayState::Enter() {
    CLog::Log("AI进入到游戏状态");
    mCombo = 0;
    mPlayerTimer = 0;
    mWaitTime = 0;
    GetWaitTime();
    auto self = std::static_pointer_cast<AIPlayState>(shared_from_this());
    mUpdateID = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(
        self, static_cast<void (AIPlayState::*)()>(&AIPlayState::AIPlayUpdate)));
}

void AIPlayState::Exit() {
    // The id -1 means not registered, so a second Exit removes nothing.
    if (mUpdateID >= 0) GameFrame::UpdateManager::RemoveHandleById(mUpdateID);
    mUpdateID = -1;
    CLog::Log("AI退出游戏状态");
}

void AIPlayState::AIPlayUpdate() { Advance(engine::Time::deltaTime()); }

// Time past the wait is dropped, not carried over: with a wait of 1.2 seconds and the timer at
// 1.25, the next wait starts from 0. DoEliminate must run before GetWaitTime, because it judges
// the combo by the wait that has just passed, and GetWaitTime then reads the new combo.
void AIPlayState::Advance(float elapseSeconds) {
    mPlayerTimer += std::max(0.0f, elapseSeconds);
    if (mWaitTime > mPlayerTimer) return;
    mPlayerTimer = 0;
    DoEliminate();
    GetWaitTime();
}

// Below the combo limit the base time is scaled by a random percentage: 2 seconds at 80 percent
// gives 1.6. Without a range the base time is used unchanged. From the limit on, the wait is the
// configured ComboTimer in seconds.
void AIPlayState::GetWaitTime() {
    if (!mAIPlayer) return;
    if (mAIPlayer->Combo < mMaxComboConfig) {
        const int percent = mEliminateWavaRange.empty() ? 100 : GameFrame::RandomHelper::Random(mEliminateWavaRange);
        mWaitTime = mEliminateBaseTime * static_cast<float>(percent) / 100.0f;
    } else {
        mWaitTime = static_cast<float>(ConfigMgr::Instance().settingConfig.ComboTimer) / 1000.0f;
    }
    // A wait of zero or less would eliminate every frame; the opponent waits at least one frame.
    mWaitTime = std::max(mWaitTime, 0.0f);
}

void AIPlayState::DoEliminate() {
    IGameAI* ai = mAIPlayer;
    if (!ai) return;
    const float comboInterval = GameSettingMgr::HasInstance() ? GameSettingMgr::I().ComboInterval()
                                                               : ConfigMgr::Instance().settingConfig.ComboTimer / 1000.0f;
    // A wait equal to the combo interval still continues the chain; a longer one restarts it at 1.
    mCombo = mWaitTime <= comboInterval ? mCombo + 1 : 1;
    ai->Combo = mCombo;
    const int minCombo = GameSettingMgr::HasInstance() ? GameSettingMgr::I().MinComboNum()
                                                        : ConfigMgr::Instance().settingConfig.ComboNum;
    auto& battle = GameBattleMgr::I();
    if (mCombo >= minCombo) {
        // The bonus grows with the chain up to a cap: at 5 per combo and a cap of 20, a chain of 3
        // adds 15 and a chain of 6 adds 20.
        ai->BattleScore += std::min(mCombo * battle.PerComboReward, battle.ComboRewardMax);
        ai->DoCombo(mCombo);
    }
    // Eliminate may end nothing, but hold the opponent for the call in any case.
    std::shared_ptr<GamePlayer> keep = ai->shared_from_this();
    ai->Eliminate();
    CLog::Log(Format("AI进行了消除{0}", ai->BattleScore));
}

IGameAI::IGameAI(int level, std::vector<std::shared_ptr<AIState>> states, const std::string& atlas,
                 const std::string& sprite, const std::string& aiName)
    : GamePlayer(atlas, sprite, aiName, 0), mLevel(level), mAIStates(std::move(states)) {
    // The row must be stored before InitAIState, because AIPlayState::OnInit reads it. The copy
    // also keeps the opponent independent of the config table.
    if (const AIConfig* row = ConfigHelper::GetAIConfigByLevel(level)) mConfig = *row;
    InitAIState();
}

void IGameAI::InitAIState() {
    if (mAIStates.empty()) {
        CLog::LogByColor(Yellow(), Format("InitAIState -> 人机创建时，状态机mAIStates:{0}初始化时为空！！！", 0));
        return;
    }
    // The states get a raw pointer back to this opponent, so they must not be run after it is
    // gone.
    for (const auto& state : mAIStates) {
        if (state) state->OnInit(this);
    }
    SwitchAIState<AISleepState>();
}

void NormalAI::StartBattle() {
    GamePlayer::StartBattle();
    SwitchAIState<AIPlayState>();
}

void NormalAI::EndBattle() {
    // Switching away from the play state removes its frame update before the base class ends the
    // battle.
    SwitchAIState<AIDeadState>();
    GamePlayer::EndBattle();
}

void NormalAI::AIDestroy() {
    IGameAI::AIDestroy();
    // A destroyed opponent plays no more, whatever state it was left in.
    if (mCurrentState) mCurrentState->Exit();
    // Clearing the state makes a repeated call harmless, which GameAIMgr::AIDestroy needs: it
    // reaches the same opponent directly and again through the factory.
    mCurrentState.reset();
}

std::shared_ptr<IGameAI> AIFactory::CreatorAI(int level, const std::string& name,
                                              const std::pair<std::string, std::string>& headImg) {
    // Each opponent needs its own state objects, since a state holds one opponent pointer and its
    // own timers.
    std::vector<std::shared_ptr<AIState>> states{std::make_shared<AISleepState>(), std::make_shared<AIPlayState>(),
                                                 std::make_shared<AIDeadState>()};
    auto ai = std::make_shared<NormalAI>(level, std::move(states), headImg.first, headImg.second, name);
    mAIs.push_back(ai);
    return ai;
}

void AIFactory::DestroyAI() {
    for (const auto& ai : mAIs) {
        if (ai) ai->AIDestroy();
    }
    mAIs.clear();
}

void GameAIMgr::InitAIConfig() {
    mAllAIConfigs.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicAI) mAllAIConfigs.push_back(row);
    // The level lookup takes the first matching row and clamps to the first and last id, so the
    // rows must be in ascending id order.
    std::stable_sort(mAllAIConfigs.begin(), mAllAIConfigs.end(),
                     [](const AIConfig& a, const AIConfig& b) { return a.id < b.id; });
    const auto& settings = ConfigMgr::Instance().settingConfig;
    mAILevelControls = settings.AILevelControl;
    mAILevelChanges = settings.AILevelChange;
    if (!mAILevelControls.empty() && mAILevelChanges.size() != mAILevelControls.size() + 1) {
        CLog::Error("Brov3D: AILevelChange 应比 AILevelControl 多一个元素");
    }
    mAICreator = std::make_unique<AIFactory>();
    mAINameHeadConfing = LangEnumBrov::UI_BattleName_Enemy;
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>())
        mAINameHeadConfing = lang->Get(LangEnumBrov::UI_BattleName_Enemy);
}

// Picks a base level from the score, then shifts it by the win streak. Two-value bands include
// both ends; a single value has no upper end, so it hides later rows for scores it accepts. With
// no match the base level is 0, which the final clamp moves into the range of known ids.
int GameAIMgr::GetAILevelByPlayerBattleIntegral(int64_t score, int battleVictory) {
    CLog::Log(Format("当前连胜战绩>>>>>>>>>>:{0}", battleVictory));
    int level = 0;
    for (const AIConfig& row : mAllAIConfigs) {
        const auto& band = row.BattleScore;
        CLog::Log(Format("人机配置:{0},{1}", static_cast<int>(band.size()), band.empty() ? 0 : band[0]));
        bool match = false;
        if (band.size() == 2) {
            match = band[0] <= score && score <= band[1];
        } else if (band.size() == 1 && band[0] != -1) {
            match = score >= band[0];
        } else {
            CLog::Log(Format("GetAILevelByPlayerBattleIntegral -> 查找ai等级积分区间出错{0}", 0));
            continue;
        }
        if (match) {
            level = row.id;
            break;
        }
    }
    if (!mAILevelControls.empty() && !mAILevelChanges.empty()) {
        size_t index = mAILevelControls.size();
        for (size_t i = 0; i < mAILevelControls.size(); ++i) {
            // The first control not below the streak selects the change. With controls 0, 3 and
            // changes -1, 0, 1, a streak of 2 gives 0 and a streak of 5 passes both controls and
            // gives 1.
            if (mAILevelControls[i] >= battleVictory) {
                index = i;
                break;
            }
        }
        // A short change list (a table fault, logged at start-up) uses its last entry.
        index = std::min(index, mAILevelChanges.size() - 1);
        level += mAILevelChanges[index];
    }
    if (!mAllAIConfigs.empty()) level = std::clamp(level, mAllAIConfigs.front().id, mAllAIConfigs.back().id);
    return level;
}

void GameAIMgr::CreateAI() {
    if (!mAICreator) InitAIConfig();
    auto& player = PlayerDataCtr::I();
    const int level = GetAILevelByPlayerBattleIntegral(player.BattleIntegral(), player.BattleVictory());
    // The level leads the number in the name: level 3 with a draw of 27 gives 30027.
    const std::string name = mAINameHeadConfing + std::to_string(static_cast<int64_t>(level) * 10000 +
                                                                 GameFrame::RandomHelper::Random(1, 9999));
    CurrentAI = mAICreator->CreatorAI(level, name, GetRandomHeadSprite());
}

std::pair<std::string, std::string> GameAIMgr::GetRandomHeadSprite() { return RoleData::RandomHeadSprite(); }

void GameAIMgr::RefreshPlayerBattleMsg(BattleMsg msg) {
    // Other messages leave the state alone. If the opponent already plays, the switch does
    // nothing, so no second update is registered.
    if (msg == BattleMsg::Start && CurrentAI) CurrentAI->SwitchAIState<AIPlayState>();
}

void GameAIMgr::AIDestroy() {
    if (CurrentAI) CurrentAI->AIDestroy();
    CurrentAI.reset();
    if (mAICreator) mAICreator->DestroyAI();
}

}  // namespace Proj_Brov3D
