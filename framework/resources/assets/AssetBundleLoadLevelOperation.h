#pragma once
// AssetBundleLoadLevelOperation: loads a scene of a scene bundle once the bundle is open.
// Done without a scene when the bundle failed. While the app is leaving the running start for
// the loader scene the scene is not asked for: the loader's shutdown drops the operation, and a
// scene of the start being left must not replace the loader's.
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "framework/resources/assets/AssetBundleLoadOperation.h"

namespace AssetBundles {

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    // `builtIn`: the scene is one the app registered itself and its bundle is not listed; it
    // loads without a bundle.
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive, bool builtIn = false)
        : m_AssetBundleName(std::move(bundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive),
          builtIn_(builtIn) {}

    bool Update() override;
    bool IsDone() override;
    float Progress() override { return m_Request ? m_Request->progress() : 0.0f; }

    const std::string& error() const { return m_DownloadingError; }
    // Whether the scene load itself was started (false when the bundle failed).
    bool started() const { return m_Request != nullptr; }

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
    bool builtIn_;
    bool errorLogged_ = false;
};

}  // namespace AssetBundles
