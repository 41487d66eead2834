#pragma once
// HintSources: the states of other features that the hint conditions and the leave-time
// notifications read, for features whose controllers live beside this layer (car show,
// harbour, sales, research, maps, achievements, daily tasks, gold supply). Those features fill
// them when the game registers: all are installed by HintSources::Install (from
// InstallActivityHooks); an empty source logs its name and answers neutrally (0, false, nothing).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/player/VirtualCurrency.h"

namespace Proj_Gearloft {

struct HintSources {
    // One offered research project, as the affordability tests read it.
    struct Research {
        int32_t id = 0;
        int32_t researchType = 0;
        VirtualCurrency currency = VirtualCurrency::Gold;
        engine::BigInteger priceBig;
        int32_t priceInt = 0;
    };

    // Car show: `hintRate`, `nextStok`, the cooldown `CD` and the saved `countDown`.
    static inline GameFrame::Hook<float()> carShowHintRate{"HintSources::carShowHintRate", "Proj_Gearloft"};
    static inline GameFrame::Hook<engine::BigInteger()> carShowNextStok{"HintSources::carShowNextStok",
                                                                        "Proj_Gearloft"};
    static inline GameFrame::Hook<float()> carShowCD{"HintSources::carShowCD", "Proj_Gearloft"};
    static inline GameFrame::Hook<float()> carShowCountDown{"HintSources::carShowCountDown", "Proj_Gearloft"};
    // Harbour: remaining open time `T`, cooldown `T2`, whether a run is active, the cooldown left.
    static inline GameFrame::Hook<float()> portT{"HintSources::portT", "Proj_Gearloft"};
    static inline GameFrame::Hook<float()> portT2{"HintSources::portT2", "Proj_Gearloft"};
    static inline GameFrame::Hook<bool()> portIsInPort{"HintSources::portIsInPort", "Proj_Gearloft"};
    static inline GameFrame::Hook<float()> portCDTime{"HintSources::portCDTime", "Proj_Gearloft"};
    // Stalls: cached money of all stalls and whether any stall collects automatically.
    static inline GameFrame::Hook<engine::BigInteger()> stallAddUpMoney{"HintSources::stallAddUpMoney",
                                                                        "Proj_Gearloft"};
    static inline GameFrame::Hook<bool()> anyStallInLoop{"HintSources::anyStallInLoop", "Proj_Gearloft"};
    // Sales: seconds left of the temporary boost (`GetCD`) and the saved work time (`time`).
    static inline GameFrame::Hook<float()> sellCD{"HintSources::sellCD", "Proj_Gearloft"};
    static inline GameFrame::Hook<float()> sellTime{"HintSources::sellTime", "Proj_Gearloft"};
    // Research projects offered for gold and for stock.
    static inline GameFrame::Hook<std::vector<Research>()> researchByGold{"HintSources::researchByGold",
                                                                          "Proj_Gearloft"};
    static inline GameFrame::Hook<std::vector<Research>()> researchByStock{"HintSources::researchByStock",
                                                                           "Proj_Gearloft"};
    // Maps: the current map id and whether relocation to a map is allowed.
    static inline GameFrame::Hook<int32_t()> mapId{"HintSources::mapId", "Proj_Gearloft"};
    static inline GameFrame::Hook<bool(int32_t mapId)> checkReBuild{"HintSources::checkReBuild",
                                                                    "Proj_Gearloft"};
    // Red-dot switches of achievements and daily tasks, and the gold-supply list's first opening.
    static inline GameFrame::Hook<bool()> achievementHideRedPoint{"HintSources::achievementHideRedPoint",
                                                                  "Proj_Gearloft"};
    static inline GameFrame::Hook<bool()> dailyTaskHideRedPoint{"HintSources::dailyTaskHideRedPoint",
                                                                "Proj_Gearloft"};
    static inline GameFrame::Hook<bool()> goldSupplyFirstOpen{"HintSources::goldSupplyFirstOpen",
                                                              "Proj_Gearloft"};

    // Fills every source from the controllers that own the states.
    static void Install();


};

}  // namespace Proj_Gearloft
