#pragma once
// AssetBundleCreateRequest: a bundle being opened; done no earlier than the
// frame after the request, with the bundle, or empty when it failed to open.
//
//   auto req = AssetBundle::LoadFromFileAsync(path, 32);
//   co_await req;           // in a routine; Await(req) from a task
//   Ref<AssetBundle> b = req->assetBundle();
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    // Empty until done, and after a failed open.
    Ref<AssetBundle> assetBundle() const { return bundle_; }
    void Finish(Ref<AssetBundle> bundle) {
        bundle_ = std::move(bundle);
        Complete();
    }

private:
    Ref<AssetBundle> bundle_;
};

}  // namespace engine
