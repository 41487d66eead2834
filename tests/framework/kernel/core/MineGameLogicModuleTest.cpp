/*
 * Drives the logic module with a control that writes its callbacks into a shared trace, so the
 * order of calls can be compared as one list. The fixture sends the data pool's init and release
 * hooks into the same trace, which places the models among the control's callbacks. The trace and
 * the control's shared instance outlive a test, so SetUp resets both.
 */
#include "framework/kernel/core/MineGameLogicModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "tests/framework/kernel/core/KernelTest.h"

namespace GameFrame {
namespace {

std::vector<std::string> trace;

class ShopControl : public ControlBase<ShopControl>, public IControl {
public:
    bool ActiveUpdate() const override { return active; }
    void SetActiveUpdate(bool value) override { active = value; }
    void OnInit() override { trace.push_back("init"); }
    void Updata(float, float) override {
        // Recorded before the check, so the trace shows that an inactive control is still called;
        // "work" would follow only once active is true.
        trace.push_back("updata");
        if (!active) return;
        trace.push_back("work");
    }
    void OnDispose() override {
        trace.push_back("dispose");
        ClearInstance();
    }
    bool active = false;
};

class MineGameLogicModuleTest : public testing::KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        trace.clear();
        ShopControl::ResetInstance();
        GameFrameHooks::Current().dataPoolInit = [] { trace.push_back("pool init"); };
        GameFrameHooks::Current().dataPoolRelease = [] { trace.push_back("pool release"); };
    }
    void TearDown() override {
        ShopControl::ResetInstance();
        KernelTest::TearDown();
    }
};

TEST_F(MineGameLogicModuleTest, ModelsComeFirstAtInitAndGoFirstAtShutdown) {
    auto logic = GameFrameEntry::GetModule<MineGameLogicModule>();
    GameFrameEntry::Initialize(logic, {});
    logic->RegisterLogicCtr(ShopControl::Shared());
    // The same control registered twice is kept twice: init, updata and dispose each appear two
    // times in the trace.
    logic->RegisterLogicCtr(ShopControl::Shared());
    logic->InitCtrl();
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    ShopControl* first = &ShopControl::I();
    GameFrameEntry::Shutdown();
    EXPECT_EQ(trace, (std::vector<std::string>{"pool init", "init", "init", "updata", "updata", "pool release",
                                               "dispose", "dispose"}));
    EXPECT_TRUE(log().Contains("初始化GameModuleLogicModule完成"));
    EXPECT_FALSE(ShopControl::HasInstance());
    EXPECT_NE(&ShopControl::I(), first);
}

TEST_F(MineGameLogicModuleTest, EmptyModuleOnlyReleasesThePool) {
    auto logic = GameFrameEntry::GetModule<MineGameLogicModule>();
    // Init by itself does not run the pool's init hook, yet Shutdown runs the release hook all the
    // same.
    logic->Init();
    logic->Update(0.1f, 0.1f);
    logic->Shutdown();
    EXPECT_EQ(trace, (std::vector<std::string>{"pool release"}));
}

}  // namespace
}  // namespace GameFrame
