// The menu's captions and texts follow the phone's language (or the player's stored choice), from
// the app's own language table, and keep to it after a game has run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Text.h"
#include "app/launch/GameMenuLang.h"
#include "framework/ui/widgets/UILangText.h"
#include "sdk/widgets/AntiAddiction.h"
#include "tests/app/launch/MenuDevice.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets";

// Chinese, Japanese or Korean script in UTF-8 text.
bool HasCjk(const std::string& text) {
    // Decodes the bytes to code points first, because the script ranges below are given in code
    // points.
    std::u32string wide;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and 0x7F >> n keeps its payload bits. For 水, bytes E6 B0
        // B4: n = 3, 0xE6 & 0x0F = 6, then 6 << 6 | 0x30 = 0x1B0, then 0x1B0 << 6 | 0x34 = 0x6C34,
        // which falls in the second range.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        // The test against text.size() keeps a sequence cut off at the end from reading past the
        // string.
        for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        wide.push_back(cp);
        i += n;
    }
    for (char32_t cp : wide) {
        // In order: kana, Han characters, Hangul syllables, and the half- and full-width forms.
        // The last range means that a full-width comma alone is enough to count.
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Every text label of the menu, shown or not, by path.
std::vector<std::pair<std::string, std::string>> MenuTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    auto root = engine::GameObject::Find("UICanvas/GameMenu");
    if (!root) return texts;
    // The argument true takes in inactive objects as well, so hidden entries and a hidden banner
    // are listed.
    for (const auto& text : root->GetComponentsInChildren<engine::UI::Text>(true)) {
        std::string path = text->gameObject()->name();
        // Climbs from the label and puts each parent's name in front, stopping below the menu
        // itself, which gives paths such as Games/DwPuzzle/Text.
        for (auto t = text->transform()->parent(); t && t != root->transform(); t = t->parent()) {
            path = t->gameObject()->name() + "/" + path;
        }
        texts.emplace_back(path, text->text());
    }
    return texts;
}

// A label that cannot be found yields a marker text with its path, so the comparison fails with a
// readable message instead of a null access.
std::string CaptionAt(const std::string& path) {
    auto go = engine::GameObject::Find("UICanvas/GameMenu/" + path);
    auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
    return text ? text->text() : "<no label at " + path + ">";
}

// The captions of the menu in Chinese, Traditional Chinese and English.
struct Caption {
    const char* path;
    const char* zh_cn;
    const char* zh_tw;
    const char* en;
};
// Paths are relative to UICanvas/GameMenu. The number of rows also feeds the key count in
// AppLanguageTable, so a caption added to the view with a key of its own needs a row here.
constexpr Caption kCaptions[] = {
    {"Games/DwPuzzle/Text", "水排序", "水排序", "Water Sort"},
    {"Games/Proj_pemto/Text", "合成球", "合成球", "Merge Balls"},
    {"Games/Proj_Brov3D/Text", "三消方块", "三消方塊", "Tile Match 3D"},
    {"Games/Proj_Gearloft/Text", "汽车工厂", "汽車工廠", "Car Factory"},
    {"Games/DwPuzzleSingle/Text", "开始游戏", "開始遊戲", "Start Game"},
    {"Services/btnShare/Text", "分享", "分享", "Share"},
    {"Services/btnFeedBack/Text", "反馈", "反饋", "Feedback"},
    {"Services/btnPivacy/Text", "隐私政策", "隱私政策", "Privacy"},
    {"Services/btnUserDeal/Text", "用户协议", "用戶協議", "Terms"},
    {"Services/btnArticle/Text", "版号", "版號", "License"},
};

enum class Shown { Chinese, TraditionalChinese, English };

struct Phone {
    const char* name;
    const char* settings;   // the stand-in's NativeSettings.json, "" for none (a Chinese phone)
    int storedChoice;       // the player's stored "ELangType", -1 for none
    Shown shown;
};

class MenuLang : public testing::MenuDevice, public ::testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        MenuDevice::SetUp();
        UsePhone(GetParam().settings);
        // Stored before OpenMenu, so the launcher finds the choice when it starts. Zero and up
        // count as a choice; -1 leaves the preference unset.
        if (GetParam().storedChoice >= 0) {
            engine::PlayerPrefs::SetInt("ELangType", GetParam().storedChoice);
            engine::PlayerPrefs::Save();
        }
        // Set after UsePhone has installed the native layer, so that this answer is in force when
        // the menu asks.
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return true; };
    }
    static std::string Expected(const Caption& c) {
        switch (GetParam().shown) {
            case Shown::Chinese:
                return c.zh_cn;
            case Shown::TraditionalChinese:
                return c.zh_tw;
            case Shown::English:
                return c.en;
        }
        // No enumerator gets here; the line gives the function a value on every path.
        return {};
    }
    void ExpectShownLanguage(const std::string& when) {
        SCOPED_TRACE(when);
        auto menu = Menu();
        ASSERT_TRUE(menu);
        ShowEveryEntry(*menu);
        // Gives the labels of the entries just switched on a frame to run before their text is
        // read.
        StepFrames(1);
        for (const Caption& c : kCaptions) EXPECT_EQ(CaptionAt(c.path), Expected(c)) << c.path;
        if (GetParam().shown == Shown::English) {
            // Goes beyond the caption table: it reads each text under the menu, so a stray label
            // or the hidden notice is caught too.
            for (const auto& [path, text] : MenuTexts()) EXPECT_FALSE(HasCjk(text)) << path << ": " << text;
        }
    }
};

TEST_P(MenuLang, CaptionsShowThePhonesLanguage) {
    OpenMenu();
    ExpectShownLanguage("at start");
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_P(MenuLang, CaptionsKeepThePhonesLanguageAfterAGameRan) {
    // The stand-in game settles a language library of its own, Chinese only, and its own table.
    engine::SceneManager::RegisterScene("MineGameMain", [this](engine::Scene&) {
        // This scene takes the place of the fixture's counting one, so it has to keep the count
        // itself for the wait below.
        ++gameScenes;
        auto lang = GameFrameEntry::GetModule<LangModule>();
        // Leaves the language module in a state that does not suit the menu, which must bring back
        // its own languages and table on return.
        lang->SetLocalLangLibrary(LocalELangLibrary::ZH_CN, ELangType::ZH_CN);
        lang->SetLangData({});
    });
    OpenMenu();
    ASSERT_TRUE(engine::testing::ui::ClickPath("UICanvas/GameMenu/Games/DwPuzzleSingle"));
    ASSERT_TRUE(StepUntil([&] { return gameScenes == 1; }));
    // Makes sure the first menu is gone; otherwise the wait after BackToGameGameMenu could end at
    // once on the old one.
    ASSERT_FALSE(Menu());
    GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Menu()); }));
    // Lets the curtain and the delayed start-up finish, as OpenMenu does for the first menu.
    StepSeconds(0.5f);
    ExpectShownLanguage("back from the game");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, MenuLang,
    ::testing::Values(Phone{"ChinesePhone", "", -1, Shown::Chinese},
                      Phone{"EnglishPhone", R"({"getSystemLanguage": 0})", -1, Shown::English},
                      // A language the player chose wins over the phone's.
                      Phone{"EnglishPhoneTraditionalChosen", R"({"getSystemLanguage": 0})",
                            static_cast<int>(ELangType::ZH_TW), Shown::TraditionalChinese},
                      Phone{"ChinesePhoneEnglishChosen", "", static_cast<int>(ELangType::EN), Shown::English}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuBanner : public testing::MenuDevice {};

TEST_F(MenuBanner, TheChinesePhonesBannerShowsTheAppsNotice) {
    UsePhone("");
    OpenMenu();
    auto banner = Menu()->antiAddiction;
    ASSERT_TRUE(banner);
    ASSERT_TRUE(banner->gameObject()->activeSelf());
    const std::string notice = banner->AntiAddictionTxt->GetComponent<engine::UI::Text>()->text();
    EXPECT_EQ(notice, GameMenuLang::Get(GameMenuLang::AntiAddictionKey));
    // rfind with position 0 is a starts-with test. It pins the real wording, since the comparison
    // above would also pass if banner and table were wrong in the same way.
    EXPECT_EQ(notice.rfind("抵制不良游戏", 0), 0u) << notice;
}

TEST_F(MenuBanner, AnEnglishPhoneShowsNoBanner) {
    UsePhone(kEnglishPhone);
    OpenMenu();
    EXPECT_FALSE(Menu()->antiAddiction->gameObject()->activeSelf());
    EXPECT_FALSE(AntiAddiction::IsShowAntiAddiction);
}

class PackagedTable : public testing::MenuDevice {};

TEST_F(PackagedTable, TheAppsTableIsPackedWithItsResources) {
    // The fixture's SetUp has already packed the app's assets, so the table can be loaded without
    // opening the menu.
    auto asset = engine::Resources::Load<engine::TextAsset>(GameMenuLang::TablePath);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), GameMenuLang::EmbeddedTable());
}

// Builds on LaunchTest rather than MenuDevice: these tests need no packed assets and no phone.
class AppLanguageTable : public testing::LaunchTest {};

TEST_F(AppLanguageTable, BuiltInCopyMatchesTheAuthoredTable) {
    auto text = engine::File::ReadAllText((kAssets / "Resources/Config/AppLanguageConfig.json").string());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GameMenuLang::EmbeddedTable());
}

TEST_F(AppLanguageTable, EveryKeyOfTheMenuHasItsTextInTheFiveLanguages) {
    const LangModule::LangTable table = GameMenuLang::LoadTable();
    std::set<std::string> keys{GameMenuLang::AntiAddictionKey};
    // The keys the menu's view gives its captions.
    engine::Json view;
    ASSERT_TRUE(engine::ParseJson(GameMenuScene::EmbeddedView(), view));
    // A std::function held by reference, so that the lambda can call itself for the children.
    // Nodes without "components" or "children" are simply passed over.
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
        if (auto comps = node.find("components"); comps != node.end()) {
            for (const auto& c : *comps) {
                // A component without a type compares as empty and is skipped, while a UILangText
                // is expected to carry a string under fields.key.
                if (c.value("type", "") == "GameFrame.UILangText") keys.insert(c["fields"]["key"].get<std::string>());
            }
        }
        if (auto children = node.find("children"); children != node.end()) {
            for (const auto& child : *children) walk(child);
        }
    };
    for (const auto& root : view["roots"]) walk(root);
    // Ten captions and the notice make 11 keys. The set merges duplicates, so two captions sharing
    // a key would fail here, as would a caption in the view that has no row in kCaptions.
    EXPECT_EQ(keys.size(), std::size(kCaptions) + 1);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto row = table.find(key);
        // Ends the test when a key is absent, because the row is dereferenced right below.
        ASSERT_NE(row, table.end());
        for (const std::string* cell : {&row->second.zh_cn, &row->second.zh_tw, &row->second.en, &row->second.ja,
                                        &row->second.ko}) {
            EXPECT_FALSE(cell->empty());
        }
        EXPECT_FALSE(HasCjk(row->second.en)) << row->second.en;
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace GameFrame
