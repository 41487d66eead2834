#pragma once
// ChallengeLevelControl: the daily challenge's day and tier, and the switch in and out of
// challenge mode (a tier's table in place of the level table).
// ChallengeLevelUIControl: the gift cells of the challenge window and the analytics code.
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/DataManagers.h"

namespace DwPuzzle {

class GiftItem;

class ChallengeLevelControl : public GameFrame::ControlBase<ChallengeLevelControl>, public GameFrame::IControl {
public:
    using ChallengeLevelType = ChallengeLevelConst::ChallengeLevelType;
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    ChallengeLevelType CurChallengeLevelType() const;
    void SetCurChallengeLevelType(ChallengeLevelType value);
    int LastDayOfYear() const;
    void SetLastDayOfYear(int value);
    bool IsOverDay();
    void RefreshChallengeState();
    void SetLevelConfig();
    void ResetLevelConfig();
    void EnterChallengeModel();
    void ExitChallengeModel();
    // Pays the gift of `tier` once and moves on to the next tier, saving at once. False (nothing
    // paid) unless `tier` is the tier being played today.
    bool ClaimTierGift(ChallengeLevelType tier);
    // Puts today's date into a record.
    static void StampToday(ChallengeLevelData& data);
    static int TodayDateKey();

    std::shared_ptr<ChallengeLevelManager> challengeLevelMgr;
    float time = 0;
    bool activeUpdate = true;

private:
    ChallengeLevelData& Record();
    const ChallengeLevelData& Record() const;
    ChallengeLevelData fallback_;
};

class ChallengeLevelUIControl : public GameFrame::ControlBase<ChallengeLevelUIControl>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override;
    void ClearGiftItems();

    const std::string giftBoxImgName = "baoxiang";
    const std::string giftIconAtlasName = "ChallengeModel";
    std::vector<std::shared_ptr<GiftItem>> giftItems;
    int ChallengLevelIndex = 0;
    bool activeUpdate = true;
};

}  // namespace DwPuzzle
