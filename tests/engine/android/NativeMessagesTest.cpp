/*
 * Checks the queue that carries text messages from the native side to components, addressed by
 * object name and method name. Send only queues; the queue is emptied at the start of a frame,
 * ahead of Update, or by a direct DeliverPending call. The components write what they receive to a
 * shared journal, so a test can compare the exact order of deliveries and updates.
 */
#include <gtest/gtest.h>

#include "engine/android/MessageReceiver.h"
#include "engine/android/NativeMessages.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Components are made by AddComponent with no arguments, so they reach the running test's list
// through this pointer. It is valid only between the fixture's SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

class Receiver : public Behaviour, public MessageReceiver {
public:
    // Handlers are registered per instance in the constructor, which is what the copying test
    // relies on.
    Receiver() {
        OnMessage("ping", &Receiver::Ping);
        OnMessage("fail", &Receiver::Fail);
    }
    // Marks where the frame's Update falls among the deliveries.
    void Update() override { journal->push_back("update"); }
    void Ping(const std::string& text) {
        journal->push_back(gameObject()->name() + ":" + text);
        // Sends from inside a delivery. The reply's text is "later", not "again", so the chain
        // stops after one more message.
        if (text == "again") NativeMessages::Send(gameObject()->name(), "ping", "later");
    }
    void Fail(const std::string&) { throw std::runtime_error("bad payload"); }
};

class Other : public Behaviour, public MessageReceiver {
public:
    Other() { OnMessage("ping", &Other::Ping); }
    void Ping(const std::string& text) { journal->push_back("other:" + text); }
};

class NativeMessagesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &seen;
    }
    void TearDown() override {
        // The base teardown goes first, while journal is still set, so an Update that ran during
        // it would still have a list to write to.
        EngineTest::TearDown();
        journal = nullptr;
    }
    std::vector<std::string> seen;
};

TEST_F(NativeMessagesTest, DeliveredBetweenFramesInTheOrderSent) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    // Gets the first frame out of the way; its own "update" entry is then cleared.
    StepFrames(1);
    seen.clear();
    NativeMessages::Send("Bridge", "ping", "1");
    NativeMessages::Send("Bridge", "ping", "2");
    EXPECT_TRUE(seen.empty());
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Bridge:1", "Bridge:2", "update"}));
}

TEST_F(NativeMessagesTest, MessagesSentWhileDeliveringWaitForTheNextFrame) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    StepFrames(1);
    seen.clear();
    NativeMessages::Send("Bridge", "ping", "again");
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Bridge:again", "update"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 1u);
    StepFrames(1);
    EXPECT_EQ(seen.back(), "update");
    // The journal is now Bridge:again, update, Bridge:later, update, so the reply sits at index 2,
    // ahead of the second frame's update.
    EXPECT_EQ(seen[2], "Bridge:later");
}

TEST_F(NativeMessagesTest, EveryComponentWithTheMethodReceivesIt) {
    auto go = GameObject::Create("Bridge");
    go->AddComponent<Receiver>();
    go->AddComponent<Other>();
    NativeMessages::Send("Bridge", "ping", "x");
    // The result counts messages, not receivers: one message reaching two components gives 1.
    EXPECT_EQ(NativeMessages::DeliverPending(), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Bridge:x", "other:x"}));
}

TEST_F(NativeMessagesTest, UnknownTargetsAndFailingHandlersAreLoggedAndDropped) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    NativeMessages::Send("Nobody", "ping", "x");
    NativeMessages::Send("Bridge", "unknownMethod", "x");
    NativeMessages::Send("Bridge", "fail", "x");
    NativeMessages::Send("Bridge", "ping", "after");
    // Four were sent and two found a handler: "fail", which counts although it threw, and "ping".
    // The throw must not keep the later message from being delivered.
    EXPECT_EQ(NativeMessages::DeliverPending(), 2);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Nobody"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "unknownMethod"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad payload"));
    EXPECT_EQ(seen, std::vector<std::string>{"Bridge:after"});
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, ACopiedComponentAnswersForItself) {
    auto original = GameObject::Create("A");
    original->AddComponent<Receiver>();
    auto copy = GameObject::Instantiate(original);
    copy->SetName("B");
    NativeMessages::Send("B", "ping", "x");
    NativeMessages::DeliverPending();
    // The handler builds the text from its own gameObject, so a copy whose handler was still bound
    // to the original would write "A:x".
    EXPECT_EQ(seen, std::vector<std::string>{"B:x"});
}

TEST_F(NativeMessagesTest, PayloadsNestedTooDeeplyAreDroppedWithAnError) {
    GameObject::Create("Bridge")->AddComponent<Receiver>();
    StepFrames(1);
    seen.clear();
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // 200 levels stay under the limit of 256, so this payload must arrive unchanged, while the
    // 100000 levels above are dropped.
    const std::string fine = std::string(200, '{') + "\"a\":\"[[[[\"" + std::string(200, '}');
    NativeMessages::Send("Bridge", "ping", deep);
    NativeMessages::Send("Bridge", "ping", fine);
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Bridge:" + fine, "update"}));
    EXPECT_EQ(log().CountContaining("nests deeper than 256 levels; dropped"), 1);
}

}  // namespace
}  // namespace engine
