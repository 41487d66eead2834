#include "framework/launch/GameRootBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/resources/assets/VersionMondule.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST(GameRootBaseLayers, ParsesPairsSkippingShortRecordsAndCountingBadNumbersAsZero) {
    struct Case {
        const char* text;
        Pairs pairs;
    };
    const Case cases[] = {
        {"", {}},
        {"8,9_9,10", {{8, 9}, {9, 10}}},
        {"8,9__3_5,x_1,2,7", {{8, 9}, {5, 0}, {1, 2}}},
        {"_,_,4_", {{0, 0}, {0, 4}}},
        {"40,2_-1,4", {{40, 2}, {-1, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameRootBase::ParseLayerCollisionMatrix(c.text), c.pairs);
    }
}

class GameRootBaseApply : public engine::testing::EngineTest {};

TEST_F(GameRootBaseApply, EveryLayerCollidesExceptTheListedPairsAndOutOfRangeLayersAreSkipped) {
    engine::Physics::IgnoreLayerCollision(3, 4, true);
    EXPECT_EQ(GameRootBase::ApplyLayerCollisionText("8,9_x,5__3_40,2_-1,4_12,13,99"), 3);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 5));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(12, 13));
    // A pair ignored before is reset: the file is the whole truth.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(31, 31));
    EXPECT_EQ(GameRootBase::ApplyLayerCollisionText(""), 0);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 9));
}

struct LangRow {
    std::string id, zh_cn, zh_tw, en, ja, ko;
};
struct AudioRow {
    int id = 0;
    int VoiceType = 0;
    int Atype = 0;
    int Ptype = 0;
    float StartTime = 0;
    float EndTime = 0;
    int Vol = 0;
    std::string ResPath;
};
struct EffectRow {
    int id = 0;
    int type = 0;
    std::string res;
    float duration = 0;
};

// The builders read rows held by value (one game) or by pointer (the others), null rows skipped.
struct Builders : GameRootBase {
    using GameRootBase::BuildAudioRows;
    using GameRootBase::BuildEffectTable;
    using GameRootBase::BuildLangTable;
};

TEST(GameRootBaseTables, RowsByValueOrPointerBuildTheSameTables) {
    std::map<std::string, LangRow> byValue{{"a", {"a", "甲", "甲", "A", "エー", "에이"}}};
    std::map<std::string, std::shared_ptr<LangRow>> byPointer{{"a", std::make_shared<LangRow>(byValue["a"])},
                                                              {"z", nullptr}};
    for (const auto& table : {Builders::BuildLangTable(byValue), Builders::BuildLangTable(byPointer)}) {
        ASSERT_EQ(table.size(), 1u);
        const LangData& row = table.at("a");
        EXPECT_EQ(row.zh_cn, "甲");
        EXPECT_EQ(row.en, "A");
        EXPECT_EQ(row.ko, "에이");
    }

    std::map<int, std::shared_ptr<AudioRow>> audio{{1, std::make_shared<AudioRow>(AudioRow{1, 1, 1, 2, 0.0f, 3.0f, 80, "Audio/Once/tap"})}};
    const std::vector<AudioData> sounds = Builders::BuildAudioRows(audio);
    ASSERT_EQ(sounds.size(), 1u);
    // The table holds percent, the audio manager a fraction.
    EXPECT_FLOAT_EQ(sounds[0].Vol, 0.8f);
    EXPECT_EQ(sounds[0].EndTime, 3);
    EXPECT_EQ(sounds[0].ResPath, "Audio/Once/tap");

    std::map<int, EffectRow> effects{{7, {7, 2, "Effect/Star", 1.5f}}};
    const auto fx = Builders::BuildEffectTable(effects);
    ASSERT_EQ(fx->count(7), 1u);
    EXPECT_EQ(fx->at(7)->res, "Effect/Star");
    EXPECT_FLOAT_EQ(fx->at(7)->duration, 1.5f);
}

// A root with nothing of a game: the shared start-up sequence alone, as far as it gets.
class BareRoot : public GameRootBase {
public:
    static inline bool entered = false;
    static inline int exits = 0;

protected:
    std::string DefaultAppName() const override { return "BareGame"; }
    bool& EnterGameFlag() override { return entered; }
    bool IsConfigInitialize() override { return false; }
    void InstallConfig(std::shared_ptr<ResourcesInfo>) override {}
    void RegisterProcedure() override {}
    void RegisterLogicCtr() override {}
    void StartFirstProcedure() override {}
    void OnExitGame() override { ++exits; }
    void InitSDK() override {}
    void NotifyGameStart() override {}
    void SetNativeGameId(int) override {}
    void ReportStartMineGame() override {}
    void CloseIapProcedure() override {}
};

class GameRootBaseLeaving : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BareRoot::entered = true;
        BareRoot::exits = 0;
    }
    void TearDown() override {
        GameFrameEntry::ResetForTests();
        UpdateManager::ResetForTests();
        VersionMondule::ResetForTests();
        EngineTest::TearDown();
    }
};

// The app switches games (a second B) while this start still initialises its modules: the
// loader's shutdown of the modules takes the root with them, before the next start begins.
TEST_F(GameRootBaseLeaving, ARootWhoseStartHasNotFinishedGoesWithTheModules) {
    auto go = engine::GameObject::Create("MineGameMain");
    engine::Ref<BareRoot> root = go->AddComponent<BareRoot>();
    // A per-frame handle of the start, as its pre-load's controllers register them.
    int ticks = 0;
    UpdateManager::AddHandle(UpdateManager::UpdateHandle([&ticks] { ++ticks; }));
    StepFrames(2);
    auto version = GameFrameEntry::HaveModule<VersionMondule>();
    ASSERT_TRUE(version);
    ASSERT_FALSE(version->isInitialized) << "the first module was meant to be still initialising";
    ASSERT_GT(ticks, 0);

    GameFrameEntry::Shutdown();
    EXPECT_FALSE(root);
    EXPECT_FALSE(go);
    EXPECT_EQ(BareRoot::exits, 1);
    EXPECT_FALSE(BareRoot::entered);
    EXPECT_TRUE(log().Contains("游戏启动未完成就切换了, 放弃这次启动: BareGame"));
    const int ticked = ticks;
    StepFrames(30);
    EXPECT_EQ(ticks, ticked) << "a handle of the left start still runs";
    EXPECT_FALSE(version->isInitialized);
    EXPECT_EQ(version->runningRoutineCount(), 0);
    // Nothing of the left start came back to register or initialise modules.
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

// A root built after the loader had shut the modules down once is not taken by that shutdown,
// and a root that exited is not torn down a second time by the next one.
TEST_F(GameRootBaseLeaving, OnlyAStartStillRunningIsLeft) {
    GameFrameEntry::Shutdown();
    auto go = engine::GameObject::Create("MineGameMain");
    engine::Ref<BareRoot> root = go->AddComponent<BareRoot>();
    StepFrames(1);
    ASSERT_TRUE(root);
    root->ExitGame(nullptr);
    EXPECT_EQ(BareRoot::exits, 1);
    StepFrames(1);
    GameFrameEntry::Shutdown();
    EXPECT_EQ(BareRoot::exits, 1);
    EXPECT_FALSE(log().Contains("游戏启动未完成就切换了"));
}

}  // namespace
}  // namespace GameFrame::testing
