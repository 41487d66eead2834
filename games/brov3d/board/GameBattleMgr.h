#pragma once
// GameBattleMgr: battle mode. A ticket starts a pretend search for an opponent (matching); then a
// BattleRoom holds the player and the simulated opponent, a ready countdown and the battle
// clock. Eliminations and combos score; when the clock runs out the higher score wins (a tie
// adds overtime), either side may surrender. The result moves the player's battle integral;
// the week's best integral unlocks the battle rewards, each claimable once per week.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/board/GamePlayer.h"
#include "games/brov3d/game/BrovConfigs.h"

namespace Proj_Brov3D {

class BattleRoom {
public:
    BattleRoom(std::shared_ptr<GamePlayer> me, std::shared_ptr<GamePlayer> enemy, float battleTime, float readyTime);

    // Ends the ready countdown: the clock runs and both sides start playing.
    void StartBattle();
    // One frame: the ready countdown on real time, then the battle clock on game time.
    void Tick(float elapseSeconds, float realElapseSeconds);
    void Update(float elapseSeconds);
    void TimeCountDown();
    void Eliminate(GamePlayer* player);
    void Surrender(GamePlayer* player);
    void EndBattle();
    void SendRoomMsgToEnemy(BattleMsg msg);
    void SendRoomMsgToPlayer(BattleMsg msg);

    std::shared_ptr<GamePlayer> Me;
    std::shared_ptr<GamePlayer> Enemy;
    float mRoomTimer = 0;
    float ReadyTime = 0;
    bool IsUpdate = false;
    bool IsEnded = false;

private:
    float readyLeft_ = 0;
};

class GameBattleMgr : public GameFrame::ControlBase<GameBattleMgr>, public GameFrame::IControl {
public:
    static constexpr int MatchTailCount = 6;

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    // The matching clock on real time, then the room.
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // Entry from the battle view: the ticket window without a ticket, else matching.
    void PlayBattleMode();
    void StartMatching();
    void BreakMatching() { mIsMatch = false; }
    // Takes one ticket and starts the battle; refused (matching stops) without a ticket.
    void SuccessMatching();
    void StartBattle();
    void CreateBattleRoom(std::shared_ptr<GamePlayer> me, std::shared_ptr<GamePlayer> enemy);
    void CreateLevelMap();
    bool NextMap();
    void GenerateBattleModeLevelIds();
    void BattleSettle();
    void CalVictoryReward();
    void CloseBattleRoom();
    void RefreshPlayerBattleMsg(BattleMsg msg);
    // New-day handler: one ticket per calendar day (only when today is later than the last paid
    // day) and the weekly reset.
    void CheckNewWeek();
    void ResetPlayerBattleIntegralAndReward();
    float GetNowProgress(int64_t score) const;
    EBattleRewardState GetBattleRewardState(const BattleRewardConfig* row);
    // Opens the claim window for a claimable row (nothing for a claimed or unreached one).
    void GetReward(const BattleRewardConfig* row);
    // Grants a claimable row once: recorded and saved, then paid. False (nothing paid) when it
    // is not claimable now.
    bool ClaimReward(const BattleRewardConfig& row);
    // The ticket window: a ticket for CoinTicketPrice coins (tip "UI.Tip1" when short) or
    // VideoTicketCount tickets for a watched video.
    bool BuyTicketByCoin();
    void AddTicketByVideo();
    void ReportBattleModeStart();
    void ReportBattleModeEnd();

    std::vector<BattleRewardConfig> BattleRewardConfigs;
    std::vector<int> mMatchTimeRange;
    float mFakeMathchInterval = 1;
    float mMatchingMsgTimer = 0;
    std::string mMatchMsgHead;
    std::vector<std::string> mMatchMsgTails{".", "..", "...", "....", ".....", "......"};
    int mMatchIndex = 0;
    bool mIsMatch = false;
    float mMatchTime = 0;
    float mMatchingTimer = 0;
    int VideoTicketCount = 1;
    int CoinTicketPrice = 200;
    int BattleTimeConfig = 0;
    // The player as a participant; rebuilt from the saved role when the controller initialises.
    std::shared_ptr<GamePlayer> Me = std::make_shared<GamePlayer>();
    std::shared_ptr<Proj_Brov3D::BattleRoom> BattleRoom;
    std::vector<int> BattleLevelsConfig;
    std::deque<int> BattleModeLevels;
    bool IsBattleMode = false;
    int PerComboReward = 0;
    int PerEliminateReward = 0;
    int ComboRewardMax = 0;
    int mVictoryRewardIntegral = 0;
    int mDefeatRewardIntegral = 0;
    std::string mVictoryRewardFormul;
    std::string mVictoryFormulKey;
    bool IsSuc = false;
    int BattleAddScore = 0;

private:
    bool activeUpdate_ = true;
    bool settled_ = false;
};

}  // namespace Proj_Brov3D
