#pragma once
// JsonHelper: the lenient framework JSON parser, one object per parse.
//
//   std::unique_ptr<JsonData> root = JsonHelper(text).GetJsonData();   // null when not JSON
//
// It reads what the framework writer writes and the usual hand-written JSON: spaces, tabs and
// line breaks separate tokens; numbers become doubles (keeping their token); a null array
// element stays in its place as a null member; doubled or trailing commas are ignored; a bare
// key is everything up to its ':' without quotes, trimmed. An object that gives one key twice
// holds the last value and marks the key repeated (JsonData::IsRepeated). The only bare words
// are true and false (any case) and null; any other (NaN, Infinity, a typo) makes the text not
// parse, so a damaged value is never read as an absent one. Strings understand the escapes
// \" \\ \/ \b \f \n \r \t and \uXXXX; any other backslash stays as written.
// Texts are UTF-8. One rule covers what no UTF-8 text can hold: each ill-formed byte sequence
// (its maximal ill-formed part: a stray continuation byte, a cut or overlong sequence, an encoded
// surrogate or a code point past U+10FFFF) and each \uXXXX escape of a surrogate without its
// pair becomes U+FFFD, and is counted in replaced(). The framework writer applies the same rule
// to what it writes, so a text it wrote never counts one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/resources/json/JsonData.h"

namespace GameFrame {

class JsonHelper {
public:
    explicit JsonHelper(std::string_view text) : text_(text) {}

    // Null when the text does not start (after blanks) with '{' or '[', runs out while blanks
    // are skipped, nests deeper than kMaxDepth, or holds a value that is neither a quoted text,
    // a number, true, false nor null.
    std::unique_ptr<JsonData> GetJsonData();

    static constexpr int kMaxDepth = 256;

    // After GetJsonData: false when the text ran out before an object or array it opened was
    // closed by its own bracket (a file cut short). The tree still holds what was read.
    bool complete() const { return complete_; }

    // double.Parse of a token: blanks around it, an optional sign, digits, '.', an exponent;
    // out-of-range magnitudes give an infinity or zero.
    static bool ParseNumber(std::string_view token, double& value);

    // After GetJsonData: how many ill-formed UTF-8 sequences and unpaired surrogate escapes in
    // texts were read as U+FFFD.
    int32_t replaced() const { return replaced_; }

    // The UTF-8 sequence starting at `at` (inside `text`): its length and whether it is well
    // formed; for an ill-formed one, the length of its maximal ill-formed part (at least 1).
    struct Utf8Run {
        size_t length = 1;
        bool wellFormed = true;
    };
    static Utf8Run Utf8Sequence(std::string_view text, size_t at);

private:
    // Returns the next character ('\0' at the end), skipping line breaks (and blanks when asked).
    char Next(bool skipBlanks);
    void StepBack() { --position_; }

    std::unique_ptr<JsonData> ParseObject(int depth);
    std::unique_ptr<JsonData> ParseArray(int depth);
    std::unique_ptr<JsonData> ParseValue(int depth);
    std::unique_ptr<JsonData> ParseScalar();
    // Nullopt ends the object: no key before its end.
    std::optional<std::string> ReadKey();
    std::string ReadString();
    // Appends the token's characters to `out`.
    void ReadTokenInto(std::string& out);
    void ReadEscape(std::string& out);

    std::string_view text_;
    size_t position_ = 0;
    // The current character; '\0' once the end is reached.
    char current_ = '\0';
    bool atEnd_ = false;
    bool complete_ = true;
    int32_t replaced_ = 0;
};

}  // namespace GameFrame
