// The in-game window's moving parts: the cat-bank coins' burst, pause and flight into the bank,
// and the quick-mode clock riding its bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "tests/games/brov3d/board/Brov3DTest.h"

namespace Proj_Brov3D::testing {
namespace {

class GameWindow : public Brov3DTest {
protected:
    void SetUp() override {
        Brov3DTest::SetUp();
        StartGame();
    }
};

TEST_F(GameWindow, CatBankCoinsBurstPauseASecondThenFlyIntoTheBank) {
    ASSERT_TRUE(window->Get("Img_CatCoinIcon"));
    const engine::Vector3 start(0, 0, 0);
    window->PlayAddCoinAnimation(start);
    Tick(1);
    auto parent = window->Get("Node_PiggyCoinAni");
    ASSERT_TRUE(parent);
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
        auto coin = parent->transform()->GetChild(i)->gameObject();
        if (coin->activeSelf() && coin->name().find("Img_CatBankCoin") != std::string::npos) coins.push_back(coin);
    }
    ASSERT_EQ(coins.size(), 3u);
    // After the burst (at most 0.3 s) and inside the one-second pause: every coin has risen by
    // 80 to 100 and none has left for the bank yet.
    const float burstEnd = engine::Time::unscaledTime() + 0.35f;
    TickUntil([&] { return engine::Time::unscaledTime() >= burstEnd; }, 60);
    for (const auto& coin : coins) {
        const engine::Vector3 at = coin->transform()->localPosition();
        EXPECT_GE(at.y - start.y, 79.0f);
        EXPECT_LE(at.y - start.y, 101.0f);
        EXPECT_LE(std::abs(at.x - start.x), 31.0f);
    }
    const engine::Vector3 paused = coins[0]->transform()->localPosition();
    Tick(30);
    EXPECT_EQ(coins[0]->transform()->localPosition().y, paused.y) << "the coins wait a second after their burst";
    // By 1.6 s every flight has ended in the bank and the coins are put away.
    // When they land the bank shows its joy: a clip of its own, hidden at rest.
    auto joy = window->Get("Ani_Piggy");
    ASSERT_TRUE(joy);
    EXPECT_EQ(joy->transform()->localScale().x, 0.0f);
    float joyPeak = 0.0f;
    const float done = engine::Time::unscaledTime() + 1.3f;
    TickUntil([&] {
        joyPeak = std::max(joyPeak, joy->transform()->localScale().x);
        return engine::Time::unscaledTime() >= done;
    }, 200);
    Tick(5);
    for (const auto& coin : coins) EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(window->mInactivePiggyCoin.size(), 3u);
    EXPECT_GT(joyPeak, 1.0f) << "the joy pops up past its full size";
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Ani_Piggy"));
}

TEST_F(GameWindow, TheQuickModeClockRidesTheEndOfItsBar) {
    auto clock = window->Get("Img_Clock");
    ASSERT_TRUE(clock);
    window->SetQuickModeProgress(0);
    const float empty = clock->transform()->localPosition().x;
    window->SetQuickModeProgress(0.5f);
    const float half = clock->transform()->localPosition().x;
    window->SetQuickModeProgress(1);
    const float full = clock->transform()->localPosition().x;
    EXPECT_NEAR(half - empty, window->mQuickModeProgressWidth * 0.5f, 0.01f);
    EXPECT_NEAR(full - empty, window->mQuickModeProgressWidth, 0.01f);
    EXPECT_GT(window->mQuickModeProgressWidth, 0.0f);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
