// The tile puzzle's tables: every shipped table loads in file order with every column its rows
// declare, lookups answer a row or a logged miss, and the helpers' orderings and wraps hold.
#include <nlohmann/json.hpp>

#include "engine/platform/PlayerPrefs.h"
#include "engine/reflect/TypeInfo.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameEnums.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

using Config = BrovGameTest;

// Holds the loaded tables against the JSON files they came from, first by keys and order, then by
// columns through reflection. After that the lookup helpers are tried with missing ids, wrapped
// level numbers and stored variants, partly on shipped tables and partly on small replaced ones. A
// miss is judged twice, by the empty answer and by the line in the log, so the state of the log is
// part of several tests. Keys are compared as text so that one helper serves different key types.
template <class Dict>
std::vector<std::string> Keys(const Dict& table) {
    std::vector<std::string> out;
    for (const auto& [key, row] : table) {
        std::ostringstream s;
        s << key;
        out.push_back(s.str());
    }
    return out;
}

// Reads the keys in the order of the JSON array. A missing table or key column throws and fails
// the test instead of giving a short list.
std::vector<std::string> FileKeys(const std::string& name, const std::string& keyColumn) {
    std::vector<std::string> out;
    for (const auto& row : nlohmann::json::parse(ShippedTable(name))) {
        const auto& key = row.at(keyColumn);
        // Numbers become text in the same form that Keys writes, so both lists compare directly.
        out.push_back(key.is_string() ? key.get<std::string>() : std::to_string(key.get<int>()));
    }
    return out;
}

TEST_F(Config, EveryShippedTableLoadsItsRowsInFileOrder) {
    ASSERT_TRUE(ConfigMgr::Instance().LoadAll([](const std::string& name) -> std::optional<std::string> {
        std::string text = ShippedTable(name);
        if (text.empty()) return std::nullopt;
        return text;
    }));
    // The twenty keyed tables below and SettingConfig, which is a single row and is checked on its
    // own further down.
    EXPECT_EQ(ConfigMgr::TableNames().size(), 21u);
    auto& set = ConfigMgr::Instance();
    struct Case {
        const char* table;
        const char* key;
        std::vector<std::string> loaded;
    };
    // Most tables are keyed by id; shop, battle reward and guide rows have key columns of their
    // own.
    const std::vector<Case> cases{
        {"AIConfig", "id", Keys(set.dicAI)},
        {"LevelItemTypeAConfig", "id", Keys(set.dicLevelItemTypeA)},
        {"LevelItemTypeBConfig", "id", Keys(set.dicLevelItemTypeB)},
        {"LevelItemTypeCConfig", "id", Keys(set.dicLevelItemTypeC)},
        {"LevelDifficultyConfig", "id", Keys(set.dicLevelDifficulty)},
        {"ShopConfig", "ShopId", Keys(set.dicShop)},
        {"BattleRewardConfig", "RewardId", Keys(set.dicBattleReward)},
        {"MLanguageImageConfig", "id", Keys(set.dicMLanguageImage)},
        {"TreasureBoxConfig", "id", Keys(set.dicTreasureBox)},
        {"GuideConfig", "GuideId", Keys(set.dicGuide)},
        {"AudioConfig", "id", Keys(set.dicAudio)},
        {"EffectConfig", "id", Keys(set.dicEffect)},
        {"VideoBtnConfig", "id", Keys(set.dicVideoBtn)},
        {"ThemeConfig", "id", Keys(set.dicTheme)},
        {"SkinConfig", "id", Keys(set.dicSkin)},
        {"SkinArrConfig", "id", Keys(set.dicSkinArr)},
        {"AchievementConfig", "id", Keys(set.dicAchievement)},
        {"ChapterConfig", "id", Keys(set.dicChapter)},
        {"LanguageConfig", "id", Keys(set.dicLanguage)},
        {"PropsConfig", "id", Keys(set.dicProps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Without this, a table that is empty on both sides would pass the comparison.
        EXPECT_FALSE(c.loaded.empty());
        // Comparing vectors checks order as well as content. A key used twice in a file fails too,
        // because the table keeps one row per key and its list comes out shorter.
        EXPECT_EQ(c.loaded, FileKeys(c.table, c.key));
    }
    EXPECT_TRUE(set.HasSettingConfig);
    EXPECT_EQ(set.settingConfig.OriginSkinsID, 1001);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// Every column a row type declares is written in every shipped row, and nothing else is.
TEST_F(Config, ShippedRowsCarryExactlyTheirColumns) {
    // Collects the field names that reflection knows for a row type. A set is used because the
    // order of columns does not matter.
    auto columns = [](const engine::TypeInfo& type) {
        std::set<std::string> out;
        for (const auto& field : type.Fields()) out.insert(std::string(field.Name()));
        return out;
    };
    // Pairs each table name with the row type it is read into. A new table has to be added here by
    // hand to be covered.
    const std::vector<std::pair<std::string, const engine::TypeInfo*>> tables{
        {"SettingConfig", &engine::TypeOf<SettingConfig>()},
        {"AIConfig", &engine::TypeOf<AIConfig>()},
        {"LevelItemTypeAConfig", &engine::TypeOf<LevelItemTypeAConfig>()},
        {"LevelItemTypeBConfig", &engine::TypeOf<LevelItemTypeBConfig>()},
        {"LevelItemTypeCConfig", &engine::TypeOf<LevelItemTypeCConfig>()},
        {"LevelDifficultyConfig", &engine::TypeOf<LevelDifficultyConfig>()},
        {"ShopConfig", &engine::TypeOf<ShopConfig>()},
        {"BattleRewardConfig", &engine::TypeOf<BattleRewardConfig>()},
        {"MLanguageImageConfig", &engine::TypeOf<MLanguageImageConfig>()},
        {"TreasureBoxConfig", &engine::TypeOf<TreasureBoxConfig>()},
        {"GuideConfig", &engine::TypeOf<GuideConfig>()},
        {"AudioConfig", &engine::TypeOf<AudioConfig>()},
        {"EffectConfig", &engine::TypeOf<EffectConfig>()},
        {"VideoBtnConfig", &engine::TypeOf<VideoBtnConfig>()},
        {"ThemeConfig", &engine::TypeOf<ThemeConfig>()},
        {"SkinConfig", &engine::TypeOf<SkinConfig>()},
        {"SkinArrConfig", &engine::TypeOf<SkinArrConfig>()},
        {"AchievementConfig", &engine::TypeOf<AchievementConfig>()},
        {"ChapterConfig", &engine::TypeOf<ChapterConfig>()},
        {"LanguageConfig", &engine::TypeOf<LanguageConfig>()},
        {"PropsConfig", &engine::TypeOf<PropsConfig>()},
    };
    for (const auto& [name, type] : tables) {
        SCOPED_TRACE(name);
        const auto wanted = columns(*type);
        for (const auto& row : nlohmann::json::parse(ShippedTable(name))) {
            std::set<std::string> present;
            for (const auto& [member, value] : row.items()) present.insert(member);
            // Equality works both ways: a declared column that a row lacks fails, and so does a
            // column in the file that no field takes up.
            EXPECT_EQ(present, wanted);
        }
    }
}

TEST_F(Config, LookupsLogAMissAndAnswerNoRow) {
    LoadTables();
    // `missing` is worked out while the list is built, so every lookup has run before the loop
    // starts. The loop then only reads results and searches the log for each line.
    struct Miss {
        const char* what;
        bool missing;
        const char* line;
    };
    const std::vector<Miss> misses{
        {"skin", ConfigHelper::GetSkinConfig(9) == nullptr, "读取“SkinConfig”出错"},
        {"theme", ConfigHelper::GetThemeConfigById(9) == nullptr, "找不到主题"},
        {"achievement", ConfigHelper::GetAchievementByID(99) == nullptr, "读取成就配置出错=>GetAchievementByID:"},
        {"chapter", ConfigHelper::GetChapterConfigByID(1) == nullptr, "读取章节配置出错: "},
        {"box", ConfigHelper::GetBoxConfigById(1) == nullptr, "GetBoxConfigById获取宝箱时出错:"},
        {"prop", ConfigHelper::GetPropConfigSetting(5) == nullptr, "读取“GetPropConfigSetting”出错"},
        {"guide", ConfigHelper::GetGuideConfig(77) == nullptr, "GetGuideConfig -> 当前引导配置id找不到:77"},
        {"ai", ConfigHelper::GetAIConfigByLevel(42) == nullptr, "不存在等级为42的AI配置"},
        {"difficulty", ConfigHelper::GetLevelDifficultyConfig(42) == nullptr, "读取“LevelDifficultyConfig”出错："},
        {"skin set", ConfigHelper::GetSecondaryFixedSkinArr(1001) == nullptr, "读取二次固定皮肤，出错:"},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.what);
        EXPECT_TRUE(m.missing);
        EXPECT_TRUE(log().Contains(m.line));
    }
    // 1001 and 1002 are treated differently: the first has no second fixed skin set, which matches
    // its miss above.
    EXPECT_FALSE(ConfigHelper::IsSecondaryFixed(1001));
    EXPECT_TRUE(ConfigHelper::IsSecondaryFixed(1002));
    EXPECT_EQ(ConfigHelper::GetPropTypeByGuideId(999), GameProps::None);
    EXPECT_EQ(ConfigHelper::GetPropTypeByGuideId(3), GameProps::Answer);  // the guide of row 1002
}

TEST_F(Config, LevelRowsWrapByTheRowCount) {
    std::string rows = "[";
    for (int id = 1; id <= 100; ++id) rows += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + "}";
    rows += "]";
    LoadTables({{"LevelItemTypeAConfig", rows}});
    // Loading may have logged lines of its own; the check that level 100 logs no error should see
    // just the lookup.
    log().Clear();
    ASSERT_NE(ConfigHelper::GetDefaultLevelConfig(100), nullptr);
    EXPECT_EQ(ConfigHelper::GetDefaultLevelConfig(100)->id, 100);
    EXPECT_FALSE(log().Contains("出错"));
    // 105 is past the 100 rows and wraps to 5. The wrap still counts as a miss and is logged with
    // the number asked for.
    EXPECT_EQ(ConfigHelper::GetDefaultLevelConfig(105)->id, 5);
    EXPECT_TRUE(log().Contains("读取“LevelItemTypesAConfig”出错105"));
    // No row keyed by the remainder: the row at the wrapped position stands in.
    EXPECT_EQ(ConfigHelper::GetDefaultLevelConfig(200)->id, 100);
    // In C++ -3 % 100 is -3, so the helper has to bring it into range: -3 plus 100 is 97.
    EXPECT_EQ(ConfigHelper::GetDefaultLevelConfig(-3)->id, 97);
}

TEST_F(Config, LevelSettingFollowsTheStoredVariant) {
    LoadTables();
    struct Case {
        int variant;
        int timeFirst;
    };
    const auto& a = ConfigMgr::Instance().dicLevelItemTypeA.at(1);
    const auto& c = ConfigMgr::Instance().dicLevelItemTypeC.at(1);
    // Variants 0 and 1 both take their times from table A, and 2 takes them from table C. 5 is no
    // known variant; its -1 marks that an empty setting is expected.
    for (const Case& each : {Case{0, a.LevelTime[0]}, Case{1, a.LevelTime[0]}, Case{2, c.LevelTime[0]}, Case{5, -1}}) {
        SCOPED_TRACE(each.variant);
        // The controller is dropped before each new value is stored, so the next call starts from
        // the stored variant and not from one an earlier turn has read.
        GameChannelCtr::ResetInstance();
        engine::PlayerPrefs::SetInt(GameChannelCtr::PrefKey, each.variant);
        const LevelSetting s = ConfigHelper::GetLevelSetting(1);
        // An unknown variant gives zeros and an empty time list, so callers must not take the
        // first time without looking.
        if (each.timeFirst < 0) {
            EXPECT_EQ(s.SkinTypeNum, 0);
            EXPECT_EQ(s.SkinArrNum, 0);
            EXPECT_EQ(s.DifficultyId, 0);
            EXPECT_TRUE(s.LevelTime.empty());
        } else {
            ASSERT_FALSE(s.LevelTime.empty());
            EXPECT_EQ(s.LevelTime[0], each.timeFirst);
            // Compared with table A for each known variant, so for variant 2 the shipped rows of A
            // and C must agree in this column.
            EXPECT_EQ(s.SkinArrNum, a.SkinArrNum);
        }
    }
    // Variant 5 from the last turn is still stored, so this is the level file for an unknown
    // variant.
    EXPECT_EQ(GameChannelCtr::I().GetChannelLevelFileName(), "LevelDataC");
}

TEST_F(Config, MapBoxesAreOrderedByTheirStarsAndVideoButtonsKeyedById) {
    // The ids are out of order and 4444 has no row.
    const std::string settings = R"([{"EvaluateLevel":5,"MapBoxIDs":[3003,3001,3002,4444]}])";
    const std::string boxes = R"([{"id":3001,"OpenCondition":10},{"id":3002,"OpenCondition":20},
                                  {"id":3003,"OpenCondition":30}])";
    LoadTables({{"SettingConfig", settings}, {"TreasureBoxConfig", boxes}});
    std::vector<int> ids;
    for (const auto& box : ConfigHelper::GetMapBoxConfig()) ids.push_back(box.id);
    // Sorted by OpenCondition 10, 20, 30. The unknown id is logged and left out, with no gap or
    // empty row in its place.
    EXPECT_EQ(ids, (std::vector<int>{3001, 3002, 3003}));
    EXPECT_TRUE(log().Contains("GetBoxConfigById获取宝箱时出错:4444"));
    // This table was not replaced, so these are the shipped rows.
    const auto videos = ConfigHelper::GetVideoBtnData();
    // One row per video button of the windows, 1001 to 1011.
    ASSERT_EQ(videos.size(), 11u);
    for (int id = 1001; id <= 1011; ++id) EXPECT_TRUE(videos.contains(id)) << id;
    EXPECT_EQ(videos.at(1002).ReportLable, "video_addcoin");
}

TEST_F(Config, BrokenTablesAreRefusedAndASecondLoadReadsNothing) {
    // Two kinds of refusal: text that does not parse, and good JSON under a name that no table
    // has.
    EXPECT_FALSE(ConfigMgr::Instance().LoadTable("ShopConfig", "{not json"));
    EXPECT_FALSE(ConfigMgr::Instance().LoadTable("NoSuchConfig", "[]"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "配置表解析失败:ShopConfig"));
    // A failed parse leaves the table empty and not half filled.
    EXPECT_TRUE(ConfigMgr::Instance().dicShop.empty());
    // Two rows with one key: the first stays.
    ASSERT_TRUE(ConfigMgr::Instance().LoadTable("ShopConfig", R"([{"ShopId":1,"ShopPrice":5},{"ShopId":1,"ShopPrice":9}])"));
    // The price of 5 comes from the first row; the later 9 is dropped and the load still succeeds.
    EXPECT_EQ(ConfigMgr::Instance().dicShop.at(1).ShopPrice, 5);
    // Without a bundle the set is still marked initialised; a second call reads nothing more.
    ConfigMgr::Instance().Initialize();
    EXPECT_TRUE(ConfigMgr::Instance().IsInitialize);
    ConfigMgr::Instance().SetConfigABRes(nullptr);
    // Neither call may clear what is already loaded, so the one shop row from above is still
    // there.
    ConfigMgr::Instance().Initialize();
    EXPECT_EQ(ConfigMgr::Instance().dicShop.size(), 1u);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
