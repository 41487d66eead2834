#pragma once
// ModelRegister: marks a saved-model class as belonging to one game; the saved-model pool
// creates the models whose game name is the running game's.
#include <string>

namespace GameFrame {

class ModelRegister {
public:
    explicit ModelRegister(std::string gameName) : gameName_(std::move(gameName)) {}
    const std::string& GameName() const { return gameName_; }

private:
    std::string gameName_;
};

}  // namespace GameFrame
