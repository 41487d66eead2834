#pragma once
// AssetPacker: packs authored assets into the packaged streaming folder, as the
// build does (tools/asset_packer) and as tests do on small fixture folders.
//
//   PackOptions o;
//   o.assetsRoot = "assets"; o.outputRoot = "build/streaming";
//   o.encryptNameMap = [](std::string_view plain) { return Encrypt(plain); };
//   PackReport r = AssetPacker::Pack(o);        // r.ok, r.errors
//
// Input: assetsRoot/<Game>/... per game, assetsRoot/Resources/... for the packaged resources, and
// assetsRoot/StreamingAssets/... for loose packaged files, copied as they are (sub-folders kept)
// to outputRoot ("StreamingAssets/ProductConfigs.xml" -> "outputRoot/ProductConfigs.xml").
// Output (P = platform folder, F = the game's folder name from the asset-name map):
//   outputRoot/P/buildpackege            the asset-name map "<Game>|F" lines, enciphered
//   outputRoot/P/F/ABFiles.txt           version manifest: header, then name|file|MD5|size|version
//   outputRoot/P/F/<md5 of name>.vorix3d one file per bundle, and the catalogue bundle named <Game>
//   outputRoot/Resources/resources.vorix3d
//
// Bundle naming: a file's bundle is its lower-cased path under the game folder plus ".vorix3d"
// ("Prefabs/UI/Shop.prefab" -> "prefabs/ui/shop.prefab.vorix3d", "Scene/Game/Main.vorix" ->
// "scene/game/main.vorix.vorix3d"); every file of a folder bundle (default "Data/Config") goes
// into the one bundle named after the folder ("data/config.vorix3d"). An asset is named by its
// file name up to the first "." ("ItemConfig.json" -> "ItemConfig").
//
// Sources by extension: .png texture; .jpg/.jpeg texture (kept as JPEG); "<name>.png.solid" a generated one-colour texture standing
// in for <name>.png ({"width":4,"height":4,"color":"#RRGGBB"}); .sprite and .spriteatlas JSON
// naming a PNG beside them; .mat material JSON (textures by path under the game folder, which
// makes their bundles dependencies); .wav audio; .prefab view JSON; .vorix scene JSON; anything
// else text. An optional "bundles.json" in a game folder gives {"folders":[..], "variants":[..],
// "dependencies":{bundle:[bundle,..]}}; a bundle whose name's second "."-part is a listed variant
// ("textures/bg.hd.png.vorix3d") is that variant of its base.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PackOptions {
    std::filesystem::path assetsRoot;
    std::filesystem::path outputRoot;
    std::string platform = "Android";
    // Puts the 32-byte lead on every bundle and marks it in the manifest's header.
    bool withLead = true;
    int32_t resourceVersion = 1;
    std::string resourceVersionData = "1.0.0";
    // Enciphers the plain text of the asset-name map; required.
    std::function<std::vector<uint8_t>(std::string_view plain)> encryptNameMap;
    // Game folders to pack; empty packs every folder but Resources.
    std::vector<std::string> games;
};

struct PackReport {
    bool ok = true;
    std::vector<std::string> errors;
    std::vector<std::string> games;
    int bundleCount = 0;
};

class AssetPacker {
public:
    static constexpr const char* kExtName = ".vorix3d";
    static constexpr const char* kManifestFile = "ABFiles.txt";
    static constexpr const char* kNameMapFile = "buildpackege";
    static constexpr const char* kManifestAsset = "AssetBundleManifest";
    static constexpr const char* kRulesFile = "bundles.json";
    static constexpr const char* kResourcesFolder = "Resources";
    static constexpr const char* kStreamingAssetsFolder = "StreamingAssets";

    static PackReport Pack(const PackOptions& options);

    // Lower-cased path + ".vorix3d".
    static std::string BundleNameFor(std::string_view relativePath);
    // The file name up to its first ".".
    static std::string AssetNameFor(std::string_view relativePath);
    // The file a bundle is stored in inside its game folder.
    static std::string FileNameFor(std::string_view bundleName);
    // The folder name the asset-name map gives a game.
    static std::string FolderNameFor(std::string_view gameName);
    static std::filesystem::path GameOutputFolder(const PackOptions& options, std::string_view gameName);
};

}  // namespace engine
