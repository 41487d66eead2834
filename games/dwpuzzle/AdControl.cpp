/*
 * Applies the level thresholds from the settings to adverts and the rating prompt, and builds the
 * analytics records for levels and items. Calls go out through AnalyticsBridge and are then
 * logged. Level reports first pass through LevelForReport, which picks the number to send. Item
 * reports read their details from a boxed argument list whose layout depends on the item type.
 */
#include "games/dwpuzzle/AdControl.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ui/SettingUI.h"

namespace DwPuzzle {

using GameFrame::CLog;
using UtilityConst::ItemType;

namespace {
const engine::Color kGreen = engine::Color::green();

// Reads one boxed argument as an int. A boxed SkinType is accepted too and gives its numeric
// value, so callers may pass the enum itself. A missing index or another type gives 0 instead of
// failing.
int IntArg(const engine::BoxArray& param, size_t index) {
    if (index >= param.size()) return 0;
    int v = 0;
    if (param[index].TryConvert(v)) return v;
    SkinType s{};
    if (param[index].TryConvert(s)) return static_cast<int>(s);
    return 0;
}
}  // namespace

void AdControl::ShowInsertAD() {
    const auto& s = ConfigMgr::Instance().Setting();
    const int level = LevelControl::I().CurLevelIndex();
    if (level < s.InsertAdShowLevel) return;
    // On the rating level the prompt takes the interstitial's place, but only if it was really
    // shown; otherwise the advert goes ahead. Since the minimum level is tested first, a rating
    // level below it never prompts from here.
    if (level == s.EvaluateShowLevel && ShowEvaluate()) return;
    CLog::LogByColor(kGreen, "显示插屏广告");
    AnalyticsBridge::ShowInterstitial();
}

void AdControl::ShowBanner() {
    if (LevelControl::I().CurLevelIndex() < ConfigMgr::Instance().Setting().BannerShowLevel) return;
    CLog::LogByColor(kGreen, "显示横幅广告");
    AnalyticsBridge::ShowBanner();
}

void AdControl::HideBanner() {
    CLog::LogByColor(kGreen, "隐藏横幅广告");
    AnalyticsBridge::HideBanner();
}

bool AdControl::ShowEvaluate() {
    // The level must match exactly, so later levels don't prompt either.
    if (LevelControl::I().CurLevelIndex() != ConfigMgr::Instance().Setting().EvaluateShowLevel) return false;
    const bool shown = AnalyticsBridge::ShowEvaluateGate();
    if (shown) {
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
            // Once the prompt is shown, the advert inside the settings window is closed if that
            // window is found.
            if (auto setting = ui->GetUI<SettingUI>()) setting->CloseInformationFlow();
        }
    }
    CLog::LogByColor(kGreen, "显示评价:", GameFrame::GlobalData::IsShowEvaluate());
    return shown;
}

// In challenge mode the caller's index is ignored and the challenge level's own index is reported,
// so callers need not tell the modes apart.
int AdControl::LevelForReport(int levelIndex) const {
    return LevelControl::I().InChallengeModel ? ChallengeLevelUIControl::I().ChallengLevelIndex : levelIndex;
}

void AdControl::ReportStartLeve(int levelIndex) {
    const int n = LevelForReport(levelIndex);
    AnalyticsBridge::LevelStart(n);
    CLog::LogByColor(kGreen, "上报关卡开始：", n);
}

void AdControl::ReportLevelExit(int levelIndex) {
    const int n = LevelForReport(levelIndex);
    AnalyticsBridge::LevelQuit(n);
    CLog::LogByColor(kGreen, "上报关卡离开：", n);
}

void AdControl::ReportLevelSucceed(int levelIndex) {
    const int n = LevelForReport(levelIndex);
    AnalyticsBridge::LevelComplete(n);
    CLog::LogByColor(kGreen, "上报关卡结束：", n);
}

void AdControl::ReportItemGet(ItemType itemType, const engine::BoxArray& param) {
    AnalyticsBridge::ItemRecord r;
    auto& level = LevelControl::I();
    if (itemType == ItemType::Skin) {
        // For a skin, param holds the kind and then the index within that kind; item_number and
        // item_count stay 0.
        const auto kind = static_cast<SkinType>(IntArg(param, 0));
        r.item_id = ConfigHelper::GetItemID(kind, IntArg(param, 1));
        r.item_type1 = 2;
        r.item_type2 = static_cast<int>(kind);
    } else {
        r.item_id = ConfigHelper::GetItemID(itemType);
        r.item_type1 = static_cast<int>(itemType);
        // For other items param[0] is the amount gained. item_count is the balance at the moment
        // of the call, so whether it includes the gain depends on when the caller reports.
        r.item_number = IntArg(param, 0);
        r.item_count = itemType == ItemType::Coin ? level.CoinNum() : level.curRevoNum;
    }
    AnalyticsBridge::ItemGet(r);
    CLog::LogByColor(kGreen, "上报获得道具：" + std::to_string(r.item_id) + "_" + std::to_string(r.item_type1) + "_" +
                                 (r.item_type2 < 0 ? std::string() : std::to_string(r.item_type2)) + "_" + std::to_string(r.item_number) + "_" + std::to_string(r.item_count));
}

void AdControl::ReportItemCost(ItemType itemType, const engine::BoxArray& param) {
    AnalyticsBridge::ItemRecord r;
    auto& level = LevelControl::I();
    r.item_id = ConfigHelper::GetItemID(itemType);
    r.item_type1 = static_cast<int>(itemType);
    // Only coins and Revoca carry an amount and a balance; for other types both stay 0 and param
    // is not read.
    if (itemType == ItemType::Coin || itemType == ItemType::Revoca) {
        r.item_number = IntArg(param, 0);
        r.item_count = itemType == ItemType::Coin ? level.CoinNum() : level.curRevoNum;
    }
    AnalyticsBridge::ItemCost(r);
    CLog::LogByColor(kGreen, "上报消耗道具：" + std::to_string(r.item_id) + "_" + std::to_string(r.item_type1) + "_" +
                                 std::to_string(r.item_number) + "_" + std::to_string(r.item_count));
}

// Here param[0] is the skin's index, since the kind comes as its own argument; in ReportItemGet
// the index is param[1].
void AdControl::ReportItemUse(SkinType skinType, const engine::BoxArray& param) {
    AnalyticsBridge::ItemRecord r;
    r.item_id = ConfigHelper::GetItemID(skinType, IntArg(param, 0));
    r.item_type1 = 2;
    r.item_type2 = static_cast<int>(skinType);
    AnalyticsBridge::ItemUse(r);
    CLog::LogByColor(kGreen, "上报使用道具：" + std::to_string(r.item_id) + "_" + std::to_string(r.item_type1) + "_" +
                                 std::to_string(r.item_type2));
}

}  // namespace DwPuzzle
