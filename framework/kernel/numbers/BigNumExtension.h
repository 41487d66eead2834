#pragma once
// BigNumExtension: money-like amounts held as arbitrary-precision integers equal to the amount
// times 100, so two decimals are exact. Adds what mixes amounts with floats, exponents and text.
//
//   BigInteger gold = BigNumExtension::GetPowByString("1500", true);   // 150000 (1500.00)
//   gold = BigNumExtension::MulityWithFloat(gold, 1.1f);                // exactly 11/10 of it
//   std::string shown = BigNumExtension::BigToString(gold);             // "1.65" + first unit
//
// Misuse (a NaN factor, a negative exponent, a divisor that rounds to zero) logs an error and
// gives 0. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "framework/kernel/time/OfflineAdd.h"

namespace GameFrame {

class BigNumExtension {
public:
    using BigInteger = engine::BigInteger;

    // The unit list becomes the map's values in insertion order (entry k - 1 stands for 1000^k);
    // the keys are not used.
    static void SetBigNumSymbol(const tsl::ordered_map<int32_t, std::string>& symbols);
    static const std::vector<std::string>& BigNumSymbol() { return symbols_; }

    // Blanks around, an optional sign, decimal digits only; anything else gives 0.
    static BigInteger GetPowByString(std::string_view text, bool times100);
    // With cutFraction only the part before the first "." is parsed.
    static BigInteger GetPowByString(std::string_view text, bool cutFraction, bool times100);

    // Length of the decimal text of amount / 100, minus one (a minus sign counts).
    static int32_t GetDigit(const BigInteger& amount);

    // amount times the factor as written in its default decimal text (7 / 15 significant digits),
    // truncated toward zero: 1.1f multiplies by exactly 11/10.
    static BigInteger MulityWithFloat(const BigInteger& amount, float factor);
    static BigInteger MulityWithFloat(const BigInteger& amount, double factor);
    // amount * trunc(factor * 1e7) / 1e7; a zero result becomes 1.
    static BigInteger MulityWithTest(const BigInteger& amount, float factor);

    // The ratio part / whole as a float; 0 when either is 0.
    static float Division(const BigInteger& part, const BigInteger& whole);
    // (amount * 100) / trunc(divisor * 100).
    static BigInteger Division(const BigInteger& amount, float divisor);

    // The amount raised to `exponent` (>= 0), its base cut to three significant digits.
    static BigInteger Pow(const BigInteger& amount, float exponent);

    // The short display: up to two decimals below 1000, three significant digits and a unit above.
    static std::string BigToString(const BigInteger& amount);

    // Offline income from start to end (clock seconds) at `perUnit` per second, plus each window's
    // extra rate (ten-thousandths) over its overlap with the period.
    static BigInteger OfflineGain(int64_t start, int64_t end, const BigInteger& perUnit,
                                  const std::vector<OfflineAdd>& windows);

    // a * b and a - b computed as C# decimals (15 significant digits taken from each double), so
    // 0.1 * 3 gives 0.3.
    static double MultiplyFloat(double a, double b);
    static double ReductDouble(double a, double b);

    // Forgets the unit list.
    static void ResetForTests();

private:
    static inline std::vector<std::string> symbols_;
    static inline bool reportedNoSymbols_ = false;
};

}  // namespace GameFrame
