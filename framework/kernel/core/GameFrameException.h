#pragma once
// GameFrameException: the error of the framework's own misuse checks (state machines,
// procedures, pools, downloads). The message is the English text the check gives.
#include <stdexcept>
#include <string>

namespace GameFrame {

class GameFrameException : public std::runtime_error {
public:
    GameFrameException() : std::runtime_error("") {}
    explicit GameFrameException(const std::string& message) : std::runtime_error(message) {}
    GameFrameException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + " ---> " + inner.what()) {}
};

}  // namespace GameFrame
