// The delivered-order ledger is kept twice (a key of the player store and a file of its own,
// written in one save group): a store kept aside, a lost key or a damaged ledger file does not
// make a delivered order look new at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/resources/files/GamePath.h"
#include "sdk/services/IapProcedureBase.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

namespace fs = std::filesystem;
using engine::File;

constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Products ProductKey="">
  <Product GameKey="noads" productID="store.noads" productType="0"/>
</Products>)";

// A game's purchase procedure that records every delivery.
class LedgerIap : public IapProcedureBase {
public:
    void SendRestoreOrdersProduct(const std::string&, int32_t, const std::string&) override {}
    void SendRestoreOrdersProduct(const std::vector<std::string>& ids) override { Record("restore", ids); }
    void SendFixOrdersProduct(const std::vector<std::string>& ids) override { Record("fix", ids); }
    void SendFailedOrdersProduct(const std::vector<std::string>& ids) override { Record("failed", ids); }
    void SendProduct(const std::string& id) override { Record("send", {id}); }
    void ShowUnFinishOrderTips(std::function<void(int32_t)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
    void Record(const std::string& how, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) deliveries.push_back(how + ":" + id);
    }
    std::vector<std::string> deliveries;
};

class IapLedgerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Write("StreamingAssets/ProductConfigs.xml", kTable);
        StartDialogs();
        Launch();
    }
    void TearDown() override {
        iap_.reset();
        ServicesTest::TearDown();
    }
    // One start of the app over the same data folder, the stand-in's store running its orders.
    void Launch() {
        AppSetting::SetMineGameName(kGame);
        InstallNative();
        native->defaults().purchase = true;
        native->SetAnswer("isSupportPayStatic", true);
        UserDataPrefs::OnInit();
        SdkServices::Install();
        StartSdk();
        iap_ = std::make_unique<LedgerIap>();
        iap_->InitIap(false, false);
        Frames(2);
    }
    void Restart() {
        iap_.reset();
        RestartEngine();
        UiTest::Reset();
        Launch();
    }
    static std::string LedgerFile() {
        return GamePath::Instance().UserDataPath() + IapProcedureBase::DeliveredOrdersFilePrefix + kGame + ".txt";
    }
    static std::vector<fs::path> KeptCopies(const std::string& file) {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) {
            if (entry.path().filename().string().rfind(fs::path(file).filename().string() + ".corrupt-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }
    std::unique_ptr<LedgerIap> iap_;
};

TEST_F(IapLedgerTest, ADeliveredOrderStaysDeliveredWhateverHappensToOneCopyOfTheLedger) {
    struct Case {
        const char* what;
        void (*damage)();
        // The damaged copy is kept aside with an error line.
        const char* kept;
    };
    const Case cases[] = {
        {"the player store unreadable (kept aside)",
         [] { File::WriteAllText(UserDataPrefs::FilePath(), "\x01 not a store"); }, "store"},
        {"the player store gone", [] { fs::remove(UserDataPrefs::FilePath()); }, ""},
        {"the ledger file gone", [] { fs::remove(LedgerFile()); }, ""},
        {"the ledger file cut short", [] { File::WriteAllText(LedgerFile(), "[\"SI"); }, "ledger"},
        {"the ledger file holding a number", [] { File::WriteAllText(LedgerFile(), "[7]"); }, "ledger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        iap_->RequestBuyProduct("store.noads", "", false, false);
        Frames(3);
        ASSERT_EQ(iap_->deliveries.size(), 1u);
        const std::string order = native->Orders().back().orderNo;
        ASSERT_EQ(native->Orders().back().clientStatus, "1");
        EXPECT_TRUE(File::Exists(LedgerFile()));

        c.damage();
        Restart();
        log().Clear();
        // The store hands back every confirmed order.
        iap_->RequestRestore();
        Frames(3);
        EXPECT_TRUE(iap_->deliveries.empty()) << "delivered again";
        EXPECT_TRUE(IapProcedureBase::IsOrderDelivered(order));
        const std::string keptFile = std::string(c.kept) == "store" ? UserDataPrefs::FilePath() : LedgerFile();
        if (*c.kept) {
            const std::vector<fs::path> kept = KeptCopies(keptFile);
            ASSERT_EQ(kept.size(), 1u);
            if (std::string(c.kept) == "ledger") {
                EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
                EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
            }
        }
        for (const fs::path& each : KeptCopies(UserDataPrefs::FilePath())) fs::remove(each);
        for (const fs::path& each : KeptCopies(LedgerFile())) fs::remove(each);
        // The next case's purchase writes both copies whole again.
    }
}

}  // namespace
}  // namespace GameFrame::testing
