/*
 * Turns the bracketed parts of a text into numbers. stringConvor picks the innermost group and
 * hands it to calculate, which converts it to postfix order with MidToRPN and evaluates that with
 * RNPToValue. Values travel as strings between the steps, and a "." in an operand is what selects
 * decimal arithmetic over whole-number arithmetic. A group that cannot be evaluated throws
 * FormulaError, which calculate catches, logs and turns into "0", so calling the inner steps
 * directly means handling that exception.
 */
#include "games/brov3d/game/StrFormulaCalculateUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/LogText.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// A group that cannot be evaluated; its neutral value is "0".
struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Scans once from left to right and does not look again at text it has inserted, so a replacement
// that contains the searched text cannot loop: "+" can become "\n+\n".
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text would match at the same position for ever.
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool HasLetter(const std::string& text) {
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

// Expects digits only; an empty text counts as 0.
int32_t ToInt(const std::string& text) {
    if (text.empty()) return 0;
    int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Tested after each digit, so a long run of digits throws before the 64-bit value can
        // overflow. 2147483647 passes and 2147483648 throws.
        if (value > std::numeric_limits<int32_t>::max()) throw FormulaError("数值超出范围:" + text);
    }
    return static_cast<int32_t>(value);
}

float ToFloat(const std::string& text) {
    if (text.empty()) return 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // The range is checked while the value is still a double, before it is narrowed to float.
    if (!std::isfinite(value) || value > std::numeric_limits<float>::max())
        throw FormulaError("数值超出范围:" + text);
    return static_cast<float>(value);
}

std::string CheckedInt(double value) {
    // The check must come before the cast, because converting an out-of-range or NaN double to an
    // integer is undefined in C++.
    if (!std::isfinite(value) || value > std::numeric_limits<int32_t>::max() ||
        value < std::numeric_limits<int32_t>::min())
        throw FormulaError("计算结果超出范围");
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

void StrFormulaCalculateUtils::InitOpDic() {
    if (DoesOpDicInit) return;
    // Parentheses carry a priority, but MidToRPN handles them in branches of their own and does
    // not compare them.
    opDic = {{"+", 1}, {"-", 1}, {"*", 2}, {"/", 2}, {"^", 3}, {"(", 100}, {")", 100}};
    DoesOpDicInit = true;
}

std::string StrFormulaCalculateUtils::stringConvor(std::string str) {
    // Folds doubled signs over the whole text, outside the brackets too: "5--3" becomes "5+3" and
    // "5+-3" becomes "5-3". The order matters: "5---3" first becomes "5+-3", which the next line
    // turns into "5-3".
    ReplaceAll(str, "--", "+");
    ReplaceAll(str, "+-", "-");
    ReplaceAll(str, "-+", "-");
    // Ends because calculate returns text without brackets, so each pass leaves fewer of them. In
    // "[2*[3+4]]" the first "]" is at index 7 and the nearest "[" before it at 3, so "[3+4]"
    // becomes "7", and then "[2*7]" becomes "14".
    while (str.find('[') != std::string::npos) {
        // The first "]" that closes some "[" (a "]" standing before every "[" is plain text).
        const size_t close = str.find(']', str.find('['));
        const size_t open = close == std::string::npos ? std::string::npos : str.rfind('[', close);
        if (close == std::string::npos || open == std::string::npos) {
            // The text is returned with the unmatched bracket still in it.
            CLog::Error(Cat("公式括号不匹配:", str));
            break;
        }
        const std::string group = str.substr(open, close - open + 1);
        // Replaces each identical copy of the group in one go, which is sound because the same
        // text has the same value.
        ReplaceAll(str, group, calculate(group));
    }
    return str;
}

std::string StrFormulaCalculateUtils::calculate(const std::string& formula) {
    std::string text = formula;
    for (char& c : text) {
        if (c == '[' || c == ']') c = ' ';
    }
    text = Trim(text);
    // A group with Latin letters is not computed: its text comes back trimmed and without its
    // brackets.
    if (HasLetter(text)) {
        CLog::Error("包含未知字母");
        return text;
    }
    try {
        return RNPToValue(MidToRPN(text));
    } catch (const FormulaError& error) {
        CLog::Error(engine::cs::Format("公式计算出错:{0} ({1})", formula, error.what()));
        return "0";
    }
}

// Reorders an infix group into comma-ended postfix tokens, holding operators on a stack until
// their right operand is out. "2*(3+4)" gives "2,3,4,+,*,".
std::string StrFormulaCalculateUtils::MidToRPN(const std::string& tmp) {
    InitOpDic();
    std::string spaced = tmp;
    // Line feeds around each operator act as separators for the split below; the empty pieces
    // between neighbouring operators are dropped.
    for (const char* op : {"+", "-", "*", "/", "(", ")", "^"}) ReplaceAll(spaced, op, std::string("\n") + op + "\n");
    std::vector<std::string> tokens;
    std::string piece;
    for (char c : spaced) {
        if (c == '\n') {
            if (!piece.empty()) tokens.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) tokens.push_back(piece);

    std::string out;
    std::vector<std::string> stack;
    for (const std::string& token : tokens) {
        if (isNum(token)) {
            out += token + ",";
        } else if (token == "(") {
            stack.push_back(token);
        } else if (token == ")") {
            while (!stack.empty() && stack.back() != "(") {
                out += stack.back() + ",";
                stack.pop_back();
            }
            if (stack.empty()) throw FormulaError("右括号多余");
            stack.pop_back();
        } else if (isOp(token)) {
            // Popping on equal priority makes operators group from the left: "8-3-2" gives
            // "8,3,-,2,-,", which is 3, and "2^3^2" is 64. A "(" stops the popping, so operators
            // outside the parentheses wait.
            while (!stack.empty() && stack.back() != "(" && conparaOpPriority(stack.back(), token) >= 0) {
                out += stack.back() + ",";
                stack.pop_back();
            }
            stack.push_back(token);
        } else {
            // Skipped: the rest of the group is still worth its value.
            CLog::Error(Cat("公式中的未知符号已跳过:", token));
        }
    }
    while (!stack.empty()) {
        if (stack.back() == "(") throw FormulaError("左括号多余");
        out += stack.back() + ",";
        stack.pop_back();
    }
    return out;
}

std::string StrFormulaCalculateUtils::RNPToValue(const std::string& rnpStr) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : rnpStr) {
        if (c == ',') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The piece after the last "," is the empty tail.
    std::vector<std::string> stack;
    for (const std::string& each : pieces) {
        if (isOp(each)) {
            if (stack.size() < 2) throw FormulaError("运算符缺少操作数:" + each);
            // The right operand was pushed last, so it comes off first; swapping the two would
            // reverse subtraction, division and powers.
            const std::string right = stack.back();
            stack.pop_back();
            const std::string left = stack.back();
            stack.pop_back();
            stack.push_back(calValue(each, right, left));
        } else {
            stack.push_back(each);
        }
    }
    if (stack.empty()) throw FormulaError("空公式");
    // Numbers with no operator between them end here: "2(3)" leaves both 2 and 3 on the stack.
    if (stack.size() > 1) throw FormulaError("操作数多余");
    return stack.back();
}

std::string StrFormulaCalculateUtils::calValue(const std::string& op, const std::string& str1,
                                               const std::string& str2) {
    // Division goes to the decimal path even for whole operands, so "6/2" is "3.00". The "." then
    // keeps later steps decimal: "6/2+1" is "4.00".
    if (str1.find('.') != std::string::npos || str2.find('.') != std::string::npos || op == "/")
        return calValueToFloat(op, str1, str2);
    return calValueToInt(op, str1, str2);
}

std::string StrFormulaCalculateUtils::calValueToFloat(const std::string& op, const std::string& str1,
                                                      const std::string& str2) {
    const float right = ToFloat(str1);
    const float left = ToFloat(str2);
    float value = 0;
    if (op == "+") {
        value = left + right;
    } else if (op == "-") {
        value = left - right;
    } else if (op == "*") {
        value = left * right;
    } else if (op == "/") {
        // Only this division is worth 0; the rest of the group keeps its value.
        if (right == 0) {
            CLog::Error(Cat("公式除数为0:", str2, "/", str1));
        } else {
            value = left / right;
        }
    } else if (op == "^") {
        value = std::pow(left, right);
    }
    // Catches infinite and NaN results, such as an overflowing power. The limit here is 1e15,
    // wider than the 32-bit limit of whole-number results.
    if (!std::isfinite(value) || std::fabs(value) > 1e15f) throw FormulaError("计算结果超出范围");
    // Rounding happens at each operation and not just at the end, so "1/3*3" goes through "0.33"
    // and gives "0.99".
    return engine::cs::Format("{0:F2}", value);
}

std::string StrFormulaCalculateUtils::calValueToInt(const std::string& op, const std::string& str1,
                                                    const std::string& str2) {
    // Held in 64 bits so that a product of two 32-bit values cannot overflow before CheckedInt
    // tests it: 100000*100000 is computed in full and then refused.
    const int64_t right = ToInt(str1);
    const int64_t left = ToInt(str2);
    if (op == "+") return CheckedInt(static_cast<double>(left + right));
    if (op == "-") return CheckedInt(static_cast<double>(left - right));
    if (op == "*") return CheckedInt(static_cast<double>(left * right));
    // calValue sends "/" to the decimal path, so this branch serves direct calls; there the
    // quotient loses its fraction and 7/2 gives "3".
    if (op == "/") {
        if (right == 0) {
            CLog::Error(Cat("公式除数为0:", str2, "/", str1));
            return "0";
        }
        return CheckedInt(static_cast<double>(left / right));
    }
    if (op == "^") return CheckedInt(std::trunc(std::pow(static_cast<double>(left), static_cast<double>(right))));
    return "0";
}

// Accepts digits with at most one "." that has digits on both sides: "1.5" passes, while "1.",
// ".5", "1.2.3" and signed numbers do not. An empty text passes too, but MidToRPN drops empty
// tokens beforehand.
bool StrFormulaCalculateUtils::isNum(const std::string& text) {
    const size_t dot = text.find('.');
    auto digits = [](const std::string& part) {
        for (char c : part) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    if (dot == std::string::npos) return digits(text);
    const std::string whole = text.substr(0, dot);
    const std::string fraction = text.substr(dot + 1);
    return !whole.empty() && !fraction.empty() && digits(whole) && digits(fraction);
}

bool StrFormulaCalculateUtils::isOp(const std::string& text) {
    return text == "+" || text == "-" || text == "*" || text == "/" || text == "^" || text == "(" || text == ")";
}

int StrFormulaCalculateUtils::conparaOpPriority(const std::string& op1, const std::string& op2) {
    InitOpDic();
    const auto a = opDic.find(op1);
    const auto b = opDic.find(op2);
    // An operator not in the table gets 0, below each listed one.
    const int p1 = a == opDic.end() ? 0 : a->second;
    const int p2 = b == opDic.end() ? 0 : b->second;
    return p1 > p2 ? 1 : (p1 < p2 ? -1 : 0);
}

}  // namespace Proj_Brov3D
