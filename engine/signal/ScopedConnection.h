#pragma once
// ScopedConnection: removes a handler from its Event when destroyed, unless
// the event is already gone. Move-only.
//
//   ScopedConnection c = onScore.Connect([](int) { ... });
//   c.Disconnect();   // or let it go out of scope
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<void> eventLifetime, std::function<void()> disconnect)
        : eventLifetime_(std::move(eventLifetime)), disconnect_(std::move(disconnect)) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept
        : eventLifetime_(std::move(other.eventLifetime_)),
          disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            eventLifetime_ = std::move(other.eventLifetime_);
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        auto disconnect = std::exchange(disconnect_, nullptr);
        if (disconnect && !eventLifetime_.expired()) disconnect();
        eventLifetime_.reset();
    }
    // Forgets the connection: the handler stays connected.
    void Release() {
        disconnect_ = nullptr;
        eventLifetime_.reset();
    }
    bool IsConnected() const { return disconnect_ && !eventLifetime_.expired(); }

private:
    std::weak_ptr<void> eventLifetime_;
    std::function<void()> disconnect_;
};

}  // namespace engine
