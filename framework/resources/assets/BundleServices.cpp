/*
 * Resolves bundle names to packaged files through the manifest it holds.
 * ReadStreamingPatchManifest has to succeed before GetAssetBundleInfo can find anything; until
 * then each lookup takes the unlisted path.
 */
#include "framework/resources/assets/BundleServices.h"

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetPath.h"

namespace GameFrame {

bool BundleServices::ReadStreamingPatchManifest(std::string_view text) {
    std::string error;
    // Parsed into a local first, so that malformed text cannot disturb the manifest in use.
    auto manifest = PatchManifest::Parse(text, error);
    if (!manifest) {
        CLog::Error("ABFiles.txt 读取失败: " + error);
        return false;
    }
    manifest_ = std::move(manifest);
    return true;
}

BundleAssetInfo BundleServices::GetAssetBundleInfo(const std::string& bundleName) {
    PatchElement element;
    // The null check comes first because the optional may not be dereferenced while empty.
    if (!manifest_ || !manifest_->TryGetValue(bundleName, element)) {
        CLog::Warning("Not found element in patch manifest : " + bundleName);
        return BundleAssetInfo(bundleName, "", "", 0, false);
    }
    // The file name comes from a packaged text: it must name a file inside the bundle folder.
    if (element.ObfuscatorName.empty() || !AssetPath::CheckSafe(element.ObfuscatorName, "ABFiles.txt")) {
        return BundleAssetInfo(bundleName, "", "", 0, false);
    }
    // The two parts are joined without a separator, so the settings path must bring its own. The
    // lead flag belongs to the whole manifest, not to the single bundle.
    return BundleAssetInfo(bundleName, AppSetting::ABStreamingAssetsPath() + element.ObfuscatorName, "",
                           element.Version, manifest_->IsEncrypAB);
}

}  // namespace GameFrame
