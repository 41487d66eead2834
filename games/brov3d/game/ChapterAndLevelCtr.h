#pragma once
// ChapterAndLevelCtr: chapters cut the single level sequence 1, 2, 3 ... into consecutive runs in
// ChapterIndex order. It converts real level numbers to (chapter, level in chapter) and back,
// keeps the newest and the shown chapter and level, sums stars per level, chapter and game, and
// decides the states of the star-gated treasure boxes.
//
//   auto [chapter, level] = ChapterAndLevelCtr::I().GetShowChapterAndLevel(11);   // (2, 1)
#include <optional>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"

namespace Proj_Brov3D {

class ChapterAndLevelCtr : public GameFrame::ControlBase<ChapterAndLevelCtr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    // Recomputes the newest chapter and level after the record's level grew.
    void AddLevel();
    // The shown chapter and level follow the in-game flow's pending level.
    void UpdateShowChapterAndLevel(int pendingLevel);
    // (chapter, level within chapter), (-1, -1) past the end.
    std::pair<int, int> GetShowChapterAndLevel(int level);
    int GetRealLevelNumByChapterNum(int chapter, int level);
    // First and last real level of a chapter; (LevelSum, 0) when no chapter qualifies.
    std::pair<int, int> GetChapterLevelRange(int chapter);
    int GetLevelStars(int level);
    int GetChapterStars(int chapter);
    int StarSum();
    bool IsLastLevel(int level) const { return level >= LevelSum; }
    int GetNewestLevelAndCheck();
    BOXSTATE GetTreasureBoxState(const TreasureBoxConfig& config, int chapterStarNum);
    // The world-map box to show: the first not opened, else the last (OPENED); none when the
    // list is empty.
    std::pair<BOXSTATE, const TreasureBoxConfig*> GetNowWorldMapShowBoxConfig();
    int GetNowBoxProgressValue();
    // Pays a box once: refused (false, nothing paid) unless its state is CANOPEN. `times` is how
    // many payments (1, or the video's BoxRewardVideoTimes). The box is marked opened before
    // anything is paid, and the record holding both is saved before this returns.
    bool OpenTreasureBox(const TreasureBoxConfig& config, int chapterStarNum, int times = 1);

    int ChapterNum = 0;
    int LevelNum = 0;
    int ShowChapterNum = 0;
    int ShowLevelNum = 0;
    int LevelSum = 0;
    tsl::ordered_map<int, int> DicChapterAndLevel;
    std::vector<ChapterConfig> mAllChapterConfigs;
    std::vector<TreasureBoxConfig> MapBoxConfigs;
    tsl::ordered_map<int, int> DicBoxAndOpenStarNum;

private:
    void InitChapterAndLevelConfig();
    void InitChapterAndLevelNum();
    void InitPlayerLevelAndStar();
    void InitBoxConfig();
    // The walk over chapters; nothing when the level lies past the end.
    std::optional<std::pair<int, int>> Walk(int level) const;
    int LevelsBefore(int chapter, const int** chapterCount) const;
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
