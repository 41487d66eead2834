#include "sdk/services/IapProcedureBase.h"

#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;

// The three products cover the types the tests need: "vip", with type 2, is the one accepted as a
// subscription. The root's ProductKey goes along with the subscription query.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="sub_key">
  <Product GameKey="gems" productID="store.gems" productType="1"/>
  <Product GameKey="noads" productID="store.noads" productType="0"/>
  <Product GameKey="vip" productID="store.vip" productType="2"/>
</Products>)";

// A game's purchase procedure: what it delivers and shows is recorded; a delivery adds 100
// coins to the player store.
class TestIap : public IapProcedureBase {
public:
    // This overload receives one subscription's state and date; the overload below takes a list of
    // restored products.
    void SendRestoreOrdersProduct(const std::string& id, int32_t state, const std::string& date) override {
        log.push_back("subscription:" + id + ":" + std::to_string(state) + ":" + date);
    }
    void SendRestoreOrdersProduct(const std::vector<std::string>& ids) override { Deliver("restore", ids); }
    void SendFixOrdersProduct(const std::vector<std::string>& ids) override { Deliver("fix", ids); }
    void SendFailedOrdersProduct(const std::vector<std::string>& ids) override { Deliver("failed", ids); }
    void SendProduct(const std::string& id) override { Deliver("send", {id}); }
    void ShowUnFinishOrderTips(std::function<void(int32_t)> onResult) override {
        ++prompts;
        // The callback is kept instead of answered, so a test decides when and how the player
        // replies: 0 continues with the order, 1 turns it down.
        answer = std::move(onResult);
    }
    void ShowWaitLodingUI() override { ++waitShown; }
    void CloseWaitLodingUI() override { ++waitClosed; }

    // Shared by the delivering overrides. An entry such as "fix:store.gems" records which path
    // delivered, and the coins count deliveries: 100 means exactly one, 200 would show a double
    // delivery.
    void Deliver(const std::string& how, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            log.push_back(how + ":" + id);
            UserDataPrefs::SetInt("coins", UserDataPrefs::GetInt("coins") + 100);
        }
    }

    // Holds the deliveries of this procedure. It is separate from the fixture's log(), which holds
    // the captured engine log.
    std::vector<std::string> log;
    int prompts = 0, waitShown = 0, waitClosed = 0;
    std::function<void(int32_t)> answer;
};

// Builds one entry of a platform order list. The defaults describe an order that is paid
// (platStatus "1") but not yet confirmed by the game (clientStatus "0").
std::string Order(const std::string& id, const std::string& product, const std::string& plat = "1",
                  const std::string& client = "0") {
    return R"({"orderNo":")" + id + R"(","prodId":")" + product + R"(","platStatus":")" + plat +
           R"(","clientStatus":")" + client + R"("})";
}

class IapProcedureTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The table must be on disk before Init, because InitIap loads it from there.
        Write("StreamingAssets/ProductConfigs.xml", kTable);
        StartDialogs();
        StartSdk();
        native->SetAnswer("isSupportPayStatic", true);
    }
    void TearDown() override {
        // The procedure goes first, while the services it uses are still up.
        iap_.reset();
        ServicesTest::TearDown();
    }
    // Creates a new procedure and replaces an earlier one. With frameworkUi the framework's own
    // loading view and dialogs are used instead of the recorded ones.
    TestIap& Init(bool frameworkUi = false) {
        iap_ = std::make_unique<TestIap>();
        iap_->InitIap(frameworkUi, frameworkUi);
        // The table is not ready when InitIap returns; these frames let it load and the procedure
        // register.
        Frames(2);
        return *iap_;
    }
    // The native layer announces the order and reports it paid.
    void PayWith(const std::string& orderId) {
        // Both messages are sent from inside the native call but handled on the next frame, so a
        // test can look at the waiting state in between. The order id is captured by value because
        // the handler outlives this function.
        native->OnCall("newOrderInfoByGameStatic", [orderId](const engine::BoxArray&) {
            native::NativeLayer::Send("startNewOrderCallback", R"({"orderId":")" + orderId + R"("})");
            native::NativeLayer::Send("platSucceedCallback", R"({"orderId":")" + orderId + R"("})");
            return engine::Box();
        });
    }
    // The frame makes the callback run before the method returns, so a test may check right after
    // it.
    void Message(const std::string& method, const std::string& text) {
        native::NativeLayer::Send(method, text);
        Frame();
    }
    std::unique_ptr<TestIap> iap_;
};

TEST_F(IapProcedureTest, ProductTableLoadsAndRegistersTheProcedure) {
    TestIap& iap = Init();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "IAP:内购初始化完成"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "ProductKey=sub_key"));
    EXPECT_EQ(IapManager::IapProcedure(), &iap);
    EXPECT_EQ(iap.GetCurrProductId("gems"), "store.gems");
    EXPECT_TRUE(iap.CheckProductId("noads", "store.noads"));
    EXPECT_FALSE(iap.CheckProductId("noads", "store.gems"));
    EXPECT_EQ(iap.GetCurrProductId("missing"), "");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "GetCurrProductId错误,未找到GameKey[missing]"));
    iap.CheckSubscriptionResult("vip");
    // The second argument is the ProductKey read from the table's root element.
    EXPECT_EQ(native->LastCall("getSubscriptionResultStatic")->args[1].Get<std::string>(), "sub_key");
    iap.CheckSubscriptionResult("gems");
    // "gems" is not a subscription, so the check stops with a log line.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "IAP:该商品不是订阅类型：GameKey=[gems]"));
    Message("getSubscriptionResultCallBack", R"({"pProductID":"store.vip","iStatue":"3","expiresDate":"d"})");
    // The message's status "3" reaches the game as state 0, with the date passed on unchanged.
    EXPECT_EQ(iap.log.back(), "subscription:store.vip:0:d");
}

// A table text, a piece of the expected log line, whether the procedure becomes ready, and the id
// that "gems" then resolves to.
struct TableCase {
    const char* xml;
    const char* logged;
    bool ready;
    const char* gemsId;
};

class IapTable : public IapProcedureTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(IapTable, ParsesOrRefusesTheTable) {
    TestIap iap;
    // The text is handed over directly, without Init, so neither the file from SetUp nor its
    // loading plays a part.
    iap.ParseProductConfigs(std::string(GetParam().xml));
    iap.OnProductConfigsLoaded(std::string(GetParam().xml));
    // The cases log at different levels, so the line may appear at any of the three.
    EXPECT_TRUE(log().Contains(LogLevel::Info, GetParam().logged) || log().Contains(LogLevel::Warning, GetParam().logged) ||
                log().Contains(LogLevel::Error, GetParam().logged));
    EXPECT_EQ(iap.IsReady(), GetParam().ready);
    EXPECT_EQ(iap.GetCurrProductId("gems"), GetParam().gemsId);
    if (!GetParam().ready) {
        // A refused table must not leave this procedure registered as the one the manager uses.
        EXPECT_NE(IapManager::IapProcedure(), &iap);
    }
}

// A repeated GameKey keeps its first product, and a missing ProductKey only logs; both tables stay
// usable. The third has an unclosed element, so it is refused as a whole and "gems" resolves to
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Tables, IapTable,
    ::testing::Values(
        TableCase{R"(<Products><P GameKey="gems" productID="first"/><P GameKey="gems" productID="second"/></Products>)",
                  "初始化商品列表错误，存在相同的商品ID[gems]", true, "first"},
        TableCase{R"(<Products><P GameKey="gems" productID="a"/></Products>)", "未找到订阅商品的查询ProductKey", true, "a"},
        TableCase{R"(<Products><P GameKey="gems" productID="a"></Products>)", "ProductConfigs.xml", false, ""}));

// The purchase procedure outlives a game's exit, which drops every listener of the bus: each
// entry's initialisation listens again, once, so every exit resets the purchase state.
TEST_F(IapProcedureTest, EveryEntryResetsThePurchaseStateAtItsExit) {
    auto iap = std::make_unique<TestIap>();
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        // Taken before the initialisation, so the check below measures only what InitIap adds,
        // whatever else listens.
        const size_t others = MsgDispatcher::ListenerCounts()["MineGameExitLogic"];
        iap->InitIap(false, false);
        // A second call in the same entry must not add a second listener: the count stays at
        // others + 1.
        iap->InitIap(false, false);
        Frames(2);
        EXPECT_EQ(MsgDispatcher::ListenerCounts()["MineGameExitLogic"], others + 1);
        EXPECT_TRUE(iap->IsReady());
        EXPECT_EQ(iap->GetCurrProductId("gems"), "store.gems");
        MsgDispatcher::SendMessage("MineGameExitLogic");
        // The exit message clears both the ready flag and the product table, so the next entry has
        // to load them again.
        EXPECT_FALSE(iap->IsReady());
        EXPECT_EQ(iap->GetCurrProductId("gems"), "");
        // The root's exit.
        MsgDispatcher::ClearEvent();
    }
}

TEST_F(IapProcedureTest, AMissingTableStillRegistersWithNoProducts) {
    engine::File::Delete(engine::Paths::streamingAssetsPath() + "/ProductConfigs.xml");
    TestIap& iap = Init();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "本地不存在内购配置文件"));
    // A missing file and a broken one end differently: without a file the procedure becomes ready
    // with an empty table, while malformed XML leaves it not ready.
    EXPECT_TRUE(iap.IsReady());
    EXPECT_EQ(iap.GetCurrProductId("gems"), "");
}

TEST_F(IapProcedureTest, APurchaseRunsFromRequestToOneConfirmation) {
    TestIap& iap = Init();
    PayWith("A1");
    iap.RequestBuyProduct("store.gems", "x", false, false);
    // The waiting view opens inside the request; the answers sent during it are handled only by
    // the next frame.
    EXPECT_EQ(iap.waitShown, 1);
    Frame();
    EXPECT_EQ(iap.log, std::vector<std::string>{"send:store.gems"});
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 100);
    EXPECT_EQ(iap.waitClosed, 1);
    // These lines follow the purchase in order: request, login check, start, native call, order
    // announced, order paid, confirmation.
    for (const char* line : {"IAP:RequestBuyProduct：productID=[store.gems]", "IAP:CheckUserLogin",
                             "IAP:StartBuyProduct:productID[store.gems]", "IAP:BugProduct:productID[store.gems]",
                             "调用代理层newOrderInfoByGameStatic:productID[store.gems]ext[x]",
                             "SDK回调startNewOrderCallback orderId[A1]", "SDK回调platSucceedCallback orderId[A1]",
                             "调用代理层buySuccessCallBackFormUserStatic:orderId[A1]"}) {
        EXPECT_TRUE(log().Contains(LogLevel::Info, line)) << line;
    }
    // The same order again, from a repeated answer, a failed-order poll and a restore.
    Message("platSucceedCallback", R"({"orderId":"A1"})");
    Message("getFailedOrdersByPlatCallback", "[" + Order("A1", "store.gems") + "]");
    Message("getFailedOrdersByPlatCallback", "[" + Order("A1", "store.gems") + "]");
    Message("getFixOrdersByPlatCallback", "[" + Order("A1", "store.gems") + "]");
    Message("startRestoreStaticCallback", "[" + Order("A1", "store.gems") + "]");
    // None of the five repeats delivers: the order id is remembered as delivered, whichever
    // callback brings it back.
    EXPECT_EQ(iap.log, std::vector<std::string>{"send:store.gems"});
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 100);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "订单号异常:orderId=[A1]  currOrderId=[A1]"));
}

TEST_F(IapProcedureTest, EachOrderDeliversItsOwnProductWhateverLaterPurchasesDo) {
    TestIap& iap = Init();
    iap.RequestBuyProduct("store.gems", "", false, false);
    // The announcement ties A1 to store.gems, the product being bought at that moment.
    Message("startNewOrderCallback", R"({"orderId":"A1"})");
    // A stale failure of another order leaves this purchase waiting.
    Message("payFailedCallback", R"({"orderId":"OLD","errorMsg":"x"})");
    EXPECT_TRUE(iap.IsWaiting());
    Message("payFailedCallback", R"({"orderId":"A1","errorMsg":"cancelled"})");
    EXPECT_FALSE(iap.IsWaiting());
    // The failure of the current order ends the wait and clears the current product, but the tie
    // between A1 and its product remains.
    EXPECT_EQ(iap.CurrProductID(), "");
    iap.RequestBuyProduct("store.noads", "", false, false);
    Message("startNewOrderCallback", R"({"orderId":"B1"})");
    // The platform reports the first order paid after all.
    Message("platSucceedCallback", R"({"orderId":"A1"})");
    Message("platSucceedCallback", R"({"orderId":"B1"})");
    // A1 is paid while store.noads is being bought and still delivers store.gems. Taking the
    // current product instead would have delivered store.noads twice.
    EXPECT_EQ(iap.log, (std::vector<std::string>{"send:store.gems", "send:store.noads"}));
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 2);
    // An order never announced delivers nothing and is not confirmed.
    Message("platSucceedCallback", R"({"orderId":"C9"})");
    EXPECT_EQ(iap.log.size(), 2u);
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 2);
}

TEST_F(IapProcedureTest, OrderListsDeliverOnceAndConfirmOnlyWhatWasDelivered) {
    TestIap& iap = Init();
    // F1 is new and is delivered. F2 already has clientStatus "1" and is confirmed without
    // delivery. F3 has no product and is neither delivered nor confirmed. The second F1 is
    // confirmed again but not delivered again.
    Message("getFailedOrdersByPlatCallback",
            "[" + Order("F1", "store.gems") + "," + Order("F2", "store.noads", "1", "1") + "," + Order("F3", "", "1", "0") +
                "," + Order("F1", "store.gems") + "]");
    EXPECT_EQ(iap.log, std::vector<std::string>{"failed:store.gems"});
    std::vector<std::string> confirmed;
    for (const native::NativeCall& call : native->Calls()) {
        if (call.method == "buySuccessCallBackFormUserStatic") confirmed.push_back(call.args[0].Get<std::string>());
    }
    // Confirming a known order again is intended: the platform lists it because it has not
    // recorded the first confirmation.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"F1", "F2", "F1"}));
    Message("getFixOrdersByPlatCallback", "[" + Order("X1", "store.gems") + "," + Order("X2", "store.vip") + "]");
    EXPECT_EQ(iap.log, (std::vector<std::string>{"failed:store.gems", "fix:store.gems", "fix:store.vip"}));
    // Fixed orders are confirmed through their own native method, once per order, with "1" as the
    // second argument.
    EXPECT_EQ(native->CallCount("fixOrderResultByPlatStatic"), 2);
    EXPECT_EQ(native->LastCall("fixOrderResultByPlatStatic")->args[1].Get<std::string>(), "1");
    Message("getFailedOrdersByPlatCallback", "not a list");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "解析订单信息错误=====not a list"));
}

TEST_F(IapProcedureTest, RestoreOfAnEmptyAndOfARepeatedListDeliversNothingTwice) {
    TestIap& iap = Init();
    // A debug build greets with a toast of its own at start.
    const int toasts = native->CallCount("showToast");
    // Answers from inside the native call. The waiting state checked next still holds, because the
    // message is handled a frame later.
    native->OnCall("startRestoreStatic", [](const engine::BoxArray&) {
        native::NativeLayer::Send("startRestoreStaticCallback", "[]");
        return engine::Box();
    });
    iap.RequestRestore();
    EXPECT_TRUE(iap.IsWaiting());
    Frame();
    EXPECT_FALSE(iap.IsWaiting());
    EXPECT_TRUE(iap.log.empty());
    // An empty list ends the wait without a toast, hence the comparison with the count taken at
    // the start.
    EXPECT_EQ(native->CallCount("showToast"), toasts);
    // R1 appears twice in one list, and the whole list is then restored twice, so both kinds of
    // repeat are covered.
    const std::string list = "[" + Order("R1", "store.noads") + "," + Order("R1", "store.noads") + "," +
                             Order("R2", "store.vip") + "]";
    native->OnCall("startRestoreStatic", [list](const engine::BoxArray&) {
        native::NativeLayer::Send("startRestoreStaticCallback", list);
        return engine::Box();
    });
    iap.RequestRestore();
    Frame();
    iap.RequestRestore();
    Frame();
    EXPECT_EQ(iap.log, (std::vector<std::string>{"restore:store.noads", "restore:store.vip"}));
    // Two restores raise a single toast, since the second one brings nothing new.
    EXPECT_EQ(native->CallCount("showToast"), toasts + 1);
    // Restored orders are not confirmed through the purchase confirmation.
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 0);
}

TEST_F(IapProcedureTest, AnUnfinishedOrderIsPromptedThreeTimesInARow) {
    TestIap& iap = Init();
    native->SetAnswer("hasUnFinishOrderStatic", true);
    // The count rises with each prompt for the product, and turning the prompt down clears the
    // current product without opening an order.
    for (int i = 1; i <= 3; ++i) {
        iap.RequestBuyProduct("store.gems", "e", false, false);
        EXPECT_EQ(iap.UnFinishTipsCounts().at("store.gems"), i);
        iap.answer(1);
        EXPECT_EQ(iap.CurrProductID(), "");
    }
    EXPECT_EQ(iap.prompts, 3);
    EXPECT_EQ(native->CallCount("newOrderInfoByGameStatic"), 0);
    // After three prompts in a row the fourth request asks nothing and opens the order straight
    // away, so the player is not blocked for good.
    iap.RequestBuyProduct("store.gems", "e", false, false);
    EXPECT_EQ(iap.prompts, 3);
    EXPECT_EQ(native->CallCount("newOrderInfoByGameStatic"), 1);
    // "Continue" resets the count and opens the order without the request's extra text.
    native->SetAnswer("hasUnFinishOrderStatic", true);
    iap.RequestBuyProduct("store.noads", "e", false, false);
    iap.answer(0);
    // The entry is removed, not set to 0, and belongs to this product alone.
    EXPECT_FALSE(iap.UnFinishTipsCounts().contains("store.noads"));
    EXPECT_EQ(native->LastCall("newOrderInfoByGameStatic")->args[1].Get<std::string>(), "");
}

TEST_F(IapProcedureTest, ThirtySecondsWithoutAnAnswerOfferToWaitAgain) {
    TestIap& iap = Init(true);
    iap.RequestBuyProduct("store.gems", "", false, false);
    EXPECT_TRUE(LoadingShown());
    // The two runs sit on either side of the limit: nothing at 29.5 seconds, the dialog by 30.5.
    Run(29.5f);
    EXPECT_EQ(DialogText(), "");
    Run(1.0f);
    const std::string timeout = GameFrameWorkLang::Get(GameFrameWorkLangKey::TimeOutTipes);
    EXPECT_EQ(DialogText(), timeout);
    // While the dialog is open the procedure no longer waits, but the loading view stays up behind
    // it.
    EXPECT_FALSE(iap.IsWaiting());
    EXPECT_TRUE(LoadingShown());
    ClickDialog(0);
    // The first button starts a new full wait of thirty seconds, which the next run lets expire
    // again.
    EXPECT_TRUE(iap.IsWaiting());
    EXPECT_EQ(DialogText(), "");
    Run(30.5f);
    EXPECT_EQ(DialogText(), timeout);
    ClickDialog(1);
    EXPECT_FALSE(LoadingShown());
    // Giving up the wait closes the loading view but keeps the current product. The order
    // announced below is tied to it; without it the late payment could not be delivered.
    EXPECT_EQ(iap.CurrProductID(), "store.gems");
    // A late success still delivers.
    Message("startNewOrderCallback", R"({"orderId":"L1"})");
    Message("platSucceedCallback", R"({"orderId":"L1"})");
    EXPECT_EQ(iap.log, std::vector<std::string>{"send:store.gems"});
}

TEST_F(IapProcedureTest, ACrashAfterDeliveryKeepsTheItemAndDeliversNoMore) {
    TestIap& iap = Init();
    PayWith("Z1");
    // The moment the platform is told, the player store on disk is what a crash leaves.
    const std::filesystem::path prefs = UserDataPrefs::FilePath();
    const std::filesystem::path atConfirm = dataRoot().path() / "at-confirm.bin";
    // Copies the store file at the moment of confirmation. The copy holds what was already on disk
    // by then, which shows whether delivery and ledger were saved before the platform was told.
    // The locals are captured by reference and stay alive until the test ends.
    native->OnCall("buySuccessCallBackFormUserStatic", [&](const engine::BoxArray&) {
        std::filesystem::copy_file(prefs, atConfirm, std::filesystem::copy_options::overwrite_existing);
        return engine::Box();
    });
    iap.RequestBuyProduct("store.gems", "", false, false);
    Frame();
    // The steps below need the delivery and the copy, so the test stops here if either is missing.
    ASSERT_EQ(iap.log.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(atConfirm));

    // The engine goes away without a quit; the next run starts from that file.
    iap_.reset();
    RestartEngine();
    // Comes after the restart, so that the snapshot replaces anything the shutdown wrote to the
    // store.
    std::filesystem::copy_file(atConfirm, prefs, std::filesystem::copy_options::overwrite_existing);
    UiTest::Reset();
    AppSetting::SetMineGameName(kGame);
    InstallNative();
    native->SetAnswer("isSupportPayStatic", true);
    // The store is read again only after the copy is in place and the game name is set.
    UserDataPrefs::OnInit();
    SdkServices::Install();
    StartSdk();
    // The reward was on disk before the confirmation. Had the order been confirmed first, a crash
    // in between would have lost the item.
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 100);
    TestIap& again = Init();
    // The platform never heard of the confirmation: it lists the order as undelivered.
    Message("getFailedOrdersByPlatCallback", "[" + Order("Z1", "store.gems") + "]");
    EXPECT_TRUE(again.log.empty());
    EXPECT_EQ(UserDataPrefs::GetInt("coins"), 100);
    // The order is recognised as delivered, so it is confirmed once more in this run but adds no
    // coins: the balance stays at 100 instead of 200.
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 1);
}

TEST_F(IapProcedureTest, TheStandInRunsAPurchaseToConfirmationWithUniqueOrderIds) {
    native->defaults().purchase = true;
    TestIap& iap = Init();
    iap.RequestBuyProduct("store.gems", "", false, false);
    Frames(2);
    iap.RequestBuyProduct("store.gems", "", false, false);
    Frames(2);
    Run(2.0f);
    EXPECT_EQ(iap.log, (std::vector<std::string>{"send:store.gems", "send:store.gems"}));
    ASSERT_EQ(native->Orders().size(), 2u);
    // Deliveries are remembered by order id. If both purchases shared one, the second would count
    // as a repeat and deliver nothing.
    EXPECT_NE(native->Orders()[0].orderNo, native->Orders()[1].orderNo);
    EXPECT_EQ(native->Orders()[0].clientStatus, "1");
    EXPECT_EQ(native->Orders()[1].clientStatus, "1");
    // Restore hands back the delivered orders, which deliver nothing again.
    iap.RequestRestore();
    Frames(2);
    EXPECT_EQ(iap.log.size(), 2u);
    // The next launch finds the store's order book as it was: both orders delivered and confirmed.
    native::NativeLayer other(dataRoot().path() / "other.json");
    ASSERT_EQ(other.Orders().size(), 2u);
    EXPECT_EQ(other.Orders()[0].orderNo, native->Orders()[0].orderNo);
    EXPECT_EQ(other.Orders()[1].clientStatus, "1");
}

}  // namespace
}  // namespace GameFrame::testing

namespace GameFrame::testing {
namespace {

// One way a purchase can be refused. The name becomes the test's suffix, the flags prepare the
// failure, and the reason is the text expected in the error line.
struct RefusalCase {
    const char* name;
    bool supportPay;
    bool missingTable;
    bool brokenTable;
    const char* product;
    const char* reason;
};

class IapRefusal : public IapProcedureTest, public ::testing::WithParamInterface<RefusalCase> {};

// A purchase that cannot start tells the player, and no order is opened.
TEST_P(IapRefusal, TellsThePlayerWithAToast) {
    const RefusalCase& c = GetParam();
    native->SetAnswer("isSupportPayStatic", c.supportPay);
    // The table is removed or damaged before Init, since that is when it is read.
    if (c.missingTable) engine::File::Delete(engine::Paths::streamingAssetsPath() + "/ProductConfigs.xml");
    if (c.brokenTable) {
        engine::File::WriteAllText(engine::Paths::streamingAssetsPath() + "/ProductConfigs.xml",
                                   "<Products><P GameKey=\"gems\"></Products>");
    }
    TestIap& iap = Init();
    // Drops toasts shown during start-up, so the count of 1 below belongs to the refusal alone.
    native->ClearCalls();
    iap.RequestBuyProduct(c.product, "", false, false);
    EXPECT_EQ(native->CallCount("newOrderInfoByGameStatic"), 0);
    // Must hold before the next line, which reads the arguments of the last toast.
    ASSERT_EQ(native->CallCount("showToast"), 1);
    EXPECT_EQ(native->LastCall("showToast")->args[0].Get<std::string>(), GameFrameWorkLang::Get(GameFrameWorkLangKey::BuyFailed));
    EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("IAP:purchase cannot start (") + c.reason + ")"));
    EXPECT_FALSE(iap.IsWaiting());
}

// Malformed XML gives "not ready", whereas a missing file gives "table unreadable", because the
// procedure still registers without a file. The last case fails on the product id alone, with
// everything else in order.
INSTANTIATE_TEST_SUITE_P(
    Refusals, IapRefusal,
    ::testing::Values(RefusalCase{"unsupported", false, false, false, "store.gems", "payment unsupported"},
                      RefusalCase{"notReady", true, false, true, "store.gems", "purchase procedure not ready"},
                      RefusalCase{"noTable", true, true, false, "store.gems", "product table unreadable"},
                      RefusalCase{"emptyId", true, false, false, "", "empty product id"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A paid order of a product the game cannot deliver is never confirmed: the store keeps it
// open, and the refusal is logged once however often the polls report it.
TEST_F(IapProcedureTest, AnOrderOfAnUnknownProductStaysUnfinished) {
    TestIap& iap = Init();
    PayWith("U1");
    // The platform accepts and reports payment for this product, but the table has no entry for
    // it, so it cannot be delivered.
    iap.RequestBuyProduct("store.unknown", "", false, false);
    Frame();
    EXPECT_TRUE(iap.log.empty());
    EXPECT_EQ(native->CallCount("buySuccessCallBackFormUserStatic"), 0);
    // The refusal still ends the wait and shows the failure toast, so the player is not left in
    // front of a loading view.
    EXPECT_FALSE(iap.IsWaiting());
    EXPECT_EQ(native->LastCall("showToast")->args[0].Get<std::string>(), GameFrameWorkLang::Get(GameFrameWorkLangKey::BuyFailed));
    for (int poll = 0; poll < 3; ++poll) {
        // G1 shares the list with U1 to show that one undeliverable order does not stop the
        // others.
        Message("getFailedOrdersByPlatCallback", "[" + Order("U1", "store.unknown") + "," + Order("G1", "store.gems") + "]");
        Message("getFixOrdersByPlatCallback", "[" + Order("U2", "store.unknown") + "]");
    }
    Message("startRestoreStaticCallback", "[" + Order("U3", "store.unknown") + "]");
    EXPECT_EQ(iap.log, std::vector<std::string>{"failed:store.gems"});
    std::vector<std::string> confirmed;
    // Gathers both ways of confirming, so that an unknown order confirmed through either of them
    // would show up.
    for (const native::NativeCall& call : native->Calls()) {
        if (call.method == "buySuccessCallBackFormUserStatic" || call.method == "fixOrderResultByPlatStatic") {
            confirmed.push_back(call.args[0].Get<std::string>());
        }
    }
    // G1 is delivered on the first poll and confirmed on all three; U1, U2 and U3 never appear.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"G1", "G1", "G1"}));
    // U1 is refused once when paid and three more times by the polls, yet logged a single time,
    // because the refusal is remembered per order.
    EXPECT_EQ(log().CountContaining("IAP:unknown product, order left unfinished: orderId[U1]"), 1);
    EXPECT_EQ(log().CountContaining("order left unfinished: orderId[U2]"), 1);
}

}  // namespace
}  // namespace GameFrame::testing
