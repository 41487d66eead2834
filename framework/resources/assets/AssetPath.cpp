/*
 * These string helpers turn an asset path into bundle and asset names, and check that a path stays
 * inside the folder it will be joined to. The name builders don't run that check themselves, so
 * callers do it first.
 */
#include "framework/resources/assets/AssetPath.h"

#include "engine/cs/Strings.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

std::string AssetPath::BundleName(std::string_view path) {
    return engine::cs::ToLower(path) + AppSetting::ExtName;
}

std::string AssetPath::SceneBundleName(std::string_view path) {
    return "scene/" + engine::cs::ToLower(path) + ".vorix" + AppSetting::ExtName;
}

std::string AssetPath::LastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string AssetPath::DefaultAssetName(std::string_view path) {
    std::string last = LastPart(path);
    // Cutting at the first dot leaves an empty name for a part that starts with one, such as
    // ".cfg".
    size_t dot = last.find('.');
    return dot == std::string::npos ? last : last.substr(0, dot);
}

bool AssetPath::IsSafe(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/') return false;
    for (char c : path) {
        // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and
        // would count as control characters.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    size_t start = 0;
    // Whole segments are compared, so "a..b" passes and "a/../b" doesn't. With "a/", start reaches
    // 2, the size, and the last segment is empty, which is allowed.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                      : slash - start);
        if (segment == ".." || segment == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool AssetPath::CheckSafe(std::string_view path, std::string_view what) {
    if (IsSafe(path)) return true;
    CLog::Error(std::string(what) + ": 资源路径不允许离开资源目录: " + std::string(path));
    return false;
}

}  // namespace GameFrame
