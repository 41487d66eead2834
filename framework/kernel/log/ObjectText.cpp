/*
 * Gives the ObjectText template its float and double text, using the engine's C# number formatter
 * so log lines read as C# would print them.
 */
#include "framework/kernel/log/ObjectText.h"

#include "engine/cs/NumberFormatter.h"

namespace GameFrame {

std::string ObjectTextOfSingle(float value) {
    std::string out;
    engine::cs::NumberFormatter::FormatSingle(value, "", out);
    return out;
}

std::string ObjectTextOfDouble(double value) {
    std::string out;
    engine::cs::NumberFormatter::FormatDouble(value, "", out);
    return out;
}

}  // namespace GameFrame
