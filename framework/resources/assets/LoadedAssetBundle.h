#pragma once
// LoadedAssetBundle: an open bundle of the asset-bundle manager and how many loads hold it.
#include <cstdint>

#include "engine/assets/AssetBundle.h"

namespace AssetBundles {

struct LoadedAssetBundle {
    explicit LoadedAssetBundle(engine::Ref<engine::AssetBundle> bundle) : m_AssetBundle(std::move(bundle)) {}

    engine::Ref<engine::AssetBundle> m_AssetBundle;
    int32_t m_ReferencedCount = 1;
};

}  // namespace AssetBundles
