/*
 * Checks how GameFrameWorkLang answers texts by two routes: enum keys from built-in texts and
 * string keys from a table packed into the resources bundle. Settle fixes the language that both
 * routes use when the caller names none. PackResources has to run before the first string lookup
 * of a test, because a failed load is remembered. The last test skips the bundle and parses the
 * authored JSON in the source tree instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/lang/LangModule.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using Key = GameFrameWorkLangKey;

class GameFrameWorkLangTest : public engine::testing::EngineTest {
protected:
    // Settles LangTypeStatic through the stored choice, as a player's earlier pick would.
    static void Settle(ELangType language) {
        // A stored choice wins over both arguments below, so ZH_CN there has no influence: storing
        // RU settles RU.
        engine::PlayerPrefs::SetInt("ELangType", static_cast<int>(language));
        LangModule::GetAPPLangType(LocalELangLibrary::ZH_CN, ELangType::ZH_CN);
    }
    // ASSERT_TRUE returns only from this helper; after a failed write the calling test still runs
    // on, with the failure recorded.
    static void PackResources(const std::string& table) {
        engine::AssetBundleWriter writer("resources.vorix3d");
        writer.AddText("Config/GFLanguageConfig", table);
        ASSERT_TRUE(writer.WriteToFile(engine::Resources::FilePath(), false));
    }
};

TEST_F(GameFrameWorkLangTest, BuiltInTextsFollowTheSettledLanguage) {
    struct Case {
        ELangType language;
        Key key;
        std::string expected;
    };
    // The leading spaces belong to the expected texts, so they are spelled as counts. The casts 18
    // and -1 must give an empty text instead of failing.
    const Case cases[] = {
        {ELangType::ZH_CN, Key::VideoNoReady, "广告尚未准备好"},
        {ELangType::ZH_TW, Key::Login_Reconnect, "重新連接)"},
        {ELangType::KO, Key::IapBuySuc, "결제 성공"},
        {ELangType::JA, Key::True, "Yes"},
        {ELangType::RU, Key::BuyFailed, "BuyFailed"},
        {ELangType::RU, Key::AntiAddictionTips, ""},
        {ELangType::AR, Key::Fasle, "No"},
        {ELangType::EN, Key::TimeOutTipes, std::string(16, ' ') + "Order processing"},
        {ELangType::ZH_CN, Key::TimeOutTipes, std::string(19, ' ') + "订单处理中"},
        {ELangType::ZH_TW, Key::Login_LoginTimeOut, std::string(10, ' ') + "網絡不佳，請檢查網絡)"},
        {ELangType::EN, static_cast<Key>(18), ""},
        {ELangType::EN, static_cast<Key>(-1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Settle(c.language);
        EXPECT_EQ(GameFrameWorkLang::Get(c.key), c.expected);
    }
}

// The first lookup finds no bundle, logs once and answers with the key. The bundle written
// afterwards must change nothing, which shows that the failed load is not repeated.
TEST_F(GameFrameWorkLangTest, WithoutThePackagedTableKeysAnswerThemselvesAndItIsNotRetried) {
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title"), "EvaluateUI.Title");
    PackResources(R"([{"id": "EvaluateUI.Title", "zh_cn": "喜欢吗？"}])");
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title"), "EvaluateUI.Title");
    EXPECT_EQ(log().CountContaining("GFLanguageConfig配置文件不存在"), 1);
    EXPECT_EQ(GameFrameWorkLang::Get(""), "");
}

TEST_F(GameFrameWorkLangTest, ThePackagedTableAnswersByKeyInTheSettledLanguage) {
    // In this raw string the JSON holds two backslashes before the n, which parse to one backslash
    // and an n. The second row repeats the id to show that the first row is kept.
    PackResources(R"([
        {"id": "EvaluateUI.Title", "zh_cn": "喜欢吗？\\n去评价", "en": "Like it?", "ge": "Gefällt es?"},
        {"id": "EvaluateUI.Title", "zh_cn": "重复"}
    ])");
    Settle(ELangType::ZH_CN);
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title"), "喜欢吗？\n去评价");
    // Naming the language returns the cell as stored, with backslash and n still two characters;
    // only the form without a language turns them into a line feed.
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title", ELangType::ZH_CN), "喜欢吗？\\n去评价");
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title", ELangType::Ge), "Gefällt es?");
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title", ELangType::AR), "EvaluateUI.Title");
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Des"), "EvaluateUI.Des");
    EXPECT_EQ(log().CountContaining("表[GFLanguageConfig]中有相同键(EvaluateUI.Title)"), 1);
    EXPECT_TRUE(log().Contains("读取框架多语言表：["));
    // Settling again after the table is loaded must take effect at once, so the language is read
    // at each lookup.
    Settle(ELangType::AR);
    EXPECT_EQ(GameFrameWorkLang::Get("EvaluateUI.Title"), "EvaluateUI.Title");
}

TEST_F(GameFrameWorkLangTest, TheAuthoredTableHoldsEveryFrameworkTextInEveryColumn) {
    const auto file = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets/Resources/Config/GFLanguageConfig.json";
    const std::optional<std::string> text = engine::File::ReadAllText(file.string());
    ASSERT_TRUE(text) << file;
    std::vector<GFLanguageConfig> rows;
    ASSERT_TRUE(ConfigRead::ParseRows<GFLanguageConfig>("GFLanguageConfig", *text, false, rows));
    std::set<std::string> ids;
    for (const GFLanguageConfig& row : rows) {
        SCOPED_TRACE(row.id);
        ids.insert(row.id);
        for (const std::string* cell : {&row.zh_cn, &row.zh_tw, &row.en, &row.ja, &row.ko, &row.ru, &row.sp,
                                        &row.fr, &row.po, &row.ge}) {
            EXPECT_FALSE(cell->empty());
        }
    }
    // The sets must be equal, so a text added to or removed from the JSON needs the same change
    // here. Repeated ids collapse in the set and do not show up in this check.
    EXPECT_EQ(ids, (std::set<std::string>{"EvaluateUI.Title", "EvaluateUI.Des", "EvaluateUI.False",
                                          "EvaluateUI.True", "EvaluateUI.Ignore", "EvaluateUI.FeedBack",
                                          "GameRoot.ConfigLoadFailed"}));
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace GameFrame
