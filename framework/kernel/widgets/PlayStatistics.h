#pragma once
// PlayStatistics: what the analytics service counts during one run: the games started (each
// once), the game started last, and how often each guide started and was completed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

struct PlayStatistics {
    std::vector<std::string> GameIsplayed;
    std::string lastGameName;
    std::map<int32_t, int32_t> StartguideCount;
    std::map<int32_t, int32_t> CompleteguideCount;

    REFLECT_ROOT(PlayStatistics, "GameFrame.PlayStatistics", FIELD(GameIsplayed), FIELD(lastGameName),
                 FIELD(StartguideCount), FIELD(CompleteguideCount))
};

}  // namespace GameFrame
