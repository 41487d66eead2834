/*
 * Measures one goal: its kind decides whether progress comes from the caller's counter or from the
 * car collection, and the progress is written back as text before it is compared with the target.
 * Text that does not parse falls back to a fixed number, so the test still gives an answer.
 */
#include "games/gearloft/meta/task/GoalCheck.h"

#include "engine/cs/Parse.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/economy/CarTypeControl.h"

namespace Proj_Gearloft {

namespace {
// Text that does not parse reads as 0 here, not as 1 as in ToBig.
int32_t ToInt(const std::string& text) {
    int32_t value = 0;
    return engine::cs::TryParseInt(text, value) ? value : 0;
}
// A text that is no number reads as 1.
engine::BigInteger ToBig(const std::string& text) {
    engine::BigInteger value;
    return engine::BigInteger::TryParse(text, value) ? value : engine::BigInteger(1);
}
}  // namespace

bool GoalCheck::CountedKind(int32_t type) {
    return type == 1 || type == 2 || type == 3 || type == 12 || (type >= 31 && type <= 111);
}

bool GoalCheck::Passed(int32_t type, const std::string& finishCondition, std::string& progress, const Counter& counter) {
    auto& cars = CarTypeControl::I();
    if (type >= 1 && type <= 3) {
        progress = counter ? counter(type) : std::string("0");
        // The target is scaled by 100: a condition of "50" is reached at 5000.
        engine::BigInteger target = ToBig(finishCondition) * engine::BigInteger(100);
        return ToBig(progress) >= target;
    }
    if (type == 13) {
        // Here the condition names a stall, and the target is the number of cars that stall has.
        const int32_t unlocked = cars.GetUnlockCarNumInStall(finishCondition);
        progress = std::to_string(unlocked);
        return unlocked >= cars.CarNumOfStall(finishCondition);
    }
    if (type == 11) {
        progress = std::to_string(cars.GetUnlockCarNum());
    } else if (type >= 14 && type <= 19) {
        // Kinds 14 to 19 become qualities 1 to 6; kind 16 counts quality 3.
        progress = std::to_string(cars.UnlockQualityNum(type - 13));
    } else if (CountedKind(type)) {
        progress = counter ? counter(type) : std::string("0");
    }
    return ToInt(progress) >= ToInt(finishCondition);
}

int32_t GoalCheck::KindOf(const engine::BoxArray* args) {
    if (!args || args->empty()) return 0;
    int64_t value = 0;
    if ((*args)[0].TryGetEnumValue(value)) return static_cast<int32_t>(value);
    int32_t number = 0;
    return (*args)[0].TryConvert(number) ? number : 0;
}

}  // namespace Proj_Gearloft
