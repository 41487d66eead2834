#include "games/brov3d/game/PlayerModel.h"

#include <limits>
#include <type_traits>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameAIMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"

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

}  // namespace

int PlayerDataMgr::CheckRanges(PlayerModel& record, const std::string& file) {
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int64_t longMax = std::numeric_limits<int64_t>::max();
    const PlayerModel fresh;
    int replaced = 0;
    auto check = [&](const std::string& field, auto& value, auto low, auto high, auto neutral) {
        using T = std::remove_reference_t<decltype(value)>;
        if (KeepInRange<T>(file, field, value, static_cast<T>(low), static_cast<T>(high), static_cast<T>(neutral)))
            ++replaced;
    };
    check("LevelId", record.LevelId, 1, intMax, fresh.LevelId);
    check("ChapterID", record.ChapterID, 1, intMax, fresh.ChapterID);
    check("BestScore", record.BestScore, 0, intMax, 0);
    check("CoinNum", record.CoinNum, 0, PlayerModel::MaxCounter, 0);
    check("LoginDay", record.LoginDay, 0, intMax, 0);
    check("LastLoginDate", record.LastLoginDate, 0, longMax, 0);
    check("QuicklyModeTicket", record.QuicklyModeTicket, 0, intMax, 0);
    check("BattleModeTicket", record.BattleModeTicket, 0, intMax, 0);
    check("CatBankCoin", record.CatBankCoin, 0, intMax, 0);
    check("CatBankVideoCount", record.CatBankVideoCount, 0, intMax, 0);
    check("LastRefreshDay", record.LastRefreshDay, 0, intMax, 0);
    check("LastQuickTicketDate", record.LastQuickTicketDate, 0, longMax, 0);
    check("LastBattleTicketDate", record.LastBattleTicketDate, 0, longMax, 0);
    for (size_t i = 0; i < record.PropsNum.size(); ++i)
        check(Cat("PropsNum[", i, "]"), record.PropsNum[i], InterDefault, intMax, InterDefault);
    for (size_t i = 0; i < record.PrePropNum.size(); ++i)
        check(Cat("PrePropNum[", i, "]"), record.PrePropNum[i], 0, intMax, 0);
    for (size_t i = 0; i < record.LevelStars.size(); ++i)
        check(Cat("LevelStars[", i, "]"), record.LevelStars[i], 0, 3, 0);
    for (size_t i = 0; i < record.SkinVideos.size(); ++i)
        check(Cat("SkinVideos[", i, "].VideoNum"), record.SkinVideos[i].VideoNum, 0, intMax, 0);
    if (record.RoleData) {
        check("RoleData.BattleIntegral", record.RoleData->BattleIntegral, 0, PlayerModel::MaxCounter, 0);
        check("RoleData.WeekIntegralMax", record.RoleData->WeekIntegralMax, 0, PlayerModel::MaxCounter, 0);
    }
    return replaced;
}

void PlayerDataMgr::OnInit() {
    CLog::Log("TestDataManager->OnInit");
    localData = ReadLocalData();
    // The framework's load path: no file or one that does not parse (kept aside) starts fresh.
    if (std::optional<PlayerModel> record = ReadLocalRecord<PlayerModel>()) {
        playData = std::move(*record);
        if (CheckRanges(playData, DataKey() + ".txt") > 0)
            GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds values out of their range");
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

void PlayerDataMgr::CreateRole() {
    RoleData role;
    role.Name = LangEnumBrov::UI_BattleName_Me;
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>())
        role.Name = lang->Get(LangEnumBrov::UI_BattleName_Me);
    const auto head = GameAIMgr::GetRandomHeadSprite();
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
