#include "games/brov3d/game/PlayerModel.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameAIMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

[[maybe_unused]] const bool playerDataMgrDeclared = GameFrame::DataManagerPool::DeclareModel<PlayerDataMgr>("Proj_Brov3D");

}  // namespace

void PlayerDataMgr::OnInit() {
    CLog::Log("TestDataManager->OnInit");
    localData = ReadLocalData();
    if (localData.empty()) {
        OnRelease();
    } else {
        GameFrame::Json::ReadReport report;
        if (std::optional<PlayerModel> record = GameFrame::Json::ToObject<PlayerModel>(localData, report)) {
            if (!report.clean()) {
                GameFrame::DataManagerHelper::MarkUncleanLocalData(
                    DataKey(), report.complete ? "holds values that do not fit their fields" : "is cut short");
            }
            playData = std::move(*record);
        } else {
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
            OnRelease();
        }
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
