/*
 * Puts the game's adverts, share sheet, rating prompt and report labels behind one controller. The
 * rating prompt sets hasEvaluate, and while that is set interstitials and feed adverts are held
 * back. Report labels go to the optional listener first and then to the report manager, with a
 * stored flag per label for those sent once.
 */
#include "games/brov3d/game/ADCtr.h"

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

void ADCtr::InitADSet() {
    evaluateLevel = ConfigMgr::Instance().settingConfig.EvaluateLevel;
    SetInformationFlowColor();
    hasEvaluate = false;
    canShowInterstAD = false;
}

void ADCtr::SetInformationFlowColor() {
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    const auto& t = InformationColor::tileColor;
    const auto& bg = InformationColor::btnBGColor;
    const auto& tx = InformationColor::btnTxtColor;
    ads->SetInformationFlowUIColor(t.r, t.g, t.b, bg.r, bg.g, bg.b, tx.r, tx.g, tx.b);
}

void ADCtr::ShowInterstAD() {
    bool allowed = true;
    if (firstInterstADTimer >= 0) {
        const float waited = engine::Time::unscaledTime() - firstInterstADTimer;
        // With a mark at 100 and a limit of 60, a call at 160 is still refused and one at 161
        // passes. Passing removes the mark, so later calls skip the wait.
        if (waited > static_cast<float>(ConfigMgr::Instance().settingConfig.FirstInterstADTime)) {
            firstInterstADTimer = -1;
        } else {
            allowed = false;
        }
    }
    // Records the result of the first-run wait alone. It can be true while the rating prompt still
    // stops the advert below.
    canShowInterstAD = allowed;
    if (!allowed || hasEvaluate) return;
    // Counted before the manager is looked up, so the number also grows when there is none.
    ++interstitialsShown;
    if (auto ads = GameFrame::AdsManager::Instance()) ads->ShowInterst();
}

void ADCtr::ShowBannerAD() { GameFrame::AdsManager::ShowBanner(1, true); }

void ADCtr::HideBannerAD() { GameFrame::AdsManager::HideBanner(); }

void ADCtr::ShowInformationFlow(const engine::Ref<engine::RectTransform>& adRoot) {
    if (hasEvaluate) return;
    // The id is kept because CancleInformationFlow needs it to remove the advert. A second call
    // overwrites it.
    if (auto ads = GameFrame::AdsManager::Instance()) flowId = ads->ShowInformationFlow(adRoot);
}

void ADCtr::CancleInformationFlow() {
    if (hasEvaluate) return;
    if (auto ads = GameFrame::AdsManager::Instance()) ads->RemoveInformationFlow(flowId);
}

void ADCtr::Share() {
    std::string title = "UI.Share";
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()) title = lang->Get("UI.Share");
    GameFrame::AppUserManager::ShowShare(title, GameFrame::AppUserManager::GetShareUrl().value_or(""));
}

void ADCtr::ShowEvaluate() {
    // Cleared on every call, so the hold on adverts lasts until the next ShowEvaluate that does
    // not prompt, or until InitADSet.
    hasEvaluate = false;
    // LevelId has already moved on when a level is passed: with evaluateLevel 5 the prompt appears
    // at level id 6 and at no other.
    if (PlayerDataCtr::I().LevelId() != evaluateLevel + 1) return;
    GameFrame::CLog::LogByColor(engine::Color::yellow(), "展示评价");
    hasEvaluate = true;
    GameFrame::AppUserManager::ShowEvaluate_M();
}

void ADCtr::ReportEvent(const std::string& label) {
    if (listener) listener->Reported(label);
    PLXSDK::ReportManager::OnEvent(GameFrame::AppSetting::MineGameName(), label);
}

void ADCtr::ReportOnceEvent(const std::string& label) {
    // The flag belongs to the finished label, so each prop name has its own. Changing the prefix
    // would make labels already sent go out again.
    const std::string key = std::string("Proj_Brov3D_Once_") + label;
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    // The flag is saved before the label is sent, so an interruption between the two loses one
    // report and does not repeat it.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    if (listener) listener->Reported(label);
    PLXSDK::ReportManager::OnEventOnlyOnce(GameFrame::AppSetting::MineGameName(), label);
}

}  // namespace Proj_Brov3D
