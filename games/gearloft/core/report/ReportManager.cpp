/*
 * Builds the final label of a report and passes it, with the running game's name, to the SDK's
 * report service. The three report methods share one path: MakeLabel first, then the service if
 * there is one.
 */
#include "games/gearloft/core/report/ReportManager.h"

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Gearloft {

std::string ReportManager::GetDayKey() {
    // Must come before Day() is read, or a report made just after the day changes could carry the
    // old day number.
    GameFrame::GlobalData::CheckNewDay();
    return "Day" + std::to_string(GameFrame::GlobalData::Day());
}

std::string ReportManager::MakeLabel(const std::string& key, bool NeedDayKey) {
    return NeedDayKey ? GetDayKey() + key : key;
}

void ReportManager::ReportOnceEvent(const std::string& key, bool NeedDayKey) {
    const std::string label = MakeLabel(key, NeedDayKey);
    // Without a service instance the report is dropped silently and not queued. The label is built
    // before this test, so the new-day check behind a day key runs either way.
    if (auto report = PLXSDK::ReportManager::Instance()) {
        report->OnEvenToOnlyOnce(GameFrame::AppSetting::MineGameName(), label);
    }
}

void ReportManager::ReportOnceEvent(const std::string& key, int32_t count, bool NeedDayKey) {
    const std::string label = MakeLabel(key, NeedDayKey);
    if (auto report = PLXSDK::ReportManager::Instance()) {
        report->OnEvenToOnlyOnce(GameFrame::AppSetting::MineGameName(), label, count);
    }
}

void ReportManager::ReportEvent(const std::string& key, int32_t count, bool NeedDayKey) {
    const std::string label = MakeLabel(key, NeedDayKey);
    if (auto report = PLXSDK::ReportManager::Instance()) {
        report->ReportEvent(GameFrame::AppSetting::MineGameName(), label, count);
    }
}

}  // namespace Proj_Gearloft
