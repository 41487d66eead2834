#pragma once
// Template members of GameFrameLinkedList; included by GameFrameLinkedList.h.
#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {

template <class T>
GameFrameLinkedList<T>::~GameFrameLinkedList() {
    Node* node = first_;
    while (node != nullptr) {
        Node* next = node->next_;
        delete node;
        node = next;
    }
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AcquireNode(T value) {
    if (cachedNodes_.empty()) return new Node(std::move(value));
    Node* node = cachedNodes_.front().release();
    cachedNodes_.pop_front();
    node->value_ = std::move(value);
    return node;
}

template <class T>
void GameFrameLinkedList<T>::ReleaseNode(Node* node) {
    node->value_ = T{};
    cachedNodes_.emplace_back(node);
}

template <class T>
void GameFrameLinkedList<T>::CheckOwnNode(const Node* node) const {
    if (node == nullptr) throw GameFrameException("Node is invalid.");
    if (node->list_ != this) throw GameFrameException("The node does not belong to this list.");
}

template <class T>
void GameFrameLinkedList<T>::CheckFreeNode(const std::unique_ptr<Node>& node) {
    if (!node) throw GameFrameException("New node is invalid.");
    if (node->list_ != nullptr) throw GameFrameException("The new node already belongs to a list.");
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::Link(Node* node, Node* before, Node* after) {
    node->previous_ = before;
    node->next_ = after;
    node->list_ = this;
    if (before != nullptr) {
        before->next_ = node;
    } else {
        first_ = node;
    }
    if (after != nullptr) {
        after->previous_ = node;
    } else {
        last_ = node;
    }
    ++count_;
    return node;
}

template <class T>
void GameFrameLinkedList<T>::Unlink(Node* node) {
    if (node->previous_ != nullptr) {
        node->previous_->next_ = node->next_;
    } else {
        first_ = node->next_;
    }
    if (node->next_ != nullptr) {
        node->next_->previous_ = node->previous_;
    } else {
        last_ = node->previous_;
    }
    node->previous_ = nullptr;
    node->next_ = nullptr;
    node->list_ = nullptr;
    --count_;
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddFirst(T value) {
    return Link(AcquireNode(std::move(value)), nullptr, first_);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddLast(T value) {
    return Link(AcquireNode(std::move(value)), last_, nullptr);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddBefore(Node* node, T value) {
    CheckOwnNode(node);
    return Link(AcquireNode(std::move(value)), node->previous_, node);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddAfter(Node* node, T value) {
    CheckOwnNode(node);
    return Link(AcquireNode(std::move(value)), node, node->next_);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddFirst(std::unique_ptr<Node> newNode) {
    CheckFreeNode(newNode);
    return Link(newNode.release(), nullptr, first_);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddLast(std::unique_ptr<Node> newNode) {
    CheckFreeNode(newNode);
    return Link(newNode.release(), last_, nullptr);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddBefore(Node* node,
                                                                       std::unique_ptr<Node> newNode) {
    CheckOwnNode(node);
    CheckFreeNode(newNode);
    return Link(newNode.release(), node->previous_, node);
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::AddAfter(Node* node,
                                                                      std::unique_ptr<Node> newNode) {
    CheckOwnNode(node);
    CheckFreeNode(newNode);
    return Link(newNode.release(), node, node->next_);
}

template <class T>
bool GameFrameLinkedList<T>::Remove(const T& value) {
    Node* node = Find(value);
    if (node == nullptr) return false;
    Unlink(node);
    ReleaseNode(node);
    return true;
}

template <class T>
void GameFrameLinkedList<T>::Remove(Node* node) {
    CheckOwnNode(node);
    Unlink(node);
    ReleaseNode(node);
}

template <class T>
void GameFrameLinkedList<T>::RemoveFirst() {
    if (first_ == nullptr) throw GameFrameException("First is invalid.");
    Node* node = first_;
    Unlink(node);
    ReleaseNode(node);
}

template <class T>
void GameFrameLinkedList<T>::RemoveLast() {
    if (last_ == nullptr) throw GameFrameException("Last is invalid.");
    Node* node = last_;
    Unlink(node);
    ReleaseNode(node);
}

template <class T>
void GameFrameLinkedList<T>::Clear() {
    Node* node = first_;
    while (node != nullptr) {
        Node* next = node->next_;
        node->previous_ = nullptr;
        node->next_ = nullptr;
        node->list_ = nullptr;
        ReleaseNode(node);
        node = next;
    }
    first_ = nullptr;
    last_ = nullptr;
    count_ = 0;
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::Find(const T& value) const {
    for (Node* node = first_; node != nullptr; node = node->next_) {
        if (node->value_ == value) return node;
    }
    return nullptr;
}

template <class T>
typename GameFrameLinkedList<T>::Node* GameFrameLinkedList<T>::FindLast(const T& value) const {
    for (Node* node = last_; node != nullptr; node = node->previous_) {
        if (node->value_ == value) return node;
    }
    return nullptr;
}

template <class T>
void GameFrameLinkedList<T>::CopyTo(std::span<T> array, int index) const {
    if (index < 0 || static_cast<size_t>(index) > array.size()) throw GameFrameException("Index is invalid.");
    if (array.size() - static_cast<size_t>(index) < static_cast<size_t>(count_)) {
        throw GameFrameException("The array is too small.");
    }
    size_t at = static_cast<size_t>(index);
    for (Node* node = first_; node != nullptr; node = node->next_) array[at++] = node->value_;
}

}  // namespace GameFrame
