/*
 * Reads a table's text out of an engine bundle, answering nothing when the bundle or the asset is
 * absent.
 */
#include "framework/kernel/config/ConfigTableSource.h"

#include "engine/assets/TextAsset.h"

namespace GameFrame {

std::optional<std::string> BundleTableSource::LoadText(const std::string& assetName) {
    if (!bundle_) return std::nullopt;
    engine::Ref<engine::TextAsset> asset = bundle_->LoadAsset<engine::TextAsset>(assetName);
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace GameFrame
