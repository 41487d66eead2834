/*
 * Fills a static name map from a packaged, enciphered text and plugs it into the application
 * settings as their folder-name mapper. Init reads the file, FileManager deciphers it, and
 * AddEntries parses the lines. GetValue then serves lookups.
 */
#include "framework/resources/assets/KeywordEncryption.h"

#include "engine/core/StaticState.h"
#include "engine/platform/Paths.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/resources/assets/AssetPath.h"
#include "framework/resources/assets/StreamingAssetRequest.h"
#include "framework/resources/files/FileManager.h"

namespace GameFrame {

namespace {

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(ws);
    // Text of nothing but white space must stop here: substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string KeywordEncryption::FilePath() {
    return engine::Paths::streamingAssetsPath() + "/" + AppSetting::PlatformName() + "/" +
           GameConst::KeywordEncryption;
}

engine::Routine KeywordEncryption::Init() {
    // Installed before the file is read; until entries arrive, and after a failed read, GetValue
    // gives names back unchanged.
    AppSetting::folderNameMapper = [](const std::string& name) { return GetValue(name); };
    std::shared_ptr<engine::AsyncOperation> op = StreamingAssetRequest::Get(FilePath());
    co_await op;
    auto request = std::static_pointer_cast<StreamingAssetRequest>(op);
    if (!request->error().empty()) co_return;
    std::optional<std::string> text = FileManager::Instance().DecryptString(request->bytes());
    if (!text) co_return;
    AddEntries(*text);
}

void KeywordEncryption::AddEntries(std::string_view text) {
    size_t start = 0;
    // The bound includes size() because text ending in a line break leaves start there, where
    // substr still gives a valid empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t bar = line.find('|');
        // Exactly one bar is required: "a|b" is taken, while "ab" and "a|b|c" are skipped.
        if (bar != std::string_view::npos && line.find('|', bar + 1) == std::string_view::npos) {
            // Trimming drops the carriage return of a Windows line end, so "a|dir\r" gives "dir".
            // The key is stored untrimmed and must match exactly. Since emplace does not
            // overwrite, a later line with the same key has no effect.
            std::string value(Trim(line.substr(bar + 1)));
            // Values become folder names in packaged paths.
            if (AssetPath::CheckSafe(value, "buildpackege")) map_.emplace(std::string(line.substr(0, bar)), value);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::string KeywordEncryption::GetValue(const std::string& key) {
    auto it = map_.find(key);
    return it == map_.end() ? key : it->second;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::KeywordEncryption::ResetForTests)
