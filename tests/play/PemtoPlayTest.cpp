// The ball game played in the app's window loop: balls launched by a drag on the table and a
// release, a merge of equal numbers, the skin window opened from the table's 3D button and closed
// by its back button (its cells drawn), a colour ball taken for a video and launched, and the
// start boosts of a new game with their pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/root/MineGameMain.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/SkinUI.h"
#include "tests/play/AppPlay.h"

namespace play {
namespace {

using namespace Proj_pemto;
using namespace Proj_pemto::UI::MainMenu;

// The game's log line of each launch.
constexpr const char* kLaunched = "发射小球";

class PemtoPlay : public AppPlay {
protected:
    static Player::PlayerUserData& Record() { return Player::PlayerControl::I().Data(); }
    static std::string SpriteName(const engine::Ref<engine::UI::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    static Ball::BallLauncherView* Launcher() {
        return Ball::BallControl::HasInstance() ? Ball::BallControl::I().launcherView.get() : nullptr;
    }
    // Where the table camera draws a point of the world, in screen pixels.
    static engine::Vector2 OnTable(const engine::Vector3& world) {
        const engine::Vector3 p = Launcher()->tableCamera->WorldToScreenPoint(world);
        return engine::Vector2(p.x, p.y);
    }

    // A reward window that a merge opened is taken plainly, which closes it.
    void CloseRewards() {
        for (int guard = 0; guard < 5; ++guard) {
            auto reward = Window<CompoundUI>();
            if (!reward) return;
            // Its plain take shows after a few seconds; the window then closes.
            if (!RunUntil([&] { return reward->imgOnceGet && Shown(reward->imgOnceGet->gameObject()); }, 6)) return;
            RunSeconds(0.3f);
            if (!Tap(reward->imgOnceGet->gameObject())) return;
            RunUntil([] { return !Window<CompoundUI>(); }, 2);
        }
    }

    // A round lost on the line rule (a quick table can push a ball over it) is started again, as a
    // player does, by the round-end window's "no, restart"; the launches go on in the new round.
    void RestartIfTheRoundEnded() {
        auto settle = Window<GameSettleUI>();
        if (!settle) return;
        ASSERT_TRUE(RunUntil([&] { return settle->objNoRelive && Shown(settle->objNoRelive->gameObject()); }, 8))
            << "the round-end window offers no restart";
        RunSeconds(0.3f);
        ASSERT_TRUE(Tap(settle->objNoRelive->gameObject()));
        ASSERT_TRUE(RunUntil([] { return !Window<GameSettleUI>(); }, 5)) << "the round-end window stays";
        RunSeconds(1.0f);
        ASSERT_NO_FATAL_FAILURE(StartWithoutBoosts());
        CloseRewards();
    }

    // Where the channel offers start boosts a new game starts from their window: none is taken.
    void StartWithoutBoosts() {
        if (!Process::ProcessControl::I().ABProcess_IsHaveStartProp()) return;
        ASSERT_TRUE(RunUntil([] { return Window<OpenPropUI>() != nullptr; }, 3)) << "no start boosts";
        RunSeconds(0.6f);
        ASSERT_TRUE(Tap(Window<OpenPropUI>()->Get("btnStart")));
        ASSERT_TRUE(RunUntil([] { return !Window<OpenPropUI>(); }, 3)) << "the start boosts stayed";
        RunSeconds(0.5f);
    }

    void EnterGame() {
        StartApp("Proj_pemto");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil([] { return Window<MainFunUI>() && !UI()->GetUI<LoadingUI>() && MineGameMain::EnterGame; },
                             120, 8000))
            << "the main window never opened";
        RunSeconds(3.0f);
    }

    bool ReadyToLaunch() {
        auto* l = Launcher();
        // The launcher takes a touch once no window is open over the table.
        return l && l->IsReadyLaunch && !l->IsOpenUI && !Window<CompoundUI>();
    }

    // The table ball of the launch ball's number farthest up the table, if any: a ball aimed
    // there passes the line before it meets it.
    static engine::Ref<Ball::BallView> SameNumberOnTable() {
        auto* l = Launcher();
        engine::Ref<Ball::BallView> best;
        if (!l->ballPointConfig) return best;
        float farthest = -1e9f;
        for (const auto& b : Ball::BallControl::I().tableBalls()) {
            if (!b || b->ballPointId != l->ballPointConfig->id) continue;
            const float z = b->transform()->position().z;
            if (z > farthest) {
                farthest = z;
                best = b;
            }
        }
        return best;
    }

    // A drag from just ahead of the launch ball, sideways so the launcher lines up with `aimX` on
    // the table, and the release that launches.
    void Launch(float aimX) {
        ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
        ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch() || Window<GameSettleUI>(); }, 10))
            << "the launcher never got ready";
        ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
        ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch(); }, 10)) << "the launcher never got ready";
        auto* l = Launcher();
        const engine::Vector3 ball = l->ballLaunch->transform()->position();
        const engine::Vector2 from = OnTable(ball + engine::Vector3(0, 0, 1.5f));
        // The launcher moves by RotationSPL table units per screen width dragged.
        const float spl = l->RotationSPL != 0 ? l->RotationSPL : 1.0f;
        const float dx = std::clamp((aimX - ball.x) / spl, -0.4f, 0.4f) * static_cast<float>(width());
        const int before = log().CountContaining(kLaunched);
        Drag(from, from + engine::Vector2(dx, 0));
        ASSERT_TRUE(RunUntil([&] { return log().CountContaining(kLaunched) > before; }, 2)) << "the drag launched nothing";
        // As a careful player, the next ball waits until the table has come to rest.
        RunSeconds(1.0f);
        RunUntil([] { return Ball::BallControl::I().allBallStop; }, 6);
    }
};

TEST_P(PemtoPlay, FiveLaunchesByDragAMergeTheSkinWindowAndAToolBall) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    CloseRewards();
    const int merges = Record().compoundCount;
    // Each ball aimed at a table ball of its own number when there is one, as a player aims.
    for (int i = 0; i < 5; ++i) {
        auto same = SameNumberOnTable();
        const float aim = same ? same->transform()->position().x : 0.0f;
        ASSERT_NO_FATAL_FAILURE(Launch(aim)) << "launch " << i + 1;
        CloseRewards();
    }
    ASSERT_TRUE(RunUntil([&] { return Record().compoundCount > merges; }, 5)) << "five launches merged nothing";

    // The skin window from the table's 3D skin button, closed by its back button.
    CloseRewards();
    ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch() || Window<GameSettleUI>(); }, 10));
    ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
    ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch(); }, 10));
    TapAt(OnTable(Launcher()->objToolSkin->transform()->position()));
    ASSERT_TRUE(RunUntil([] { return Window<SkinUI>() != nullptr; }, 3)) << "no skin window";
    RunSeconds(0.6f);
    // Its cells are drawn: a rounded card, a padlock on the locked skins, a tick on the one in use
    // and a frame round the chosen one (not flat squares).
    {
        auto skin = Window<SkinUI>();
        ASSERT_FALSE(skin->skinItems.empty());
        int locks = 0, ticks = 0, frames = 0;
        for (const auto& [id, cell] : skin->skinItems) {
            if (!cell->viewObject || !cell->viewObject->activeSelf()) continue;
            EXPECT_EQ(SpriteName(cell->viewObject->GetComponent<engine::UI::Image>()), "btn_round");
            EXPECT_EQ(SpriteName(cell->imgLock), "icon_lock");
            EXPECT_EQ(SpriteName(cell->imgSelect), "icon_tick");
            EXPECT_EQ(SpriteName(cell->imgClick), "btn_frame");
            locks += Shown(cell->imgLock->gameObject());
            ticks += Shown(cell->imgSelect->gameObject());
            frames += Shown(cell->imgClick->gameObject());
        }
        EXPECT_GT(locks, 0) << "a new player owns every skin";
        EXPECT_EQ(ticks, 1) << "the ball set in use carries one tick";
        EXPECT_EQ(frames, 1) << "one cell is chosen";
    }
    const engine::Ref<engine::GameObject> skinView = Window<SkinUI>()->viewObject;
    ASSERT_TRUE(Tap(Window<SkinUI>()->Get("btnBack")));
    // Closed, its closing played and its view gone (its mask takes taps until then).
    ASSERT_TRUE(RunUntil([&] { return !Window<SkinUI>() && !skinView; }, 3)) << "the skin window stayed";

    // A tool ball: the colour-ball button offers one for a video; watched, it loads into the
    // launcher and a drag launches it.
    ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
    ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch(); }, 10));
    // A tap that lands while the table still counts a window as open is not taken (the launcher's
    // window flag holds until the close message); a player taps again.
    bool offered = false;
    for (int tries = 0; tries < 3 && !offered; ++tries) {
        ASSERT_TRUE(Tap(Window<MainFunUI>()->Get("btnColorBall")));
        offered = RunUntil([] { return Window<BallToolUI>() != nullptr; }, 3);
    }
    ASSERT_TRUE(offered) << "no tool offer";
    RunSeconds(0.6f);
    const engine::Ref<engine::GameObject> toolView = Window<BallToolUI>()->viewObject;
    ASSERT_TRUE(Tap(Window<BallToolUI>()->Get("btnAdGet")));
    ASSERT_TRUE(RunUntil([] { return Launcher()->launchBallType == Ball::BallType::ColorBall; }, 10))
        << "the watched video loaded no colour ball";
    // It wears the colours of its button, not one flat colour.
    {
        const auto& model = Launcher()->ballLaunch_colorBall;
        ASSERT_TRUE(RunUntil([&] { return model && model->activeInHierarchy(); }, 2)) << "the colour ball is not shown";
        auto look = model->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(look && !look->sharedMaterials.empty() && look->sharedMaterials[0]);
        auto picture = look->sharedMaterials[0]->mainTexture();
        ASSERT_TRUE(picture) << "the colour ball has no picture";
        EXPECT_NE(picture->GetPixel32(0, 0), picture->GetPixel32(picture->width() - 1, 0)) << "the colour ball is one colour";
    }
    ASSERT_TRUE(RunUntil([&] { return !Window<BallToolUI>() && !toolView; }, 3));
    ASSERT_NO_FATAL_FAILURE(Launch(0.0f));
    EXPECT_EQ(Launcher()->launchBallType, Ball::BallType::Normal) << "the tool ball stayed in the launcher";

    // A new game from the pause window opens the start boosts; both show what they give: the
    // starting ball drawn by its preview camera, and the next-ball preview's picture.
    CloseRewards();
    ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch() || Window<GameSettleUI>(); }, 10));
    ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
    ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch(); }, 10));
    ASSERT_TRUE(Tap(Window<MainFunUI>()->Get("btnPause")));
    ASSERT_TRUE(RunUntil([] { return Window<PauseUI>() != nullptr; }, 3)) << "no pause window";
    // The window takes taps once it has opened.
    RunSeconds(1.5f);
    ASSERT_TRUE(Tap(Window<PauseUI>()->Get("btnReStart")));
    if (!Process::ProcessControl::I().ABProcess_IsHaveStartProp()) {
        EXPECT_TRUE(RunUntil([] { return !Window<PauseUI>(); }, 3)) << "the restart left the pause window open";
        EXPECT_EQ(LogErrors(), "");
        return;
    }
    ASSERT_TRUE(RunUntil([] { return Window<OpenPropUI>() != nullptr; }, 3)) << "no start boosts";
    RunSeconds(0.6f);
    {
        auto boosts = Window<OpenPropUI>();
        ASSERT_TRUE(boosts->imgNumber && boosts->imgNumber->renderTexture);
        ASSERT_TRUE(UIcameraMono::I && UIcameraMono::I->CompoundBallCamera);
        const auto& camera = UIcameraMono::I->CompoundBallCamera;
        EXPECT_TRUE(camera->isActiveAndEnabled()) << "the starting ball's camera draws nothing";
        EXPECT_EQ(camera->targetTexture.get(), boosts->imgNumber->renderTexture.get());
        EXPECT_GT(UIcameraMono::I->CompoundBallPat->transform()->childCount(), 0) << "no ball before the camera";
        auto preview = boosts->viewObject->transform()->Find("obj/_preview/_icon");
        ASSERT_TRUE(preview) << "the preview boost has no picture";
        EXPECT_EQ(SpriteName(preview->gameObject()->GetComponent<engine::UI::Image>()), "icon_preview");
        ASSERT_TRUE(Tap(boosts->Get("btnStart")));
    }
    ASSERT_TRUE(RunUntil([] { return !Window<OpenPropUI>(); }, 3)) << "the start boosts stayed";
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, PemtoPlay, ::testing::ValuesIn(AllRuns()), RunName);

// The table after a launch as a new player sees it on each device, shot for the README.
class PemtoScreens : public PemtoPlay {};

TEST_P(PemtoScreens, TheTableAfterALaunchInTheDevicesLanguage) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(Launch(0.0f));
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "");
    SaveShot("Proj_pemto-play");
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, PemtoScreens, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play
