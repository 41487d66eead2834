/*
 * Maps each key to a shared, read-only list of handlers. Adding or removing a handler builds a new
 * list and swaps the pointer, so a send in progress keeps walking the list it started with. A key
 * leaves the map with its last handler, which lets HasEventListener test only for the key.
 */
#include "framework/kernel/core/MsgDispatcher.h"

#include <exception>

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

std::unordered_map<std::string, std::shared_ptr<const MsgDispatcher::HandlerList>>& MsgDispatcher::Handlers() {
    // Built on first use, so a listener can register even while other files' static objects are
    // still being constructed.
    static std::unordered_map<std::string, std::shared_ptr<const HandlerList>> handlers;
    return handlers;
}

void MsgDispatcher::AddEventListener(const std::string& key, EventHandler handler) {
    auto& handlers = Handlers();
    auto it = handlers.find(key);
    auto list = it == handlers.end() ? std::make_shared<HandlerList>() : std::make_shared<HandlerList>(*it->second);
    list->push_back(std::move(handler));
    handlers[key] = std::move(list);
}

void MsgDispatcher::RemoveEventListener(const std::string& key, const EventHandler& handler) {
    auto& handlers = Handlers();
    auto it = handlers.find(key);
    if (it == handlers.end()) return;
    const HandlerList& current = *it->second;
    // The index is unsigned: the test compares before it decrements, so the walk ends after index
    // 0 without wrapping. With handlers A, B, A, removing A takes index 2 and leaves A, B.
    for (size_t i = current.size(); i-- > 0;) {
        if (current[i] == handler) {
            auto list = std::make_shared<HandlerList>(current);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            if (list->empty()) {
                handlers.erase(it);
            } else {
                // May free the list that current refers to, so nothing reads current after this.
                it->second = std::move(list);
            }
            return;
        }
    }
}

void MsgDispatcher::Dispatch(const std::string& key, const engine::BoxArray* args) {
    auto& handlers = Handlers();
    auto it = handlers.find(key);
    if (it == handlers.end()) return;
    // The snapshot keeps this send's list alive whatever the handlers change.
    std::shared_ptr<const HandlerList> list = it->second;
    for (const EventHandler& handler : *list) {
        // The catch sits inside the loop but returns, so handlers after the failing one are
        // skipped. Something thrown that is not a std::exception passes on to the sender.
        try {
            handler(args);
        } catch (const std::exception& ex) {
            CLog::Error("MsgDispatcher: 消息[" + key + "]的处理出错: " + ex.what());
            return;
        }
    }
}

void MsgDispatcher::SendMessage(const std::string& key) { Dispatch(key, nullptr); }

void MsgDispatcher::SendMessage(const std::string& key, const engine::BoxArray& args) { Dispatch(key, &args); }

void MsgDispatcher::SendMessageGetKey(const std::string& key, const engine::BoxArray& args) {
    // Avoids copying args when nobody listens.
    if (!HasEventListener(key)) return;
    engine::BoxArray withKey = args;
    withKey.emplace_back(key);
    Dispatch(key, &withKey);
}

bool MsgDispatcher::HasEventListener(const std::string& key) { return Handlers().count(key) > 0; }

void MsgDispatcher::ClearEvent() { Handlers().clear(); }

std::map<std::string, size_t> MsgDispatcher::ListenerCounts() {
    std::map<std::string, size_t> counts;
    // The std::map result comes out sorted by key, whatever order the hash map yields.
    for (const auto& [key, list] : Handlers()) counts.emplace(key, list->size());
    return counts;
}

}  // namespace GameFrame
