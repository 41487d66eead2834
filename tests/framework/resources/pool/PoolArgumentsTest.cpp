/*
 * Pins how PoolArguments::Read turns each accepted mix of name, capacity, expiry time and priority
 * into one set of four values. Each row goes through Expect, which compares the fields one by one,
 * so a parameter that is left out must come back as the ObjectPoolCore default.
 */
#include "framework/resources/pool/PoolArguments.h"

#include <gtest/gtest.h>

namespace GameFrame {
namespace {

constexpr int32_t kCap = ObjectPoolCore::DefaultCapacity;
constexpr float kExpire = ObjectPoolCore::DefaultExpireTime;
constexpr int32_t kPrio = ObjectPoolCore::DefaultPriority;

void Expect(const PoolArguments& got, const std::string& name, int32_t capacity, float expire, int32_t priority) {
    EXPECT_EQ(got.name, name);
    EXPECT_EQ(got.capacity, capacity);
    EXPECT_FLOAT_EQ(got.expireTime, expire);
    EXPECT_EQ(got.priority, priority);
}

// Every parameter list the factories take, each read into the same four values.
TEST(PoolArguments, EachParameterListReadsInItsOneOrder) {
    Expect(PoolArguments::Read(), "", kCap, kExpire, kPrio);
    Expect(PoolArguments::Read("n"), "n", kCap, kExpire, kPrio);
    Expect(PoolArguments::Read(std::string("n")), "n", kCap, kExpire, kPrio);
    Expect(PoolArguments::Read(7), "", 7, kExpire, kPrio);
    Expect(PoolArguments::Read(2.5f), "", kCap, 2.5f, kPrio);
    Expect(PoolArguments::Read("n", 7), "n", 7, kExpire, kPrio);
    Expect(PoolArguments::Read("n", 2.5f), "n", kCap, 2.5f, kPrio);
    Expect(PoolArguments::Read(7, 2.5f), "", 7, 2.5f, kPrio);
    // The type of the second argument settles its meaning: after a capacity, a float is the expiry
    // time and an int is the priority. Read(7, 3) therefore gives capacity 7 and priority 3 and
    // keeps the default expiry.
    Expect(PoolArguments::Read(7, 3), "", 7, kExpire, 3);
    Expect(PoolArguments::Read(2.5f, 3), "", kCap, 2.5f, 3);
    Expect(PoolArguments::Read("n", 7, 2.5f), "n", 7, 2.5f, kPrio);
    Expect(PoolArguments::Read("n", 7, 3), "n", 7, kExpire, 3);
    Expect(PoolArguments::Read("n", 2.5f, 3), "n", kCap, 2.5f, 3);
    Expect(PoolArguments::Read(7, 2.5f, 3), "", 7, 2.5f, 3);
    Expect(PoolArguments::Read("n", 7, 2.5f, 3), "n", 7, 2.5f, 3);
}

}  // namespace
}  // namespace GameFrame
