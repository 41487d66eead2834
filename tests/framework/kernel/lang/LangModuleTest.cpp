/*
 * Checks how LangModule settles a language, switches it and answers texts and images in it. The
 * stored choice, the system language code, the library flags and the default language go into
 * GetAPPLangType, whose result is also kept as static state. The fixture replaces the system
 * language and the refresh callback with lambdas over its own fields, so a test steers the first
 * through systemCode_ and counts the second in refreshes_. Texts and images come from tables the
 * tests hand over, with fixed answers for missing keys.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using L = LocalELangLibrary;

class LangModuleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda reads systemCode_ when it is called, not when it is installed, so a test can
        // change the phone's language at any point after SetUp.
        LangModule::systemLanguageProvider = [this] { return systemCode_; };
        LangModule::refreshLang = [this] { ++refreshes_; };
        module_.Init();
    }

    // Fills only the id and the zh_cn and en cells; the other columns keep their defaults.
    static LangData Row(std::string id, std::string zh, std::string en) {
        LangData row;
        row.id = std::move(id);
        row.zh_cn = std::move(zh);
        row.en = std::move(en);
        return row;
    }

    int systemCode_ = 0;
    int refreshes_ = 0;
    LangModule module_;
};

// One run of the language choice. An empty stored value means the player never picked a language.
// Every text in logged must appear somewhere in the log and none in notLogged may, which pins the
// branch taken and not only the result.
struct ChoiceCase {
    const char* name;
    std::optional<int> stored;
    int systemCode;
    LocalELangLibrary library;
    ELangType defaultLang;
    ELangType expected;
    std::vector<std::string> logged;
    std::vector<std::string> notLogged;
};

TEST_F(LangModuleTest, ChoosesFromTheStoredChoiceTheSystemLanguageAndTheFallbacks) {
    // In the first case code 1 means ZH_CN, which the library lacks. Since it holds ZH_TW, that
    // replaces the default EN as the fallback, while DefaultLang still reports EN. With only
    // English texts the same phone falls back to EN and no line mentions traditional Chinese. Code
    // 7 is no listed language and ends at the default KO whether or not the library holds EN; only
    // the log differs.
    const ChoiceCase cases[] = {
        {"simplified phone with only traditional texts",
         std::nullopt,
         1,
         L::ZH_TW,
         ELangType::EN,
         ELangType::ZH_TW,
         {"检查APP是否主动设置过语言=[False]", "系统语言：1",
          "本地未配置ZH_CN语言库，准备回退到默认语言库--EN", "本地配置繁体语言库，简体手机使用繁体语言库",
          "本地版本库没有当前语言[ZH_CN]：回退到默认语言[ZH_TW]", "APP语言环境为:ZH_TW"},
         {}},
        {"simplified phone with only English",
         std::nullopt,
         1,
         L::EN,
         ELangType::EN,
         ELangType::EN,
         {"本地版本库没有当前语言[ZH_CN]：回退到默认语言[EN]"},
         {"繁体"}},
        {"unlisted code checks EN and keeps the default",
         std::nullopt,
         7,
         L::KO | L::EN,
         ELangType::KO,
         ELangType::KO,
         {"不属于5大语言，使用默认语言：KO"},
         {"回退"}},
        {"unlisted code without EN in the library",
         std::nullopt,
         7,
         L::KO,
         ELangType::KO,
         ELangType::KO,
         {"本地未配置EN语言库，准备回退到默认语言库--KO", "本地版本库没有当前语言[EN]：回退到默认语言[KO]"},
         {}},
        {"system language equal to the default",
         std::nullopt,
         2,
         L::ZH_TW,
         ELangType::ZH_TW,
         ELangType::ZH_TW,
         {"不属于5大语言，使用默认语言：ZH_TW"},
         {}},
        {"English phone with English texts",
         std::nullopt,
         0,
         L::ZH_CN | L::EN,
         ELangType::ZH_CN,
         ELangType::EN,
         {"系统语言：0"},
         {"回退", "不属于"}},
        {"German phone", std::nullopt, 5, L::Ge | L::EN, ELangType::EN, ELangType::Ge, {}, {"回退"}},
        {"stored choice wins even outside the library",
         3,
         1,
         L::ZH_CN,
         ELangType::ZH_CN,
         ELangType::JA,
         {"检查APP是否主动设置过语言=[True]", "APP主动设置的语言:3"},
         {"系统语言"}},
        {"stored value naming no language counts as none",
         42,
         1,
         L::ZH_CN,
         ELangType::EN,
         ELangType::ZH_CN,
         {"本地保存的语言[42]不是已知语言，按未设置处理", "检查APP是否主动设置过语言=[False]", "系统语言：1"},
         {"APP主动设置的语言"}},
        {"negative stored value counts as none",
         -7,
         0,
         L::EN,
         ELangType::ZH_CN,
         ELangType::EN,
         {"本地保存的语言[-7]不是已知语言"},
         {"APP主动设置的语言"}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The notLogged checks are meaningful only if lines from the previous case are gone.
        log().Clear();
        // A choice left by an earlier case would win over the system language, so the store is
        // emptied before each case.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("ELangType", *c.stored);
        systemCode_ = c.systemCode;
        EXPECT_EQ(LangModule::GetAPPLangType(c.library, c.defaultLang), c.expected);
        EXPECT_EQ(LangModule::LangTypeStatic(), c.expected);
        EXPECT_EQ(LangModule::Library(), c.library);
        EXPECT_EQ(LangModule::DefaultLang(), c.defaultLang);
        for (const std::string& line : c.logged) EXPECT_TRUE(log().Contains(line)) << line;
        for (const std::string& line : c.notLogged) EXPECT_FALSE(log().Contains(line)) << line;
    }
}

// Settling a language at startup is not a player's choice: code 0 gives EN, but nothing is
// refreshed and nothing is stored.
TEST_F(LangModuleTest, SetLocalLangLibrarySettlesTheCurrentLanguage) {
    systemCode_ = 0;
    module_.SetLocalLangLibrary(L::ZH_CN | L::EN, ELangType::ZH_CN);
    EXPECT_EQ(module_.LangType(), ELangType::EN);
    EXPECT_EQ(refreshes_, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("ELangType"));
}

TEST_F(LangModuleTest, ChangingToAShippedLanguageRefreshesAndStoresIt) {
    systemCode_ = 1;
    module_.SetLocalLangLibrary(L::ZH_CN | L::EN, ELangType::ZH_CN);
    ASSERT_EQ(module_.LangType(), ELangType::ZH_CN);
    module_.SetLangType(ELangType::EN);
    EXPECT_EQ(module_.LangType(), ELangType::EN);
    EXPECT_EQ(LangModule::LangTypeStatic(), ELangType::EN);
    EXPECT_EQ(refreshes_, 1);
    // EN is stored as its number 2; the default -1 would show that nothing had been saved.
    EXPECT_EQ(PlayerPrefs::GetInt("ELangType", -1), 2);
    EXPECT_TRUE(log().Contains("主动设置语言=EN"));
    // Choosing the language already in use must not refresh again, so the count stays at 1.
    module_.SetLangType(ELangType::EN);
    EXPECT_EQ(refreshes_, 1);

    RestartEngine();
    // After the restart the phone reports code 1, which alone would lead to ZH_CN. The answer EN
    // can therefore only come from the choice stored before the restart.
    LangModule::systemLanguageProvider = [] { return 1; };
    EXPECT_EQ(LangModule::GetAPPLangType(L::ZH_CN | L::EN, ELangType::ZH_CN), ELangType::EN);
}

// A refused language moves only the module's own language to the default ZH_CN. The static
// language stays EN, no refresh is sent and the choice is not stored. The values 40 and -1 show
// that numbers naming no language take the same path as JA.
TEST_F(LangModuleTest, ChangingToALanguageOutsideTheLibraryFallsBackToTheDefaultOnly) {
    systemCode_ = 0;
    const ELangType outside[] = {ELangType::JA, static_cast<ELangType>(40), static_cast<ELangType>(-1)};
    for (ELangType language : outside) {
        SCOPED_TRACE(static_cast<int>(language));
        // A new module for each language starts again at EN; reusing one would start the second
        // round at ZH_CN, where the last round left it.
        LangModule module;
        module.SetLocalLangLibrary(L::ZH_CN | L::EN, ELangType::ZH_CN);
        ASSERT_EQ(module.LangType(), ELangType::EN);
        log().Clear();
        module.SetLangType(language);
        EXPECT_EQ(module.LangType(), ELangType::ZH_CN);
        EXPECT_EQ(LangModule::LangTypeStatic(), ELangType::EN);
        EXPECT_TRUE(log().Contains("当前选择的语言，本地没有相应的语言库，即将使用默认语言"));
    }
    EXPECT_EQ(refreshes_, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("ELangType"));
}

TEST_F(LangModuleTest, TextsAnswerByKeyAndLanguage) {
    // With no table handed over yet, the key itself is the answer.
    EXPECT_EQ(module_.Get("Shop.Title"), "Shop.Title");
    LangModule::LangTable table;
    table.emplace("Shop.Title", Row("Shop.Title", "商店\\n欢迎", "Shop\\nWelcome"));
    table.emplace("Empty", Row("Empty", "", ""));
    module_.SetLangData(std::move(table));
    EXPECT_EQ(module_.Get("Shop.Title"), "商店\n欢迎");
    // Naming the language gives the raw cell, so the backslash and n stay; the form without a
    // language above turns them into a line feed.
    EXPECT_EQ(module_.Get("Shop.Title", ELangType::EN), "Shop\\nWelcome");
    EXPECT_EQ(module_.Get("Missing"), "Missing");
    EXPECT_EQ(module_.Get("", ELangType::EN), "");
    // A value without a column answers with the key, while an existing row with an empty cell
    // answers with the empty text.
    EXPECT_EQ(module_.Get("Shop.Title", static_cast<ELangType>(11)), "Shop.Title");
    EXPECT_EQ(module_.Get("Empty"), "");
}

TEST_F(LangModuleTest, FormatsWithArgumentsAfterReplacingLineFeeds) {
    LangModule::LangTable table;
    table.emplace("Gold", Row("Gold", "金币\\n{0}/{1:D2}", "Gold {0}"));
    module_.SetLangData(std::move(table));
    // The line feed is put in before the arguments, and D2 pads 3 to 03.
    EXPECT_EQ(module_.GetFormat("Gold", 12, 3), "金币\n12/03");
    // A language in second place selects the column and is not formatted as an argument.
    EXPECT_EQ(module_.GetFormat("Gold", ELangType::EN, 2.5f), "Gold 2.5");
    // A missing key serves as its own format text, so its placeholder is still filled in.
    EXPECT_EQ(module_.GetFormat("Missing {0}", "x"), "Missing x");
}

// An unknown id or language gives two empty strings, so a caller can read both entries without
// checking the size first.
TEST_F(LangModuleTest, ImageLookupsNeverFail) {
    const std::vector<std::string> empty{"", ""};
    EXPECT_EQ(module_.GetImageData("Banner"), empty);
    ImageData row;
    row.id = "Banner";
    row.zh_cn = {"banner_cn", "banner_cn_2"};
    LangModule::ImageTable images;
    images.emplace("Banner", row);
    module_.SetImageData(std::move(images));
    EXPECT_EQ(module_.GetImageData("Banner"), (std::vector<std::string>{"banner_cn", "banner_cn_2"}));
    EXPECT_EQ(module_.GetImageData("Banner", static_cast<ELangType>(12)), empty);
    module_.Shutdown();
    EXPECT_EQ(module_.GetImageData("Banner").size(), 2u);
}

TEST_F(LangModuleTest, InitCallsBackAtOnceAndShutdownDropsTheTextTable) {
    // A separate module is used because the fixture's own one was already initialised in SetUp,
    // before a callback could be set.
    LangModule module;
    int completed = 0;
    module.initCompleted = engine::Action<>([&] { ++completed; });
    module.Init();
    // The callback has run by the time Init returns; nothing has to be ticked or awaited.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(module.isInitialized);
    EXPECT_TRUE(log().Contains("初始化LangModule完成"));
    LangModule::LangTable table;
    table.emplace("A", Row("A", "甲", "A!"));
    module.SetLangData(std::move(table));
    module.Shutdown();
    EXPECT_TRUE(module.LangDatas().empty());
    EXPECT_EQ(module.Get("A"), "A");
}

// The answer is true while code 1 is reported and turns false with code 0. From then on the denial
// sticks, even when the phone reports code 1 again.
TEST_F(LangModuleTest, AChinaPhoneOnceDeniedStaysDenied) {
    systemCode_ = 1;
    LangModule::GetAPPLangType(L::ZH_CN, ELangType::ZH_CN);
    EXPECT_TRUE(LangModule::CheckIsChinaPhone());
    EXPECT_TRUE(log().Contains("是否为简体地区：True"));
    systemCode_ = 0;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
    systemCode_ = 1;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
    EXPECT_FALSE(LangModule::IsChinaPhone());
}

}  // namespace
}  // namespace GameFrame
