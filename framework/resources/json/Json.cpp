#include "framework/resources/json/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/cs/Format.h"
#include "engine/cs/Strings.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/DataType.h"
#include "framework/resources/json/JsonHelper.h"

namespace GameFrame {

namespace {

using engine::FieldKind;
using engine::ValueInfo;
using ReadResult = Json::ReadResult;

// Writes straight into a string's storage, which grows by doubling and is cut to the written
// length at the end: a record's text is many small pieces.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {
        const size_t used = out.size();
        // Within the string's capacity this costs no allocation, so short appends stay cheap.
        out_.resize(used + 256);
        next_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { out_.resize(static_cast<size_t>(next_ - out_.data())); }

    [[gnu::always_inline]] void Put(char c) {
        if (next_ == end_) Grow(1);
        *next_++ = c;
    }
    [[gnu::always_inline]] void Put(std::string_view text) {
        if (static_cast<size_t>(end_ - next_) < text.size()) Grow(text.size());
        std::memcpy(next_, text.data(), text.size());
        next_ += text.size();
    }
    template <class I>
    void PutInteger(I value) {
        if (end_ - next_ < 24) Grow(24);
        next_ = std::to_chars(next_, end_, value).ptr;
    }

private:
    [[gnu::noinline]] void Grow(size_t n) {
        const size_t used = static_cast<size_t>(next_ - out_.data());
        // A step at a time, so the string's spare capacity (it doubles when it must move) is only
        // touched where text is written.
        const size_t step = std::max<size_t>(n + 256, std::min<size_t>(used / 2 + 256, size_t{64} << 10));
        out_.resize(used + step);
        next_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    std::string& out_;
    char* next_;
    char* end_;
};

// ASCII bytes written as they are inside quotes: all but control characters, quotes and
// backslashes. Bytes from 0x80 go as they are when they make well-formed UTF-8.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int b = 0x20; b < 0x80; ++b) plain[static_cast<size_t>(b)] = b != 0x7F && b != '"' && b != '\\';
    return plain;
}();

// The text in double quotes; runs of characters that need no escape go out in one piece.
void Quote(Writer& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.Put('"');
    size_t i = 0;
    while (i < text.size()) {
        size_t run = i;
        bool illFormed = false;
        while (run < text.size()) {
            const auto byte = static_cast<unsigned char>(text[run]);
            if (kPlainBytes[byte]) {
                ++run;
            } else if (byte < 0x80) {
                break;
            } else if (const JsonHelper::Utf8Run seq = JsonHelper::Utf8Sequence(text, run); seq.wellFormed) {
                run += seq.length;
            } else {
                illFormed = true;
                break;
            }
        }
        out.Put(text.substr(i, run - i));
        if (run == text.size()) break;
        if (illFormed) {
            // The reader's rule: what no UTF-8 text can hold is U+FFFD.
            out.Put("\xEF\xBF\xBD");
            i = run + JsonHelper::Utf8Sequence(text, run).length;
            continue;
        }
        const char c = text[run];
        i = run + 1;
        switch (c) {
            case '"':
                out.Put("\\\"");
                break;
            case '\\':
                out.Put("\\\\");
                break;
            case '\b':
                out.Put("\\b");
                break;
            case '\f':
                out.Put("\\f");
                break;
            case '\n':
                out.Put("\\n");
                break;
            case '\r':
                out.Put("\\r");
                break;
            case '\t':
                out.Put("\\t");
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                out.Put("\\u00");
                out.Put(kHex[byte >> 4]);
                out.Put(kHex[byte & 0xF]);
            }
        }
    }
    out.Put('"');
}

void WriteValue(const ValueInfo& info, const void* value, Writer& out);

// Not-a-number has no JSON text: it is written as null, which reads back as a value that did
// not fit (the field keeps its default). An infinity is a number too large for any double.
bool PutNonFinite(Writer& out, double value) {
    if (std::isfinite(value)) return false;
    out.Put(std::isnan(value) ? "null" : value < 0 ? "-1e999" : "1e999");
    return true;
}

// The fewest digits that read back as the same value (a negative zero keeps its sign): from 1e-4
// to below 1e15 (a float: 1e7) without an exponent, where the runtime's default number text
// places them too (so 1600000000000 stays 1600000000000), beyond that with one.
template <class F>
size_t ShortestText(char (&buf)[48], F value) {
    const F magnitude = std::fabs(value);
    const F plainBelow = std::is_same_v<F, float> ? F(1e7) : F(1e15);
    const bool plain = magnitude == 0 || (magnitude >= F(1e-4) && magnitude < plainBelow);
    const auto result = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                              : std::to_chars(buf, buf + sizeof buf, value);
    return static_cast<size_t>(result.ptr - buf);
}

template <class F>
void PutShortest(Writer& out, F value) {
    if (PutNonFinite(out, value)) return;
    char buf[48];
    out.Put(std::string_view(buf, ShortestText(buf, value)));
}

void WriteRecord(const engine::TypeInfo& type, const void* record, Writer& out) {
    out.Put('{');
    bool first = true;
    for (const engine::FieldInfo& field : type.Fields()) {
        // A field the format cannot carry would leave nothing after its colon: it is left out.
        if (field.Kind() == FieldKind::Other) continue;
        if (!first) out.Put(',');
        first = false;
        Quote(out, field.Name());
        out.Put(':');
        WriteValue(field.Value(), field.Address(record), out);
    }
    out.Put('}');
}

// Map keys: texts quoted, integers and enums bare, as the reader converts them back.
void WriteKey(const ValueInfo& info, const void* key, Writer& out) {
    switch (info.Kind()) {
        case FieldKind::String:
            Quote(out, *static_cast<const std::string*>(key));
            break;
        case FieldKind::Enum:
            out.PutInteger(info.EnumValue(key));
            break;
        default:
            WriteValue(info, key, out);
            break;
    }
}

void WriteValue(const ValueInfo& info, const void* value, Writer& out) {
    switch (info.Kind()) {
        case FieldKind::Int32:
            out.PutInteger(*static_cast<const int32_t*>(value));
            break;
        case FieldKind::Int64:
            out.PutInteger(*static_cast<const int64_t*>(value));
            break;
        case FieldKind::Integer:
            out.Put(info.Get(value).ToString());
            break;
        case FieldKind::Float:
            PutShortest(out, *static_cast<const float*>(value));
            break;
        case FieldKind::Double:
            PutShortest(out, *static_cast<const double*>(value));
            break;
        case FieldKind::Bool:
            out.Put(*static_cast<const bool*>(value) ? "true" : "false");
            break;
        case FieldKind::String:
            Quote(out, *static_cast<const std::string*>(value));
            break;
        case FieldKind::BigInteger:
            Quote(out, static_cast<const engine::BigInteger*>(value)->ToString());
            break;
        case FieldKind::Enum:
            out.Put("{\"value__\":");
            out.PutInteger(info.EnumValue(value));
            out.Put('}');
            break;
        case FieldKind::List: {
            out.Put('[');
            const ValueInfo& element = *info.Element();
            const size_t size = info.Size(value);
            for (size_t i = 0; i < size; ++i) {
                if (i > 0) out.Put(',');
                WriteValue(element, info.At(value, i), out);
            }
            out.Put(']');
            break;
        }
        case FieldKind::Map: {
            out.Put('{');
            const ValueInfo& key = *info.Key();
            const ValueInfo& element = *info.Element();
            bool first = true;
            for (const auto& [k, v] : info.Entries(value)) {
                if (element.Kind() == FieldKind::Optional && !element.OptionalValue(v)) continue;
                if (!first) out.Put(',');
                first = false;
                WriteKey(key, k, out);
                out.Put(':');
                WriteValue(element, v, out);
            }
            out.Put('}');
            break;
        }
        case FieldKind::Record:
            WriteRecord(*info.Type(), value, out);
            break;
        case FieldKind::Optional:
            if (const void* inner = info.OptionalValue(value)) {
                WriteValue(*info.Element(), inner, out);
            } else {
                out.Put("null");
            }
            break;
        case FieldKind::Other:
            break;
    }
}

void WriteNode(const JsonData* node, std::string& out) {
    if (!node) {
        out += "null";
        return;
    }
    const std::string& type = node->type();
    if (type == DataType::NUMBER) {
        const double number = std::get<double>(node->value());
        const std::string& token = node->NumberToken();
        const bool plainInteger =
            !token.empty() && token.size() <= 40 &&
            token.find_first_not_of("0123456789", token.front() == '-' ? 1 : 0) == std::string::npos &&
            token != "-" && (token.size() == 1 || token[token.front() == '-' ? 1 : 0] != '0');
        if (plainInteger) {
            // Integers keep their digits, even past a double's precision.
            out += token;
        } else if (!std::isfinite(number)) {
            out += std::isnan(number) ? "null" : number < 0 ? "-1e999" : "1e999";
        } else {
            char buf[48];
            out.append(buf, ShortestText(buf, number));
        }
    } else if (type == DataType::STRING) {
        Json::AppendQuoted(out, node->ToString());
    } else if (type == DataType::BOOL) {
        out += engine::cs::ToLower(node->ToString());
    } else if (type == DataType::ARRAY) {
        out += '[';
        bool first = true;
        const std::vector<const JsonData*> elements =
            node->GetList().value_or(std::vector<const JsonData*>());
        for (const JsonData* element : elements) {
            if (!first) out += ',';
            first = false;
            WriteNode(element, out);
        }
        out += ']';
    } else if (type == DataType::OBJECT) {
        out += '{';
        bool first = true;
        for (const std::string& key : node->KeyOrder()) {
            if (!first) out += ',';
            first = false;
            Json::AppendQuoted(out, key);
            out += ':';
            WriteNode(node->Get(JsonData::Key(key)), out);
        }
        out += '}';
    }
}

// int.Parse / long.Parse: blanks around, an optional sign, decimal digits only.
bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class I>
bool ParseInteger(std::string_view text, I& out) {
    // Trimming decodes the text as UTF-16 would; only a token with blank or non-ASCII ends needs it.
    std::string trimmed;
    std::string_view body = text;
    auto plainEnd = [](char c) { return !IsAsciiBlank(c) && static_cast<unsigned char>(c) < 0x80; };
    if (!text.empty() && !(plainEnd(text.front()) && plainEnd(text.back()))) {
        trimmed = engine::cs::Trim(text);
        body = trimmed;
    }
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    if (body.empty() || body.front() == '+') return false;
    I value{};
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return false;
    out = value;
    return true;
}

template <class I>
bool ReadInteger(const JsonData& node, I& out) {
    if (node.type() == DataType::NUMBER) {
        // The token keeps integers beyond a double's 15 digits exact.
        if (!node.NumberToken().empty() && ParseInteger(node.NumberToken(), out)) return true;
        const double number = std::get<double>(node.value());
        if (!std::isfinite(number) || std::trunc(number) != number) return false;
        if (number < static_cast<double>(std::numeric_limits<I>::min()) ||
            number >= -static_cast<double>(std::numeric_limits<I>::min())) {
            return false;
        }
        out = static_cast<I>(number);
        return true;
    }
    if (node.type() == DataType::STRING) return ParseInteger(node.ToString(), out);
    return false;
}

bool ReadReal(const JsonData& node, double& out) {
    if (node.type() == DataType::NUMBER) {
        out = std::get<double>(node.value());
        return true;
    }
    if (node.type() == DataType::STRING) return JsonHelper::ParseNumber(node.ToString(), out);
    return false;
}

// A float read from its text, rounded once to the nearest float. Reading the double first and
// narrowing it rounds twice: some texts the writer makes land one step off (7.038531e-26 is
// 0x15ae43fd, its double narrows to 0x15ae43fe), and float's largest, written 3.4028235e+38,
// reads as a double above it. The text follows the double's rules (blanks around, a sign);
// an infinity (1e999) stays one, a text below the smallest float reads as zero, and one that
// rounds past float's largest does not fit.
bool ParseSingle(std::string_view text, float& out) {
    double wide = 0;
    if (!JsonHelper::ParseNumber(text, wide)) return false;
    if (!std::isfinite(wide)) {
        out = static_cast<float>(wide);
        return true;
    }
    std::string_view body = text;
    while (!body.empty() && engine::cs::IsWhiteSpace(static_cast<unsigned char>(body.front()))) body.remove_prefix(1);
    while (!body.empty() && engine::cs::IsWhiteSpace(static_cast<unsigned char>(body.back()))) body.remove_suffix(1);
    const bool negative = !body.empty() && body.front() == '-';
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size()) return false;
    if (error == std::errc::result_out_of_range && std::fabs(wide) < 1) {
        value = 0;
    } else if (error != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

bool ReadSingle(const JsonData& node, float& out) {
    if (node.type() == DataType::NUMBER && !node.NumberToken().empty()) return ParseSingle(node.NumberToken(), out);
    if (node.type() == DataType::STRING) return ParseSingle(node.ToString(), out);
    // A number made in code rather than read: only its double is there.
    double number = 0;
    if (!ReadReal(node, number)) return false;
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

bool ReadBig(const JsonData& node, engine::BigInteger& out) {
    if (node.type() == DataType::STRING) return engine::BigInteger::TryParse(node.ToString(), out);
    if (node.type() != DataType::NUMBER) return false;
    if (!node.NumberToken().empty() && engine::BigInteger::TryParse(node.NumberToken(), out)) return true;
    const double number = std::get<double>(node.value());
    if (!std::isfinite(number) || std::trunc(number) != number) return false;
    out = engine::BigInteger(number);
    return true;
}

// Where a value sits ("rows[3].name"); its text is only made when a value fails, so reading
// a large file builds no path strings.
struct Path {
    enum class Part { Root, Field, Entry };
    const Path* parent = nullptr;
    Part part = Part::Root;
    // The root's text, a field name, or an entry's key text ("" for a list index).
    std::string_view text;
    int32_t index = 0;

    std::string Text() const {
        if (part == Part::Root) return std::string(text);
        std::string out = parent->Text();
        if (part == Part::Field) return out.empty() ? std::string(text) : out + "." + std::string(text);
        return out + "[" + (text.empty() ? std::to_string(index) : std::string(text)) + "]";
    }
};

ReadResult Fail(const Path& path, std::vector<std::string>& failed) {
    std::string text = path.Text();
    failed.push_back(text.empty() ? "(root)" : std::move(text));
    return ReadResult::Failed;
}

ReadResult ReadAt(const ValueInfo& info, const JsonData* node, void* value, const Path& path,
                  std::vector<std::string>& failed);

ReadResult ReadRecord(const engine::TypeInfo& type, const JsonData& node, void* record, const Path& path,
                      std::vector<std::string>& failed) {
    if (type.Fields().empty()) return ReadResult::Nothing;
    // A number, a text or a list where the writer wrote an object is not this record.
    if (node.type() != DataType::OBJECT) return Fail(path, failed);
    for (const engine::FieldInfo& field : type.Fields()) {
        // The writer leaves out fields the format cannot carry; read-only ones are not read.
        if (field.IsReadOnly() || field.Kind() == FieldKind::Other) continue;
        const Path fieldPath{&path, Path::Part::Field, field.Name()};
        const ValueInfo& info = field.Value();
        if (node.IsRepeated(field.Name())) {
            // Two values for one field: neither can be told to be the one that was written.
            Fail(fieldPath, failed);
            continue;
        }
        const JsonData* member = node.Get(std::string_view(field.Name()));
        if (!member) {
            // The writer writes every field, and null only for an empty optional: a field that
            // is absent (unless declared optional) or null was damaged; it keeps its default.
            const bool damaged = node.Has(field.Name()) ? info.Kind() != FieldKind::Optional : !field.IsOptional();
            if (damaged) Fail(fieldPath, failed);
            continue;
        }
        void* target = field.Address(record);
        if (info.Kind() == FieldKind::Record && info.Type()->CanCreate()) {
            // A nested record is made afresh, as its own constructor makes it.
            std::shared_ptr<void> fresh = info.Type()->Create();
            if (ReadAt(info, member, fresh.get(), fieldPath, failed) == ReadResult::Value) {
                info.Set(target, info.Get(fresh.get()));
            }
            continue;
        }
        ReadAt(info, member, target, fieldPath, failed);
    }
    return ReadResult::Value;
}

ReadResult ReadList(const ValueInfo& info, const JsonData& node, void* list, const Path& path,
                    std::vector<std::string>& failed) {
    // Anything but an array (a number, a text, an object) is not the list that was written:
    // the list keeps what the constructor gave it.
    if (node.type() != DataType::ARRAY) return Fail(path, failed);
    const ValueInfo& element = *info.Element();
    info.Clear(list);
    const int32_t count = node.count();
    std::vector<bool> gave(static_cast<size_t>(count), true);
    bool dropped = false;
    for (int32_t i = 0; i < count; ++i) {
        void* slot = info.Append(list);
        if (!slot) return Fail(path, failed);
        const Path at{&path, Path::Part::Entry, {}, i};
        const JsonData* item = node.Get(JsonData::Key(i));
        // Null is an element only of a list of optionals (it stays empty); elsewhere the writer
        // never writes it, so the element was damaged.
        if (!item && element.Kind() == FieldKind::Optional) continue;
        if (!item) Fail(at, failed);
        if (!item || ReadAt(element, item, slot, at, failed) != ReadResult::Value) {
            gave[static_cast<size_t>(i)] = false;
            dropped = true;
        }
    }
    if (dropped) {
        // Elements that gave nothing are left out, so the list is rebuilt from the kept ones.
        std::vector<engine::Box> kept;
        for (int32_t i = 0; i < count; ++i) {
            if (gave[static_cast<size_t>(i)]) kept.push_back(element.Get(info.At(list, static_cast<size_t>(i))));
        }
        info.Clear(list);
        for (const engine::Box& box : kept) element.Set(info.Append(list), box);
    }
    return ReadResult::Value;
}

bool KeyBox(const ValueInfo& key, const std::string& text, engine::Box& out) {
    switch (key.Kind()) {
        case FieldKind::String:
            out = engine::Box(text);
            return true;
        case FieldKind::Int32: {
            int32_t number = 0;
            if (!ParseInteger(text, number)) return false;
            out = engine::Box(number);
            return true;
        }
        case FieldKind::Int64:
        case FieldKind::Enum: {
            int64_t number = 0;
            if (!ParseInteger(text, number)) return false;
            out = engine::Box(number);
            return true;
        }
        default:
            return false;
    }
}

ReadResult ReadMap(const ValueInfo& info, const JsonData& node, void* map, const Path& path,
                   std::vector<std::string>& failed) {
    // The writer writes a map as an object; the older form of integer keys is an array.
    if (node.type() != DataType::OBJECT && node.type() != DataType::ARRAY) return Fail(path, failed);
    if (!node.HasMembers()) {
        info.Clear(map);
        return ReadResult::Value;
    }
    const ValueInfo& key = *info.Key();
    const ValueInfo& element = *info.Element();
    info.Clear(map);
    std::vector<std::pair<engine::Box, engine::Box>> kept;
    bool dropped = false;
    const bool isArray = node.type() == DataType::ARRAY;
    const std::vector<std::string>& keys = node.KeyOrder();
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& text = keys[i];
        const Path entryPath{&path, Path::Part::Entry, text};
        // Array elements sit under integer keys, in key order.
        const JsonData* member =
            isArray ? node.Get(JsonData::Key(static_cast<int32_t>(i))) : node.Get(JsonData::Key(text));
        engine::Box keyBox;
        void* slot = nullptr;
        if (!isArray && node.IsRepeated(text)) {
            // Two values under one key: neither is known to be the one written.
            Fail(entryPath, failed);
            dropped = true;
            continue;
        }
        if (!KeyBox(key, text, keyBox) || !(slot = info.Insert(map, keyBox))) {
            Fail(entryPath, failed);
            dropped = true;
            continue;
        }
        if (!member && element.Kind() != FieldKind::Optional) {
            // An entry stored as null: nothing of it can be read.
            Fail(entryPath, failed);
            dropped = true;
        } else if (ReadAt(element, member, slot, entryPath, failed) == ReadResult::Value) {
            kept.emplace_back(keyBox, element.Get(slot));
        } else {
            dropped = true;
        }
    }
    if (dropped) {
        info.Clear(map);
        for (const auto& [k, v] : kept) element.Set(info.Insert(map, k), v);
    }
    return ReadResult::Value;
}

}  // namespace

Json& Json::Instance() {
    static Json instance;
    return instance;
}

std::string Json::ToJson(const JsonData& node) {
    std::string out;
    WriteNode(&node, out);
    return out;
}

std::string Json::ToJson(const ValueInfo& info, const void* value) {
    std::string out;
    WriteJson(info, value, out);
    return out;
}

void Json::WriteJson(const ValueInfo& info, const void* value, std::string& out) {
    out.clear();
    Writer writer(out);
    WriteValue(info, value, writer);
}

std::unique_ptr<JsonData> Json::ToObject(std::string_view text) {
    bool complete = true;
    return ToObject(text, complete);
}

std::unique_ptr<JsonData> Json::ToObject(std::string_view text, bool& complete) {
    int32_t replaced = 0;
    return ToObject(text, complete, replaced);
}

std::unique_ptr<JsonData> Json::ToObject(std::string_view text, bool& complete, int32_t& replaced) {
    // Saved files hold no line breaks (texts escape them), so most texts are parsed as they are.
    std::string plain;
    if (text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos) {
        plain = RemoveLineBreaks(text);
        text = plain;
    }
    JsonHelper helper(text);
    std::unique_ptr<JsonData> root = helper.GetJsonData();
    complete = helper.complete();
    replaced = helper.replaced();
    if (replaced > 0) {
        CLog::Error("Json.ToObject: " + std::to_string(replaced) +
                    " ill-formed UTF-8 sequence(s) or unpaired surrogate escape(s) in texts read as U+FFFD");
    }
    return root;
}

Json::ReadResult Json::ReadValue(const ValueInfo& info, const JsonData* node, void* value,
                                 const std::string& path, std::vector<std::string>& failed) {
    return ReadAt(info, node, value, Path{nullptr, Path::Part::Root, path}, failed);
}

namespace {

ReadResult ReadAt(const ValueInfo& info, const JsonData* node, void* value, const Path& path,
                  std::vector<std::string>& failed) {
    if (!node) return ReadResult::Nothing;
    switch (info.Kind()) {
        case FieldKind::Int32:
            return ReadInteger(*node, *static_cast<int32_t*>(value)) ? ReadResult::Value : Fail(path, failed);
        case FieldKind::Int64:
            return ReadInteger(*node, *static_cast<int64_t*>(value)) ? ReadResult::Value : Fail(path, failed);
        case FieldKind::Integer: {
            // Read as the widest integer of its sign; the field's own set checks the range.
            int64_t number = 0;
            uint64_t large = 0;
            if (ReadInteger(*node, number)) {
                return info.Set(value, engine::Box(number)) ? ReadResult::Value : Fail(path, failed);
            }
            if (ReadInteger(*node, large)) {
                return info.Set(value, engine::Box(large)) ? ReadResult::Value : Fail(path, failed);
            }
            return Fail(path, failed);
        }
        case FieldKind::Float:
            return ReadSingle(*node, *static_cast<float*>(value)) ? ReadResult::Value : Fail(path, failed);
        case FieldKind::Double:
            return ReadReal(*node, *static_cast<double*>(value)) ? ReadResult::Value : Fail(path, failed);
        case FieldKind::Bool: {
            // true or false, bare or quoted; a number, an object or another text is no flag.
            const std::string flag = engine::cs::ToLower(node->ToString());
            const bool scalar = node->type() == DataType::BOOL || node->type() == DataType::STRING;
            if (!scalar || (flag != "true" && flag != "false")) return Fail(path, failed);
            *static_cast<bool*>(value) = flag == "true";
            return ReadResult::Value;
        }
        case FieldKind::String:
            // A scalar's text (numbers and flags as written); an object or a list is no text.
            if (node->type() == DataType::OBJECT || node->type() == DataType::ARRAY) return Fail(path, failed);
            *static_cast<std::string*>(value) = node->ToString();
            return ReadResult::Value;
        case FieldKind::BigInteger: {
            engine::BigInteger number;
            if (!ReadBig(*node, number)) return Fail(path, failed);
            *static_cast<engine::BigInteger*>(value) = number;
            return ReadResult::Value;
        }
        case FieldKind::Enum: {
            // {"value__":N}, as the writer writes it. Anything else (a bare number, an object
            // without the value) leaves the field as it was and is reported, so the save is
            // kept aside.
            int64_t number = 0;
            const JsonData* underlying =
                node->type() == DataType::OBJECT ? node->Get(std::string_view("value__")) : nullptr;
            if (!underlying) return Fail(path, failed);
            if (!ReadInteger(*underlying, number)) return Fail(path, failed);
            if (!info.SetEnumValue(value, number)) return Fail(path, failed);
            return ReadResult::Value;
        }
        case FieldKind::List:
            return ReadList(info, *node, value, path, failed);
        case FieldKind::Map:
            return ReadMap(info, *node, value, path, failed);
        case FieldKind::Record:
            return ReadRecord(*info.Type(), *node, value, path, failed);
        case FieldKind::Optional: {
            const bool wasEmpty = info.OptionalValue(value) == nullptr;
            void* inner = wasEmpty ? info.Emplace(value) : const_cast<void*>(info.OptionalValue(value));
            if (!inner) return Fail(path, failed);
            const ReadResult result = ReadAt(*info.Element(), node, inner, path, failed);
            if (result != ReadResult::Value && wasEmpty) info.Clear(value);
            return result;
        }
        case FieldKind::Other:
            break;
    }
    return ReadResult::Nothing;
}

}  // namespace

std::string Json::RemoveLineBreaks(std::string_view text) {
    std::string s(text);
    s = engine::cs::Replace(s, "\r ", "");
    s = engine::cs::Replace(s, "\n ", "");
    s = engine::cs::Replace(s, "\r", "");
    return engine::cs::Replace(s, "\n", "");
}

void Json::AppendQuoted(std::string& out, std::string_view text) {
    Writer writer(out);
    Quote(writer, text);
}

bool Json::HoldsNoField(const ValueInfo& info, const JsonData& node) {
    if (info.Kind() != FieldKind::Record || info.Type()->Fields().empty()) return false;
    if (node.type() != DataType::OBJECT) return true;
    for (const engine::FieldInfo& field : info.Type()->Fields()) {
        if (node.Has(field.Name())) return false;
    }
    return true;
}

void Json::LogFailures(const std::string& typeName, const std::vector<std::string>& failedFields) {
    std::string names;
    for (const std::string& name : failedFields) names += (names.empty() ? "" : ", ") + name;
    CLog::Error(std::string("Json.ToObject<") + std::string(typeName) + ">: could not read " +
                std::string(names) + " (missing, given twice, or not fitting the field); kept the default, read the rest");
}

}  // namespace GameFrame
