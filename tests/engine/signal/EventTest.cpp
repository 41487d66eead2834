/*
 * Exercises the handler list behind Event and MulticastAction by letting handlers append tags to a
 * vector and comparing that vector with the expected call order. Log supplies lambda handlers,
 * while Receiver supplies method handlers whose object can be destroyed while the event still
 * lists them. Handlers keep plain pointers or references to these vectors, so a vector must
 * outlive the calls made through the event. Count, Contains and the bool conversion then show
 * which entries the event still regards as present.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"

namespace engine {
namespace {

struct Log {
    std::vector<std::string> calls;
    // The handler captures this, so the Log must stay alive and in place while the handler can
    // run. Two calls give two separate targets even for the same name, so a test that wants to
    // remove or find a handler has to keep the Action it added.
    Action<> Writer(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
};

// Deriving from Object lets a test end the receiver's life with DestroyImmediate while a Ref still
// points to it. The log pointer is not owned.
struct Receiver : Object {
    explicit Receiver(std::vector<std::string>* log, std::string tag) : log(log), tag(std::move(tag)) {}
    std::vector<std::string>* log;
    std::string tag;
    void OnEvent() { log->push_back(tag); }
};

using Calls = std::vector<std::string>;

TEST(Event, InvokesInConnectionOrder) {
    Log log;
    Event<> e;
    e += log.Writer("a");
    e += log.Writer("b");
    e.Add(log.Writer("c"));
    e.Invoke();
    EXPECT_EQ(log.calls, (Calls{"a", "b", "c"}));
    EXPECT_EQ(e.Count(), 3);
}

TEST(Event, PassesArgumentsToEveryHandler) {
    std::vector<std::string> seen;
    Event<const std::string&, int> e;
    e += [&](const std::string& s, int n) { seen.push_back(s + std::to_string(n)); };
    e += [&](const std::string& s, int n) { seen.push_back(std::to_string(n) + s); };
    e("x", 1);
    EXPECT_EQ(seen, (Calls{"x1", "1x"}));
}

// The list is a, b, a. Dropping the last a leaves a, b, and dropping the first leaves b, a. The
// repeated entry is what tells the two calls apart.
TEST(Event, RemoveTakesTheLastEqualEntryAndRemoveFirstTheFirst) {
    Log log;
    Action<> a = log.Writer("a");
    Action<> b = log.Writer("b");
    struct Case {
        const char* name;
        bool first;
        Calls expected;
    };
    const Case cases[] = {{"Remove", false, {"a", "b"}}, {"RemoveFirst", true, {"b", "a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        Event<> e;
        e += a;
        e += b;
        e += a;
        EXPECT_TRUE(c.first ? e.RemoveFirst(a) : e.Remove(a));
        e.Invoke();
        EXPECT_EQ(log.calls, c.expected);
    }
}

TEST(Event, RemovingWhatIsNotThereChangesNothing) {
    Log log;
    Event<> e;
    e += log.Writer("a");
    // This Writer call builds a second lambda, which is not equal to the stored one although both
    // would log "a".
    EXPECT_FALSE(e.Remove(log.Writer("a")));
    EXPECT_FALSE(e.RemoveFirst(Action<>()));
    e -= Action<>();
    EXPECT_EQ(e.Count(), 1);
}

// Equality rests on object and method, not on the delegate instance. A delegate built from the raw
// pointer therefore matches the one built from the shared_ptr, and callers need not store what
// they added.
TEST(Event, MethodHandlersAreRemovedByAFreshlyMadeDelegate) {
    Calls calls;
    auto r = std::make_shared<Receiver>(&calls, "r");
    Event<> e;
    e += Action<>(r, &Receiver::OnEvent);
    EXPECT_TRUE(e.Contains(Action<>(r.get(), &Receiver::OnEvent)));
    e -= Action<>(r.get(), &Receiver::OnEvent);
    EXPECT_EQ(e.Count(), 0);
}

TEST(Event, AddUniqueSkipsHandlersAlreadyPresent) {
    Log log;
    Action<> a = log.Writer("a");
    Event<> e;
    e.AddUnique(a);
    e.AddUnique(a);
    // Only AddUnique looks for an equal entry. The two calls above leave one entry, and this plain
    // add makes it two.
    e += a;
    EXPECT_EQ(e.Count(), 2);
    // An empty delegate is dropped on adding, so the count stays at 2.
    e.Add(Action<>());
    EXPECT_EQ(e.Count(), 2);
    EXPECT_TRUE(e.Contains(a));
    e.Clear();
    EXPECT_FALSE(e);
    EXPECT_FALSE(e.Contains(a));
}

// Handlers changing the list during Invoke: the running call uses the list as
// it was when it started; the next call sees the change.
TEST(Event, ChangesDuringInvokeApplyFromTheNextCall) {
    struct Case {
        const char* name;
        Calls firstCall;
        Calls secondCall;
    };
    const Case cases[] = {
        {"add", {"a", "b"}, {"a", "b", "added"}},
        {"remove self", {"a", "b"}, {"b"}},
        {"remove a later handler", {"a", "b"}, {"a"}},
        {"clear", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Event<> e;
        Action<> b = log.Writer("b");
        // Declared before it is assigned because the lambda refers to a itself in the "remove
        // self" case. The event stores the finished value, since a is added after the assignment.
        Action<> a;
        std::string name = c.name;
        a = [&, name] {
            log.calls.push_back("a");
            if (name == "add") e += log.Writer("added");
            if (name == "remove self") e -= a;
            if (name == "remove a later handler") e -= b;
            if (name == "clear") e.Clear();
        };
        e += a;
        e += b;
        e.Invoke();
        EXPECT_EQ(log.calls, c.firstCall);
        log.calls.clear();
        // In the "add" case this second call appends one more "added" handler, which must not show
        // up in the call already running: the log reads a, b, added.
        e.Invoke();
        EXPECT_EQ(log.calls, c.secondCall);
    }
}

TEST(Event, HandlerMayDestroyTheEventItRunsFrom) {
    Log log;
    auto e = std::make_unique<Event<>>();
    *e += [&] {
        log.calls.push_back("a");
        // Destroys the event while its Invoke is still on the stack. The running call must keep
        // what it iterates over alive without the event, because "b" is still expected afterwards.
        e.reset();
    };
    *e += log.Writer("b");
    e->Invoke();
    EXPECT_EQ(log.calls, (Calls{"a", "b"}));
    EXPECT_EQ(e, nullptr);
}

TEST(Event, DestroyedReceiversAreSkippedAndPruned) {
    Calls calls;
    Ref<Receiver> first(std::make_shared<Receiver>(&calls, "first"));
    Ref<Receiver> second(std::make_shared<Receiver>(&calls, "second"));
    Event<> e;
    e += Action<>(first, &Receiver::OnEvent);
    e += Action<>(second.get(), &Receiver::OnEvent);
    // The Ref first still points to the object after this, so the delegate built from it below
    // names the same receiver. Count and Contains must disregard the dead entry even before an
    // Invoke.
    Object::DestroyImmediate(first);
    EXPECT_EQ(e.Count(), 1);
    EXPECT_FALSE(e.Contains(Action<>(first, &Receiver::OnEvent)));
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"second"}));
}

TEST(Event, ReceiverDestroyedByAnEarlierHandlerIsSkippedInTheSameCall) {
    Calls calls;
    Ref<Receiver> victim(std::make_shared<Receiver>(&calls, "victim"));
    Event<> e;
    // The victim is alive when Invoke starts and dead by its turn. Liveness has to be tested just
    // before a handler is called, not once when the list is captured.
    e += [&] { Object::DestroyImmediate(victim); };
    e += Action<>(victim, &Receiver::OnEvent);
    e.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, DoesNotKeepReceiversAlive) {
    Calls calls;
    auto r = std::make_shared<Receiver>(&calls, "r");
    std::weak_ptr<Receiver> watch = r;
    Event<> e;
    e += Action<>(r, &Receiver::OnEvent);
    // Drops the sole owner. If the event held a strong reference, watch would not expire and the
    // count would stay at 1.
    r.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(e.Count(), 0);
    e.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, CopiesAreIndependentLists) {
    Log log;
    Event<> a;
    a += log.Writer("a");
    // The copy starts with "a" and gains "b", so it must hold 2 entries even after the source is
    // cleared.
    Event<> b = a;
    b += log.Writer("b");
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(b.Count(), 2);
}

TEST(Event, AssigningAHandlerOrNullReplacesTheList) {
    Log log;
    MulticastAction<> onDone = log.Writer("first");
    onDone += log.Writer("second");
    // Plain assignment discards both earlier handlers, whereas += would have kept them and logged
    // three names.
    onDone = log.Writer("only");
    onDone();
    EXPECT_EQ(log.calls, (Calls{"only"}));
    onDone = nullptr;
    EXPECT_FALSE(onDone);
}

}  // namespace
}  // namespace engine
