/*
 * Packs small JSON or caret-separated texts into an in-memory bundle, points ConfigRead::configRes
 * at it and checks what the readers make of them. Rows become reflected config objects, filed
 * under their UniqueID in a dictionary the caller supplies, and bad input shows up as logged
 * errors and missing rows instead of exceptions. The bundle and the started and finished counts
 * belong to ConfigRead itself, not to a reader object; the counts expected in a test cover just
 * that test's own reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetBundleWriter.h"
#include "framework/kernel/config/ConfigRead.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

// The reflected field names are also the member names expected in the JSON rows, so renaming a
// field here means changing the texts below.
struct ItemConfig : BaseConfig {
    int id = 0;
    std::string name;
    int value = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ItemConfig, "GameFrame.Tests.ItemConfig", BaseConfig, FIELD(id), FIELD(name), FIELD(value))
};
REFLECT_DEFINE(ItemConfig)

struct WordConfig : BaseConfig {
    // A text key, where ItemConfig has an integer one, so that both kinds of ConfigKey are
    // covered.
    std::string id;
    std::string text;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(WordConfig, "GameFrame.Tests.WordConfig", BaseConfig, FIELD(id), FIELD(text))
};
REFLECT_DEFINE(WordConfig)

// A row class that forgot its key.
struct KeylessConfig : BaseConfig {
    // Leaving out the UniqueID override still compiles; the reader notices it at run time and
    // refuses the table.
    int id = 0;
    REFLECT(KeylessConfig, "GameFrame.Tests.KeylessConfig", BaseConfig, FIELD(id))
};
REFLECT_DEFINE(KeylessConfig)

class ConfigReadTest : public engine::testing::EngineTest {
protected:
    // Packs the texts into a configuration bundle (with the 32-byte lead) and hands it over.
    static void Use(const std::map<std::string, std::string>& tables) {
        // Build(true) and the offset 32 belong together: the load has to skip the lead that the
        // writer puts in front. An empty map gives a bundle without tables, which is how the tests
        // produce a missing one.
        engine::AssetBundleWriter writer("data/config.vorix3d");
        for (const auto& [name, text] : tables) writer.AddText(name, text);
        auto info = std::make_shared<ResourcesInfo>();
        info->bundleName = "data/config.vorix3d";
        info->bundle = engine::AssetBundle::LoadFromMemory(writer.Build(true), 32);
        ConfigRead::configRes = info;
    }
    // Replaces the whole bundle, so tables from an earlier call are gone.
    static void Put(const std::string& name, const std::string& text) { Use({{name, text}}); }
};

// Key 1 comes twice with different names and values, so a test can tell which of the two rows was
// kept.
constexpr const char* kItems = R"([
  {"id": 1, "name": "first", "value": 10},
  {"id": 2, "name": "second", "value": 20},
  {"id": 1, "name": "again", "value": 30}
])";

TEST_F(ConfigReadTest, TablesAreNamedAfterTheShortRowClassName) {
    // The class is registered as "GameFrame.Tests.ItemConfig"; only the part after the last dot
    // names the table.
    EXPECT_EQ(ConfigRead::TableName<ItemConfig>(), "ItemConfig");
}

TEST_F(ConfigReadTest, DuplicateKeysKeepTheFirstRowAndAreReportedOnce) {
    Put("ItemConfig", kItems);
    tsl::ordered_map<int, ItemConfig> items;
    ConfigRead::readConfig<ItemConfig>(items);
    // Three rows give two entries: the second row with key 1 is dropped, and that one repeat logs
    // exactly one error.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(1).name, "first");
    EXPECT_EQ(items.at(2).value, 20);
    EXPECT_EQ(items.begin()->first, 1);
    EXPECT_EQ(log().CountContaining("表[ItemConfig]中有相同键(1)"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(ConfigReadTest, ReadConfigAddsToWhatTheDictionaryHolds) {
    Put("ItemConfig", R"([{"id": 2, "name": "new"}, {"id": 3, "name": "third"}])");
    // readConfig does not clear the dictionary. Key 2 is already there, so the row from the table
    // counts as a duplicate and "old" stays, while key 3 is added.
    std::map<int, ItemConfig> items{{2, ItemConfig{}}};
    items[2].name = "old";
    ConfigRead::readConfig<ItemConfig>(items);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items[2].name, "old");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "表[ItemConfig]中有相同键(2)"));
}

TEST_F(ConfigReadTest, DictionariesMayHoldSharedRowsUnderAnyKeyKind) {
    Use({{"ItemConfig", kItems},
         {"WordConfig", R"([{"id": "hello", "text": "你好"}, {"id": "bye", "text": "再见"}])"}});
    // The same integer key 2 is found as a ConfigKey here, and key 1 becomes the text "1" in the
    // string map. Rows may be held by value or through shared_ptr, so the row class is named in
    // the call.
    std::unordered_map<ConfigKey, std::shared_ptr<ItemConfig>> byKey;
    std::map<std::string, ItemConfig> byText;
    tsl::ordered_map<std::string, WordConfig> words;
    ConfigRead::readConfig<ItemConfig>(byKey);
    ConfigRead::readConfig<ItemConfig>(byText);
    ConfigRead::readConfig<WordConfig>(words);
    EXPECT_EQ(byKey.at(ConfigKey(2))->name, "second");
    EXPECT_EQ(byText.at("1").name, "first");
    EXPECT_EQ(words.at("hello").text, "你好");
    EXPECT_EQ(words.begin()->first, "hello");
}

TEST_F(ConfigReadTest, TextKeysDoNotFitAnIntegerDictionary) {
    Put("WordConfig", R"([{"id": "hello", "text": "x"}])");
    std::map<int, WordConfig> words;
    ConfigRead::readConfig<WordConfig>(words);
    // "hello" cannot become an int, so the row is left out and its key is reported. The opposite
    // direction, integer to text, works.
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "表[WordConfig]的键(hello)"));
}

TEST_F(ConfigReadTest, ALeadingWrapperIsCutByTheReadersButNotByReload) {
    // The readers skip everything before the array, here a comment line and "var rows = ".
    // ReloadConfig parses the text as it stands and fails, and it has emptied the dictionary all
    // the same: the row with key 7 read before is gone.
    Put("ItemConfig", std::string("// items\nvar rows = ") + R"([{"id": 7, "name": "seven"}])");
    std::map<int, ItemConfig> items;
    ConfigRead::readConfig<ItemConfig>(items);
    EXPECT_EQ(items.size(), 1u);
    std::shared_ptr<ItemConfig> single = ConfigRead::readConfigV<ItemConfig>();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->name, "seven");
    ConfigRead::ReloadConfig<ItemConfig>(items);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置表[ItemConfig]不是合法的JSON数组"));
}

TEST_F(ConfigReadTest, ReloadReplacesTheRowsAndIsNotCounted) {
    Put("ItemConfig", R"([{"id": 5, "name": "five"}])");
    // The row put in by hand must disappear, because a reload replaces the contents where
    // readConfig adds to them.
    std::map<int, ItemConfig> items{{1, ItemConfig{}}};
    ConfigRead::ReloadConfig<ItemConfig>(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.at(5).name, "five");
    EXPECT_EQ(ConfigRead::loadStartedCount(), 0);
    // With the table no longer in the bundle, a reload still empties the dictionary.
    Use({});
    ConfigRead::ReloadConfig<ItemConfig>(items);
    EXPECT_TRUE(items.empty());
}

TEST_F(ConfigReadTest, MissingTablesAreReportedAndStillCountTheirFinish) {
    Put("ItemConfig", kItems);
    std::map<int, ItemConfig> items;
    std::map<std::string, WordConfig> words;
    ConfigRead::readConfig<ItemConfig>(items);
    // WordConfig is not in the bundle. A failed read must raise the finished count as well,
    // otherwise IsLoadComplete would stay false and whoever waits for loading would wait on.
    ConfigRead::readConfig<WordConfig>(words);
    EXPECT_EQ(ConfigRead::loadStartedCount(), 2);
    EXPECT_EQ(ConfigRead::loadFinishedCount(), 2);
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置文件不存在WordConfig"));
    // Nothing is outstanding, so the task is complete as soon as it is returned, without stepping
    // a frame.
    engine::Task<> wait = ConfigRead::waitLoadComplate();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(ConfigReadTest, WithoutABundleEveryReaderReportsItAndCountsBothEnds) {
    ConfigRead::configRes = nullptr;
    std::map<int, ItemConfig> items;
    ConfigRead::readConfig<ItemConfig>(items);
    EXPECT_FALSE(ConfigRead::readConfigB<ItemConfig>().has_value());
    EXPECT_EQ(ConfigRead::readConfigV<ItemConfig>(), nullptr);
    EXPECT_TRUE(items.empty());
    // Three readers report the missing bundle, but just two starts are counted: readConfig and
    // readConfigB take part in the counting, readConfigV does not.
    EXPECT_EQ(log().CountContaining("ResourcesInfo为NULL"), 3);
    EXPECT_EQ(ConfigRead::loadStartedCount(), 2);
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
}

TEST_F(ConfigReadTest, AnEmptySingleRowTableGivesNothingQuietly) {
    Put("ItemConfig", "[]");
    EXPECT_EQ(ConfigRead::readConfigV<ItemConfig>(), nullptr);
    // An empty array is a valid table without rows, so the null result comes without an error,
    // unlike a missing table.
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ConfigReadTest, BrokenRowsAreReportedWithoutLosingTheOthers) {
    // In row 0 just the mistyped field is lost: "value" keeps its default 0 and the row is filed
    // under key 1. Row 1 is a bare number and is skipped. The messages count rows from 0.
    Put("ItemConfig", R"([{"id": 1, "value": "ten"}, 42, {"id": 2, "name": "ok"}])");
    std::map<int, ItemConfig> items;
    ConfigRead::readConfig<ItemConfig>(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(1).value, 0);
    EXPECT_EQ(items.at(2).name, "ok");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置表[ItemConfig]第0行的字段类型不符: value"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置表[ItemConfig]第1行不是JSON对象"));
}

TEST_F(ConfigReadTest, MalformedTextsGiveNoRows) {
    // In turn: no array at all, an array cut off in the middle, and an object where an array is
    // expected.
    const char* texts[] = {"no array here", "[{\"id\": 1,", "{\"id\": 1}"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The log is emptied for each text, so the count of one error applies to that text alone.
        log().Clear();
        Put("ItemConfig", text);
        std::map<int, ItemConfig> items;
        ConfigRead::readConfig<ItemConfig>(items);
        EXPECT_TRUE(items.empty());
        EXPECT_EQ(log().Count(LogLevel::Error), 1);
    }
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
}

TEST_F(ConfigReadTest, ARowClassWithoutAKeyStopsItsTableWithAnError) {
    Put("KeylessConfig", R"([{"id": 1}])");
    std::map<int, KeylessConfig> rows;
    ConfigRead::readConfig<KeylessConfig>(rows);
    // Without a key there is nothing to file the row under, so the table stays empty, yet the read
    // still counts as finished.
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "表[KeylessConfig]的行类没有UniqueID"));
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
}

TEST_F(ConfigReadTest, CaretTablesKeyEachRecordByItsFirstMember) {
    // A caret ends a record. The empty piece between two carets is skipped, and the text after the
    // last caret is dropped; neither logs an error.
    Put("WordConfig", R"({"id":"a","v":1}^{"id":"b","v":2}^^trailing {"id":"c",)");
    std::optional<ConfigRead::TextTable> table = ConfigRead::readConfigB<WordConfig>();
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at("a"), R"({"id":"a","v":1})");
    EXPECT_EQ(table->at("b"), R"({"id":"b","v":2})");
    EXPECT_EQ(table->begin()->first, "a");
    EXPECT_EQ(ConfigRead::loadStartedCount(), 1);
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ConfigReadTest, CaretRecordsWithoutAKeyAreReportedAndRepeatsKeepTheFirst) {
    struct Case {
        const char* text;
        size_t entries;
        const char* error;
    };
    // A record needs a colon, a comma after it and a key between the two that is not empty once
    // its quotes are off: {"id":"a","v":1} gives a. That is why {"id":"a"}, which has no comma, is
    // refused too. A repeated key is the one case here that leaves an entry.
    const Case cases[] = {
        {R"({"id":"","v":1}^)", 0, R"(配置文件WordConfig 中数据[{"id":"","v":1}]不合法)"},
        {"no colon, here^", 0, "配置文件WordConfig 中数据[no colon, here]不合法"},
        {"comma, before: colon^", 0, "配置文件WordConfig 中数据[comma, before: colon]不合法"},
        {R"({"id":"a","v":1}^{"id":"a","v":2}^)", 1, "表[WordConfig]中有相同键(a)"},
        {R"({"id":"a"}^)", 0, R"(配置文件WordConfig 中数据[{"id":"a"}]不合法)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log().Clear();
        std::optional<ConfigRead::TextTable> table = ConfigRead::ParseCaretTable("WordConfig", c.text);
        EXPECT_EQ(table->size(), c.entries);
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    }
    EXPECT_EQ(ConfigRead::ParseCaretTable("WordConfig", R"({"id":"a","v":1}^{"id":"a","v":2}^)").at("a"),
              R"({"id":"a","v":1})");
}

TEST_F(ConfigReadTest, AMissingCaretTableGivesNothing) {
    // A bundle is present but holds no tables, so the error names the missing table and not the
    // missing ResourcesInfo.
    Use({});
    EXPECT_FALSE(ConfigRead::readConfigB<WordConfig>().has_value());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置文件不存在WordConfig"));
    EXPECT_TRUE(ConfigRead::IsLoadComplete());
}

TEST_F(ConfigReadTest, AnUnloadedBundleReadsAsMissingTables) {
    Put("ItemConfig", kItems);
    // configRes stays set while its bundle is unloaded; the lookup then finds nothing and takes
    // the same path as a missing table.
    ConfigRead::configRes->bundle->Unload(true);
    std::map<int, ItemConfig> items;
    ConfigRead::readConfig<ItemConfig>(items);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "配置文件不存在ItemConfig"));
}

}  // namespace
}  // namespace GameFrame
