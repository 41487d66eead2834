#pragma once
// AssetBundleRequest: an asset being loaded from an open bundle; done no
// earlier than the frame after the request.
//
//   auto req = bundle->LoadAssetAsync<TextAsset>("ItemConfig");
//   ... once req->isDone(): req->GetAsset<TextAsset>()
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundleRequest : public AsyncOperation {
public:
    // Empty until done, and when the asset was not found.
    Ref<Object> asset() const { return allAssets_.empty() ? Ref<Object>() : allAssets_.front(); }
    template <class T>
    Ref<T> GetAsset() const {
        return asset().As<T>();
    }
    const std::vector<Ref<Object>>& allAssets() const { return allAssets_; }

    void Finish(std::vector<Ref<Object>> assets) {
        allAssets_ = std::move(assets);
        Complete();
    }

private:
    std::vector<Ref<Object>> allAssets_;
};

}  // namespace engine
