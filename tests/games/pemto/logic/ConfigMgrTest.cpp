// The ball game's table holder against the native layer's online parameters and the language
// module: online copies of a table, combo captions and item names read as language texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/pemto/logic/Config.h"
#include "tests/sdk/services/ServicesTest.h"

namespace Proj_pemto::testing {
namespace {

// Runs ConfigMgr against scripted online parameters and against the shipped tables. The fixture
// starts the SDK services and resets the table holder around each test. One test loads rows from
// JSON text, sets the native answer and looks at which rows ReplaceNetConfig leaves. The other
// loads the shipped folder, hands its language rows to the LangModule and only then reads
// captions, because the captions get their texts through that module.
constexpr const char* kShipped = PLAYBOX_SOURCE_DIR "/assets/Proj_pemto/Data/Config";

class PemtoConfigMgr : public GameFrame::testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        StartSdk();
        // The holder is shared through Instance(), so rows loaded by one test would reach the next
        // without a reset on both sides.
        ConfigMgr::Reset();
    }
    void TearDown() override {
        ConfigMgr::Reset();
        ServicesTest::TearDown();
    }
};

TEST_F(PemtoConfigMgr, AnOnlineParameterReplacesATableOnlyWhenItGivesRows) {
    struct Case {
        const char* what;
        std::optional<std::string> parameter;  // the online value of "pemto_level"; none: not set
        // Keys in the order the table yields them. The last case expects {9, 8}, so rows keep
        // their JSON order and are not sorted by key.
        std::vector<int> ids;
        int firstCompound;  // compoundCount of the first row after the call
    } cases[] = {
        {"no parameter", std::nullopt, {1, 2}, 4},
        {"empty parameter", std::string(), {1, 2}, 4},
        {"not JSON", std::string("{not json"), {1, 2}, 4},
        {"no rows", std::string("[]"), {1, 2}, 4},
        {"only rows without a usable key", std::string(R"([{"id":"x"},{"id":1e40}])"), {1, 2}, 4},
        {"rows", std::string(R"([{"id":9,"compoundCount":3},{"id":9,"compoundCount":7},{"id":8}])"), {9, 8}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigMgr& cfg = ConfigMgr::Instance();
        // Each case starts again from ids 1 and 2, so rows left by the case before cannot decide
        // the result.
        ASSERT_TRUE(cfg.LoadTable(R"([{"id":1,"compoundCount":4},{"id":2,"compoundCount":5}])", cfg.dicLevel));
        nlohmann::json answers = nlohmann::json::object();
        // Leaving the name out of the answer and sending an empty string are separate cases; both
        // must keep the loaded rows.
        if (c.parameter) answers["pemto_level"] = *c.parameter;
        native->SetAnswer("getOnlineConfigParams", answers);
        // The address is taken before the call, so the comparison below proves that the rows are
        // exchanged inside the same table object.
        const auto* table = &cfg.dicLevel;
        cfg.ReplaceNetConfig(cfg.dicLevel, "pemto_level");
        std::vector<int> ids;
        for (const auto& [id, row] : cfg.dicLevel) ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(cfg.dicLevel.begin()->second->compoundCount, c.firstCompound) << "a repeated key keeps its first row";
        EXPECT_EQ(table, &cfg.dicLevel) << "holders of the table see the new rows";
    }
}

TEST_F(PemtoConfigMgr, ComboCaptionsAndItemNamesAreLanguageKeysOfTheShippedLanguageTable) {
    ConfigMgr& cfg = ConfigMgr::Instance();
    ASSERT_TRUE(cfg.LoadFolder(kShipped));
    auto lang = GameFrame::GameFrameEntry::GetModule<GameFrame::LangModule>();
    GameFrame::LangModule::LangTable texts;
    // The game's rows are copied into the framework's own row type under the same keys, since
    // SetLangData takes a LangTable.
    for (const auto& [key, row] : cfg.dicLanguage) {
        GameFrame::LangData data;
        data.id = row->id;
        data.zh_cn = row->zh_cn;
        data.en = row->en;
        texts.emplace(key, data);
    }
    lang->SetLangData(texts);
    // An empty table would let the loop below pass without checking a single caption.
    ASSERT_FALSE(cfg.dicContinueHit.empty());
    for (const auto& [id, row] : cfg.dicContinueHit) {
        SCOPED_TRACE(row->des.key);
        EXPECT_TRUE(cfg.dicLanguage.count(row->des.key)) << "combo " << id << " names a key the language table holds";
        // A caption that came back as its bare key, with no English text behind it, fails here.
        EXPECT_NE(row->des.GetValue(GameFrame::ELangType::EN), row->des.key);
    }
    ASSERT_FALSE(cfg.dicItem.empty());
    for (const auto& [id, row] : cfg.dicItem) {
        EXPECT_TRUE(cfg.dicLanguage.count(row->name.key)) << "item " << id << " names a key the language table holds";
    }
    const Lang& first = cfg.dicContinueHit.begin()->second->des;
    EXPECT_EQ(first.GetValue(GameFrame::ELangType::EN), "Good!");
    EXPECT_EQ(first.GetValue(GameFrame::ELangType::ZH_CN), "不错！");
    // Value() takes no language and follows the module's current one, unlike GetValue, which names
    // it in the call.
    lang->SetLangType(GameFrame::ELangType::EN);
    EXPECT_EQ(first.Value(), "Good!");
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "ContinueHitConfig")) << "every caption reads as a language key";
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "ItemConfig"));
}

}  // namespace
}  // namespace Proj_pemto::testing
