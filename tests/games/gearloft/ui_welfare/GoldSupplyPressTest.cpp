// The gold supply's buttons pressed on the drawn screen while no video can be shown: each of a
// video entry's two buttons tells the player so, every time; an entry bought with diamonds shows
// no video trigger.
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/ui/welfare/GoldSupplyUI.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using UI::MainMenu::GoldSupplyItem;
using UI::MainMenu::GoldSupplyUI;

class GoldSupplyPressTest : public GearloftGameTest {
protected:
    // The toasts on screen.
    static int Toasts(const std::string& text) {
        auto window = GameFrameEntry::GetModule<UIModule>()->GetUI("TipTextUI");
        if (!window || !window->viewObject) return 0;
        int n = 0;
        for (const auto& t : window->viewObject->GetComponentsInChildren<engine::UI::Text>(false))
            n += t->text() == text;
        return n;
    }
};

TEST_F(GoldSupplyPressTest, EveryPressOfAVideoEntryWithoutVideosSaysSo) {
    EnterGearloft();
    FinishTutorial();
    auto window = GameFrameEntry::GetModule<UIModule>()->Show<GoldSupplyUI>();
    ASSERT_TRUE(StepUntil([&] { return window->viewObject != nullptr; }, 300));
    StepFrames(40);
    const std::string notReady = GameFrameEntry::GetModule<LangModule>()->Get("GL.Tips.ADNotReady");
    int videoEntries = 0;
    for (const auto& cell : window->itemList) {
        if (cell->data.config.type == 1) {
            EXPECT_FALSE(cell->TipsBtn->gameObject()->activeInHierarchy())
                << "entry " << cell->data.config.id;
            continue;
        }
        ++videoEntries;
        for (const auto& button : {cell->TipsBtn, cell->BuyBtn}) {
            SCOPED_TRACE(button->gameObject()->name() + " of entry " + std::to_string(cell->data.config.id));
            if (!button->gameObject()->activeInHierarchy()) continue;
            for (int press = 0; press < 2; ++press) {
                const int before = Toasts(notReady);
                ui::TapAt(ui::ScreenCenterOf(button->gameObject()));
                StepFrames(5);
                EXPECT_EQ(Toasts(notReady), before + 1) << "press " << press + 1;
                // Each toast goes by itself.
                ASSERT_TRUE(StepUntil([&] { return Toasts(notReady) == 0; }, 600));
            }
        }
    }
    EXPECT_GT(videoEntries, 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
