// The ball game's smaller screens through the packaged app: skin badges refreshed once a second
// of game time, the city-game tips and their rotation, the side-task windows (progress ring,
// time text, rewards paid once), the tool video button and the moving backdrop.
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/RedDotControl.h"
#include "games/pemto/root/RedDotItemBase.h"
#include "games/pemto/ui/BgPanelView.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/TaskWindows.h"
#include "games/pemto/ui/ToolVideoBtn.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/widgets/UIVideoBtn.h"

namespace Proj_pemto::testing {
namespace {

using RedDot::RedDotControl;
using RedDot::RedDotItemBase;

// Checks the smaller screens by putting the game into a known state, letting frames pass and
// reading back what the widgets show. A test enters the game first, then changes the player
// record, the current task or the settings, opens a window with ShowWindow where it needs one, and
// steps time past the moment at which the screen should react. Frame steps are chosen against the
// game's own periods, so the length of a step matters as much as the number of frames. The record,
// the controllers and the engine's time scale are shared by the whole process; the teardown puts
// them back.
class PemtoScreens : public PemtoPlay {
protected:
    // An ASSERT that fails while a test has time paused leaves the body before the line that sets
    // the scale back to 1, so the scale is restored here, where it runs in either case.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        PemtoPlay::TearDown();
    }
    static Ref<RedDotItemBase> BadgeOn(const Ref<engine::GameObject>& host) {
        return host ? host->GetComponentInChildren<RedDotItemBase>(true) : Ref<RedDotItemBase>();
    }
    // Looks at the dot's own active flag, not at its parents. A missing badge or dot also gives
    // false, so a test must assert that the badge exists before an EXPECT_FALSE on this means
    // anything.
    static bool Shown(const Ref<RedDotItemBase>& badge) { return badge && badge->DotPrefab && badge->DotPrefab->activeSelf(); }
    // Compares by identity and counts every match, so a badge entered twice gives 2 and not just
    // "registered".
    static size_t Registered(const Ref<RedDotItemBase>& badge) {
        size_t n = 0;
        for (const auto& item : RedDotControl::I().redDotItemBases) n += item.get() == badge.get();
        return n;
    }
    // The result comes from a fresh lookup after 40 frames, not from Show, so it is null when no
    // such window is registered by then. Callers assert it before use.
    template <class T>
    std::shared_ptr<T> ShowWindow(engine::BoxArray args = {}) {
        auto w = Windows()->Show<T>(std::move(args));
        StepFrames(40);
        return Open<T>();
    }
    // Makes a task of the table current, as a started task would be, with its progress.
    static BallTask::BallTaskBase& MakeTaskCurrent(int id, int progress) {
        // The id must be in the task table: EXPECT_TRUE reports a missing row but does not stop,
        // and the row's type is read next.
        const auto* row = ConfigMgr::Instance().BallTask(id);
        EXPECT_TRUE(row) << id;
        auto& control = BallTask::BallTaskControl::I();
        // The row's type picks the task object, which has to be the current one before Init and
        // setParam can reach it through Tasking(). The progress is set last, so that it stands
        // whatever Init does.
        control.SetTasking(BallTask::BallTaskConst::GetBallTask(static_cast<BallTask::BallTaskType>(row->type)));
        control.Data().taskId = id;
        control.Tasking()->Init(id, true);
        control.Tasking()->setParam(progress);
        return *control.Tasking();
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of crashing.
    static std::string SpriteName(const Ref<engine::UI::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
};

// Each of the eleven balls of the set in use wears its own drawing (tinted by its colour), so two
// numbers never look alike but for their colour.
TEST_F(PemtoScreens, EveryBallOfTheSetWearsItsOwnPicture) {
    EnterGame();
    Skin::SkinControl& skins = Skin::SkinControl::I();
    // Follows model, renderer, first material and main texture, and gives an empty name where any
    // link is missing. The wait below relies on that to tell "not loaded yet" from a picture.
    auto picture = [&](int index) {
        auto model = skins.GetBallModel(index, skins.BallSkinId());
        auto renderer = model ? model->GetComponent<engine::MeshRenderer>() : Ref<engine::MeshRenderer>();
        if (!renderer || renderer->sharedMaterials.empty() || !renderer->sharedMaterials[0]) return std::string();
        auto texture = renderer->sharedMaterials[0]->mainTexture();
        return texture ? texture->name() : std::string();
    };
    // Pictures arrive some frames after the start. Only the last ball is polled, for at most 120
    // frames; the loop after it checks each ball on its own.
    for (int frame = 0; frame < 120 && picture(10).empty(); ++frame) StepFrames(1);
    ASSERT_FALSE(picture(10).empty()) << "the balls' pictures never loaded";
    std::set<std::string> names;
    for (int index = 0; index <= 10; ++index) {
        // Needed beside the count below: one ball without a picture adds the empty name to the
        // set, which would still hold 11 entries.
        EXPECT_FALSE(picture(index).empty()) << "ball " << index << " has no picture";
        names.insert(picture(index));
    }
    EXPECT_EQ(names.size(), 11u) << "two balls share a picture";
}

TEST_F(PemtoScreens, SkinBadgesFollowTheFreeUnlockOnceASecondOfGameTime) {
    EnterGame();
    ASSERT_TRUE(RedDotControl::I().DefaultSprite()) << "img_reddot.png is loaded at start";
    auto skinButton = BadgeOn(BallControl::I().launcherView->objToolSkin);
    ASSERT_TRUE(skinButton) << "the launcher's skin button carries a badge";
    EXPECT_EQ(Registered(skinButton), 1u);
    auto& d = Record();
    d.levelId = 1;
    // 60 frames of 0.02 s are 1.2 s, enough for one refresh of the badges at their period of a
    // second. The same step is used after each change of level below.
    StepFrames(60, 0.02f);
    EXPECT_FALSE(Shown(skinButton));
    // The table skin 2002 opens for free after level 5: only a table skin is ready.
    d.levelId = 6;
    StepFrames(60, 0.02f);
    EXPECT_TRUE(Shown(skinButton)) << "the all-skins check shows a ready table skin";
    auto picture = skinButton->DotPrefab->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture) << "a 3D badge is a sprite";
    EXPECT_TRUE(picture->sprite) << "the scene's badge carries its own picture";

    // The skin window's tab and cell badges.
    auto skin = ShowWindow<SkinUI>();
    ASSERT_TRUE(skin);
    auto ballTab = BadgeOn(skin->btnBall->gameObject());
    auto tableTab = BadgeOn(skin->btnTable->gameObject());
    ASSERT_TRUE(ballTab && tableTab);
    // The cells of table skins 2001 and 2002 are looked up in skinItems below, so the window is
    // first turned to the tab that lists them.
    skin->SwitchTab(Skin::SkinType::Topic);
    StepFrames(60, 0.02f);
    EXPECT_FALSE(Shown(ballTab));
    EXPECT_TRUE(Shown(tableTab));
    ASSERT_TRUE(skin->skinItems.count(2002) && skin->skinItems.count(2001));
    auto readyCell = BadgeOn(skin->skinItems.at(2002)->viewObject);
    auto ownedCell = BadgeOn(skin->skinItems.at(2001)->viewObject);
    ASSERT_TRUE(readyCell && ownedCell);
    EXPECT_TRUE(Shown(readyCell));
    EXPECT_FALSE(Shown(ownedCell)) << "an owned skin has nothing to unlock";
    auto dot = readyCell->DotPrefab->transform().As<engine::RectTransform>();
    ASSERT_TRUE(dot);
    EXPECT_FLOAT_EQ(dot->rect().width, 20.0f);
    EXPECT_FLOAT_EQ(dot->rect().height, 20.0f);

    // Paused game time refreshes nothing.
    d.levelId = 1;
    // Level 1 takes the free unlock away again, but the 120 frames, 2.4 s of real steps, add no
    // game time. The tab's badge must therefore keep its old state until the scale is back at 1
    // and another 1.2 s have run.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(120, 0.02f);
    EXPECT_TRUE(Shown(tableTab));
    engine::Time::SetTimeScale(1.0f);
    StepFrames(60, 0.02f);
    EXPECT_FALSE(Shown(tableTab));
    EXPECT_FALSE(Shown(skinButton));

    // Closing the window unregisters its badges.
    skin->CloseSelf();
    StepFrames(60);
    EXPECT_FALSE(Open<SkinUI>());
    // The launcher's badge is not part of the window, so it must still be listed once after the
    // window's own badges have gone.
    EXPECT_EQ(Registered(tableTab), 0u);
    EXPECT_EQ(Registered(skinButton), 1u);
}

TEST_F(PemtoScreens, BadgeSizeRegistrationAndPlacementFollowTheirTemplate) {
    EnterGame();
    auto parent = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()->GetUI<MainFunUI>()->viewObject;
    ASSERT_TRUE(parent);
    auto host = engine::GameObject::CreateUI("host", parent->transform());
    host->transform().As<engine::RectTransform>()->SetSizeDelta(engine::Vector2(100, 60));
    // The badge reads its picture, anchor, offset and check when its object becomes active. The
    // host is switched off before the component is added, so that all of them can be set first; on
    // an active host the dot would be built from the defaults.
    host->SetActive(false);
    auto own = host->AddComponent<RedDotItemBase>();
    // A picture of its own, twice as wide as high, squared to its width.
    auto texture = engine::Texture2D::Create(40, 20);
    own->DotSprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 40, 20), engine::Vector2(0.5f, 0.5f), "wide");
    own->RectAnchorType = RedDot::AnchorType::LeftBottom;
    // The 99 is there to be ignored: on a UI object the offset's x and z become the anchored
    // position (5, 7), and y plays no part.
    own->PosOffset = engine::Vector3(5, 99, 7);
    int checks = 0;
    // The listener holds a reference to the local counter, so it must not be called after this
    // test's body ends. Destroying the host at the end takes the badge off the refresh list in
    // time.
    own->CheckActionBool.AddListener("probe", [&checks](RedDotItemBase& item) {
        ++checks;
        item.SetIsShowRedDot(true);
    });
    host->SetActive(true);
    // The sprite is 40 by 20, and the dot takes the width for both sides, which gives 40 by 40.
    auto rect = own->DotPrefab->transform().As<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().width, 40.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 40.0f);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0)) << "left and bottom edges";
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(5, 7)) << "the offset's x and z";
    EXPECT_FALSE(Shown(own)) << "hidden until the first refresh";
    EXPECT_EQ(Registered(own), 1u);

    // Without a check: never registered, never shown.
    auto plain = engine::GameObject::CreateUI("plain", parent->transform());
    plain->SetActive(false);
    auto unchecked = plain->AddComponent<RedDotItemBase>();
    plain->SetActive(true);
    EXPECT_EQ(Registered(unchecked), 0u);
    StepFrames(60, 0.02f);
    // Proves that the dot came on through the listener, which is the one place that asks for it to
    // be shown.
    EXPECT_GE(checks, 1);
    EXPECT_TRUE(Shown(own));
    EXPECT_FALSE(Shown(unchecked));

    // On a 3D object the badge is a sprite at the whole offset.
    auto model = engine::GameObject::Create("model");
    model->SetActive(false);
    auto spatial = model->AddComponent<RedDotItemBase>();
    spatial->PosOffset = engine::Vector3(1, 2, 3);
    model->SetActive(true);
    EXPECT_TRUE(spatial->DotPrefab->GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(spatial->DotPrefab->transform()->localPosition(), engine::Vector3(1, 2, 3));

    // DestroyImmediate takes effect within the call, so the list is checked without stepping a
    // frame.
    engine::Object::DestroyImmediate(host);
    EXPECT_EQ(Registered(own), 0u) << "a destroyed host takes its badge off the list";
    engine::Object::DestroyImmediate(plain);
    engine::Object::DestroyImmediate(model);
}

TEST_F(PemtoScreens, CityGameTipsShowAtOnceHideAndRotate) {
    EnterGame();
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(main);
    auto icon = main->imgNeltTip;
    // The icon's parent is what gets shown and hidden, so the checks below read its flag and not
    // the icon's.
    auto display = icon->transform()->parent()->gameObject();
    EXPECT_FALSE(display->activeSelf());
    auto& tips = RedDotControl::I();
    const auto& s = ConfigMgr::Instance().settingConfig;
    // The steps below are written for a showing time of 3 s and a loop of 30 s. These asserts stop
    // the test at once if the settings change, instead of letting later checks fail without a
    // clear cause.
    ASSERT_FLOAT_EQ(s.Nelt_ShowTipTime, 3.0f);
    ASSERT_FLOAT_EQ(s.Nelt_TipsLoopTime, 30.0f);
    EXPECT_TRUE(tips.NeltTips.empty()) << "the city game was never opened: no gold tip";

    tips.AddNeltTip(NeltTipType::LevelUnlockMap);
    StepFrames(2);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(SpriteName(icon), "nelkIton");
    // 3.2 s is just past the showing time of 3 s.
    StepSeconds(3.2f, 0.05f);
    EXPECT_FALSE(display->activeSelf()) << "hidden after its showing time";

    tips.AddNeltTip(NeltTipType::GetGold);
    StepFrames(2);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(SpriteName(icon), "icon_gold_nelt");
    ASSERT_EQ(tips.NeltTips.size(), 2u);

    // Paused game time neither rotates nor hides.
    engine::Time::SetTimeScale(0.0f);
    // 40 s is longer than both the showing time and the loop, so either timer would fire here if
    // it ran on unscaled time.
    StepSeconds(40.0f, 0.1f);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(tips.NeltTips.front()->type, NeltTipType::LevelUnlockMap);
    engine::Time::SetTimeScale(1.0f);

    // The first tip is now about 32 s old. A loop counted from it would have brought a tip back at
    // 30 s and still be showing it, so a hidden display means that the wait runs from the second
    // tip.
    StepSeconds(29.0f, 0.1f);
    EXPECT_FALSE(display->activeSelf());
    // About 30.5 s after the second tip, past the loop of 30 s but well within the 3 s for which
    // the returning tip is shown.
    StepSeconds(1.5f, 0.1f);
    EXPECT_TRUE(display->activeSelf()) << "the oldest tip is shown again";
    EXPECT_EQ(SpriteName(icon), "nelkIton");
    // Showing a tip moves it from the front of the list to the back, so the gold tip is the next
    // in turn.
    EXPECT_EQ(tips.NeltTips.front()->type, NeltTipType::GetGold);
    EXPECT_EQ(tips.NeltTips.back()->type, NeltTipType::LevelUnlockMap);
}

TEST_F(PemtoScreens, GoldTipWaitsForTheLongerOfTheLoopAndTheCityGamesTime) {
    EnterGame();
    struct Case {
        int remain;
        float before, after;
    };
    // The wait is the larger of the loop, 30 s, and the stored time. A stored 5 gives 30, checked
    // at 29 and 31 s; a stored 50 gives 50, checked at 49 and 51 s.
    for (const Case& c : {Case{5, 29.0f, 31.0f}, Case{50, 49.0f, 51.0f}}) {
        SCOPED_TRACE(c.remain);
        auto& tips = RedDotControl::I();
        // OnDispose and OnInit play a new start of the controller. The flag and the stored time
        // are written between the two, so OnInit finds them, and the tip left by the first case
        // must be gone before the second begins.
        tips.OnDispose();
        Record().IsOpenGameCollection_Nelk3D = true;
        GameFrame::UserDataPrefs::SetInt(GameCollectionConst::nelt3D_pemto_RemainTime, c.remain);
        auto& fresh = RedDotControl::I();
        fresh.OnInit();
        StepSeconds(c.before, 0.1f);
        EXPECT_TRUE(fresh.NeltTips.empty());
        StepSeconds(c.after - c.before, 0.1f);
        ASSERT_EQ(fresh.NeltTips.size(), 1u);
        EXPECT_EQ(fresh.NeltTips.front()->type, NeltTipType::GetGold);
        // Another 60 s is longer than either wait, so a repeating timer would have added a second
        // tip.
        StepSeconds(60.0f, 0.5f);
        EXPECT_EQ(fresh.NeltTips.size(), 1u) << "scheduled once per start";
    }
}

TEST_F(PemtoScreens, TaskInfoDrawsTheRingAndTheTimeLeft) {
    EnterGame();
    struct Case {
        int done;
        float fill;
    };
    // An empty and a full ring: 0 of 5 fills 0 and 5 of 5 fills 1. Both ends put the marker at the
    // same point, the top of a circle of radius 90, so one expected position serves both cases.
    for (const Case& c : {Case{0, 0.0f}, Case{5, 1.0f}}) {
        SCOPED_TRACE(c.done);
        MakeTaskCurrent(2, c.done);  // merge 5 times
        auto info = ShowWindow<TaskInfoUI>();
        ASSERT_TRUE(info);
        // The ring is round: its face and its fill are discs, the fill still radial.
        EXPECT_EQ(SpriteName(info->objBG), "img_disc");
        EXPECT_EQ(SpriteName(info->imgProgress), "img_disc");
        EXPECT_EQ(info->imgProgress->type, engine::UI::Image::Type::Filled);
        EXPECT_EQ(info->imgProgress->fillMethod, engine::UI::Image::FillMethod::Radial360);
        EXPECT_EQ(info->textProgress->text(), std::to_string(c.done) + "/5");
        EXPECT_FLOAT_EQ(info->imgProgress->fillAmount(), c.fill);
        auto marker = info->imgProgressHint->transform().As<engine::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(marker.x, 0.0f, 1e-3f) << "the marker is at the top";
        EXPECT_NEAR(marker.y, 90.0f, 1e-3f);
        EXPECT_TRUE(info->textProgress->gameObject()->activeInHierarchy());
        EXPECT_TRUE(info->imgTaskCount->gameObject()->activeSelf());
        EXPECT_EQ(info->textTask->text(), "5");
        EXPECT_FALSE(info->imgTaskLevel->gameObject()->activeSelf());
        // The time left, truncated, plus one second.
        for (const auto& [left, shown] : {std::pair{0.2, "00:01"}, std::pair{60.0, "01:01"}, std::pair{59.5, "01:00"}}) {
            BallTask::BallTaskControl::I().Data().taskTime = left;
            // The text is read straight after the message with no frame between, so the window has
            // to handle it within the send.
            GameFrame::MsgDispatcher::SendMessage(GlobalEventType::BallTask_RefreshTaskTime);
            EXPECT_EQ(info->textTime->text(), shown) << left;
        }
        // The window is closed between cases so that the next one opens with the new progress.
        info->CloseSelf();
        StepFrames(60);
        ASSERT_FALSE(Open<TaskInfoUI>());
    }
    // A level task shows the level instead of the progress.
    MakeTaskCurrent(3, 0);
    auto info = ShowWindow<TaskInfoUI>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->textProgress->gameObject()->activeInHierarchy());
    EXPECT_TRUE(info->imgTaskLevel->gameObject()->activeSelf());
    EXPECT_EQ(info->textTask->text(), std::to_string(LevelControl::I().LevelId()));
}

// The revive countdown drains a round gauge: a disc face under a disc filled round.
TEST_F(PemtoScreens, ReviveCountdownIsARoundGauge) {
    EnterGame();
    auto rescue = ShowWindow<RescueUI>();
    ASSERT_TRUE(rescue);
    EXPECT_EQ(SpriteName(rescue->imgBg), "img_disc");
    EXPECT_EQ(SpriteName(rescue->imgCircle), "img_disc");
    EXPECT_EQ(rescue->imgCircle->type, engine::UI::Image::Type::Filled);
    EXPECT_EQ(rescue->imgCircle->fillMethod, engine::UI::Image::FillMethod::Radial360);
    // Read after the window's opening frames, so the countdown may already have begun. Only a drop
    // over the next second is required, not an exact amount.
    const float before = rescue->imgCircle->fillAmount();
    StepSeconds(1.0f);
    EXPECT_LT(rescue->imgCircle->fillAmount(), before) << "the countdown does not drain";
}

TEST_F(PemtoScreens, TaskRewardIsPaidOncePlainOrByVideo) {
    EnterGame();
    struct Case {
        bool video;
        const char* name;
    };
    for (const Case& c : {Case{false, "plain"}, Case{true, "video"}}) {
        SCOPED_TRACE(c.name);
        auto& task = MakeTaskCurrent(1, 1);  // gold
        // Taken before the window opens, so the difference at the end covers everything the window
        // pays.
        const int gold = Record().gold;
        auto suc = ShowWindow<TaskSucUI>();
        ASSERT_TRUE(suc);
        EXPECT_EQ(suc->textReward->text(), "+ " + std::to_string(task.energy));
        EXPECT_EQ(suc->textAdGet->text(), " +50");
        EXPECT_FALSE(suc->btnClose->gameObject()->activeSelf()) << "no plain button at first";
        StepSeconds(1.0f, 0.02f);
        EXPECT_FALSE(suc->btnClose->gameObject()->activeSelf()) << "not within 2 s of the effect";
        // With the second already stepped this makes 2.5 s, past the 2 s after which the plain
        // button appears.
        StepSeconds(1.5f, 0.02f);
        ASSERT_TRUE(suc->btnClose->gameObject()->activeSelf());
        if (c.video) {
            WatchVideo(suc, "btnAd");
            WatchVideo(suc, "btnAd");
            // The result of this tap is not asserted: after the video the button may be hidden or
            // the window closing. What counts is that the gold does not rise again.
            Tap(suc, "btnClose");
            EXPECT_EQ(Record().gold, gold + ConfigMgr::Instance().settingConfig.gameSettle_adGold);
        } else {
            // The first tap must land, since it is the one that pays. The second tap and the late
            // video result must then add nothing to task.energy.
            ASSERT_TRUE(Tap(suc, "btnClose"));
            Tap(suc, "btnClose");
            WatchVideo(suc, "btnAd");
            EXPECT_EQ(Record().gold, gold + task.energy);
        }
        StepFrames(60);
        EXPECT_FALSE(Open<TaskSucUI>());
    }
    // A video not watched to the end pays nothing and leaves the window open.
    MakeTaskCurrent(1, 1);
    const int gold = Record().gold;
    auto suc = ShowWindow<TaskSucUI>();
    ASSERT_TRUE(suc);
    auto video = Outlet(suc, "btnAd")->GetComponentInChildren<GameFrame::UIVideoBtn>(true);
    // The same callback with false reports a video that was broken off.
    video->VideoCallBack("", false);
    StepFrames(30);
    EXPECT_TRUE(Open<TaskSucUI>());
    EXPECT_EQ(Record().gold, gold);
}

TEST_F(PemtoScreens, TaskFailVideoExcusesTheFailureAndLabelsFitTheLanguage) {
    EnterGame();
    MakeTaskCurrent(2, 1);
    // The task is marked as running first, so that the check after the video shows the flag being
    // cleared and not merely never set.
    BallTask::BallTaskControl::I().SetIsInTask(true);
    auto fail = ShowWindow<TaskFailUI>();
    ASSERT_TRUE(fail);
    WatchVideo(fail, "btnAd");
    EXPECT_TRUE(fail->isAd);
    EXPECT_FALSE(BallTask::BallTaskControl::I().IsInTask());
    StepFrames(60);
    EXPECT_FALSE(Open<TaskFailUI>());
    // A video closed early still closes the window, and the failure counts.
    fail = ShowWindow<TaskFailUI>();
    ASSERT_TRUE(fail);
    Outlet(fail, "btnAd")->GetComponentInChildren<GameFrame::UIVideoBtn>(true)->VideoCallBack("", false);
    EXPECT_FALSE(fail->isAd);
    StepFrames(60);
    EXPECT_FALSE(Open<TaskFailUI>());

    using GameFrame::ELangType;
    const std::string sixteen(16, 'a');
    const std::string ten(10, 'a');
    struct Case {
        const std::string& label;
        ELangType language;
        int size;
    };
    // Size 30 is the starting point. Po keeps it for ten characters but drops to 24 for sixteen,
    // so length matters; at ten characters ZH_CN keeps 30 while RU gets 24, SP 22 and Ge 25, so
    // the language matters too.
    for (const Case& c : {Case{sixteen, ELangType::Po, 24}, Case{sixteen, ELangType::EN, 27}, Case{ten, ELangType::Po, 30},
                          Case{ten, ELangType::ZH_CN, 30}, Case{ten, ELangType::RU, 24}, Case{ten, ELangType::SP, 22},
                          Case{ten, ELangType::Ge, 25}, Case{sixteen, ELangType::AR, 24}}) {
        EXPECT_EQ(TaskFailUI::AdLabelFontSize(30, c.label, c.language), c.size)
            << c.label.size() << " " << static_cast<int>(c.language);
    }
}

TEST_F(PemtoScreens, TaskPublishAnnouncesATaskOrHintsTheNextMerge) {
    EnterGame();
    MakeTaskCurrent(2, 0);
    int announced = 0;
    // The handler is kept in a variable because the same one has to be given to
    // RemoveEventListener at the end. It writes to a local counter, so it must be off the
    // dispatcher before that counter goes.
    GameFrame::MsgDispatcher::EventHandler count([&announced](const engine::BoxArray*) { ++announced; });
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::MainFunUI_InitTaskInfo, count);
    // The argument true asks for the task announcement; without arguments, further down, the
    // window shows the merge hint.
    auto publish = ShowWindow<TaskPublishUI>({engine::Box(true)});
    ASSERT_TRUE(publish);
    EXPECT_EQ(publish->title->text(), UI::LangText(TaskPublishUI::lang_task_key));
    const int range = BallTask::BallTaskControl::I().TaskRangeTime();
    // The 5 is the number of merges that task 2 asks for, and the range is the time the task
    // control allows.
    EXPECT_EQ(publish->texDiscr->text(), UI::LangFormat("TQ.TaskType_Two", range, 5));
    ASSERT_TRUE(Tap(publish, "btnStart"));
    // A second tap on the same window must not announce the task again, so the counter stays at 1.
    Tap(publish, "btnStart");
    EXPECT_EQ(announced, 1);
    StepFrames(60);
    EXPECT_FALSE(Open<TaskPublishUI>());

    // The merge hint names the ball below the target and the target.
    auto hint = ShowWindow<TaskPublishUI>();
    ASSERT_TRUE(hint);
    // Two balls of one number merge into the next, so the hint names target - 1 and target: with a
    // target of 7, the points of balls 6 and 7.
    const int target = LevelControl::I().TargetBallId();
    const auto& cfg = ConfigMgr::Instance();
    EXPECT_EQ(hint->title->text(), UI::LangText(TaskPublishUI::lang_tip_key));
    EXPECT_EQ(hint->texDiscr->text(),
              UI::LangFormat(TaskPublishUI::lang_compoundTip_key, cfg.BallPoint(target - 1)->point, cfg.BallPoint(target)->point));
    ASSERT_TRUE(Tap(hint, "btnStart"));
    EXPECT_EQ(announced, 1) << "a hint announces no task";
    GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::MainFunUI_InitTaskInfo, count);
}

TEST_F(PemtoScreens, ToolVideoLoadsItsToolBallOncePerWatchedVideo) {
    EnterGame();
    auto& launcher = *BallControl::I().launcherView;
    auto video = launcher.objToolColor->GetComponentInChildren<ToolVideoBtn>(true);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->ballType, Ball::BallType::ColorBall);
    // A result without a click, or a second result of one click, loads nothing.
    video->VideoCallBack("", true);
    EXPECT_EQ(launcher.launchBallType, Ball::BallType::Normal);
    // The video icon shows when the tool is offered for a video; its button then wakes.
    video->transform()->parent()->gameObject()->SetActive(true);
    // The button fills videoBtnData only once its object is active, so two frames pass before the
    // data is checked and the click is made.
    StepFrames(2);
    ASSERT_TRUE(video->videoBtnData) << "the launcher tool row of the video-button table";
    video->set_btnstate(GameFrame::BtnState::Active);
    video->ClickVideoBtn();
    // The video's result comes back some frames after the click, so the ball is waited for, up to
    // 600 frames.
    ASSERT_TRUE(StepUntil([&] { return launcher.launchBallType == Ball::BallType::ColorBall; }, 600))
        << "the stand-in's video never came back";
    // Back to the normal ball first, since otherwise a second load of the colour ball could not be
    // told from the first.
    launcher.SetToolBall(Ball::BallType::Normal);
    video->VideoCallBack("", true);
    EXPECT_EQ(launcher.launchBallType, Ball::BallType::Normal);
}

TEST_F(PemtoScreens, BackdropCirclesDriftAlongClosedPathsForEver) {
    EnterGame();
    auto panel = engine::GameObject::Find("BgPanel");
    ASSERT_TRUE(panel);
    auto view = panel->GetComponent<BgPanelView>();
    ASSERT_TRUE(view && view->circle);
    EXPECT_EQ(view->circles.size(), 30u);
    EXPECT_EQ(view->circleParent->transform()->childCount(), 30);
    EXPECT_NE(view->circle->transform()->parent(), view->circleParent->transform()) << "the loaded instance stays outside";
    EXPECT_FALSE(view->circle->activeInHierarchy()) << "the source of the copies is not drawn";
    EXPECT_EQ(panel->transform()->position(), engine::Vector3(0, -1, 1));
    for (const auto& [i, circle] : view->circles) {
        const float s = circle->transform()->localScale().x;
        EXPECT_TRUE(s >= 0.3f && s <= 1.0f) << s;
        EXPECT_TRUE(circle->activeInHierarchy());
        // Every circle is drawn with its picture, never the plain white of a renderer without one.
        auto renderers = circle->GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(renderers.empty());
        for (const auto& r : renderers) {
            auto material = r->sharedMaterial();
            ASSERT_TRUE(material && material->mainTexture()) << "circle " << i << " has no picture";
            EXPECT_EQ(material->mainTexture()->name(), BgPanelView::circlePicture);
        }
    }
    // The end of a path restarts it from the origin, where every path begins.
    auto& tween = view->circlesMovePath.at(0);
    StepFrames(30, 0.02f);
    EXPECT_NE(view->circles.at(0)->transform()->localPosition(), engine::Vector3(0, 0, 0));
    // Jumping to the full duration ends the path at once. The tween has to stay active after that,
    // because the same one is started again for the next round.
    tween.Goto(BgPanelView::duration, true);
    EXPECT_TRUE(tween.IsActive()) << "kept after completing";
    EXPECT_NEAR(view->circles.at(0)->transform()->localPosition().magnitude(), 0.0f, 1e-3f);
    StepFrames(30, 0.02f);
    EXPECT_NE(view->circles.at(0)->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "moving again";

    // Paths: 10 to 29 points, closed at the origin, inner points inside the range the table gives.
    auto& settings = ConfigMgr::Instance().settingConfig;
    // These change the game's live settings, and InitRange has to run afterwards for GetPath to
    // use them. With 2 and 4 the inner points must lie within -3 to 3 in x and -5 to 7 in z. The
    // reset of ConfigMgr in the teardown keeps the change from the next test.
    settings.table_X = 2;
    settings.table_Y = 4;
    view->InitRange();
    bool sawTen = false;
    // The length varies from path to path. If the 20 lengths from 10 to 29 are equally likely, the
    // chance that 400 paths never have 10 points is about one in a billion, so sawTen is a steady
    // check that the lower end is reached.
    for (int k = 0; k < 400; ++k) {
        auto path = view->GetPath();
        ASSERT_GE(path.size(), 10u);
        ASSERT_LE(path.size(), 29u);
        sawTen = sawTen || path.size() == 10u;
        EXPECT_EQ(path.front(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(path.back(), engine::Vector3(0, 0, 0));
        // Runs over the inner points only, as both ends were checked against the origin above.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            EXPECT_TRUE(path[i].x >= -3 && path[i].x <= 3) << path[i].x;
            EXPECT_TRUE(path[i].z >= -5 && path[i].z <= 7) << path[i].z;
            EXPECT_EQ(path[i].y, 0);
        }
    }
    EXPECT_TRUE(sawTen);
}

}  // namespace
}  // namespace Proj_pemto::testing
