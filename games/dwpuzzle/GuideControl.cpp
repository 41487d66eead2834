/*
 * Runs the guide as a loop over table rows: CheckGuide looks up the row for the current level and
 * step, StartGuide raises the target cup and shows GuideUI, and GuideOver undoes the raise,
 * advances the step and calls CheckGuide again. The loop ends when the lookup yields no row, which
 * leaves curGuideConfig empty. Target cups are read from LevelControl, so the board has to be
 * filled before a check.
 */
#include "games/dwpuzzle/GuideControl.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ui/GuideUI.h"

namespace DwPuzzle {

void GuideControl::OnInit() {
    guideMgr = GameFrame::DataManagerPool::Instance().GetModel<GuideManager>();
    guideStep = 1;
    guideTargetObj = {};
    curGuideConfig = nullptr;
}

// Without a model the flag lives in fallbackDone_, so it lasts only as long as this object.
bool GuideControl::GuideIsCom() const { return guideMgr ? guideMgr->guideData.guideIsCom : fallbackDone_; }

void GuideControl::SetGuideIsCom(bool value) {
    if (guideMgr) {
        guideMgr->guideData.guideIsCom = value;
    } else {
        fallbackDone_ = value;
    }
}

void GuideControl::CheckGuide(GuideStartType startType) {
    if (GuideIsCom()) return;
    curGuideConfig = nullptr;
    if (startType != GuideStartType::Level) return;
    curGuideConfig = ConfigHelper::GetGuideConfig(startType, LevelControl::I().CurLevelIndex(), guideStep);
    if (curGuideConfig)
        StartGuide(static_cast<GuideTargetType>(curGuideConfig->GuideTargetType), curGuideConfig->GuideTargetParam);
}

void GuideControl::StartGuide(GuideTargetType targetType, int targetParam) {
    if (targetType == GuideTargetType::cup) {
        const auto& cups = LevelControl::I().cupItems;
        // targetParam counts cups from 1: 1 means cupItems[0], and on a board of six cups 7 is
        // logged and clears the target, so nothing is shown.
        if (targetParam >= 1 && targetParam <= static_cast<int>(cups.size()) && cups[targetParam - 1]) {
            guideTargetObj = cups[targetParam - 1]->viewObject;
        } else {
            GameFrame::CLog::Error("DwPuzzle: 引导目标杯子不存在：", targetParam);
            guideTargetObj = {};
        }
    }
    if (!guideTargetObj) return;
    auto canvas = guideTargetObj->GetOrAddComponent<engine::UI::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("UIWindow");
    canvas->sortingOrder = 20;
    guideTargetObj->GetOrAddComponent<engine::UI::GraphicRaycaster>();
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
        ui->Show<GuideUI>({engine::Box(guideTargetObj)});
}

void GuideControl::GuideOver() {
    if (GuideIsCom() || !curGuideConfig) return;
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        if (ui->GetUI<GuideUI>()) ui->Close<GuideUI>();
    }
    ++guideStep;
    if (guideTargetObj) {
        // Both components are gone before CheckGuide runs below, since the next step may raise the
        // same cup within this very call.
        if (auto raycaster = guideTargetObj->GetComponent<engine::UI::GraphicRaycaster>())
            engine::Object::DestroyImmediate(raycaster);
        if (auto canvas = guideTargetObj->GetComponent<engine::UI::Canvas>()) engine::Object::DestroyImmediate(canvas);
    }
    guideTargetObj = {};
    const auto startType = static_cast<GuideStartType>(curGuideConfig->GuideStartType);
    CheckGuide(startType);
}

// GuideOver raises the 0 to 1, so a step in progress is torn down and the row of the first step is
// looked up again.
void GuideControl::ResetGuide() {
    guideStep = 0;
    GuideOver();
}

}  // namespace DwPuzzle
