// What the stand-in keeps across launches (its state file and its order book): a damaged file is
// kept aside byte for byte with one error line, and a purchase survives in the other file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "native/NativeLayer.h"
#include "tests/support/EngineTest.h"

namespace native {
namespace {

using engine::AndroidJavaObject;
using engine::File;
namespace fs = std::filesystem;

// Records the answers to the two order polls and nothing else, so the messages of the purchases
// themselves do not show up in the list.
class OrderLists : public engine::Behaviour, public engine::MessageReceiver {
public:
    OrderLists() {
        OnMessage("getFailedOrdersByPlatCallback", &OrderLists::failed);
        OnMessage("startRestoreStaticCallback", &OrderLists::restored);
    }
    void failed(const std::string& t) { got.push_back("failed " + t); }
    void restored(const std::string& t) { got.push_back("restore " + t); }
    std::vector<std::string> got;
};

class NativeStateFilesTest : public engine::testing::EngineTest {
protected:
    // One launch of the phone's layer: a new stand-in over the same data folder.
    std::shared_ptr<NativeLayer> Launch() {
        auto layer = NativeLayer::Install();
        // One receiver serves every launch of a test: the object is created at the first launch
        // and reused later, so there are never two under the same name.
        if (!lists) lists = engine::GameObject::Create("PLXSDKManager")->AddComponent<OrderLists>();
        return layer;
    }
    static fs::path Folder() { return NativeLayer::DefaultSettingsPath().parent_path(); }
    static fs::path State() { return Folder() / NativeLayer::StateFileName; }
    static fs::path Book() { return Folder() / NativeLayer::OrderBookFileName; }
    // Finds the copies set aside for a file by their names: the file's full name, then
    // ".corrupt-", then any ending. Comparing at position 0 keeps out the file itself and files
    // that merely contain the name.
    static std::vector<fs::path> KeptCopies(const fs::path& file) {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            if (entry.path().filename().string().rfind(file.filename().string() + ".corrupt-", 0) == 0)
                kept.push_back(entry.path());
        }
        return kept;
    }
    AndroidJavaObject G{"com.korvane.game.GameActHelper"};
    AndroidJavaObject A{"com.korvane.ad.AdsManagerTemplate"};
    engine::Ref<OrderLists> lists;
};

// Each case goes through the same steps: a first launch that buys remove-ads, damage to the state
// file it wrote, and a second launch three days later that has to bring the purchase back. The
// order book is left untouched between the two launches.
TEST_F(NativeStateFilesTest, ADamagedStateFileIsKeptAsideAndRemoveAdsComesBackFromTheOrderBook) {
    SetWallClock(2026, 3, 1, 12);
    struct Case {
        const char* what;
        // The state file as the stand-in wrote it, made into this.
        std::string (*damage)(const std::string& written);
        // True where the first launch's day can still be read from the damaged file.
        bool firstDayKept;
    };
    const Case cases[] = {
        {"cut in the middle", [](const std::string& w) { return w.substr(0, w.find("removeAds") + 13); }, false},
        {"not JSON at all", [](const std::string&) { return std::string("\x01\x02garbage"); }, false},
        {"a list, not an object", [](const std::string&) { return std::string("[true]"); }, false},
        {"remove-ads given as text", [](const std::string& w) {
             std::string d = w;
             d.replace(d.find("true"), 4, "\"yes\"");
             return d;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without both files the next launch is a first launch again. A book left from the case
        // before would already hold the purchase.
        fs::remove(State());
        fs::remove(Book());
        {
            auto first = Launch();
            EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 0);
            A.CallStatic("setRemoveAdsStatic");
        }
        const std::string written = *File::ReadAllText(State());
        // Makes sure there is something to damage: two of the cases search the text for this
        // entry.
        ASSERT_NE(written.find("\"removeAds\":true"), std::string::npos) << written;
        const std::string damaged = c.damage(written);
        ASSERT_TRUE(File::WriteAllText(State(), damaged));
        // March 4 is three days after the first launch. A first day that was kept gives 3, while a
        // lost one starts again today and gives 0.
        SetWallClock(2026, 3, 4, 12);
        // The single error counted below then belongs to the second launch alone.
        log().Clear();

        auto next = Launch();
        EXPECT_TRUE(A.CallStatic<bool>("isOpenRemoveAds")) << "the purchase is not lost";
        EXPECT_EQ(A.CallStatic<int32_t>("getRemoveAdsState"), 1);
        EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), c.firstDayKept ? 3 : 0);

        const std::vector<fs::path> kept = KeptCopies(State());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(File::ReadAllText(kept[0]), damaged) << "kept byte for byte";
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
        // The error line names the copy, so whoever reads the log can find the file.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
        // Written afresh, remove-ads in it again.
        const std::string rewritten = *File::ReadAllText(State());
        EXPECT_NE(rewritten.find("\"removeAds\":true"), std::string::npos) << rewritten;
        // Copies left behind would make the next case count more than one.
        for (const fs::path& each : kept) fs::remove(each);
        // Back to the first day for the next case's first launch.
        SetWallClock(2026, 3, 1, 12);
    }
}

TEST_F(NativeStateFilesTest, TheOrderBookOutlivesALaunch) {
    // Declared outside the block because the order numbers are compared after the second launch.
    std::string paid, confirmed;
    {
        auto first = Launch();
        G.CallStatic("newOrderInfoByGameStatic", std::string("store.gems"), std::string(""));
        G.CallStatic("newOrderInfoByGameStatic", std::string("store.gems"), std::string(""));
        // Orders are in the book as soon as the call returns; only their messages wait for a
        // frame.
        ASSERT_EQ(first->Orders().size(), 2u);
        confirmed = first->Orders()[0].orderNo;
        paid = first->Orders()[1].orderNo;
        G.CallStatic("buySuccessCallBackFormUserStatic", confirmed);
    }
    // Lets the first launch's pending messages go out before the list is cleared, so that what
    // follows comes from the second launch.
    StepFrames(1);
    lists->got.clear();
    // Killed with an order paid and not yet delivered: the next launch's poll lists it.
    auto next = Launch();
    ASSERT_EQ(next->Orders().size(), 2u);
    G.CallStatic("getFailedOrdersByPlatStatic");
    G.CallStatic("startRestoreStatic");
    StepFrames(1);
    // The second launch knows both orders with their states: the unconfirmed one is in the failed
    // list and the confirmed one in the restore list.
    EXPECT_EQ(lists->got, (std::vector<std::string>{
                              R"(failed [{"orderNo":")" + paid + R"(","prodId":"store.gems","platStatus":"1","clientStatus":"0"}])",
                              R"(restore [{"orderNo":")" + confirmed + R"(","prodId":"store.gems","platStatus":"1","clientStatus":"1"}])"}));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(NativeStateFilesTest, ADamagedOrderBookIsKeptAsideWithTheOrdersThatReadWhole) {
    {
        auto first = Launch();
        G.CallStatic("newOrderInfoByGameStatic", std::string("store.gems"), std::string(""));
    }
    const std::string written = *File::ReadAllText(Book());
    std::string damaged = written;
    // A second order whose states are damaged, and an entry the stand-in never writes.
    damaged.insert(damaged.find("]"), R"(,{"orderNo":"X","prodId":"p","platStatus":1,"clientStatus":"0"})");
    // Goes in just before the closing brace, so the book still parses as JSON and the damage lies
    // in its entries alone.
    damaged.insert(damaged.size() - 1, R"(,"extra":7)");
    ASSERT_TRUE(File::WriteAllText(Book(), damaged));
    log().Clear();
    auto next = Launch();
    // Of the two orders in the file only the one that reads whole is taken over; the copy set
    // aside still has both.
    ASSERT_EQ(next->Orders().size(), 1u);
    EXPECT_EQ(next->Orders()[0].prodId, "store.gems");
    const std::vector<fs::path> kept = KeptCopies(Book());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(File::ReadAllText(kept[0]), damaged);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, kept[0].filename().string()));
    // A cut order book: kept aside, and the stand-in starts an empty one.
    ASSERT_TRUE(File::WriteAllText(Book(), written.substr(0, written.size() / 2)));
    log().Clear();
    auto third = Launch();
    EXPECT_TRUE(third->Orders().empty());
    // The copy from the launch before is still there beside the new one: a later copy does not
    // overwrite an earlier one.
    EXPECT_EQ(KeptCopies(Book()).size(), 2u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace native
