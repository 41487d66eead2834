// The investment window's page switches, pressed on the drawn screen: each press acts once, also
// a press on the page already shown.
#include "engine/audio/AudioTrace.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "games/gearloft/ui/main/InvestUI.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;

// Drives the investment window through real clicks and reads the outcome from its public state,
// the list's position and the audio trace. The helpers read or move the one list all pages are
// checked on and count tab sounds. Each pass spoils the list position and page number first, then
// clicks, waits and compares.
class InvestPagesTest : public UiMainTest {
protected:
    static float ListY(const std::shared_ptr<UI::InvestUI>& invest) {
        return invest->contentInvestProject->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    }
    // The count is cumulative over the whole trace, so callers compare it with a count taken
    // before the press.
    static int TabSounds() {
        int n = 0;
        for (const auto& record : engine::AudioTrace::Records()) n += record.clip == "change_tab";
        return n;
    }
    static void ScrollList(const std::shared_ptr<UI::InvestUI>& invest, float y) {
        auto rect = invest->contentInvestProject->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
};

TEST_F(InvestPagesTest, EveryPressOfAPageSwitchShowsThatPageFromItsStartOnce) {
    engine::AudioTrace::Enable();
    EnterGearloft();
    FinishTutorial();
    auto invest = OpenWindow<UI::InvestUI>();
    ASSERT_TRUE(invest && invest->viewObject);
    ASSERT_TRUE(invest->toggleMoneyInvest->isOn());
    // Read before anything scrolls, since every later press is measured against this position.
    const float start = ListY(invest);
    struct Case {
        const char* toggle;
        int page;
    };
    // The gold page first: the one shown when the window opens.
    const Case cases[] = {{"objInvestArea/toggleGroupPage/toggleMoneyInvest", 1},
                          {"objInvestArea/toggleGroupPage/toggleMarketInvest", 2},
                          {"objInvestArea/toggleGroupPage/toggleMarketInvest", 2},
                          {"objInvestArea/toggleGroupPage/toggleJewelInvest", 3},
                          {"objInvestArea/toggleGroupPage/toggleMoneyInvest", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        ScrollList(invest, start + 300.0f);
        // No case expects page 0, so the press itself must write the number: on the second market
        // press, 2 would otherwise simply be left over from the first.
        invest->pageNum = 0;
        const int sounds = TabSounds();
        ASSERT_TRUE(ui::ClickPath(c.toggle, invest->viewObject));
        // The list slides in from below to its start.
        StepFrames(40);
        EXPECT_EQ(invest->pageNum, c.page);
        // Exactly one more: a silent press on the shown page fails, and so does a switch handled
        // twice.
        EXPECT_EQ(TabSounds(), sounds + 1);
        EXPECT_NEAR(ListY(invest), start, 0.5f);
        auto toggle =
            invest->viewObject->transform()->Find(c.toggle)->gameObject()->GetComponent<engine::UI::Toggle>();
        EXPECT_TRUE(toggle->isOn());
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
