/*
 * Exercises a linked list that keeps removed nodes for reuse, checking through its public calls
 * that contents, links in both directions and the cached-node count stay in step. The tests hold
 * on to the raw node pointers returned by the Add calls and compare them later, which is how
 * reuse, lookup and unlinking are observed. Values() copies a list into a vector so that order and
 * content are compared in one step.
 */
#include "framework/kernel/collections/GameFrameLinkedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {
namespace {

template <class T>
std::vector<T> Values(const GameFrameLinkedList<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

TEST(GameFrameLinkedList, AddLastAfterRemoveFirstReusesTheRemovedNode) {
    GameFrameLinkedList<int> list;
    auto* first = list.AddLast(1);
    list.AddLast(2);
    // The removed node goes to the cache (count 1); adding 3 takes it out again (count 0), so the
    // same address comes back, now linked at the end: 2, 3.
    list.RemoveFirst();
    EXPECT_EQ(list.CachedNodeCount(), 1);
    EXPECT_EQ(list.AddLast(3), first);
    EXPECT_EQ(list.CachedNodeCount(), 0);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3}));
}

TEST(GameFrameLinkedList, ClearCachesEveryNodeForTheNextAdditions) {
    GameFrameLinkedList<int> list;
    // Held as void* because just the addresses matter: the values change from 1, 2, 3 to 4, 5, 6.
    // Braced lists evaluate left to right, so the vector follows the order of adding.
    std::vector<void*> made{list.AddLast(1), list.AddLast(2), list.AddLast(3)};
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CachedNodeCount(), 3);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    // Reused oldest first: the order in which they were released.
    std::vector<void*> reused{list.AddLast(4), list.AddLast(5), list.AddLast(6)};
    EXPECT_EQ(reused, made);
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(GameFrameLinkedList, ReleasedNodeNoLongerHoldsItsValue) {
    // A shared_ptr makes the release visible: the list's copy adds a second owner, and the count
    // is back at 1 only if the removed node gave its copy up. The node can still be read because
    // the cache keeps it alive.
    GameFrameLinkedList<std::shared_ptr<int>> list;
    auto value = std::make_shared<int>(7);
    auto* node = list.AddLast(value);
    list.Remove(node);
    EXPECT_EQ(node->Value(), nullptr);
    EXPECT_EQ(node->List(), nullptr);
    EXPECT_EQ(value.use_count(), 1);
}

TEST(GameFrameLinkedList, RemoveValueRemovesOnlyTheFirstNodeHoldingIt) {
    GameFrameLinkedList<std::string> list;
    list.AddLast("a");
    list.AddLast("b");
    auto* second = list.AddLast("a");
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(Values(list), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list.Find("a"), second);
    EXPECT_FALSE(list.Remove("zzz"));
    EXPECT_EQ(list.Count(), 2);
}

TEST(GameFrameLinkedList, RemoveFirstAndLastOnAnEmptyListThrow) {
    GameFrameLinkedList<int> list;
    try {
        list.RemoveFirst();
        // Reached only when nothing was thrown; FAIL also leaves the test at once.
        FAIL();
    } catch (const GameFrameException& e) {
        EXPECT_STREQ(e.what(), "First is invalid.");
    }
    try {
        list.RemoveLast();
        FAIL();
    } catch (const GameFrameException& e) {
        EXPECT_STREQ(e.what(), "Last is invalid.");
    }
    // A refused removal must not add a node to the cache.
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(GameFrameLinkedList, CallerMadeNodesBypassTheCacheButAreCachedOnRemoval) {
    GameFrameLinkedList<int> list;
    list.AddLast(1);
    list.RemoveLast();
    // One spare node has to be waiting here, otherwise the unchanged count further down would not
    // prove that caller-made nodes leave the cache alone.
    ASSERT_EQ(list.CachedNodeCount(), 1);

    auto* head = list.AddFirst(std::make_unique<GameFrameLinkedListNode<int>>(2));
    auto* tail = list.AddLast(std::make_unique<GameFrameLinkedListNode<int>>(5));
    list.AddAfter(head, std::make_unique<GameFrameLinkedListNode<int>>(3));
    list.AddBefore(tail, std::make_unique<GameFrameLinkedListNode<int>>(4));
    EXPECT_EQ(list.CachedNodeCount(), 1);
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3, 4, 5}));

    // The list owns the caller's node by now, so removal caches it like its own: 1 + 1 = 2.
    list.Remove(tail);
    EXPECT_EQ(list.CachedNodeCount(), 2);
}

TEST(GameFrameLinkedList, InsertsAroundAGivenNodeAndLinksBothWays) {
    GameFrameLinkedList<int> list;
    auto* middle = list.AddLast(2);
    list.AddBefore(middle, 1);
    list.AddAfter(middle, 3);
    list.AddFirst(0);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.First()->Previous(), nullptr);
    EXPECT_EQ(list.Last()->Next(), nullptr);
    EXPECT_EQ(middle->Previous()->Value(), 1);
    EXPECT_EQ(middle->Next()->Value(), 3);
    // Walks the Previous links from the tail, since a correct forward order does not prove that
    // the back links are right.
    std::vector<int> backwards;
    for (auto* n = list.Last(); n != nullptr; n = n->Previous()) backwards.push_back(n->Value());
    EXPECT_EQ(backwards, (std::vector<int>{3, 2, 1, 0}));
}

TEST(GameFrameLinkedList, FindLastContainsAndCopyTo) {
    GameFrameLinkedList<int> list;
    auto* first = list.AddLast(1);
    list.AddLast(2);
    auto* last = list.AddLast(1);
    EXPECT_EQ(list.Find(1), first);
    EXPECT_EQ(list.FindLast(1), last);
    EXPECT_TRUE(list.Contains(2));
    EXPECT_FALSE(list.Contains(9));

    std::vector<int> array(5, -1);
    // Three values from index 1 fill slots 1 to 3 and leave both ends at -1. From index 3 they
    // would need slots 3 to 5, but the last slot is 4, so that call throws.
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<int>{-1, 1, 2, 1, -1}));
    EXPECT_THROW(list.CopyTo(array, 3), GameFrameException);
    EXPECT_THROW(list.CopyTo(array, -1), GameFrameException);
}

TEST(GameFrameLinkedList, NodeOfAnotherListIsRefusedAndNothingChanges) {
    GameFrameLinkedList<int> list;
    GameFrameLinkedList<int> other;
    list.AddLast(1);
    auto* foreign = other.AddLast(2);
    // Covers a node of another list, a null reference node and an empty unique_ptr. The checks
    // afterwards show that neither list changed and that the refused value 3 left no node behind
    // in the cache.
    EXPECT_THROW(list.Remove(foreign), GameFrameException);
    EXPECT_THROW(list.AddAfter(foreign, 3), GameFrameException);
    EXPECT_THROW(list.AddBefore(nullptr, 3), GameFrameException);
    EXPECT_THROW(list.AddLast(std::unique_ptr<GameFrameLinkedListNode<int>>()), GameFrameException);
    EXPECT_EQ(Values(list), (std::vector<int>{1}));
    EXPECT_EQ(Values(other), (std::vector<int>{2}));
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(GameFrameLinkedList, ClearCachedNodesDropsTheCache) {
    GameFrameLinkedList<int> list;
    list.AddLast(1);
    list.AddLast(2);
    list.Clear();
    list.ClearCachedNodes();
    EXPECT_EQ(list.CachedNodeCount(), 0);
    // With the cache emptied, the list has to make a fresh node again.
    list.AddLast(3);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace GameFrame
