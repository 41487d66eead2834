#pragma once
// GameFrameLinkedList<T>: a doubly linked list that keeps the nodes it releases and reuses
// them, oldest first, for later additions, so lists whose entries come and go every frame
// make no new node while a released one waits.
//
//   GameFrameLinkedList<int> list;
//   auto* node = list.AddLast(3);
//   list.Remove(node);                 // the node waits in the cache, its value reset to T{}
//   list.AddLast(4);                   // the same node again
//   for (int v : list) { ... }
//
// The list owns every node it holds and every cached node. Operations on a node of another
// list (or on no node) and RemoveFirst / RemoveLast on an empty list throw
// GameFrameException and change nothing. Main thread only.
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <span>

#include "framework/kernel/collections/GameFrameLinkedListNode.h"

namespace GameFrame {

template <class T>
class GameFrameLinkedList {
public:
    using Node = GameFrameLinkedListNode<T>;

    // Iterates the values, first to last.
    class Enumerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Enumerator() = default;
        explicit Enumerator(Node* node) : node_(node) {}
        T& operator*() const { return node_->Value(); }
        T* operator->() const { return &node_->Value(); }
        Enumerator& operator++() {
            node_ = node_->Next();
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator old = *this;
            node_ = node_->Next();
            return old;
        }
        bool operator==(const Enumerator& other) const { return node_ == other.node_; }

    private:
        Node* node_ = nullptr;
    };

    GameFrameLinkedList() = default;
    ~GameFrameLinkedList();
    GameFrameLinkedList(const GameFrameLinkedList&) = delete;
    GameFrameLinkedList& operator=(const GameFrameLinkedList&) = delete;

    int Count() const { return count_; }
    int CachedNodeCount() const { return static_cast<int>(cachedNodes_.size()); }
    Node* First() const { return first_; }
    Node* Last() const { return last_; }

    Node* AddFirst(T value);
    Node* AddLast(T value);
    void Add(T value) { AddLast(std::move(value)); }
    Node* AddBefore(Node* node, T value);
    Node* AddAfter(Node* node, T value);

    // Caller-made nodes: the list takes them over; the cache is not used.
    Node* AddFirst(std::unique_ptr<Node> newNode);
    Node* AddLast(std::unique_ptr<Node> newNode);
    Node* AddBefore(Node* node, std::unique_ptr<Node> newNode);
    Node* AddAfter(Node* node, std::unique_ptr<Node> newNode);

    // Removes the first node holding the value; false when none does.
    bool Remove(const T& value);
    void Remove(Node* node);
    void RemoveFirst();
    void RemoveLast();
    // Releases every node into the cache, first to last.
    void Clear();
    void ClearCachedNodes() { cachedNodes_.clear(); }

    Node* Find(const T& value) const;
    Node* FindLast(const T& value) const;
    bool Contains(const T& value) const { return Find(value) != nullptr; }
    // Copies the values in list order into array[index...]; throws when they do not fit.
    void CopyTo(std::span<T> array, int index) const;

    Enumerator GetEnumerator() const { return Enumerator(first_); }
    Enumerator begin() const { return Enumerator(first_); }
    Enumerator end() const { return Enumerator(); }

private:
    Node* AcquireNode(T value);
    void ReleaseNode(Node* node);
    void CheckOwnNode(const Node* node) const;
    static void CheckFreeNode(const std::unique_ptr<Node>& node);
    // Links a free node between `before` and `after` (either may be null).
    Node* Link(Node* node, Node* before, Node* after);
    void Unlink(Node* node);

    Node* first_ = nullptr;
    Node* last_ = nullptr;
    int count_ = 0;
    std::deque<std::unique_ptr<Node>> cachedNodes_;
};

}  // namespace GameFrame

#include "framework/kernel/collections/GameFrameLinkedList.inl"
