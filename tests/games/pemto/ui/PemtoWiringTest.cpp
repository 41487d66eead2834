// The ball game as it ships: every hook installed by the game's own start-up and cleared when it
// exits, and the 3D buttons on the table answering a tap on the drawn screen.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/GameFrameHooks.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/IapControl.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/PlayHost.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/ToolBall.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SkinUI.h"
#include "native/NativeLayer.h"
#include "sdk/services/AdsManager.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"
#include "tests/support/HookCheck.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_pemto::testing {
namespace {

// Runs the ball game from its own start-up and checks the results a player would see: hooks,
// camera, tool buttons, windows, guides and the remove-ads purchase. A test enters the game first,
// because the launcher view is read from BallControl after that. Taps on the 3D buttons go through
// TapOnTable, which turns an object's world position into a screen point using the launcher's
// table camera and taps there, so the camera's placement is tested along with the button. The
// effects are then read back from shared singletons such as BallControl, SkinControl and
// PlayerControl after some frames have been stepped.
class PemtoWiring : public PemtoPlay {
public:
    // A public way in for ExpectTableView, which is a free function and so cannot call protected
    // members of the fixture.
    void EnterGameForTest() { EnterGame(); }

protected:
    // A tap on the drawn screen where the table camera shows the object.
    static bool TapOnTable(const Ref<engine::GameObject>& go) {
        // A missing object, launcher or camera gives false instead of a crash, so the caller's
        // ASSERT_TRUE reports it at the tap that could not be made.
        auto* launcher = BallControl::I().launcherView.get();
        if (!go || !launcher || !launcher->tableCamera) return false;
        const engine::Vector3 p = launcher->tableCamera->WorldToScreenPoint(go->transform()->position());
        // A point behind the camera still projects to some x and y, so the depth has to be checked
        // before those two are used as a tap position.
        if (p.z <= 0) return false;
        engine::testing::ui::TapAt(engine::Vector2(p.x, p.y));
        return true;
    }
};

// Checks both ends of a hook's life: none of the listed owners may have an empty hook while the
// game runs, and the game's own must be gone after the return to the menu.
TEST_F(PemtoWiring, StartingTheGameAsTheAppDoesInstallsEveryHookItUsesAndLeavingClearsThem) {
    namespace HookOwner = GameFrame::HookOwner;
    EnterGame();
    EXPECT_TRUE(engine::testing::NoEmptyHooks({PemtoWindows::Owner, HookOwner::App, HookOwner::RunningGame}));
    // The play logic reaches the root through the root's own host, not the local stand-in.
    EXPECT_FALSE(PlayHost::Local());
    // Back to the app's menu: nothing of this game is left to be called inside the next one.
    GameFrame::GameFrameHooks::Current().isGameHomeVorixEngine = [] { return true; };
    // The menu scene's name and the hook above have to be in place before the call that goes back,
    // since that call starts the scene change.
    GameFrame::GameFrameEntry::SetGameMenuSceneName("SampleScene");
    GameFrame::GameFrameEntry::BackToGameGameMenu();
    // The return takes a number of frames, so the hooks are looked at only once a menu scene has
    // been counted.
    ASSERT_TRUE(StepUntil([this] { return menuScenes > 0; }, 600)) << "never returned to the menu";
    // The App owner was checked above but is left out here: the app goes on running after the game
    // exits, so its hooks may stay installed.
    EXPECT_TRUE(engine::testing::NoInstalledHooks({PemtoWindows::Owner, HookOwner::RunningGame}));
}

TEST_F(PemtoWiring, SkinButtonOnTheTableOpensTheSkinWindowAndTheCameraMovesBack) {
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher);
    ASSERT_TRUE(LevelControl::I().IsCompleteUpTarget);
    // Taken before the tap, as the camera then moves. Only its y is compared later, to show that
    // the move keeps the height.
    const engine::Vector3 rest = launcher->tableCamera->transform()->position();
    ASSERT_TRUE(TapOnTable(launcher->objToolSkin));
    // The window opening and the camera's move are spread over frames, and both must be finished
    // before the checks below.
    StepFrames(40);
    ASSERT_TRUE(Open<SkinUI>()) << "the 3D skin button opens the skin window";
    EXPECT_NEAR(launcher->tableCamera->transform()->position().z, -82, 0.1f);
    EXPECT_NEAR(launcher->tableCamera->transform()->position().y, rest.y, 1e-3f);
}

// The table camera after entering the game on a w x h screen: its field of view, how far it
// moved along z, and the whole table inside the picture.
void ExpectTableView(PemtoWiring& t, int w, int h, float fov, float dz) {
    // The resolution is set before the game is entered, so that the camera is adapted to this
    // screen and not to the one before it.
    engine::Screen::SetResolution(w, h);
    t.EnterGameForTest();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher && launcher->tableCamera);
    EXPECT_NEAR(launcher->tableCamera->fieldOfView, fov, 0.005f);
    // The resting z is measured from -24. With dz 0.587 it must be about -23.413, and with dz 0 it
    // stays at -24. The stored resting place is checked, not just the camera's present position,
    // because it is the value that must carry the adaptation.
    EXPECT_NEAR(launcher->tableCameraPos.z - (-24.0f), dz, 0.001f) << "the resting place is the adapted one";
    // The table is a flat rectangle at y 0, so with its four corners inside the picture everything
    // between them is inside too.
    const float hw = BallControl::kTableHalfWidth;
    for (const engine::Vector3& corner :
         {engine::Vector3(-hw, 0, BallControl::kTableNearZ), engine::Vector3(hw, 0, BallControl::kTableNearZ),
          engine::Vector3(-hw, 0, BallControl::kTableFarZ), engine::Vector3(hw, 0, BallControl::kTableFarZ)}) {
        const engine::Vector3 p = launcher->tableCamera->WorldToScreenPoint(corner);
        EXPECT_TRUE(p.x >= 0 && p.x <= static_cast<float>(w) && p.y >= 0 && p.y <= static_cast<float>(h))
            << "table corner " << corner.x << "," << corner.z << " off the screen at " << p.x << "," << p.y;
    }
}

// 1080 by 2160 has a width to height ratio of 0.5, narrower than the 0.5625 of 720 by 1280, so the
// field of view grows from 60 to 61.76.
TEST_F(PemtoWiring, TableCameraWidensOnA1080By2160Screen) { ExpectTableView(*this, 1080, 2160, 61.76f, 0.587f); }

// This is the shape with no adaptation: the field of view stays 60 and the resting z stays -24.
TEST_F(PemtoWiring, TableCameraKeepsItsViewAt16By9) { ExpectTableView(*this, 720, 1280, 60, 0); }

TEST_F(PemtoWiring, ToolButtonsOnTheTableLoadTheirToolBall) {
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher);
    Record().levelId = 5;  // both tools open
    // One ball of each tool is put straight into the player's data, so the message below has to
    // follow these writes for the table to show the new state.
    auto& balls = BallControl::I().ballMgr->GetUserBallData();
    balls.tool_colorBall = 1;
    balls.tool_brekeBall = 1;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::RefreshToolStatus);
    StepFrames(30);
    // The launcher must be ready before the first tap, or a failure to load the tool ball could
    // come from the launcher's state and not from the button.
    ASSERT_TRUE(launcher->IsReadyLaunch);
    struct Case {
        Ref<engine::GameObject> button;
        Ball::BallType kind;
    } cases[] = {{launcher->objToolColor, Ball::BallType::ColorBall}, {launcher->objToolBrake, Ball::BallType::ExplodeBall}};
    // The cases run in one game without a reset, so the second tap also covers changing from a
    // loaded colour ball to an explode ball.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->name());
        // The sound list keeps growing during the game, so a new sound is recognised by comparing
        // its length before and after the tap.
        const size_t sounds = PlayFx::Sounds().size();
        ASSERT_TRUE(TapOnTable(c.button));
        StepFrames(10);
        EXPECT_EQ(launcher->launchBallType, c.kind);
        EXPECT_GT(PlayFx::Sounds().size(), sounds) << "the button sound";
        EXPECT_TRUE(BallControl::I().tableBalls().empty()) << "a tap on a button launches nothing";
    }
}

}  // namespace
}  // namespace Proj_pemto::testing

namespace Proj_pemto::testing {
namespace {

// Follows a purchase from the button on the play screen to the native call that removes the ads,
// and then to the hidden offer.
TEST_F(PemtoWiring, RemoveAdsIsBoughtThroughTheStandInWithTheShippedTables) {
    EnterGame();
    // The ads must still be on at the start, or the purchase would have nothing to change.
    ASSERT_FALSE(GameFrame::AdsManager::IsOpenRemoveAds());
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(main);
    ASSERT_TRUE(Tap(main, "btnIapRemoveAD")) << "the remove-ads button is on the play screen";
    ASSERT_TRUE(StepUntil([this] { return native_->CallCount("setRemoveAdsStatic") > 0; }, 300))
        << "the purchase never removed the ads";
    // The ten extra frames give a repeated call time to appear, so the count of exactly one also
    // rules out a purchase handled twice.
    StepFrames(10);
    EXPECT_EQ(native_->CallCount("setRemoveAdsStatic"), 1);
    // Either outcome passes: the offer object is gone, or it is still there but switched off.
    auto offer = Outlet(main, "objIapRemoveAD");
    EXPECT_TRUE(!offer || !offer->activeSelf()) << "the offer hides once bought";
}

}  // namespace
}  // namespace Proj_pemto::testing

namespace Proj_pemto::testing {
namespace {

// Reads the colour of the first shared material on the table surface. A missing object, renderer
// or material gives the clear colour; if both reads in the test below failed that way, they would
// be equal and its last check would fail.
engine::Color FeltColour() {
    auto look = engine::GameObject::Find("table_plane_look");
    if (!look) return engine::Color::clear();
    auto renderer = look->GetComponent<engine::MeshRenderer>();
    return renderer && !renderer->sharedMaterials.empty() && renderer->sharedMaterials[0]
               ? renderer->sharedMaterials[0]->color()
               : engine::Color::clear();
}

TEST_F(PemtoWiring, ChangingTheTableSkinInTheSkinWindowChangesTheTableOnScreen) {
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher);
    const engine::Color before = FeltColour();
    // The starting look is pinned to 1 so that the 2 expected at the end proves a change.
    EXPECT_EQ(Skin::SkinControl::I().tableLookType, 1);
    // The player owns the second table skin.
    Skin::SkinControl::I().skinMgr->playerSkinData[2002].isUnlock = true;
    ASSERT_TRUE(TapOnTable(launcher->objToolSkin));
    StepFrames(40);
    auto skins = Open<SkinUI>();
    ASSERT_TRUE(skins);
    ASSERT_TRUE(Tap(skins, "btnTable"));
    StepFrames(10);
    // The cells stand apart, so a tap picks one.
    std::vector<engine::Vector2> centres;
    // Each centre is compared with all the earlier ones. Cells closer than 50 pixels could
    // overlap, and the tap below might then pick a different skin.
    for (const auto& [id, cell] : skins->skinItems) {
        const engine::Vector2 c = engine::testing::ui::ScreenCenterOf(cell->viewObject);
        for (const auto& other : centres) EXPECT_GT((c - other).magnitude(), 50.0f) << "skin " << id;
        centres.push_back(c);
    }
    auto item = skins->skinItems.find(2002);
    ASSERT_NE(item, skins->skinItems.end());
    ASSERT_TRUE(item->second->viewObject && item->second->viewObject->activeInHierarchy());
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(item->second->viewObject));
    StepFrames(10);
    // The choice is recorded while the window is still open; the look of the table itself is
    // checked after the window has closed.
    EXPECT_EQ(Skin::SkinControl::I().TopciSkinId(), 2002);
    ASSERT_TRUE(Tap(skins, "btnBack"));
    StepFrames(60);
    EXPECT_FALSE(Open<SkinUI>());
    EXPECT_EQ(Skin::SkinControl::I().tableLookType, 2) << "the table in use after the window closes";
    const engine::Color after = FeltColour();
    // Only red, green and blue are compared, so a change in alpha alone would not count as a new
    // colour.
    EXPECT_FALSE(after.r == before.r && after.g == before.g && after.b == before.b) << "the felt changed colour";
}

}  // namespace
}  // namespace Proj_pemto::testing

namespace Proj_pemto::testing {
namespace {

// Walks the whole skin guide in the player's order: pass window, reward window, table button,
// guide skin. Each step opens the window that the next one needs, so they cannot be reordered.
TEST_F(PemtoWiring, SkinGuideAfterLevelTwoLeadsThroughTheTablesSkinButtonToItsEnd) {
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher);
    Record().levelId = 3;  // level 2 has just been passed
    ASSERT_TRUE(Process::ProcessControl::I().ABProcess_LevelPass_ShowReward());
    StepFrames(60);
    auto pass = Open<PassLevelUI>();
    ASSERT_TRUE(pass);
    // The reward is collected by a direct call, not a tap; the guide's own steps after it are done
    // with taps.
    pass->GetReward();
    StepFrames(30);
    auto reward = Open<RewardUI>();
    ASSERT_TRUE(reward);
    ASSERT_TRUE(Player::PlayerControl::I().IsStartSkinGuide());
    ASSERT_TRUE(Tap(reward, "btnUseSkin")) << "the guide's use button";
    ASSERT_TRUE(StepUntil([] { return Open<GuideUI>() != nullptr; }, 200)) << "the guide points at the skin button";
    ASSERT_TRUE(TapOnTable(launcher->objToolSkin));
    StepFrames(40);
    auto skins = Open<SkinUI>();
    ASSERT_TRUE(skins) << "the guided tap opens the skin window";
    // The skin to tap comes from the game's settings, so the test follows a change of the
    // configured guide skin.
    const int guideSkin = ConfigMgr::Instance().settingConfig.GuideSkinID;
    auto item = skins->skinItems.find(guideSkin);
    ASSERT_NE(item, skins->skinItems.end());
    ASSERT_TRUE(StepUntil([] { return Open<GuideUI>() != nullptr; }, 60)) << "the guide points at the guide skin";
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(item->second->viewObject));
    StepFrames(30);
    // The two flags must change together: the guide counts as completed and no longer counts as
    // started.
    EXPECT_TRUE(Player::PlayerControl::I().SkinGuideIsCom());
    EXPECT_FALSE(Player::PlayerControl::I().IsStartSkinGuide());
    EXPECT_FALSE(Open<GuideUI>()) << "the guide is over";
}

}  // namespace
}  // namespace Proj_pemto::testing

namespace Proj_pemto::testing {
namespace {

TEST_F(PemtoWiring, ExplodeBallGuideShowsItsMaskAndFingerAndHidesTheCountOnItsLevel) {
    EnterGame();
    auto* launcher = BallControl::I().launcherView.get();
    ASSERT_TRUE(launcher && launcher->tableCamera->transform()->childCount() > 0);
    // The mask is found by position, as the camera's first child, so another child placed before
    // it would be taken for the mask.
    auto mask = launcher->tableCamera->transform()->GetChild(0)->gameObject();
    auto count = launcher->objToolBrake->transform()->Find("objCount")->gameObject();
    auto finger = launcher->objToolBrake->transform()->Find("ImgFinger")->gameObject();
    Record().levelId = ConfigMgr::Instance().settingConfig.tool_brakeBall_openLevel;
    // Switched on first, so that finding it off afterwards proves the message hid it.
    count->SetActive(true);
    // The boxed bool starts the guide with true and ends it with false. No frame is stepped before
    // the checks, so the handlers must do their work inside SendMessage.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Tool, {engine::Box(true)});
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_FALSE(count->activeSelf());
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_FALSE(mask->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << "the mask is drawn";
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Guide_MainUI_Tool, {engine::Box(false)});
    EXPECT_FALSE(mask->activeSelf());
}

}  // namespace
}  // namespace Proj_pemto::testing
