/*
 * Checks how GameFrameEntry creates, orders, starts, updates and shuts down modules, and then how
 * it switches between games and the menu. The probe modules write each call with their priority to
 * one shared list, Calls(), which the tests compare as a whole. Modules are requested by type or
 * by registered name, sit in one list from high to low priority, and get updates once Start has
 * succeeded. The switching tests put recording lambdas into GameFrameHooks and look at what was
 * called and in which order.
 */
#include "framework/kernel/core/GameFrameEntry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "framework/kernel/core/ModulePriority.h"
#include "tests/framework/kernel/core/KernelTest.h"

namespace GameFrame {

// Every call of every probe module, in order: "Init:130", "Shutdown:12", ...
std::vector<std::string>& Calls() {
    // Shared by all tests in the process, so the fixture has to clear it before each one.
    static std::vector<std::string> calls;
    return calls;
}

class ProbeModule : public GameFrameModule {
public:
    void Init() override {
        Calls().push_back("Init:" + std::to_string(Priority()));
        isInitialized = true;
        // Leaves the completion call to the test, which can then show that a callback was stored
        // but has not yet run.
        if (deferCallback) return;
        InvokeInitCompleted();
    }
    void Start() override {
        Calls().push_back("Start:" + std::to_string(Priority()));
        if (throwInStart) throw std::runtime_error("start failed");
    }
    void Update(float, float) override { Calls().push_back("Update:" + std::to_string(Priority())); }
    void Shutdown() override {
        Calls().push_back("Shutdown:" + std::to_string(Priority()));
        // Tells whether the module was still in the list while its own Shutdown ran. The value is
        // static so that it can be read without the module object.
        listSizeAtShutdown = GameFrameEntry::Modules().size();
    }
    static inline size_t listSizeAtShutdown = 0;
    bool deferCallback = false;
    bool throwInStart = false;
};

// Registers the class as "GameFrame." plus its own name, which is the prefix GetModule accepts.
// Name and P go in unquoted; #Name turns the class name into text.
#define PROBE_MODULE(Name, P)                                          \
    class Name : public ProbeModule {                                  \
    public:                                                            \
        int Priority() const override { return P; }                    \
        REFLECT(Name, "GameFrame." #Name, GameFrameModule)             \
    };                                                                 \
    REFLECT_DEFINE(Name)

// P12 and P12b share a priority on purpose, to test ties. ResourcesModule bears the name under
// which ResourcesModuleUpdate creates its module.
PROBE_MODULE(P130, 130)
PROBE_MODULE(P120, 120)
PROBE_MODULE(ResourcesModule, 119)
PROBE_MODULE(P90, 90)
PROBE_MODULE(P80, 80)
PROBE_MODULE(P70, 70)
PROBE_MODULE(P60, 60)
PROBE_MODULE(P40, 40)
PROBE_MODULE(P30, 30)
PROBE_MODULE(P25, 25)
PROBE_MODULE(P20, 20)
PROBE_MODULE(P12, 12)
PROBE_MODULE(P12b, 12)

}  // namespace GameFrame

namespace Outside {
// A probe like the others except for its registered name, which starts with "Outside." and is what
// gets it refused.
class ForeignModule : public GameFrame::ProbeModule {
public:
    REFLECT(ForeignModule, "Outside.ForeignModule", GameFrame::GameFrameModule)
};
REFLECT_DEFINE(ForeignModule)
}  // namespace Outside

namespace GameFrame {
namespace {

std::vector<int> Priorities() {
    std::vector<int> out;
    for (const auto& m : GameFrameEntry::Modules()) out.push_back(m->Priority());
    return out;
}

class GameFrameEntryTest : public testing::KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        // Comes after the base set-up, so anything recorded during that is dropped as well.
        Calls().clear();
    }
};

TEST_F(GameFrameEntryTest, InsertsByPriorityWhateverTheRequestOrder) {
    GameFrameEntry::GetModule<P130>();
    GameFrameEntry::GetModule<P120>();
    GameFrameEntry::GetModule<ResourcesModule>();
    GameFrameEntry::GetModule<P40>();
    GameFrameEntry::GetModule<P60>();
    GameFrameEntry::GetModule<P30>();
    GameFrameEntry::GetModule<P25>();
    GameFrameEntry::GetModule<P20>();
    GameFrameEntry::GetModule<P80>();
    GameFrameEntry::GetModule<P90>();
    GameFrameEntry::GetModule<P12>();
    GameFrameEntry::GetModule<P70>();
    // Each module goes to its place when it is created: 70 is requested last and lands between 80
    // and 60.
    EXPECT_EQ(Priorities(), (std::vector<int>{130, 120, 119, 90, 80, 70, 60, 40, 30, 25, 20, 12}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               std::string("创建模块===P70") + std::string(CLog::FrameTag)));
}

TEST_F(GameFrameEntryTest, EqualPrioritiesKeepCreationOrder) {
    // P20 comes later but moves to the front, so the two modules with priority 12 sit at 1 and 2,
    // the earlier one first.
    auto first = GameFrameEntry::GetModule<P12b>();
    GameFrameEntry::GetModule<P20>();
    auto second = GameFrameEntry::GetModule<P12>();
    ASSERT_EQ(GameFrameEntry::Modules().size(), 3u);
    EXPECT_EQ(GameFrameEntry::Modules()[1], first);
    EXPECT_EQ(GameFrameEntry::Modules()[2], second);
}

TEST_F(GameFrameEntryTest, GetModuleReturnsOneInstanceUntilShutdown) {
    auto a = GameFrameEntry::GetModule<P60>();
    EXPECT_EQ(GameFrameEntry::GetModule<P60>(), a);
    GameFrameEntry::Shutdown();
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
    // The old instance is still held by a, so the new one cannot happen to get the same address.
    EXPECT_NE(GameFrameEntry::GetModule<P60>(), a);
}

TEST_F(GameFrameEntryTest, HaveModuleNeverCreates) {
    EXPECT_EQ(GameFrameEntry::HaveModule<P60>(), nullptr);
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

TEST_F(GameFrameEntryTest, ModuleOutsideTheFrameworkIsRefusedByName) {
    try {
        GameFrameEntry::GetModule<Outside::ForeignModule>();
        FAIL() << "no error";
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "You must get a GameFrame module, but 'Outside.ForeignModule' is not.");
    }
    // The refusal comes before anything is added to the list.
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

TEST_F(GameFrameEntryTest, UnknownModuleNameIsRefused) {
    try {
        GameFrameEntry::GetModule(std::string_view("GameFrame.NoSuchModule"));
        FAIL() << "no error";
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "Can not find GameFrame module type 'GameFrame.NoSuchModule'.");
    }
}

TEST_F(GameFrameEntryTest, AbstractModuleCannotBeCreated) {
    try {
        GameFrameEntry::GetModule(std::string_view("GameFrame.GameFrameModule"));
        FAIL() << "no error";
    } catch (const std::runtime_error& ex) {
        // The base is no module type of its own.
        EXPECT_STREQ(ex.what(), "Can not find GameFrame module type 'GameFrame.GameFrameModule'.");
    }
}

TEST_F(GameFrameEntryTest, ShutdownRunsLastToFirstAndEmptiesTheList) {
    GameFrameEntry::GetModule<P12>();
    GameFrameEntry::GetModule<P130>();
    GameFrameEntry::GetModule<P60>();
    GameFrameEntry::Shutdown();
    // Requested as 12, 130, 60 and kept as 130, 60, 12; shutdown walks that list from the back, so
    // the module with the highest priority goes last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Shutdown:12", "Shutdown:60", "Shutdown:130"}));
    EXPECT_TRUE(GameFrameEntry::Modules().empty());
}

TEST_F(GameFrameEntryTest, UpdatesOnlyAfterStartInListOrder) {
    GameFrameEntry::GetModule<P12>();
    GameFrameEntry::GetModule<P130>();
    // Before Start both update calls do nothing, and ResourcesModuleUpdate does not even create
    // its module.
    GameFrameEntry::Update(0.1f, 0.1f);
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);

    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Start:130", "Start:12", "Update:130", "Update:12"}));

    Calls().clear();
    // Once started, this call creates the module on demand. The record shows just its update: the
    // late module gets no Start here, and the other modules are not updated.
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    EXPECT_NE(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Update:119"}));
}

TEST_F(GameFrameEntryTest, FailedStartIsLoggedStopsThePassAndLeavesNotStarted) {
    // The failing module has the highest priority, so it starts first. Its call is recorded before
    // it throws, the error ends up in the log, and P12 is not started any more.
    GameFrameEntry::GetModule<P130>()->throwInStart = true;
    GameFrameEntry::GetModule<P12>();
    GameFrameEntry::Start();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Start:130"}));
    EXPECT_FALSE(GameFrameEntry::IsStarted());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "start failed"));
}

TEST_F(GameFrameEntryTest, ShutdownModuleTakesTheModuleOutBeforeItsShutdown) {
    // Shutting down a module that was not created does nothing, and it does not create one either.
    GameFrameEntry::ShutdownModule<P60>();
    EXPECT_TRUE(Calls().empty());
    GameFrameEntry::GetModule<P60>();
    GameFrameEntry::GetModule<P12>();
    GameFrameEntry::ShutdownModule<P60>();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Shutdown:60"}));
    // Two modules existed, and the list had one left while P60's Shutdown ran, so it had been
    // taken out before.
    EXPECT_EQ(ProbeModule::listSizeAtShutdown, 1u);
    EXPECT_EQ(Priorities(), (std::vector<int>{12}));
}

TEST_F(GameFrameEntryTest, InitializeStoresTheCallbackBeforeInit) {
    auto module = GameFrameEntry::GetModule<P60>();
    int called = 0;
    // This module's Init reports completion at once, so the callback must be stored before Init
    // runs, or called would stay 0.
    GameFrameEntry::Initialize(module, engine::Action<>([&] { ++called; }));
    EXPECT_EQ(called, 1);
    module->deferCallback = true;
    GameFrameEntry::Initialize(module, engine::Action<>([&] { called += 10; }));
    EXPECT_EQ(called, 1);
    // Triggers by hand the completion that Init held back: 1 + 10 = 11.
    module->initCompleted();
    EXPECT_EQ(called, 11);
}

// Replaces the platform side with recorders. They capture the fixture, so they may be called only
// while the test is running.
class GameSwitchTest : public GameFrameEntryTest {
protected:
    void SetUp() override {
        GameFrameEntryTest::SetUp();
        engine::SceneManager::RegisterScene("GameFrameLoad", [this](engine::Scene&) { ++loaderVisits; });
        auto& hooks = GameFrameHooks::Current();
        hooks.setMineAppName = [this](const std::string& name) { mineAppName = name; };
        hooks.setEngineType = [this](int type) { engineType = type; };
        hooks.setGameName = [this](const std::string& name) { gameName = name; };
        hooks.hideBanner = [this] { events.push_back("hideBanner"); };
        MsgDispatcher::AddEventListener("ReadyExitGame", MsgDispatcher::EventHandler([this](const engine::BoxArray*) {
            events.push_back("ReadyExitGame");
        }));
    }
    int loaderVisits = 0;
    // Differs from any name the tests expect to be set, so a hook that was not called can be
    // recognised.
    std::string mineAppName = "unset";
    int engineType = 0;
    std::string gameName;
    std::vector<std::string> events;
};

TEST_F(GameSwitchTest, StartGameWaitsForTheCurtainThenLoadsTheLoader) {
    engine::Action<> pending;
    // Keeps the completion action instead of running it, so the test decides when the curtain is
    // closed; until then no event may appear.
    GameFrameHooks::Current().hideTransition = [&](engine::Action<> done) { pending = done; };
    GameFrameEntry::SetGameMenuSceneName("Menu");
    GameFrameEntry::StartGame("DwPuzzle", "");
    EXPECT_TRUE(events.empty());
    pending();
    // The scene load needs a frame to go through before the loader's visit is counted.
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ReadyExitGame", "hideBanner"}));
    EXPECT_EQ(mineAppName, "DwPuzzle");
    EXPECT_FALSE(GameFrameEntry::IsGoGameMenu());
    EXPECT_EQ(GameFrameEntry::GameMenuSceneName(), "Menu");
    EXPECT_EQ(loaderVisits, 1);
}

TEST_F(GameSwitchTest, BackToMenuPicksTheHomeByWhereItRuns) {
    struct Case {
        bool homeHere;
        const char* appName;
    };
    for (const Case& c : {Case{true, "0"}, Case{false, "-1"}}) {
        SCOPED_TRACE(c.appName);
        // The hook decides the name that is passed on: "0" when the home runs in this engine, "-1"
        // when it does not.
        GameFrameHooks::Current().isGameHomeVorixEngine = [&] { return c.homeHere; };
        GameFrameEntry::BackToGameGameMenu();
        EXPECT_EQ(mineAppName, c.appName);
        EXPECT_TRUE(GameFrameEntry::IsGoGameMenu());
    }
    // Two rounds of the same pair. The banner is hidden before the exit message here, the reverse
    // of the order in StartGame.
    EXPECT_EQ(events, (std::vector<std::string>{"hideBanner", "ReadyExitGame", "hideBanner", "ReadyExitGame"}));
}

TEST_F(GameSwitchTest, OtherEngineGameIsHandedOverButThisEngineOnlyLogs) {
    // Type 1 is this engine: the call logs that StartGame is the way and changes nothing, so the
    // single exit message at the end comes from the second call.
    GameFrameEntry::StartOtherEngineGame(1, "x");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "启动vorix游戏 需要调用StartGame方法"));
    EXPECT_EQ(mineAppName, "unset");
    GameFrameEntry::StartOtherEngineGame(2, "Cocos");
    EXPECT_EQ(mineAppName, "-1");
    EXPECT_EQ(engineType, 2);
    EXPECT_EQ(gameName, "Cocos");
    EXPECT_EQ(events, (std::vector<std::string>{"ReadyExitGame"}));
}

TEST_F(GameSwitchTest, EnterHomeUICountsAndPrompts) {
    std::vector<int> counts;
    int updates = 0;
    GameFrameHooks::Current().tryRequestPermissions = [&](int count, float) { counts.push_back(count); };
    GameFrameHooks::Current().showUpdateDialog = [&] { ++updates; };
    GameFrameEntry::EnterHomeUI();
    GameFrameEntry::EnterHomeUI();
    // The running count is passed to the permission hook and starts at 1, while the update dialog
    // is asked for on both visits.
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace GameFrame
