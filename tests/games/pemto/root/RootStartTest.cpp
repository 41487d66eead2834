// The ball game started through the loader from its packaged assets, and its channel process
// choice and layer collision file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/pemto/GameRegistration.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Procedures.h"
#include "native/NativeLayer.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/app/launch/MissingConfig.h"
#include "engine/core/GameObject.h"
#include "engine/scene/QualitySettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveReads.h"

namespace Proj_pemto::testing {
namespace {

using GameFrame::EReleasePlatform;
using Process::ABChannelType;
using Process::ProcessControl;

// This state is static and would carry over from one start to the next, so the fixture clears it
// on both sides of a test.
void ResetGameState() {
    ConfigMgr::Reset();
    ProcessControl::ResetInstance();
    MineGameMain::EnterGame = false;
    GameFrame::DataManagerPool::ResetForTests();
}

// Runs the whole game from its packed assets on top of the launch fixture. SetUp only prepares:
// each test starts the game itself, so it can first change the phone's answers or take a bundle
// away.
class PemtoStart : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetGameState();
        native_ = native::NativeLayer::Install();
        // Answers of the native layer have to be in place before a test starts the game, which may
        // ask for them on its way up.
        native_->SetAnswer("isDebugVersion", true);
        games::pemto::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
    }
    void TearDown() override {
        ResetGameState();
        LaunchTest::TearDown();
    }
    // Polled while the game starts, so it has to answer in every early state: no procedure manager
    // yet, a manager that throws because it has no current procedure, and another procedure
    // running, for which the cast gives null.
    static bool InMainProcedure() {
        auto pm = GameFrame::GameFrameEntry::HaveModule<GameFrame::ProcedureManager>();
        if (!pm) return false;
        try {
            return dynamic_cast<Procedure::ProcedureStarGame*>(pm->CurrentProcedure()) != nullptr;
        } catch (const std::exception&) {
            return false;  // no procedure registered yet
        }
    }
    // The game's way back to the app's menu, as its home button takes it.
    void BackToMenu() {
        GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
        // The count is taken before leaving, so the wait below is for one more menu than there has
        // been and not for the one the game was started from.
        const int menus = menuScenes;
        GameFrame::GameFrameEntry::BackToGameGameMenu();
        // A failed ASSERT returns from this helper only. The calling test goes on and reports its
        // own checks as well.
        ASSERT_TRUE(StepUntil([&] { return menuScenes == menus + 1; }, 600)) << "the menu never came back";
        StepFrames(10);
    }
    std::shared_ptr<native::NativeLayer> native_;
};

TEST_F(PemtoStart, ThePackagedGameReachesItsMainProcedureInOrderWithoutErrors) {
    // Captured from before the start, so the lines of the loader are checked too.
    engine::testing::LogCapture log;
    GameFrame::GlobalData::MineAppName = "Proj_pemto";
    VisitLoader();
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 600)) << "the start-game procedure never ran";

    const std::vector<std::string> order = {"进入到小游戏场景:", "模块注册完成", "OpenLoadingUI", "LoadingUIOpen",
                                            "ConfigLoadOver",   "开始游戏",     "预加载完成"};
    size_t next = 0;
    // A single pass checks the order: next moves on only when a line holds the text it waits for,
    // and other lines may come between. If ConfigLoadOver came only before LoadingUIOpen, next
    // would stop at 4 and the failure would name ConfigLoadOver.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
        if (next < order.size() && line.text.find(order[next]) != std::string::npos) ++next;
    }
    // When every text was found, next equals the size and is no valid index, hence the choice in
    // the message.
    EXPECT_EQ(next, order.size()) << "missing or out of order: " << (next < order.size() ? order[next] : "");
    // The packaged tables were read: the play tables and the Android process row.
    EXPECT_FALSE(ConfigMgr::Instance().dicBallPoint.empty());
    EXPECT_EQ(ProcessControl::I().procedureConfig.id, 1);
    // The packaged layer file keeps layers 8 and 9 apart and the rest colliding.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 10));
}

// Channel tables: Android maps channels to processes 1, 2 and 4; process 4 is absent here.
class ChannelChoice : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigMgr::Reset();
        auto& t = ConfigMgr::Instance();
        // A table that does not load ends SetUp with a fatal failure, and the test body is then
        // not run.
        ASSERT_TRUE(t.LoadTable(R"([{"id":1,"noAB":1,"channelA":1,"channelB":2,"channelC":4}])", t.dicChannel));
        ASSERT_TRUE(t.LoadTable(
            R"([{"id":1,"StartBlockMode":2,"levelInsertAdMode":1,"CountRestrict":1,"OverLineIsEnd":1,"IsHaveStartTool":1,"CollectionMode":1},
                {"id":2,"StartBlockMode":1,"levelInsertAdMode":2,"CountRestrict":3,"OverLineIsEnd":2,"IsHaveStartTool":0,"CollectionMode":2},
                {"id":3,"StartBlockMode":1}])",
            t.dicChannelProcedure));
    }
    void TearDown() override {
        ConfigMgr::Reset();
        ProcessControl::ResetInstance();
    }
};

TEST_F(ChannelChoice, EveryChannelGetsARowAndUnknownOnesFallBackWithAnError) {
    // Each case follows the one channel row: -1 reads noAB and gets process 1, 1 reads channelB
    // and gets process 2, 2 reads channelC and gets process 4, which is missing. A fallback has to
    // log an error and a direct hit must not.
    struct Case {
        int channel;
        EReleasePlatform platform;
        int expectedRow;
        bool error;
    };
    const Case cases[] = {
        {-1, EReleasePlatform::RPAndroid, 1, false},
        {1, EReleasePlatform::RPAndroid, 2, false},
        {2, EReleasePlatform::RPAndroid, 1, true},   // process 4 has no row: the platform's default
        {7, EReleasePlatform::RPAndroid, 1, true},   // unknown channel: the platform's default
        {1, EReleasePlatform::RPGoogle, 1, true},    // no channel row for the platform: the first row
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the error of one fallback from counting for the next.
        engine::testing::LogCapture log;
        auto row = Process::ProcessConst::GetChannelProcedureConfig(static_cast<ABChannelType>(c.channel), c.platform);
        EXPECT_EQ(row.id, c.expectedRow) << "channel " << c.channel;
        EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.error) << "channel " << c.channel;
    }
    // An empty process table still yields a neutral row that every switch can read.
    ConfigMgr::Instance().dicChannelProcedure.clear();
    engine::testing::LogCapture log;
    ProcessControl::I().InitProcedure(ABChannelType::channelB, EReleasePlatform::RPAndroid, true);
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    // Without a row the block start is off and the level reward is on.
    EXPECT_FALSE(ProcessControl::I().ABProcess_StartBlock());
    EXPECT_TRUE(ProcessControl::I().ABProcess_LevelPass_ShowReward());
}

TEST_F(ChannelChoice, SwitchesReadTheirColumns) {
    auto& pc = ProcessControl::I();
    pc.InitProcedure(ABChannelType::NOAB, EReleasePlatform::RPAndroid, true);
    // The row alone does not start with blocks; this flag has to be set too. The first question
    // answers true and uses the flag up, so the second answers false.
    pc.ABProcess_IsReadyStartBlock = true;
    EXPECT_TRUE(pc.ABProcess_StartBlock());
    EXPECT_FALSE(pc.ABProcess_StartBlock());
    // Row 1 lowers a target of 10 to 7, while row 2 below hands it back unchanged.
    EXPECT_EQ(pc.ABProcess_StartTarget(10), 7);
    EXPECT_TRUE(pc.ABProcess_LevelPass_ShowReward());
    EXPECT_TRUE(pc.ABProcess_CountRestrictIsOpen());
    EXPECT_TRUE(pc.ABProcess_IsHaveStartProp());
    EXPECT_FALSE(pc.ABProcess_IsOpenCollection());

    // The same control is set up again, so everything read from here on must come from the new row
    // and nothing may linger from row 1.
    pc.InitProcedure(ABChannelType::channelB, EReleasePlatform::RPAndroid, true);  // row 2
    pc.ABProcess_IsReadyStartBlock = true;
    EXPECT_FALSE(pc.ABProcess_StartBlock());
    EXPECT_TRUE(pc.ABProcess_IsReadyStartBlock) << "a normal start mode leaves the flag set";
    EXPECT_EQ(pc.ABProcess_StartTarget(10), 10);
    EXPECT_FALSE(pc.ABProcess_LevelPass_ShowReward());
    // Row 2 holds 3 in CountRestrict and 2 in OverLineIsEnd, so a test for non-zero would wrongly
    // turn both switches on.
    EXPECT_FALSE(pc.ABProcess_CountRestrictIsOpen()) << "values other than 1 are off";
    EXPECT_FALSE(pc.ABProcess_OverLineIsEnd());
    EXPECT_FALSE(pc.ABProcess_IsHaveStartProp());
    EXPECT_TRUE(pc.ABProcess_IsOpenCollection());

    // An iOS review state takes row 3.
    pc.InitProcedure(ABChannelType::channelA, EReleasePlatform::RPIOS, false);
    // The only channel row names processes 1, 2 and 4, so row 3 cannot have come from a channel
    // lookup.
    EXPECT_EQ(pc.procedureConfig.id, 3);
}

TEST(LayerCollisionText, PairsIgnoreEachOtherAndBadLayersAreSkipped) {
    engine::testing::LogCapture log;
    // Pairs are split at the underscore and layers at the comma. 8,9 and x,5 and 12,13,99 are
    // applied, which makes 3. The empty piece and the lone 3 are dropped without a word, and 40,2
    // and -1,4 are dropped with an error each.
    EXPECT_EQ(MineGameMain::ApplyLayerCollisionText("8,9_x,5__3_40,2_-1,4_12,13,99"), 3);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 5)) << "a field that is not a number is layer 0";
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(12, 13)) << "fields after the second are ignored";
    // The lone 3 must not be read as a pair with itself.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 3));
    // Layer 40 must not be pulled back to 31, the highest layer, and paired with 2.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(2, 31));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(4, 4));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "layers 40 and -1 are out of range";
    // Each call replaces the whole set of pairs and does not add to it: the pair 8 and 9 from the
    // first text is gone after this one.
    EXPECT_EQ(MineGameMain::ApplyLayerCollisionText(""), 0);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9)) << "an empty file leaves all layers colliding";
}

TEST_F(PemtoStart, LanguagesComeFromTheLauncherAndTheEngineSettingsFromTheRoot) {
    using GameFrame::LocalELangLibrary;
    // This answer makes the phone an English one, so the language in use can be told from the
    // default, which is Chinese.
    native_->SetAnswer("getSystemLanguage", 0);
    const LocalELangLibrary shipped = LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW | LocalELangLibrary::EN |
                                      LocalELangLibrary::JA | LocalELangLibrary::KO;
    // The launcher's choice has to be made before the game starts, because the root takes the
    // shipped set and the default from it.
    GameFrame::LangModule::GetAPPLangType(shipped, GameFrame::ELangType::ZH_CN);
    GameFrame::GlobalData::MineAppName = "Proj_pemto";
    VisitLoader();
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 600));
    auto root = engine::GameObject::Find("MineGameMain")->GetComponent<MineGameMain>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->langLibrary, shipped);
    EXPECT_EQ(root->appDefaultLangType, GameFrame::ELangType::ZH_CN);
    // The default remains Chinese on the root while the language module runs in English, the
    // phone's language, which is among the shipped ones.
    EXPECT_EQ(GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->LangType(), GameFrame::ELangType::EN);
    // The ball game's own settings over the shared defaults.
    EXPECT_FLOAT_EQ(engine::Physics::sleepThreshold(), 0.001f);
    EXPECT_EQ(engine::Physics::gravity().y, -40.0f);
    EXPECT_EQ(engine::QualitySettings::shadowProjection(), engine::ShadowProjection::CloseFit);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowNearPlaneOffset(), 3.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(PemtoStart, MissingConfigurationBundleEndsTheLoadingWithAWayBackToTheMenu) {
    // SetUp has already packed the real assets, so the bundle is taken out again here, before the
    // start that will look for it.
    ASSERT_TRUE(GameFrame::testing::RemovePackedBundle("proj_pemto", "data/config"));
    // Started from the menu, as the launcher does, so there is a menu to go back to.
    GameFrame::GameFrameEntry::StartGame("Proj_pemto", "SampleScene");
    GameFrame::testing::ExpectMissingConfigLeadsBackToMenu<MineGameMain>(
        [&](std::function<bool()> done) { return StepUntil(done, 900); }, menuScenes);
}

// Started from the menu and left as the player leaves it: the last saves go out as the game goes
// away, and nothing of the game that has gone is asked on the way.
TEST_F(PemtoStart, LeavingTheGameBackToTheMenuLogsNoError) {
    GameFrame::GameFrameEntry::StartGame("Proj_pemto", "SampleScene");
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 600));
    StepFrames(30);
    // The capture begins once the game is running, so only the lines of leaving are checked.
    engine::testing::LogCapture log;
    BackToMenu();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    // The record went out as the game went away.
    EXPECT_TRUE(log.Contains("保存文件:UserData.txt"));
    // The log line alone would not show that the record can be read back, so the saved file is
    // read as well.
    EXPECT_FALSE(GameFrame::DataManagerHelper::ReadLocalDataFile("PlayerManager").empty());
}

// A start on the saves of an earlier run reads each save file of the game once.
TEST_F(PemtoStart, TheSecondStartReadsEachSaveFileOnce) {
    GameFrame::GameFrameEntry::StartGame("Proj_pemto", "SampleScene");
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 600));
    StepFrames(30);
    BackToMenu();

    // The first run wrote the saves and may have read them too. Counting from here leaves only the
    // reads of the second start.
    const auto before = GameFrame::DataManagerHelper::LocalReads();
    GameFrame::GameFrameEntry::StartGame("Proj_pemto", "SampleScene");
    ASSERT_TRUE(StepUntil([] { return InMainProcedure(); }, 600));
    StepFrames(30);
    EXPECT_TRUE(engine::testing::EachSaveReadOnce(before));
}

}  // namespace
}  // namespace Proj_pemto::testing
