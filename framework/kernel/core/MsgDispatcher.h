#pragma once
// MsgDispatcher: the process-wide message bus. A send calls every handler of the key at once,
// in registration order; there is no queue.
//
//   MsgDispatcher::AddEventListener("GamePause", EventHandler(this, &Timer::OnPause));
//   MsgDispatcher::SendMessage("GamePause", {true});
//   void Timer::OnPause(const engine::BoxArray* args) { ... }   // args null for SendMessage(key)
//
// Handlers are equal when they bind the same method on the same object. Changes made while a
// send runs affect only later sends. A handler that throws ends that send; the error is logged.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class MsgDispatcher {
public:
    using EventHandler = engine::Action<const engine::BoxArray*>;

    static void AddEventListener(const std::string& key, EventHandler handler);
    // Removes the last handler equal to `handler`.
    static void RemoveEventListener(const std::string& key, const EventHandler& handler);
    static void SendMessage(const std::string& key);
    static void SendMessage(const std::string& key, const engine::BoxArray& args);
    // Sends the elements of args followed by the key itself.
    static void SendMessageGetKey(const std::string& key, const engine::BoxArray& args);
    static bool HasEventListener(const std::string& key);
    // Drops every listener of every key.
    static void ClearEvent();
    // How many handlers each key has, by key; for tools and tests that look for piled-up listeners.
    static std::map<std::string, size_t> ListenerCounts();

private:
    using HandlerList = std::vector<EventHandler>;
    static void Dispatch(const std::string& key, const engine::BoxArray* args);
    static std::unordered_map<std::string, std::shared_ptr<const HandlerList>>& Handlers();
};

}  // namespace GameFrame
