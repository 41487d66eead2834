/*
 * Turns the rows of each configuration table into the maps of one shared ConfigMgr. A single list,
 * Readers, pairs each table name with two ways to fill its map: from JSON text, used by LoadTable
 * and LoadAll, and from the bundle, used by Initialize. Once rows are in, CheckRanges repairs or
 * drops those whose numbers the game cannot compute with. SetConfigABRes has to come before
 * Initialize, since both do nothing once IsInitialize is set.
 */
#include "games/brov3d/game/ConfigMgr.h"

#include <memory>

#include "engine/reflect/JsonValue.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/LogText.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {

std::unique_ptr<ConfigMgr>& Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

// One table: its name and how its text (or the bundle) fills the set.
struct TableReader {
    std::string name;
    std::function<void(ConfigMgr&, const std::string&)> fromText;
    std::function<void(ConfigMgr&)> fromBundle;
};

// Takes a pointer to a map member rather than a map, so one static reader serves whichever
// ConfigMgr is passed in, including one made after ResetForTests.
template <class T, class Dict>
TableReader Keyed(Dict ConfigMgr::*dict) {
    return {ConfigRead::TableName<T>(),
            [dict](ConfigMgr& set, const std::string& text) {
                ConfigRead::AddRows<T>(ConfigRead::TableName<T>(), text, set.*dict, true);
            },
            [dict](ConfigMgr& set) { ConfigRead::readConfig<T>(set.*dict); }};
}

TableReader Settings() {
    // Shared by both ways of reading: a null row leaves settingConfig and HasSettingConfig as they
    // were, which on a fresh set means the defaults and false.
    auto keep = [](ConfigMgr& set, std::shared_ptr<SettingConfig> row) {
        if (!row) {
            CLog::Error("Brov3D: SettingConfig 表缺失或为空，使用默认设置");
            return;
        }
        set.settingConfig = *row;
        set.HasSettingConfig = true;
    };
    return {"SettingConfig",
            [keep](ConfigMgr& set, const std::string& text) {
                keep(set, ConfigRead::FirstRow<SettingConfig>("SettingConfig", text));
            },
            [keep](ConfigMgr& set) { keep(set, ConfigRead::readConfigV<SettingConfig>()); }};
}

// A new table needs an entry here to be read at all, because TableNames, LoadTable, LoadAll and
// Initialize work from this list.
const std::vector<TableReader>& Readers() {
    static const std::vector<TableReader> readers{
        Keyed<AIConfig>(&ConfigMgr::dicAI),
        Keyed<LevelItemTypeAConfig>(&ConfigMgr::dicLevelItemTypeA),
        Keyed<LevelItemTypeBConfig>(&ConfigMgr::dicLevelItemTypeB),
        Keyed<LevelItemTypeCConfig>(&ConfigMgr::dicLevelItemTypeC),
        Keyed<LevelDifficultyConfig>(&ConfigMgr::dicLevelDifficulty),
        Keyed<ShopConfig>(&ConfigMgr::dicShop),
        Keyed<BattleRewardConfig>(&ConfigMgr::dicBattleReward),
        Keyed<MLanguageImageConfig>(&ConfigMgr::dicMLanguageImage),
        Keyed<TreasureBoxConfig>(&ConfigMgr::dicTreasureBox),
        Keyed<GuideConfig>(&ConfigMgr::dicGuide),
        Keyed<AudioConfig>(&ConfigMgr::dicAudio),
        Keyed<EffectConfig>(&ConfigMgr::dicEffect),
        Keyed<VideoBtnConfig>(&ConfigMgr::dicVideoBtn),
        Keyed<ThemeConfig>(&ConfigMgr::dicTheme),
        Keyed<SkinConfig>(&ConfigMgr::dicSkin),
        Keyed<SkinArrConfig>(&ConfigMgr::dicSkinArr),
        Keyed<AchievementConfig>(&ConfigMgr::dicAchievement),
        Keyed<ChapterConfig>(&ConfigMgr::dicChapter),
        Keyed<LanguageConfig>(&ConfigMgr::dicLanguage),
        Keyed<PropsConfig>(&ConfigMgr::dicProps),
        Settings(),
    };
    return readers;
}

}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    if (!Slot()) Slot() = std::make_unique<ConfigMgr>();
    return *Slot();
}

// Destroys the instance, so references and row pointers taken from it dangle; the next Instance
// call builds an empty set with IsInitialize false.
void ConfigMgr::ResetForTests() { Slot().reset(); }

const std::vector<std::string>& ConfigMgr::TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const TableReader& reader : Readers()) out.push_back(reader.name);
        return out;
    }();
    return names;
}

bool ConfigMgr::LoadTable(const std::string& tableName, const std::string& jsonText) {
    for (const TableReader& reader : Readers()) {
        if (reader.name != tableName) continue;
        // With exceptions turned off, bad text comes back as a discarded value. The check runs
        // before any row is added, so a rejected text leaves the map as it was.
        engine::Json parsed = engine::Json::parse(jsonText, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_array()) {
            CLog::Error(Cat("配置表解析失败:", tableName));
            return false;
        }
        reader.fromText(*this, jsonText);
        // Goes over the tables loaded earlier as well; their repaired counts are 0 and simply pass
        // again.
        CheckRanges();
        return true;
    }
    CLog::Error(Cat("未知配置表:", tableName));
    return false;
}

bool ConfigMgr::LoadAll(const std::function<std::optional<std::string>(const std::string&)>& read) {
    bool ok = true;
    for (const std::string& name : TableNames()) {
        std::optional<std::string> text = read(name);
        if (!text) {
            CLog::Error(Cat("配置表不存在:", name));
            ok = false;
            continue;
        }
        // LoadTable stands on the left of && so that it still runs after an earlier table failed;
        // the other way round, one failure would skip the rest.
        ok = LoadTable(name, *text) && ok;
    }
    return ok;
}

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(bundle);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    for (const TableReader& reader : Readers()) reader.fromBundle(*this);
    customRead();
    CheckRanges();
    IsInitialize = true;
}

namespace {

// Both ends are allowed: with high at 10000, a value of 10000 stays, while 10001 and -1 are logged
// and become 0.
void KeepCount(const std::string& table, int id, const char* field, int& value, int high) {
    if (value >= 0 && value <= high) return;
    CLog::Error(Cat(table, ".json: 行 ", id, " 字段 ", field, " = ", value, " 超出范围 [0, ", high, "],已改为 0"));
    value = 0;
}

template <class Row>
void CheckLevelRows(tsl::ordered_map<int, Row>& rows) {
    const std::string table = ConfigRead::TableName<Row>();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // The map's iterator gives only const access through ->second; value() is what lets the
        // row be changed in place.
        Row& row = it.value();
        KeepCount(table, row.id, "SkinArrNum", row.SkinArrNum, ConfigMgr::MaxGroups);
        KeepCount(table, row.id, "SkinTypeNum", row.SkinTypeNum, ConfigMgr::MaxGroups);
        if constexpr (requires { row.QuickModeTypeNum; row.BattleModeTypeNum; }) {
            KeepCount(table, row.id, "QuickModeTypeNum", row.QuickModeTypeNum, ConfigMgr::MaxGroups);
            KeepCount(table, row.id, "BattleModeTypeNum", row.BattleModeTypeNum, ConfigMgr::MaxGroups);
        }
    }
}

}  // namespace

void ConfigMgr::CheckRanges() {
    CheckLevelRows(dicLevelItemTypeA);
    CheckLevelRows(dicLevelItemTypeB);
    CheckLevelRows(dicLevelItemTypeC);
    for (auto it = dicChapter.begin(); it != dicChapter.end(); ++it) {
        ChapterConfig& row = it.value();
        KeepCount("ChapterConfig", row.id, "ChapterLevelNum", row.ChapterLevelNum, MaxChapterLevels);
    }
    // Prop rows are read by their id's offset from the first prop (1001).
    constexpr int64_t first = 1001;
    // None is taken as the number of real props, and a row stands for the prop id - 1001: id 1001
    // gives 0, and last gives the value just before None.
    constexpr int64_t last = first + static_cast<int64_t>(GameProps::None) - 1;
    // The loop header has no increment: erase already returns the row after the removed one, and a
    // second step would skip that row unchecked.
    for (auto it = dicProps.begin(); it != dicProps.end();) {
        const int64_t id = it->second.id;
        if (id >= first && id <= last) {
            ++it;
            continue;
        }
        CLog::Error(Cat("PropsConfig.json: 行 ", id, " 字段 id 不在 [", first, ", ", last, "] 内,已忽略该行"));
        it = dicProps.erase(it);
    }
}

}  // namespace Proj_Brov3D
