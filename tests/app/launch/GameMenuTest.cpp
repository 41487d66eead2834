/*
 * Brings up the game menu, by the launcher or by loading its scene directly, and checks which
 * entries, service buttons and banner are active and what a click on them leads to. The fixture's
 * `open` set answers the SDK switch query, so a test fills it before Launch. Three frames after
 * the launch the menu exists; the service buttons and the banner settle within a further 0.15 s,
 * and clicks wait another half second for the curtain. The closing tests hold the view built into
 * the code against the authored file and the packed bundle.
 */
#include "app/launch/GameMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/AssetPacker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ViewAsset.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "sdk/widgets/AntiAddiction.h"
#include "app/launch/BtnGoGame.h"
#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameMenuScene.h"
#include "app/launch/OtherMineGameEntry.h"
#include "app/launch/ProcessControl.h"
#include "app/launch/TavoMineGameEntry.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/support/UiTestHelpers.h"

namespace GameFrame {
namespace {

using engine::testing::ui::ClickPath;

const std::filesystem::path kAssets = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets";

class GameMenuTest : public testing::LaunchTest {
protected:
    void SetUp() override {
        // Comes first because it resets the launch state and registers a counting "SampleScene" of
        // its own; the menu's registration below has to be the later one.
        LaunchTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameMenuScene::RegisterScene();
        // Reads `open` at the time of each query, so a test may still change the set after SetUp.
        // It is assigned after the base SetUp, which resets PLXSDKManager.
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return open.contains(f); };
    }
    void TearDown() override {
        // ProcessControl is a singleton whose processData one test overwrites, so it is disposed
        // of between tests.
        GameCollection::ProcessControl::I().OnDispose();
        // PackagedViewIsLoadedFromTheResourcesBundle points this path at its own packed folder.
        // The path and the resources loaded through it are dropped together, or a later test could
        // read from that folder.
        engine::Paths::SetStreamingAssetsPath("");
        engine::Resources::ResetForTests();
        LaunchTest::TearDown();
    }
    // The launcher with JumpChoiseGame off: it opens the menu scene. The phone's system
    // language is the native layer's (0) unless given.
    void Launch(int systemLanguage = 0) {
        engine::GameObject::Create("GameCollection")->AddComponent<GameCollection::Main>();
        // The lambda keeps a copy of the number because it is called after Launch has returned. It
        // is set before the frames step, so code running in them reads this language.
        LangModule::systemLanguageProvider = [systemLanguage] { return systemLanguage; };
        StepFrames(3);
    }
    // Gives an empty reference when the menu is not there, so a test can assert on it, also to
    // show that the menu has gone.
    engine::Ref<GameMenu> Menu() {
        auto go = engine::GameObject::Find("UICanvas/GameMenu");
        return go ? go->GetComponent<GameMenu>() : engine::Ref<GameMenu>();
    }
    // Names come out in the order of the list below, not of the hierarchy, so an expected vector
    // must follow that order. An entry without an Item is skipped.
    static std::vector<std::string> ShownEntries(const GameMenu& menu) {
        std::vector<std::string> shown;
        for (const auto* info : {&menu.DwPuzzle, &menu.Proj_pemto, &menu.Proj_Brov3D, &menu.Proj_Gearloft,
                                 &menu.DwPuzzleSingle}) {
            if (info->Item && info->Item->activeSelf()) shown.push_back(info->Item->name());
        }
        return shown;
    }

    // The switches that count as on. Left empty, each query answers false.
    std::set<SDKOpenFunction> open;
};

TEST_F(GameMenuTest, LauncherOpensTheMenuWithOnlyTheSingleWaterSortEntry) {
    Launch();
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
    EXPECT_TRUE(log().Contains("申请IDFA"));
    EXPECT_EQ(ShownEntries(*menu), std::vector<std::string>{"DwPuzzleSingle"});
    EXPECT_TRUE(log().Contains("GameMenu: 显示游戏入口 DwPuzzleSingle"));
    auto rt = menu->transform().As<engine::RectTransform>();
    // Anchors at (0,0) and (1,1) with a zero sizeDelta stretch the menu over its parent: under a
    // parent 1080 wide the width is (1 - 0) * 1080 + 0 = 1080.
    EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_FALSE(TransitionAnima::I()->IsHidden());

    // Absent after the first three frames and present 0.15 s later: the pair of checks pins the
    // start notice to the delayed part of the menu's start-up.
    EXPECT_FALSE(log().Contains("调用代理层notifyGameStart_Override:"));
    StepSeconds(0.15f);
    EXPECT_TRUE(log().Contains("调用代理层notifyGameStart_Override:"));
    EXPECT_TRUE(log().Contains("显示防沉迷"));
    EXPECT_EQ(GameFrameEntry::HomeUIEnterCount(), 1);
}

TEST_F(GameMenuTest, EntriesFollowEveryProcessDataCombination) {
    // Five flags give 2^5 = 32 combinations. For example bits = 19 is 1 + 2 + 16, so DwPuzzle,
    // Gearloft and the single entry show while Brov and Pemto stay hidden.
    for (int bits = 0; bits < 32; ++bits) {
        SCOPED_TRACE(bits);
        // Loads the scene anew for each combination, so no entry keeps the active state of the
        // pass before.
        engine::SceneManager::LoadScene(GameMenuScene::SceneName);
        ProcessData data;
        data.isHaveDwPuzzle = bits & 1;
        data.isHaveGearloft = bits & 2;
        data.isHaveBrov = bits & 4;
        data.isHavePemto = bits & 8;
        data.isHaveSingleDwPuzzle = bits & 16;
        // Has to be in place before the frame below steps, as the menu sets its entries from it by
        // the end of that frame.
        GameCollection::ProcessControl::I().processData = data;
        StepFrames(1);
        auto menu = Menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->DwPuzzle.Item->activeSelf(), data.isHaveDwPuzzle);
        EXPECT_EQ(menu->Proj_Gearloft.Item->activeSelf(), data.isHaveGearloft);
        EXPECT_EQ(menu->Proj_Brov3D.Item->activeSelf(), data.isHaveBrov);
        EXPECT_EQ(menu->Proj_pemto.Item->activeSelf(), data.isHavePemto);
        EXPECT_EQ(menu->DwPuzzleSingle.Item->activeSelf(), data.isHaveSingleDwPuzzle);
    }
}

TEST_F(GameMenuTest, ClickingAnEntryStartsTheGameThroughTheLoader) {
    Launch();
    // The curtain blocks input until its first uncover has finished.
    StepSeconds(0.5f);
    ASSERT_TRUE(ClickPath("UICanvas/GameMenu/Games/DwPuzzleSingle"));
    // gameScenes is counted by the "MineGameMain" scene that LaunchTest registers, so the wait
    // ends when the loader hands over to the game.
    EXPECT_TRUE(StepUntil([&] { return gameScenes == 1; }));
    EXPECT_TRUE(log().Contains("进入到GameFrameLoad场景"));
    EXPECT_TRUE(log().Contains("模块Initialize完成"));
    EXPECT_EQ(gameScenes, 1);
    // The game's name differs from the name of the entry clicked: DwPuzzleSingle starts
    // "DwPuzzle".
    EXPECT_EQ(AppSetting::MineGameName(), "DwPuzzle");
    // The scene the click came from is remembered as the one to go back to.
    EXPECT_EQ(GameFrameEntry::GameMenuSceneName(), "SampleScene");
    EXPECT_FALSE(engine::GameObject::Find("UICanvas/GameMenu"));
    // Hidden entries cannot be clicked.
    EXPECT_FALSE(ClickPath("UICanvas/GameMenu/Games/Proj_pemto"));
}

TEST_F(GameMenuTest, ServiceButtonsShowByTheirSwitches) {
    open = {SDKOpenFunction::ShowShare, SDKOpenFunction::ShowPolicy};
    int nativeShares = 0;
    // Stands in for the native share action; the count shows that one click reaches it exactly
    // once.
    PLXSDKManager::Instance()->RegisterFunctionAction(SDKOpenFunction::ShowShare,
                                                      [&](const engine::BoxArray&) { ++nativeShares; });
    Launch();
    StepSeconds(0.15f);
    auto menu = Menu();
    EXPECT_TRUE(menu->btnShare->gameObject()->activeSelf());
    EXPECT_TRUE(menu->btnPivacy->gameObject()->activeSelf());
    EXPECT_FALSE(menu->btnFeedBack->gameObject()->activeSelf());
    EXPECT_FALSE(menu->btnUserDeal->gameObject()->activeSelf());
    EXPECT_FALSE(menu->btnArticle->gameObject()->activeSelf());

    StepSeconds(0.5f);  // the curtain's first uncover
    ASSERT_TRUE(ClickPath("UICanvas/GameMenu/Services/btnShare"));
    EXPECT_TRUE(log().Contains("调用代理层share:,"));
    EXPECT_EQ(nativeShares, 1);
}

TEST_F(GameMenuTest, IgnoredSdkHidesEveryServiceButton) {
    AppSetting::IsIgnoreSDK = true;
    // The switches of the five buttons are on, so IsIgnoreSDK alone can be what hides them.
    open = {SDKOpenFunction::ShowShare, SDKOpenFunction::ShowFeedback, SDKOpenFunction::ShowPolicy,
            SDKOpenFunction::ShowUserProtocol, SDKOpenFunction::ShowGameBanHao};
    Launch();
    StepSeconds(0.15f);
    auto menu = Menu();
    for (const auto& b : {menu->btnShare, menu->btnFeedBack, menu->btnPivacy, menu->btnUserDeal, menu->btnArticle}) {
        EXPECT_FALSE(b->gameObject()->activeSelf()) << b->gameObject()->name();
    }
}

TEST_F(GameMenuTest, BannerShowsOnChinesePhonesAndItsCloseButtonHidesIt) {
    Launch(1);
    auto banner = Menu()->antiAddiction;
    ASSERT_TRUE(banner);
    // The banner exists from the start but is switched on with the delayed start-up, hence the
    // check before and after the 0.15 s.
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    auto text = banner->AntiAddictionTxt->GetComponent<engine::UI::Text>();
    // Colour channels run from 0 to 1, so each byte is divided by 255: 0x72 is 114, which gives
    // about 0.447.
    EXPECT_EQ(text->color(), engine::Color(0x72 / 255.0f, 0x81 / 255.0f, 0xDA / 255.0f));
    EXPECT_FALSE(text->text().empty());

    StepSeconds(0.5f);  // the curtain's first uncover
    ASSERT_TRUE(ClickPath("UICanvas/GameMenu/AntiAddiction/btnClose"));
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(AntiAddiction::IsCloseAntiAddiction);
}

TEST_F(GameMenuTest, BannerStaysHiddenOnOtherPhones) {
    Launch();
    StepSeconds(0.15f);
    EXPECT_FALSE(Menu()->antiAddiction->gameObject()->activeSelf());
    EXPECT_FALSE(AntiAddiction::IsShowAntiAddiction);
}

TEST_F(GameMenuTest, EntryComponentsStartTheirGameOrWarn) {
    GameMenu::RegisterViewBindings();
    engine::SceneManager::RegisterScene("EntryScene", [](engine::Scene&) {
        auto canvas = engine::testing::ui::CreateCanvas("Canvas");
        auto tavo = engine::testing::ui::CreateImage("Tavo", canvas, {540, 400}, {200, 100});
        tavo->AddComponent<engine::UI::Button>();
        auto entry = tavo->AddComponent<TavoMineGameEntry>();
        entry->isSelf = true;
        entry->mineGameName = "Proj_pemto";
        auto other = engine::testing::ui::CreateImage("Other", canvas, {540, 800}, {200, 100});
        other->AddComponent<engine::UI::Button>();
        // Both clickable entries have isSelf set, yet with opposite results: a click on this one
        // starts nothing, a click on the Tavo one starts its game.
        other->AddComponent<OtherMineGameEntry>()->isSelf = true;
        // Has no Button beside the component, which is what brings up the warning checked below.
        engine::GameObject::Create("NoButton")->AddComponent<TavoMineGameEntry>()->mineGameName = "Proj_Brov3D";
    });
    engine::SceneManager::LoadScene("EntryScene");
    StepFrames(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "游戏入口的按钮未找到"));
    ASSERT_TRUE(ClickPath("Canvas/Other"));
    StepFrames(2);
    EXPECT_FALSE(log().Contains("进入到GameFrameLoad场景"));
    ASSERT_TRUE(ClickPath("Canvas/Tavo"));
    StepSeconds(0.6f);  // the curtain covers before the game starts
    EXPECT_EQ(AppSetting::MineGameName(), "Proj_pemto");
    // The way back leads to the scene that held the entry, here the hand-built one and not the
    // menu.
    EXPECT_EQ(GameFrameEntry::GameMenuSceneName(), "EntryScene");
}

// The texts must match to the character, so an edit of the prefab needs the same edit in the
// built-in copy, and the other way round.
TEST_F(GameMenuTest, BuiltInViewMatchesTheAuthoredAsset) {
    auto text = engine::File::ReadAllText((kAssets / "Resources/Views/SampleScene.prefab").string());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GameMenuScene::EmbeddedView());
}

TEST_F(GameMenuTest, PackagedViewIsLoadedFromTheResourcesBundle) {
    engine::PackOptions options;
    options.assetsRoot = kAssets;
    options.outputRoot = dataRoot().path() / "packed";
    options.games = {"DwPuzzle"};
    // Passes the name map through as plain bytes, where LaunchTest::PackRealAssets encrypts it.
    options.encryptNameMap = [](std::string_view plain) { return std::vector<uint8_t>(plain.begin(), plain.end()); };
    engine::PackReport report = engine::AssetPacker::Pack(options);
    ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors[0]);
    engine::Paths::SetStreamingAssetsPath(options.outputRoot);
    // Follows the change of path, so that the loads below look in the packed folder and reuse
    // nothing from before.
    engine::Resources::ResetForTests();
    auto asset = engine::Resources::Load<engine::ViewAsset>(GameMenuScene::ViewPath);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), GameMenuScene::EmbeddedView());
    EXPECT_TRUE(engine::Resources::Load<engine::ViewAsset>("AntiAddiction"));

    engine::SceneManager::LoadScene(GameMenuScene::SceneName);
    StepFrames(1);
    ASSERT_TRUE(Menu());
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(GameMenuTest, AMalformedViewLeavesAnEmptySceneWithAnError) {
    // The text is valid JSON but lacks "roots", so it is Build that refuses it, not the parser;
    // the logged error names the absent member.
    EXPECT_FALSE(GameMenuScene::Build(engine::Json::parse(R"({"name": "SampleScene"})")));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "roots"));
}

}  // namespace
}  // namespace GameFrame
