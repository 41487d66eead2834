#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "engine/assets/AssetPacker.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/launch/FrameworkServices.h"
#include "framework/launch/GameFrameLoad.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/GameRegistration.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/debug/ReportExtensionGameCustom.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/root/GearloftControllers.h"
#include "games/gearloft/root/MineGameMain.h"
#include "games/gearloft/ui/MainPanelUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

using namespace GameFrame;
using engine::LogLevel;

class GearloftStartTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        FrameworkServices::Install();
        GlobalData::isDebugBuildSource = [] { return true; };
        GameFrameLoad::RegisterScene();
        GameRootRegistry::RegisterScene([](engine::Scene&) {});
        engine::SceneManager::RegisterScene("SampleScene", [this](engine::Scene&) { ++menuScenes; });
        games::gearloft::RegisterGame();
        PackRealAssets();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        GameFrameEntry::ResetForTests();
        GameFrameHooks::ResetForTests();
        MsgDispatcher::ClearEvent();
        UpdateManager::ResetForTests();
        AppSetting::ResetForTests();
        CLog::ResetForTests();
        GlobalData::ResetForTests();
        UserDataPrefs::ResetForTests();
        LangModule::ResetForTests();
        GameFrameLoad::ResetForTests();
        PLXSDKManager::ResetForTests();
        TransitionAnima::ResetForTests();
        GameRootRegistry::Clear();
        DataManagerPool::ResetForTests();
        ConfigMgr::ResetForTests();
        ConfigRead::configRes = nullptr;
        GearloftHooks::Reset();
        ReportExtensionGameCustom::Clear();
        MineGameMain::EnterGame = false;
    }
    void PackRealAssets() {
        engine::PackOptions o;
        o.assetsRoot = std::string(PLAYBOX_SOURCE_DIR) + "/assets";
        o.outputRoot = engine::Paths::streamingAssetsPath();
        std::string key = GameConst::PLXKey();
        o.encryptNameMap = [key](std::string_view plain) {
            return XXTEAHelper::Encrypt(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()), key);
        };
        engine::PackReport report = engine::AssetPacker::Pack(o);
        ASSERT_TRUE(report.ok) << (report.errors.empty() ? "" : report.errors.front());
    }
    template <class Pred>
    bool StepUntil(Pred done, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && !done(); ++i) StepFrames(1);
        return done();
    }
    // Starts Gearloft through the loader, as the launcher does, and waits until the player is in.
    void EnterGearloft(bool firstStart = false) {
        GlobalData::IsFirstStartGame = firstStart;
        GameFrameEntry::StartGame("Proj_Gearloft", "SampleScene");
        if (firstStart) return;
        ASSERT_TRUE(StepUntil([] { return MineGameMain::EnterGame; }));
        // The loading window closes itself after the last progress step.
        ASSERT_TRUE(StepUntil([] {
            auto ui = GameFrameEntry::HaveModule<UIModule>();
            return ui && !ui->GetUI("LoadingUI");
        }));
        StepFrames(3);
    }
    // Position of the first line after `from` containing `text`, or -1.
    int LineOf(std::string_view text, int from) {
        const auto& lines = log().lines();
        for (size_t i = static_cast<size_t>(from + 1); i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    static std::filesystem::path DataFile(const std::string& model) {
        return GamePath::Instance().MineGameDataPath() + model + ".txt";
    }

    int menuScenes = 0;
};

TEST_F(GearloftStartTest, StartsUpInOrderAndLetsThePlayerIn) {
    EnterGearloft();
    const char* steps[] = {"进入到小游戏场景:", "模块注册完成", "模块Initialize完成", "OpenLoadingUI", "LoadingUIOpen",
                           "ConfigLoadOver", "初始化DataManagerPool完成", "开始游戏", "预加载完成", "显示UI"};
    int previous = -1;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const int at = LineOf(step, previous);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_FALSE(log().Contains("配置文件不存在"));
    EXPECT_FALSE(log().Contains("中有相同键"));
    auto logic = GameFrameEntry::HaveModule<MineGameLogicModule>();
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->Controllers().size(), GearloftControllerNames().size());
    EXPECT_EQ(GearloftControllerNames().size(), 30u);
    EXPECT_TRUE(Player::PlayerControl::I().ActiveUpdate());
    // A debug build offers the test panel's commands.
    EXPECT_EQ(ReportExtensionGameCustom::Functions().size(), 4u);
}

TEST_F(GearloftStartTest, ReleaseBuildRegistersNoTestPanelCommands) {
    GlobalData::isDebugBuildSource = [] { return false; };
    EnterGearloft();
    EXPECT_TRUE(ReportExtensionGameCustom::Functions().empty());
    EXPECT_FALSE(ReportExtensionGameCustom::Invoke("跳过广告", ""));
}

TEST_F(GearloftStartTest, FocusLossSavesEverythingModelsFirst) {
    EnterGearloft();
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), 25, false);
    engine().SendApplicationFocus(false);
    EXPECT_TRUE(log().Contains("数据存储完成"));
    for (const char* model : {"PlayerManager", "ModuleOpenManager", "GameStatisticsManager"}) {
        SCOPED_TRACE(model);
        EXPECT_TRUE(std::filesystem::exists(DataFile(model)));
    }
    UserDataPrefs::ResetForTests();
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_ChannelId, -1), 0);
    EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber, -1), 25);
}

TEST_F(GearloftStartTest, LeavingReturnsToTheMenuAndASecondEntryKeepsTheTables) {
    EnterGearloft();
    const int32_t reads = ConfigRead::loadStartedCount();
    // The app's own menu is the home screen.
    GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    GameFrameEntry::BackToGameGameMenu();
    ASSERT_TRUE(StepUntil([this] { return menuScenes == 1; }));
    EXPECT_TRUE(log().Contains("客户端逻辑退出完成，开始释放资源"));
    EXPECT_FALSE(MineGameMain::EnterGame);
    EXPECT_TRUE(std::filesystem::exists(DataFile("PlayerManager")));
    log().Clear();
    EnterGearloft();
    EXPECT_EQ(ConfigRead::loadStartedCount(), reads);
    EXPECT_TRUE(log().Contains("ConfigLoadOver"));
    EXPECT_TRUE(MineGameMain::EnterGame);
}

TEST_F(GearloftStartTest, FirstStartWaitsForTheTitleWindowsStartButton) {
    EnterGearloft(true);
    ASSERT_TRUE(StepUntil([] {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        return ui && ui->GetUI("MainPanelUI") && ui->GetUI("MainPanelUI")->viewObject;
    }));
    StepFrames(60);
    EXPECT_FALSE(MineGameMain::EnterGame);
    auto panel = GameFrameEntry::GetModule<UIModule>()->GetUI<UI::MainPanelUI>();
    ASSERT_TRUE(panel);
    panel->OnStartClick();
    EXPECT_TRUE(MineGameMain::EnterGame);
    EXPECT_FALSE(GlobalData::IsFirstStartGame);
}

TEST_F(GearloftStartTest, LayerRecordsParseLeniently) {
    const auto pairs = MineGameMain::ParseLayerCollisionMatrix("8,9__3_5,x_1,2,7");
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{8, 9}, {5, 0}, {1, 2}}));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
