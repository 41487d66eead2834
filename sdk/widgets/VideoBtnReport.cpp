/*
 * Turns a table row into analytics calls on the ReportManager singleton. Each function fetches the
 * manager anew and does nothing when there is none, so callers need no check of their own.
 */
#include "sdk/widgets/VideoBtnReport.h"

#include "framework/kernel/core/AppSetting.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"

namespace GameFrame {
namespace {

engine::Ref<PLXSDK::ReportManager> Report() {
    return PLXSDK::ReportManager::Instance();
}

}  // namespace

void VideoBtnReport::Show(const VideoBtnData& row, bool IsAvailable) {
    auto report = Report();
    if (!report) return;
    // Availability is tested first: an unavailable button is reported as such even if a video
    // happens to be ready.
    if (!IsAvailable) {
        report->NewReportVideoUnable(row.ReportLable);
    } else if (AdsManager::isVideoReady()) {
        report->NewReportVideoShow(row.ReportLable);
    } else {
        report->NewReportVideoNoAds(row.ReportLable);
    }
}

void VideoBtnReport::Click(const VideoBtnData& row) {
    auto report = Report();
    if (!report) return;
    // Continues the numbering of VideoBtnShared, where MarkCreated tracks 1 and MarkReady tracks
    // 2.
    report->TrackVideo(3);
    report->NewReportVideoClick(row.ReportLable);
}

void VideoBtnReport::Play(const VideoBtnData& row) {
    if (auto report = Report()) report->NewReportVideoPlay(row.ReportLable);
}

void VideoBtnReport::Fail(const VideoBtnData& row) {
    if (auto report = Report()) report->NewReportVideoFail(row.ReportLable);
}

void VideoBtnReport::PlayOver(const VideoBtnData& row, const std::function<void()>& customize) {
    auto report = Report();
    if (!report) return;
    report->NewReportVideoSuccess(row.ReportLable);
    std::string key;
    std::string gameKey;
    const std::string& game = AppSetting::MineGameName();
    // Picks the event names from the flag's number. With flag 0 and game "DwPuzzle", key is
    // "videoreward" and gameKey is "videoreward_DwPuzzle".
    switch (static_cast<int>(row.videFlag)) {
        case 0:
            key = "videoreward";
            gameKey = "videoreward_" + game;
            break;
        case 1:
            key = "videoalive";
            gameKey = "videoalive_" + game;
            break;
        case 2:
            key = "videounlock";
            gameKey = "videounlock_" + game;
            break;
        default:
            break;
    }
    // Sent with or without a label; the label decides just what follows it.
    report->ReportEvent(key, game, 1);
    if (row.ReportLable.empty()) {
        if (customize) customize();
    } else {
        // Flag 1, game "DwPuzzle" and label "L1" send "videoalive_DwPuzzle" with "L1" and a count
        // of 1.
        report->ReportEvent(gameKey, row.ReportLable, 1);
    }
}

void VideoBtnReport::Track(int type) {
    if (auto report = Report()) report->TrackVideo(type);
}

}  // namespace GameFrame
