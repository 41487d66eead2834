/*
 * Loads the configuration tables once, settles which sales channel applies, and builds the lookups
 * that other code reads. Initialize fills the tables and needs the bundle from SetConfigABRes
 * beforehand. InitProcedure then works out the channel, applies that channel's copies and calls
 * InitReadConfig. The lookups hold pointers to table rows, so they must be rebuilt whenever the
 * base tables are replaced.
 */
#include "games/gearloft/core/config/ConfigMgr.h"

#include "engine/math/Color.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/APPInfo.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "sdk/bridge/AppInfoManager.h"

namespace Proj_Gearloft {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {
std::unique_ptr<ConfigMgr>& Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}
const engine::Color kBlue = engine::Color::blue();
}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    // Created at the first call; ResetForTests destroys the object, so references obtained before
    // it must not be used afterwards.
    if (!Slot()) Slot() = std::make_unique<ConfigMgr>();
    return *Slot();
}

void ConfigMgr::ResetForTests() { Slot().reset(); }

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo) {
    // The bundle goes into a static member of ConfigRead, which the later table reads share.
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(resourcesInfo);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    ReadChannelBTablesFirst();
    ReadChannelBTablesSecond();
    ReadChannelCTablesFirst();
    ReadChannelCTablesSecond();
    ReadBaseTablesFirst();
    ReadBaseTablesSecond();
    bSettingConfig = ConfigRead::readConfigV<BSettingConfig>();
    cSettingConfig = ConfigRead::readConfigV<CSettingConfig>();
    settingConfig = ConfigRead::readConfigV<SettingConfig>();
    // Set last, after every read; from then on both Initialize and SetConfigABRes return at once.
    IsInitialize = true;
}

// Settles the channel in three steps, where a later one overrides an earlier one: the app's own
// channel, 0 on the iOS release platform unless DesignMode is open, and finally the channel of the
// linked version row.
void ConfigMgr::InitProcedure() {
    int32_t channel = GameFrame::AppInfoManager::GetAppChannelId();
    if (GameFrame::APPInfo::releasePlatform() == GameFrame::EReleasePlatform::RPIOS &&
        !GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::DesignMode)) {
        channel = 0;
    }
    CLog::LogByColor(kBlue, "测试-------", channel);
    GetAfterVersionId();
    CLog::LogByColor(kBlue, "versionId:", versionId);
    // While no version is known, versionId is -1; without a row under that key the channel stays
    // as chosen above.
    if (auto it = dicVersionLinkMapping.find(versionId); it != dicVersionLinkMapping.end() && it->second) {
        channel = it->second->channel;
    }
    // The copies must be applied before InitReadConfig, because lookups built earlier would keep
    // pointing at the replaced rows.
    ApplyChannel(channel);
    channel_ = channel;
    GameFrame::UserDataPrefs::SetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_ChannelId, channel);
    InitReadConfig();
}

void ConfigMgr::GetAfterVersionId() {
    // -1 means not yet resolved; once a version is found, later calls keep it.
    if (versionId != -1) return;
    // Read afresh from the app, so the 0 that InitProcedure may have chosen for iOS does not
    // affect the match.
    const int32_t appChannel = GameFrame::AppInfoManager::GetAppChannelId();
    const std::string stored = GameFrame::UserDataPrefs::GetString(versionKey, "");
    for (const auto& [key, row] : dicVersionLinkMapping) {
        if (!row) continue;
        CLog::LogByColor(kBlue, row->id, appChannel, row->channel, "userData:", stored);
        // Both the stored version text and the app channel must match; the first such row in table
        // order wins.
        if (row->id == stored && row->channel == appChannel) {
            versionId = row->versionId;
            break;
        }
    }
    CLog::Log("测试1", versionId);
    if (versionId == -1) return;
    // Gives null for an id without a row, which ends the walk below.
    auto find = [this](int32_t id) -> std::shared_ptr<VersionLinkMappingConfig> {
        auto it = dicVersionLinkMapping.find(id);
        return it == dicVersionLinkMapping.end() ? nullptr : it->second;
    };
    std::shared_ptr<VersionLinkMappingConfig> current = find(versionId);
    std::shared_ptr<VersionLinkMappingConfig> result = current;
    CLog::Log("测试2", versionId);
    // A chain visits each row at most once; a longer walk means the links form a cycle.
    size_t steps = 0;
    while (current && current->targetVersionId != 0) {
        if (++steps > dicVersionLinkMapping.size()) {
            CLog::Error("VersionLinkMappingConfig的版本链接成环:" + std::to_string(versionId));
            break;
        }
        result = current;
        current = find(current->targetVersionId);
        if (!current) {
            // result still holds the row that named the absent target, so its targetVersionId is
            // the id to log. If row 1 links to an absent 2, the log shows 2 and versionId stays 1.
            CLog::Error("VersionLinkMappingConfig缺少链接的版本:" + std::to_string(result->targetVersionId));
            break;
        }
    }
    if (result) versionId = result->versionId;
    CLog::Log("测试3", versionId);
}

// Rebuilds each lookup from the base tables, clearing it first so that a second run leaves no
// stale entries. Null rows are skipped throughout.
void ConfigMgr::InitReadConfig() {
    carTypeDic.clear();
    for (const auto& [id, series] : dicCarFetter) {
        if (!series) continue;
        // Creates the series entry even if none of its car ids turn out valid, so a series can map
        // to an empty list.
        auto& cars = carTypeDic[series->id];
        for (int32_t carId : series->carId) {
            // A car listed twice in a series is logged and keeps its first place; an id without a
            // car row is logged and left out.
            if (cars.find(carId) != cars.end()) {
                CLog::Error("检查车型id：" + std::to_string(carId));
                continue;
            }
            auto car = dicCarType.find(carId);
            if (car == dicCarType.end() || !car->second) {
                CLog::Error("检查车型系列的carId：" + std::to_string(carId));
                continue;
            }
            cars.emplace(carId, car->second);
        }
    }
    rewardDic.clear();
    for (const auto& [id, row] : dicReward) {
        // Grouped by reward type, then by id.
        if (row) rewardDic[row->type][row->id] = row;
    }
    bigNumber.clear();
    for (const auto& [mag, row] : dicLargeNum) {
        // The first name for a magnitude stays; later rows with the same mag are ignored without a
        // log.
        if (row && bigNumber.find(row->mag) == bigNumber.end()) bigNumber.emplace(row->mag, row->magName);
    }
    uiNode_moduleIdMapping.clear();
    for (const auto& [id, row] : dicModuleOpen) {
        if (!row) continue;
        // Assignment overwrites, so a node listed by several modules ends up with the last one in
        // table order.
        for (int32_t node : row->UINodeId) uiNode_moduleIdMapping[node] = row->moduleId;
    }
    uiNodeMapping.clear();
    for (const auto& [id, row] : dicUINodeConfig) {
        if (!row) continue;
        if (uiNodeMapping.find(row->node) != uiNodeMapping.end()) {
            CLog::Error("uinodeconfig包含相同的节点:" + row->node);
            break;
        }
        uiNodeMapping.emplace(row->node, row->nodeId);
    }
    UIMonitorDic.clear();
    for (const auto& [id, row] : dicUIMonitorConfig) {
        if (!row) continue;
        // Here the first row for a node stays, and later ones are logged and skipped.
        if (UIMonitorDic.find(row->nodeId) != UIMonitorDic.end()) {
            CLog::Error("UIMonitorConfig包含相同的nodeId:" + std::to_string(row->nodeId));
            continue;
        }
        UIMonitorDic.emplace(row->nodeId, row);
    }
    // Maps a UI name and a node name to the module row that governs the node. The module table has
    // only node ids, so the names come from dicUINodeConfig; ids without a row there are logged
    // and skipped.
    customModuleOpenDic.clear();
    for (const auto& [id, row] : dicModuleOpen) {
        if (!row) continue;
        for (int32_t nodeId : row->UINodeId) {
            auto node = dicUINodeConfig.find(nodeId);
            if (node == dicUINodeConfig.end() || !node->second) {
                CLog::Error("ModuleOpenConfig的UINodeId不在UINodeConfigConfig中:" + std::to_string(nodeId));
                continue;
            }
            auto& byNode = customModuleOpenDic[node->second->uiName];
            // The first module to claim a node within a UI keeps it, unlike in
            // uiNode_moduleIdMapping.
            if (byNode.find(node->second->node) != byNode.end()) {
                CLog::Error("请检查" + node->second->uiName + "包含重复节点" + node->second->node);
                continue;
            }
            byNode.emplace(node->second->node, row);
        }
    }
    speedUpDic.clear();
    for (const auto& [id, row] : dicSpeedUp) {
        if (!row) continue;
        for (size_t p = 0; p < row->type.size(); ++p) {
            // The outer key is the position in the type list counted from 1, the inner key the
            // value there. A row with id 3 and type {5, 7} gives speedUpDic[1][5] = 3 and
            // speedUpDic[2][7] = 3; a later row with 5 in first position changes nothing.
            auto& byValue = speedUpDic[static_cast<int32_t>(p + 1)];
            if (byValue.find(row->type[p]) == byValue.end()) byValue.emplace(row->type[p], row->id);
        }
    }
    productId_ChannelId_Dic.clear();
    for (const auto& [id, row] : dicChannel) {
        // ConfigHelper reads this lookup; for a repeated product and channel the last row wins.
        if (row) productId_ChannelId_Dic[row->productID][row->channelId] = row;
    }
    giftDic.clear();
    for (const auto& [id, row] : dicItems) {
        // Keeps the order of the items table.
        if (row && row->subType == 10) giftDic.push_back(row);
    }
    normalMap.clear();
    legendMap.clear();
    for (const auto& [id, row] : dicRebuild) {
        if (!row) continue;
        // Types other than 1 and 2 land in neither map.
        if (row->type == 1) normalMap[row->id] = row;
        if (row->type == 2) legendMap[row->id] = row;
    }
    versionId_carTypeMappingConfigDic.clear();
    for (const auto& [id, row] : dicCarTypeMapping) {
        // Grouped by version, then by the id a car type had before the mapping.
        if (row) versionId_carTypeMappingConfigDic[row->versionId][row->beforeId] = row;
    }
}

double ConfigMgr::QualityMultiple(int32_t qualityId, double missing) const {
    auto row = dicQuality.find(qualityId);
    // A null row counts as missing too. The floating-point divisor keeps the fraction: a rate of
    // 12500 gives 1.25.
    return row != dicQuality.end() && row->second ? row->second->rate / 10000.0 : missing;
}

}  // namespace Proj_Gearloft
