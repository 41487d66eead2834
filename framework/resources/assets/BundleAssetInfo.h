#pragma once
// BundleAssetInfo: where one bundle lives: its name, the file on the device (empty when the
// manifest does not list it), its download address and version, and whether the file carries
// the 32-byte lead.
#include <cstdint>
#include <string>

namespace GameFrame {

struct BundleAssetInfo {
    BundleAssetInfo() = default;
    BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, int32_t version,
                    bool isEncrypAB)
        : BundleName(std::move(bundleName)),
          LocalPath(std::move(localPath)),
          RemoteURL(std::move(remoteURL)),
          Version(version),
          IsEncrypAB(isEncrypAB) {}
    BundleAssetInfo(std::string bundleName, std::string localPath)
        : BundleAssetInfo(std::move(bundleName), std::move(localPath), "", 0, false) {}

    std::string BundleName;
    std::string ObfuscatorName;
    std::string LocalPath;
    std::string RemoteURL;
    int32_t Version = 0;
    bool IsEncrypAB = false;
};

}  // namespace GameFrame
