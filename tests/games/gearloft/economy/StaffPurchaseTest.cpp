// The permanent sales staff bought end to end: the item's purchase through the game's purchase
// procedure and the stand-in native layer, delivery, the order ledger and a crash after delivery.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/EconomyHooks.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/sell/SellManager.h"
#include "tests/support/LogCapture.h"
#include "tests/games/gearloft/economy/EconomyTest.h"
#include "tests/sdk/services/ServicesTest.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::UserDataPrefs;

// Ties the game's key to the store's product id. Order() below uses the same store id; if the two
// differ, the platform's order lists no longer refer to this item.
constexpr const char* kProducts = R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="">
  <Product GameKey="gl_staff" productID="store.gl_staff" productType="0"/>
</Products>)";

// The economy fixture's table and model helpers, reachable from the services fixture.
struct Economy : EconomyTest {
    using EconomyTest::InitEconomy;
    using EconomyTest::LoadConfig;
    using EconomyTest::ResetEconomy;
    using GearloftCoreTest::ResetAll;
    using GearloftCoreTest::StartCore;
    // TestBody is pure virtual in gtest, so an empty one makes the type concrete. It is never run
    // as a test; its static helpers are what the other fixture uses.
    void TestBody() override {}
};

class StaffPurchaseTest : public GameFrame::testing::ServicesTest {
protected:
    // The product file is written before StartGearloft brings up the SDK and the purchase code.
    void SetUp() override {
        ServicesTest::SetUp();
        Write("StreamingAssets/ProductConfigs.xml", kProducts);
        StartDialogs();
        StartGearloft();
    }
    // The game's purchase state, economy, hooks and tables go first, while the services beneath
    // them still exist.
    void TearDown() override {
        IapController::Instance().ResetIapState();
        Economy::ResetEconomy();
        GameFrame::HookRegistry::ClearOwner("Proj_Gearloft");
        ConfigMgr::ResetForTests();
        ServicesTest::TearDown();
    }
    // The SDK, the tables, the saved models and the economy as the game starts them.
    void StartGearloft() {
        StartSdk();
        // The answer has to be in place before InitIap further down, so that payment counts as
        // supported.
        native->SetAnswer("isSupportPayStatic", true);
        GameFrame::AppSetting::SetMineGameName("Proj_Gearloft");
        GameFrame::GlobalData::MineAppName = "Proj_Gearloft";
        GameFrame::GamePath::Instance().FindMineGamePath();
        // The models are declared before StartCore and InitEconomy, which work with the saved
        // data. StartGearloft runs a second time after the simulated crash, so each step here must
        // bear repeating.
        GameFrame::DataManagerPool::DeclareModel<Player::PlayerManager>("Proj_Gearloft");
        GameFrame::DataManagerPool::DeclareModel<Module::ModuleOpenManager>("Proj_Gearloft");
        GameFrame::DataManagerPool::DeclareModel<GameStatistics::GameStatisticsManager>("Proj_Gearloft");
        DeclareEconomyModels("Proj_Gearloft");
        GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>()->Init();
        // Clears the tables of an earlier run, so that LoadConfig fills them anew.
        ConfigMgr::ResetForTests();
        GameFrame::ConfigRead::ResetForTests();
        Economy::LoadConfig();
        Economy::StartCore();
        Economy::InitEconomy();
        // The hooks connect purchases to the economy, so they are installed before the purchase
        // code starts and could deliver something.
        InstallEconomyHooks();
        IapController::Instance().InitIap(false, false);
        Frames(2);
    }
    // Runs a frame after sending, so that work left for the next frame is done before the caller
    // checks the result.
    void Message(const std::string& method, const std::string& text) {
        native::NativeLayer::Send(method, text);
        Frame();
    }
    // The id is pasted into the JSON without escaping, so pass plain ids with no quotes or
    // backslashes.
    static std::string Order(const std::string& id) {
        return R"({"orderNo":")" + id + R"(","prodId":"store.gl_staff","platStatus":"1","clientStatus":"0"})";
    }
    static SellManager& Sales() { return *SellControl::I().sellMgr; }
    static void ExpectEverySlotHired() {
        EXPECT_EQ(Sales().GetSellData().salesManager, (std::vector<int32_t>{0, 1}));
        EXPECT_EQ(Sales().GetSellData().salesPerson, (std::vector<int32_t>{0, 1, 2}));
        // Full slots alone could also come from ordinary hiring; the flag marks the staff as
        // permanent.
        EXPECT_TRUE(Sales().GetSellData().foreverSell);
    }
};

TEST_F(StaffPurchaseTest, BoughtOnceConfirmedOnceAndKeptThroughACrash) {
    // Plays the platform's side: asking for a new order at once yields order S1 and then its
    // success, both before the call returns.
    native->OnCall("newOrderInfoByGameStatic", [](const engine::BoxArray&) {
        native::NativeLayer::Send("startNewOrderCallback", R"({"orderId":"S1"})");
        native::NativeLayer::Send("platSucceedCallback", R"({"orderId":"S1"})");
        return engine::Box();
    });
    // The saved sales record at the moment the platform is told of the delivery.
    const std::filesystem::path saved = GameFrame::GamePath::Instance().MineGameDataPath() + "SellManager.txt";
    // Kept under a name of its own, so later saves cannot overwrite this snapshot.
    const std::filesystem::path atConfirm = dataRoot().path() / "sell-at-confirm.txt";
    // Copying inside the confirmation call pins down the order of steps: the delivery must already
    // be on disk when the platform is told. If the record were saved later, the copy would be old
    // or the file missing, and the restart below would show it.
    native->OnCall("buySuccessCallBackFormUserStatic", [&](const engine::BoxArray&) {
        std::filesystem::copy_file(saved, atConfirm, std::filesystem::copy_options::overwrite_existing);
        return engine::Box();
    });
    engine::testing::LogCapture log;
    ItemsControl::I().BuyItem(ItemConst::ForeverSellId, {});
    Frames(2);
    ExpectEverySlotHired();
    // The purchase goes out as a plain counter event: count 0, the two-argument form.
    bool counted = false;
    for (const auto& line : log.lines()) {
        // Both parts must stand in the same log line, so a count of 0 from some other event does
        // not satisfy the check.
        counted |= line.text.find("label[ Day0_Market_Purchase_") != std::string::npos &&
                   line.text.find("count[0]") != std::string::npos;
    }
    EXPECT_TRUE(counted);
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 1);
    // Ends the test here if no snapshot was taken, as the restart cannot be staged without it.
    ASSERT_TRUE(std::filesystem::exists(atConfirm));
    // Repeated answers and the failed-order list deliver nothing more.
    const std::string persons = Player::PlayerControl::I().GetSalesNum();
    Message("platSucceedCallback", R"({"orderId":"S1"})");
    Message("getFailedOrdersByPlatCallback", "[" + Order("S1") + "]");
    Message("getFailedOrdersByPlatCallback", "[" + Order("S1") + "]");
    // The slots are full already and would look the same after a second delivery, so the stored
    // number of salespersons is compared too.
    EXPECT_EQ(Player::PlayerControl::I().GetSalesNum(), persons);
    ExpectEverySlotHired();

    // The engine goes away without a quit; the next run starts from the files as they were.
    const std::filesystem::path prefs = UserDataPrefs::FilePath();
    // Taken before the teardown steps below, so whatever they write to the preferences is undone
    // when the copy is put back.
    const std::filesystem::path prefsCopy = dataRoot().path() / "prefs-copy.bin";
    std::filesystem::copy_file(prefs, prefsCopy, std::filesystem::copy_options::overwrite_existing);
    IapController::Instance().ResetIapState();
    Economy::ResetEconomy();
    RestartEngine();
    std::filesystem::copy_file(prefsCopy, prefs, std::filesystem::copy_options::overwrite_existing);
    // Returns the sales record to the moment of confirmation and drops anything saved since. Both
    // files must be back before the preferences and the economy are read again.
    std::filesystem::copy_file(atConfirm, saved, std::filesystem::copy_options::overwrite_existing);
    UiTest::Reset();
    Economy::ResetAll();
    InstallNative();
    UserDataPrefs::OnInit();
    GameFrame::SdkServices::Install();
    StartDialogs();
    StartGearloft();
    ExpectEverySlotHired();
    // A threshold is used because some time may have been counted off the maximum of about 2.1e9.
    // An ordinary sell time stops at 36000 and stays far below 1e9.
    EXPECT_FLOAT_EQ(BuffControl::I().GetBuffTime(Buff::BuffType::SellTime) > 1e9f ? 1.0f : 0.0f, 1.0f);
    // The platform lists the order again as undelivered: the ledger knows it.
    Message("getFailedOrdersByPlatCallback", "[" + Order("S1") + "]");
    // An unchanged number after the restart shows that the order was remembered in the restored
    // files and not just in memory.
    EXPECT_EQ(Player::PlayerControl::I().GetSalesNum(), persons);
    ExpectEverySlotHired();
}

}  // namespace
}  // namespace Proj_Gearloft::testing
