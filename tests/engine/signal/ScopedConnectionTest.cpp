/*
 * Ties the presence of an event handler to the lifetime of a ScopedConnection, checking the cases
 * where the connection ends first, the event ends first, or the connection is moved or released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/signal/Event.h"
#include "engine/signal/ScopedConnection.h"

namespace engine {
namespace {

TEST(ScopedConnection, RemovesItsHandlerWhenDestroyed) {
    int calls = 0;
    Event<int> e;
    {
        ScopedConnection c = e.Connect([&](int v) { calls += v; });
        EXPECT_TRUE(c.IsConnected());
        e(2);
    }
    // The handler left with the scope above, so calls stays at 2 instead of reaching 7.
    e(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.Count(), 0);
}

TEST(ScopedConnection, OutlivingTheEventIsHarmless) {
    ScopedConnection c;
    {
        Event<> e;
        // The event dies before the connection, which then has to report itself as disconnected
        // and treat Disconnect as a no-op.
        c = e.Connect([] {});
    }
    EXPECT_FALSE(c.IsConnected());
    c.Disconnect();
}

TEST(ScopedConnection, MovesAndReleases) {
    Event<> e;
    ScopedConnection a = e.Connect([] {});
    // The move hands over the one registration: the count stays at 1, and b can now remove it.
    ScopedConnection b = std::move(a);
    EXPECT_EQ(e.Count(), 1);
    b.Disconnect();
    EXPECT_EQ(e.Count(), 0);
    {
        ScopedConnection kept = e.Connect([] {});
        // After Release the end of the scope no longer removes the handler, so it stays in the
        // event.
        kept.Release();
    }
    EXPECT_EQ(e.Count(), 1);
}

}  // namespace
}  // namespace engine
