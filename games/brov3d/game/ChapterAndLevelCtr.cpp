/*
 * Turns the chapter table into a running split of the level sequence and answers level, star and
 * treasure-box questions from it. OnInit fills DicChapterAndLevel and LevelSum first; Walk and
 * LevelsBefore then add or subtract the chapter counts in that map's order to convert in either
 * direction. Progress, stars and opened boxes live in PlayerDataCtr and are read on demand, so
 * star sums are computed anew on each call. Box states come from comparing those sums with each
 * box's OpenCondition.
 */
#include "games/brov3d/game/ChapterAndLevelCtr.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using engine::cs::Format;

// The chapter table must be read first: InitPlayerLevelAndStar caps its work at LevelSum, which is
// 0 until then.
void ChapterAndLevelCtr::OnInit() {
    InitChapterAndLevelConfig();
    InitBoxConfig();
    InitPlayerLevelAndStar();
}

void ChapterAndLevelCtr::InitChapterAndLevelConfig() {
    mAllChapterConfigs.clear();
    DicChapterAndLevel.clear();
    LevelSum = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicChapter) mAllChapterConfigs.push_back(row);
    // Walk and LevelsBefore need the chapters in rising ChapterIndex, and the ordered map keeps
    // the order of insertion. The stable sort also keeps table order among equal indexes, so the
    // first such row wins below.
    std::stable_sort(mAllChapterConfigs.begin(), mAllChapterConfigs.end(),
                     [](const ChapterConfig& a, const ChapterConfig& b) { return a.ChapterIndex < b.ChapterIndex; });
    for (const ChapterConfig& row : mAllChapterConfigs) {
        if (DicChapterAndLevel.contains(row.ChapterIndex)) {
            // A repeated index adds nothing to LevelSum, but its row stays in mAllChapterConfigs.
            CLog::LogByColor(engine::Color::yellow(), Cat("章节序号重复,已忽略:", row.id));
            continue;
        }
        // A negative count is taken as 0, so the running sums never shrink from one chapter to the
        // next.
        const int count = std::max(0, row.ChapterLevelNum);
        DicChapterAndLevel[row.ChapterIndex] = count;
        LevelSum += count;
    }
    auto& player = PlayerDataCtr::I();
    // Levels added to the tables since the last level was passed clear the flag.
    if (player.IsPassAllLevel()) player.PassAllLevel(player.LevelId() >= LevelSum);
    InitChapterAndLevelNum();
}

// Takes chapter counts off the level until the rest fits. With chapters of 10, 20 and 30 levels,
// level 35 becomes 25, then 5, which fits in the third: (3, 5). A chapter with 0 levels is passed
// over for levels from 1 up. A level of 0 or less stops at the first chapter and is returned
// unchanged as the level part.
std::optional<std::pair<int, int>> ChapterAndLevelCtr::Walk(int level) const {
    int n = level;
    for (const auto& [chapter, count] : DicChapterAndLevel) {
        if (n - count < 1) return std::make_pair(chapter, n);
        n -= count;
    }
    return std::nullopt;
}

void ChapterAndLevelCtr::InitChapterAndLevelNum() {
    // The level is capped at LevelSum, so a finished game lands on the final level. If Walk finds
    // nothing, as with an empty table, the old numbers stay.
    if (auto answer = Walk(GetNewestLevelAndCheck())) {
        ChapterNum = answer->first;
        LevelNum = answer->second;
    }
    ShowChapterNum = ChapterNum;
    ShowLevelNum = LevelNum;
    PlayerDataCtr::I().RefreshChapterUnlock(true);
    CLog::Log(Format("初始化章节关卡:【{0} - {1}】", ChapterNum, LevelNum));
}

// Moves only the newest pair; the shown pair waits for UpdateShowChapterAndLevel.
void ChapterAndLevelCtr::AddLevel() {
    if (auto answer = Walk(GetNewestLevelAndCheck())) {
        ChapterNum = answer->first;
        LevelNum = answer->second;
    }
}

void ChapterAndLevelCtr::UpdateShowChapterAndLevel(int pendingLevel) {
    // A pending level past the end leaves the shown pair on its last values.
    if (auto answer = Walk(pendingLevel)) {
        ShowChapterNum = answer->first;
        ShowLevelNum = answer->second;
    }
    CLog::Log(Format("更新显示的章节关卡:【{0} - {1}】", ShowChapterNum, ShowLevelNum));
}

std::pair<int, int> ChapterAndLevelCtr::GetShowChapterAndLevel(int level) {
    const std::pair<int, int> answer = Walk(level).value_or(std::make_pair(-1, -1));
    CLog::Log(Format("章节关卡:【{0} - {1}】", answer.first, answer.second));
    return answer;
}

// Sums the levels of the chapters below the given one. A number missing from the table resolves to
// the next higher chapter: with chapters 1 and 3, asking for 2 yields chapter 3's count. Past the
// last chapter the sum is the whole LevelSum and the count pointer is null. A non-null pointer
// refers into DicChapterAndLevel and lasts only until that map changes.
int ChapterAndLevelCtr::LevelsBefore(int chapter, const int** chapterCount) const {
    int before = 0;
    for (const auto& [index, count] : DicChapterAndLevel) {
        if (index >= chapter) {
            if (chapterCount) *chapterCount = &count;
            return before;
        }
        before += count;
    }
    if (chapterCount) *chapterCount = nullptr;
    return before;
}

int ChapterAndLevelCtr::GetRealLevelNumByChapterNum(int chapter, int level) {
    const int* count = nullptr;
    int real = LevelsBefore(chapter, &count);
    // With 10 levels in chapter 1, chapter 2 level 1 gives 10 + 1 = 11. Past the last chapter the
    // level is ignored and the total is returned. The level is not checked against the chapter's
    // count.
    if (count) real += level;
    CLog::Log(Format("点击章节关卡:第【 {0} 】关", real));
    return real;
}

std::pair<int, int> ChapterAndLevelCtr::GetChapterLevelRange(int chapter) {
    const int* count = nullptr;
    const int before = LevelsBefore(chapter, &count);
    if (!count) return {LevelSum, 0};
    // With chapters of 10 and 20 levels, chapter 2 gives (11, 30). A chapter without levels gives
    // a last level below the first, so a loop over the range does not run.
    return {before + 1, before + *count};
}

int ChapterAndLevelCtr::GetLevelStars(int level) {
    const auto& stars = PlayerDataCtr::I().LevelStars();
    // The star list is indexed by the real level number itself, so level 1 sits in slot 1, not
    // slot 0.
    if (level >= 0 && level < static_cast<int>(stars.size())) return stars[static_cast<size_t>(level)];
    CLog::Log(Format("获取关卡星星数出错:关卡【{0}】", level));
    return 0;
}

int ChapterAndLevelCtr::GetChapterStars(int chapter) {
    const auto [first, last] = GetChapterLevelRange(chapter);
    const auto& stars = PlayerDataCtr::I().LevelStars();
    int sum = 0;
    for (int level = first; level <= last; ++level) {
        // Levels the record has no slot for yet count as 0 stars, without the log line
        // GetLevelStars would write for each.
        if (level >= 0 && level < static_cast<int>(stars.size())) sum += stars[static_cast<size_t>(level)];
    }
    CLog::Log(Format("章节星星数:【{0} : {1}】", chapter, sum));
    return sum;
}

int ChapterAndLevelCtr::StarSum() {
    int sum = 0;
    for (int stars : PlayerDataCtr::I().LevelStars()) sum += stars;
    return sum;
}

// The record's level can run past the tables: with LevelSum 40, a record at 41 gives 40.
int ChapterAndLevelCtr::GetNewestLevelAndCheck() { return std::min(PlayerDataCtr::I().LevelId(), LevelSum); }

void ChapterAndLevelCtr::InitPlayerLevelAndStar() {
    auto& player = PlayerDataCtr::I();
    // Fills in stars only for a record that is past level 1 while its star list still has exactly
    // two entries. A record at level 5 gets 3 stars for levels 1 to 4; the level still being
    // played gets none.
    if (player.LevelStars().size() != 2 || player.LevelId() <= 1) return;
    const int upTo = std::min(player.LevelId() - 1, LevelSum);
    for (int level = 1; level <= upTo; ++level) player.UpdateLevelStar(level, 3);
}

void ChapterAndLevelCtr::InitBoxConfig() {
    CLog::Log("初始化宝箱数据");
    MapBoxConfigs = ConfigHelper::GetMapBoxConfig();
    DicBoxAndOpenStarNum.clear();
    for (const TreasureBoxConfig& box : MapBoxConfigs) DicBoxAndOpenStarNum[box.id] = box.OpenCondition;
}

// BoxType 0 is measured against the stars of the whole game, other types against the caller's
// chapter stars. This is more than a query: a box marked opened whose star count is now below its
// condition loses the mark and reads as LOCK, and it becomes CANOPEN once the stars are back. That
// change is not saved here.
BOXSTATE ChapterAndLevelCtr::GetTreasureBoxState(const TreasureBoxConfig& config, int chapterStarNum) {
    const int stars = config.BoxType == 0 ? StarSum() : chapterStarNum;
    auto& player = PlayerDataCtr::I();
    if (!player.IsBoxOpened(config.id)) return stars >= config.OpenCondition ? BOXSTATE::CANOPEN : BOXSTATE::LOCK;
    if (stars >= config.OpenCondition) return BOXSTATE::OPENED;
    auto& boxes = player.OpenedBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), config.id), boxes.end());
    return BOXSTATE::LOCK;
}

std::pair<BOXSTATE, const TreasureBoxConfig*> ChapterAndLevelCtr::GetNowWorldMapShowBoxConfig() {
    if (MapBoxConfigs.empty()) {
        CLog::Log(Format("GetNowWorldMapShowBoxConfig -> 世界地图宝箱配置为个数为： {0}", 0));
        return {BOXSTATE::OPENED, nullptr};
    }
    for (const TreasureBoxConfig& box : MapBoxConfigs) {
        const BOXSTATE state = GetTreasureBoxState(box, 0);
        // The pointer refers into MapBoxConfigs, so it must not be kept across InitBoxConfig,
        // which replaces the list.
        if (state == BOXSTATE::LOCK || state == BOXSTATE::CANOPEN) return {state, &box};
    }
    return {BOXSTATE::OPENED, &MapBoxConfigs.back()};
}

int ChapterAndLevelCtr::GetNowBoxProgressValue() {
    const int stars = StarSum();
    int largest = 0;
    for (const TreasureBoxConfig& box : MapBoxConfigs) {
        // The list is sorted by OpenCondition, so the first one above the star count is the next
        // goal. With conditions 10, 30 and 60, 30 stars give 60, and 60 or more also give 60
        // through the fallback below. An empty list gives 0.
        if (stars < box.OpenCondition) return box.OpenCondition;
        largest = std::max(largest, box.OpenCondition);
    }
    return largest;
}

bool ChapterAndLevelCtr::OpenTreasureBox(const TreasureBoxConfig& config, int chapterStarNum, int times) {
    if (GetTreasureBoxState(config, chapterStarNum) != BOXSTATE::CANOPEN) {
        CLog::LogByColor(engine::Color::yellow(), Cat("宝箱不可领取或已领取:", config.id));
        return false;
    }
    times = std::clamp(times, 1, 100);
    auto& player = PlayerDataCtr::I();
    player.AddOpenedBoxes(config.id);
    for (const auto& prop : config.Props) {
        if (prop.size() < 2) continue;
        // Prop ids start at 1001 and map onto GameProps from 0: an entry {1003, 2} with times 3
        // adds 6 of kind 2. An entry that is too short, of unknown kind or without a positive
        // amount is skipped, and the rest of the box is still paid.
        const int kind = prop[0] - 1001;
        if (kind < 0 || kind >= static_cast<int>(GameProps::None) || prop[1] <= 0) {
            CLog::LogByColor(engine::Color::yellow(), Cat("宝箱道具配置错误:", config.id, prop[0]));
            continue;
        }
        GameHooks::addProp(static_cast<GameProps>(kind), prop[1] * times);
    }
    // Widening before the multiplication keeps a large coin amount from overflowing int.
    player.AddOrSubCoin(static_cast<int64_t>(config.Coin) * times, true);
    player.Save();
    return true;
}

}  // namespace Proj_Brov3D
