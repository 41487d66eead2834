/*
 * Checks that a set released to the static pool is handed out again by the next Get, as the same
 * pointer but without its old contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/resources/pool/HashSetPool.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class HashSetPoolTest : public engine::testing::EngineTest {};

TEST_F(HashSetPoolTest, AReleasedSetComesBackEmpty) {
    std::unordered_set<std::string>* set = HashSetPool<std::string>::Get();
    set->insert("a");
    HashSetPool<std::string>::Release(set);
    std::unordered_set<std::string>* again = HashSetPool<std::string>::Get();
    EXPECT_EQ(again, set);
    EXPECT_TRUE(again->empty());
    HashSetPool<std::string>::Release(again);
}

}  // namespace
}  // namespace GameFrame
