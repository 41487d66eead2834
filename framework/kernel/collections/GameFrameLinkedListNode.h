#pragma once
// GameFrameLinkedListNode<T>: one node of a GameFrameLinkedList<T>: a value and its
// neighbours. A list owns the nodes it holds; Next() of the last node and Previous() of
// the first are null.
#include <utility>

namespace GameFrame {

template <class T>
class GameFrameLinkedList;

template <class T>
class GameFrameLinkedListNode {
public:
    explicit GameFrameLinkedListNode(T value = T{}) : value_(std::move(value)) {}
    GameFrameLinkedListNode(const GameFrameLinkedListNode&) = delete;
    GameFrameLinkedListNode& operator=(const GameFrameLinkedListNode&) = delete;

    T& Value() { return value_; }
    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }
    GameFrameLinkedListNode* Next() const { return next_; }
    GameFrameLinkedListNode* Previous() const { return previous_; }
    // The list holding the node, or null while it is free.
    const GameFrameLinkedList<T>* List() const { return list_; }

private:
    friend class GameFrameLinkedList<T>;

    T value_;
    GameFrameLinkedListNode* next_ = nullptr;
    GameFrameLinkedListNode* previous_ = nullptr;
    GameFrameLinkedList<T>* list_ = nullptr;
};

}  // namespace GameFrame
