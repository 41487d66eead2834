/*
 * Drives the tutorial: it unlocks steps, plays them at the end of a frame and passes on the
 * reports that end them. Triggers such as SendGuideOver, SendStarEvnet and SendModuleOpen turn
 * locked steps Active, then SetGuideToRuning checks whether anything is left and starts
 * PlayRoutine. The actions in dicGuideAction share their GuideData with the model, so both see one
 * state. Nothing is played before StartGuideSystem. Coroutines run on the UpdateManager and may
 * outlast this object's data, so each holds a copy of the alive_ flag and tests it after waiting.
 */
#include "games/gearloft/meta/GuideSystem.h"

#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/ResearchControl.h"

namespace Proj_Gearloft {

namespace {
std::string Bracket(const char* text, int32_t id) { return std::string(text) + "[" + std::to_string(id) + "]"; }
}  // namespace

void GuideSystem::OnInit() {
    activeUpdate_ = false;
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    dataManager = GameFrame::DataManagerPool::Instance().GetModel<GuideManager>();
    dicGuideAction.clear();
    dicArrow.clear();
    if (dataManager) {
        for (const auto& [sid, step] : dataManager->dicGuides) {
            // Steps of other kinds get no action. They stay in the model, but the triggers, the
            // end reports and GetGuideState do not reach them.
            if (step->eGuide == EGuide::DiglogAndArrow) dicGuideAction.emplace(sid, std::make_shared<DiglogArrowAction>(step));
        }
    }
    engine::Log::Info("指引个数：" + std::to_string(dicGuideAction.size()));
    const GameFrame::MsgDispatcher::EventHandler boxes(this, &GuideSystem::CopperBoxesChanged);
    // Removing before adding keeps a single registration when OnInit runs again.
    GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshCu, boxes);
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::RefreshCu, boxes);
}

void GuideSystem::OnDispose() {
    GameFrame::MsgDispatcher::RemoveEventListener(
        GlobalEventType::RefreshCu, GameFrame::MsgDispatcher::EventHandler(this, &GuideSystem::CopperBoxesChanged));
    *alive_ = false;
    dicArrow.clear();
    dicGuideAction.clear();
    dataManager.reset();
    GearloftControl::OnDispose();
}

void GuideSystem::StartGuideSystem() {
    // Has to be set before SendGuideOver, whose closing SetGuideToRuning call returns at once
    // while it is false. Triggers that came earlier have already made their steps Active, and
    // those are played now as well.
    IsStar = true;
    SendGuideOver();
    activeUpdate_ = true;
}

void GuideSystem::Test_OverAllGuide() {
    if (dataManager) {
        for (auto& [sid, step] : dataManager->dicGuides) step->state = EGuideState::Over;
    }
    isAllOver_ = true;
    for (const auto& [id, entry] : dicArrow) {
        // The entry holds a plain pointer to the target, so the host reference is tested first: it
        // tells whether the component still exists.
        if (entry.host && entry.target) entry.target->Active(false);
    }
    CloseGuideUI();
    SaveData();
}

// Unlocks the steps whose predecessor, named by OpenArgs1, is over. A step with 0 there is free
// from the start; one with 7 waits until step 7 is Over. A step unlocked here is Active, not Over,
// so a chain advances by one link per call. The loop runs on a copy of the actions, which stays
// valid if a call changes the map.
void GuideSystem::SendGuideOver() {
    std::vector<std::shared_ptr<IGuideAction>> actions;
    for (const auto& [sid, action] : dicGuideAction) actions.push_back(action);
    for (const auto& action : actions) {
        const auto& step = action->data();
        if (!step || step->state != EGuideState::Lock || step->guideOpen != EGuideOpen::GuideOver) continue;
        if (GetGuideState(step->OpenArgs1()) != EGuideState::Over) continue;
        GameFrame::CLog::Log(Bracket("激活指引", step->SID));
        action->SetGuideState(EGuideState::Active);
    }
    SetGuideToRuning();
}

void GuideSystem::SendStarEvnet(const std::string& eventName) {
    for (const auto& [sid, action] : dicGuideAction) {
        const auto& step = action->data();
        // The Lock test makes a repeated event harmless to steps that are already active, running
        // or over.
        if (step && step->state == EGuideState::Lock && step->guideOpen == EGuideOpen::Event && step->OpenArgs2() == eventName) {
            action->SetGuideState(EGuideState::Active);
        }
    }
    SetGuideToRuning();
}

void GuideSystem::SendModuleOpen(int32_t moduleId) {
    // At start-up only the last module of the leading run of open modules is reported, and a module
    // opened in an earlier session is never reported again: a group that waits on a module is
    // started by any report once its module is open, so a relaunch resumes it from its start.
    const bool modules = Module::ModuleOpenControl::HasInstance();
    for (const auto& [sid, action] : dicGuideAction) {
        const auto& step = action->data();
        if (!step || step->state != EGuideState::Lock || step->guideOpen != EGuideOpen::ModuleOpen) continue;
        // For this kind of opening OpenArgs1 is a module id, not the id of a preceding step.
        const int32_t module = step->OpenArgs1();
        if (module == moduleId || (modules && Module::ModuleOpenControl::I().GetModuleIsOpen(module))) {
            action->SetGuideState(EGuideState::Active);
        }
    }
    SetGuideToRuning();
}

// Each call starts a routine of its own; calls made in the same frame are not merged, so actions
// may get Play several times in a row.
void GuideSystem::SetGuideToRuning() {
    if (!IsStar) return;
    CheckAllOver();
    StartRoutine(PlayRoutine());
}

// Gives the player one copper box when an active or running step has the box-opening arrow as its
// first arrow and none is left, since the step could not be carried out without a box. The count
// test at the top stops a second gift while one is in stock, and the return limits a call to one
// box even if several steps match.
void GuideSystem::HandTheBoxItsStepOpens() {
    if (!IsStar || !BoxControl::HasInstance() || BoxControl::I().CuCount() > 0) return;
    for (const auto& [sid, action] : dicGuideAction) {
        const auto& step = action->data();
        if (!step || (step->state != EGuideState::Active && step->state != EGuideState::Runing)) continue;
        const std::vector<int32_t> arrows = step->ArrowId();
        if (arrows.empty() || arrows.front() != kCopperBoxOpenArrow) continue;
        GameFrame::CLog::Log(Bracket("指引送出铜宝箱", step->SID));
        ItemsControl::I().AddItem(ItemConst::CuItemId, engine::Box(1));
        return;
    }
}

void GuideSystem::CopperBoxesChanged(const engine::BoxArray*) {
    if (IsStar) StartRoutine(CopperBoxRoutine());
}

bool GuideSystem::IsGuidedInvestProject(const ResearchData& data) {
    return data.researchType() == ResearchType::AutoProduce && data.parkingID() == kGuidedInvestStall;
}

bool GuideSystem::GuidedInvestProjectBought() {
    if (!ResearchControl::HasInstance() || !ResearchControl::I().dataManager) return false;
    for (const auto& [id, data] : ResearchControl::I().dataManager->dicResearchs) {
        if (data && IsGuidedInvestProject(*data) && data->researchState == ResearchState::Over) return true;
    }
    return false;
}

// Ends Active steps that wait for the guided investment when that project is already bought;
// otherwise they would ask for a purchase the player can no longer make as a new one. PlayRoutine
// calls this before Play, so such a step is finished without being shown. Steps already running
// are left to their normal end report.
void GuideSystem::EndStepsAlreadyDone() {
    if (!IsStar || !GuidedInvestProjectBought()) return;
    std::vector<std::shared_ptr<IGuideAction>> actions;
    for (const auto& [sid, action] : dicGuideAction) actions.push_back(action);
    for (const auto& action : actions) {
        const auto& step = action->data();
        if (!step || step->state != EGuideState::Active) continue;
        if (step->OverType() != static_cast<int32_t>(EGuideOver::Event) || step->overArgs1 != GuideConst::OverEvent::Car_1_AutoProduct) {
            continue;
        }
        // OverGuideAction belongs to GuideActionBase and is not part of the interface, hence the
        // cast.
        auto* base = dynamic_cast<GuideActionBase*>(action.get());
        if (!base) continue;
        GameFrame::CLog::Log(Bracket("投资项目已购买，指引直接完成", step->SID));
        base->OverGuideAction();
    }
}

engine::Routine GuideSystem::CopperBoxRoutine() {
    // A box opened by its step's own button is reported to the step after the count has dropped:
    // the step is looked at once the frame's work is done (so is it in the play routine).
    std::shared_ptr<bool> alive = alive_;
    co_await engine::WaitForEndOfFrame();
    if (!*alive) co_return;
    HandTheBoxItsStepOpens();
}

void GuideSystem::StartRoutine(engine::Routine routine) {
    auto host = GameFrame::UpdateManager::Instance();
    // Without an UpdateManager the routine is dropped and the request has no effect.
    if (host) host->StartCoroutine(std::move(routine));
}

engine::Routine GuideSystem::PlayRoutine() {
    std::shared_ptr<bool> alive = alive_;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (!*alive) co_return;
    engine::Log::Info("Play指引");
    // The order matters: the box must be there before its step is shown, and steps already done
    // must be ended before Play could start them.
    HandTheBoxItsStepOpens();
    EndStepsAlreadyDone();
    std::vector<std::shared_ptr<IGuideAction>> actions;
    for (const auto& [sid, action] : dicGuideAction) actions.push_back(action);
    for (const auto& action : actions) {
        // Tested again for each action, because Play may lead to the system being disposed.
        if (!*alive) co_return;
        action->Play();
    }
}

// Counts as over when no started group has an unfinished step that opens on another step's end.
// Groups whose first step is still Lock are passed over, so the answer can turn false again when
// one opens. Example: a group with a module step Active and a follower still Lock gives false; the
// same group with both Lock is skipped. Without a model the answer is true.
void GuideSystem::CheckAllOver() {
    bool allOver = true;
    if (dataManager) {
        for (const auto& [sid, step] : dataManager->dicGuides) {
            auto group = dataManager->dicGuideList.find(step->GuideList());
            if (group != dataManager->dicGuideList.end() && !group->second.empty() &&
                group->second.front()->state == EGuideState::Lock) {
                continue;
            }
            if (step->guideOpen == EGuideOpen::GuideOver && step->state != EGuideState::Over) {
                allOver = false;
                break;
            }
            // Ends the search with the result so far, so the steps after this one are not looked
            // at.
            if (step->guideOpen == EGuideOpen::ModuleOpen && step->state == EGuideState::Lock) break;
        }
    }
    isAllOver_ = allOver;
    if (isAllOver_) CloseGuideUI();
}

// Offers the report to each action and leaves it to SendOver to decide whether it applies, so one
// report can end several steps.
void GuideSystem::GuideOverEvent(EGuideOver kind, const std::string& text) {
    std::vector<std::shared_ptr<IGuideAction>> actions;
    for (const auto& [sid, action] : dicGuideAction) actions.push_back(action);
    for (const auto& action : actions) action->SendOver(kind, text);
}

void GuideSystem::SendClickTarget(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) return;
    // Only the name is passed on, so objects with the same name cannot be told apart.
    GuideOverEvent(EGuideOver::ClickTarget, obj->name());
}

void GuideSystem::SendGuideOverEvent(const std::string& eventName) { GuideOverEvent(EGuideOver::Event, eventName); }

void GuideSystem::SendMoney(const engine::BigInteger& gold) {
    std::vector<std::shared_ptr<IGuideAction>> actions;
    for (const auto& [sid, action] : dicGuideAction) actions.push_back(action);
    for (const auto& action : actions) action->SendOver(gold);
}

void GuideSystem::SendClickEveryWhereOver(const std::shared_ptr<GuideData>& step) {
    if (!step) return;
    auto it = dicGuideAction.find(step->SID);
    if (it != dicGuideAction.end()) {
        // The copied pointer keeps the action alive during SendOver even if the map is cleared
        // meanwhile.
        auto action = it->second;
        action->SendOver(step);
    }
}

void GuideSystem::AddArrowMono(IArrowTargetMono* target, const engine::Ref<engine::Behaviour>& host) {
    if (!target || target->Id() == -1) return;
    // A later target with the same id replaces the earlier one. Playing is requested again because
    // a step may have been waiting for this target to appear.
    dicArrow[target->Id()] = ArrowEntry{host, target};
    SetGuideToRuning();
}

void GuideSystem::RemoveArrowMono(IArrowTargetMono* target) {
    if (!target) return;
    dicArrow.erase(target->Id());
}

// Returns null for an unknown id and for a target whose component is gone. Callers should not keep
// the pointer across a wait, as the object behind it can be destroyed.
IArrowTargetMono* GuideSystem::GetArrowMono(int32_t id) const {
    auto it = dicArrow.find(id);
    if (it == dicArrow.end() || !it->second.host) return nullptr;
    return it->second.target;
}

EGuideState GuideSystem::GetGuideState(int32_t id) const {
    // 0 stands for no preceding step and counts as over. An unknown id gives Lock instead, so
    // steps that depend on it stay closed.
    if (id == 0) return EGuideState::Over;
    auto it = dicGuideAction.find(id);
    if (it == dicGuideAction.end() || !it->second->data()) {
        GameFrame::CLog::Error("指引ID[" + std::to_string(id) + "]错误，在指引集合中未找到对应ID");
        return EGuideState::Lock;
    }
    return it->second->data()->state;
}

bool GuideSystem::GetGuideIsOverById(int32_t id) const {
    if (!dataManager) return false;
    // Asks the model and not the actions, so it also answers for steps that have no action.
    auto step = dataManager->Get(id);
    return step && step->state == EGuideState::Over;
}

bool GuideSystem::guideIsRuning() const {
    for (const auto& [sid, action] : dicGuideAction) {
        const auto& step = action->data();
        // Active counts too: a step that is unlocked but not yet shown already makes the guide
        // busy.
        if (step && (step->state == EGuideState::Active || step->state == EGuideState::Runing)) return true;
    }
    return false;
}

bool GuideSystem::CanCloseGuideUI(const std::shared_ptr<GuideData>& step) const {
    return dataManager && dataManager->CanCloseGuideUI(step);
}

void GuideSystem::ShowDiglogGuide(const std::shared_ptr<GuideData>& step) { StartRoutine(DialogRoutine(step)); }

// The step is taken by value so that the coroutine owns it across its waits.
engine::Routine GuideSystem::DialogRoutine(std::shared_ptr<GuideData> step) {
    std::shared_ptr<bool> alive = alive_;
    co_await engine::WaitForEndOfFrame();
    if (!*alive || !step) co_return;
    engine::Log::Info(Bracket("打开对话框", step->SID));
    engine::Vector2 focus(kNoFocus, kNoFocus);
    const std::vector<int32_t> arrows = step->ArrowId();
    if (!arrows.empty()) {
        const int32_t id = arrows.front();
        if (IArrowTargetMono* target = GetArrowMono(id); target && target->UserUIPos()) {
            focus = target->ScreenPos();
            // A window still sliding or growing in carries the element along: the focus is the
            // place it comes to rest at.
            for (int frame = 0; frame < kFocusSettleFrames; ++frame) {
                // Follows the element until it moves less than 0.5 on both axes or the frame limit
                // is reached. With x at 300, 320, 320.2 the first difference of 20 continues and
                // the second of 0.2 stops, leaving 320.2. The target is looked up anew each frame;
                // if it vanishes, the last position is used.
                co_await engine::WaitForEndOfFrame();
                if (!*alive) co_return;
                target = GetArrowMono(id);
                if (!target || !target->UserUIPos()) break;
                const engine::Vector2 now = target->ScreenPos();
                const bool still = std::abs(now.x - focus.x) < 0.5f && std::abs(now.y - focus.y) < 0.5f;
                focus = now;
                if (still) break;
            }
        }
    }
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) co_return;
    // An open guide window is reused, so consecutive steps refresh the same dialog.
    std::shared_ptr<GameFrame::BaseUI> window = ui->GetUI(kGuideUI);
    if (!window) window = ui->Open(kGuideUINamespace, kGuideUI);
    if (!window) {
        GameFrame::CLog::Error("GuideSystem: 指引界面无法打开");
        co_return;
    }
    engine::Task<> loaded = window->Await();
    // Refresh needs the window loaded, and the wait is long enough for the system to be disposed,
    // hence the test that follows.
    co_await loaded;
    if (!*alive) co_return;
    if (auto* dialog = dynamic_cast<IGuideDialog*>(window.get())) dialog->Refresh(step, focus);
}

void GuideSystem::SaveData() {
    if (dataManager) dataManager->OnSave();
}

void GuideSystem::CloseGuideUI() {
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        if (ui->GetUI(kGuideUI)) ui->CloseForName(kGuideUI);
    }
}

bool GuideSystem::GuideUIOpen() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI(kGuideUI) != nullptr;
}

}  // namespace Proj_Gearloft
