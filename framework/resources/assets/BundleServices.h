#pragma once
// BundleServices: the bundle services of one game, over its version manifest. Every bundle
// counts as present on the device; a listed bundle's file is the manifest's file name in the
// game's packaged bundle folder.
//
//   auto services = std::make_shared<BundleServices>();
//   services->ReadStreamingPatchManifest(text);
//   BundleAssetInfo info = services->GetAssetBundleInfo("data/config.vorix3d");
#include <optional>
#include <string>
#include <string_view>

#include "framework/resources/assets/IBundleServices.h"
#include "framework/resources/assets/PatchManifest.h"

namespace GameFrame {

class BundleServices : public IBundleServices {
public:
    // Replaces the held manifest; false (logged, the held one kept) when the text is malformed.
    bool ReadStreamingPatchManifest(std::string_view text);

    bool CheckContentIntegrity(const std::string&) override { return true; }
    // Unlisted, or a file name that would leave the bundle folder: a warning or an error, and
    // an empty LocalPath.
    BundleAssetInfo GetAssetBundleInfo(const std::string& bundleName) override;
    bool CheckHaveLocalAsset(const std::string&) override { return true; }

    const std::optional<PatchManifest>& manifest() const { return manifest_; }

private:
    std::optional<PatchManifest> manifest_;
};

}  // namespace GameFrame
