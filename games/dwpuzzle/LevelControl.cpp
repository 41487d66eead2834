/*
 * Maps the player's ever-growing level number onto a finite level table, and keeps the board's
 * cups together with the pours that can be undone. Level number, coins and the first-entry flag go
 * through Record(), which is the saved model's data once OnInit has fetched it. During a challenge
 * GetCurLevelConfig hands over to the challenge path, which draws a row per tier and remembers it.
 * Completion is not watched per frame: CheckLevelCom has to be called after the board changes.
 */
#include "games/dwpuzzle/LevelControl.h"

#include <algorithm>
#include <limits>

#include "engine/cs/Parse.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"

namespace DwPuzzle {

using GameFrame::CLog;

namespace {
const engine::Color kGreen = engine::Color::green();
}

// While there is no model, reads and writes land in fallback_, so the accessors work without a
// null check; such values are not written out, because SaveNow does nothing without a model.
LevelSaveData& LevelControl::Record() { return levelMgr ? levelMgr->saveData : fallback_; }
const LevelSaveData& LevelControl::Record() const { return levelMgr ? levelMgr->saveData : fallback_; }

void LevelControl::OnInit() {
    levelMgr = GameFrame::DataManagerPool::Instance().GetModel<LevelManager>();
    curCupItem = nullptr;
    lockInput = false;
    targetSpeedRatio = static_cast<float>(ConfigMgr::Instance().Setting().speedRate);
    InChallengeModel = false;
}

void LevelControl::OnDispose() {
    ClearInstance();
    ClearCups();
    challengeLevelIndexs.clear();
    challengeLevelSaveIndexs.clear();
    challengeLevels.clear();
    originLevelConfig.clear();
}

int LevelControl::CurLevelIndex() const { return Record().CurLevelIndex; }

// Only the upper end is bounded here. A value below 1 is stored as given, and GetCurLevelConfig
// then plays it as level 1.
void LevelControl::SetCurLevelIndex(int value) {
    CLog::LogByColor(kGreen, "设置关卡序号为：", value);
    // Levels repeat past the table's end; the count stops at the last one a save keeps.
    Record().CurLevelIndex = std::min(value, LevelManager::MaxLevelIndex);
}

int LevelControl::CoinNum() const { return Record().coinNum; }
void LevelControl::SetCoinNum(int value) { Record().coinNum = value; }

int LevelControl::AddCoinNum(int64_t delta) {
    // Summed in 64 bits so that a large delta cannot overflow before the bound is applied: 30
    // coins and a delta of -50 give -20, which is logged and stored as 0.
    const int64_t sum = static_cast<int64_t>(CoinNum()) + delta;
    // The sum as a whole kept within 0..LevelManager::MaxCoinNum (the bound of every saved
    // count): coins held outside it are not brought into it before the change is added.
    const int64_t capped = GameFrame::DataManagerHelper::AddSavedCount(0, sum);
    if (capped != sum) CLog::Error("DwPuzzle: 金币超出范围，已限制：", std::to_string(sum));
    SetCoinNum(static_cast<int>(capped));
    return CoinNum();
}
bool LevelControl::IsFirstEnterGame() const { return Record().isFirstEnterGame; }
void LevelControl::SetIsFirstEnterGame(bool value) { Record().isFirstEnterGame = value; }
int LevelControl::LevelNums() const { return static_cast<int>(ConfigMgr::Instance().dicLevel.size()); }

int LevelControl::CirStartLevel() const {
    const int n = LevelNums();
    int s = ConfigMgr::Instance().Setting().cirStartLevel;
    // An empty table has no valid range to clamp into, so it is answered before the range check.
    if (n <= 0) return 1;
    if (s < 1 || s > n) {
        // Remembers the last bad value reported, so repeated calls with the same table do not fill
        // the log.
        static int reported = 0;
        if (reported != s) {
            reported = s;
            CLog::Error("DwPuzzle: cirStartLevel 超出关卡范围，已限制：", s);
        }
        s = s < 1 ? 1 : n;
    }
    return s;
}

// Counts in whole periods past the table's end. With 100 levels and a looping start of 61 the
// period is 40: level 100 gives 0, level 101 gives 1/40 + 1 = 1 and level 150 gives 50/40 + 1 = 2.
int LevelControl::RepeatNumber() const {
    const int i = CurLevelIndex();
    const int n = LevelNums();
    if (n <= 0 || i <= n) return 0;
    // In a challenge the tier's table is in force and the player's level number is compared
    // with it; the looping start usually lies past a tier table's end, which is no fault of the
    // table, so it is clamped without a word.
    const int s = InChallengeModel ? std::clamp(ConfigMgr::Instance().Setting().cirStartLevel, 1, n) : CirStartLevel();
    // The start is clamped to at most n, so the period is at least 1 and the division below cannot
    // be by zero.
    const int period = n - s + 1;
    return (i - n) / period + 1;
}

std::shared_ptr<LevelConfig> LevelControl::GetCurLevelConfig() {
    if (InChallengeModel) return GetCurChallengeLevelConfig();
    auto& dic = ConfigMgr::Instance().dicLevel;
    const int n = LevelNums();
    if (n <= 0) {
        CLog::Error("DwPuzzle: 关卡表是空的");
        return nullptr;
    }
    int i = CurLevelIndex();
    if (i < 1) {
        CLog::Error("DwPuzzle: 关卡序号无效，按第1关处理：", i);
        i = 1;
    }
    const int s = CirStartLevel();
    int key = i;
    // Past the end, levels s..n repeat. With n = 100 and s = 61, level 101 has k = 1 and plays 61,
    // level 140 has k = 40 and plays 100, and level 141 has k = 41, wrapped to 1, and plays 61
    // again. A remainder of 0 means the last row of the period, hence k = period.
    if (i > n) {
        const int period = n - s + 1;
        int k = i - n;
        if (k + s - 1 > n) {
            k %= period;
            if (k == 0) k = period;
        }
        key = k + s - 1;
    }
    CLog::LogByColor(kGreen, "当前实际关卡：", key);
    auto it = dic.find(key);
    // A gap in the table's keys costs the player only the intended row: the table's first entry is
    // played in its place.
    if (it == dic.end()) {
        CLog::Error("DwPuzzle: 关卡表缺少关卡：", key);
        curLevelConfig = dic.begin()->second;
    } else {
        curLevelConfig = it->second;
    }
    return curLevelConfig;
}

// A tier's row is chosen once and then served from challengeLevels. The choice is appended, not
// stored at index t, so tiers have to be asked for in order from 0 for slot and tier to match. A
// saved key is preferred over a random draw, and each choice is added to challengeLevelIndexs, so
// keys 12 and 5 read "12_5_".
std::shared_ptr<LevelConfig> LevelControl::GetCurChallengeLevelConfig() {
    const int t = static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType());
    if (t >= 0 && t < static_cast<int>(challengeLevels.size())) return challengeLevels[t];
    auto& dic = ConfigMgr::Instance().dicLevel;
    if (dic.empty()) {
        CLog::Error("DwPuzzle: 挑战关卡表是空的");
        return nullptr;
    }
    const int rows = static_cast<int>(dic.size());
    int key = -1;
    if (t >= 0 && t < static_cast<int>(challengeLevelSaveIndexs.size())) {
        key = challengeLevelSaveIndexs[t];
        if (dic.find(key) == dic.end()) {
            CLog::Error("DwPuzzle: 存档中的挑战关卡不在表中，重新抽取：", key);
            key = -1;
        }
    }
    if (key < 0) {
        key = GameFrame::RandomHelper::Random(0, rows - 1);
        // The draw is a number, not a position in the table, so it may match no key; the first
        // entry then serves.
        if (dic.find(key) == dic.end()) key = dic.begin()->first;
    }
    auto row = dic.find(key)->second;
    challengeLevels.push_back(row);
    challengeLevelIndexs += std::to_string(key) + "_";
    return row;
}

void LevelControl::CheckLevelCom() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) return;
    // A result window already open means this board has been settled, so repeated calls do not
    // open a second one.
    if (ui->GetUI<GameSettleUI>() || ui->GetUI<ChallengeSucceedUI>()) return;
    if (cupItems.empty()) return;
    for (const auto& cup : cupItems) {
        // An empty slot counts as unfinished, so a board with a missing cup is not won.
        if (!cup || !cup->isCom) return;
    }
    lockInput = true;
    if (InChallengeModel) {
        ui->Show<ChallengeSucceedUI>();
    } else {
        CLog::LogByColor(kGreen, "打开结算界面");
        ui->Show<GameSettleUI>();
    }
}

// A record reads from_to_count by cup index: "0_3_2" takes two layers off cup 3 and puts them back
// into cup 0. A short one such as "0_3" leaves the count at 0 and is refused by the check below.
bool LevelControl::RevocationOneStep() {
    if (stepInfos.empty()) return false;
    const std::string record = stepInfos.top();
    stepInfos.pop();
    int parts[3] = {-1, -1, 0};
    bool numbers = true;
    size_t start = 0;
    for (int p = 0; p < 3; ++p) {
        size_t end = record.find('_', start);
        std::string piece = record.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int32_t v = 0;
        // The parse stands before the && so that it runs for a later piece even when an earlier
        // one has failed.
        numbers = engine::cs::TryParseInt(piece, v) && numbers;
        parts[p] = v;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const int from = parts[0], to = parts[1], count = parts[2];
    const int size = static_cast<int>(cupItems.size());
    // Undoing moves `count` layers from `to` back into `from`: both must be cups of the board,
    // `to` must hold them and `from` must have room for them.
    const bool cups = numbers && from >= 0 && to >= 0 && from < size && to < size && from != to && count >= 1 &&
                      cupItems[from] && cupItems[to];
    if (!cups || count > cupItems[to]->waterNum() ||
        cupItems[from]->waterNum() + count > cupItems[from]->cupMaxWaterNum) {
        CLog::Error("DwPuzzle: 撤销记录无效：" + record);
        return false;
    }
    // Read before the layers are removed, since afterwards the top of that cup may be another
    // colour.
    const int colour = cupItems[to]->curTopColorId;
    cupItems[to]->ClearForwardWater(count);
    cupItems[from]->AddWater(count, colour);
    // The board may have been complete only because of the undone pour.
    cupItems[to]->RefreshCompletion();
    cupItems[from]->RefreshCompletion();
    return true;
}

void LevelControl::ResetAllCupItem() {
    for (const auto& cup : cupItems) {
        if (cup) cup->ResetCup(true);
    }
}

void LevelControl::ResetCupOriginPos() {
    for (const auto& cup : cupItems) {
        if (cup) cup->originPos = engine::Vector2(0, 0);
    }
}

void LevelControl::ClearCups() {
    // The list is emptied before any cup is disposed, so code run by Dispose finds no half-cleared
    // board and cannot disturb this loop.
    auto cups = std::move(cupItems);
    cupItems.clear();
    for (const auto& cup : cups) {
        if (cup) cup->Dispose();
    }
    curCupItem = nullptr;
}

// Missing cups and cups whose view is absent or inactive are skipped, so they cannot hold the
// result at false; with no visible cup the answer is true.
bool LevelControl::CheckPerPushAnimCom() const {
    for (const auto& cup : cupItems) {
        if (!cup || !cup->viewObject || !cup->viewObject->activeInHierarchy()) continue;
        if (!cup->animaCom) return false;
    }
    return true;
}

void LevelControl::SaveNow() {
    if (levelMgr) levelMgr->OnSave();
}

}  // namespace DwPuzzle
