/*
 * Checks that released lists are reused empty, and that releasing one twice in a row logs a single
 * error.
 */
#include <gtest/gtest.h>

#include "framework/resources/pool/ListPool.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class ListPoolTest : public engine::testing::EngineTest {};

TEST_F(ListPoolTest, AReleasedListComesBackEmpty) {
    std::vector<int>* list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    // Counted after the Get, so the figure already includes this list; an unchanged count later
    // means nothing new was made.
    const int made = ListPool<int>::Pool().countAll();
    ListPool<int>::Release(list);
    std::vector<int>* again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(ListPool<int>::Pool().countAll(), made);
    ListPool<int>::Release(again);
}

TEST_F(ListPoolTest, ReleasingTheSameListTwiceInARowIsLoggedOnce) {
    // Pools are separate per element type, so float keeps this test away from the int pool.
    std::vector<float>* list = ListPool<float>::Get();
    ListPool<float>::Release(list);
    ListPool<float>::Release(list);
    EXPECT_EQ(
        log().CountContaining("Internal error. Trying to destroy object that is already released to pool."),
        1);
    ListPool<float>::Get();
    ListPool<float>::Get();
}

}  // namespace
}  // namespace GameFrame
