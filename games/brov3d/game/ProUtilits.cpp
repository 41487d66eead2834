/*
 * Gathers small helpers for coloured logging, wait objects and the coin-collect animation, whose
 * sequence is built here in full and handed back paused, so the caller has to start it.
 */
#include "games/brov3d/game/ProUtilits.h"

#include "engine/core/Transform.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"

namespace Proj_Brov3D {

using GameFrame::RandomHelper;

void ProUtilits::LogError(const std::string& text) { GameFrame::CLog::LogByColor(engine::Color::yellow(), text); }

void ProUtilits::LogWarning(const std::string& text) { GameFrame::CLog::Warning(text); }

// The colour passed in has no effect; the text goes out in green.
void ProUtilits::Log(const engine::Color&, const std::string& text) {
    GameFrame::CLog::LogByColor(engine::Color::green(), text);
}

// A length missing from the table gets a fresh wait object, which is not added to the table.
engine::WaitForSeconds ProUtilits::GetWaitTime(float seconds) {
    if (auto it = _waitTimeDict.find(seconds); it != _waitTimeDict.end()) return it->second;
    return engine::WaitForSeconds{seconds};
}

engine::Sequence ProUtilits::GetCatCoinSequence(const std::vector<engine::Ref<engine::GameObject>>& coins,
                                                const engine::Vector3& endPos) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetUpdate(true);
    for (const auto& coin : coins) {
        if (!coin) continue;
        auto t = coin->transform();
        const engine::Vector3 start = t->localPosition();
        const engine::Vector3 middle =
            start + engine::Vector3(static_cast<float>(RandomHelper::Random(middlePosWaveX[0], middlePosWaveX[1])),
                                    static_cast<float>(RandomHelper::Random(middlePosWaveY[0], middlePosWaveY[1])), 0);
        // The ranges hold hundredths of a second, so a draw of 35 gives 0.35 s.
        const float first =
            static_cast<float>(RandomHelper::Random(firstStageTimeRange[0], firstStageTimeRange[1])) / 100.0f;
        const float second =
            static_cast<float>(RandomHelper::Random(secondStageTimeRange[0], secondStageTimeRange[1])) / 100.0f;
        // Inserting at 0 makes the coins scatter together instead of one after another.
        sequence.Insert(0, engine::Tween::LocalMove(t, middle, first));
        engine::Tween fly = engine::Tween::Move(t, endPos, second);
        fly.SetDelay(waitTime);
        // Starts at this coin's own scatter time, since both stages move the same transform.
        sequence.Insert(first, fly);
    }
    sequence.Pause();
    return sequence;
}

}  // namespace Proj_Brov3D
