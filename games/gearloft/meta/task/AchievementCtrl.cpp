/*
 * Keeps the saved achievements in step with the config table and moves each one from locked to
 * open, ready and received. The model's OnInit merges the save with the rows, and its OnSave
 * writes the records back. The controller works on the model's live map: Check turns open records
 * ready when their goal is met, and GetReward takes a ready one, opens its successor and pays.
 * Each entry point that runs Check stores the result in hideRedPoint, which is true when nothing
 * waits to be collected.
 */
#include "games/gearloft/meta/AchievementCtrl.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/task/GoalCheck.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;

void AchievementModel::OnInit() {
    dataDic.clear();
    // A file that does not parse is kept aside; a damaged one gives the records it still holds.
    std::vector<int64_t> dropped;
    std::vector<int64_t> badProgress;
    std::string badRewards;
    int badRewardCount = 0;
    const auto& rows = ConfigMgr::Instance().dicAchievement;
    const auto& rewards = ConfigMgr::Instance().dicReward;
    for (const AchievementData& record : LoadLocalRecord<AchievementDataList>().dataList) {
        // The game writes each achievement once: a repeated one is damage. One no row has keeps
        // working from its saved copy of its row, unless that copy names another id (its own id
        // was damaged).
        const bool rowLeft = rows.find(record.id) == rows.end();
        // The first record with an id wins. The dropped ids are gathered and reported together
        // after the loop.
        if (dataDic.find(record.id) != dataDic.end() || (rowLeft && record.config.id != record.id)) {
            dropped.push_back(record.id);
            continue;
        }
        auto kept = std::make_shared<AchievementData>(record);
        // The saved copy of the row names a reward of the table: one no reward row has was
        // damaged. The row's own reward replaces it below; the file is kept aside first.
        if (!rewards.empty() && rewards.find(record.config.rewardId) == rewards.end() && ++badRewardCount <= 8) {
            // Only the first 8 are spelled out while the count goes on: 10 bad ids give 8 entries,
            // then an ellipsis, with 10 as the total. An empty reward table skips the test, as it
            // would condemn every record.
            badRewards += (badRewards.empty() ? "" : ", ") + std::string("achievement ") + std::to_string(record.id) +
                          ": " + std::to_string(record.config.rewardId);
        }
        // Progress counts up from 0 as a decimal text.
        engine::BigInteger progress;
        // The text must parse and not be negative, or it is put back to 0; the record and its
        // state are kept.
        if (!engine::BigInteger::TryParse(kept->curProgress, progress) || progress.Sign() < 0) {
            badProgress.push_back(record.id);
            kept->curProgress = "0";
        }
        dataDic.emplace(record.id, std::move(kept));
    }
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "achievements", dropped);
    if (!badProgress.empty()) {
        GameFrame::CLog::Error("AchievementModel: " + DataKey() + ".txt curProgress of achievement " +
                               std::to_string(badProgress.front()) + " is no amount of 0 or more, read as 0");
        GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds curProgress out of range");
    }
    if (badRewardCount > 0) {
        GameFrame::DataManagerHelper::MarkUncleanLocalData(
            DataKey(), "holds " + std::to_string(badRewardCount) + " reward ids no reward row has (" + badRewards +
                           (badRewardCount > 8 ? ", ..." : "") + "); each achievement of the table takes its row's");
    }
    // The second pass runs over the table: a saved record takes the current row, so changed goals
    // and rewards reach old saves, and a row without a record gets a new one.
    for (const auto& [id, row] : ConfigMgr::Instance().dicAchievement) {
        if (!row) continue;
        if (auto it = dataDic.find(row->id); it != dataDic.end()) {
            // Progress and state stay as saved.
            it->second->config = *row;
            continue;
        }
        auto record = std::make_shared<AchievementData>();
        record->config = *row;
        record->id = row->id;
        // A row with an unlock condition starts locked and waits for GetReward on an achievement
        // that names it as next.
        record->state = row->unlockCondition != 0 ? AchievementState::Lock : AchievementState::UnLock;
        dataDic.emplace(row->id, record);
    }
}

// Each record is written with its copy of the row, which is what lets one whose row has left the
// table still work after loading. The map must not hold null records.
void AchievementModel::OnSave() {
    AchievementDataList document;
    for (const auto& [id, record] : dataDic) document.dataList.push_back(*record);
    SaveLocalData(GameFrame::Json::ToJson(document));
}

void AchievementCtrl::OnInit() {
    activeUpdate_ = false;
    model = GameFrame::DataManagerPool::Instance().GetModel<AchievementModel>();
    MsgDispatcher::AddEventListener(GlobalEventType::CheckAchievement,
                                    MsgDispatcher::EventHandler(this, &AchievementCtrl::CheckAchievement));
    shader = engine::Shader::Find("UI/CutMask");
}

// The handler must be built from the same object and method as in OnInit to match the one
// registered there. Once the model is released, Check returns true and GetReward false.
void AchievementCtrl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::CheckAchievement,
                                       MsgDispatcher::EventHandler(this, &AchievementCtrl::CheckAchievement));
    model.reset();
    GearloftControl::OnDispose();
}

// Kind 0 tests the open achievements of every type, then listeners are told to refresh.
void AchievementCtrl::Init() {
    hideRedPoint = Check(0);
    MsgDispatcher::SendMessageGetKey(GlobalEventType::AchievementRefresh, {});
}

// The message argument narrows the test to one kind, so an event need not evaluate every goal.
void AchievementCtrl::CheckAchievement(const engine::BoxArray* arg) {
    hideRedPoint = Check(GoalCheck::KindOf(arg));
    MsgDispatcher::SendMessageGetKey(GlobalEventType::AchievementRefresh, {});
}

// Supplies the progress for a goal type as decimal text, and "0" for a type without a counter. It
// uses no member state, so Check can hand it to GoalCheck as a plain function.
std::string AchievementCtrl::CounterOf(int32_t type) {
    auto& p = Player::PlayerControl::I();
    switch (type) {
        case 1: return p.GetMaxGoldNum();
        case 2: return p.GetMaxStock();
        case 3: return p.GetMaxIncomSpeed();
        case 12: return p.GetUnlockCarSeriesNum();
        case 31: return p.GetSaleWorkTime();
        case 32: return p.GetSalesManagerNum();
        case 33: return p.GetSalesNum();
        case 41: return p.GetAutoShowCount();
        case 42: return p.GetAutoShowADCount();
        case 51: return p.GetRemovalCount();
        case 61: return p.GetOpenPortCount();
        case 62: return p.GetOpenPortADCount();
        case 71: return p.GetMysticalBoxCount();
        case 72: return p.GetGoldBoxCount();
        case 73: return p.GetGorgeousBoxCount();
        case 81: return p.GetTravelCount();
        case 82: return p.GetSceneNum();
        case 83: return p.GetRedPacketCount();
        case 91: return p.GetAirDropCount();
        case 101: return p.GetDailyRewardCount();
        case 111: return p.GetADClickCount();
        default: return "0";
    }
}

// Returns true when no achievement is ready to collect, also when there is no model. Only open
// records are tested against their goal; locked and received ones are passed over.
bool AchievementCtrl::Check(int32_t type) {
    if (!model) return true;
    bool none = true;
    for (const auto& [id, record] : model->dataDic) {
        if (record->state != AchievementState::UnLock) {
            // Counted before the type filter, so a check of one kind still reports a ready
            // achievement of another and the red point does not vanish.
            if (record->state == AchievementState::CanReceive) none = false;
            continue;
        }
        // Types 0 and 11 let every record through; any other type must match the record's own.
        if (record->config.type != type && type != 0 && type != 11) continue;
        if (GoalCheck::Passed(record->config.type, record->config.finishCondition, record->curProgress, &CounterOf)) {
            record->state = AchievementState::CanReceive;
            none = false;
        }
    }
    // Sorted after the loop, because reordering the map inside it would disturb the iteration.
    GoalCheck::Sort(model->dataDic);
    return none;
}

// Runs a full check first, so the states are current when the caller reads them. The result is the
// live map, not a copy, and later checks can reorder it; without a model it is a shared empty map.
const tsl::ordered_map<int32_t, std::shared_ptr<AchievementData>>& AchievementCtrl::GetAchievementDic() {
    static const tsl::ordered_map<int32_t, std::shared_ptr<AchievementData>> empty;
    hideRedPoint = Check(0);
    return model ? model->dataDic : empty;
}

bool AchievementCtrl::GetReward(int32_t id) {
    if (!model) return false;
    auto it = model->dataDic.find(id);
    // Only a ready achievement pays, whatever the window showed.
    if (it == model->dataDic.end() || it->second->state != AchievementState::CanReceive) {
        GameFrame::CLog::Warning("成就[" + std::to_string(id) + "]不可领取");
        return false;
    }
    // Holds the record itself, since the iterator should not be relied on after Check sorts the
    // map further down.
    auto record = it->second;
    // Marked as received and saved before the reward is added, so a stop in between cannot lead to
    // paying it twice. A second call for the same id fails the state test above.
    record->state = AchievementState::Received;
    if (record->config.next != 0) {
        // Only a locked successor opens: a chain that names a taken one never pays it again.
        if (auto next = model->dataDic.find(record->config.next);
            next != model->dataDic.end() && next->second->state == AchievementState::Lock) {
            // If achievement 5 names 6 as next, collecting 5 opens 6. This has to precede the
            // save, so that both changes reach the file together.
            next->second->state = AchievementState::UnLock;
        }
    }
    model->OnSave();
    const auto& rewards = ConfigMgr::Instance().dicReward;
    if (auto reward = rewards.find(record->config.rewardId); reward != rewards.end() && reward->second) {
        ItemsControl::I().AddRewardItem(reward->second, PlayFunc::Achievement, false, 1);
    } else {
        GameFrame::CLog::Error("成就[" + std::to_string(id) + "]的奖励[" + std::to_string(record->config.rewardId) + "]不存在");
    }
    ReportManager::ReportEvent("Day0_Achievement_Progress_" + std::to_string(id), 0, false);
    // Checks again because the successor just opened may already meet its goal and be ready at
    // once; the refresh is sent after that, so listeners see the final states.
    hideRedPoint = Check(0);
    MsgDispatcher::SendMessageGetKey(GlobalEventType::AchievementRefresh, {});
    return true;
}

}  // namespace Proj_Gearloft
