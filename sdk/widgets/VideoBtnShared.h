#pragma once
// VideoBtnShared: what the interface video button (UIVideoBtn) and the 3D one (ModelVideoBtn)
// do alike, over the state each keeps in its own fields: the row lookup, the ready-report
// states, the grey state, the condition check of "Condition" rows, the listener lists and the
// reports of a video's result.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "sdk/widgets/BtnReportState.h"
#include "sdk/widgets/VideoBtnData.h"
#include "sdk/widgets/VideoBtnEvent.h"
#include "sdk/bridge/BtnState.h"

namespace GameFrame::VideoBtnShared {

// The button's row and whether the native layer allows videos at all.
void LoadRow(int32_t videoID, bool& canShow, VideoBtnData*& data);
// Hidden when it cannot play or its row shows only on condition (a check shows it then).
void HideUnusable(engine::GameObject& go, bool canShow, const VideoBtnData* data);
void MarkCreated(BtnReportState& report);
void MarkReady(BtnReportState& report);
// One second after the button shows: the create report, and the ready report when a video is ready.
engine::Routine ReadyReportAfterASecond(BtnReportState& report);
// The new state; active clears the grey look (and reports ready once created), not clickable greys it.
void ApplyState(BtnState& state, BtnReportState& report, BtnState next, const std::function<void(bool)>& setGray);
// A "Condition" row: shown and active only while a video is ready. Other rows: true.
bool CheckCondition(engine::GameObject& go, const VideoBtnData& data, BtnState& state, BtnReportState& report);
// False (logged) when the id is the one in use.
bool ChangeId(int32_t& videoID, int32_t id);
void AddListener(std::shared_ptr<VideoBtnEvent>& event, std::function<void(bool)> listener);
// The reports of a video's result (playOver reports one watched to the end); a row shown many
// times starts its ready report again.
void ReportResult(const VideoBtnData* data, BtnReportState& report, bool success,
                  const std::function<void()>& restartReadyReport, const std::function<void()>& playOver);

}  // namespace GameFrame::VideoBtnShared
