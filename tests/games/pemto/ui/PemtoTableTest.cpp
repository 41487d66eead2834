// The ball game's table as the player meets it, through the game's own start-up and packaged
// assets: launches dragged and released on the drawn screen, the launch flash, a merge into the
// target ball, the target raise with its clip, the table scene of each table skin, the table picture, the
// super-ball preview, and two games played through to the skin window.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/EffectModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/PlaneView.h"
#include "games/pemto/logic/Text3D.h"
#include "games/pemto/root/SceneAdapt.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/SkinUI.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_pemto::testing {
namespace {

using Ball::BallControl;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using namespace UI::MainMenu;

class PemtoTable : public PemtoPlay {
protected:
    static Ball::BallLauncherView& Launcher() { return *BallControl::I().launcherView; }
    // Where a world point is drawn on the screen.
    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 p = Launcher().tableCamera->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    static bool TapOnTable(const Ref<engine::GameObject>& go) {
        if (!go) return false;
        const Vector3 p = Launcher().tableCamera->WorldToScreenPoint(go->transform()->position());
        if (p.z <= 0) return false;
        engine::testing::ui::TapAt(Vector2(p.x, p.y));
        return true;
    }
    // Waits for the launcher to hold a ball, then drags from the loaded ball by `pixels` across
    // the screen and lets go; true when a ball left the launcher.
    bool DragAndRelease(float pixels = 0) {
        if (!StepUntil([] { return Launcher().IsReadyLaunch && Launcher().CanLaunch; }, 600)) return false;
        StepFrames(15);  // the loaded ball has grown to its size
        const size_t before = BallControl::I().tableBalls().size();
        const Vector2 from = OnScreen(Launcher().LaunchBallPosition());
        engine::testing::ui::DragTouch(from, from + Vector2(pixels, 0), 6);
        StepFrames(2);
        return BallControl::I().tableBalls().size() > before;
    }
    // A resting ball of `number` on the table at (x, z).
    static Ref<Ball::BallView> PlaceBall(int number, float x, float z) {
        auto& c = BallControl::I();
        auto v = c.GetBall();
        v->Init(number, Vector3(x, c.GetBallScale(number), z));
        c.tableBalls().push_back(v);
        return v;
    }
    static engine::Color ColourOf(const Ref<engine::GameObject>& go) {
        auto r = go ? go->GetComponent<engine::MeshRenderer>() : Ref<engine::MeshRenderer>();
        return r && !r->sharedMaterials.empty() && r->sharedMaterials[0] ? r->sharedMaterials[0]->color() : engine::Color::clear();
    }
    static bool Same(const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
    }
    // The authored table scene of a table skin's art set.
    static nlohmann::json TableScene(int objType) {
        char name[64];
        std::snprintf(name, sizeof name, "/assets/Proj_pemto/Scene/MainPlay_Cartoon_%02d.vorix", objType);
        std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    static engine::Color Hex(const std::string& text) {
        engine::Color c;
        EXPECT_TRUE(engine::UI::ViewContext::ReadColor(nlohmann::json(text), c)) << text;
        return c;
    }
    // The table as the player sees it now: the felt colour and the scene its dress came from.
    static std::pair<engine::Color, std::string> TableLook() {
        auto table = engine::GameObject::Find("objTable");
        auto felt = table ? table->transform()->Find("table_plane/table_plane_look") : Ref<engine::Transform>();
        auto dress = table ? table->transform()->Find("TableDress") : Ref<engine::Transform>();
        std::string scene = dress && dress->childCount() > 0 ? dress->GetChild(0)->gameObject()->name() : "";
        return {ColourOf(felt ? felt->gameObject() : Ref<engine::GameObject>()), scene};
    }
    // The start balls of a new game fall and merge; their merge rewards come up and are taken.
    void SettleAndTakeRewards() {
        StepFrames(400, 0.02f);
        while (auto reward = Open<CompoundUI>()) {
            reward->CloseSelf();
            StepFrames(60);
        }
    }
    static void Run(engine::Routine routine) { GameFrame::UpdateManager::Instance()->StartCoroutine(std::move(routine)); }
};

// The scene's own components sit where the game puts them: the table plane's pointer view, the
// touch area's trigger pinned to the stretched area, the table's look lists on the scene view,
// the 3D buttons' colliders sized to their models and the preview textures' multisampling.
TEST_F(PemtoTable, ThePlaySceneCarriesItsSceneComponents) {
    EnterGame();
    auto plane = engine::GameObject::Find("table_plane");
    ASSERT_TRUE(plane);
    EXPECT_TRUE(plane->GetComponent<Ball::PlaneView>());

    auto area = engine::GameObject::Find("objTouchCollider");
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->GetComponent<StaticColliderMono>());
    ASSERT_TRUE(area->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(area->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(area->GetComponent<TableTouchAdapt>() == nullptr && area->transform()->parent()->GetComponent<TableTouchAdapt>());
    area->transform()->SetLocalPosition(Vector3(0, 3, 0));
    area->transform()->SetLocalScale(Vector3(2, 2, 2));
    StepFrames(2, 0.02f);
    EXPECT_EQ(area->transform()->localPosition(), Vector3(0, 0, 0)) << "pinned back to its parent each fixed step";
    EXPECT_EQ(area->transform()->localScale(), Vector3(1, 1, 1));

    auto lists = BallControl::I().sceneView->GetComponent<SetBallMat>();
    ASSERT_TRUE(lists);
    EXPECT_FALSE(lists->mats.empty());
    EXPECT_FALSE(lists->obj.empty());

    for (const auto& button : {Launcher().objToolSkin, Launcher().objToolColor, Launcher().objToolBrake}) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->name());
        auto colliders = button->GetComponents<engine::Collider>();
        ASSERT_EQ(colliders.size(), 1u) << "one box, made when the button starts";
        auto box = colliders[0].As<engine::BoxCollider>();
        ASSERT_TRUE(box);
        // As large as the largest model along each axis: the button's base and the ball on it.
        auto model = button->transform()->Find("obj");
        ASSERT_TRUE(model);
        const Vector3 ball = model->GetComponent<engine::MeshRenderer>()->bounds().size();
        EXPECT_GE(box->size.x, 2.4f - 1e-3f);
        EXPECT_GE(box->size.z, 2.4f - 1e-3f);
        EXPECT_GE(box->size.y, ball.y - 1e-3f);
    }

    ASSERT_TRUE(UIcameraMono::I);
    EXPECT_EQ(UIcameraMono::I->RimgTaskBall()->antiAliasing(), 4);
    EXPECT_EQ(UIcameraMono::I->RimgCompoundBall()->antiAliasing(), 4);
    EXPECT_EQ(UIcameraMono::I->RimgTaskBall()->width(), 200);
}

TEST_F(PemtoTable, EachTableSkinLoadsItsOwnSceneAndTheTableWearsIt) {
    EnterGame();
    auto& skins = Skin::SkinControl::I();
    struct Case {
        int skinId;
        int objType;
    };
    for (const Case& c : {Case{2002, 2}, Case{2001, 1}}) {
        SCOPED_TRACE(c.skinId);
        if (c.skinId == 2002) {
            // What the start-up showed: the table skin in use.
            EXPECT_EQ(TableLook().second, "MainPlay_Cartoon_01");
        }
        Run(skins.ShowTopicSceneIEnumerator(c.skinId));
        StepFrames(20);
        const nlohmann::json scene = TableScene(c.objType);
        ASSERT_TRUE(scene.is_object());
        const nlohmann::json& look = scene["objects"][0]["table"];
        const auto [felt, name] = TableLook();
        EXPECT_EQ(name, "MainPlay_Cartoon_0" + std::to_string(c.objType));
        EXPECT_TRUE(Same(felt, Hex(look["felt"]))) << "the felt of the table scene";
        auto dress = engine::GameObject::Find("objTable")->transform()->Find("TableDress");
        ASSERT_TRUE(dress);
        EXPECT_EQ(dress->childCount(), 1 + static_cast<int>(look["decor"].size())) << "its markings, and only its own";
        EXPECT_EQ(skins.tableLookType, c.objType);
        EXPECT_EQ(engine::SceneManager::GetSceneByName(name), nullptr) << "the table scene is let go once built";
    }
    // Two tables asked for at once (quick taps in the skin window): the one asked for last stays on.
    Run(skins.ShowTopicSceneIEnumerator(2002));
    Run(skins.ShowTopicSceneIEnumerator(2001));
    StepFrames(20);
    EXPECT_EQ(TableLook().second, "MainPlay_Cartoon_01");
    // The table keeps its length for the top balls merged, whatever its skin.
    const auto* row = ConfigMgr::Instance().dicTableLengtht.begin()->second.get();
    EXPECT_NEAR(engine::GameObject::Find("objTable")->transform()->localScale().z, row->scaleZ, 1e-4);
}

TEST_F(PemtoTable, SceneViewStartPutsThePictureInUseOnTheTable) {
    EnterGame();
    auto& skins = Skin::SkinControl::I();
    ASSERT_TRUE(skins.table_picture);
    ASSERT_TRUE(skins.table_picture->sprite) << "the picture routine ran when the scene view started";
    EXPECT_EQ(skins.table_picture->sprite.get(), skins.GetPictureMat(0).get());
    EXPECT_EQ(skins.table_picture->sprite->name(), "Textures/Picture/pic_01.png");
    ASSERT_TRUE(skins.table_plane);
    auto col = skins.table_plane->GetComponent<engine::Collider>();
    ASSERT_TRUE(col);
    EXPECT_EQ(col->sharedMaterial.get(), BallControl::I().planePhysicMat.get()) << "the felt plays on the table's material";
}

TEST_F(PemtoTable, SuperBallPreviewDressesTheLoadedBallInItsShellAndGoingBackUndoesIt) {
    EnterGame();
    auto& skins = Skin::SkinControl::I();
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch; }, 300));
    auto loaded = Launcher().ballLaunch;
    const engine::Color ballLook = ColourOf(loaded);
    const std::string number = Launcher().ballPointConfig->point;
    Run(skins.ShowSuperBallIEnumerator(4002));
    StepFrames(10);
    const int objType = ConfigMgr::Instance().dicSkin.at(4002)->objType;
    ASSERT_TRUE(skins.superBallModels.count(objType));
    const engine::Color shell = ColourOf(skins.superBallModels[objType]);
    EXPECT_TRUE(Same(ColourOf(loaded), shell)) << "the loaded ball wears the super ball";
    EXPECT_FALSE(Same(shell, ballLook));
    auto texts = loaded->GetComponentsInChildren<Text3D>(true);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text(), number) << "its number stays";
    Run(skins.ReBackSkin());
    StepFrames(20);
    EXPECT_TRUE(Same(ColourOf(loaded), ballLook)) << "back in the ball skin in use";
}

TEST_F(PemtoTable, LaunchFlashFacesTheLaunchHeading) {
    EnterGame();
    auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    ASSERT_TRUE(fx);
    struct Case {
        Vector3 direction;
        float heading;
    };
    for (const Case& c : {Case{{1, 0, 1}, 45}, Case{{-1, 0, 1}, -45}, Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}}) {
        SCOPED_TRACE(c.heading);
        Launcher().ShowLaunchEffect(c.direction);
        ASSERT_FALSE(fx->LiveEffects().empty());
        auto effect = fx->LiveEffects().rbegin()->second;
        ASSERT_TRUE(effect && effect->Config);
        EXPECT_EQ(effect->Config->id, EffectDefine::Ball_Launch);
        ASSERT_TRUE(StepUntil([&] { return effect->effectObject || effect->isDisposed(); }, 30));
        ASSERT_TRUE(effect->effectObject) << "disposed before it showed";
        StepFrames(2);  // the turn follows the load on the main loop
        const Vector3 forward = effect->effectObject->transform()->rotation() * Vector3(0, 0, 1);
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f, c.heading, 0.5f)
            << effect->effectObject->transform()->localEulerAngles().y << " uid " << effect->UID;
        EXPECT_NEAR(forward.y, 0, 1e-4f);
    }
}

TEST_F(PemtoTable, ARefusedLaunchPutsTheSameBallBackAndAToolBallKeepsItsLaunch) {
    EnterGame();
    auto& c = BallControl::I();
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch; }, 300));
    const int loadedId = Launcher().ballPointConfig->id;
    const int launches = Record().launchCount;
    // Paused (the app lost focus): ball control turns the launch down.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GamePause, {engine::Box(true)});
    EXPECT_FALSE(DragAndRelease(120));
    EXPECT_TRUE(c.tableBalls().empty());
    EXPECT_EQ(Record().launchCount, launches);
    EXPECT_TRUE(Launcher().IsReadyLaunch) << "the ball is loaded again";
    EXPECT_TRUE(Launcher().ballLaunch->activeSelf());
    EXPECT_EQ(Launcher().ballPointConfig->id, loadedId);
    EXPECT_NEAR(Launcher().LaunchBallPosition().x, 0, 1e-4f) << "back in the middle";
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GamePause, {engine::Box(false)});
    // A colour ball leaves without using a launch up; a number ball uses one.
    Launcher().SetToolBall(Ball::BallType::ColorBall);
    StepFrames(20);
    ASSERT_TRUE(DragAndRelease(-80));
    EXPECT_EQ(c.tableBalls().back()->ballType, Ball::BallType::ColorBall);
    const int afterTool = Record().launchCount;
    EXPECT_GE(afterTool, launches) << "a tool ball does not use a launch up";
    ASSERT_TRUE(DragAndRelease(0));
    EXPECT_LT(Record().launchCount, afterTool + 1);
}

// A merge that makes the target moves the target on and play goes straight on: no raise shuts
// the launcher, the merged ball stays on the table, the target display shows the next target,
// and a new game shows the start target again.
TEST_F(PemtoTable, MergeIntoTheTargetMovesTheTargetOnAndPlayGoesStraightOn) {
    EnterGame();
    auto& level = LevelControl::I();
    const int target = Record().targetBallId;
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch; }, 300));
    PlacePair(target - 1, 12);
    ASSERT_TRUE(StepUntil([&] { return Record().targetBallId != target; }, 20)) << "the merge made the target";
    EXPECT_EQ(Record().targetBallId, target + 1);
    EXPECT_TRUE(level.IsCompleteUpTarget) << "a raise holds the launcher";
    const BallPointConfig* next = ConfigMgr::Instance().BallPoint(target + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(Launcher().textTargetScore->GetComponent<Text3D>()->text(), next->point);
    SettleAndTakeRewards();
    bool made = false;
    for (const auto& b : BallControl::I().tableBalls()) {
        made |= b->ballPointId == target;
        EXPECT_FALSE(b->isFly);
    }
    EXPECT_TRUE(made) << "the target ball left the table";
    EXPECT_TRUE(level.IsCompleteUpTarget);
    EXPECT_TRUE(DragAndRelease(40)) << "play goes on";
    // A new game without the start prop (as the round-end and pause windows start one) goes back
    // to the start target, and the target display shows it.
    BallControl::I().ReStart(false);
    StepFrames(5);
    EXPECT_EQ(Record().targetBallId, target);
    EXPECT_EQ(Launcher().textTargetScore->GetComponent<Text3D>()->text(), ConfigMgr::Instance().BallPoint(target)->point)
        << "the target display kept the last game's target";
}

// The target raise, where it does run: the merged ball shows in the raise clip for the clip's
// length and leaves; the table balls go up and come down onto the table, every one of them.
TEST_F(PemtoTable, TheRaisePlaysItsClipAndPutsEveryTableBallBackOnTheTable) {
    EnterGame();
    auto& level = LevelControl::I();
    ASSERT_TRUE(level.compoundBallAnima) << "the raise clip's prefab was loaded with the target display";
    const float clip = LevelControl::RaiseClipLength(level.compoundBallAnima);
    ASSERT_GT(clip, 0.5f);
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch; }, 300));
    SettleAndTakeRewards();
    const int target = Record().targetBallId;
    // Balls of numbers the table does not hold yet, so none of them merges.
    std::vector<int> numbers;
    for (int n = 1; n < target && numbers.size() < 4; ++n) {
        bool held = false;
        for (const auto& b : BallControl::I().tableBalls()) held |= b->ballPointId == n;
        if (!held) numbers.push_back(n);
    }
    ASSERT_GE(numbers.size(), 2u);
    const std::vector<std::pair<float, float>> spots = {{-5, 4}, {5, 6}, {-3, 13}, {4, 14}};
    std::vector<Ref<Ball::BallView>> others;
    for (size_t i = 0; i < numbers.size(); ++i) others.push_back(PlaceBall(numbers[i], spots[i].first, spots[i].second));
    auto merged = PlaceBall(target, 0, 8);
    StepFrames(100, 0.02f);
    std::vector<Vector3> rest;
    for (const auto& b : others) rest.push_back(b->transform()->position());
    auto raise = level.UpTargetAnima(merged);
    EXPECT_FALSE(level.IsCompleteUpTarget) << "the raise holds the launcher";
    // The merged ball flies up, then shows inside the clip's holder for the clip's length.
    int shownFrames = 0;
    float biggest = 0;
    for (int i = 0; i < 200; ++i) {
        StepFrames(1, 0.02f);
        auto parent = merged->transform()->parent();
        auto holder = parent ? parent->gameObject() : Ref<engine::GameObject>();
        if (!holder || !holder->GetComponent<engine::Animation>() || !holder->activeInHierarchy()) {
            if (shownFrames > 0) break;
            continue;
        }
        ++shownFrames;
        auto anim = holder->GetComponent<engine::Animation>();
        ASSERT_TRUE(anim);
        EXPECT_TRUE(anim->isPlaying() || shownFrames * 0.02f >= clip - 0.1f);
        biggest = std::max(biggest, holder->transform()->localScale().x);
        EXPECT_EQ(holder->GetComponentsInChildren<Ball::BallView>(true).size(), 1u) << "the merged ball is inside";
        if (shownFrames == 1) {
            EXPECT_NEAR(LevelControl::RaiseClipLength(holder), clip, 1e-5f) << "the instance has the clip";
        }
    }
    // The clip plays to 0.1 s before its end, then the floor shakes for 0.1 s and the holder goes.
    EXPECT_NEAR(shownFrames * 0.02f, clip, 0.07f);
    EXPECT_GT(biggest, 1.2f) << "the clip swelled the ball";
    EXPECT_FALSE(merged->transform()->parent() && merged->transform()->parent()->gameObject()->GetComponent<engine::Animation>())
        << "the ball left the holder";
    // The balls come down (at uneven frame times), the settle watch reopens the gate.
    bool lifted = false;
    for (int i = 0; i < 1200 && !level.IsCompleteUpTarget; ++i) {
        StepFrames(1, i % 3 == 0 ? 0.033f : 0.012f);
        for (size_t k = 0; k < others.size(); ++k) lifted |= others[k]->transform()->position().y > rest[k].y + 2;
    }
    ASSERT_TRUE(level.IsCompleteUpTarget) << "the settle watch never reopened the gate";
    EXPECT_TRUE(lifted) << "the table balls were not lifted";
    StepFrames(100, 0.02f);
    auto& table = BallControl::I().tableBalls();
    for (size_t i = 0; i < others.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(others[i] && std::find(table.begin(), table.end(), others[i]) != table.end()) << "a table ball was lost";
        const Vector3 p = others[i]->transform()->position();
        EXPECT_NEAR(p.y, rest[i].y, 0.5f) << "not back on the table";
        EXPECT_LE(std::fabs(p.x), BallControl::kTableHalfWidth);
        EXPECT_FALSE(others[i]->isFly);
    }
    EXPECT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch && Launcher().CanLaunch; }, 120));
}

// Two games played on the drawn screen: launches dragged and released, a merge into a higher
// number, the round's end and a new game from the settle window, then the skin window opened
// from the play screen and a new table chosen there.
TEST_F(PemtoTable, TwoGamesByDragAndReleaseAMergeAndANewTableFromTheSkinWindow) {
    EnterGame();
    auto& c = BallControl::I();
    auto& d = Record();
    // Game one: the loaded ball is shot at a resting ball of its own number.
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch && Launcher().ballPointConfig; }, 300));
    const int number = Launcher().ballPointConfig->id;
    PlaceBall(number, 0, 8);
    const int merges = d.compoundCount;
    ASSERT_TRUE(DragAndRelease(0));
    ASSERT_TRUE(StepUntil([&] { return d.compoundCount > merges; }, 400)) << "the shot ball merged";
    EXPECT_GE(d.BallMaxId, number);
    bool higher = false;
    for (const auto& b : c.tableBalls()) higher |= b->ballPointId == number + 1;
    EXPECT_TRUE(higher) << "a ball of " << number + 1 << " is on the table";
    // More shots, then the last launch: the round ends once the balls have settled.
    ASSERT_TRUE(DragAndRelease(150));
    ASSERT_TRUE(DragAndRelease(-150));
    // The level's last launches (a merge gives one back, so the last may take a few shots).
    for (int shot = 0; shot < 6 && !Open<GameSettleUI>(); ++shot) {
        if (!StepUntil([] { return Launcher().IsReadyLaunch || static_cast<bool>(Open<GameSettleUI>()); }, 900)) break;
        if (Open<GameSettleUI>()) break;
        d.launchCount = 1;
        ASSERT_TRUE(DragAndRelease(shot % 2 ? 90.0f : -90.0f)) << shot;
        StepUntil([] { return static_cast<bool>(Open<GameSettleUI>()) || Launcher().IsReadyLaunch; }, 900);
    }
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Open<GameSettleUI>()); }, 300)) << "the settle window";
    EXPECT_TRUE(d.gameOver);
    StepFrames(200, 0.02f);  // the way to a new game shows after 3 s
    auto settle = Open<GameSettleUI>();
    ASSERT_TRUE(settle);
    ASSERT_TRUE(settle->objNoRelive && settle->objNoRelive->gameObject()->activeInHierarchy());
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(settle->objNoRelive->gameObject()));
    // The channel offers start props before a new game: the player starts without one.
    ASSERT_TRUE(StepUntil([] { return Open<OpenPropUI>() && Open<OpenPropUI>()->btnStart &&
                                      Open<OpenPropUI>()->btnStart->gameObject()->activeInHierarchy(); }, 300));
    StepFrames(30);
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(Open<OpenPropUI>()->btnStart->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return !Open<GameSettleUI>() && !Open<OpenPropUI>() && !d.gameOver; }, 600));
    // Game two: a fresh game, played the same way.
    SettleAndTakeRewards();
    EXPECT_EQ(d.score, 0);
    for (int shot = 0; shot < 3; ++shot) ASSERT_TRUE(DragAndRelease(shot * 60.0f - 60.0f)) << shot;
    EXPECT_FALSE(d.gameOver);
    // The skin window from the play screen's 3D skin button; the player owns the second table.
    ASSERT_TRUE(StepUntil([] { return Launcher().IsReadyLaunch; }, 300));
    Skin::SkinControl::I().skinMgr->playerSkinData[2002].isUnlock = true;
    const auto before = TableLook();
    ASSERT_TRUE(TapOnTable(Launcher().objToolSkin));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Open<SkinUI>()); }, 60));
    StepFrames(40);  // it fades in
    auto window = Open<SkinUI>();
    ASSERT_TRUE(Tap(window, "btnTable"));
    StepFrames(10);
    auto cell = window->skinItems.find(2002);
    ASSERT_NE(cell, window->skinItems.end());
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(cell->second->viewObject));
    StepFrames(20);
    EXPECT_EQ(Skin::SkinControl::I().TopciSkinId(), 2002);
    ASSERT_TRUE(Tap(window, "btnBack"));
    ASSERT_TRUE(StepUntil([] { return !Open<SkinUI>(); }, 120));
    StepFrames(30);
    const auto after = TableLook();
    EXPECT_EQ(before.second, "MainPlay_Cartoon_01");
    EXPECT_EQ(after.second, "MainPlay_Cartoon_02") << "the new table's scene dresses the table";
    EXPECT_FALSE(Same(after.first, before.first)) << "the felt the player sees changed";
}

}  // namespace
}  // namespace Proj_pemto::testing
