#include "framework/resources/json/JsonHelper.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "engine/cs/Strings.h"
#include "framework/resources/json/DataType.h"

namespace GameFrame {

namespace {

// Ends a parse; GetJsonData turns it into "no tree".
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

// Spaces and tabs separate tokens, as line breaks do.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string TrimBlanks(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A number token: blanks, an optional sign, then a digit or '.'. The words double.Parse also
// takes (NaN, Infinity) are no numbers in a save; the writer spells an infinity as 1e999.
bool IsNumberToken(std::string_view token) {
    size_t i = 0;
    while (i < token.size() && IsBlank(token[i])) ++i;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
    return i < token.size() && ((token[i] >= '0' && token[i] <= '9') || token[i] == '.');
}

}  // namespace

bool JsonHelper::ParseNumber(std::string_view token, double& value) {
    std::string_view body = token;
    while (!body.empty() && engine::cs::IsWhiteSpace(static_cast<unsigned char>(body.front())))
        body.remove_prefix(1);
    while (!body.empty() && engine::cs::IsWhiteSpace(static_cast<unsigned char>(body.back())))
        body.remove_suffix(1);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || body.front() == '-') return false;
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return false;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: as double.Parse, an infinity or zero.
        value = std::strtod(std::string(body).c_str(), nullptr);
    } else if (error != std::errc()) {
        return false;
    }
    if (negative) value = -value;
    return true;
}

JsonHelper::Utf8Run JsonHelper::Utf8Sequence(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1, true};
    size_t length = 0;
    // The range the second byte must fall in excludes overlong forms, surrogates and code
    // points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {i, false};
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {i, false};
    }
    return {length, true};
}

std::unique_ptr<JsonData> JsonHelper::GetJsonData() {
    position_ = 0;
    complete_ = true;
    replaced_ = 0;
    try {
        const char first = Next(true);
        if (atEnd_) return nullptr;
        if (first == '{') return ParseObject(0);
        if (first == '[') return ParseArray(0);
    } catch (const ParseError&) {
    }
    return nullptr;
}

char JsonHelper::Next(bool skipBlanks) {
    if (position_ >= text_.size()) {
        atEnd_ = true;
        current_ = '\0';
        return current_;
    }
    char c = text_[position_++];
    while (IsBreak(c) || (skipBlanks && IsBlank(c))) {
        if (position_ >= text_.size()) throw ParseError("ran past the end while skipping");
        c = text_[position_++];
    }
    atEnd_ = false;
    current_ = c;
    return c;
}

std::unique_ptr<JsonData> JsonHelper::ParseObject(int depth) {
    if (depth >= kMaxDepth) throw ParseError("nested too deeply");
    auto node = std::make_unique<JsonData>();
    node->SetType(DataType::OBJECT);
    while (!(current_ == '}' && !atEnd_) && position_ < text_.size()) {
        if (atEnd_) break;
        if (current_ != ',') {
            std::optional<std::string> key = ReadKey();
            if (!key) break;
            if (node->Has(*key)) node->MarkRepeated(*key);
            node->SetValue(JsonData::Key(std::move(*key)), ParseValue(depth + 1));
        }
        Next(true);
    }
    if (current_ != '}' || atEnd_) complete_ = false;
    return node;
}

std::optional<std::string> JsonHelper::ReadKey() {
    while (!atEnd_ && (current_ == '{' || IsBlank(current_))) Next(false);
    if (!atEnd_ && current_ == '"') {
        // A quoted key is taken exactly, escapes and all (it may even be empty); whatever
        // follows it up to ':' is dropped.
        std::string key = ReadString();
        Next(false);
        while (!atEnd_ && current_ != ':' && current_ != '}') Next(false);
        if (atEnd_ || current_ != ':') return std::nullopt;
        return key;
    }
    // A bare key: everything up to ':' without quotes or braces, trimmed.
    std::string key;
    while (!atEnd_ && current_ != ':') {
        if (current_ == '}') return std::nullopt;
        if (current_ != '"' && current_ != '{') key += current_;
        Next(false);
    }
    key = TrimBlanks(key);
    if (atEnd_ || key.empty()) return std::nullopt;
    return key;
}

std::unique_ptr<JsonData> JsonHelper::ParseValue(int depth) {
    const char c = Next(true);
    if (atEnd_) throw ParseError("a member has no value");
    if (c == '{') return ParseObject(depth);
    if (c == '[') return ParseArray(depth);
    return ParseScalar();
}

std::unique_ptr<JsonData> JsonHelper::ParseArray(int depth) {
    if (depth >= kMaxDepth) throw ParseError("nested too deeply");
    auto node = std::make_unique<JsonData>();
    node->SetValue(std::vector<std::unique_ptr<JsonData>>());
    while (true) {
        const size_t start = position_;
        const char c = Next(true);
        if (atEnd_) {
            complete_ = false;
            break;
        }
        if (c == ']') break;
        // A '}' cannot close an array; reading it as a scalar would step back onto it for ever.
        if (c == '}') throw ParseError("'}' inside an array");
        if (c == '{') {
            node->AppendElement(ParseObject(depth + 1));
        } else if (c == '[') {
            node->AppendElement(ParseArray(depth + 1));
        } else if (c != ',') {
            // A null element keeps its place (as a null member), so a reader sees it.
            node->AppendElement(ParseScalar());
        }
        // Every element consumes text; a step that does not is malformed input, never a loop.
        if (position_ <= start) throw ParseError("no progress inside an array");
    }
    return node;
}

std::unique_ptr<JsonData> JsonHelper::ParseScalar() {
    const char first = current_;
    auto node = std::make_unique<JsonData>();
    if (first == '"') {
        node->SetScalar(ReadString());
        return node;
    }
    std::string token(1, first);
    ReadTokenInto(token);
    if (token == "}" || token == "]") {
        // A member with no value ("a":}): stored as absent, as null is.
        StepBack();
        return nullptr;
    }
    if (IsWordStart(first)) {
        // The only words are true and false (in any case, as older files wrote "True") and
        // null. Any other word (NaN, a typo) is no value: the text does not parse, rather than
        // reading as absent and letting a save be written over without a trace.
        const std::string word = TrimBlanks(token);
        const std::string lower = engine::cs::ToLower(word);
        if (lower == "true" || lower == "false") {
            node->SetScalar(lower == "true");
            return node;
        }
        if (word == "null") return nullptr;
        throw ParseError("a bare word is no value");
    }
    double value = 0;
    if (!IsNumberToken(token) || !ParseNumber(token, value)) throw ParseError("not a number");
    if (IsBlank(token.front()) || IsBlank(token.back())) token = TrimBlanks(token);
    node->SetScalar(value, std::move(token));
    return node;
}

std::string JsonHelper::ReadString() {
    std::string text;
    while (true) {
        // Plain runs are copied whole; quotes, escapes and line breaks go one by one below.
        size_t end = position_;
        bool illFormed = false;
        while (end < text_.size()) {
            const char c = text_[end];
            if (c == '"' || c == '\\' || IsBreak(c)) break;
            if (static_cast<unsigned char>(c) < 0x80) {
                ++end;
                continue;
            }
            const Utf8Run run = Utf8Sequence(text_, end);
            if (!run.wellFormed) {
                illFormed = true;
                break;
            }
            end += run.length;
        }
        if (end > position_) {
            text.append(text_.data() + position_, end - position_);
            position_ = end;
        }
        if (illFormed) {
            engine::cs::AppendUtf8(text, 0xFFFD);
            position_ += Utf8Sequence(text_, position_).length;
            ++replaced_;
            continue;
        }
        const char c = Next(false);
        if (atEnd_ || c == '"') break;
        if (c == '\\') {
            ReadEscape(text);
        } else {
            text += c;
        }
    }
    return text;
}

void JsonHelper::ReadEscape(std::string& out) {
    if (position_ >= text_.size()) {
        out += '\\';
        return;
    }
    const char c = text_[position_];
    switch (c) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '/':
            out += '/';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            auto unitAt = [&](size_t at, char32_t& unit) {
                if (at + 4 > text_.size()) return false;
                unit = 0;
                for (size_t i = at; i < at + 4; ++i) {
                    const int digit = HexValue(text_[i]);
                    if (digit < 0) return false;
                    unit = unit * 16 + static_cast<char32_t>(digit);
                }
                return true;
            };
            char32_t unit = 0;
            if (!unitAt(position_ + 1, unit)) {
                out += '\\';
                return;
            }
            position_ += 5;
            char32_t low = 0;
            if (unit >= 0xD800 && unit < 0xDC00 && position_ + 1 < text_.size() && text_[position_] == '\\' &&
                text_[position_ + 1] == 'u' && unitAt(position_ + 2, low) && low >= 0xDC00 && low < 0xE000) {
                position_ += 6;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else if (unit >= 0xD800 && unit < 0xE000) {
                unit = 0xFFFD;
                ++replaced_;
            }
            engine::cs::AppendUtf8(out, unit);
            return;
        }
        default:
            // Not an escape: the backslash is an ordinary character, as the older files wrote it.
            out += '\\';
            return;
    }
    ++position_;
}

void JsonHelper::ReadTokenInto(std::string& token) {
    while (true) {
        size_t end = position_;
        while (end < text_.size()) {
            const char c = text_[end];
            if (c == '"' || c == ',' || c == '}' || c == ']' || IsBreak(c)) break;
            ++end;
        }
        if (end > position_) {
            // The run's last character stays the current one, as reading it singly would leave it.
            token.append(text_.data() + position_, end - position_);
            current_ = text_[end - 1];
            atEnd_ = false;
            position_ = end;
        }
        const char c = Next(false);
        if (atEnd_ || c == '"' || c == ',') break;
        if (c == '}' || c == ']') {
            StepBack();
            break;
        }
        token += c;
    }
}

}  // namespace GameFrame
