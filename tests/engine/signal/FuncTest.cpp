/*
 * Pins down how Func and Action compare, call and track their targets. Equality depends on the
 * object plus method, the function, or the origin of a copied lambda. Receivers held by shared_ptr
 * or derived from Object are tracked without being owned, so a delegate whose receiver is gone
 * must do nothing and return a default value. The small receiver types count their calls, which
 * shows whether a target really ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/signal/Func.h"

namespace engine {
namespace {

struct Counter {
    int total = 0;
    void Add(int v) { total += v; }
    void Sub(int v) { total -= v; }
    int Peek(int offset) const { return total + offset; }
};

struct Receiver : Object {
    int calls = 0;
    void Hit(int) { ++calls; }
    int Value() { return 42; }
};

struct Base {
    virtual ~Base() = default;
    int hits = 0;
    void Hit(int) { ++hits; }
};
struct Other {
    virtual ~Other() = default;
    int pad = 0;
};
// Other comes first and has data of its own, so the Base part normally sits at a different address
// than the Derived object. This makes the comparison of receivers through different pointer types
// a real test.
struct Derived : Other, Base {};

void FreeA(int) {}
void FreeB(int) {}
void TakesText(const std::string&) {}

TEST(Func, EqualityFollowsTargetIdentity) {
    Counter c1, c2;
    auto shared = std::make_shared<Counter>();
    Action<int> lambda = [](int) {};
    Action<int> lambdaCopy = lambda;
    // Written exactly like lambda above, yet each lambda expression has its own closure type, so
    // the two must compare unequal.
    Action<int> lookAlike = [](int) {};
    struct Case {
        const char* name;
        Action<int> a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same object, made separately", {&c1, &Counter::Add}, {&c1, &Counter::Add}, true},
        {"same method, other object", {&c1, &Counter::Add}, {&c2, &Counter::Add}, false},
        {"two methods of one object", {&c1, &Counter::Add}, {&c1, &Counter::Sub}, false},
        {"raw pointer and shared_ptr to one object",
         {shared.get(), &Counter::Add},
         {shared, &Counter::Add},
         true},
        {"copies of one lambda", lambda, lambdaCopy, true},
        {"two lambdas that look alike", lambda, lookAlike, false},
        {"same free function", Action<int>(&FreeA), Action<int>(FreeA), true},
        {"two free functions", Action<int>(&FreeA), Action<int>(&FreeB), false},
        {"two empty delegates", {}, nullptr, true},
        {"empty and non-empty", {}, lambda, false},
        {"free function and lambda", Action<int>(&FreeA), lambda, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Swapping the operands checks that equality is symmetric, also for mixed pairs such as
        // empty against lambda.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

// One delegate receives a Base pointer and the other a shared_ptr to Derived. Comparing the
// addresses as they were passed in could call them different, so both must be reduced to the same
// receiver first.
TEST(Func, ReceiverSeenThroughDifferentBasesIsOneObject) {
    auto d = std::make_shared<Derived>();
    Base* asBase = d.get();
    Action<int> viaBase(asBase, &Base::Hit);
    Action<int> viaDerived(d, &Base::Hit);
    EXPECT_EQ(viaBase, viaDerived);
    viaDerived(1);
    EXPECT_EQ(d->hits, 1);
}

TEST(Func, RefAndRawPointerToOneObjectAreEqual) {
    Ref<Receiver> r(std::make_shared<Receiver>());
    EXPECT_EQ(Action<int>(r, &Receiver::Hit), Action<int>(r.get(), &Receiver::Hit));
}

TEST(Func, InvokesItsTarget) {
    Counter c;
    Action<int> add(&c, &Counter::Add);
    add(5);
    add.Invoke(2);
    EXPECT_EQ(c.total, 7);
    Func<int, int> peek(&c, &Counter::Peek);
    // The total is 7 after 5 and 2, and the offset of 1 gives 8. Peek is const, so this also
    // covers binding a const method.
    EXPECT_EQ(peek(1), 8);
    Func<int, int, int> sum = [](int a, int b) { return a + b; };
    EXPECT_EQ(sum(2, 3), 5);
    // The signatures differ: the delegate takes a string by value and the function takes a const
    // reference. Binding needs callable arguments, not an identical type.
    Action<std::string> text(&TakesText);
    text("converted arguments are fine");
    EXPECT_TRUE(static_cast<bool>(text));
}

TEST(Func, EmptyDelegateDoesNothingAndReturnsDefault) {
    Action<int> a;
    a(3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(a.IsTargetAlive());
    EXPECT_EQ(Func<int>()(), 0);
    EXPECT_EQ(Func<std::string>()(), "");
    // A null object or null function yields an empty delegate at construction, so no null pointer
    // is left to be called later.
    Counter* none = nullptr;
    EXPECT_FALSE(Action<int>(none, &Counter::Add));
    void (*noFunction)(int) = nullptr;
    EXPECT_FALSE(Action<int>(noFunction));
    EXPECT_TRUE(a == nullptr);
}

TEST(Func, SharedReceiverIsHeldWeakly) {
    auto c = std::make_shared<Counter>();
    std::weak_ptr<Counter> watch = c;
    Func<int, int> peek(c, &Counter::Peek);
    EXPECT_TRUE(peek.IsTargetAlive());
    // The count is still 1 with peek bound, which proves that the delegate adds no strong
    // reference.
    EXPECT_EQ(c.use_count(), 1);
    c.reset();
    EXPECT_TRUE(watch.expired());
    // The bool conversion tells whether a target was set, not whether it still lives;
    // IsTargetAlive answers the second question.
    EXPECT_TRUE(static_cast<bool>(peek));
    EXPECT_FALSE(peek.IsTargetAlive());
    // Peek would have returned 0 + 5 = 5, so a result of 0 shows that the method did not run.
    EXPECT_EQ(peek(5), 0);
}

TEST(Func, DestroyedObjectReceiverIsNotCalled) {
    Ref<Receiver> r(std::make_shared<Receiver>());
    Action<int> viaRef(r, &Receiver::Hit);
    Action<int> viaRaw(r.get(), &Receiver::Hit);
    Func<int> value(r, &Receiver::Value);
    viaRef(0);
    viaRaw(0);
    EXPECT_EQ(r->calls, 2);
    EXPECT_EQ(value(), 42);
    // Ends the object's life while r keeps its memory, which is why r->calls can still be read
    // below. Tracking must notice destruction itself, not just an expired pointer.
    Object::DestroyImmediate(r);
    EXPECT_FALSE(viaRef.IsTargetAlive());
    EXPECT_FALSE(viaRaw.IsTargetAlive());
    viaRef(0);
    viaRaw(0);
    EXPECT_EQ(r->calls, 2);
    // Value returns 42 while the receiver lives, so 0 can only be the default result.
    EXPECT_EQ(value(), 0);
}

TEST(Func, RawPointerToSharedObjectIsTrackedWeakly) {
    auto owner = std::make_shared<Receiver>();
    // Nothing but a raw pointer is passed, yet the delegate must find the shared ownership behind
    // it.
    Action<int> a(owner.get(), &Receiver::Hit);
    owner.reset();
    // The object's memory is gone: the delegate must know without touching it.
    EXPECT_FALSE(a.IsTargetAlive());
    a(1);
}

}  // namespace
}  // namespace engine
