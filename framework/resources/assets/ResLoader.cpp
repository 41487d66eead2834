/*
 * Collects the handlers of the requests for one bundle key and calls them once its load ends, with
 * the handle or with null, before telling the owning module. After Detach the owner is null, so a
 * load that ends late reports to nobody.
 */
#include "framework/resources/assets/ResLoader.h"

#include "framework/resources/assets/ResourcesModule.h"

namespace GameFrame {

ResLoader::ResLoader(ResourcesModule* owner, std::string key)
    : id(NextId()), bundleName(std::move(key)), owner_(owner) {}

void ResLoader::Start() { id = NextId(); }

void ResLoader::Detach() {
    owner_ = nullptr;
    completeHandlers_.clear();
    progressHandlers_.clear();
}

void ResLoader::AddHandlers(LoadAssetCompleteHandler complete, LoadProgressHandler progress) {
    if (complete) completeHandlers_.push_back(std::move(complete));
    if (progress) progressHandlers_.push_back(std::move(progress));
}

void ResLoader::FireProgress(float progress) const {
    // Copied so that a handler that adds another one during the loop cannot invalidate the
    // iteration.
    auto handlers = progressHandlers_;
    for (const auto& h : handlers) h(progress);
}

void ResLoader::FireEvent() {
    // Taken first: a handler may request the same key again.
    auto handlers = std::move(completeHandlers_);
    completeHandlers_.clear();
    progressHandlers_.clear();
    for (const auto& h : handlers) h(info);
}

void ResLoader::Complete() {
    // Keeps this loader alive while its handlers run, since one of them may make the module drop
    // its reference.
    auto self = shared_from_this();
    FireEvent();
    if (owner_) owner_->OnLoaderFinished(*this);
}

void ResLoader::Error() {
    auto self = shared_from_this();
    auto handlers = std::move(completeHandlers_);
    completeHandlers_.clear();
    progressHandlers_.clear();
    for (const auto& h : handlers) h(nullptr);
    if (owner_) owner_->OnLoaderFailed(*this);
}

}  // namespace GameFrame
