/*
 * Runs the daily tasks: counting calls add to text counters in the saved day record, and a check
 * message then measures the unlocked tasks of that kind against them. The manager owns the day
 * record and the map of tasks built from the config rows; the controller feeds the counters, pays
 * rewards and rolls the day over. A task goes from Lock to UnLock, CanReceive and Received, and a
 * new day starts it over. Count, Check and GetReward call CheckNewDay before they touch the
 * record, since a new day replaces all counters and tasks.
 */
#include "games/gearloft/meta/DailyTaskControl.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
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

namespace {

// The counter operations: name, counter field, the kind they re-check (0: none sent).
struct CounterOp {
    const char* name;
    // A pointer to member names the field, not an address, so the constant table still fits after
    // RevertData has replaced the record.
    std::string DailyTaskDataList::*field;
    int32_t type;
};
// Read both ways: Count finds a row by name and CounterOf finds it by kind, so one row ties the
// two together. "AddTravelCount" adds to TravelCount and sends kind 81, and CounterOf(81) reads
// the same field. Kinds 1, 2, 3, 12 and 82 are no plain sums and are handled in CounterOf itself.
constexpr CounterOp kCounters[] = {
    {"AddSaleWorkTime", &DailyTaskDataList::SaleWorkTime, 31},
    {"AddSalesManagerNum", &DailyTaskDataList::SaleManagerNum, 32},
    {"AddSalesNum", &DailyTaskDataList::SaleNum, 33},
    {"AddAutoShowCount", &DailyTaskDataList::AutoShowCount, 41},
    {"AddAutoShowADCount", &DailyTaskDataList::AutoShowADCount, 42},
    {"AddRemovalCount", &DailyTaskDataList::RemovalCount, 51},
    {"AddOpenPortCount", &DailyTaskDataList::OpenPortCount, 61},
    {"AddOpenPortADCount", &DailyTaskDataList::OpenPortADCount, 62},
    {"AddMysticalBoxCount", &DailyTaskDataList::OpenMysticalBox, 71},
    {"AddGoldBoxCount", &DailyTaskDataList::OpenGoldBox, 72},
    {"AddGorgeousBoxCount", &DailyTaskDataList::OpenGorgeousBox, 73},
    {"AddTravelCount", &DailyTaskDataList::TravelCount, 81},
    {"AddRedPacketCount", &DailyTaskDataList::RedPacketCount, 83},
    {"AddAirDropCount", &DailyTaskDataList::AirDropCount, 91},
    {"AddDailyRewardCount", &DailyTaskDataList::DailyRewardCount, 101},
    {"AddADClickCount", &DailyTaskDataList::ADClickCount, 111},
};

// Adds to a counter kept as decimal text, stopping at the 64-bit limit instead of wrapping and
// never going below 0. With "5" and -8 the sum is -3 and the counter becomes "0".
void AddTo(std::string& counter, int64_t amount) {
    int64_t value = engine::BigInteger::Parse(counter).ToInt64();
    int64_t out = 0;
    // Only numbers of the same sign can overflow, so the sign of `amount` tells which limit was
    // passed; the lower limit then becomes 0 in the clamp below.
    if (__builtin_add_overflow(value, amount, &out)) out = amount > 0 ? INT64_MAX : INT64_MIN;
    counter = std::to_string(std::max<int64_t>(out, 0));
}

struct Today {
    int32_t date;
    int32_t dayOfYear;
};
Today Now() {
    const auto now = engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
    // Year, month and day take their own decimal places, so a later date is a larger number and
    // IsNewDay can compare with >. Month 4 and day 9 end the number in 0409.
    return Today{now.Year() * 10000 + now.Month() * 100 + now.Day(), now.DayOfYear()};
}

// The larger of the stored highest value and the current amount, kept as the stored one.
std::string RaiseTo(std::string& stored, const engine::BigInteger& current) {
    const engine::BigInteger value = engine::BigInteger::Parse(stored);
    // With "500" stored, a current 300 leaves it and 800 replaces it.
    if (value.IsZero() || value < current) stored = current.ToString();
    return stored;
}

}  // namespace

// Saved model.

void DailyTaskManager::OnInit() {
    // dataDic gets its own copies of the saved records. The list inside `data` is only the saved
    // form, read here and rewritten by OnSave, so a change of state belongs in dataDic.
    dataDic.clear();
    data = DailyTaskDataList{};
    // A file that does not parse is kept aside and the day starts fresh.
    data = LoadLocalRecord<DailyTaskDataList>();
    // A task day the calendar does not have, before any launch or after today is counted from
    // today: the saved tasks stay and no new day's are given for it.
    if (data.dayDate != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDate(DataKey(), "dayDate", data.dayDate, Now().date)) {
        // With dayDate equal to today IsNewDay answers false, which is what keeps the loaded tasks
        // and counters.
        data.dayDate = Now().date;
        data.dayInYears = Now().dayOfYear;
    }
    const auto& rows = ConfigMgr::Instance().dicDailyTask;
    std::vector<int64_t> dropped;
    for (const DailyTaskData& record : data.dataList) {
        // A task no row has, or one saved twice, cannot be placed.
        if (rows.find(record.id) == rows.end() || dataDic.find(record.id) != dataDic.end()) {
            // For saved ids 5, 7, 5 the second 5 lands here and the first one stays.
            dropped.push_back(record.id);
            continue;
        }
        dataDic.emplace(record.id, std::make_shared<DailyTaskData>(record));
    }
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "daily tasks", dropped);
    // Runs after the saved records are in place, so that only rows without one get a new record.
    BuildFromRows(false);
}

void DailyTaskManager::BuildFromRows(bool fresh) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicDailyTask) {
        if (!row) continue;
        auto it = dataDic.find(row->id);
        // Saved records keep their states within the day (a task unlocked by its predecessor stays so).
        if (it != dataDic.end() && !fresh) continue;
        auto record = std::make_shared<DailyTaskData>();
        record->id = row->id;
        record->curProgress = "0";
        // A row with an unlock condition waits until GetReward claims a task whose `next` names
        // it; without one the task can be measured from the start.
        record->state = row->unlockCondition != 0 ? DailyTaskState::Lock : DailyTaskState::UnLock;
        dataDic[row->id] = record;
    }
}

void DailyTaskManager::RevertData(int32_t dayOfYear, int32_t date) {
    DailyTaskDataList fresh;
    fresh.dayInYears = dayOfYear;
    fresh.dayDate = date;
    // Replacing the whole record resets the counters, the scene list and the saved list in one
    // step, so a counter added to the struct later is reset as well.
    data = std::move(fresh);
    dataDic.clear();
    BuildFromRows(true);
}

bool DailyTaskManager::IsNewDay(int32_t date, int32_t dayOfYear) const {
    if (data.dayDate > 0) return date > data.dayDate;
    // Reached only when the record has no full date. The test is for inequality because the day
    // number falls from 365 or 366 to 1 at the new year. A record never saved holds 0, which no
    // real day equals, so it starts a new day.
    return data.dayInYears != dayOfYear;
}

void DailyTaskManager::OnSave() {
    // The list still holds the entries of the last load or save; without clearing they would be
    // written twice.
    data.dataList.clear();
    for (const auto& [id, record] : dataDic) data.dataList.push_back(*record);
    SaveLocalData(GameFrame::Json::ToJson(data));
}

std::shared_ptr<DailyTaskConfig> DailyTaskManager::Row(int32_t id) const {
    const auto& rows = ConfigMgr::Instance().dicDailyTask;
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : it->second;
}

// Controller.

void DailyTaskControl::OnInit() {
    activeUpdate_ = false;
    model = GameFrame::DataManagerPool::Instance().GetModel<DailyTaskManager>();
    MsgDispatcher::AddEventListener(GlobalEventType::DailyTask_CheckDailyTask,
                                    MsgDispatcher::EventHandler(this, &DailyTaskControl::DailyTask_CheckDailyTask));
    shader = engine::Shader::Find("UI/CutMask");
    // Rolls over a day that ended while the game was closed. The model must be set by now, for
    // CheckNewDay does nothing without it.
    CheckNewDay();
}

void DailyTaskControl::OnDispose() {
    // The listener goes before the model, so that no check message is handled for a control being
    // taken down.
    MsgDispatcher::RemoveEventListener(GlobalEventType::DailyTask_CheckDailyTask,
                                       MsgDispatcher::EventHandler(this, &DailyTaskControl::DailyTask_CheckDailyTask));
    model.reset();
    GearloftControl::OnDispose();
}

void DailyTaskControl::Updata(float, float) { CheckNewDay(); }

void DailyTaskControl::CheckNewDay() {
    if (!model) return;
    const Today today = Now();
    if (model->IsNewDay(today.date, today.dayOfYear)) {
        model->RevertData(today.dayOfYear, today.date);
        // Saved at once: a restart would otherwise load the previous day's record and reset the
        // counters again.
        model->OnSave();
    } else if (model->data.dayDate == 0) {
        // A record of the same day written before full dates were kept.
        model->data.dayDate = today.date;
    }
}

void DailyTaskControl::Init() {
    // True when no task is ready to claim, so the flag hides the red point.
    hideRedPoint = Check(0);
    SendRefresh();
}

void DailyTaskControl::SendRefresh() { MsgDispatcher::SendMessageGetKey(GlobalEventType::DailyTask_Referesh, {}); }

void DailyTaskControl::DailyTask_CheckDailyTask(const engine::BoxArray* arg) {
    // A message without a kind gives 0, and then all unlocked tasks are measured.
    hideRedPoint = Check(GoalCheck::KindOf(arg));
    SendRefresh();
}

// Measures the unlocked tasks of the kind, moves those that reached their target to CanReceive and
// answers true when no task of any kind is ready. A ready task is not measured again, so it stays
// ready even if the measured value falls later.
bool DailyTaskControl::Check(int32_t type) {
    if (!model) return true;
    CheckNewDay();
    bool none = true;
    for (const auto& [id, record] : model->dataDic) {
        auto row = model->Row(id);
        // A car unlock (11) can also advance the kinds that count cars by stall or by quality, so
        // it measures everything, as 0 does.
        if (record->state == DailyTaskState::UnLock && row && (row->type == type || type == 0 || type == 11)) {
            if (GoalCheck::Passed(row->type, row->finishCondition, record->curProgress,
                                  [this](int32_t kind) { return CounterOf(kind); })) {
                record->state = DailyTaskState::CanReceive;
            }
        }
        if (record->state == DailyTaskState::CanReceive) none = false;
    }
    // Must stay after the loop: Sort empties and refills the map, which would invalidate the
    // iteration.
    GoalCheck::Sort(model->dataDic);
    return none;
}

// The reference leads into the model, and each later check refills the map behind it, so iterators
// taken from it must not be kept across one.
const tsl::ordered_map<int32_t, std::shared_ptr<DailyTaskData>>& DailyTaskControl::GetAchievementDic() {
    // Static, so that the returned reference stays valid when there is no model.
    static const tsl::ordered_map<int32_t, std::shared_ptr<DailyTaskData>> empty;
    hideRedPoint = Check(0);
    return model ? model->dataDic : empty;
}

bool DailyTaskControl::GetReward(int32_t id) {
    if (!model) return false;
    // Comes before the lookup, because a new day rebuilds the map and would leave `it` dangling.
    CheckNewDay();
    auto it = model->dataDic.find(id);
    // Only a ready task pays: a second tap or a list shown before the claim finds it taken.
    if (it == model->dataDic.end() || it->second->state != DailyTaskState::CanReceive) {
        GameFrame::CLog::Warning("每日任务[" + std::to_string(id) + "]不可领取");
        return false;
    }
    auto row = model->Row(id);
    it->second->state = DailyTaskState::Received;
    if (row && row->next != 0) {
        // Only a locked successor opens: a chain that names a taken one never pays it again.
        if (auto next = model->dataDic.find(row->next);
            next != model->dataDic.end() && next->second->state == DailyTaskState::Lock) {
            // The opened task is measured by Check(0) further down in this same call: with a
            // counter already at 10 and a target of 8 it is ready at once.
            next->second->state = DailyTaskState::UnLock;
        }
    }
    // Written before the grant, so that a crash in between cannot pay the task again.
    model->OnSave();
    if (row) {
        const auto& rewards = ConfigMgr::Instance().dicReward;
        auto reward = rewards.find(row->rewardId);
        if (reward != rewards.end() && reward->second) {
            ItemsControl::I().AddRewardItem(reward->second, PlayFunc::Achievement, false, 1);
            ReportManager::ReportEvent("_DailyTask_Progress_" + std::to_string(id), 0, true);
            ReportManager::ReportEvent("Day0_DailyTask_Get_" + std::to_string(reward->second->itemId), 0, false);
        } else {
            GameFrame::CLog::Error("每日任务[" + std::to_string(id) + "]的奖励[" + std::to_string(row->rewardId) + "]不存在");
        }
    }
    // Sorts the map as well, so `it` is no longer valid after this line.
    hideRedPoint = Check(0);
    SendRefresh();
    return true;
}

void DailyTaskControl::SaveActivityList(const std::vector<std::string>& list) { Player::PlayerControl::I().SaveActivityList(list); }

std::vector<std::string> DailyTaskControl::GetActivityList() const { return Player::PlayerControl::I().GetActivityList(); }

void DailyTaskControl::Count(const std::string& operation, int32_t amount) {
    if (!model) return;
    CheckNewDay();
    // Sets a value instead of adding to one, so it has no row in the table. No check message
    // follows; kind 12 is measured by the next check that covers it.
    if (operation == "SetUnlockCarSeriesNum") {
        SetUnlockCarSeriesNum(amount);
        return;
    }
    for (const CounterOp& op : kCounters) {
        if (operation != op.name) continue;
        // The counter changes before the message goes out, so the check it asks for reads the new
        // total.
        AddTo(model->data.*op.field, amount);
        MsgDispatcher::SendMessage(GlobalEventType::DailyTask_CheckDailyTask,
                                   engine::BoxArray{engine::Box(static_cast<DailyTaskType>(op.type))});
        return;
    }
    GameFrame::CLog::Error("DailyTaskControl: 未知的计数[" + operation + "]");
}

void DailyTaskControl::CountText(const std::string& operation, const std::string& value) {
    if (operation == "AddSceneNum") {
        AddSceneNum(value);
    } else if (operation == "SetMaxIncomSpeed") {
        SetMaxIncomSpeed(value);
    } else {
        GameFrame::CLog::Error("DailyTaskControl: 未知的计数[" + operation + "]");
    }
}

void DailyTaskControl::SetMaxIncomSpeed(const std::string& text) {
    if (!model) return;
    CheckNewDay();
    // Stored without conversion, so CounterOf(3) hands GoalCheck exactly the digits given here.
    model->data.MaxIncomeSpeed = text;
    MsgDispatcher::SendMessage(GlobalEventType::DailyTask_CheckDailyTask, engine::BoxArray{engine::Box(DailyTaskType::IncomeSpeed)});
}

void DailyTaskControl::SetUnlockCarSeriesNum(int32_t num) {
    if (model) model->data.UnlockCarSeriesNum = std::to_string(num);
}

void DailyTaskControl::AddSceneNum(const std::string& sceneName) {
    if (!model) return;
    CheckNewDay();
    auto& list = model->data.SceneList;
    // The size of this list is the counter of kind 82, so it holds each name once and stops at
    // maxSceneNum. Visits to A, B and A again count 2, and the third sends no message.
    if (static_cast<int32_t>(list.size()) >= maxSceneNum) return;
    if (std::find(list.begin(), list.end(), sceneName) != list.end()) return;
    list.push_back(sceneName);
    MsgDispatcher::SendMessage(GlobalEventType::DailyTask_CheckDailyTask,
                               engine::BoxArray{engine::Box(DailyTaskType::TravelScenicSpotCount)});
}

// The highest amount of the day, not the current one, so spending does not take progress back. It
// is raised only when read, which a check of kind 1 does.
std::string DailyTaskControl::GetMaxGoldNum() {
    return model ? RaiseTo(model->data.MaxGoldNum, Player::PlayerControl::I().glods()) : std::string("0");
}

std::string DailyTaskControl::GetMaxStock() {
    return model ? RaiseTo(model->data.MaxStock, Player::PlayerControl::I().stock()) : std::string("0");
}

// The counter source that Check hands to GoalCheck. Reading kinds 1 and 2 may raise the stored
// highest value, so this call can change the record; a kind without a counter gives "0".
std::string DailyTaskControl::CounterOf(int32_t type) {
    if (!model) return "0";
    const DailyTaskDataList& d = model->data;
    switch (type) {
        case 1: return GetMaxGoldNum();
        case 2: return GetMaxStock();
        case 3: return d.MaxIncomeSpeed;
        case 12: return d.UnlockCarSeriesNum;
        case 82: return std::to_string(d.SceneList.size());
        default: break;
    }
    for (const CounterOp& op : kCounters) {
        if (op.type == type) return d.*op.field;
    }
    return "0";
}

}  // namespace Proj_Gearloft
