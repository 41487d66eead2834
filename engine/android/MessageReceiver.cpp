#include "engine/android/MessageReceiver.h"

namespace engine {

bool MessageReceiver::ReceiveMessage(const std::string& method, const std::string& text) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) return false;
    // A copy: the handler may replace its own entry.
    auto handler = it->second;
    handler(*this, text);
    return true;
}

}  // namespace engine
