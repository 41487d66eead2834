/*
 * Wraps PCRE2 for matching, replacing and splitting UTF-8 text, with positions counted in bytes.
 * The constructor compiles the pattern and collects the group names; if that fails, it logs the
 * error and matching finds nothing. Match() makes one attempt, while Matches(), both Replace()
 * forms and Split() run on ForEachMatch(). That loop reports whether it reached the end of the
 * search, and replacing and splitting discard partial work when it did not.
 */
#include "engine/platform/Regex.h"

// Must stand before the include: it makes the plain pcre2_ names refer to the 8-bit library, which
// works on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Backtracking steps one match attempt may take before giving up. Sane patterns use a tiny
// fraction of this; nested quantifiers on a near-miss use it up in milliseconds.
constexpr uint32_t kMatchLimit = 1'000'000;

// A negative result means PCRE2 has no message for the code or the buffer is too small, so the
// number itself is shown.
std::string ErrorText(int code) {
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    if (n < 0) return "error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

// Steps over the continuation bytes of UTF-8, which have the form 10xxxxxx. From the start of a
// two-byte character C3 A9, pos goes to 1, sees A9 and ends at 2. Needs pos to be below the text
// size.
size_t NextCharacter(std::string_view text, size_t pos) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

struct MatchDataDeleter {
    void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
};
using MatchDataPtr = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

}  // namespace

// Owns the compiled pattern and its match context. Copying is off because two copies would free
// the same pointers, and both free functions accept null, so a half-built object can be destroyed.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    // Indexed by group number; "" for unnamed groups and for group 0.
    std::vector<std::string> names;

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern) {
    // Text is read as UTF-8 characters, and classes such as \w and \d go by Unicode properties,
    // not just ASCII.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (HasOption(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (HasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
    if (HasOption(options, RegexOptions::IgnorePatternWhitespace)) flags |= PCRE2_EXTENDED;

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                                     &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        error_ = ErrorText(errorCode) + " at offset " + std::to_string(errorOffset);
        Log::Error("Regex: bad pattern '" + pattern_ + "': " + error_ + ".");
        return;
    }
    auto compiled = std::make_shared<Compiled>();
    // Ownership passes to the holder at once, so the early return below frees the code.
    compiled->code = code;
    compiled->context = pcre2_match_context_create(nullptr);
    if (compiled->context == nullptr) {
        error_ = "out of memory";
        Log::Error("Regex: cannot set up matching for '" + pattern_ + "': out of memory.");
        return;
    }
    // Running past the limit makes pcre2_match return an error, which Run() reports as GaveUp.
    pcre2_set_match_limit(compiled->context, kMatchLimit);

    uint32_t captureCount = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
    // One slot more than the capture groups, since slot 0 is the whole match. GroupCount() takes
    // that one off again.
    compiled->names.resize(captureCount + 1);
    uint32_t nameCount = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    // Each entry: the group number in two big-endian bytes, then the NUL-terminated name.
    for (uint32_t i = 0; i < nameCount; ++i) {
        PCRE2_SPTR entry = table + static_cast<size_t>(i) * entrySize;
        // The high byte comes first: bytes 1 and 2 give 1 * 256 + 2 = 258.
        size_t number = (static_cast<size_t>(entry[0]) << 8) | entry[1];
        if (number < compiled->names.size()) compiled->names[number] = reinterpret_cast<const char*>(entry + 2);
    }
    // Set only after everything succeeded, so the methods can take a null compiled_ to mean an
    // unusable pattern.
    compiled_ = std::move(compiled);
}

size_t Regex::GroupCount() const { return compiled_ ? compiled_->names.size() - 1 : 0; }

int Regex::GroupNumber(std::string_view name) const {
    // Unnamed groups are stored as "", so an empty name would otherwise match the first of them.
    if (!compiled_ || name.empty()) return -1;
    for (size_t i = 1; i < compiled_->names.size(); ++i) {
        if (compiled_->names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// GaveUp is kept apart from NoMatch so that callers can tell an unfinished search from a finished
// one.
enum class Outcome { Matched, NoMatch, GaveUp };

// The state of one search over one text. It holds references and a view, so the Regex data and the
// text must outlive it. The match data is overwritten by each Run(), so results have to be read
// before the next one.
struct Matcher {
    const pcre2_code* code;
    pcre2_match_context* context;
    const std::vector<std::string>& names;
    const std::string& pattern;
    std::string_view text;
    MatchDataPtr data;

    // Set once the text has passed PCRE2's UTF-8 check; later calls on it skip the check,
    // which otherwise rescans the rest of the text each time (quadratic over many matches).
    bool textChecked = false;

    // Once the UTF-8 check is skipped, start must lie on a character boundary. ForEachMatch()
    // keeps to this by starting at match ends or where NextCharacter() stops.
    Outcome Run(size_t start, uint32_t flags) {
        if (textChecked) flags |= PCRE2_NO_UTF_CHECK;
        int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, flags,
                             data.get(), context);
        if (rc >= 0 || rc == PCRE2_ERROR_NOMATCH) {
            textChecked = true;
            return rc >= 0 ? Outcome::Matched : Outcome::NoMatch;
        }
        std::string why = ErrorText(rc);
        // The error codes are negative and count downwards, so ERR1 is the upper end of the range
        // and ERR21 the lower.
        if (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21) {
            why = "the text is not valid UTF-8 at byte " + std::to_string(pcre2_get_startchar(data.get())) +
                  " (" + why + ")";
        } else if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
            why += "; the pattern backtracks too much, simplify it (e.g. avoid nested quantifiers)";
        }
        Log::Error("Regex: matching '" + pattern + "' against " + std::to_string(text.size()) +
                   " bytes gave up: " + why + ".");
        return Outcome::GaveUp;
    }

    // Copies the last match out of PCRE2's offset pairs, where group i runs from ov[2 * i] to ov[2
    // * i + 1]. The match data was sized from the pattern, so there is a pair for each name slot.
    // Call it only after Run() returned Matched.
    RegexMatch Current() const {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
        RegexMatch m;
        m.success = true;
        m.groups.resize(names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            RegexGroup& g = m.groups[i];
            g.name = names[i];
            PCRE2_SIZE b = ov[2 * i], e = ov[2 * i + 1];
            // A group that took no part keeps its name but not success. For (a)|(b) on "b", group
            // 1 is skipped here and group 2 gets index 0 and length 1.
            if (b == PCRE2_UNSET || e == PCRE2_UNSET) continue;
            // \K can put the reported start after the end; treat that as empty.
            if (e < b) e = b;
            g.success = true;
            g.index = b;
            g.length = e - b;
            g.value = std::string(text.substr(b, e - b));
        }
        m.value = m.groups[0].value;
        m.index = m.groups[0].index;
        m.length = m.groups[0].length;
        return m;
    }

    size_t EndOfCurrent() const { return pcre2_get_ovector_pointer(data.get())[1]; }
    bool CurrentIsEmpty() const {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
        return ov[0] == ov[1];
    }
};

// The match data may come back null when memory runs out, so callers test it before Run().
Matcher MakeMatcher(const pcre2_code* code, pcre2_match_context* context, const std::vector<std::string>& names,
                    const std::string& pattern, std::string_view text) {
    return Matcher{code, context, names, pattern, text,
                   MatchDataPtr(pcre2_match_data_create_from_pattern(code, nullptr))};
}

}  // namespace

RegexMatch Regex::Match(std::string_view text, size_t start) const {
    if (!compiled_) return {};
    // A start equal to the text size is allowed, since a pattern can match the empty string at the
    // end.
    if (start > text.size()) {
        Log::Error("Regex::Match: start " + std::to_string(start) + " is past the end of a " +
                   std::to_string(text.size()) + "-byte text.");
        return {};
    }
    Matcher m = MakeMatcher(compiled_->code, compiled_->context, compiled_->names, pattern_, text);
    if (!m.data || m.Run(start, 0) != Outcome::Matched) return {};
    return m.Current();
}

// Finds matches from left to right and hands each one to onMatch. After an empty match it retries
// at the same place for a non-empty one, and only then moves on. For a* on "baa" it reports "" at
// 0, "aa" at 1 and "" at 3. False means the search was cut short, possibly after some matches were
// already reported.
bool Regex::ForEachMatch(std::string_view text, const std::function<void(const RegexMatch&)>& onMatch) const {
    // A pattern that failed to compile counts as a finished search with no matches, so replacing
    // returns the text unchanged and splitting gives it back whole.
    if (!compiled_) return true;
    Matcher m = MakeMatcher(compiled_->code, compiled_->context, compiled_->names, pattern_, text);
    if (!m.data) return false;
    size_t start = 0;
    uint32_t flags = 0;
    while (start <= text.size()) {
        Outcome outcome = m.Run(start, flags);
        if (outcome == Outcome::GaveUp) return false;
        if (outcome == Outcome::NoMatch) {
            // A plain search that fails is the end; a failed non-empty retry after an empty
            // match moves on one character and searches again.
            if (flags == 0 || start >= text.size()) break;
            start = NextCharacter(text, start);
            flags = 0;
            continue;
        }
        onMatch(m.Current());
        start = m.EndOfCurrent();
        // Without these flags an empty match would be found again at the same position forever.
        // They demand a non-empty match that begins exactly at start.
        flags = m.CurrentIsEmpty() ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
    return true;
}

// If the search gives up, the matches found before that point are still returned.
std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> out;
    ForEachMatch(text, [&](const RegexMatch& m) { out.push_back(m); });
    return out;
}

// Copies the text between matches and puts the evaluator's result in place of each match; copied
// is the offset just past the last one. Replacing \d+ with "#" in "a12b" appends "a" and "#", sets
// copied to 3 and ends with "b", giving "a#b".
std::string Regex::ReplaceWith(std::string_view text, const Evaluator& evaluator) const {
    std::string out;
    size_t copied = 0;
    bool complete = ForEachMatch(text, [&](const RegexMatch& m) {
        out.append(text.substr(copied, m.index - copied));
        out += evaluator(m);
        copied = m.index + m.length;
    });
    // A search that gave up yields the original text, not one with only its first part replaced.
    if (!complete) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

std::string Regex::Replace(std::string_view text, const Evaluator& evaluator) const {
    // Calling an empty std::function would throw, so it is caught before the search.
    if (!evaluator) {
        Log::Error("Regex::Replace: empty evaluator; text left unchanged.");
        return std::string(text);
    }
    return ReplaceWith(text, evaluator);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Expands $1, ${1}, ${name}, $$, $&, $`, $', $_ and $+ for each match. A reference to an unknown
// group stays in the output as written.
std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    auto groupByNumber = [&](std::string_view digits) -> int {
        // Nine digits are at most 999999999, which stoul can hold, so it does not throw. Both
        // callers pass at least one digit.
        if (digits.size() > 9) return -1;
        size_t n = std::stoul(std::string(digits));
        return n <= GroupCount() ? static_cast<int>(n) : -1;
    };
    return ReplaceWith(text, [&](const RegexMatch& m) {
        std::string out;
        size_t i = 0;
        while (i < replacement.size()) {
            char c = replacement[i];
            // A '$' as the last character has nothing to refer to and is copied as it is.
            if (c != '$' || i + 1 >= replacement.size()) {
                out += c;
                ++i;
                continue;
            }
            char next = replacement[i + 1];
            if (IsDigit(next)) {
                // Takes the whole run of digits: "$12" means group 12, and is left as text when
                // there are fewer groups. Group 1 followed by a 2 is written "${1}2".
                size_t end = i + 1;
                while (end < replacement.size() && IsDigit(replacement[end])) ++end;
                int group = groupByNumber(replacement.substr(i + 1, end - i - 1));
                if (group >= 0) {
                    out += m.Group(static_cast<size_t>(group)).value;
                } else {
                    out.append(replacement.substr(i, end - i));
                }
                i = end;
            } else if (next == '{') {
                size_t close = replacement.find('}', i + 2);
                // A missing '}' gives an empty name, which the next check rejects.
                std::string_view name =
                    close == std::string_view::npos ? std::string_view() : replacement.substr(i + 2, close - i - 2);
                bool wellFormed = !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
                int group = -1;
                if (wellFormed) {
                    group = std::all_of(name.begin(), name.end(), IsDigit) ? groupByNumber(name) : GroupNumber(name);
                }
                if (group >= 0) {
                    out += m.Group(static_cast<size_t>(group)).value;
                    i = close + 1;
                } else {
                    // Only the '$' is written and scanning goes on at the '{', so later references
                    // are still seen: with group 1 holding x, "${$1}" becomes "${x}".
                    out += c;
                    ++i;
                }
            } else {
                switch (next) {
                    case '$': out += '$'; break;
                    case '&': out += m.value; break;
                    case '`': out.append(text.substr(0, m.index)); break;
                    case '\'': out.append(text.substr(m.index + m.length)); break;
                    case '_': out.append(text); break;
                    // The group with the highest number, whether or not it took part in the match;
                    // without capture groups this asks for group 0.
                    case '+': out += m.Group(GroupCount()).value; break;
                    default: out += '$'; out += next; break;
                }
                i += 2;
            }
        }
        return out;
    });
}

// Returns the pieces between matches, with the captured groups of each separator placed between
// them. Splitting "a,b" on (,) gives "a", "," and "b", while a plain comma gives only "a" and "b".
// A separator at the start or end of the text leaves an empty piece there.
std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> out;
    size_t copied = 0;
    bool complete = ForEachMatch(text, [&](const RegexMatch& m) {
        out.emplace_back(text.substr(copied, m.index - copied));
        for (size_t g = 1; g < m.groups.size(); ++g) {
            // Groups that took no part add nothing, so the number of entries per separator can
            // vary.
            if (m.groups[g].success) out.push_back(m.groups[g].value);
        }
        copied = m.index + m.length;
    });
    // A search that gave up returns the whole text as a single piece.
    if (!complete) return {std::string(text)};
    out.emplace_back(text.substr(copied));
    return out;
}

std::string Regex::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': case '*': case '+': case '?': case '|': case '{': case '}': case '[': case ']':
            case '(': case ')': case '^': case '$': case '.': case '#': case ' ':
                out += '\\';
                out += c;
                break;
            // Tabs and line breaks become letter escapes, which that option does not skip either.
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\f': out += "\\f"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace engine
