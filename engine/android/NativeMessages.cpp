/*
 * Queues text messages addressed to a game object and method by name, and hands them to the
 * matching components during the engine's EarlyUpdate phase. Send stores the message and makes
 * sure that the current engine has the delivery system; DeliverPending then empties the queue in
 * order of arrival. Messages that find no target are logged and dropped, not kept for later.
 */
#include "engine/android/NativeMessages.h"

#include <deque>
#include <exception>

#include "engine/android/MessageReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

std::deque<Message>& Queue() {
    static std::deque<Message> queue;
    return queue;
}

// The engine that already has the delivery system. It is only compared, never dereferenced, and
// keeps each further Send from adding the system again.
Engine* deliveringEngine = nullptr;

void EnsureDelivery() {
    Engine* engine = Engine::Current();
    // Without an engine the message simply stays queued, and the next Send tries again to add the
    // system.
    if (!engine || engine == deliveringEngine) return;
    deliveringEngine = engine;
    engine->AddSystem(FramePhase::EarlyUpdate, [] { NativeMessages::DeliverPending(); });
}

bool Deliver(const Message& message) {
    // Receivers parse, look up and log the payload by walks that recurse; a payload nested
    // deeper than any JSON the app reads is refused before it reaches them.
    if (!JsonDepthWithin(message.text)) {
        Log::Error("SendMessage: the payload for " + message.objectName + "." + message.method + " nests deeper than " +
                   std::to_string(kMaxJsonDepth) + " levels; dropped.");
        return false;
    }
    Ref<GameObject> target = GameObject::Find(message.objectName);
    if (!target) {
        Log::Warning("SendMessage: no object \"" + message.objectName + "\" for " + message.method);
        return false;
    }
    // A copy: a handler may add or remove components.
    std::vector<std::shared_ptr<Component>> components = target->components();
    bool received = false;
    for (const auto& component : components) {
        auto* receiver = dynamic_cast<MessageReceiver*>(component.get());
        if (!receiver || !receiver->HasMessage(message.method)) continue;
        // Set before the handler runs, so a message whose handler throws still counts as
        // delivered. The loop goes on after a failure, and every component with a matching handler
        // gets the message.
        received = true;
        try {
            receiver->ReceiveMessage(message.method, message.text);
        } catch (const std::exception& e) {
            Log::Error("SendMessage: " + message.objectName + "." + message.method + " failed: " + e.what());
        } catch (...) {
            Log::Error("SendMessage: " + message.objectName + "." + message.method + " failed");
        }
    }
    if (!received)
        Log::Warning("SendMessage: \"" + message.objectName + "\" has no receiver " + message.method);
    return received;
}

}  // namespace

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
    Queue().push_back({std::move(objectName), std::move(method), std::move(text)});
    EnsureDelivery();
}

int NativeMessages::DeliverPending() {
    std::deque<Message> batch;
    // Swapping leaves the queue empty before any handler runs. A message sent by a handler
    // therefore waits for the next delivery and cannot disturb this loop or keep it going forever.
    batch.swap(Queue());
    int delivered = 0;
    for (const Message& message : batch) {
        if (Deliver(message)) ++delivered;
    }
    return delivered;
}

size_t NativeMessages::PendingCount() {
    return Queue().size();
}

void NativeMessages::ResetForTests() {
    Queue().clear();
    // Forgetting the engine lets the next Send add the delivery system to whichever engine is
    // current then.
    deliveringEngine = nullptr;
}

}  // namespace engine

ENGINE_RESET_WITH_ENGINE(engine::NativeMessages::ResetForTests)
