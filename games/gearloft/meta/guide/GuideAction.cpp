/*
 * Runs one guide step from Lock through Active and Runing to Over. Play starts an active step if
 * its IsRuning succeeds, the SendOver overloads compare incoming reports with the step's end
 * condition, and OverGuideAction closes it. DiglogArrowAction supplies the visible part: arrows,
 * dialog and, for steps ended by a touch anywhere, a touch listener.
 */
#include "games/gearloft/meta/guide/GuideAction.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/kernel/input/InputManager.h"
#include "games/gearloft/core/report/ReportKey.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/meta/GuideSystem.h"

namespace Proj_Gearloft {

// Only a locked step accepts a new state, so a running or finished one is not set back.
void GuideActionBase::SetGuideState(EGuideState state) {
    if (data_ && data_->state == EGuideState::Lock) data_->state = state;
}

void GuideActionBase::Play() {
    // IsRuning must come last, because it may already show arrows and dialog. If it fails, the
    // step stays Active and Play can be tried again.
    if (!data_ || data_->state != EGuideState::Active || !IsRuning()) return;
    data_->state = EGuideState::Runing;
    if (data_->OverType() == static_cast<int32_t>(EGuideOver::ClickTarget)) {
        const std::vector<int32_t> arrows = data_->ArrowId();
        IArrowTargetMono* target = arrows.empty() ? nullptr : GuideSystem::I().GetArrowMono(arrows.front());
        // The target's object name becomes the text a later click report has to match.
        if (target && target->Target()) data_->overArgs1 = target->Target()->name();
    }
    GuideSystem::I().SaveData();
}

void GuideActionBase::SendOver(EGuideOver kind, const std::string& text) {
    if (!Running() || data_->OverType() == static_cast<int32_t>(EGuideOver::GainMoney)) return;
    bool over = false;
    if (kind == EGuideOver::Event) {
        // The NullFramAction text ends a step on an event report whatever event it waits for.
        over = data_->overArgs1 == text || text == GuideConst::NullFramAction;
    } else if (kind == EGuideOver::ClickTarget) {
        over = data_->overArgs1 == text;
    }
    if (over) OverGuideAction();
}

void GuideActionBase::SendOver(const engine::BigInteger& gold) {
    if (!Running() || data_->OverType() != static_cast<int32_t>(EGuideOver::GainMoney)) return;
    // Reaching the sum is enough: with 500 needed, 500 ends the step and 499 does not.
    if (data_->needMoney <= gold) OverGuideAction();
}

void GuideActionBase::SendOver(const std::shared_ptr<GuideData>& step) {
    // Steps are matched by SID, not by pointer, and the kind of end condition is not looked at.
    if (Running() && step && step->SID == data_->SID) OverGuideAction();
}

void GuideActionBase::OverGuideAction() {
    // The step is over before anything else runs, so a report arriving on the way cannot end it twice.
    const std::shared_ptr<GuideData> step = data_;
    engine::Log::Info("完成指引[" + std::to_string(step->SID) + "]");
    ReportManager::ReportOnceEvent(std::string(ReportKey::_Guide_Progress_) + std::to_string(step->SID), true);
    step->state = EGuideState::Over;
    GuideSystem::I().SendGuideOver();
    OverDoSomething();
    // Saved last, so the record includes what the calls above changed.
    GuideSystem::I().SaveData();
}

// Covers a step destroyed while still listening; otherwise the input manager would keep a handler
// to a dead object.
DiglogArrowAction::~DiglogArrowAction() {
    // Only an input manager that still exists is told; none is made while tearing down.
    if (!listening_) return;
    if (auto host = engine::GameObject::Find("InputManager")) {
        if (auto input = host->GetComponent<GameFrame::InputManager>()) {
            input->TouchBeginEvent.Remove(GameFrame::InputManager::OnTouchHandle(this, &DiglogArrowAction::ClickEverywhere));
        }
    }
}

bool DiglogArrowAction::IsRuning() {
    const std::vector<int32_t> arrows = data_->ArrowId();
    if (arrows.empty()) {
        engine::Log::Error("指引[" + std::to_string(data_->SID) + "]没有箭头目标");
        return false;
    }
    auto& guide = GuideSystem::I();
    // All targets are checked before one is shown: if arrow 5 of 3 and 5 is missing, 3 is not
    // switched on either.
    for (int32_t id : arrows) {
        if (!guide.GetArrowMono(id)) return false;
    }
    for (int32_t id : arrows) guide.GetArrowMono(id)->Active(true);
    guide.ShowDiglogGuide(data_);
    if (data_->OverType() == static_cast<int32_t>(EGuideOver::ClickEveryWhere)) {
        guide.showWholeTxt = false;
        // The flag keeps a repeated start from registering the handler twice.
        if (!listening_) {
            GameFrame::InputManager::AddTouchBeginListener(
                GameFrame::InputManager::OnTouchHandle(this, &DiglogArrowAction::ClickEverywhere));
            listening_ = true;
        }
    }
    return true;
}

void DiglogArrowAction::OverDoSomething() {
    auto& guide = GuideSystem::I();
    for (int32_t id : data_->ArrowId()) {
        // A target may have disappeared since the start, so each is looked up again.
        if (IArrowTargetMono* target = guide.GetArrowMono(id)) target->Active(false);
    }
    if (guide.CanCloseGuideUI(data_)) GuideSystem::CloseGuideUI();
    if (data_->OverType() == static_cast<int32_t>(EGuideOver::ClickEveryWhere)) {
        if (listening_) {
            GameFrame::InputManager::RemoveTouchBeginListener(
                GameFrame::InputManager::OnTouchHandle(this, &DiglogArrowAction::ClickEverywhere));
            listening_ = false;
        }
        guide.showWholeTxt = false;
    }
}

// While the text is not yet whole, a touch only completes it; the next touch reports the step as
// over.
void DiglogArrowAction::ClickEverywhere(float, float) {
    auto& guide = GuideSystem::I();
    if (guide.showWholeTxt) {
        guide.SendClickEveryWhereOver(data_);
    } else {
        guide.showWholeTxt = true;
    }
}

}  // namespace Proj_Gearloft
