/*
 * Answers questions about the game's config tables, which ConfigMgr holds. Lookups by id go
 * through Find and return a pointer into the table, or null after a log line, so callers must test
 * the result and not keep it beyond a change of the tables. The list getters return copies. Level
 * rows are special: WrappedLevelRow keeps levels beyond the table playable by reusing earlier
 * rows, and GetLevelSetting picks the table by channel.
 */
#include "games/brov3d/game/ConfigHelper.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/LogText.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// Row is named by the caller because it cannot be deduced. The result is the address of the row
// inside the table, not a copy.
template <class Row, class Dict>
const Row* Find(const Dict& table, int key) {
    if (auto it = table.find(key); it != table.end()) return &it->second;
    return nullptr;
}

// Copies the rows in table order, so a caller may sort or change the list without touching the
// config.
template <class Row, class Dict>
std::vector<Row> All(const Dict& table) {
    std::vector<Row> out;
    out.reserve(table.size());
    for (const auto& [key, row] : table) out.push_back(row);
    return out;
}

// The level-row lookup with its wrap: by key, by the remainder's key, then by position.
template <class Row, class Dict>
const Row* WrappedLevelRow(const Dict& table, int levelId, const char* errorLine) {
    if (const Row* row = Find<Row>(table, levelId)) return row;
    // Logged for every level without a row of its own, even when the wrap below then finds one.
    CLog::Log(Cat(errorLine, levelId));
    // Also keeps the remainders below from dividing by zero.
    if (table.empty()) return nullptr;
    const int count = static_cast<int>(table.size());
    // With 40 rows keyed 1 to 40, level 45 gives 45 % 40 = 5 and so row 5.
    if (const Row* row = Find<Row>(table, levelId % count)) return row;
    // Reached when the remainder is no key either. With keys 1 to 40, level 80 leaves 0, so the
    // position is 79 % 40 = 39, the last row. Adding count before the second remainder keeps the
    // index in range for levels of 0 or less: level 0 gives -1, then 39. The 64-bit type keeps the
    // subtraction from overflowing at the lowest int.
    const int64_t index = ((static_cast<int64_t>(levelId) - 1) % count + count) % count;
    return &(table.begin() + index)->second;
}

// The three level tables have different row types but share these four fields, so one template
// reduces them to a LevelSetting. A null row gives a default one.
template <class Row>
LevelSetting SettingOf(const Row* row) {
    if (!row) return {};
    return {row->SkinTypeNum, row->SkinArrNum, row->DifficultyId, row->LevelTime};
}

}  // namespace

// Reads table A whatever the channel is; GetLevelSetting is the call that follows the channel.
const LevelItemTypeAConfig* ConfigHelper::GetDefaultLevelConfig(int levelId) {
    return WrappedLevelRow<LevelItemTypeAConfig>(ConfigMgr::Instance().dicLevelItemTypeA, levelId,
                                                 "读取“LevelItemTypesAConfig”出错");
}

LevelSetting ConfigHelper::GetLevelSetting(int levelId) {
    auto& set = ConfigMgr::Instance();
    // Channel 0 uses table A, 1 table B and 2 table C. Another channel gets a default LevelSetting
    // without a log line, just as an empty table does after one.
    switch (GameChannelCtr::I().ChannelId()) {
        case 2:
            return SettingOf(WrappedLevelRow<LevelItemTypeCConfig>(set.dicLevelItemTypeC, levelId,
                                                                   "读取“LevelItemTypesCConfig”出错"));
        case 1:
            return SettingOf(WrappedLevelRow<LevelItemTypeBConfig>(set.dicLevelItemTypeB, levelId,
                                                                   "读取“LevelItemTypesBConfig”出错"));
        case 0:
            return SettingOf(GetDefaultLevelConfig(levelId));
        default:
            return {};
    }
}

const LevelDifficultyConfig* ConfigHelper::GetLevelDifficultyConfig(int difficultyId) {
    if (auto* row = Find<LevelDifficultyConfig>(ConfigMgr::Instance().dicLevelDifficulty, difficultyId)) return row;
    CLog::Log(Cat("读取“LevelDifficultyConfig”出错：", difficultyId));
    return nullptr;
}

int ConfigHelper::GetMinDifficulty() {
    auto& table = ConfigMgr::Instance().dicLevelDifficulty;
    // Takes the first row in table order and compares nothing, so the result depends on that
    // order. An empty table gives 0.
    return table.empty() ? 0 : table.begin()->second.id;
}

const SkinConfig* ConfigHelper::GetSkinConfig(int id) {
    if (auto* row = Find<SkinConfig>(ConfigMgr::Instance().dicSkin, id)) return row;
    CLog::LogByColor(Yellow(), Cat("读取“SkinConfig”出错", id));
    return nullptr;
}

std::vector<SkinConfig> ConfigHelper::GetAllSkkinConfig() { return All<SkinConfig>(ConfigMgr::Instance().dicSkin); }

// A quiet test: GetSecondaryFixedSkinArr logs when the skin has no row, this does not.
bool ConfigHelper::IsSecondaryFixed(int skinId) { return ConfigMgr::Instance().dicSkinArr.contains(skinId); }

const SkinArrConfig* ConfigHelper::GetSecondaryFixedSkinArr(int skinId) {
    if (auto* row = Find<SkinArrConfig>(ConfigMgr::Instance().dicSkinArr, skinId)) return row;
    CLog::LogByColor(Yellow(), Cat("读取二次固定皮肤，出错:", skinId));
    return nullptr;
}

const ThemeConfig* ConfigHelper::GetThemeConfigById(int id) {
    if (auto* row = Find<ThemeConfig>(ConfigMgr::Instance().dicTheme, id)) return row;
    CLog::LogByColor(Yellow(), Cat("读取主题配置出错,找不到主题:", id));
    return nullptr;
}

std::vector<ThemeConfig> ConfigHelper::GetAllThemeConfig() { return All<ThemeConfig>(ConfigMgr::Instance().dicTheme); }

const AchievementConfig* ConfigHelper::GetAchievementByID(int achId) {
    if (auto* row = Find<AchievementConfig>(ConfigMgr::Instance().dicAchievement, achId)) return row;
    CLog::LogByColor(Yellow(), Cat("读取成就配置出错=>GetAchievementByID:", achId));
    return nullptr;
}

// The id is the table key, not the ChapterIndex that ChapterAndLevelCtr uses to order and address
// chapters.
const ChapterConfig* ConfigHelper::GetChapterConfigByID(int id) {
    if (auto* row = Find<ChapterConfig>(ConfigMgr::Instance().dicChapter, id)) return row;
    CLog::LogByColor(Yellow(), Cat("读取章节配置出错: ", id));
    return nullptr;
}

const TreasureBoxConfig* ConfigHelper::GetBoxConfigById(int id) {
    if (auto* row = Find<TreasureBoxConfig>(ConfigMgr::Instance().dicTreasureBox, id)) return row;
    CLog::LogByColor(Yellow(), Cat("GetBoxConfigById获取宝箱时出错:", id));
    return nullptr;
}

// Ids without a box row are logged by GetBoxConfigById and left out. The rest are ordered by
// rising OpenCondition, which GetNowBoxProgressValue relies on to find the next goal; boxes with
// equal conditions keep their order from the settings.
std::vector<TreasureBoxConfig> ConfigHelper::GetMapBoxConfig() {
    std::vector<TreasureBoxConfig> boxes;
    for (int id : ConfigMgr::Instance().settingConfig.MapBoxIDs) {
        if (const TreasureBoxConfig* box = GetBoxConfigById(id)) boxes.push_back(*box);
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const TreasureBoxConfig& a, const TreasureBoxConfig& b) {
        return a.OpenCondition < b.OpenCondition;
    });
    return boxes;
}

const PropsConfig* ConfigHelper::GetPropConfigSetting(int propId) {
    if (auto* row = Find<PropsConfig>(ConfigMgr::Instance().dicProps, propId)) return row;
    CLog::Log("读取“GetPropConfigSetting”出错");
    return nullptr;
}

GameProps ConfigHelper::GetPropTypeByGuideId(int guideId) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicProps) {
        if (row.GuideId != guideId) continue;
        // The first row with this guide id decides. Prop id 1004 gives kind 3; an id outside the
        // GameProps range gives None at once, without trying later rows.
        const int kind = row.id - 1001;
        if (kind < 0 || kind >= static_cast<int>(GameProps::None)) return GameProps::None;
        return static_cast<GameProps>(kind);
    }
    return GameProps::None;
}

const GuideConfig* ConfigHelper::GetGuideConfig(int guideId) {
    if (auto* row = Find<GuideConfig>(ConfigMgr::Instance().dicGuide, guideId)) return row;
    CLog::LogByColor(Yellow(), engine::cs::Format("GetGuideConfig -> 当前引导配置id找不到:{0}", guideId));
    return nullptr;
}

std::vector<GuideConfig> ConfigHelper::GetAllGuideConfig() { return All<GuideConfig>(ConfigMgr::Instance().dicGuide); }

// Unlike level rows, an AI level without its own row is not wrapped and gives null.
const AIConfig* ConfigHelper::GetAIConfigByLevel(int ailevel) {
    if (auto* row = Find<AIConfig>(ConfigMgr::Instance().dicAI, ailevel)) return row;
    CLog::LogByColor(Yellow(), engine::cs::Format("不存在等级为{0}的AI配置", ailevel));
    return nullptr;
}

GameFrame::VideoBtnManager::Table ConfigHelper::GetVideoBtnData() {
    GameFrame::VideoBtnManager::Table table;
    for (const auto& [id, row] : ConfigMgr::Instance().dicVideoBtn) {
        GameFrame::VideoBtnData data;
        data.id = row.id;
        // The table's numbers are cast without a range check, so they must match the values of the
        // two enums.
        data.showType = static_cast<GameFrame::BtnShowType>(row.showType);
        data.videFlag = static_cast<GameFrame::VideFlag>(row.VideFlag);
        data.ReportLable = row.ReportLable;
        data.AudioId = row.AudioId;
        table[id] = data;
    }
    return table;
}

// Counts the rows of table A on every channel. It is separate from ChapterAndLevelCtr's LevelSum,
// which adds up the level counts of the chapter rows.
int ConfigHelper::LevelCount() { return static_cast<int>(ConfigMgr::Instance().dicLevelItemTypeA.size()); }

}  // namespace Proj_Brov3D
