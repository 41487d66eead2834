#include "framework/resources/net/TaskPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameException.h"
#include "framework/resources/net/TaskBase.h"

namespace GameFrame {
namespace {

class FakeTask : public TaskBase {
public:
    static std::shared_ptr<FakeTask> Make(int id, int priority, std::string name) {
        auto task = std::make_shared<FakeTask>();
        task->Initialize(id, priority, {});
        task->name = std::move(name);
        return task;
    }
    std::string Description() const override { return name; }
    void Clear() override {
        TaskBase::Clear();
        name.clear();
        ++clears;
    }
    std::string name;
    int clears = 0;
};

// Records what the pool asks of it into a shared log; answers Start with `answer`.
class FakeAgent : public ITaskAgent<FakeTask> {
public:
    FakeAgent(std::string n, std::vector<std::string>& log) : name(std::move(n)), log_(log) {}
    float FreeWaitTimes() const override { return freeWait; }
    void SetFreeWaitTimes(float s) override { freeWait = s; }
    const std::shared_ptr<FakeTask>& Task() const override { return task_; }
    void Initialize() override { log_.push_back(name + ":init"); }
    StartTaskStatus Start(const std::shared_ptr<FakeTask>& task) override {
        log_.push_back(name + ":start:" + task->name);
        task_ = task;
        if (onStart) onStart();
        return answer;
    }
    void Update(float, float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void Reset() override {
        log_.push_back(name + ":reset");
        task_.reset();
    }
    void Shutdown() override { log_.push_back(name + ":shutdown"); }

    std::string name;
    StartTaskStatus answer = StartTaskStatus::CanResume;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    float freeWait = 0.0f;
    int updates = 0;

private:
    std::vector<std::string>& log_;
    std::shared_ptr<FakeTask> task_;
};

class TaskPoolTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeAgent> Agent(const std::string& name) {
        auto agent = std::make_shared<FakeAgent>(name, log);
        pool.AddAgent(agent);
        return agent;
    }
    std::shared_ptr<FakeTask> Task(int id, int priority, const std::string& name) {
        auto task = FakeTask::Make(id, priority, name);
        pool.AddTask(task);
        return task;
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> names;
        for (const auto& info : pool.GetAllTaskInfos()) {
            if (info.Status() == TaskStatus::Todo) names.push_back(info.Description());
        }
        return names;
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const auto& line : log) {
            if (line.find(":start:") != std::string::npos) starts.push_back(line);
        }
        return starts;
    }

    std::vector<std::string> log;
    TaskPool<FakeTask> pool;
};

TEST_F(TaskPoolTest, WaitingTasksOrderByPriorityThenArrival) {
    Task(1, 0, "a0");
    Task(2, 5, "b5");
    Task(3, 5, "c5");
    Task(4, 0, "d0");
    Task(5, 9, "e9");
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"e9", "b5", "c5", "a0", "d0"}));
}

TEST_F(TaskPoolTest, FreeAgentsTakeTasksInQueueOrderAndNewHigherPriorityNeverInterrupts) {
    auto a = Agent("A");
    Task(1, 0, "t1");
    Task(2, 0, "t2");
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"A:start:t1"}));

    Task(3, 5, "urgent");
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(Starts().size(), 1u);
    EXPECT_EQ(a->updates, 1);

    a->Task()->SetDone(true);
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"A:start:t1", "A:start:urgent"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"t2"}));
}

TEST_F(TaskPoolTest, DoneTaskIsRecycledAndClearedOnTheNextUpdate) {
    auto a = Agent("A");
    auto t = Task(1, 0, "t");
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
    t->SetDone(true);
    EXPECT_EQ(pool.GetAllTaskInfos().at(0).Status(), TaskStatus::Done);
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_EQ(t->clears, 1);
    EXPECT_EQ(t->SerialId(), 0);
    EXPECT_EQ(a->updates, 0);
}

TEST_F(TaskPoolTest, StartAnswersDecideWhatHappensToTaskAndAgent) {
    struct Case {
        StartTaskStatus answer;
        bool agentWorking;
        bool taskWaiting;
        int clears;
    };
    const Case cases[] = {
        {StartTaskStatus::Done, false, false, 1},
        {StartTaskStatus::CanResume, true, false, 0},
        {StartTaskStatus::HasToWait, false, true, 0},
        {StartTaskStatus::UnknownError, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        std::vector<std::string> log;
        TaskPool<FakeTask> pool;
        auto agent = std::make_shared<FakeAgent>("A", log);
        agent->answer = c.answer;
        pool.AddAgent(agent);
        auto task = FakeTask::Make(1, 0, "t");
        pool.AddTask(task);
        pool.Update(0.1f, 0.1f);
        EXPECT_EQ(pool.WorkingAgentCount(), c.agentWorking ? 1 : 0);
        EXPECT_EQ(pool.FreeAgentCount(), c.agentWorking ? 0 : 1);
        EXPECT_EQ(pool.WaitingTaskCount(), c.taskWaiting ? 1 : 0);
        EXPECT_EQ(task->clears, c.clears);
    }
}

TEST_F(TaskPoolTest, TaskAskedToWaitKeepsItsPlaceWhileTheNextStartsElsewhere) {
    auto a = Agent("A");
    auto b = Agent("B");
    a->answer = StartTaskStatus::HasToWait;
    Task(1, 0, "first");
    Task(2, 0, "second");
    pool.Update(0.1f, 0.1f);
    // A refused "first" and went to the back of the free list; B is taken for "second".
    EXPECT_EQ(Starts(), (std::vector<std::string>{"A:start:first", "B:start:second"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
}

TEST_F(TaskPoolTest, PausedPoolChangesNothingUntilResumed) {
    auto a = Agent("A");
    Task(1, 0, "t");
    pool.SetPaused(true);
    pool.Update(400.0f, 400.0f);
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(a->FreeWaitTimes(), 0.0f);
    pool.SetPaused(false);
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"A:start:t"}));
}

TEST_F(TaskPoolTest, AgentIdleForThreeHundredScaledSecondsIsShutDownThatFrame) {
    auto a = Agent("A");
    pool.Update(299.0f, 0.0f);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    pool.Update(1.0f, 500.0f);
    EXPECT_EQ(pool.FreeAgentCount(), 0);
    EXPECT_EQ(log.back(), "A:shutdown");
}

TEST_F(TaskPoolTest, ChangeTaskPriorityRequeuesBehindEqualsAndKeepsPlaceWhenUnchanged) {
    Task(1, 5, "a");
    Task(2, 5, "b");
    Task(3, 0, "c");
    pool.ChangeTaskPriority(1, 5);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"a", "b", "c"}));
    pool.ChangeTaskPriority(3, 5);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"a", "b", "c"}));
    pool.ChangeTaskPriority(1, 0);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"b", "c", "a"}));
    pool.ChangeTaskPriority(99, 7);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(TaskPoolTest, InfosListRunningTasksBeforeWaitingOnes) {
    Agent("A");
    auto running = Task(1, 0, "run");
    pool.Update(0.1f, 0.1f);
    running->SetDone(true);
    Task(2, 3, "wait");
    auto infos = pool.GetAllTaskInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].SerialId(), 1);
    EXPECT_EQ(infos[0].Status(), TaskStatus::Done);
    EXPECT_EQ(infos[0].Description(), "run");
    EXPECT_EQ(infos[1].SerialId(), 2);
    EXPECT_EQ(infos[1].Priority(), 3);
    EXPECT_EQ(infos[1].Status(), TaskStatus::Todo);
    EXPECT_TRUE(pool.HaveDownTask(1));
    EXPECT_TRUE(pool.HaveDownTask(2));
    EXPECT_FALSE(pool.HaveDownTask(3));
}

TEST_F(TaskPoolTest, RemoveTaskDropsWaitingOrRunningTasks) {
    auto a = Agent("A");
    auto running = Task(1, 0, "run");
    pool.Update(0.1f, 0.1f);
    auto waiting = Task(2, 0, "wait");

    EXPECT_TRUE(pool.RemoveTask(2));
    EXPECT_EQ(waiting->clears, 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);

    EXPECT_TRUE(pool.RemoveTask(1));
    EXPECT_EQ(running->clears, 1);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_EQ(a->Task(), nullptr);
    EXPECT_FALSE(pool.RemoveTask(1));
}

TEST_F(TaskPoolTest, CallbackRemovingAnotherRunningTaskDuringUpdateIsSafe) {
    auto a = Agent("A");
    auto b = Agent("B");
    Task(1, 0, "t1");
    auto second = Task(2, 0, "t2");
    pool.Update(0.1f, 0.1f);
    ASSERT_EQ(pool.WorkingAgentCount(), 2);
    a->onUpdate = [&] { pool.RemoveTask(2); };
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(b->updates, 0);
    EXPECT_EQ(second->clears, 1);
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
}

TEST_F(TaskPoolTest, StartCallbackDroppingItsOwnTaskFreesTheAgent) {
    auto a = Agent("A");
    a->onStart = [&] { pool.RemoveTask(1); };
    auto task = Task(1, 0, "t");
    pool.Update(0.1f, 0.1f);
    EXPECT_EQ(task->clears, 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST_F(TaskPoolTest, ShutdownDropsTasksAndShutsEveryAgentDown) {
    Agent("A");
    Agent("B");
    auto running = Task(1, 0, "run");
    pool.Update(0.1f, 0.1f);
    auto waiting = Task(2, 0, "wait");
    pool.SetCapacity(7);
    pool.Shutdown();
    EXPECT_EQ(running->clears, 1);
    EXPECT_EQ(waiting->clears, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:shutdown") + std::count(log.begin(), log.end(), "B:shutdown"),
              2);
    EXPECT_EQ(pool.Capacity(), 7);
}

TEST_F(TaskPoolTest, NullAgentOrTaskIsRefused) {
    try {
        pool.AddAgent(nullptr);
        FAIL();
    } catch (const GameFrameException& e) {
        EXPECT_STREQ(e.what(), "Task agent is invalid.");
    }
    EXPECT_THROW(pool.AddTask(nullptr), GameFrameException);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
}

}  // namespace
}  // namespace GameFrame
