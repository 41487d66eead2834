// The tutorial: saved steps and their load rules, start and end reports, arrow targets.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/guide/GuideData.h"
#include "tests/games/gearloft/meta/MetaTest.h"

namespace Proj_Gearloft::testing {
namespace {

// id, group, focus, open type, open arg1, open arg2, over type, over arg, arrows
struct Step {
    int id, group, focus, open, arg1;
    std::string arg2;
    int over;
    std::string overArg;
    std::vector<int> arrows;
};

std::string GuideTable(const std::vector<Step>& steps) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Step& s : steps) {
        rows.push_back({{"id", s.id}, {"guideList", s.group}, {"isFocus", s.focus}, {"eGuideType", 1}, {"openType", s.open},
                        {"openArgs1", s.arg1}, {"openArgs2", s.arg2}, {"overType", s.over}, {"overArgs1", s.overArg},
                        {"dialogPos", {0, -300}}, {"dialogContent", {{"key", "GL.Guide.1"}}}, {"fingerPos", {10, 20}},
                        {"arrowId", s.arrows}});
    }
    return rows.dump();
}

class GuideTest : public MetaTest {
protected:
    // Group 1: a chain of three with its focus on the middle; group 2: an event start without a
    // focus; group 3: a module start with a gold end; group 4: a touch step.
    std::vector<Step> steps{
        {1, 1, 0, 1, 0, "", 1, "", {1}},
        {2, 1, 1, 1, 1, "", 3, "CarLvTo5", {1}},
        {3, 1, 0, 1, 2, "", 1, "", {2}},
        {4, 2, 0, 2, 0, "Plane_Guide", 1, "", {3}},
        {5, 2, 0, 1, 4, "", 1, "", {3}},
        {6, 3, 2, 3, 1, "", 2, "5000", {1}},
        {7, 3, 1, 1, 6, "", 1, "", {1}},
        {8, 4, 0, 2, 0, "Touch", 4, "", {1, 2}},
    };
    void StartGuide() { StartMeta({{"GuideConfig", GuideTable(steps)}}); }
    std::shared_ptr<GuideData> StepOf(int id) { return GuideSystem::I().dataManager->Get(id); }
    EGuideState StateOf(int id) { return StepOf(id) ? StepOf(id)->state : EGuideState::Lock; }
    // A window element that is arrow target `id`.
    engine::Ref<GuideArrowTargetUI> Target(int id, const std::string& name) {
        auto go = engine::GameObject::CreateUI(name);
        auto target = go->AddComponent<GuideArrowTargetUI>();
        target->id = id;
        return target;
    }
};

TEST_F(GuideTest, LoadRulesFinishOrRestartGroupsByTheirFocusStep) {
    StartGuide();
    auto& guides = *GuideSystem::I().dataManager;
    // Group 1: focus over, a later step never ran; group 3: a step before the unfinished focus
    // was over; group 2 (no focus): a running step; and a record whose row is gone.
    guides.Get(2)->state = EGuideState::Over;
    guides.Get(6)->state = EGuideState::Over;
    guides.Get(4)->state = EGuideState::Runing;
    guides.Get(5)->state = EGuideState::Over;
    auto gone = std::make_shared<GuideData>();
    gone->SID = 99;
    gone->state = EGuideState::Over;
    guides.dicGuides.emplace(99, gone);
    guides.OnSave();
    RestartMeta();
    struct Case {
        int id;
        EGuideState state;
    };
    for (Case c : std::vector<Case>{{1, EGuideState::Over}, {2, EGuideState::Over}, {3, EGuideState::Over},
                                    {4, EGuideState::Active}, {5, EGuideState::Over}, {6, EGuideState::Lock},
                                    {7, EGuideState::Lock}, {8, EGuideState::Lock}}) {
        EXPECT_EQ(StateOf(c.id), c.state) << c.id;
    }
    EXPECT_FALSE(StepOf(99));
    GuideSystem::I().SaveData();
    const nlohmann::json saved = Saved("GuideManager");
    ASSERT_TRUE(saved.contains("datas"));
    ASSERT_EQ(saved["datas"].size(), 8u);
    EXPECT_EQ(saved["datas"][0]["SID"], 1);
    EXPECT_EQ(Num(saved["datas"][0]["state"]), 3);
    EXPECT_EQ(saved["datas"][0].size(), 2u);  // only the id and the state are saved
}

TEST_F(GuideTest, StepRecordsReadTheirRows) {
    StartGuide();
    EXPECT_EQ(StepOf(6)->needMoney, engine::BigInteger(500000));
    EXPECT_TRUE(StepOf(1)->needMoney.IsZero());
    EXPECT_TRUE(StepOf(2)->IsFoucs());
    EXPECT_FALSE(StepOf(6)->IsFoucs());  // isFocus 2 is no focus
    EXPECT_EQ(StepOf(8)->ArrowId(), (std::vector<int32_t>{1, 2}));
    // A group that starts after another step never closes the window by itself.
    for (int id : {1, 2, 3}) StepOf(id)->state = EGuideState::Over;
    EXPECT_FALSE(GuideSystem::I().CanCloseGuideUI(StepOf(3)));
    StepOf(5)->state = EGuideState::Over;
    EXPECT_TRUE(GuideSystem::I().CanCloseGuideUI(StepOf(5)));
    EXPECT_FALSE(GuideSystem::I().CanCloseGuideUI(StepOf(6)));
}

TEST_F(GuideTest, StartPlaysOnceTargetsExistAndAClickOnTheTargetEndsTheStep) {
    StartGuide();
    auto& guide = GuideSystem::I();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "指引个数：8"));
    guide.StartGuideSystem();
    EXPECT_EQ(StateOf(1), EGuideState::Active);
    EXPECT_TRUE(guide.guideIsRuning());
    Frames(3);
    EXPECT_EQ(StateOf(1), EGuideState::Active);  // no target yet
    auto stall = Target(1, "Stall_1");
    Frames(3);
    ASSERT_EQ(StateOf(1), EGuideState::Runing);
    EXPECT_EQ(StepOf(1)->overArgs1, "Stall_1");
    EXPECT_TRUE(stall->addCanvas && stall->addCanvas->overrideSorting);
    // Reports of other objects or events leave it running.
    guide.SendClickTarget(engine::GameObject::CreateUI("Other"));
    guide.SendMoney(engine::BigInteger(100000000));
    EXPECT_EQ(StateOf(1), EGuideState::Runing);
    guide.SendClickTarget(stall->gameObject());
    EXPECT_EQ(StateOf(1), EGuideState::Over);
    EXPECT_FALSE(stall->addCanvas->overrideSorting);
    EXPECT_EQ(StateOf(2), EGuideState::Active);
    Frames(3);
    ASSERT_EQ(StateOf(2), EGuideState::Runing);
    // An event step ends on its event, also named by a click on an object of that name.
    guide.SendGuideOverEvent("Nope");
    EXPECT_EQ(StateOf(2), EGuideState::Runing);
    guide.SendClickTarget(engine::GameObject::CreateUI("CarLvTo5"));
    EXPECT_EQ(StateOf(2), EGuideState::Over);
    // Step 3 waits for target 2, which registers late.
    Frames(3);
    EXPECT_EQ(StateOf(3), EGuideState::Active);
    Target(2, "btnLevelUp");
    Frames(3);
    EXPECT_EQ(StateOf(3), EGuideState::Runing);
    guide.SendGuideOverEvent(GuideConst::NullFramAction);
    EXPECT_EQ(StateOf(3), EGuideState::Over);
    EXPECT_EQ(Num(Saved("GuideManager")["datas"][2]["state"]), 3);
}

TEST_F(GuideTest, StartEventsModulesAndGoldReachOnlyTheirSteps) {
    StartGuide();
    auto& guide = GuideSystem::I();
    Target(1, "Stall_1");
    Target(3, "Plane");
    guide.StartGuideSystem();
    guide.SendStarEvnet("Other");
    EXPECT_EQ(StateOf(4), EGuideState::Lock);
    guide.SendStarEvnet("Plane_Guide");
    EXPECT_EQ(StateOf(4), EGuideState::Active);
    guide.SendModuleOpen(2);
    EXPECT_EQ(StateOf(6), EGuideState::Lock);
    guide.SendModuleOpen(1);
    Frames(3);
    ASSERT_EQ(StateOf(6), EGuideState::Runing);
    // The gold step ignores clicks and events, and ends at its amount (kept x100).
    guide.SendGuideOverEvent(GuideConst::NullFramAction);
    guide.SendMoney(engine::BigInteger(499999));
    EXPECT_EQ(StateOf(6), EGuideState::Runing);
    guide.SendMoney(engine::BigInteger(500000));
    EXPECT_EQ(StateOf(6), EGuideState::Over);
    // Hooks reach the same controller.
    EXPECT_EQ(GearloftHooks::guideState(6), static_cast<int32_t>(EGuideState::Over));
    EXPECT_EQ(GearloftHooks::guideState(0), static_cast<int32_t>(EGuideState::Over));
    EXPECT_EQ(GearloftHooks::guideState(42), static_cast<int32_t>(EGuideState::Lock));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "指引ID[42]错误"));
}

TEST_F(GuideTest, TouchStepIsArmedByTheFirstTouchWhileTyping) {
    StartGuide();
    auto& guide = GuideSystem::I();
    Target(1, "Stall_1");
    Target(2, "Stall_2");
    guide.StartGuideSystem();
    guide.SendStarEvnet("Touch");
    Frames(3);
    ASSERT_EQ(StateOf(8), EGuideState::Runing);
    auto action = std::dynamic_pointer_cast<DiglogArrowAction>(guide.dicGuideAction.at(8));
    ASSERT_TRUE(action);
    EXPECT_FALSE(guide.showWholeTxt);
    action->ClickEverywhere(0, 0);
    EXPECT_EQ(StateOf(8), EGuideState::Runing);
    action->ClickEverywhere(0, 0);
    EXPECT_EQ(StateOf(8), EGuideState::Over);
    EXPECT_FALSE(guide.showWholeTxt);
}

TEST_F(GuideTest, AllOverFollowsBegunGroupsAndEndingForGoodFinishesEverything) {
    StartGuide();
    auto& guide = GuideSystem::I();
    guide.StartGuideSystem();
    EXPECT_FALSE(guide.IsAllOver());  // step 1 (chained) is not over
    for (int id : {1, 2, 3}) StepOf(id)->state = EGuideState::Over;
    // Group 3 begins with a locked module step before any unfinished chained step: all over.
    guide.SendGuideOver();
    EXPECT_TRUE(guide.IsAllOver());
    auto stall = Target(1, "Stall_1");
    Frames(1);
    guide.Test_OverAllGuide();
    for (const auto& [sid, step] : guide.dataManager->dicGuides) EXPECT_EQ(step->state, EGuideState::Over) << sid;
    EXPECT_TRUE(guide.IsAllOver());
    EXPECT_FALSE(guide.guideIsRuning());
    EXPECT_TRUE(guide.GetGuideIsOverById(5));
    EXPECT_FALSE(guide.GetGuideIsOverById(50));
}

TEST_F(GuideTest, TargetsRegisterUnderTheirIdAndLeaveWhenDestroyed) {
    StartGuide();
    auto& guide = GuideSystem::I();
    auto none = Target(-1, "NotATarget");
    auto first = Target(5, "First");
    Frames(1);
    EXPECT_EQ(guide.dicArrow.count(-1), 0u);
    EXPECT_EQ(guide.GetArrowMono(5), static_cast<IArrowTargetMono*>(first.get()));
    auto second = Target(5, "Second");
    Frames(1);
    EXPECT_EQ(guide.GetArrowMono(5)->Target()->name(), "Second");
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(guide.GetArrowMono(5), nullptr);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
