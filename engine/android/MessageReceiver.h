#pragma once
// MessageReceiver: the text messages a component answers by method name, as the native
// layer addresses them (NativeMessages). A component derives from it next to Behaviour
// and names its handlers, usually in its constructor:
//
//   class Bridge : public engine::Behaviour, public engine::MessageReceiver {
//   public:
//       Bridge() { OnMessage("onBackPressedCallback", &Bridge::onBackPressedCallback); }
//       void onBackPressedCallback(const std::string& data);
//   };
//
// Handlers are member functions, so a copied component answers on its own behalf.
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;

    bool HasMessage(const std::string& method) const { return handlers_.contains(method); }
    // Runs the handler of method with text; false when there is none.
    bool ReceiveMessage(const std::string& method, const std::string& text);

protected:
    // A later handler of the same name replaces the earlier one.
    template <class T>
    void OnMessage(std::string method, void (T::*handler)(const std::string&)) {
        handlers_[std::move(method)] = [handler](MessageReceiver& self, const std::string& text) {
            (static_cast<T&>(self).*handler)(text);
        };
    }

private:
    std::unordered_map<std::string, std::function<void(MessageReceiver&, const std::string&)>> handlers_;
};

}  // namespace engine
