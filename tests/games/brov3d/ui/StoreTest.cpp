// The store: goods for coins, refused when the coins are short, reported twice, once per claim.
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/GameStoreMgr.h"
#include "tests/games/brov3d/game/BrovGameTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

using Store = BrovGameTest;

// Sells from a table of three rows: a prop pack, a ticket and a type the store doesn't know. The
// balance runs through the steps in order, 100, 0, 60, 10 and again 10, so moving one step changes
// what the later ones can afford.
TEST_F(Store, GoodsAreBoughtForCoinsAndReported) {
    Start({{"ShopConfig", R"([{"ShopId":1,"ShopType":1,"ShopPrice":100,"ShopCount":3},
                              {"ShopId":2,"ShopType":4,"ShopPrice":50,"ShopCount":5},
                              {"ShopId":3,"ShopType":9,"ShopPrice":1,"ShopCount":1}])"}});
    auto& player = PlayerDataCtr::I();
    auto& store = GameStoreMgr::I();
    ASSERT_EQ(store.GameStoreConfigs.size(), 3u);
    player.PropsNum()[0] = 0;  // undo unlocked
    player.AddOrSubCoin(100, false);

    ASSERT_TRUE(store.TryShop(store.GameStoreConfigs[0]));
    EXPECT_EQ(player.CoinNum(), 0) << "coins equal to the price are enough";
    EXPECT_EQ(player.PropsNum()[0], 3);
    // The whole list is compared, so the purchase must send these two reports, in this order, and
    // no others.
    EXPECT_EQ(Recorded().sent, (std::vector<std::string>{"Buy_Back3_times", "Buy_Back3_people"}));
    EXPECT_EQ(Recorded().tips.back(), "UI.Store.ShopSuc");

    EXPECT_FALSE(store.TryShop(store.GameStoreConfigs[0]));
    EXPECT_EQ(Recorded().tips.back(), "UI.Tip1");
    EXPECT_EQ(player.PropsNum()[0], 3);

    player.AddOrSubCoin(60, false);
    const int tickets = player.BattleModeTicket();
    ASSERT_TRUE(store.TryShop(store.GameStoreConfigs[1]));
    EXPECT_EQ(player.BattleModeTicket(), tickets + 1) << "a ticket row gives one ticket whatever its count";
    EXPECT_EQ(Recorded().sent.back(), "Buy_5_people");
    EXPECT_EQ(player.CoinNum(), 10);

    // The row costs 1 and 10 coins are left, so the refusal comes from the type and not from the
    // price, and nothing is charged.
    EXPECT_FALSE(store.TryShop(store.GameStoreConfigs[2])) << "an unknown goods type sells nothing";
    EXPECT_EQ(player.CoinNum(), 10);
}

// The price shows in the balance: 250 coins become 50, so a ticket costs 200. The tries before and
// after are refused, with too few coins each time, and just one ticket is added.
TEST_F(Store, TicketWindowBuysOneTicketForItsPrice) {
    Start();
    auto& player = PlayerDataCtr::I();
    auto& battle = GameBattleMgr::I();
    const int tickets = player.BattleModeTicket();
    EXPECT_FALSE(battle.BuyTicketByCoin());
    EXPECT_EQ(Recorded().tips.back(), "UI.Tip1");
    player.AddOrSubCoin(250, false);
    EXPECT_TRUE(battle.BuyTicketByCoin());
    EXPECT_FALSE(battle.BuyTicketByCoin());
    EXPECT_EQ(player.BattleModeTicket(), tickets + 1);
    EXPECT_EQ(player.CoinNum(), 50);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
