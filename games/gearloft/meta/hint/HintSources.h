#pragma once
// HintSources: the states of other features that the hint conditions and the leave-time
// notifications read, for features whose controllers live beside this layer (car show,
// harbour, sales, research, maps, achievements, daily tasks, gold supply). Those features fill
// them when the game registers: all are installed by HintSources::Install (from
// InstallActivityFeatures); an empty source logs its name and answers neutrally (0, false, nothing).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "games/gearloft/core/HookCall.h"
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
    static inline std::function<float()> carShowHintRate;
    static inline std::function<engine::BigInteger()> carShowNextStok;
    static inline std::function<float()> carShowCD;
    static inline std::function<float()> carShowCountDown;
    // Harbour: remaining open time `T`, cooldown `T2`, whether a run is active, the cooldown left.
    static inline std::function<float()> portT;
    static inline std::function<float()> portT2;
    static inline std::function<bool()> portIsInPort;
    static inline std::function<float()> portCDTime;
    // Stalls: cached money of all stalls and whether any stall collects automatically.
    static inline std::function<engine::BigInteger()> stallAddUpMoney;
    static inline std::function<bool()> anyStallInLoop;
    // Sales: seconds left of the temporary boost (`GetCD`) and the saved work time (`time`).
    static inline std::function<float()> sellCD;
    static inline std::function<float()> sellTime;
    // Research projects offered for gold and for stock.
    static inline std::function<std::vector<Research>()> researchByGold;
    static inline std::function<std::vector<Research>()> researchByStock;
    // Maps: the current map id and whether relocation to a map is allowed.
    static inline std::function<int32_t()> mapId;
    static inline std::function<bool(int32_t mapId)> checkReBuild;
    // Red-dot switches of achievements and daily tasks, and the gold-supply list's first opening.
    static inline std::function<bool()> achievementHideRedPoint;
    static inline std::function<bool()> dailyTaskHideRedPoint;
    static inline std::function<bool()> goldSupplyFirstOpen;

    // Fills every source from the controllers that own the states.
    static void Install();

    static void Reset() {
        carShowHintRate = {};
        carShowNextStok = {};
        carShowCD = {};
        carShowCountDown = {};
        portT = {};
        portT2 = {};
        portIsInPort = {};
        portCDTime = {};
        stallAddUpMoney = {};
        anyStallInLoop = {};
        sellCD = {};
        sellTime = {};
        researchByGold = {};
        researchByStock = {};
        mapId = {};
        checkReBuild = {};
        achievementHideRedPoint = {};
        dailyTaskHideRedPoint = {};
        goldSupplyFirstOpen = {};
    }

    template <class R>
    static R Ask(const std::function<R()>& source, const char* name) {
        return HookCall(source, name);
    }
};

}  // namespace Proj_Gearloft
