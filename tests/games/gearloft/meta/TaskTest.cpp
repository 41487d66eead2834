// Main-line tasks: the chain, the once-a-second check, the reward and the saved records.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/task/TaskManager.h"
#include "tests/games/gearloft/meta/MetaTest.h"

namespace Proj_Gearloft::testing {
namespace {



// id, preID, type, args1, args2, args3, reward item, count, amount
struct Row {
    // target becomes args2 and stock becomes args3. A stock task leaves target at 0 and the others
    // leave stock empty. Rewards are split in the same way: item 1 is paid by amount, the others
    // by count.
    int id, pre, type, args1, target;
    std::string stock;
    int item, count;
    std::string amount;
};

// Builds the table as the JSON text that StartMeta takes as a replacement. Every row shares one
// description key, since no test here looks at the text.
std::string TaskTable(const std::vector<Row>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const Row& r : rows) {
        out.push_back({{"id", r.id}, {"preID", r.pre}, {"eTask", r.type}, {"args1", r.args1}, {"args2", r.target},
                       {"args3", r.stock}, {"rewardID", r.item}, {"rewardInt", r.count}, {"rewardBigNum", r.amount},
                       {"des", {{"key", "GL.Task.1"}}}});
    }
    return out.dump();
}

// Starts the task system on a small table of its own, so ids, goals and rewards are known. The
// rows are read when StartTasks runs, and the tests then reach the records through Task.
class TaskTest : public MetaTest {
protected:
    // Two sell tasks after the first, an aircraft task, and a stock task.
    std::vector<Row> rows{
        {1, 0, 3, 0, 2, "", 1, 0, "100"},
        {2, 1, 3, 0, 3, "", 3, 15, ""},
        {3, 1, 4, 0, 1, "", 4001, 2, ""},
        {4, 3, 10, 0, 0, "50", 1, 0, "1"},
    };
    void StartTasks() {
        StartMeta({{"TaskConfig", TaskTable(rows)}});
        // Starting the controllers is not enough: this call is made after StartMeta, and again
        // after RestartMeta, before a test asks for the active task.
        TaskSystemControl::I().StartTaskSystem();
    }
    // at() throws for an unknown id, so a wrong id fails the test instead of adding an empty
    // record.
    std::shared_ptr<TaskData> Task(int id) { return TaskSystemControl::I().dataManager->dicTaskDatas.at(id); }
};

TEST_F(TaskTest, FirstTaskStartsAndTheOthersWaitLocked) {
    StartTasks();
    ASSERT_TRUE(TaskSystemControl::I().ActiveTask());
    EXPECT_EQ(TaskSystemControl::I().ActiveTask()->id, 1);
    EXPECT_EQ(Task(2)->taskState, TaskState::Lock);
    EXPECT_EQ(Task(3)->taskState, TaskState::Lock);
    TaskSystemControl::I().dataManager->OnSave();
    const nlohmann::json saved = Saved("TaskManager");
    ASSERT_EQ(saved["datas"].size(), 4u);
    EXPECT_EQ(saved["datas"][0]["id"], 1);
    // In the saved numbers 1 is Lock, 2 is Active and 4 is Close.
    EXPECT_EQ(Num(saved["datas"][0]["taskState"]), 2);
    // Only the id and the state are saved; goals and rewards come from the table again on loading.
    EXPECT_EQ(saved["datas"][0].size(), 2u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Num(saved["datas"][i]["taskState"]), 1) << i;
}

TEST_F(TaskTest, GoalMetCompletesWithinASecondAndTheRewardMovesTheNextUp) {
    StartTasks();
    MessageCounter refresh(GlobalEventType::Logic_TaskReshUI);
    MessageCounter clear(GlobalEventType::ClearCollectTimes);
    // A claim before the goal only logs.
    TaskSystemControl::I().ReceiveTaskReward();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "任务[1]还没有完成。当前进度[0] 目标进度[2]"));
    EXPECT_EQ(Task(1)->taskState, TaskState::Active);
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::SellCount, 2);
    // 70 frames are a little more than one second, so the once-a-second check has run at least
    // once.
    Frames(70);
    EXPECT_EQ(Task(1)->taskState, TaskState::Over);
    EXPECT_EQ(Task(1)->progress, 2);
    EXPECT_GE(refresh.count, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "任务完成[1]"));
    const engine::BigInteger before = Player().glods();
    TaskSystemControl::I().ReceiveTaskReward();
    TaskSystemControl::I().ReceiveTaskReward();  // a second tap pays nothing more
    // Table amounts are in hundredths of the balance's scale: "100" in the row pays 10000. Paying
    // twice would show 20000.
    EXPECT_EQ(Player().glods() - before, engine::BigInteger(10000));
    EXPECT_EQ(Task(1)->taskState, TaskState::Close);
    EXPECT_EQ(clear.count, 1);
    // Of the two tasks after task 1, only the first in order moved up.
    EXPECT_EQ(TaskSystemControl::I().ActiveTask()->id, 2);
    EXPECT_EQ(Task(3)->taskState, TaskState::Lock);
    // The test does not call OnSave here, so the claim itself must have written the closed state.
    EXPECT_EQ(Num(Saved("TaskManager")["datas"][0]["taskState"]), 4);
}

TEST_F(TaskTest, RewardsByItemKindAndAircraftCountersRestartAtClose) {
    StartTasks();
    auto& control = TaskSystemControl::I();
    // Sets the states by hand to skip the first two goals; CheckActiveTask then picks task 2,
    // finished but not yet claimed, as the active one.
    Task(1)->taskState = TaskState::Close;
    Task(2)->taskState = TaskState::Over;
    control.dataManager->CheckActiveTask();
    const int64_t diamonds = Player().Diamond();
    control.ReceiveTaskReward();
    // Item 3 pays its count of 15 as diamonds.
    EXPECT_EQ(Player().Diamond() - diamonds, 15);
    // Task 3 counts planes from here on.
    ASSERT_EQ(control.ActiveTask()->id, 3);
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::Aircraft, 1);
    Frames(70);
    ASSERT_EQ(Task(3)->taskState, TaskState::Over);
    control.ReceiveTaskReward();
    // Closing the task sets the plane counter back to 0.
    EXPECT_EQ(GameStatisticsExpansion::EventCount(StatisticsEvent::Aircraft), 0);
    // The stock task compares the stock directly and keeps its count at 0.
    ASSERT_EQ(control.ActiveTask()->id, 4);
    // The goal "50" means 5000 in the balance's units, by the same factor of 100. 4999 must leave
    // the task active, and one more unit must finish it.
    Player().AddVirtualCurrency(VirtualCurrency::Stock, engine::BigInteger(4999), 0, false);
    Frames(70);
    EXPECT_EQ(Task(4)->taskState, TaskState::Active);
    Player().AddVirtualCurrency(VirtualCurrency::Stock, engine::BigInteger(1), 0, false);
    Frames(70);
    EXPECT_EQ(Task(4)->taskState, TaskState::Over);
    EXPECT_EQ(Task(4)->progress, 0);
    control.ReceiveTaskReward();
    // No row follows task 4, so after its claim no task is active.
    EXPECT_FALSE(control.ActiveTask());
}

TEST_F(TaskTest, SavedTasksWithoutRowsKeepOnlyClosedRecords) {
    StartTasks();
    auto& tasks = *TaskSystemControl::I().dataManager;
    // Neither 77 nor 78 has a row in the table. They differ in state alone, which decides which
    // one survives loading.
    auto closed = std::make_shared<TaskData>();
    closed->id = 77;
    closed->taskState = TaskState::Close;
    auto open = std::make_shared<TaskData>();
    open->id = 78;
    open->taskState = TaskState::Active;
    tasks.dicTaskDatas.emplace(77, closed);
    tasks.dicTaskDatas.emplace(78, open);
    tasks.OnSave();
    RestartMeta();
    TaskSystemControl::I().StartTaskSystem();
    const auto& loaded = TaskSystemControl::I().dataManager->dicTaskDatas;
    EXPECT_EQ(loaded.count(77), 1u);
    EXPECT_EQ(loaded.count(78), 0u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "任务[78]不在任务表中"));
    // Task 78 was saved as active, yet once dropped it must not take the place of task 1.
    EXPECT_EQ(TaskSystemControl::I().ActiveTask()->id, 1);
}

TEST_F(TaskTest, MissingTypeRowIsReported) {
    // Type 9 has no row because the type table is replaced by an empty one. The error is expected
    // from StartMeta alone, without StartTaskSystem.
    StartMeta({{"TaskConfig", TaskTable({{1, 0, 9, 0, 1, "", 1, 0, "1"}})}, {"TaskTypeDefineConfig", "[]"}});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "在任务系统与游戏统计对应表中未找到ID为[9]的数据"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
