/*
 * Waits for a scene's bundle, or skips that wait for a built-in scene, then starts the scene load
 * once. Update sets m_Request or the error text, and IsDone judges by whichever is set.
 */
#include "framework/resources/assets/AssetBundleLoadLevelOperation.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/AssetBundleManager.h"

namespace AssetBundles {

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    // Answering true keeps the operation queued without starting the scene.
    if (GameFrame::GameFrameEntry::IsLeaving()) return true;
    auto bundle = builtIn_ ? nullptr : AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle || builtIn_) {
        m_Request = engine::SceneManager::LoadSceneAsync(
            m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        return false;
    }
    return m_DownloadingError.empty();
}

bool AssetBundleLoadLevelOperation::IsDone() {
    // A finished request still counts as not done while allowSceneActivation is false.
    if (m_Request) return m_Request->isDone() && m_Request->allowSceneActivation;
    if (!m_DownloadingError.empty()) {
        if (!errorLogged_) engine::Log::Error(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return false;
}

}  // namespace AssetBundles
