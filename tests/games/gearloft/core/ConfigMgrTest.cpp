/*
 * These tests follow the configuration from its tables to the dictionaries the game reads. A
 * version key stored in the preferences picks a row of the version chain, that row gives the
 * channel, and the channel decides whether B or C copies replace the base tables. The manager is a
 * singleton that loads once, so a test that needs another outcome resets it, stores the key and
 * only then loads. Passing a table by name to LoadConfig replaces the authored one for that test.
 * The last test covers product lookups, which depend on the app channel's row.
 */
#include "games/gearloft/core/config/ConfigMgr.h"

#include "engine/reflect/JsonValue.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigHelper.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::LogLevel;
using GameFrame::UserDataPrefs;

class ConfigMgrTest : public GearloftCoreTest {};

// A version chain v1 -> v2 -> v3 whose middle and last rows belong to `channel`.
std::string VersionChain(int channel) {
    // From v1 the walk leaves the first row, so the channel comes from a later one. Both later
    // rows carry the same channel, which keeps the outcome independent of where exactly the walk
    // stops.
    return R"([{"versionId":1,"targetVersionId":2,"id":"v1","channel":0},
               {"versionId":2,"targetVersionId":3,"id":"v2","channel":)" +
           std::to_string(channel) + R"(},
               {"versionId":3,"targetVersionId":0,"id":"v3","channel":)" +
           std::to_string(channel) + "}]";
}

TEST_F(ConfigMgrTest, AuthoredTablesLoadCompleteAndConsistent) {
    ConfigMgr& config = LoadConfig();
    EXPECT_FALSE(log().Contains("配置文件不存在"));
    EXPECT_FALSE(log().Contains("中有相同键"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    ASSERT_TRUE(config.settingConfig && config.bSettingConfig && config.cSettingConfig);
    EXPECT_EQ(config.dicStall.size(), 9u);
    EXPECT_EQ(config.dicQuality.size(), 6u);
    for (int stall = 1; stall <= 9; ++stall) {
        SCOPED_TRACE(stall);
        // Car type ids are the stall number times 100 plus an index, so this looks for 101, 201
        // and so on up to 901: each stall needs its first car type.
        EXPECT_TRUE(config.dicCarType.find(stall * 100 + 1) != config.dicCarType.end());
    }
    EXPECT_TRUE(config.dicCarType.find(106) != config.dicCarType.end());
    EXPECT_EQ(config.giftDic.size(), 3u);
    EXPECT_EQ(config.normalMap.size(), 5u);
    EXPECT_EQ(config.legendMap.size(), 2u);
    EXPECT_GE(config.dicResearch.size(), 30u);
    EXPECT_FALSE(config.bigNumber.empty());
    // Every play function draws from pools that exist, one per weekday.
    for (const auto& [id, func] : config.dicPlayFunction) {
        SCOPED_TRACE(id);
        EXPECT_EQ(func->rewardPool.size(), 7u);
        for (int pool : func->rewardPool) EXPECT_TRUE(config.rewardDic.find(pool) != config.rewardDic.end());
    }
    // Every module node names a node row of one window.
    for (const auto& [id, module] : config.dicModuleOpen) {
        for (int node : module->UINodeId) EXPECT_TRUE(config.dicUINodeConfig.find(node) != config.dicUINodeConfig.end());
    }
    // The index operator inserts an empty entry for an absent window, so a missing key fails this
    // check instead of throwing.
    EXPECT_FALSE(config.customModuleOpenDic["MainSceneFunUI"].empty());
}

TEST_F(ConfigMgrTest, ChannelDecidesWhichCopiesReplaceTheBaseTables) {
    struct Case {
        const char* storedKey;
        int chainChannel;
        int channel;
        const char* giftPrice;
        const char* boxA;
    };
    const Case cases[] = {
        {"", 1, 0, "6", "100"},    // no stored version: the app channel (0) keeps the base
        {"v1", 1, 1, "12", "200"},  // the chain's row belongs to channel 1: B copies
        {"v1", 2, 2, "18", "300"},  // channel 2: C copies
        {"v1", 3, 3, "6", "100"},   // any other channel keeps the base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storedKey) + "/" + std::to_string(c.chainChannel));
        // Initialize does nothing on a manager that is already loaded, so without the reset each
        // later case would see the first case's tables.
        ConfigMgr::ResetForTests();
        // Must precede LoadConfig, because the key is read while the tables load.
        UserDataPrefs::SetString(ConfigMgr::versionKey, c.storedKey);
        const std::string chain = VersionChain(c.chainChannel);
        ConfigMgr& config = LoadConfig({{"VersionLinkMappingConfig", chain}});
        EXPECT_EQ(config.Channel(), c.channel);
        EXPECT_EQ(config.dicItems.at(10002)->price, c.giftPrice);
        EXPECT_EQ(config.settingConfig->boxA, c.boxA);
        // The resolved channel is also written to the preferences. The default of -1 tells a value
        // that was never written from a stored channel 0.
        EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_ChannelId, -1), c.channel);
    }
}

TEST_F(ConfigMgrTest, ChannelOneWithAnEmptyCopyLeavesThatTableEmpty) {
    UserDataPrefs::SetString(ConfigMgr::versionKey, "v1");
    ConfigMgr& config = LoadConfig({{"VersionLinkMappingConfig", VersionChain(1)}, {"BitemsConfig", "[]"}});
    ASSERT_EQ(config.Channel(), 1);
    // An empty B copy still replaces the base rows; there is no falling back to the base table.
    // The gift dictionary empties with it, since it follows the item rows in use.
    EXPECT_TRUE(config.dicItems.empty());
    EXPECT_TRUE(config.giftDic.empty());
    // The other copied tables still come from their B copies.
    EXPECT_EQ(config.dicQuality.at(2)->chip, config.dicBquality.at(2)->chip);
    EXPECT_FALSE(config.dicCarType.empty());
}

TEST_F(ConfigMgrTest, SettingsCopyKeepsTheRowObjectAndTakesEveryField) {
    UseTables();
    ConfigMgr& config = ConfigMgr::Instance();
    config.Initialize();
    // A second owner of the row object, standing for code that took the pointer before the copy.
    // The fields must be copied into that object, or such holders would go on reading the old
    // settings.
    std::shared_ptr<SettingConfig> held = config.settingConfig;
    ConfigMgr::ABCSettingInit(config.settingConfig, config.cSettingConfig);
    EXPECT_EQ(config.settingConfig.get(), held.get());
    const engine::TypeInfo& type = engine::TypeOf<SettingConfig>();
    const SettingConfig& copy = *config.cSettingConfig;
    EXPECT_EQ(engine::ToJson(type, held.get()), engine::ToJson(type, static_cast<const SettingConfig*>(&copy)));
    // The JSON comparison sees only the fields the type info lists, so a field left out of that
    // list would go unnoticed. Adding or removing a listed field means changing this count.
    EXPECT_EQ(type.Fields().size(), 75u);
}

TEST_F(ConfigMgrTest, VersionChainResolvesToTheLastRowThatStillLinksOn) {
    struct Case {
        const char* stored;
        int versionId;
    };
    // Starting from v1 or v2 ends at 2, because the final row is not entered from the one before
    // it; starting on v3 itself gives 3. A key that matches no row leaves -1.
    const Case cases[] = {{"v1", 2}, {"v2", 2}, {"v3", 3}, {"", -1}, {"other", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ConfigMgr::ResetForTests();
        UserDataPrefs::SetString(ConfigMgr::versionKey, c.stored);
        ConfigMgr& config = LoadConfig();
        EXPECT_EQ(config.versionId, c.versionId);
    }
}

TEST_F(ConfigMgrTest, VersionLinksThatFormACycleEndTheWalk) {
    UserDataPrefs::SetString(ConfigMgr::versionKey, "a");
    // Row a links to b and b back to a, so a walk that only followed the links would never end.
    const char* cycle = R"([{"versionId":1,"targetVersionId":2,"id":"a","channel":0},
                            {"versionId":2,"targetVersionId":1,"id":"b","channel":0}])";
    ConfigMgr& config = LoadConfig({{"VersionLinkMappingConfig", cycle}});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "成环"));
    // Some row is still chosen after the error; which of the two is left open.
    EXPECT_NE(config.versionId, -1);
}

TEST_F(ConfigMgrTest, RepeatedUiNodeNameStopsTheNodeMapping) {
    const char* nodes = R"([{"nodeId":1,"uiName":"A","node":"x"},{"nodeId":2,"uiName":"A","node":"y"},
                            {"nodeId":3,"uiName":"B","node":"x"},{"nodeId":4,"uiName":"B","node":"z"}])";
    // Module rows refer to nodes by id, so the authored modules are emptied along with the node
    // table they point into.
    ConfigMgr& config = LoadConfig({{"UINodeConfigConfig", nodes}, {"ModuleOpenConfig", "[]"}});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "uinodeconfig包含相同的节点:x"));
    // Rows are taken in order: x and y go in, the third row repeats x under another window and
    // ends the mapping, so z is never reached.
    EXPECT_EQ(config.uiNodeMapping.size(), 2u);
    EXPECT_TRUE(config.uiNodeMapping.find("z") == config.uiNodeMapping.end());
}

TEST_F(ConfigMgrTest, SecondInitializeAndLaterBundleAreIgnored) {
    ConfigMgr& config = LoadConfig();
    const size_t items = config.dicItems.size();
    // With both sources of the bundle set to null, a second load could not succeed unnoticed: it
    // would lose the items or log the missing bundle.
    GameFrame::ConfigRead::configRes = nullptr;
    config.SetConfigABRes(nullptr);
    config.Initialize();
    EXPECT_EQ(config.dicItems.size(), items);
    EXPECT_FALSE(log().Contains("ResourcesInfo为NULL"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing

namespace Proj_Gearloft::testing {
namespace {

TEST_F(ConfigMgrTest, ProductsArePricedByTheAppChannelsRow) {
    LoadConfig();
    // This hook answers for any product id, so a price of 9 below shows that the lookup went
    // through it.
    GearloftHooks::itemForProduct = [](const std::string&) {
        auto item = std::make_shared<ItemsConfig>();
        item->price = "9";
        return item;
    };
    // The app channel is 0 here; every authored product has a channel-0 row.
    EXPECT_EQ(ConfigHelper::GetProductUID("gl_gift_1"), 1);
    EXPECT_EQ(ConfigHelper::GetProductUID("unknown"), -1);
    // A product without a row in any channel gets an empty price, even though the hook would have
    // supplied one.
    EXPECT_EQ(ConfigHelper::GetPrice("unknown"), "");
    // Gives the product a row for channel 2 only. The app channel is 0, so the price comes from
    // the hook's item while the UID lookup finds nothing and returns -1. The borrowed row's own
    // contents play no part.
    ConfigMgr::Instance().productId_ChannelId_Dic["only_channel_2"][2] = ConfigMgr::Instance().dicChannel.begin()->second;
    EXPECT_EQ(ConfigHelper::GetPrice("only_channel_2"), "9");
    EXPECT_EQ(ConfigHelper::GetProductUID("only_channel_2"), -1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
