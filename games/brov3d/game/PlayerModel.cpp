#include "games/brov3d/game/PlayerModel.h"

#include <algorithm>
#include <limits>
#include <set>
#include <type_traits>

#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/json/Json.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/TimeUtilities.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

[[maybe_unused]] const bool playerDataMgrDeclared = GameFrame::DataManagerPool::DeclareModel<PlayerDataMgr>("Proj_Brov3D");

// Puts a value read from the save back to `neutral` when it lies outside [low, high], logging the
// field and the file; true when it did.
template <class T>
bool KeepInRange(const std::string& file, const std::string& field, T& value, T low, T high, T neutral) {
    if (value >= low && value <= high) return false;
    CLog::Error(Cat(file, ": 存档字段 ", field, " = ", value, " 超出范围 [", low, ", ", high, "],已改为 ", neutral));
    value = neutral;
    return true;
}

// The levels of the chapter table, as ChapterAndLevelCtr counts them (one chapter per index):
// the last level play can reach. 0 when the table has none.
int LastLevelOfTables() {
    std::set<int> chapters;
    int64_t sum = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicChapter) {
        if (chapters.insert(row.ChapterIndex).second) sum += std::max(0, row.ChapterLevelNum);
    }
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

// The highest chapter index of the table; 0 when it has none.
int LastChapterOfTables() {
    int last = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicChapter) last = std::max(last, row.ChapterIndex);
    return last;
}

}  // namespace

int PlayerDataMgr::CheckRanges(PlayerModel& record, const std::string& file) {
    constexpr int intMax = std::numeric_limits<int>::max();
    const PlayerModel fresh;
    int replaced = 0;
    auto check = [&](const std::string& field, auto& value, auto low, auto high, auto neutral) {
        using T = std::remove_reference_t<decltype(value)>;
        if (KeepInRange<T>(file, field, value, static_cast<T>(low), static_cast<T>(high), static_cast<T>(neutral)))
            ++replaced;
    };
    // Play stops at the tables' last level and chapter; a save past them is read at the last.
    const int lastLevel = LastLevelOfTables();
    const int lastChapter = LastChapterOfTables();
    check("LevelId", record.LevelId, 1, intMax, fresh.LevelId);
    if (lastLevel > 0) check("LevelId", record.LevelId, 1, lastLevel, lastLevel);
    check("ChapterID", record.ChapterID, 1, intMax, fresh.ChapterID);
    if (lastChapter > 0) check("ChapterID", record.ChapterID, 1, lastChapter, lastChapter);
    check("BestScore", record.BestScore, 0, intMax, 0);
    const std::string dataKey = file.ends_with(".txt") ? file.substr(0, file.size() - 4) : file;
    // Coins keep the bound every game keeps for a currency (below 0 reads as 0, above it as the
    // bound); grants stop there too.
    if (!GameFrame::DataManagerHelper::CheckSavedCount(dataKey, "CoinNum", record.CoinNum)) ++replaced;
    check("LoginDay", record.LoginDay, 0, intMax, 0);
    // Day stamps (0: never): one before any launch of the app or after today (beyond a clock
    // set back) is counted from today, so it pays no new day.
    const int64_t today = TimeUtilities::TodayStamp();
    auto checkDay = [&](const std::string& field, int64_t& stamp) {
        if (stamp != 0 && !GameFrame::DataManagerHelper::CheckSavedTime(dataKey, field, stamp, today)) stamp = today;
    };
    checkDay("LastLoginDate", record.LastLoginDate);
    check("QuicklyModeTicket", record.QuicklyModeTicket, 0, intMax, 0);
    check("QuicklyModeTicket", record.QuicklyModeTicket, 0, PlayerModel::MaxTicket, PlayerModel::MaxTicket);
    check("BattleModeTicket", record.BattleModeTicket, 0, intMax, 0);
    check("BattleModeTicket", record.BattleModeTicket, 0, PlayerModel::MaxTicket, PlayerModel::MaxTicket);
    check("CatBankCoin", record.CatBankCoin, 0, intMax, 0);
    check("CatBankVideoCount", record.CatBankVideoCount, 0, intMax, 0);
    // The week's refresh day counts days from the first launch (0: never): one after today is
    // counted from today, so it neither holds the week back nor pays a new one.
    const int32_t installDay = GameFrame::GlobalData::InstallDay();
    if (record.LastRefreshDay != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDay(dataKey, "LastRefreshDay", record.LastRefreshDay, installDay, 0)) {
        record.LastRefreshDay = installDay;
    }
    checkDay("LastQuickTicketDate", record.LastQuickTicketDate);
    checkDay("LastBattleTicketDate", record.LastBattleTicketDate);
    for (size_t i = 0; i < record.PropsNum.size(); ++i)
        check(Cat("PropsNum[", i, "]"), record.PropsNum[i], InterDefault, intMax, InterDefault);
    for (size_t i = 0; i < record.PrePropNum.size(); ++i)
        check(Cat("PrePropNum[", i, "]"), record.PrePropNum[i], 0, intMax, 0);
    for (size_t i = 0; i < record.LevelStars.size(); ++i)
        check(Cat("LevelStars[", i, "]"), record.LevelStars[i], 0, 3, 0);
    for (size_t i = 0; i < record.SkinVideos.size(); ++i)
        check(Cat("SkinVideos[", i, "].VideoNum"), record.SkinVideos[i].VideoNum, 0, intMax, 0);
    // The skin and theme in use are rows of their tables (-1: none chosen yet); one the tables
    // do not have goes back to the settings' origin one.
    const auto& tables = ConfigMgr::Instance();
    auto keepRow = [&](const std::string& field, int& id, bool known, int origin) {
        if (id == -1 || known) return;
        CLog::Error(Cat(file, ": 存档字段 ", field, " = ", id, " 不在表中,已改为 ", origin));
        id = origin;
        ++replaced;
    };
    if (!tables.dicSkin.empty())
        keepRow("NowSkin", record.NowSkin, tables.dicSkin.contains(record.NowSkin), tables.settingConfig.OriginSkinsID);
    if (!tables.dicTheme.empty())
        keepRow("NowTheme", record.NowTheme, tables.dicTheme.contains(record.NowTheme), tables.settingConfig.OriginThemeID);
    if (record.RoleData) {
        check("RoleData.BattleIntegral", record.RoleData->BattleIntegral, 0, PlayerModel::MaxCounter, 0);
        check("RoleData.WeekIntegralMax", record.RoleData->WeekIntegralMax, 0, PlayerModel::MaxCounter, 0);
    }
    return replaced;
}

std::vector<int64_t> PlayerDataMgr::DropUnknownSkins(PlayerModel& record) {
    const auto& tables = ConfigMgr::Instance();
    std::vector<int64_t> dropped;
    if (tables.dicSkin.empty() || tables.dicTheme.empty()) return dropped;
    // A repeated id is no damage: a first-run record owns its origin skin and theme twice.
    std::erase_if(record.SkinIDs, [&](int id) {
        if (tables.dicSkin.contains(id) || tables.dicTheme.contains(id)) return false;
        dropped.push_back(id);
        return true;
    });
    return dropped;
}

void PlayerDataMgr::OnInit() {
    CLog::Log("TestDataManager->OnInit");
    localData = ReadLocalData();
    // The framework's load path: no file or one that does not parse (kept aside) starts fresh.
    if (std::optional<PlayerModel> record = ReadLocalRecord<PlayerModel>(localData)) {
        playData = std::move(*record);
        if (CheckRanges(playData, DataKey() + ".txt") > 0)
            GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds values out of their range");
        GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "owned skins", DropUnknownSkins(playData));
    } else {
        OnRelease();
    }
    if (!playData.RoleData) CreateRole();
}

void PlayerDataMgr::OnRelease() {
    playData = PlayerModel{};
    CLog::Log("TestDataManager->OnRelease");
    const auto& set = ConfigMgr::Instance();
    for (size_t i = 0; i < set.dicProps.size(); ++i) playData.PropsNum.push_back(InterDefault);
    if (playData.NowSkin == -1) {
        playData.NowSkin = set.settingConfig.OriginSkinsID;
        playData.SkinIDs.push_back(playData.NowSkin);
    }
    if (playData.NowTheme == -1) {
        playData.NowTheme = set.settingConfig.OriginThemeID;
        playData.SkinIDs.push_back(playData.NowTheme);
    }
}

std::pair<std::string, std::string> RoleData::RandomHeadSprite() {
    const char* prefix = GameFrame::RandomHelper::Random(0, 1) == 0 ? "block_skin1_" : "block_skin7_";
    std::pair<std::string, std::string> head{AtalsAndSpritesDefine::Atals::BlockSkin,
                                             prefix + std::to_string(GameFrame::RandomHelper::Random(1, 30))};
    CLog::Log(engine::cs::Format("随机的头像资源:{0}", "(" + head.first + ", " + head.second + ")"));
    return head;
}

void PlayerDataMgr::CreateRole() {
    RoleData role;
    role.Name = LangEnumBrov::UI_BattleName_Me;
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>())
        role.Name = lang->Get(LangEnumBrov::UI_BattleName_Me);
    const auto head = RoleData::RandomHeadSprite();
    role.HeadSpriteAtals = head.first;
    role.HeadSpriteName = head.second;
    playData.RoleData = role;
}

void PlayerDataMgr::DicSwitchToSkinVideo() {
    if (!PlayerDataCtr::HasInstance() || PlayerDataCtr::I().DataMgr.get() != this) return;
    std::vector<SkinVideo> list;
    for (const auto& [skin, count] : PlayerDataCtr::I().SkinVideos()) list.emplace_back(skin, count);
    playData.SkinVideos = std::move(list);
}

void PlayerDataMgr::OnSave() {
    CLog::Log("TestDataManager->OnSave");
    DicSwitchToSkinVideo();
    localData = GameFrame::Json::ToJson(playData);
    SaveLocalData(localData);
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::RoleData)
REFLECT_DEFINE(::Proj_Brov3D::SkinVideo)
REFLECT_DEFINE(::Proj_Brov3D::PlayerModel)
REFLECT_DEFINE(::Proj_Brov3D::PlayerDataMgr)
