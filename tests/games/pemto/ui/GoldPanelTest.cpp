// The play screen's gold panel, drawn on the canvas its view gives it: in its own place (not over
// the whole screen), above the rest of the play screen and its guide mask, under a window, and over
// the round-end window that counts gold into it until that window closes.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDrawOrder.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RoundEndWindows.h"
#include "tests/games/pemto/ui/PemtoPlayFixture.h"

namespace Proj_pemto::testing {
namespace {

bool Under(const engine::GameObject& go, const Ref<engine::GameObject>& root) {
    for (auto t = go.transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

struct Size {
    int w, h;
};

class GoldPanel : public PemtoPlay, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        PemtoPlay::SetUp();
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        engine::Screen::Reset();
        PemtoPlay::TearDown();
    }
    // Where the panel's graphics and those under `root` (but not the panel) come in the draw order:
    // the panel's first and the others' last.
    static std::pair<int, int> Order(const Ref<engine::GameObject>& gold, const Ref<engine::GameObject>& root) {
        int first = -1, last = -1, i = 0;
        for (const auto& entry : engine::UI::UIDrawOrder::Collect()) {
            const engine::GameObject& go = *entry.graphic->gameObject();
            if (Under(go, gold)) {
                if (first < 0) first = i;
            } else if (Under(go, root)) {
                last = i;
            }
            ++i;
        }
        return {first, last};
    }
};

TEST_P(GoldPanel, DrawsInItsPlaceAbovePlayAndUnderWindowsUnlessRaised) {
    EnterGame();
    StepFrames(3);
    auto main = Open<MainFunUI>();
    ASSERT_TRUE(main && main->viewObject);
    auto gold = Outlet(main, "objGold");
    ASSERT_TRUE(gold);
    auto canvas = gold->GetComponent<engine::UI::Canvas>();
    ASSERT_TRUE(canvas) << "the view gives the gold panel no canvas";
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_FALSE(canvas->isRootCanvas()) << "the gold panel's canvas was left outside the UI root";
    // Its own place at the top left, the screen's scale applied, not the whole screen.
    const engine::Rect r = canvas->pixelRect();
    const float scale = static_cast<float>(GetParam().w) / 720.0f;
    EXPECT_NEAR(r.width, 230 * scale, 2);
    EXPECT_NEAR(r.height, 64 * scale, 2);
    EXPECT_LT(r.xMax(), GetParam().w / 2.0f);
    EXPECT_GT(r.yMin(), GetParam().h / 2.0f);

    // Above every other graphic of the play screen, its guide mask too.
    auto mask = Outlet(main, "ImgMask");
    ASSERT_TRUE(mask);
    mask->SetActive(true);
    StepFrames(1);
    auto [goldAt, playLast] = Order(gold, main->viewObject);
    ASSERT_GE(goldAt, 0);
    EXPECT_GT(goldAt, playLast) << "the gold panel draws under the play screen";
    mask->SetActive(false);

    // A window covers it.
    Windows()->Show<PauseUI>();
    ASSERT_TRUE(StepUntil([] { return Open<PauseUI>() && Open<PauseUI>()->viewObject; }, 200));
    StepFrames(3);
    {
        auto [at, windowLast] = Order(gold, Open<PauseUI>()->viewObject);
        EXPECT_LT(at, windowLast) << "the gold panel draws over the pause window";
    }
    Open<PauseUI>()->CloseSelf();
    ASSERT_TRUE(StepUntil([] { return !Open<PauseUI>(); }, 200));

    // The round-end window raises it over itself while it is open.
    PemtoWindows::openSettleUI();
    ASSERT_TRUE(StepUntil([] { return Open<GameSettleUI>() && Open<GameSettleUI>()->viewObject; }, 200));
    StepFrames(3);
    {
        auto [at, windowLast] = Order(gold, Open<GameSettleUI>()->viewObject);
        EXPECT_GT(at, windowLast) << "the gold panel draws under the round-end window";
    }
    Open<GameSettleUI>()->CloseSelf();
    ASSERT_TRUE(StepUntil([] { return !Open<GameSettleUI>(); }, 200));
    StepFrames(3);
    Windows()->Show<PauseUI>();
    ASSERT_TRUE(StepUntil([] { return Open<PauseUI>() && Open<PauseUI>()->viewObject; }, 200));
    StepFrames(3);
    auto [at, windowLast] = Order(gold, Open<PauseUI>()->viewObject);
    EXPECT_LT(at, windowLast) << "the gold panel stayed raised after the round-end window closed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoldPanel, ::testing::Values(Size{720, 1280}, Size{1080, 2160}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace Proj_pemto::testing
