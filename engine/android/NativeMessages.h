#pragma once
// NativeMessages: the native layer's answers, each a text addressed to a scene object by
// name and to a method. They are queued and delivered at the start of the next frame of
// the running engine (between frames, before any update), in the order sent, to every
// component of the object that receives the method (MessageReceiver).
//
//   NativeMessages::Send("PLXSDKManager", "afterVideo", R"({"videoFlag":"1","result":"0"})");
#include <cstddef>
#include <string>

namespace engine {

class NativeMessages {
public:
    static void Send(std::string objectName, std::string method, std::string text);
    // Delivers the messages queued before this call (those sent while delivering wait for
    // the next frame); returns how many were delivered to a receiver. An unknown object or
    // method is logged and dropped.
    static int DeliverPending();
    static size_t PendingCount();
    static void ResetForTests();
};

}  // namespace engine
