#pragma once
// ResLoader: the resources module's loader of one bundle key. Requests for the key share it:
// each adds its completion handler, all of which are called once the load ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "framework/resources/assets/ResourcesInfo.h"

namespace GameFrame {

class ResourcesModule;

enum class LoadState : int32_t { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

class ResLoader : public std::enable_shared_from_this<ResLoader> {
public:
    using LoadAssetCompleteHandler = std::function<void(std::shared_ptr<ResourcesInfo>)>;
    using LoadProgressHandler = std::function<void(float)>;

    ResLoader(ResourcesModule* owner, std::string bundleName);
    virtual ~ResLoader() = default;

    // Calls and clears the handlers with a null handle, then reports the failure to the module.
    virtual void Error();
    virtual void Start();
    virtual bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
    // Calls and clears the handlers with the handle, then reports to the module.
    virtual void Complete();
    virtual void LoadBundle() {}

    // Only the handler part of Complete.
    void FireEvent();
    void AddHandlers(LoadAssetCompleteHandler complete, LoadProgressHandler progress);
    void FireProgress(float progress) const;
    // The module is gone (shut down): its requesters go with it (their handlers are dropped,
    // never called), and a load still running ends without reporting to it.
    void Detach();

    int id = 0;
    std::optional<engine::BoxArray> args;
    std::shared_ptr<ResourcesInfo> info;
    std::string bundleName;
    LoadState state = LoadState::State_None;

protected:
    static int NextId() { return ++idCounter_; }
    ResourcesModule* owner() const { return owner_; }

    std::vector<LoadAssetCompleteHandler> completeHandlers_;
    std::vector<LoadProgressHandler> progressHandlers_;

private:
    static inline int idCounter_ = 0;
    ResourcesModule* owner_;
};

}  // namespace GameFrame
