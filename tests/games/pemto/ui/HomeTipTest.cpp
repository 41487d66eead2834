// The home window's red tip on the user-agreement button: where the app offers no agreement to
// show (the button is taken away), the tip goes with it instead of standing alone on the screen.
#include "engine/core/GameObject.h"
#include "games/pemto/ui/HomeWindows.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

namespace Proj_pemto::testing {
namespace {

class HomeTip : public PemtoPlay {};

TEST_F(HomeTip, GoesWithTheUserAgreementButton) {
    EnterGame();
    Windows()->Show<HomeUI>();
    ASSERT_TRUE(StepUntil([] { return Open<HomeUI>() && Open<HomeUI>()->viewObject; }, 200));
    StepFrames(3);
    auto home = Open<HomeUI>();
    ASSERT_TRUE(home->btnUserDeal && home->imgOnceTip);
    // This app's SDK has no user agreement to show: the button is gone.
    ASSERT_FALSE(home->btnUserDeal->gameObject()->activeInHierarchy());
    EXPECT_FALSE(home->imgOnceTip->gameObject()->activeInHierarchy()) << "the tip stands alone on the home screen";
}

}  // namespace
}  // namespace Proj_pemto::testing
