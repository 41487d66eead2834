#pragma once
// ProUtilits: the tile puzzle's log shortcuts and the coin flight into the cat bank.
//
//   engine::Sequence flight = ProUtilits::GetCatCoinSequence(coins, bankIcon->position());
//   flight.Play();
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Proj_Brov3D {

class ProUtilits {
public:
    static void LogError(const std::string& text);
    static void LogWarning(const std::string& text);
    // A green line; the colour argument is not used.
    static void Log(const engine::Color& color, const std::string& text);
    // The cached wait of that length, else a new one (not cached).
    static engine::WaitForSeconds GetWaitTime(float seconds);
    // All coins burst upward together (a random offset, 0.15-0.30 s), wait one second after their
    // own burst, then fly to endPos (0.15-0.30 s). Returned paused, on unscaled time, killed when
    // complete.
    static engine::Sequence GetCatCoinSequence(const std::vector<engine::Ref<engine::GameObject>>& coins,
                                               const engine::Vector3& endPos);

    static inline std::string CommonStringBuilder;
    static inline std::map<float, engine::WaitForSeconds> _waitTimeDict;
    static inline engine::Color defeaultColor = engine::Color::green();
    static constexpr std::array<int, 2> middlePosWaveX{-30, 30};
    static constexpr std::array<int, 2> middlePosWaveY{80, 100};
    static constexpr std::array<int, 2> firstStageTimeRange{15, 30};
    static constexpr float waitTime = 1;
    static constexpr std::array<int, 2> secondStageTimeRange{15, 30};
};

}  // namespace Proj_Brov3D
