#pragma once
// StrFormulaCalculateUtils: evaluates the small arithmetic formulas configuration tables write as
// text. Square brackets mark what to evaluate and may nest; each group, innermost first, is
// replaced by its value. Inside a group: unsigned numbers, + - * / ^ and parentheses, no unary
// minus. Whole numbers stay whole; a decimal operand or a division gives two decimals.
//
//   StrFormulaCalculateUtils::stringConvor("[2*[3+4]]") == "14"
//   StrFormulaCalculateUtils::stringConvor("[7/2]")     == "3.50"
//
// Malformed text never hangs or throws: a "[" without its "]", an empty group, unbalanced
// parentheses, an operator short of operands or a value outside the 32-bit range logs an error
// and gives the neutral value "0" for that group. An unknown token is skipped and a division by
// zero is worth 0 for that division only (both logged); the rest of the group is still computed.
#include <string>

#include <tsl/ordered_map.h>

namespace Proj_Brov3D {

class StrFormulaCalculateUtils {
public:
    static std::string stringConvor(std::string str);
    static std::string calculate(const std::string& formula);
    static std::string MidToRPN(const std::string& tmp);
    static std::string RNPToValue(const std::string& rnpStr);
    // One operation: str1 is the right operand, str2 the left.
    static std::string calValue(const std::string& op, const std::string& str1, const std::string& str2);
    static std::string calValueToInt(const std::string& op, const std::string& str1, const std::string& str2);
    static std::string calValueToFloat(const std::string& op, const std::string& str1, const std::string& str2);
    static bool isNum(const std::string& text);
    static bool isOp(const std::string& text);
    // 1 when op1 binds tighter than op2, -1 when looser, 0 when equal.
    static int conparaOpPriority(const std::string& op1, const std::string& op2);

    static inline bool DoesOpDicInit = false;
    static inline tsl::ordered_map<std::string, int> opDic;

private:
    static void InitOpDic();
};

}  // namespace Proj_Brov3D
