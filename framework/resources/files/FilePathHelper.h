#pragma once
// FilePathHelper: file-name parts of a path whose separators are '\' or '/' (each kind
// considered on its own). Nullopt stands for no match.
//
//   FilePathHelper::GetExName("/dir/name.ext");    // "ext"
//   FilePathHelper::GetFileName("a\\b\\c.txt");    // "c.txt"
#include <optional>
#include <string>
#include <string_view>

namespace GameFrame {

class FilePathHelper {
public:
    // "(?<=\\[^\\]+.)[^\\.]+$|(?<=/[^/]+.)[^/.]+$": the final run of characters that are neither
    // a separator nor '.', preceded by a separator, at least one non-separator and one more character.
    static std::optional<std::string> GetExName(std::string_view path);
    // "[^\.]+(?=\.)": the text before the first '.', or the path when there is none.
    static std::string RemoveExName(std::string_view path);
    // "(?<=\\)[^\\]+$|(?<=/)[^/]+$"
    static std::optional<std::string> GetFileName(std::string_view path);
    // "(?<=\\)[^\\\.]+(?=\.)"
    static std::optional<std::string> GetTableName(std::string_view path);
    // "(?<=\\)[^\\\.]+$"
    static std::optional<std::string> GetPackName(std::string_view path);
};

}  // namespace GameFrame
