#pragma once
// PlayerModel: all of the tile puzzle's saved progress, kept by its save manager PlayerDataMgr in
// "PlayerDataMgr.txt" (encrypted JSON, members below in this order). Game code changes it only
// through PlayerDataCtr. A member missing from an older save keeps its constructor value.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"

namespace Proj_Brov3D {

// The player's battle identity.
struct RoleData {
    std::string Name;
    int ID = 0;
    // Rating points and the week's best: 64-bit, kept within 0..MaxCounter.
    int64_t BattleIntegral = 0;
    // Signed streak: n > 0 wins in a row, n < 0 losses in a row.
    int BattleVictory = 0;
    std::string HeadSpriteAtals;
    std::string HeadSpriteName;
    int64_t WeekIntegralMax = 0;
    // A random head of one of the two block skins (atlas, sprite), for the player's role and for
    // a simulated opponent.
    static std::pair<std::string, std::string> RandomHeadSprite();
    REFLECT_ROOT(RoleData, "Proj_Brov3D.RoleData", FIELD(Name), FIELD(ID), FIELD(BattleIntegral),
                 FIELD(BattleVictory), FIELD(HeadSpriteAtals), FIELD(HeadSpriteName), FIELD(WeekIntegralMax))
};

struct SkinVideo {
    int SkinID = 0;
    int VideoNum = 0;
    SkinVideo() = default;
    SkinVideo(int skinId, int videoNum) : SkinID(skinId), VideoNum(videoNum) {}
    REFLECT_ROOT(SkinVideo, "Proj_Brov3D.SkinVideo", FIELD(SkinID), FIELD(VideoNum))
};

struct PlayerModel {
    // The ceiling of the 64-bit counters (coins, battle integral): far below the type's limit so
    // that sums of two in-range values never overflow.
    static constexpr int64_t MaxCounter = INT64_C(1000000000000000);
    // The most tickets of either mode a player holds: a day, a video or a purchase gives a few,
    // so play never comes near it, and a grant added to it never overflows.
    static constexpr int MaxTicket = 1000000;

    int LevelId = 1;
    bool IsPassAllLevel = false;
    bool NewUser = true;
    int BestScore = 0;
    int ABUser = 1;
    int64_t CoinNum = 0;
    std::vector<int> PropsNum;
    std::vector<int> PrePropNum{0, 0, 0, 0, 0};
    bool IsStartUIRedPoint = true;
    std::vector<int> GuideIDs;
    int ShowStartBtnTimes = 1;
    std::vector<int> SkinIDs{1001, 2001};
    int NowSkin = -1;
    std::vector<SkinVideo> SkinVideos;
    int LoginDay = 0;
    // Framework time stamp (seconds) of the local midnight of the last counted login day.
    int64_t LastLoginDate = 0;
    int NowTheme = -1;
    int ChapterID = 1;
    std::vector<int> LevelStars{0, 0};
    std::vector<int> OpenedBoxes;
    int QuicklyModeTicket = 3;
    int BattleModeTicket = 3;
    std::vector<int> ReceiveBattleRewards;
    int CatBankCoin = 0;
    int CatBankVideoCount = 0;
    int LastRefreshDay = 0;
    std::optional<Proj_Brov3D::RoleData> RoleData;
    // Framework time stamps of the local midnight of the last daily quick-mode refill and of the
    // last daily battle ticket: a day pays only when today is later than the stored one, so a
    // clock moved back never pays again. 0 = never.
    int64_t LastQuickTicketDate = 0;
    int64_t LastBattleTicketDate = 0;

    REFLECT_ROOT(PlayerModel, "Proj_Brov3D.PlayerModel", FIELD(LevelId), FIELD(IsPassAllLevel), FIELD(NewUser),
                 FIELD(BestScore), FIELD(ABUser), FIELD(CoinNum), FIELD(PropsNum), FIELD(PrePropNum),
                 FIELD(IsStartUIRedPoint), FIELD(GuideIDs), FIELD(ShowStartBtnTimes), FIELD(SkinIDs), FIELD(NowSkin),
                 FIELD(SkinVideos), FIELD(LoginDay), FIELD(LastLoginDate), FIELD(NowTheme), FIELD(ChapterID),
                 FIELD(LevelStars), FIELD(OpenedBoxes), FIELD(QuicklyModeTicket), FIELD(BattleModeTicket),
                 FIELD(ReceiveBattleRewards), FIELD(CatBankCoin), FIELD(CatBankVideoCount), FIELD(LastRefreshDay),
                 FIELD_OPTIONAL(RoleData), FIELD(LastQuickTicketDate), FIELD(LastBattleTicketDate))

private:
    int PID = 1001;
};

// The tile puzzle's only save manager: loads the record or makes a first-run one.
class PlayerDataMgr : public GameFrame::DataManagerBase {
public:
    static constexpr int InterDefault = -1;

    // Loads the record; no file, an empty one or one that does not parse (kept aside, logged)
    // gives a first-run record; a record without a role gets a new one.
    void OnInit() override;
    // Folds the controller's skin-video counts back into the record and writes it.
    void OnSave() override;
    // A new first-run record: every prop locked, the settings' origin skin and theme owned.
    void OnRelease() override;
    void CreateRole();
    void DicSwitchToSkinVideo();
    // Every number of a record read from `file` outside what the game can use goes back to its
    // neutral value, logged with its field and the file; the rest is kept. Returns how many.
    static int CheckRanges(PlayerModel& record, const std::string& file);
    // Drops the owned skins (SkinIDs: skins and themes) that no row of the skin or theme table
    // names; returns their ids. Nothing while the tables are not loaded.
    static std::vector<int64_t> DropUnknownSkins(PlayerModel& record);

    std::string localData;
    PlayerModel playData;

    REFLECT(PlayerDataMgr, "Proj_Brov3D.PlayerDataMgr", GameFrame::DataManagerBase)
};

}  // namespace Proj_Brov3D
