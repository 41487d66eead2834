#pragma once
// RedDotTrigger: the declaration attached to a trigger class: the game it belongs to and the
// red-dot type it answers for.
#include <cstdint>
#include <string>

namespace GameFrame {

class RedDotTrigger {
public:
    RedDotTrigger(std::string gameName, int32_t redDotType)
        : gameName_(std::move(gameName)), redDotType_(redDotType) {}

    const std::string& GameName() const { return gameName_; }
    int32_t RedDotType() const { return redDotType_; }

private:
    std::string gameName_;
    int32_t redDotType_;
};

}  // namespace GameFrame
