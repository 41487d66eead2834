/*
 * Follows RedDotModule from declared triggers to redrawn badges. The test triggers are declared
 * during static initialization under a game name and a type; they answer from a shared static log
 * and record each question there. Start creates the triggers of the running game only, so the
 * fixture clears the shared state and sets the game name before it starts the module. Badges enter
 * the module's lists by type when they are created, and NotifyAll then has them ask their triggers
 * again.
 */
#include "framework/kernel/reddot/RedDotModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

constexpr const char* kGame = "RedDotTestGame";

// Passed by address, so a test can check that the very same object reaches each trigger.
struct ProbeArgs : RedDotArgsBase {
    int value = 0;
};

// What the test triggers answer and what they were asked, by red-dot type.
struct TriggerLog {
    static inline std::map<int32_t, bool> answers;
    // The argument pointers are kept only for comparison and may outlive the objects they point
    // to, so they must not be dereferenced later.
    static inline std::vector<std::pair<int32_t, const RedDotArgsBase*>> asked;
    static bool Ask(int32_t type, const RedDotArgsBase* args) {
        asked.emplace_back(type, args);
        // Indexing adds a missing type as false, so a trigger says no until a test sets its
        // answer.
        return answers[type];
    }
};

class TriggerThree : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override { return TriggerLog::Ask(3, args); }
    REFLECT(TriggerThree, "Tests.RedDot.TriggerThree", RedDotTriggerBase)
};
REFLECT_DEFINE(TriggerThree)
class TriggerFive : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override { return TriggerLog::Ask(5, args); }
    REFLECT(TriggerFive, "Tests.RedDot.TriggerFive", RedDotTriggerBase)
};
REFLECT_DEFINE(TriggerFive)
// Two triggers of another game for one type; they log as 51 and 52.
class DuplicateFirst : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override { return TriggerLog::Ask(51, args); }
    REFLECT(DuplicateFirst, "Tests.RedDot.DuplicateFirst", RedDotTriggerBase)
};
REFLECT_DEFINE(DuplicateFirst)
class DuplicateLater : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override { return TriggerLog::Ask(52, args); }
    REFLECT(DuplicateLater, "Tests.RedDot.DuplicateLater", RedDotTriggerBase)
};
REFLECT_DEFINE(DuplicateLater)
class OtherGameTrigger : public RedDotTriggerBase {
public:
    // Answering yes without logging means that a no for type 7 can only come from this trigger not
    // having been created.
    bool ShowRedDot(const RedDotArgsBase*) override { return true; }
    REFLECT(OtherGameTrigger, "Tests.RedDot.OtherGameTrigger", RedDotTriggerBase)
};
REFLECT_DEFINE(OtherGameTrigger)

const bool declared = RedDotModule::DeclareTrigger<TriggerThree>({kGame, 3}) &&
                      RedDotModule::DeclareTrigger<TriggerFive>({kGame, 5}) &&
                      RedDotModule::DeclareTrigger<DuplicateFirst>({"RedDotDuplicateGame", 5}) &&
                      RedDotModule::DeclareTrigger<DuplicateLater>({"RedDotDuplicateGame", 5}) &&
                      // A second declaration of a class is ignored.
                      RedDotModule::DeclareTrigger<TriggerThree>({"RedDotDuplicateGame", 5}) &&
                      RedDotModule::DeclareTrigger<OtherGameTrigger>({"SomeOtherGame", 7});

class Badge : public RedDotItemBase {
public:
    // AddComponent takes no constructor arguments, so the types for the next badge are handed over
    // through this static.
    static inline std::vector<int32_t> nextTypes;
    // One entry for each redraw, so the length shows how often the badge was drawn and not just
    // its last state.
    std::vector<bool> refreshes;

protected:
    void SaveRedDotTyoes() override { redDotTypes = nextTypes; }
    void RefreshRedDot(bool show) override { refreshes.push_back(show); }
};

class RedDotModuleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The declarations are chained with &&, so one false would leave the later triggers
        // undeclared; the ignored repeat must therefore return true as well.
        ASSERT_TRUE(declared);
        GameFrameEntry::ResetForTests();
        // Start selects triggers by this name, so it has to be set first.
        AppSetting::SetMineGameName(kGame);
        TriggerLog::answers.clear();
        TriggerLog::asked.clear();
        module = GameFrameEntry::GetModule<RedDotModule>();
        GameFrameEntry::Initialize(module, [this] { ++initCompletions; });
        // Init completes within the call, so Start can follow without running a frame.
        EXPECT_EQ(initCompletions, 1);
        module->Start();
    }
    void TearDown() override {
        GameFrameEntry::ResetForTests();
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    engine::Ref<Badge> MakeBadge(std::vector<int32_t> types) {
        // Must come before AddComponent, which already enters the badge in the module's lists; the
        // first redraw waits for a frame.
        Badge::nextTypes = std::move(types);
        return engine::GameObject::Create("Badge")->AddComponent<Badge>();
    }

    std::shared_ptr<RedDotModule> module;
    int initCompletions = 0;
};

TEST_F(RedDotModuleTest, InitLogsAndStartCreatesOnlyTheRunningGamesTriggers) {
    EXPECT_TRUE(log().Contains("初始化RedDotModule完成"));
    // The log names the other game's trigger too, although type 7 is not among the created ones.
    EXPECT_TRUE(log().Contains("Tests.RedDot.OtherGameTrigger"));
    std::vector<int32_t> types;
    for (const auto& [type, trigger] : module->redDotTriggers()) types.push_back(type);
    EXPECT_EQ(types, (std::vector<int32_t>{3, 5}));
    EXPECT_FALSE(module->QueryRedDot(7, nullptr));
    // Two classes share type 5 under another game's name, and that must not warn while this game
    // runs.
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "重复的触发器"));
}

TEST_F(RedDotModuleTest, DuplicateTriggerWarnsWithItsTypeAndTheLaterWins) {
    AppSetting::SetMineGameName("RedDotDuplicateGame");
    // Running Init and Start again replaces the first game's triggers with those of the new name.
    module->Init();
    module->Start();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "检测到有红点类型【5】有重复的触发器"));
    module->QueryRedDot(5, nullptr);
    // Two triggers for one type give one warning, and the query adds none. Had the repeated
    // declaration of TriggerThree counted, there would be a third trigger and a second warning.
    EXPECT_EQ(log().CountContaining("重复的触发器"), 1);
    ASSERT_EQ(TriggerLog::asked.size(), 1u);
    EXPECT_EQ(TriggerLog::asked[0].first, 52);
}

TEST_F(RedDotModuleTest, BadgeFollowsAnyOfItsTypesWithTheSameArguments) {
    auto badge = MakeBadge({3, 5});
    StepFrames(1);
    EXPECT_EQ(badge->refreshes, std::vector<bool>{false});

    TriggerLog::answers[5] = true;
    TriggerLog::asked.clear();
    ProbeArgs args;
    // Only type 5 is notified, yet the badge asks for all its types in their order, 3 then 5, and
    // hands the same arguments to both.
    module->NotifyAll(5, &args);
    EXPECT_TRUE(badge->isShowRedDot);
    ASSERT_EQ(TriggerLog::asked.size(), 2u);
    EXPECT_EQ(TriggerLog::asked[0], (std::pair<int32_t, const RedDotArgsBase*>{3, &args}));
    EXPECT_EQ(TriggerLog::asked[1], (std::pair<int32_t, const RedDotArgsBase*>{5, &args}));

    // The first yes answers: type 5 is not asked.
    TriggerLog::answers[3] = true;
    TriggerLog::asked.clear();
    module->NotifyAll(3);
    EXPECT_EQ(TriggerLog::asked.size(), 1u);
}

TEST_F(RedDotModuleTest, NotifyRedrawsOnlyOnChangeWhileCheckAlwaysRedraws) {
    auto badge = MakeBadge({3});
    StepFrames(1);
    // The answer is still no, so the single entry from the first frame stays the only one.
    module->NotifyAll(3);
    EXPECT_EQ(badge->refreshes, std::vector<bool>{false});
    TriggerLog::answers[3] = true;
    module->NotifyAll(3);
    // The first call turned the badge on and redrew it; this one finds no change and must not add
    // a second true.
    module->NotifyAll(3);
    EXPECT_EQ(badge->refreshes, (std::vector<bool>{false, true}));
    // A direct check redraws even though the state is the same, which adds the third entry.
    badge->CheckRedDot();
    EXPECT_EQ(badge->refreshes, (std::vector<bool>{false, true, true}));
}

TEST_F(RedDotModuleTest, NotifyForATypeWithoutBadgesOrTriggerDoesNothing) {
    auto badge = MakeBadge({9});
    StepFrames(1);
    // Type 4 has no badge, while type 9 has a badge but no trigger, which counts as a no.
    module->NotifyAll(4);
    module->NotifyAll(9);
    EXPECT_EQ(badge->refreshes, std::vector<bool>{false});
    EXPECT_TRUE(TriggerLog::asked.empty());
}

TEST_F(RedDotModuleTest, DestroyedBadgeLeavesEveryList) {
    // A repeated type is kept, so this badge stands twice under 5 and the other badge makes three;
    // destruction has to remove both entries.
    auto badge = MakeBadge({3, 5, 5});
    auto other = MakeBadge({5});
    EXPECT_EQ(module->redDotItems().at(5).size(), 3u);
    // Destroying at once lets the lists be checked without running a frame.
    engine::Object::DestroyImmediate(badge->gameObject());
    // The type keeps an empty list, as at() would throw if its key were gone.
    EXPECT_TRUE(module->redDotItems().at(3).empty());
    ASSERT_EQ(module->redDotItems().at(5).size(), 1u);
    EXPECT_EQ(module->redDotItems().at(5)[0], other);
    TriggerLog::answers[5] = true;
    module->NotifyAll(5);
    EXPECT_TRUE(other->isShowRedDot);
}

TEST_F(RedDotModuleTest, BadgeMadeBeforeStartShowsOnlyAfterTheNextNotify) {
    // A second Init drops the triggers that the fixture's Start created, so the badge's first
    // check gets a no although the answer for 3 is yes.
    module->Init();
    TriggerLog::answers[3] = true;
    auto badge = MakeBadge({3});
    StepFrames(1);
    EXPECT_EQ(badge->refreshes, std::vector<bool>{false});
    module->Start();
    // The badge stayed listed across Start, so this notification reaches it and the new trigger
    // turns it on.
    module->NotifyAll(3);
    EXPECT_EQ(badge->refreshes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace GameFrame
