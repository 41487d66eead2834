/*
 * Parses the version manifest into a map keyed by bundle name and answers lookups and comparisons
 * against it. The constructor splits the text into lines and the lines into fields, reading the
 * header first because bundle lines can fall back on its version. Errors leave the constructor as
 * exceptions, which Parse turns into an empty optional and a message.
 */
#include "framework/resources/assets/PatchManifest.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

// Keeps empty parts, so "a||b" gives three and empty text gives one. The result therefore has at
// least one element, which is why lines[0] and header[0] can be read without a check. The views
// point into the given text and must not outlive it.
std::vector<std::string_view> SplitKeep(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// A decimal integer with optional white space around it and an optional sign, as the
// invariant integer parse of the original accepts.
template <class T>
T ParseNumber(std::string_view field, const char* what) {
    const char* ws = " \t\r\n\v\f";
    size_t first = field.find_first_not_of(ws);
    size_t last = field.find_last_not_of(ws);
    std::string_view s = first == std::string_view::npos ? std::string_view{} : field.substr(first, last - first + 1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end-pointer test rejects trailing characters: "12x" parses as 12 but stops before the x.
    // Values too large for T are caught through ec.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) {
        throw std::runtime_error(std::string("ABFiles.txt: ") + what + " is not a whole number: '" +
                                 std::string(field) + "'");
    }
    return value;
}

}  // namespace

PatchManifest::PatchManifest(std::string_view text) {
    if (text.empty()) {
        CLog::Log("清单文件为空");
        return;
    }
    std::vector<std::string_view> lines = SplitKeep(text, '\n');
    std::vector<std::string_view> header = SplitKeep(lines[0], '|');
    ResourceVersion = ParseNumber<int32_t>(header[0], "the resource version");
    // Empty fields count too, so "12|1.0||" has four and sets the flag, while "12|1.0" does not.
    IsEncrypAB = header.size() >= 4;
    // A header without "|" has no version text.
    ResourceVersionData = header.size() >= 2 ? std::string(header[1]) : std::string();
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = SplitKeep(lines[i], '|');
        // This also passes over the empty last line left by a final line break.
        if (fields.size() < 4) continue;
        PatchElement e;
        e.EName = std::string(fields[0]);
        e.ObfuscatorName = std::string(fields[1]);
        e.MD5 = std::string(fields[2]);
        e.Size = ParseNumber<uint64_t>(fields[3], "a bundle size");
        // Under a header version of 12, "a|f|m|100" gets version 12 and "a|f|m|100|7" gets 7.
        // Lines with more than five fields also take the header's version.
        e.Version = fields.size() == 5 ? ParseNumber<int32_t>(fields[4], "a bundle version") : ResourceVersion;
        if (!dicPatchInfo_.emplace(e.EName, e).second) {
            throw std::runtime_error("ABFiles.txt: the bundle " + e.EName + " is listed twice");
        }
    }
}

std::optional<PatchManifest> PatchManifest::Parse(std::string_view text, std::string& error) {
    try {
        // Empty text does not throw, so it yields a manifest without bundles, not nullopt.
        return PatchManifest(text);
    } catch (const std::exception& ex) {
        error = ex.what();
        return std::nullopt;
    }
}

bool PatchManifest::TryGetValue(const std::string& bundleName, PatchElement& element) const {
    auto it = dicPatchInfo_.find(bundleName);
    if (it == dicPatchInfo_.end()) return false;
    // Copies the entry out; on a miss the caller's element stays untouched.
    element = it->second;
    return true;
}

bool PatchManifest::ContainsByMD5(const PatchElement& element) const {
    auto it = dicPatchInfo_.find(element.EName);
    return it != dicPatchInfo_.end() && it->second.MD5 == element.MD5;
}

int PatchManifest::CheckVer(const PatchElement& element) const {
    auto it = dicPatchInfo_.find(element.EName);
    // With version 5 listed, an element of version 7 gives 1, version 5 gives 0 and version 3
    // gives 2.
    if (it == dicPatchInfo_.end() || element.Version > it->second.Version) return 1;
    return element.Version == it->second.Version ? 0 : 2;
}

}  // namespace GameFrame
