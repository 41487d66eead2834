/*
 * Pins how a message sent by key reaches its listeners: order, argument forms, duplicates, changes
 * during delivery, exceptions and clearing. A Listener turns each call into one string, so a run
 * of sends is compared as a list. The dispatcher's state is static, and the fixture's reset is
 * what lets the tests reuse the key "K".
 */
#include "framework/kernel/core/MsgDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/framework/kernel/core/KernelTest.h"

namespace GameFrame {
namespace {

struct Listener {
    std::vector<std::string> got;
    void On(const engine::BoxArray* args) {
        // A send without arguments delivers a null pointer, not an empty array, so this case is
        // told apart before the array is read.
        if (args == nullptr) {
            got.push_back("null");
            return;
        }
        got.push_back(CLog::ObjectsToString(*args));
    }
    // Built anew on each call from the same object and method. Removal compares handlers for
    // equality, so the one used for adding need not be kept.
    MsgDispatcher::EventHandler Handler() { return MsgDispatcher::EventHandler(this, &Listener::On); }
};

class MsgDispatcherTest : public testing::KernelTest {};

TEST_F(MsgDispatcherTest, SendWithoutListenersDoesNothing) {
    MsgDispatcher::SendMessage("Nobody", {1});
    EXPECT_FALSE(MsgDispatcher::HasEventListener("Nobody"));
}

TEST_F(MsgDispatcherTest, DeliversTheArgumentFormsInRegistrationOrder) {
    Listener a, b;
    MsgDispatcher::AddEventListener("K", a.Handler());
    MsgDispatcher::AddEventListener("K", b.Handler());
    MsgDispatcher::SendMessage("K");
    MsgDispatcher::SendMessage("K", {std::string("x"), 2});
    // This form appends the key as the last argument: "x" and 2 arrive as "x, 2, K", and an empty
    // list arrives as an array with just the key.
    MsgDispatcher::SendMessageGetKey("K", {std::string("x"), 2});
    MsgDispatcher::SendMessageGetKey("K", {});
    EXPECT_EQ(a.got, (std::vector<std::string>{"null", "x, 2", "x, 2, K", "K"}));
    EXPECT_EQ(b.got, a.got);
}

TEST_F(MsgDispatcherTest, EqualHandlersAddTwiceAndRemoveOnce) {
    Listener a;
    MsgDispatcher::AddEventListener("K", a.Handler());
    MsgDispatcher::AddEventListener("K", a.Handler());
    MsgDispatcher::SendMessage("K");
    EXPECT_EQ(a.got.size(), 2u);
    MsgDispatcher::RemoveEventListener("K", a.Handler());
    MsgDispatcher::SendMessage("K");
    // Two entries gave 2 calls; one removal leaves one entry, so this send brings the total to 3.
    EXPECT_EQ(a.got.size(), 3u);
    MsgDispatcher::RemoveEventListener("K", a.Handler());
    EXPECT_FALSE(MsgDispatcher::HasEventListener("K"));
    MsgDispatcher::RemoveEventListener("Absent", a.Handler());
}

TEST_F(MsgDispatcherTest, RemovalDuringDeliveryCountsFromTheNextSend) {
    int selfCalls = 0;
    Listener after;
    MsgDispatcher::EventHandler self;
    // Captures self by reference, because self receives its value only after the lambda is made.
    self = MsgDispatcher::EventHandler([&](const engine::BoxArray*) {
        ++selfCalls;
        MsgDispatcher::RemoveEventListener("K", self);
        MsgDispatcher::RemoveEventListener("K", after.Handler());
    });
    MsgDispatcher::AddEventListener("K", self);
    MsgDispatcher::AddEventListener("K", after.Handler());
    // This send still reaches the second listener although it is removed midway; the next send
    // finds neither handler.
    MsgDispatcher::SendMessage("K");
    MsgDispatcher::SendMessage("K");
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(after.got.size(), 1u);
}

TEST_F(MsgDispatcherTest, ThrowingHandlerEndsThatSendAndIsLogged) {
    Listener after;
    MsgDispatcher::AddEventListener("K", MsgDispatcher::EventHandler([](const engine::BoxArray*) {
        throw std::runtime_error("bad payload");
    }));
    MsgDispatcher::AddEventListener("K", after.Handler());
    MsgDispatcher::SendMessage("K");
    EXPECT_TRUE(after.got.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "bad payload"));
}

TEST_F(MsgDispatcherTest, ClearEventDropsEveryListener) {
    Listener a;
    MsgDispatcher::AddEventListener("K", a.Handler());
    MsgDispatcher::ClearEvent();
    MsgDispatcher::SendMessage("K");
    EXPECT_TRUE(a.got.empty());
}

}  // namespace
}  // namespace GameFrame
