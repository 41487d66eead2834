#pragma once
// PlayerDataCtr: the tile puzzle's single interface to the saved player record. Windows and
// controllers read and change coins, level, stars, props, skins, guides, tickets, the cat bank
// and the battle identity only through it. It sends "REFRESHCOIN" after every coin change and
// "REFRESHBATTLETICKET" after every ticket change, and asks the skin manager to re-check skins
// whose unlock condition may just have been met. Saving is the framework's (focus loss, quit,
// exit); the operations that settle a claim (coins, tickets, boxes, skins) save at once.
//
//   if (PlayerDataCtr::I().TrySpendCoin(price)) ...   // refused when the balance is short
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerModel.h"

namespace Proj_Brov3D {

class PlayerDataCtr : public GameFrame::ControlBase<PlayerDataCtr>, public GameFrame::IControl {
public:
    using SkinVideoTable = tsl::ordered_map<int, int>;

    PlayerDataCtr();
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    // Takes the save manager from the data-manager pool (or makes and loads one when the pool
    // holds none, as in tools and tests) and brings the prop lists to one entry per prop kind.
    void OnInit() override { InitPlayerData(); }
    void InitPlayerData();
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    std::shared_ptr<PlayerDataMgr> DataMgr;
    PlayerModel& Model() { return DataMgr->playData; }

    // Read views of the record.
    int64_t CoinNum() const { return data().CoinNum; }
    // The next level to play; writable for the level flow that advances it.
    int& LevelId() { return DataMgr->playData.LevelId; }
    bool IsPassAllLevel() const { return data().IsPassAllLevel; }
    bool NewUser() const { return data().NewUser; }
    int BestScore() const { return data().BestScore; }
    int ABUser() const { return data().ABUser; }
    int ChapterId() const { return data().ChapterID; }
    int QuicklyModeTicket() const { return data().QuicklyModeTicket; }
    int BattleModeTicket() const { return data().BattleModeTicket; }
    bool IsStartUIRedPoint() const { return data().IsStartUIRedPoint; }
    int NowSkin() const { return data().NowSkin; }
    int NowTheme() const { return data().NowTheme; }
    int64_t LastLoginDate() const { return data().LastLoginDate; }
    int LoginDay() const { return data().LoginDay; }
    int LastRefreshDay() const { return data().LastRefreshDay; }
    int CatBankCoin() const { return data().CatBankCoin; }
    int CatBankVideoCount() const { return data().CatBankVideoCount; }
    int ShowStartBtnTimes() const { return data().ShowStartBtnTimes; }
    std::vector<int>& PropsNum() { return DataMgr->playData.PropsNum; }
    std::vector<int>& PrePropNum() { return DataMgr->playData.PrePropNum; }
    std::vector<int>& LevelStars() { return DataMgr->playData.LevelStars; }
    std::vector<int>& OpenedBoxes() { return DataMgr->playData.OpenedBoxes; }
    std::vector<int>& ReceiveBattleRewards() { return DataMgr->playData.ReceiveBattleRewards; }
    const std::vector<int>& GuideIds() const { return data().GuideIDs; }
    const std::vector<int>& SkinList() const { return data().SkinIDs; }
    RoleData& Role();
    int64_t BattleIntegral() { return Role().BattleIntegral; }
    int BattleVictory() { return Role().BattleVictory; }
    int64_t WeekIntegralMax() { return Role().WeekIntegralMax; }
    // Skin id -> rewarded videos watched for it; built from the record on first use.
    SkinVideoTable& SkinVideos();

    // Plain setters.
    void SetThemeID(int id) { Model().NowTheme = id; }
    void SetNowSkin(int id) { Model().NowSkin = id; }
    void SetLastRefreshDay(int day) { Model().LastRefreshDay = day; }
    void SetStartUIIsRedPoint(bool redPoint) { Model().IsStartUIRedPoint = redPoint; }
    void SetNewUser(bool newUser) { Model().NewUser = newUser; }
    void SetABUser(int ab) { Model().ABUser = ab; }
    void SetLastLoginDate(int64_t date) { Model().LastLoginDate = date; }
    void RefreshBestScore(int score) { Model().BestScore = score; }
    void ResetQuicklyModeTickets(int count);
    void ClearWeekMaxIntegral() { Role().WeekIntegralMax = 0; }

    // Adds a signed amount; the balance never goes below 0 or above the counter ceiling (a cut
    // is logged). Sends "REFRESHCOIN" even for 0.
    void AddOrSubCoin(int64_t num, bool contactSkin = true);
    // Takes `price` coins when the balance covers it; false (nothing changes) otherwise.
    bool TrySpendCoin(int64_t price, bool contactSkin = true);
    void AddLevel(bool contactSkin = true);
    void PassAllLevel(bool passAll);
    void UpdateLevelStar(int level, int starCount);
    // False (logged) for an index outside the list or a prop with none left.
    bool UseProp(int propIndex);
    void AddOpenedBoxes(int boxId);
    bool IsBoxOpened(int boxId) const;
    void AddUnlockSkin(int skinId);
    void FinishGuideId(int id);
    void AddSkinVideo(int iskin, int skinId, bool contactSkin = true);
    void AddLoginDay(bool contactSkin = true);
    void RefreshChapterUnlock(bool contact = true);
    void RefreshSkinReachData(SkinUnlockType unlockType);
    void SetShowStartBtnTimes() { --Model().ShowStartBtnTimes; }
    void SetBattleTicket(int ticketCount);
    // False (nothing changes) when no ticket is left.
    bool UseBattleTicket();
    bool UseQuicklyModeTicket();
    void SetBattleIntegral(int64_t score);
    void SetBattleVictory(bool victory);
    void AddReceiveBattleReward(int battleRewardId);
    bool IsBattleRewardReceived(int battleRewardId) const;
    void SaveCatBankCoin(int count);
    bool AddCatBankVideo();
    void WithdrawCatBankCoin();
    // Pads both prop lists to `count` entries (-1 locked, 0 nothing pre-granted).
    void NormalisePropLists(int count);
    // Writes the record now (a claim is settled before the caller reports it done).
    void Save();

private:
    const PlayerModel& data() const { return DataMgr->playData; }
    bool activeUpdate_ = false;
    std::optional<SkinVideoTable> skinVideos;
};

}  // namespace Proj_Brov3D
