/*
 * Picks names and extensions out of path strings by pattern. GetExName scans by hand with two
 * small predicates, once for each kind of separator, while the other methods hand a regular
 * expression to StringTools::GetFirstMatch.
 */
#include "framework/resources/files/FilePathHelper.h"

#include "framework/resources/files/StringTools.h"

namespace GameFrame {

namespace {

// The look-behind "(?<=S[^S]+.)" at `start`, coded by hand because PCRE2 before 10.43
// refuses variable-length look-behind.
bool FollowsNamedPart(std::string_view path, size_t start, char separator) {
    if (start < 3 || path[start - 1] == '\n') return false;
    const size_t last = path.substr(0, start - 1).rfind(separator);
    // The character just before the tail is left out of the search, so it may be anything but a
    // newline, and another must stand between it and the separator. For "/dir/name.ext" at start
    // 10, last is 4, and 4 + 3 <= 10 holds.
    return last != std::string_view::npos && last + 3 <= start;
}

bool TailHasNo(std::string_view tail, char separator) {
    return !tail.empty() && tail.find(separator) == std::string_view::npos &&
           tail.find('.') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> FilePathHelper::GetExName(std::string_view path) {
    // Tails shrink as start grows, so the first one accepted is the longest.
    for (size_t start = 0; start < path.size(); ++start) {
        std::string_view tail = path.substr(start);
        if (TailHasNo(tail, '\\') && FollowsNamedPart(path, start, '\\')) return std::string(tail);
        if (TailHasNo(tail, '/') && FollowsNamedPart(path, start, '/')) return std::string(tail);
    }
    return std::nullopt;
}

std::string FilePathHelper::RemoveExName(std::string_view path) {
    std::optional<std::string> head = StringTools::GetFirstMatch(path, R"([^\.]+(?=\.))");
    return head ? *head : std::string(path);
}

std::optional<std::string> FilePathHelper::GetFileName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\]+$|(?<=/)[^/]+$)");
}

std::optional<std::string> FilePathHelper::GetTableName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\\.]+(?=\.))");
}

std::optional<std::string> FilePathHelper::GetPackName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\\.]+$)");
}

}  // namespace GameFrame
