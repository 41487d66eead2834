#include "games/brov3d/game/ConfigHelper.h"

#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ConfigMgr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

const LevelItemTypeAConfig* ConfigHelper::GetDefaultLevelConfig(int levelId) {
    auto& table = ConfigMgr::Instance().dicLevelItemTypeA;
    if (auto it = table.find(levelId); it != table.end()) return &it->second;
    CLog::Error("读取“LevelItemTypesAConfig”出错", levelId);
    if (table.empty()) return nullptr;
    int count = static_cast<int>(table.size());
    int index = ((levelId % count) + count) % count;
    return &(table.begin() + index)->second;
}

const LevelDifficultyConfig* ConfigHelper::GetLevelDifficultyConfig(int difficultyId) {
    auto& table = ConfigMgr::Instance().dicLevelDifficulty;
    if (auto it = table.find(difficultyId); it != table.end()) return &it->second;
    CLog::Error("读取“LevelDifficultyConfig”出错：", difficultyId);
    return nullptr;
}

const SkinConfig* ConfigHelper::GetSkinConfig(int id) {
    auto& table = ConfigMgr::Instance().dicSkin;
    if (auto it = table.find(id); it != table.end()) return &it->second;
    CLog::LogByColor(engine::Color::yellow(), "读取“SkinConfig”出错");
    return nullptr;
}

bool ConfigHelper::IsSecondaryFixed(int skinId) {
    return ConfigMgr::Instance().dicSkinArr.contains(skinId);
}

const SkinArrConfig* ConfigHelper::GetSecondaryFixedSkinArr(int skinId) {
    auto& table = ConfigMgr::Instance().dicSkinArr;
    if (auto it = table.find(skinId); it != table.end()) return &it->second;
    CLog::LogByColor(engine::Color::yellow(), "读取二次固定皮肤，出错:", skinId);
    return nullptr;
}

const GuideConfig* ConfigHelper::GetGuideConfig(int id) {
    auto& table = ConfigMgr::Instance().dicGuide;
    if (auto it = table.find(id); it != table.end()) return &it->second;
    CLog::Error("读取“GuideConfig”出错", id);
    return nullptr;
}

std::vector<GuideConfig> ConfigHelper::GetAllGuideConfig() {
    std::vector<GuideConfig> out;
    for (const auto& [id, row] : ConfigMgr::Instance().dicGuide) out.push_back(row);
    return out;
}

GameProps ConfigHelper::GetPropTypeByGuideId(int guideId) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicProps) {
        if (row.GuideId == guideId) {
            int kind = row.id - 1001;
            if (kind < 0 || kind >= static_cast<int>(GameProps::None)) return GameProps::None;
            return static_cast<GameProps>(kind);
        }
    }
    return GameProps::None;
}

int ConfigHelper::LevelCount() {
    return static_cast<int>(ConfigMgr::Instance().dicLevelItemTypeA.size());
}

}  // namespace Proj_Brov3D
