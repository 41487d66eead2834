#pragma once
// EffectData: one row of the effect table. duration > 0: the effect ends itself after that many
// seconds of game time; 0 or less: it stays until closed. type holds an EffectType value.
#include <map>
#include <memory>
#include <string>

namespace GameFrame {

struct EffectData {
    int id = 0;
    std::string res;
    double duration = 0.0;
    int type = 0;
};

// The table the game hands to the effect module, shared rather than copied.
using EffectTable = std::map<int, std::shared_ptr<EffectData>>;

}  // namespace GameFrame
