// Car chips: won cars turn into chips that unlock cars and raise their quality; repeated chips
// pay diamonds.
#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/CarTypeManager.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft::CarType {
namespace {

using GameFrame::MsgDispatcher;
using GameFrame::RandomHelper;

const auto& Qualities() { return ConfigMgr::Instance().dicQuality; }
int32_t FirstQualityId() { return Qualities().empty() ? 1 : Qualities().begin()->first; }
int32_t LastQualityId() { return Qualities().empty() ? 1 : std::prev(Qualities().end())->first; }
std::shared_ptr<QualityConfig> QualityRow(int32_t id) {
    auto found = Qualities().find(id);
    return found == Qualities().end() ? nullptr : found->second;
}
// Gives at least 1, even for a missing row or a zero chip count, so the slot range 0 to chips - 1
// used by the draws never turns negative.
int32_t ChipsOf(const std::shared_ptr<QualityConfig>& row) { return row ? std::max(1, row->chip) : 1; }
bool Holds(const std::vector<int32_t>& chips, int32_t c) { return std::find(chips.begin(), chips.end(), c) != chips.end(); }

std::shared_ptr<RewardItemData> Entry(int32_t itemId, const CarTypeItemData& state) {
    return std::make_shared<RewardItemData>(itemId, engine::Box(state.Clone()));
}

}  // namespace

void CarTypeManager::Send(const char* key, const engine::BoxArray& args, bool withKey) {
    if (quiet_) return;
    if (withKey) {
        MsgDispatcher::SendMessageGetKey(key, args);
    } else {
        MsgDispatcher::SendMessage(key, args);
    }
}

// Each copy gets its own chip list, because GainCar pushes to and clears the live list in place
// and would otherwise change the snapshot too.
std::vector<std::shared_ptr<CarTypeItemData>> CarTypeManager::Snapshot() const {
    std::vector<std::shared_ptr<CarTypeItemData>> states;
    for (const auto& [stallId, cars] : carTypeDic_) {
        for (const auto& [id, state] : cars) {
            if (!state) continue;
            auto copy = state->Clone();
            copy->chipList = std::make_shared<std::vector<int32_t>>(*state->chipList);
            states.push_back(copy);
        }
    }
    return states;
}

// Puts the snapshot objects themselves into the collection, so a state pointer taken between
// Snapshot and Restore no longer refers to what the collection holds. It replaces existing entries
// only; cars without a config row are passed over.
void CarTypeManager::Restore(const std::vector<std::shared_ptr<CarTypeItemData>>& states) {
    const auto& table = ConfigMgr::Instance().dicCarType;
    for (const auto& state : states) {
        auto row = table.find(state->carId);
        if (row == table.end() || !row->second) continue;
        StallCars* cars = GetCarTypeDicByStallId(row->second->stallId);
        if (cars && cars->count(state->carId)) (*cars)[state->carId] = state;
    }
}

// Returns the quality whose chips are being collected, not the one already held: with a last id of
// 5, a car at 2 collects for 3 and a car at 5 stays at 5. A locked car (-1) collects for the first
// quality.
std::shared_ptr<QualityConfig> CarTypeManager::GetChipQuality(const CarTypeItemData& state) const {
    if (state.qualityId == -1) return QualityRow(FirstQualityId());
    return QualityRow(std::min(state.qualityId + 1, LastQualityId()));
}

// Recorded slots are queued per car id in the order drawn, so several gains of the same car in one
// list replay in step. Once a car's queue is empty, a fresh draw is made.
int32_t CarTypeManager::FilterRandomID(const std::shared_ptr<CarTypeConfig>& data, bool filter) {
    const int32_t carId = data ? data->id : 0;
    if (replayPicks_) {
        auto found = replayPicks_->find(carId);
        if (found != replayPicks_->end() && !found->second.empty()) {
            const int32_t c = found->second.front();
            found->second.pop_front();
            return c;
        }
    }
    const int32_t c = DrawChipID(data, filter);
    if (recordPicks_) (*recordPicks_)[carId].push_back(c);
    return c;
}

// With filter set, picks among the slots not yet held. Without it, a car that has no chipNotReapt
// list gets any slot; otherwise a roll above the list's value gives any slot, and a roll up to it
// a missing one. With a value of 7000, a roll of 7001 may repeat a chip, while a roll of 7000 does
// not as long as a slot is free.
int32_t CarTypeManager::DrawChipID(const std::shared_ptr<CarTypeConfig>& data, bool filter) {
    auto state = data ? GetCarTypeDataById(data->stallId, data->id) : nullptr;
    if (!state) return 0;
    const auto target = GetChipQuality(*state);
    const int32_t chips = ChipsOf(target);
    if (!data->chipNotReapt.empty()) {
        const int32_t r = RandomHelper::Random(0, 10000);
        const int32_t q = std::clamp(state->qualityId, 0, LastQualityId());
        // A locked car (-1) reads index 0, and qualities past the end of the list use its last
        // value: with three values, quality 5 reads index 2.
        const size_t at = std::min(static_cast<size_t>(q), data->chipNotReapt.size() - 1);
        if (r > data->chipNotReapt[at] && !filter) return RandomHelper::Random(0, chips - 1);
    } else if (!filter) {
        return RandomHelper::Random(0, chips - 1);
    }
    GameFrame::CLog::Log(EconomyLog::Text("当前品质和碎片:", target ? target->id : 0, " : ", chips));
    std::vector<int32_t> free;
    for (int32_t c = 0; c < chips; ++c) {
        if (!Holds(*state->chipList, c)) free.push_back(c);
    }
    return free.empty() ? 0 : RandomHelper::Random(free);
}

// Works on the collection's own state object: chips, quality and tag change in place, which is why
// GainCarList needs a snapshot for a preview. Returns null for a missing row or state, otherwise a
// ChipId entry for progress or a RepeatChipId entry for a repeat.
std::shared_ptr<RewardItemData> CarTypeManager::GainCar(const std::shared_ptr<CarTypeConfig>& data, bool filter,
                                                        PlayFunc itemconst) {
    if (!data) return nullptr;
    auto s = GetCarTypeDataById(data->stallId, data->id);
    if (!s) return nullptr;
    auto& chips = *s->chipList;
    const int32_t q = s->qualityId;
    const int32_t last = LastQualityId();
    auto repeated = [&] {
        ReportRepeatChip(itemconst);
        return Entry(ItemConst::RepeatChipId, *s);
    };
    // Each quality collects its own chips, so the list is emptied: with 3 needed and slots 0 and 2
    // held, drawing 1 raises the quality and leaves no chips.
    auto rise = [&](int32_t quality) {
        chips.clear();
        s->qualityId = quality;
        s->newPaper = true;
        s->showNewPaper = true;
    };
    if (q == -1) {
        const int32_t c = FilterRandomID(data, filter);
        s->tag = c;
        if (Holds(chips, c)) return repeated();
        chips.push_back(c);
        if (static_cast<int32_t>(chips.size()) != ChipsOf(QualityRow(FirstQualityId()))) {
            return Entry(ItemConst::ChipId, *s);
        }
        rise(1);
        // Must follow rise, since the set check compares the new qualityId.
        AddFetterReachDic(*s);
        ReportUnLockProgress();
        Send("NewCarTypePaper", {s}, true);
        Send("CarTypeQualityLevelUp", {s});
        Send("CheckAchievement", {AchievementType::UnlockCar});
        Send("DailyTask_CheckDailyTask", {11});
        auto entry = Entry(ItemConst::ChipId, *s);
        ReportProgress(*s);
        return entry;
    }
    // At the last quality no slot is drawn, so no pick is recorded for this gain either.
    if (auto row = QualityRow(q); row && row->id == last) {
        s->tag = 1;
        return repeated();
    }
    const int32_t c = FilterRandomID(data, filter);
    const int32_t need = ChipsOf(GetChipQuality(*s));
    if (!Holds(chips, c)) {
        chips.push_back(c);
        s->tag = c;
        if (static_cast<int32_t>(chips.size()) == need && q + 1 <= last) {
            rise(q + 1);
            AddFetterReachDic(*s);
            ReportProgress(*s);
        }
        return Entry(ItemConst::ChipId, *s);
    }
    if (static_cast<int32_t>(chips.size()) < need) {
        s->tag = chips.back();
        return repeated();
    }
    if (q + 1 < last) {
        // The held chips already fill the next quality: it is reached and the level after it
        // starts with one slot.
        const int32_t start = RandomHelper::Random(0, ChipsOf(QualityRow(q + 1)) - 1);
        rise(q + 1);
        chips.push_back(start);
        s->tag = start;
        AddFetterReachDic(*s);
        auto entry = Entry(ItemConst::ChipId, *s);
        Send("NewCarTypePaper", {s}, true);
        ReportProgress(*s);
        return entry;
    }
    s->tag = chips.back();
    return repeated();
}

void CarTypeManager::GainCarList(const std::vector<std::shared_ptr<CarTypeConfig>>& dataList, bool filter,
                                 PlayFunc itemconst) {
    rewardItems.clear();
    if (itemconst == PlayFunc::PlaneAD_A) {
        // Shown first, gained only after the video: the entries are computed on a copy of the
        // collection and the collection stays as it was.
        const auto before = Snapshot();
        // Shared, because the grant closure keeps the picks after this call has returned.
        auto picks = std::make_shared<ChipPicks>();
        // Holds back messages, reports and set flags while the loop changes the states for the
        // preview. It has to be off again before real gains, or they would stay silent.
        quiet_ = true;
        recordPicks_ = picks.get();
        for (const auto& row : dataList) {
            if (auto entry = GainCar(row, filter, itemconst)) rewardItems.push_back(*entry);
        }
        recordPicks_ = nullptr;
        quiet_ = false;
        Restore(before);
        // The window's video grants this list once, applied to the car states of that moment,
        // with the chip slots the window showed (not a second draw).
        auto granted = std::make_shared<bool>(false);
        auto rows = dataList;
        // The copy in planeChipFun and the one given to the window share the granted flag, so
        // whichever runs first grants and the other does nothing. The closure holds this, so the
        // manager must still be alive when it runs.
        auto grant = [this, granted, rows, filter, itemconst, picks] {
            if (*granted) return;
            *granted = true;
            const auto prior = Snapshot();
            std::vector<RewardItemData> entries;
            // Replaying pops the queues, so it works on a copy. replayPicks_ points to this local
            // and must be cleared before the closure returns.
            ChipPicks replay = *picks;
            replayPicks_ = &replay;
            for (const auto& row : rows) {
                if (auto entry = GainCar(row, filter, itemconst)) entries.push_back(*entry);
            }
            replayPicks_ = nullptr;
            // Back to the prior objects, so that granting the entries announces each rise.
            Restore(prior);
            SaveCarChip(entries);
            OnSave();
        };
        planeChipFun = grant;
        if (ItemsControl::openRewardWindowWithVideo) {
            ItemsControl::openRewardWindowWithVideo(rewardItems, itemconst, grant);
        } else {
            EconomyLog::Warning("supply plane reward without a reward window; nothing granted");
        }
    } else {
        for (const auto& row : dataList) {
            if (auto entry = GainCar(row, filter, itemconst)) rewardItems.push_back(*entry);
        }
        SaveCarChip();
        ItemsControl::openRewardWindow(rewardItems, itemconst);
    }
    OnSave();
}

void CarTypeManager::SaveCarChip() { SaveCarChip(rewardItems); }

// The Aircraft counter goes up by one per call, not per entry: a list of ten cars counts once.
void CarTypeManager::SaveCarChip(const std::vector<RewardItemData>& entries) {
    for (const auto& entry : entries) ItemsControl::I().AddItem(entry.itemId, entry.itemCount);
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::Aircraft, 1);
}

void CarTypeManager::ReportRepeatChip(PlayFunc itemconst) {
    if (quiet_) return;
    if (itemconst == PlayFunc::CuBox) ReportManager::ReportEvent(repeatChip + "4001", 0, false);
    if (itemconst == PlayFunc::SliverBox) ReportManager::ReportEvent(repeatChip + "5001", 0, false);
}

void CarTypeManager::ReportUnLockProgress() {
    if (quiet_) return;
    ReportManager::ReportOnceEvent("Day0_Car_Progress_" + std::to_string(GetUnlockCarTypeNumber()), false);
}

// Car 12 at quality 3 reports "Day0_Car_Progress_12_3"; ReportUnLockProgress uses the same prefix
// with the unlock count alone, such as "Day0_Car_Progress_12".
void CarTypeManager::ReportProgress(const CarTypeItemData& state) {
    if (quiet_) return;
    reportStr = "Day0_Car_Progress_" + std::to_string(state.carId) + "_" + std::to_string(state.qualityId);
    ReportManager::ReportOnceEvent(reportStr, false);
}

}  // namespace Proj_Gearloft::CarType
