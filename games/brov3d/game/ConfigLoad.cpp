/*
 * Fills the configuration tables from a loaded bundle: SetConfigABRes keeps the bundle, and
 * Initialize reads each table's text out of it through LoadAll, then lets the bundle go.
 */
#include "engine/assets/TextAsset.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/ResourcesInfo.h"
#include "games/brov3d/game/ConfigMgr.h"

namespace Proj_Brov3D {

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> bundle) {
    if (IsInitialize) return;
    configRes_ = std::move(bundle);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    if (!configRes_) {
        GameFrame::CLog::Error("Brov3D: 配置包为空 data/config");
    } else {
        std::shared_ptr<GameFrame::ResourcesInfo> bundle = configRes_;
        LoadAll([bundle](const std::string& name) -> std::optional<std::string> {
            if (engine::Ref<engine::TextAsset> asset = bundle->LoadAsset<engine::TextAsset>(name)) return asset->text();
            return std::nullopt;
        });
    }
    configRes_.reset();
    // Set even when the bundle was null, so a later Initialize returns at once instead of trying
    // again.
    IsInitialize = true;
}

}  // namespace Proj_Brov3D
