#pragma once
// AssetPath: the naming rules shared by the loaders: bundle names from asset paths, default
// asset names, and the check that keeps names coming from tables inside the packaged folders.
//
//   AssetPath::BundleName("Prefabs/UI/Shop.prefab");   // "prefabs/ui/shop.prefab.vorix3d"
//   AssetPath::DefaultAssetName("Data/a.b.txt");       // "a"
//   if (!AssetPath::IsSafe(name)) return;               // "..", "/abs", "C:x", "a\\b" refused
#include <string>
#include <string_view>

namespace GameFrame {

class AssetPath {
public:
    // Lower-cased path + ".vorix3d".
    static std::string BundleName(std::string_view path);
    // "scene/" + lower-cased path + ".vorix" + ".vorix3d".
    static std::string SceneBundleName(std::string_view path);
    // The part after the last "/", dots kept.
    static std::string LastPart(std::string_view path);
    // The last part cut at its first ".".
    static std::string DefaultAssetName(std::string_view path);
    // A relative path of plain segments: not absolute, no drive, no backslash, no ".." or "."
    // segment, no control characters. The empty path is safe (it names nothing).
    static bool IsSafe(std::string_view path);
    // IsSafe, or an error log naming `what` and the path.
    static bool CheckSafe(std::string_view path, std::string_view what);
};

}  // namespace GameFrame
