/*
 * Polls the manager for one bundle and keeps the record or the error text it gets back. Update
 * does the lookup; IsDone and Progress only read the stored result.
 */
#include "framework/resources/assets/AssetBundleLoadOperationFull.h"

#include "engine/platform/Log.h"
#include "framework/resources/assets/AssetBundleManager.h"

namespace AssetBundles {

bool AssetBundleLoadOperationFull::Update() {
    bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    return !bundle && m_DownloadingError.empty();
}

bool AssetBundleLoadOperationFull::IsDone() {
    if (bundle) return true;
    // Also without a request of its own: an unlisted bundle never starts one.
    if (!m_DownloadingError.empty()) {
        // IsDone may be polled many times after a failure, so the flag limits the log to one
        // entry.
        if (!errorLogged_) engine::Log::Error(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return false;
}

float AssetBundleLoadOperationFull::Progress() {
    if (bundle) return 1.0f;
    return www ? www->progress() : 0.0f;
}

}  // namespace AssetBundles
