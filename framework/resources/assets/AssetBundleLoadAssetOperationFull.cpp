/*
 * Waits for a bundle, then starts one asynchronous asset request on it. Update moves from waiting
 * to requested or failed; IsDone and GetAsset read m_Request and m_DownloadingError, which it
 * leaves behind.
 */
#include "framework/resources/assets/AssetBundleLoadAssetOperationFull.h"

#include "engine/platform/Log.h"
#include "framework/resources/assets/AssetBundleManager.h"

namespace AssetBundles {

bool AssetBundleLoadAssetOperationFull::Update() {
    // A subclass may go on calling Update after the request has started; without this check each
    // call would start another.
    if (m_Request) return false;
    auto bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle && bundle->m_AssetBundle && bundle->m_AssetBundle->isLoaded()) {
        m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
        return false;
    }
    if (bundle && m_DownloadingError.empty()) {
        m_DownloadingError = m_AssetBundleName + " has been unloaded.";
    }
    // A failed bundle never opens: stop polling, IsDone reports the error.
    return m_DownloadingError.empty();
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    // The request is checked before the error, since a failed dependency can set the error text
    // while the asset is still requested.
    if (m_Request) return m_Request->isDone();
    if (!m_DownloadingError.empty()) {
        if (!errorLogged_) engine::Log::Error(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return false;
}

engine::Ref<engine::Object> AssetBundleLoadAssetOperationFull::GetAsset() {
    if (m_Request && m_Request->isDone()) return m_Request->asset();
    return {};
}

}  // namespace AssetBundles
