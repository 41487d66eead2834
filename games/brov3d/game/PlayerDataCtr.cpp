/*
 * Keeps the player's record in memory and is the place where its values are changed within their
 * limits. The constructor supplies a first-run record, which InitPlayerData replaces with the
 * saved one and brings into range. Changes to coins, levels, videos, logins and chapters can also
 * ask SkinMgr whether a skin has become reachable. Coins, tickets used and finished guides are
 * saved at once; many other changes stay in memory until the next Save.
 */
#include "games/brov3d/game/PlayerDataCtr.h"

#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/SkinMgr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

int64_t ClampCounter(int64_t value) { return std::clamp<int64_t>(value, 0, PlayerModel::MaxCounter); }

// One more of a saved 32-bit count, stopping at the type's maximum.
int PlusOne(int value) { return value < INT32_MAX ? value + 1 : INT32_MAX; }

void SendCoin() { GameFrame::MsgDispatcher::SendMessage("REFRESHCOIN"); }
void SendTicket() { GameFrame::MsgDispatcher::SendMessage("REFRESHBATTLETICKET"); }

}  // namespace

PlayerDataCtr::PlayerDataCtr() : DataMgr(std::make_shared<PlayerDataMgr>()) {
    // Until OnInit loads the saved record, a first-run record of the tables loaded so far.
    DataMgr->OnRelease();
    DataMgr->CreateRole();
    // GameProps::None is 6 and comes after the real props, so it serves as their count: one slot
    // for each index 0 to 5.
    NormalisePropLists(static_cast<int>(GameProps::None));
}

// Takes the record from the pool when it has one, so that both work on the same object; otherwise
// it loads its own. The saved values are then clamped, because the later arithmetic relies on them
// being in range.
void PlayerDataCtr::InitPlayerData() {
    auto& pool = GameFrame::DataManagerPool::Instance();
    std::shared_ptr<PlayerDataMgr> fromPool;
    if (pool.Models()) fromPool = pool.GetModel<PlayerDataMgr>();
    if (fromPool) {
        DataMgr = fromPool;
    } else {
        DataMgr = std::make_shared<PlayerDataMgr>();
        DataMgr->OnInit();
    }
    // The lookup table was built from the previous record and must be rebuilt from this one.
    skinVideos.reset();
    auto& m = Model();
    m.CoinNum = std::clamp<int64_t>(m.CoinNum, 0, GameFrame::DataManagerHelper::MaxSavedCount);
    Role().BattleIntegral = ClampCounter(Role().BattleIntegral);
    Role().WeekIntegralMax = ClampCounter(Role().WeekIntegralMax);
    // Guarantees an entry at index 0, since levels index this list directly.
    if (m.LevelStars.empty()) m.LevelStars.push_back(0);
    NormalisePropLists(static_cast<int>(GameProps::None));
}

// Creates the role data if the record has none, so callers can use the reference without a null
// test.
RoleData& PlayerDataCtr::Role() {
    if (!Model().RoleData) DataMgr->CreateRole();
    return *Model().RoleData;
}

// Built from the saved list on first use and kept after that. If a skin is listed twice, the later
// entry wins.
PlayerDataCtr::SkinVideoTable& PlayerDataCtr::SkinVideos() {
    if (!skinVideos) {
        skinVideos.emplace();
        for (const SkinVideo& each : Model().SkinVideos) (*skinVideos)[each.SkinID] = each.VideoNum;
    }
    return *skinVideos;
}

// Gives both lists exactly count entries. With count 6, a PropsNum of 4 gains two entries of
// InterDefault, while a list of 8 loses its last two.
void PlayerDataCtr::NormalisePropLists(int count) {
    auto& m = Model();
    if (static_cast<int>(m.PropsNum.size()) > count || static_cast<int>(m.PrePropNum.size()) > count) {
        CLog::LogByColor(Yellow(), Cat("道具列表长度不符,已补齐:", m.PropsNum.size(), m.PrePropNum.size(), count));
    }
    m.PropsNum.resize(static_cast<size_t>(count), PlayerDataMgr::InterDefault);
    m.PrePropNum.resize(static_cast<size_t>(count), 0);
}

void PlayerDataCtr::ResetQuicklyModeTickets(int count) {
    Model().QuicklyModeTicket = std::clamp(count, 0, PlayerModel::MaxTicket);
}

void PlayerDataCtr::AddOrSubCoin(int64_t num, bool contactSkin) {
    auto& coins = Model().CoinNum;
    // The change is limited before the addition so that a huge num cannot overflow wanted. It is
    // used only to notice, and log, that the stored result differs from the plain sum.
    const int64_t wanted = coins + std::clamp<int64_t>(num, -PlayerModel::MaxCounter, PlayerModel::MaxCounter);
    coins = GameFrame::DataManagerHelper::AddSavedCount(coins, num);
    if (coins != wanted) CLog::LogByColor(Yellow(), Cat("金币变化超出范围,已截断:", num));
    Save();
    SendCoin();
    if (contactSkin) RefreshSkinReachData(SkinUnlockType::COIN);
}

bool PlayerDataCtr::TrySpendCoin(int64_t price, bool contactSkin) {
    // A negative price is refused because subtracting it would add coins. A price equal to the
    // balance is accepted and leaves 0.
    if (price < 0 || CoinNum() < price) return false;
    AddOrSubCoin(-price, contactSkin);
    return true;
}

void PlayerDataCtr::AddLevel(bool contactSkin) {
    auto& chapters = ChapterAndLevelCtr::I();
    // On the last level the id stays where it is and only the "all passed" mark is set, so LevelId
    // never moves past LevelSum here.
    if (LevelId() >= chapters.LevelSum) {
        PassAllLevel(true);
        return;
    }
    ++LevelId();
    chapters.AddLevel();
    if (contactSkin) RefreshSkinReachData(SkinUnlockType::LEVEL);
}

void PlayerDataCtr::PassAllLevel(bool passAll) { Model().IsPassAllLevel = passAll; }

// Keeps the best result for a level: 2 stars after 3 change nothing. With entries for levels 0 and
// 1, finishing level 4 with 3 stars fills 2 and 3 with 0 and puts the 3 at index 4.
void PlayerDataCtr::UpdateLevelStar(int level, int starCount) {
    if (starCount < 0 || starCount > 3) {
        CLog::LogByColor(Yellow(), Cat("加星星数错误:", starCount));
        return;
    }
    auto& stars = LevelStars();
    if (level >= 0 && level < static_cast<int>(stars.size())) {
        if (starCount > stars[static_cast<size_t>(level)]) stars[static_cast<size_t>(level)] = starCount;
        return;
    }
    if (level < 0 || level > ChapterAndLevelCtr::I().LevelSum) return;
    // Levels are finished in order; a gap (a level skipped by a developer jump) is filled with 0
    // so the entry lands at its own index.
    stars.resize(static_cast<size_t>(level), 0);
    stars.push_back(starCount);
}

// Takes one prop, or returns false and changes nothing if the index is out of range or the count
// is 0. It does not save.
bool PlayerDataCtr::UseProp(int propIndex) {
    auto& props = PropsNum();
    if (propIndex < 0 || propIndex >= static_cast<int>(props.size()) || props[static_cast<size_t>(propIndex)] < 1) {
        CLog::LogByColor(Yellow(), Cat("道具数量不足或索引错误:", propIndex));
        return false;
    }
    --props[static_cast<size_t>(propIndex)];
    return true;
}

void PlayerDataCtr::AddOpenedBoxes(int boxId) {
    auto& boxes = OpenedBoxes();
    if (std::find(boxes.begin(), boxes.end(), boxId) != boxes.end()) {
        CLog::LogByColor(Yellow(), Cat("AddOpenedBoxes重复添加宝箱,id：", boxId));
        return;
    }
    boxes.push_back(boxId);
}

bool PlayerDataCtr::IsBoxOpened(int boxId) const {
    const auto& boxes = data().OpenedBoxes;
    return std::find(boxes.begin(), boxes.end(), boxId) != boxes.end();
}

void PlayerDataCtr::AddUnlockSkin(int skinId) {
    auto& skins = Model().SkinIDs;
    if (std::find(skins.begin(), skins.end(), skinId) != skins.end()) {
        CLog::LogByColor(Yellow(), Cat("新增皮肤已解锁?=>AddUnlockSkin:", skinId));
        return;
    }
    skins.push_back(skinId);
}

void PlayerDataCtr::FinishGuideId(int id) {
    auto& ids = Model().GuideIDs;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        CLog::LogByColor(Yellow(), "重复解锁指引!!!");
        return;
    }
    ids.push_back(id);
    Save();
}

// The first argument is unused. A skin not seen before starts at 1.
void PlayerDataCtr::AddSkinVideo(int, int skinId, bool contactSkin) {
    auto& table = SkinVideos();
    auto it = table.find(skinId);
    if (it == table.end()) {
        table[skinId] = 1;
    } else {
        it.value() = PlusOne(it.value());
    }
    if (contactSkin) RefreshSkinReachData(SkinUnlockType::VIDEO);
}

void PlayerDataCtr::AddLoginDay(bool contactSkin) {
    Model().LoginDay = PlusOne(Model().LoginDay);
    if (contactSkin) RefreshSkinReachData(SkinUnlockType::LOGIN);
}

void PlayerDataCtr::RefreshChapterUnlock(bool contact) {
    if (contact) RefreshSkinReachData(SkinUnlockType::Chapter);
}

// SkinMgr may not have been created yet, in which case the check is skipped.
void PlayerDataCtr::RefreshSkinReachData(SkinUnlockType unlockType) {
    if (SkinMgr::HasInstance()) SkinMgr::I().IsReachUnlock(unlockType);
}

void PlayerDataCtr::SetBattleTicket(int ticketCount) {
    // Held tickets stop at the most a save keeps, so the grants that add to them never overflow.
    Model().BattleModeTicket = std::clamp(ticketCount, 0, PlayerModel::MaxTicket);
    SendTicket();
}

bool PlayerDataCtr::UseBattleTicket() {
    if (Model().BattleModeTicket < 1) {
        CLog::LogByColor(Yellow(), "对战门票不足");
        return false;
    }
    --Model().BattleModeTicket;
    Save();
    SendTicket();
    return true;
}

bool PlayerDataCtr::UseQuicklyModeTicket() {
    if (Model().QuicklyModeTicket < 1) {
        CLog::LogByColor(Yellow(), "快消模式次数不足");
        return false;
    }
    --Model().QuicklyModeTicket;
    Save();
    return true;
}

// The weekly maximum only follows the score upwards; a lower score leaves it as it was.
void PlayerDataCtr::SetBattleIntegral(int64_t score) {
    auto& role = Role();
    role.BattleIntegral = ClampCounter(score);
    if (role.WeekIntegralMax < role.BattleIntegral) role.WeekIntegralMax = role.BattleIntegral;
}

// Stores a streak as a signed number: 3 is three wins in a row, -2 two losses. After 3 a win gives
// 4, while a loss makes the product -3, below 1, so the streak restarts at -1. Growth stops at one
// million either way.
void PlayerDataCtr::SetBattleVictory(bool victory) {
    const int v = victory ? 1 : -1;
    int& s = Role().BattleVictory;
    if (static_cast<int64_t>(s) * v < 1) {
        s = v;
    } else if (s > -1000000 && s < 1000000) {
        s += v;
    }
}

// Does not look for duplicates; IsBattleRewardReceived tells a caller whether the id is already
// there.
void PlayerDataCtr::AddReceiveBattleReward(int battleRewardId) { ReceiveBattleRewards().push_back(battleRewardId); }

bool PlayerDataCtr::IsBattleRewardReceived(int battleRewardId) const {
    const auto& ids = data().ReceiveBattleRewards;
    return std::find(ids.begin(), ids.end(), battleRewardId) != ids.end();
}

void PlayerDataCtr::SaveCatBankCoin(int count) {
    if (count < 0) return;
    auto& bank = Model().CatBankCoin;
    // Added in 64 bits so that a nearly full bank stops at INT32_MAX instead of wrapping to a
    // negative number.
    bank = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(bank) + count, INT32_MAX));
}

bool PlayerDataCtr::AddCatBankVideo() {
    Model().CatBankVideoCount = PlusOne(Model().CatBankVideoCount);
    // True only for the video that exactly reaches the configured count, so a caller sees the
    // moment once; further videos give false.
    return Model().CatBankVideoCount == ConfigMgr::Instance().settingConfig.CatBankVideoCount;
}

void PlayerDataCtr::WithdrawCatBankCoin() {
    if (Model().CatBankCoin < 0) return;
    AddOrSubCoin(Model().CatBankCoin, true);
    Model().CatBankVideoCount = 0;
    Model().CatBankCoin = 0;
    // AddOrSubCoin saved before the bank was emptied, so this second save stores the zeros. The
    // hook comes last so that the display reads the emptied bank.
    Save();
    GameHooks::refreshGameUICatBankCoinCount();
}

void PlayerDataCtr::Save() {
    if (DataMgr) DataMgr->OnSave();
}

}  // namespace Proj_Brov3D
