/*
 * Checks how modules move between locked, tips and open as the number of unlocked stalls changes.
 * A test sets the count in the fixture and sends Module_Open; the controller reads the count back
 * through a hook, applies the rule in Evaluate, stores the new state and announces changes. Small
 * replacement tables keep the thresholds known. The configuration has to be loaded before the core
 * starts, because the controller builds its module data from it.
 */
#include "games/gearloft/core/module/ModuleOpenControl.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using Module::ModuleOpenControl;
using Module::ModuleState;

class ModuleOpenControlTest : public GearloftCoreTest {
protected:
    void SetUp() override {
        GearloftCoreTest::SetUp();
        GearloftHooks::unlockStallNum = [this] { return stalls; };
        GearloftHooks::showTip = [this](const std::string& text) { tips.push_back(text); };
    }
    // Module 3: tips from 3 stalls, open from 5, with the given lock kind; module 4 has no tips stage.
    static std::string Modules(int lockType) {
        // Row order matters to the guide test, which walks the modules as 3, 4, 19, 5. The lock
        // type given applies to module 3 alone; the other rows are fixed at 1.
        return R"([{"moduleId":3,"LockType":)" + std::to_string(lockType) +
               R"(,"ShowType":1,"tipsParam":3,"openParam":5,"UINodeId":[103],"isPay":false},
                  {"moduleId":4,"LockType":1,"ShowType":0,"tipsParam":0,"openParam":2,"UINodeId":[104],"isPay":false},
                  {"moduleId":19,"LockType":1,"ShowType":0,"tipsParam":0,"openParam":1,"UINodeId":[119],"isPay":true},
                  {"moduleId":5,"LockType":1,"ShowType":0,"tipsParam":0,"openParam":1,"UINodeId":[105],"isPay":true}])";
    }
    ModuleState State(int id) { return ModuleOpenControl::I().GetModuleData(id)->state; }
    void Stalls(int n) {
        // The count is set before the send because the controller reads it while handling the
        // message. Assigning stalls directly leaves the stored states as they were.
        stalls = n;
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Module_Open);
    }

    int stalls = 0;
    std::vector<std::string> tips;
};

TEST_F(ModuleOpenControlTest, StateRuleByStallCount) {
    ModuleOpenConfig tipsRow;
    tipsRow.tipsParam = 3;
    tipsRow.openParam = 5;
    ModuleOpenConfig plainRow;
    plainRow.tipsParam = 0;
    plainRow.openParam = 5;
    struct Case {
        const ModuleOpenConfig* row;
        int lockType;
        int stalls;
        ModuleState old;
        ModuleState expected;
    };
    // Reaching openParam opens a module, and tipsParam gives the tips stage below that. An open
    // module that falls short again depends on its lock type. With 1 stall, type 1 falls back to
    // Tips even though 1 is under tipsParam 3, or stays Open when tipsParam is 0; type 2 goes back
    // to Lock.
    const Case cases[] = {
        {&tipsRow, 1, 2, ModuleState::Lock, ModuleState::Lock},  {&tipsRow, 1, 3, ModuleState::Lock, ModuleState::Tips},
        {&tipsRow, 1, 5, ModuleState::Tips, ModuleState::Open},  {&tipsRow, 1, 1, ModuleState::Open, ModuleState::Tips},
        {&tipsRow, 2, 1, ModuleState::Open, ModuleState::Lock},  {&plainRow, 1, 1, ModuleState::Open, ModuleState::Open},
        {&plainRow, 2, 1, ModuleState::Open, ModuleState::Lock}, {&plainRow, 1, 4, ModuleState::Lock, ModuleState::Lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row->tipsParam) + "/" + std::to_string(c.lockType) + "/" + std::to_string(c.stalls));
        ModuleOpenConfig row = *c.row;
        row.LockType = c.lockType;
        EXPECT_EQ(ModuleOpenControl::Evaluate(row, c.stalls, c.old), c.expected);
    }
}

TEST_F(ModuleOpenControlTest, RelocationDropsLockTypeTwoBackToLocked) {
    for (int lockType : {1, 2}) {
        SCOPED_TRACE(lockType);
        // The second pass needs a clean start: the StopCore of the first pass saved the module
        // states, and its tables hold the other lock type. Removing a file that does not exist is
        // no error, so the first pass gets through too.
        ForgetTables();
        std::filesystem::remove(GameFrame::GamePath::Instance().MineGameDataPath() + "ModuleOpenManager.txt");
        LoadConfig({{"ModuleOpenConfig", Modules(lockType)}});
        StartCore();
        Stalls(2);
        EXPECT_EQ(State(3), ModuleState::Lock);
        Stalls(3);
        EXPECT_EQ(State(3), ModuleState::Tips);
        Stalls(5);
        EXPECT_EQ(State(3), ModuleState::Open);
        EXPECT_EQ(State(4), ModuleState::Open);
        Stalls(1);  // a new map after a relocation
        EXPECT_EQ(State(3), lockType == 2 ? ModuleState::Lock : ModuleState::Tips);
        EXPECT_EQ(State(4), ModuleState::Open);
        StopCore();
    }
}

TEST_F(ModuleOpenControlTest, ResponseIsSentOnlyWhenTheStateChanges) {
    LoadConfig({{"ModuleOpenConfig", Modules(1)}});
    StartCore();
    MessageCounter response(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 3));
    MessageCounter hint(GlobalEventType::WithId(GlobalEventType::Module_OpenHintPoint, 3));
    // Three stalls lead to Tips and five to Open, one send each; four and six change nothing,
    // hence two sends in all.
    Stalls(3);
    Stalls(4);
    Stalls(5);
    Stalls(6);
    EXPECT_EQ(response.count, 2);
    ASSERT_EQ(hint.count, 2);
    // The hint send appends its key after the open flag.
    ASSERT_EQ(hint.last.size(), 2u);
    EXPECT_TRUE(hint.last[0].Get<bool>());
}

TEST_F(ModuleOpenControlTest, PaidModulesLockWithoutPurchasesExceptTheMarketAndTravel) {
    LoadConfig({{"ModuleOpenConfig", Modules(1)}});
    StartCore();
    // Both paid rows need only one stall, so the count alone would open them. They differ just in
    // their ids, which means the exemption of module 5 goes by id and not by a table field.
    Stalls(6);
    EXPECT_EQ(State(19), ModuleState::Lock);
    EXPECT_EQ(State(5), ModuleState::Open);
}

TEST_F(ModuleOpenControlTest, StatesAreSavedAndNewModulesStartByTheStallCount) {
    LoadConfig({{"ModuleOpenConfig", Modules(1)}});
    StartCore();
    Stalls(3);
    StopCore();
    // Changed while the core is stopped, so the save still holds the Tips state reached with 3
    // stalls. Loading keeps it, and InitData then evaluates it against 5.
    stalls = 5;
    StartCore();
    // The saved item keeps its state until the next re-evaluation.
    EXPECT_EQ(State(3), ModuleState::Tips);
    ModuleOpenControl::I().InitData();
    EXPECT_EQ(State(3), ModuleState::Open);
}

TEST_F(ModuleOpenControlTest, LockedModuleShowsTheTipWithTheStallsNeeded) {
    LoadConfig({{"ModuleOpenConfig", Modules(1)}});
    auto lang = GameFrame::GameFrameEntry::GetModule<GameFrame::LangModule>();
    GameFrame::LangModule::LangTable table;
    GameFrame::LangData row;
    row.id = "GL.ModuleOpen.Tips";
    // Both languages get the same text, so the result does not depend on which is active.
    row.zh_cn = row.en = "Opens after {0} stalls";
    table.emplace(row.id, row);
    lang->SetLangData(table);
    StartCore();
    // No Module_Open is sent here, so GetShowTips has to answer from the count at the time of the
    // call. The tip names the total needed, 5, and not the one stall still missing.
    stalls = 4;
    EXPECT_TRUE(ModuleOpenControl::GetShowTips(3));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "Opens after 5 stalls");
    stalls = 5;
    EXPECT_FALSE(ModuleOpenControl::GetShowTips(3));
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(ModuleOpenControlTest, GuideHearsTheLastModuleOfTheLeadingOpenRun) {
    LoadConfig({{"ModuleOpenConfig", Modules(1)}});
    std::vector<int> told;
    GearloftHooks::guideModuleOpen = [&](int id) { told.push_back(id); };
    StartCore();
    // Drops reports made during the start, so that only the explicit call below is judged.
    told.clear();
    ModuleOpenControl::I().SendGuideModuleOpen();
    EXPECT_TRUE(told.empty());  // module 3 (first) is locked
    Stalls(5);
    told.clear();
    ModuleOpenControl::I().SendGuideModuleOpen();
    // 3 and 4 are open, then the paid module 19 is locked.
    EXPECT_EQ(told, (std::vector<int>{4}));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
