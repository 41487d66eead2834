/*
 * Checks how one money effect pays out and reports. SetOrignal credits the full amount at once,
 * while the arrival messages or the callback are checked only after simulated time has passed. The
 * fixture brings up the data pool and PlayerControl for the balances, and counts messages through
 * listeners on the shared dispatcher.
 */
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "tests/support/EngineTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using Player::PlayerControl;

class MoneyEffectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameFrame::AppSetting::SetMineGameName("Proj_Gearloft");
        GameFrame::GamePath::Instance().FindMineGamePath();
        GameFrame::DataManagerPool::DeclareModel<Player::PlayerManager>("Proj_Gearloft");
        GameFrame::DataManagerPool::Instance().OnInit();
        PlayerControl::I().OnInit();
        // The parent and boom objects are in place before MoneyEffect is added to the root.
        auto go = engine::GameObject::Create("GetMoneyEffect");
        auto parent = engine::GameObject::Create("moneyParent");
        parent->transform()->SetParent(go->transform(), false);
        auto boom = engine::GameObject::Create("moneyBoom");
        boom->transform()->SetParent(parent->transform(), false);
        effect = go->AddComponent<MoneyEffect>();
    }
    void TearDown() override {
        // PlayerControl is disposed first, while the data pool it was started over still exists.
        PlayerControl::I().OnDispose();
        PlayerControl::ResetInstance();
        GameFrame::DataManagerPool::ResetForTests();
        GameFrame::MsgDispatcher::ClearEvent();
        GameFrame::GamePath::ResetForTests();
        GameFrame::AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    // Returns an index into counters. Each listener captures a pointer to its own heap integer, so
    // growth of the vector does not move the count. TearDown clears the listeners before the
    // fixture's members free those integers.
    int Count(const char* key) {
        auto* counter = new int(0);
        counters.emplace_back(counter);
        GameFrame::MsgDispatcher::AddEventListener(key, GameFrame::MsgDispatcher::EventHandler([counter](const engine::BoxArray*) { ++*counter; }));
        return static_cast<int>(counters.size() - 1);
    }

    engine::Ref<MoneyEffect> effect;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(MoneyEffectTest, CreditsTheWholeAmountInItsCurrencyAndAnnouncesEachArrival) {
    struct Case {
        VirtualCurrency currency;
        int pieces;
        const char* message;
    };
    const Case cases[] = {{VirtualCurrency::Gold, 1, "FlyMoney"}, {VirtualCurrency::Diamond, 1, "FlyDiamond"},
                          {VirtualCurrency::Gold, 4, nullptr}};
    // Running totals, since the balances carry over between cases: gold goes 1000, 1000, 2000 and
    // diamonds 0, 1000, 1000.
    int64_t gold = 0;
    int64_t diamonds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        const int counter = c.message ? Count(c.message) : -1;
        effect->SetOrignal(c.currency, engine::Vector3(), 315, 316, c.pieces, BigInteger(1000), {});
        if (c.currency == VirtualCurrency::Gold) gold += 1000; else diamonds += 1000;
        // Checked before any time is stepped, so the credit cannot depend on the pieces arriving.
        // Four pieces still add 1000 in total, not 1000 each.
        EXPECT_EQ(PlayerControl::I().glods(), BigInteger(gold));
        EXPECT_EQ(PlayerControl::I().Diamond(), diamonds);
        StepSeconds(30.0f);
        if (counter < 0) continue;
        EXPECT_EQ(*counters[counter], c.pieces);
        // The same effect serves every case, so reading 1 again after the second shows that i does
        // not add up across calls.
        EXPECT_EQ(effect->i, c.pieces);
    }
}

TEST_F(MoneyEffectTest, CallbackReplacesTheArrivalMessage) {
    const int counter = Count("FlyMoney");
    int called = 0;
    effect->SetOrignal(VirtualCurrency::Gold, engine::Vector3(), 315, 316, 1, BigInteger(5), [&] { ++called; });
    StepSeconds(30.0f);
    EXPECT_EQ(called, 1);
    // The listener is registered before the effect starts, so a message sent alongside the
    // callback would be counted.
    EXPECT_EQ(*counters[counter], 0);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
