// A gift bag bought for real money, with the app killed at every moment of its delivery: before
// each change the saves make on the disk (the first: just after the store took the payment),
// before the store is told of the delivery, and after. Each run is a child process that ends with _exit() at that moment, as a kill would
// end it; the next start, in another child over the same data folder, must hold the bag's
// contents exactly once, the order in the ledger and the order confirmed at the store.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/files/FileManager.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/ui/welfare/GiftUI.h"
#include "native/NativeLayer.h"
#include "sdk/services/IapProcedureBase.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace fs = std::filesystem;

// The shipped first gift bag ("gl_gift_1"): 100 diamonds and two copper chests.
constexpr int32_t kBag = 10002;
constexpr int64_t kBagDiamonds = 100;
constexpr int32_t kBagChests = 2;
constexpr int kKilled = 42;
constexpr int kRanThrough = 0;
constexpr int kBroken = 3;

class PurchaseKillTest : public GearloftGameTest {
protected:
    void TearDown() override {
        FileManager::SetDiskStepObserver({});
        GearloftGameTest::TearDown();
    }
    fs::path Note(const char* name) const { return dataRoot().path() / name; }
    static void Write(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::trunc);
        out << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs `body` in a child process over this test's data folder; its exit status.
    static int InChild(const std::function<int()>& body) {
        std::fflush(nullptr);
        std::cout.flush();
        std::cerr.flush();
        const pid_t child = fork();
        if (child == 0) _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The game as a player starts it: the phone's layer, the loader, the game.
    std::shared_ptr<native::NativeLayer> Start() {
        auto native = native::NativeLayer::Install();
        EnterGearloft();
        return native;
    }
    static std::string Holdings() {
        return std::to_string(Player::PlayerControl::I().Diamond()) + " " + std::to_string(BoxControl::I().CuCount());
    }
    // A first run: the tutorial played, the holdings noted, everything saved as when the
    // player switches away; then the bag bought from its window. `kill` says when to stop:
    // k >= 1 before the k-th disk change, 0 before the store hears of the delivery, -1 never.
    int BuyRun(int kill) {
        auto native = Start();
        if (HasFatalFailure()) return kBroken;
        FinishTutorial();
        Write(Note("before.txt"), Holdings());
        engine::Engine::Current()->SendApplicationFocus(false);
        engine::Engine::Current()->SendApplicationFocus(true);
        StepFrames(2);
        auto window = GameFrameEntry::GetModule<UIModule>()->Show<UI::MainMenu::GiftUI>({engine::Box(kBag)});
        if (!window || !StepUntil([&] { return window->viewObject != nullptr; }, 600)) return kBroken;
        StepFrames(2);
        std::vector<std::string> steps;
        FileManager::SetDiskStepObserver([&steps, kill, native, this](const std::string& path) {
            if (!native->Orders().empty()) Write(Note("order.txt"), native->Orders().back().orderNo);
            steps.push_back(path);
            Write(Note("steps.txt"), [&] {
                std::string all;
                for (const std::string& each : steps) all += each + "\n";
                return all;
            }());
            if (static_cast<int>(steps.size()) == kill) _exit(kKilled);
        });
        if (kill == 0) {
            native->OnCall("buySuccessCallBackFormUserStatic", [](const engine::BoxArray&) -> engine::Box {
                _exit(kKilled);
            });
        }
        if (!engine::testing::ui::ClickPath("BG/btnBuy", window->viewObject)) return kBroken;
        if (native->Orders().empty()) return kBroken;
        Write(Note("order.txt"), native->Orders().back().orderNo);
        const bool confirmed = StepUntil([&] { return native->Orders().back().clientStatus == "1"; }, 600);
        StepFrames(10);
        return confirmed ? kRanThrough : kBroken;
    }
    // The next start over what the first run left: the polls run, then what the game holds.
    int CheckRun() {
        auto native = Start();
        if (HasFatalFailure()) return kBroken;
        StepSeconds(3.0f);
        const std::string order = Read(Note("order.txt"));
        std::string status = "none";
        for (const auto& each : native->Orders()) {
            if (each.orderNo == order) status = each.platStatus + each.clientStatus;
        }
        Write(Note("after.txt"), Holdings() + " " + (GameFrame::IapProcedureBase::IsOrderDelivered(order) ? "ledger" : "no-ledger") +
                                     " " + status + " " +
                                     std::to_string(log().CountContaining("--label[ Day0_Gift_Purchase_")));
        return kRanThrough;
    }
    // Both runs over a fresh data folder; what the second start found, as "<diamonds> <chests>
    // <ledger> <store status> <deliveries at that start>".
    std::string KillAndRestart(int kill, int expectedExit) {
        fs::remove_all(engine::Paths::persistentDataPath());
        for (const char* note : {"before.txt", "after.txt", "order.txt", "steps.txt"}) fs::remove(Note(note));
        EXPECT_EQ(InChild([&] { return BuyRun(kill); }), expectedExit);
        EXPECT_EQ(InChild([&] { return CheckRun(); }), kRanThrough);
        return Read(Note("after.txt"));
    }
};

TEST_F(PurchaseKillTest, AKillAtAnyMomentOfADeliveryNeitherLosesTheOrderNorGivesItTwice) {
    // A run through, to learn the disk changes a delivery makes.
    KillAndRestart(-1, kRanThrough);
    std::vector<std::string> steps;
    {
        std::istringstream lines(Read(Note("steps.txt")));
        for (std::string line; std::getline(lines, line);) steps.push_back(line);
    }
    ASSERT_FALSE(steps.empty()) << "the delivery changed nothing on the disk";
    const std::string journal = FileManager::SaveJournalPath();
    size_t journalWritten = 0;
    while (journalWritten < steps.size() && steps[journalWritten] != journal) ++journalWritten;
    ASSERT_LT(journalWritten, steps.size()) << "the delivery went to the disk without its journal";
    std::istringstream before(Read(Note("before.txt")));
    int64_t diamonds = 0;
    int32_t chests = 0;
    before >> diamonds >> chests;

    // Each disk change, then the confirmation (0), then no kill (-1).
    std::vector<int> kills;
    for (int k = 1; k <= static_cast<int>(steps.size()); ++k) kills.push_back(k);
    kills.push_back(0);
    kills.push_back(-1);
    for (int kill : kills) {
        const std::string at = kill > 0 ? "before writing " + steps[kill - 1] + " (step " + std::to_string(kill) + ")"
                               : kill == 0 ? "before the store is told" : "after the confirmation";
        SCOPED_TRACE("killed " + at);
        const std::string found = KillAndRestart(kill, kill < 0 ? kRanThrough : kKilled);
        // Once the journal is on the disk the delivery is saved; before it, nothing of it is.
        const bool savedByTheKilledRun = kill <= 0 || kill > static_cast<int>(journalWritten) + 1;
        const std::string expected = std::to_string(diamonds + kBagDiamonds) + " " +
                                     std::to_string(chests + kBagChests) + " ledger 11 " +
                                     (savedByTheKilledRun ? "0" : "1");
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
