// Every window and screen of the water-sort game opened, and every button on it tapped on the
// drawn screen, each with an effect a player sees: a window, a board, a count, a setting or a
// call to the native layer.
//
// Decorative, pressed by nothing on purpose: "imgBgSkinSelect" (the skin window's tab
// underline), "btnGetMoreCoinNoAD" (the level-end window keeps it hidden: it would pay the
// video's reward without a video). The guide window has no button.
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "native/NativeLayer.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {
namespace {

namespace ui = engine::testing::ui;

class Buttons : public DwPuzzleGameTest {
protected:
    template <class T>
    std::shared_ptr<T> WaitOpen(int frames = 120) {
        std::shared_ptr<T> window;
        StepUntil([&] { return (window = UI()->GetUI<T>()) && window->viewObject; }, frames);
        // Handlers are bound once the window has opened.
        StepFrames(5);
        return window;
    }
    template <class T>
    bool WaitClosed(int frames = 120) {
        return StepUntil([&] { return !UI()->GetUI<T>(); }, frames);
    }
    bool Shown(const GameFrame::UIObject& window, const std::string& outlet) {
        auto go = window.Get(outlet);
        return go && go->activeInHierarchy();
    }
    int Calls(const std::string& method) { return native_->CallCount(method); }
    // Pours the board's first solving move and waits for it.
    void PourOnce() {
        auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
        ASSERT_TRUE(solved.solved);
        Pour(solved.moves[0].from, solved.moves[0].to);
    }
};

TEST_F(Buttons, PlayScreen) {
    StartGame();
    auto main = Main();
    auto& level = LevelControl::I();
    const auto start = Layers();

    ASSERT_TRUE(Press(*main, "btnSetting"));
    auto settings = WaitOpen<SettingUI>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(Press(*settings, "btnContinue"));
    ASSERT_TRUE(WaitClosed<SettingUI>());

    ASSERT_TRUE(Press(*main, "btnSkin"));
    auto skins = WaitOpen<SkinUI>();
    ASSERT_TRUE(skins);
    ASSERT_TRUE(Press(*skins, "btnBack"));
    ASSERT_TRUE(WaitClosed<SkinUI>());

    // Undo, three free ones, then the video for more.
    const int free = level.curRevoNum;
    for (int i = 0; i < free; ++i) {
        PourOnce();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Press(*main, "btnRevocation"));
        EXPECT_EQ(Layers(), start) << "undo " << i;
    }
    EXPECT_EQ(level.curRevoNum, 0);
    ASSERT_TRUE(Shown(*main, "objRevAD"));
    ASSERT_TRUE(Press(*main, "imgRevADIcon"));
    EXPECT_TRUE(StepUntil([&] { return level.curRevoNum == ConfigMgr::Instance().Setting().AddRevoNumByAD; }, 600));

    // Restart puts the board back.
    PourOnce();
    ASSERT_TRUE(Press(*main, "btnRestart"));
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_EQ(Layers(), start);

    // The extra cup by video, once; then its grey button only says so.
    const size_t cups = level.cupItems.size();
    ASSERT_TRUE(Press(*main, "btnAddCup "));
    ASSERT_TRUE(StepUntil([&] { return level.cupItems.size() == cups + 1; }, 600));
    ASSERT_TRUE(StepUntil([&] { return Shown(*main, "imgAddCupGray"); }, 60));
    const int toasts = Calls("showToast");
    ASSERT_TRUE(Press(*main, "imgAddCupGray"));
    EXPECT_EQ(Calls("showToast"), toasts + 1);
    EXPECT_EQ(level.cupItems.size(), cups + 1);

    // The developer panel opens with a swipe to the right in a development build.
    ASSERT_FALSE(Shown(*main, "objTest"));
    ui::DragTouch({200, 900}, {700, 900}, 40);
    ASSERT_TRUE(StepUntil([&] { return Shown(*main, "objTest"); }, 10));
    main->testInputF->SetText("3");
    ASSERT_TRUE(Press(*main, "btnSkip"));
    ASSERT_TRUE(StepUntil([&] { return BoardReady() && level.curLevelConfig->id == 3; }, 300));
    EXPECT_EQ(level.CurLevelIndex(), 3);
    const int coins = level.CoinNum();
    ASSERT_TRUE(Press(*main, "btnCoinAdd"));
    EXPECT_EQ(level.CoinNum(), coins + 100000);
    ASSERT_TRUE(Press(*main, "btnUnlockAllSkin"));
    const auto& s = ConfigMgr::Instance().Setting();
    EXPECT_EQ(SkinControl::I().unlockSkinIds.size(), static_cast<size_t>(s.bgskinNum + s.cupSkinNum));
    main->testSpeedRatio->SetText("3");
    EXPECT_FLOAT_EQ(level.targetSpeedRatio, 3.0f);

    // Level 3 shows the challenge entry; in a challenge its exit asks first.
    ASSERT_TRUE(Shown(*main, "btnEnterChallenge"));
    ASSERT_TRUE(Press(*main, "btnEnterChallenge"));
    auto challenge = WaitOpen<ChallengeLevelUI>();
    ASSERT_TRUE(challenge);
    ASSERT_TRUE(Press(*challenge, "btnStart"));
    ASSERT_TRUE(WaitClosed<ChallengeLevelUI>());
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_TRUE(level.InChallengeModel);
    for (const char* answer : {"btnCancel", "btnExitTip"}) {
        ASSERT_TRUE(Press(*main, "btnExitChallenge"));
        ASSERT_TRUE(Shown(*main, "objTip"));
        ASSERT_TRUE(Press(*main, answer));
        EXPECT_FALSE(Shown(*main, "objTip")) << answer;
        EXPECT_TRUE(level.InChallengeModel) << answer;
    }
    ASSERT_TRUE(Press(*main, "btnExitChallenge"));
    ASSERT_TRUE(Press(*main, "btnOk"));
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_FALSE(level.InChallengeModel);
    EXPECT_EQ(level.curLevelConfig->id, 3);

    // Back to the game menu: the game ends and lets its resources go.
    ASSERT_TRUE(Press(*main, "btnBackMenu"));
    EXPECT_TRUE(StepUntil([&] { return !MineGameMain::EnterGame; }, 600));
    EXPECT_TRUE(log().Contains("客户端逻辑退出完成，开始释放资源"));
}

TEST_F(Buttons, SettingsWindow) {
    StartGame();
    auto settings = UI()->Show<SettingUI>();
    settings = WaitOpen<SettingUI>();
    ASSERT_TRUE(settings);
    // The feed ad is laid into the window's own picture and footer images.
    EXPECT_TRUE(log().Contains("信息流状态"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "InformationFlow"));
    const float volume = GameFrame::GlobalData::SoundGameVolume();
    ASSERT_TRUE(Press(*settings, "btnSoundSwift"));
    EXPECT_NE(GameFrame::GlobalData::SoundGameVolume(), volume);
    EXPECT_EQ(Shown(*settings, "imgSoundOff"), GameFrame::GlobalData::SoundGameVolume() < 0.01f);
    const int vibration = GameFrame::GlobalData::Vibration();
    ASSERT_TRUE(Press(*settings, "btnVibraSwift"));
    EXPECT_NE(GameFrame::GlobalData::Vibration(), vibration);
    ASSERT_TRUE(Press(*settings, "btnSkin"));
    EXPECT_TRUE(WaitOpen<SkinUI>());
    EXPECT_TRUE(WaitClosed<SettingUI>());
    UI()->GetUI<SkinUI>()->CloseSelf();
    ASSERT_TRUE(WaitClosed<SkinUI>());
    UI()->Show<SettingUI>();
    settings = WaitOpen<SettingUI>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(Press(*settings, "btnHome"));
    EXPECT_TRUE(StepUntil([&] { return !MineGameMain::EnterGame; }, 600));
    EXPECT_TRUE(log().Contains("客户端逻辑退出完成，开始释放资源"));
}

TEST_F(Buttons, SkinAndUnlockWindows) {
    StartGame();
    auto& level = LevelControl::I();
    level.SetCoinNum(1000);
    UI()->Show<SkinUI>();
    auto skins = WaitOpen<SkinUI>();
    ASSERT_TRUE(skins);
    auto& control = SkinUIControl::I();
    ASSERT_TRUE(Press(*skins, "btnBgSkinLable"));
    EXPECT_FALSE(control.isCupSkinListShow);
    ASSERT_TRUE(Press(*skins, "btnCupSkinLable"));
    EXPECT_TRUE(control.isCupSkinListShow);
    // A random unlock pays, uses the skin and shows it in the unlock window.
    ASSERT_TRUE(Press(*skins, "btnRandomUnlock"));
    EXPECT_EQ(level.CoinNum(), 1000 - ConfigMgr::Instance().Setting().UnlockCupSkinCoinNum);
    const int unlocked = SkinControl::I().CurUseCupSkinId();
    EXPECT_NE(unlocked, 1);
    auto unlock = WaitOpen<UnlockUI>();
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(Press(*unlock, "btnGet"));
    ASSERT_TRUE(WaitClosed<UnlockUI>());
    // Tapping the first (owned) cup skin's cell puts it back in use.
    ASSERT_FALSE(control.skinItems.empty());
    ui::TapAt(ui::ScreenCenterOf(control.skinItems.front()->viewObject));
    StepFrames(2);
    EXPECT_EQ(SkinControl::I().CurUseCupSkinId(), 1);
    // The coin video pays once it is watched.
    const int coins = level.CoinNum();
    ASSERT_TRUE(Press(*skins, "btnAddIconAD"));
    EXPECT_TRUE(StepUntil([&] { return level.CoinNum() == coins + ConfigMgr::Instance().Setting().AddCoinNumBgAD; }, 600));
    ASSERT_TRUE(Press(*skins, "btnBack"));
    EXPECT_TRUE(WaitClosed<SkinUI>());
}

TEST_F(Buttons, LevelEndAndChallengeWindows) {
    StartGame();
    auto& level = LevelControl::I();
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    auto settle = WaitOpen<GameSettleUI>(60);
    ASSERT_TRUE(settle);
    const int coins = level.CoinNum();
    ASSERT_TRUE(Press(*settle, "btnGetMoreCoin"));
    ASSERT_TRUE(StepUntil([&] { return !UI()->GetUI<GameSettleUI>(); }, 600)) << "the video never paid";
    EXPECT_EQ(level.CoinNum(), coins + settle->moreCoin - settle->normalCoin);
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    settle = WaitOpen<GameSettleUI>(60);
    ASSERT_TRUE(settle);
    StepSeconds(2.2f);
    ASSERT_TRUE(Press(*settle, "texContinue"));
    ASSERT_TRUE(WaitClosed<GameSettleUI>());
    ASSERT_TRUE(StepUntil([&] { return BoardReady() && level.curLevelConfig->id == 3; }, 300));

    // The challenge window closes by its button and by a tap on its mask beside the panel, and
    // starts a tier.
    UI()->Show<ChallengeLevelUI>();
    auto closing = WaitOpen<ChallengeLevelUI>();
    ASSERT_TRUE(closing);
    ASSERT_TRUE(Press(*closing, "btnExit"));
    EXPECT_TRUE(WaitClosed<ChallengeLevelUI>());
    UI()->Show<ChallengeLevelUI>();
    closing = WaitOpen<ChallengeLevelUI>();
    ASSERT_TRUE(closing);
    ui::TapAt({engine::Screen::width() / 2.0f, 40.0f});
    EXPECT_TRUE(WaitClosed<ChallengeLevelUI>());
    UI()->Show<ChallengeLevelUI>();
    auto window = WaitOpen<ChallengeLevelUI>();
    ASSERT_TRUE(Press(*window, "btnStart"));
    ASSERT_TRUE(StepUntil([&] { return BoardReady() && level.InChallengeModel; }, 300));
    // A won tier: continue plays the next one, and after the last only back shows.
    auto& challenge = ChallengeLevelControl::I();
    for (int tier = 0; tier < 3; ++tier) {
        PlayBoardBySolver();
        ASSERT_FALSE(HasFatalFailure());
        auto won = WaitOpen<ChallengeSucceedUI>(60);
        ASSERT_TRUE(won);
        StepFrames(2);
        EXPECT_EQ(static_cast<int>(challenge.CurChallengeLevelType()), tier + 1);
        if (tier < 2) {
            EXPECT_FALSE(Shown(*won, "btnBack"));
            ASSERT_TRUE(Press(*won, "btnContinue"));
            ASSERT_TRUE(WaitClosed<ChallengeSucceedUI>());
            ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
            EXPECT_TRUE(level.InChallengeModel);
        } else {
            EXPECT_FALSE(Shown(*won, "btnContinue"));
            ASSERT_TRUE(Press(*won, "btnBack"));
            ASSERT_TRUE(WaitClosed<ChallengeSucceedUI>());
            ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
            EXPECT_FALSE(level.InChallengeModel);
        }
    }
}

TEST_F(Buttons, HomeWindow) {
    StartGame();
    UI()->Show<HomeUI>();
    auto home = WaitOpen<HomeUI>();
    ASSERT_TRUE(home);
    // The legal, share and feedback buttons act through their native feature.
    for (const char* outlet : {"btnShare", "btnFeedBack", "btnGDPR", "btnArticle", "btnPivacy", "btnUserDeal"}) {
        SCOPED_TRACE(outlet);
        if (!Shown(*home, outlet)) continue;  // the native layer switched the feature off
        const size_t before = native_->Calls().size();
        ASSERT_TRUE(Press(*home, outlet));
        EXPECT_GT(native_->Calls().size(), before);
    }
    ASSERT_TRUE(StepUntil([&] { return Shown(*home, "btnStart"); }, 120));
    UI()->GetUI<MainFun_2UI>()->CloseSelf();
    ASSERT_TRUE(WaitClosed<MainFun_2UI>());
    ASSERT_TRUE(Press(*home, "btnStart"));
    EXPECT_TRUE(WaitOpen<MainFun_2UI>());
    EXPECT_TRUE(WaitClosed<HomeUI>());
}

}  // namespace
}  // namespace DwPuzzle::testing
