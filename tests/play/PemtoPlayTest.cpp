// The ball game played in the app's window loop: balls launched by a drag on the table and a
// release until equal numbers merge, the skin window opened from the table's 3D button and closed
// by its back button (its cells drawn), a colour ball taken for a video and launched, and the
// start boosts of a new game; a new player's first targets made with the developer button, the
// table kept whole at each, and the number prop sold once it starts the game higher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/debuggui/GUI.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Text3D.h"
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
        NoteMerges();
        ++restarts;
        ASSERT_TRUE(RunUntil([&] { return settle->objNoRelive && Shown(settle->objNoRelive->gameObject()); }, 8))
            << "the round-end window offers no restart";
        RunSeconds(0.3f);
        ASSERT_TRUE(Tap(settle->objNoRelive->gameObject()));
        ASSERT_TRUE(RunUntil([] { return !Window<GameSettleUI>(); }, 5)) << "the round-end window stays";
        RunSeconds(1.0f);
        ASSERT_NO_FATAL_FAILURE(StartWithoutBoosts());
        CloseRewards();
        // A new round counts its merges from zero.
        mergeBase = Record().compoundCount;
    }

    // Merges since the play began, across restarted rounds; up to date after NoteMerges.
    int merges = 0;
    int mergeBase = 0;
    int restarts = 0;
    void NoteMerges() {
        const int now = Record().compoundCount;
        if (now > mergeBase) merges += now - mergeBase;
        mergeBase = now;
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

    // Waits until the launcher takes a touch, as a player does: a merge reward that comes up
    // (whenever the merge happened) is taken, a round that ended is started again.
    void WaitReadyToLaunch() {
        for (int guard = 0; guard < 6; ++guard) {
            ASSERT_TRUE(RunUntil([&] { return ReadyToLaunch() || Window<CompoundUI>() || Window<GameSettleUI>(); }, 10))
                << "the launcher never got ready";
            if (Window<GameSettleUI>()) {
                ASSERT_NO_FATAL_FAILURE(RestartIfTheRoundEnded());
            } else if (Window<CompoundUI>()) {
                CloseRewards();
            } else {
                return;
            }
        }
        ASSERT_TRUE(ReadyToLaunch()) << "the launcher never got ready";
    }

    // A drag from just ahead of the launch ball, sideways so the launcher lines up with `aimX` on
    // the table, and the release that launches.
    void Launch(float aimX) {
        ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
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

    // Taps the developer button of that language key where the debug GUI drew it; false when the
    // last frame drew no such button.
    bool TapDeveloperButton(const char* key) {
        auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
        const std::string caption = lang ? lang->Get(key) : std::string(key);
        const auto* button = engine::DebugGUI::GUI::Find(engine::DebugGUI::ElementKind::Button, caption);
        if (!button) return false;
        // The debug GUI lays out from the top left; the screen's pixels go up.
        const engine::Rect r = button->rect;
        TapAt(engine::Vector2(r.center().x, static_cast<float>(height()) - r.center().y));
        RunSeconds(0.1f);
        return true;
    }
    // "升点" until the launcher holds `number` (one number up a tap); whether it got there.
    bool BallUpTo(int number) {
        for (int taps = 0; taps < 12; ++taps) {
            auto* l = Launcher();
            if (!l || !l->ballPointConfig) return false;
            if (l->ballPointConfig->id == number) return true;
            if (l->ballPointConfig->id > number || !TapDeveloperButton("RWM.Debug.BallUp")) return false;
        }
        return false;
    }
    // Launches balls of the number below the target onto a table ball of that number until a
    // merge makes the target: a shot with no mate on the table goes straight, the next at the
    // farthest such ball. A shot can glance off; a bounded number of shots still trips a real
    // failure. A ball left on the line can end the round; the round is then started again
    // (`restarts` counts it) and this returns, the target starting over.
    void MergeUpToTheTarget() {
        const int round = restarts;
        const int target = Record().targetBallId;
        for (int shot = 0; shot < 8; ++shot) {
            ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
            if (restarts != round) return;
            ASSERT_TRUE(BallUpTo(target - 1)) << "the developer button did not raise the launch ball to " << target - 1;
            auto same = SameNumberOnTable();
            ASSERT_NO_FATAL_FAILURE(Launch(same ? same->transform()->position().x : 0.0f)) << "shot " << shot + 1;
            RunUntil([&] { return Record().targetBallId != target || Window<GameSettleUI>(); }, 3);
            CloseRewards();
            if (restarts != round || Record().targetBallId != target) return;
        }
        FAIL() << "eight shots made no target ball";
    }

    // The number the target display shows, or empty without one.
    static std::string TargetShown() {
        auto* l = Launcher();
        auto text = l && l->textTargetScore ? l->textTargetScore->GetComponent<Text3D>() : engine::Ref<Text3D>();
        return text ? text->text() : std::string();
    }
    // The table balls that lie off the table, each as its number and position; empty when none.
    static std::string TableBallsOffTheTable() {
        std::string off;
        const float floor = Launcher()->tableHigh - 0.5f;
        for (const auto& b : Ball::BallControl::I().tableBalls()) {
            if (!b) continue;
            const engine::Vector3 p = b->transform()->position();
            if (p.y < floor || std::abs(p.x) > Ball::BallControl::kTableHalfWidth + 1 ||
                p.z < Ball::BallControl::kTableNearZ - 1 || p.z > Ball::BallControl::kTableFarZ + 1)
                off += " " + std::to_string(b->ballPointId) + "@(" + std::to_string(p.x) + "," + std::to_string(p.y) +
                       "," + std::to_string(p.z) + ")";
        }
        return off;
    }
};

TEST_P(PemtoPlay, LaunchesByDragUntilAMergeTheSkinWindowAndAToolBall) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    CloseRewards();
    mergeBase = Record().compoundCount;
    // Each ball aimed at a table ball of its own number when there is one, as a player aims.
    // Whether an aimed ball meets its mate depends on the frame times; a player keeps launching
    // until one merges, and a table that never merges still runs out of launches here.
    constexpr int kLaunches = 20;
    int launched = 0;
    while (merges == 0 && launched < kLaunches) {
        auto same = SameNumberOnTable();
        const float aim = same ? same->transform()->position().x : 0.0f;
        ASSERT_NO_FATAL_FAILURE(Launch(aim)) << "launch " << launched + 1;
        ++launched;
        RunUntil([&] { return Record().compoundCount > mergeBase; }, 1);
        NoteMerges();
        CloseRewards();
    }
    EXPECT_GT(merges, 0) << launched << " launches merged nothing";
    ASSERT_FALSE(HasFailure());

    // The skin window from the table's 3D skin button, closed by its back button.
    ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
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
    ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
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

    // A new game from the pause window opens the start boosts: the next-ball preview shows its
    // picture; the number prop is not sold to a player whose best target is still the start.
    ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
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
        // A new player's best target is the start target: the number prop would start no higher,
        // so it is not sold (neither for gold nor for a video), and no gold goes.
        const int gold = Record().gold;
        EXPECT_FALSE(Shown(boosts->btnCoinBuy ? boosts->btnCoinBuy->gameObject() : engine::Ref<engine::GameObject>())) << "the number prop is sold";
        EXPECT_FALSE(Shown(boosts->Get("btnAdBuy"))) << "the number prop is sold for a video";
        EXPECT_FALSE(Shown(boosts->imgNumber ? boosts->imgNumber->gameObject() : engine::Ref<engine::GameObject>()));
        EXPECT_EQ(Record().gold, gold);
        auto preview = boosts->viewObject->transform()->Find("obj/_preview/_icon");
        ASSERT_TRUE(preview) << "the preview boost has no picture";
        EXPECT_EQ(SpriteName(preview->gameObject()->GetComponent<engine::UI::Image>()), "icon_preview");
        ASSERT_TRUE(Tap(boosts->Get("btnStart")));
    }
    ASSERT_TRUE(RunUntil([] { return !Window<OpenPropUI>(); }, 3)) << "the start boosts stayed";
    EXPECT_EQ(LogErrors(), "");
}

// A new player's first targets made with the developer button "升点" (as in a debug version):
// each merge that makes the target leaves every other ball of the table on it, play goes straight
// on and the target display shows the next target. The start boosts of a new game sell the
// number prop only once it starts higher than the usual start target; bought, the new game
// starts at the target it showed.
TEST_P(PemtoPlay, FirstTargetsByTheDeveloperButtonKeepTheTableAndTheNumberPropStartsHigher) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
    const int startTarget = Record().targetBallId;
    ASSERT_GE(startTarget, 2);
    // The number prop starts a new game Item_Restart_target_N below the best target: it starts
    // higher than the start target from this best target on.
    const int sellingBest = startTarget + ConfigMgr::Instance().settingConfig.Item_Restart_target_N + 1;
    ASSERT_TRUE(BallUpTo(startTarget - 1)) << "no developer button raised the launch ball";
    ASSERT_NO_FATAL_FAILURE(Launch(0.0f));
    for (int made = 0; Record().MaxTargetBallId < sellingBest; ++made) {
        // A round ended on the line starts the targets over: a few more are allowed for that.
        ASSERT_LT(made, 16) << "the best target stays " << Record().MaxTargetBallId;
        SCOPED_TRACE("target " + std::to_string(Record().targetBallId));
        const int before = static_cast<int>(Ball::BallControl::I().tableBalls().size());
        mergeBase = Record().compoundCount;
        merges = 0;
        const int round = restarts;
        const int shots = log().CountContaining(kLaunched);
        const int target = Record().targetBallId;
        ASSERT_NO_FATAL_FAILURE(MergeUpToTheTarget());
        // Longer than the target raise took (the table out and back, the balls down again).
        RunSeconds(4.0f);
        CloseRewards();
        RunUntil([] { return Ball::BallControl::I().allBallStop; }, 6);
        EXPECT_TRUE(LevelControl::I().IsCompleteUpTarget) << "the launcher's gate was shut";
        EXPECT_EQ(TableBallsOffTheTable(), "") << "balls lie off the table";
        const BallPointConfig* next = ConfigMgr::Instance().BallPoint(Record().targetBallId);
        ASSERT_TRUE(next);
        EXPECT_EQ(TargetShown(), next->point)
            << "the target display does not show the target";
        if (restarts == round) {
            // Every launch adds a ball and every merge takes one: none of the table went missing.
            NoteMerges();
            const int launched = log().CountContaining(kLaunched) - shots;
            EXPECT_EQ(Record().targetBallId, target + 1);
            EXPECT_EQ(static_cast<int>(Ball::BallControl::I().tableBalls().size()), before + launched - merges)
                << "balls of the table were lost";
        }
        if (HasFailure()) return;
    }

    // A new game from the pause window: the number prop is on sale now, bought with gold.
    if (!Process::ProcessControl::I().ABProcess_IsHaveStartProp()) {
        EXPECT_EQ(LogErrors(), "");
        return;
    }
    const int startFrom = Record().MaxTargetBallId - ConfigMgr::Instance().settingConfig.Item_Restart_target_N;
    ASSERT_GT(startFrom, startTarget);
    ASSERT_NO_FATAL_FAILURE(WaitReadyToLaunch());
    ASSERT_TRUE(Tap(Window<MainFunUI>()->Get("btnPause")));
    ASSERT_TRUE(RunUntil([] { return Window<PauseUI>() != nullptr; }, 3)) << "no pause window";
    RunSeconds(1.5f);
    ASSERT_TRUE(Tap(Window<PauseUI>()->Get("btnReStart")));
    ASSERT_TRUE(RunUntil([] { return Window<OpenPropUI>() != nullptr; }, 3)) << "no start boosts";
    RunSeconds(0.6f);
    auto boosts = Window<OpenPropUI>();
    ASSERT_TRUE(Shown(boosts->btnCoinBuy ? boosts->btnCoinBuy->gameObject() : engine::Ref<engine::GameObject>())) << "the number prop is not sold";
    const BallPointConfig* shown = ConfigMgr::Instance().BallPoint(startFrom);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(boosts->textHint);
    EXPECT_NE(boosts->textHint->text().find(shown->point), std::string::npos) << boosts->textHint->text();
    if (Record().gold < 100) {
        ASSERT_TRUE(Tap(boosts->Get("btnAdBuy")));
    } else {
        const int gold = Record().gold;
        ASSERT_TRUE(Tap(boosts->btnCoinBuy->gameObject()));
        EXPECT_EQ(Record().gold, gold - 100);
    }
    ASSERT_TRUE(RunUntil([&] { return boosts->isShowLeftSelect; }, 5)) << "the number prop was not bought";
    ASSERT_TRUE(Tap(boosts->Get("btnStart")));
    ASSERT_TRUE(RunUntil([] { return !Window<OpenPropUI>(); }, 3)) << "the start boosts stayed";
    RunSeconds(1.0f);
    EXPECT_EQ(Record().targetBallId, startFrom) << "the bought prop did not start the game higher";
    EXPECT_EQ(TargetShown(), shown->point);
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
