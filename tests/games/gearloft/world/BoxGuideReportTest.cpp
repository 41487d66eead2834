// The box tab's draw buttons and the tutorial: the copper open buttons tell the guide which
// button was pressed (open one, open all and open ten each by its own name); the buy buttons and
// the silver and gold open buttons tell it nothing. Each press is a tap on the shipped window and
// each draw runs to its reward popup.
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/guide/GuideAction.h"
#include "sdk/bridge/DebugWindow.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;

// Listens to the guide's reports beside the shipped steps; it never plays or ends a step.
class ClickRecorder : public IGuideAction {
public:
    ClickRecorder() {
        step_->SID = kSid;
        step_->state = EGuideState::Over;
    }
    static constexpr int32_t kSid = 990001;
    const std::shared_ptr<GuideData>& data() const override { return step_; }
    void setData(std::shared_ptr<GuideData>) override {}
    void SetGuideState(EGuideState) override {}
    void Play() override {}
    void SendOver(EGuideOver kind, const std::string& text) override {
        if (kind == EGuideOver::ClickTarget) clicks.push_back(text);
    }
    void SendOver(const engine::BigInteger&) override {}
    void SendOver(const std::shared_ptr<GuideData>&) override {}

    std::vector<std::string> clicks;

private:
    std::shared_ptr<GuideData> step_ = std::make_shared<GuideData>();
};

class BoxGuideReportTest : public GearloftGameTest {
protected:
    void TearDown() override {
        if (GuideSystem::HasInstance()) GuideSystem::I().dicGuideAction.erase(ClickRecorder::kSid);
        GearloftGameTest::TearDown();
    }
    std::shared_ptr<BaseUI> DrawWindow() {
        auto windows = GameFrameEntry::GetModule<UIModule>();
        std::shared_ptr<BaseUI> window = windows->GetUI("AutoTypeDrawUI");
        if (!window) window = windows->Open("Proj_Gearloft.UI.MainMenu", "AutoTypeDrawUI", engine::BoxArray{engine::Box(true)});
        if (!window) return nullptr;
        StepUntil([&] { return window->viewObject != nullptr; }, 300);
        StepFrames(20);
        return window->viewObject ? window : nullptr;
    }
};

TEST_F(BoxGuideReportTest, CopperOpenButtonsReportThemselvesAndTheOtherDrawButtonsNothing) {
    EnterGearloft();
    FinishTutorial();
    auto recorder = std::make_shared<ClickRecorder>();
    GuideSystem::I().dicGuideAction.emplace(ClickRecorder::kSid, recorder);
    // Enough gold and diamonds for every buy below, granted the way the tester's window does.
    DebugWindow::AddItem("1;100000000000");
    DebugWindow::AddItem("3;100000");
    auto windows = GameFrameEntry::GetModule<UIModule>();

    const std::string box = "objAutoTypeDrawArea/objATDAwardArea/";
    struct Case {
        const char* grant;   // boxes given before the press ("" for none)
        const char* button;  // below the box area
        const char* reported;
    };
    // Buys first: buying shows only while no box of the kind is held.
    const Case cases[] = {
        {"", "ATDAwardItem1/btnATDAwardPay1", nullptr},
        {"", "ATDAwardItem1/btnATDAwardPayCu10", nullptr},
        {"4001;1", "ATDAwardItem1/btnOpen1", "btnOpen1"},
        {"4001;7", "ATDAwardItem1/btnATDCuOpenN", "btnATDCuOpenN"},
        {"4001;12", "ATDAwardItem1/btnATDCuOpenTen", "btnATDCuOpenTen"},
        {"", "ATDAwardItem2/btnATDAwardPay2", nullptr},
        {"5001;1", "ATDAwardItem2/btnOpen2", nullptr},
        {"6001;12", "ATDAwardItem3/btnATDGoldOpenTen", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (*c.grant) DebugWindow::AddItem(c.grant);
        auto window = DrawWindow();
        ASSERT_TRUE(window);
        recorder->clicks.clear();
        ASSERT_TRUE(ui::ClickPath(box + c.button, window->viewObject)) << "not on the screen";
        // The draw runs to its reward popup, which is collected before the next press.
        std::shared_ptr<BaseUI> popup;
        ASSERT_TRUE(StepUntil([&] {
            popup = windows->GetUI("PubRewardPopUI");
            return popup && popup->viewObject;
        }, 600));
        if (c.reported) {
            EXPECT_EQ(recorder->clicks, std::vector<std::string>{c.reported});
        } else {
            EXPECT_TRUE(recorder->clicks.empty()) << recorder->clicks.front();
        }
        // The claim answers once every cell has come in, one a tenth of a second.
        ASSERT_TRUE(StepUntil([&] {
            if (!windows->GetUI("PubRewardPopUI")) return true;
            ui::ClickPath("btnAirborneSupply", popup->viewObject);
            StepFrames(10);
            return false;
        }, 120));
        StepFrames(40);
    }
    EXPECT_EQ(BoxControl::I().CuCount(), 2);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
