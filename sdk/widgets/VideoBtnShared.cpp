/*
 * Holds the video-button logic as free functions that change the caller's fields by reference. The
 * report state moves from None to Create to Ready, and the ready report is tied to those moves.
 * Readiness and permission come from SDKExtension, rows from VideoBtnManager.
 */
#include "sdk/widgets/VideoBtnShared.h"

#include <string>

#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "sdk/widgets/VideoBtnReport.h"

namespace GameFrame::VideoBtnShared {

void LoadRow(int32_t videoID, bool& canShow, VideoBtnData*& data) {
    // Reads the cached switch where there is one; no refresh is forced here.
    canShow = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo);
    data = VideoBtnManager::GetVideoBtnData(videoID);
}

void HideUnusable(engine::GameObject& go, bool canShow, const VideoBtnData* data) {
    if (!canShow || !data || data->showType == BtnShowType::Condition) go.SetActive(false);
}

void MarkCreated(BtnReportState& report) {
    VideoBtnReport::Track(1);
    report = BtnReportState::Create;
}

void MarkReady(BtnReportState& report) {
    VideoBtnReport::Track(2);
    report = BtnReportState::Ready;
}

engine::Routine ReadyReportAfterASecond(BtnReportState& report) {
    // The routine runs on the button and ends with it, so the field outlives every resume.
    co_await engine::WaitForSeconds{1.0f};
    MarkCreated(report);
    // The switch is read after the wait, so a video that became ready during that second can still
    // count.
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) MarkReady(report);
}

void ApplyState(BtnState& state, BtnReportState& report, BtnState next, const std::function<void(bool)>& setGray) {
    // Hide changes the state alone and leaves the grey look as it was.
    state = next;
    if (next == BtnState::Active) {
        setGray(false);
        // MarkReady moves the state on from Create, so a second Active in a row sends no second
        // ready report.
        if (report == BtnReportState::Create) MarkReady(report);
    } else if (next == BtnState::ActiveNotClick) {
        setGray(true);
    }
}

bool CheckCondition(engine::GameObject& go, const VideoBtnData& data, BtnState& state, BtnReportState& report) {
    if (data.showType != BtnShowType::Condition) return true;
    MarkCreated(report);
    // The refresh asks the native layer now, because the answer decides whether the object is
    // shown.
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true);
    go.SetActive(ready);
    // With no video the object is hidden, the state is ActiveNotClick and the report stays at
    // Create, so a later ApplyState to Active can still report ready.
    state = ready ? BtnState::Active : BtnState::ActiveNotClick;
    if (!ready) return false;
    MarkReady(report);
    return true;
}

bool ChangeId(int32_t& videoID, int32_t id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return false;
    }
    videoID = id;
    return true;
}

void AddListener(std::shared_ptr<VideoBtnEvent>& event, std::function<void(bool)> listener) {
    // Created with the first listener; until then the pointer is null, which callers test before
    // invoking.
    if (!event) event = std::make_shared<VideoBtnEvent>();
    *event += std::move(listener);
}

void ReportResult(const VideoBtnData* data, BtnReportState& report, bool success,
                  const std::function<void()>& restartReadyReport, const std::function<void()>& playOver) {
    if (!data) return;
    if (data->showType == BtnShowType::MultipleShow) {
        // Reset before the restart, so an Active state arriving during the one-second wait does
        // not report ready ahead of the new create report. This happens after failed plays too.
        report = BtnReportState::None;
        restartReadyReport();
    }
    if (success) {
        playOver();
    } else {
        VideoBtnReport::Fail(*data);
    }
}

}  // namespace GameFrame::VideoBtnShared
