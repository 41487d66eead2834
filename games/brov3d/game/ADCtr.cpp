#include "games/brov3d/game/ADCtr.h"

#include "engine/platform/PlayerPrefs.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

void ADCtr::ReportEvent(const std::string& label) {
    sent.push_back(label);
    PLXSDK::ReportManager::OnEvent(MiniGameName, label);
}

void ADCtr::ReportOnceEvent(const std::string& label) {
    const std::string key = std::string("Proj_Brov3D_Once_") + label;
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    sent.push_back(label);
    PLXSDK::ReportManager::OnEventOnlyOnce(MiniGameName, label);
}

}  // namespace Proj_Brov3D
