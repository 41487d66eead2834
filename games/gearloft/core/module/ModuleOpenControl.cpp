/*
 * Decides which game modules are locked, announced or open from the number of unlocked stalls, and
 * keeps the result in the saved moduleDic. OnInit creates missing entries; InitData and the
 * Module_Open event then re-evaluate the configured modules through ModuleOpen, which saves a
 * change, updates the widgets of existing windows and sends messages. Windows opened later get the
 * stored state through OnOpenUI. The remaining methods answer queries from the same entries and
 * configuration rows.
 */
#include "games/gearloft/core/module/ModuleOpenControl.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::Module {

using GameFrame::MsgDispatcher;

namespace {
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
}

int32_t ModuleOpenControl::UnlockStallNum() {
    return GearloftHooks::unlockStallNum();
}

void ModuleOpenControl::OnInit() {
    // The model must be fetched before InitCheckConfig, which does nothing without it.
    moduleOpenMgr = GameFrame::DataManagerPool::Instance().GetModel<ModuleOpenManager>();
    MsgDispatcher::AddEventListener(GlobalEventType::Module_Open, MsgDispatcher::EventHandler(this, &ModuleOpenControl::OnModuleOpen));
    MsgDispatcher::AddEventListener("OpenUI", MsgDispatcher::EventHandler(this, &ModuleOpenControl::OnOpenUI));
    InitCheckConfig();
}

void ModuleOpenControl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::Module_Open,
                                       MsgDispatcher::EventHandler(this, &ModuleOpenControl::OnModuleOpen));
    MsgDispatcher::RemoveEventListener("OpenUI", MsgDispatcher::EventHandler(this, &ModuleOpenControl::OnOpenUI));
    GearloftControl::OnDispose();
}

// Adds an entry for each configured module that has none; existing entries keep their saved state.
// New entries are evaluated as if they had been locked. They trigger a save only if one of them is
// not locked, as a locked entry can be worked out again on the next start.
void ModuleOpenControl::InitCheckConfig() {
    if (!moduleOpenMgr) return;
    bool changed = false;
    const int32_t n = UnlockStallNum();
    for (const auto& [id, row] : ConfigMgr::Instance().dicModuleOpen) {
        if (!row || moduleOpenMgr->moduleDic.find(row->moduleId) != moduleOpenMgr->moduleDic.end()) continue;
        auto item = std::make_shared<ModuleOpenItemData>();
        item->id = row->moduleId;
        item->state = Evaluate(*row, n, ModuleState::Lock);
        moduleOpenMgr->moduleDic.emplace(item->id, item);
        if (item->state != ModuleState::Lock) changed = true;
    }
    if (changed) moduleOpenMgr->OnSave();
}

// Works out the state from the count n and the previous state. With tipsParam 3 and openParam 5, n
// = 5 gives Open and n = 3 or 4 gives Tips. Below 3, LockType 2 locks again, while other types
// fall back to Tips if the module was not locked before. A tipsParam of 0 or equal to openParam
// means there is no Tips stage: below openParam, LockType 2 locks and other types keep the old
// state.
ModuleState ModuleOpenControl::Evaluate(const ModuleOpenConfig& row, int32_t n, ModuleState old) {
    if (row.tipsParam != 0 && row.tipsParam != row.openParam) {
        if (n >= row.openParam) return ModuleState::Open;
        if (n >= row.tipsParam) return ModuleState::Tips;
        if (row.LockType == 2) return ModuleState::Lock;
        return old != ModuleState::Lock ? ModuleState::Tips : ModuleState::Lock;
    }
    if (n >= row.openParam) return ModuleState::Open;
    if (row.LockType == 2) return ModuleState::Lock;
    return old;
}

void ModuleOpenControl::InitData() { AllModuleOpen(); }

void ModuleOpenControl::OnModuleOpen(const engine::BoxArray*) { AllModuleOpen(); }

void ModuleOpenControl::AllModuleOpen() {
    // The ids are collected first because ModuleOpen sends messages and calls hooks, and the table
    // should not be under iteration while they run.
    std::vector<int32_t> ids;
    for (const auto& [id, row] : ConfigMgr::Instance().dicModuleOpen) {
        if (row) ids.push_back(row->moduleId);
    }
    for (int32_t id : ids) (void)ModuleOpen(id);
}

// Re-evaluates one module and publishes the result if it changed. It runs to the end synchronously
// and returns a completed task, so callers may ignore it. A module without a configuration row or
// a stored entry is skipped.
engine::Task<> ModuleOpenControl::ModuleOpen(int32_t _moduleId) {
    auto row = GetConig(_moduleId);
    auto item = GetModuleData(_moduleId);
    if (!row || !item) return engine::Task<>::Completed();
    using GameFrame::SDKExtension;
    using GameFrame::SDKOpenFunction;
    ModuleState state = Evaluate(*row, UnlockStallNum(), item->state);
    // Payment support overrides the stall count. With purchases supported, a paid module is Open
    // unless DesignMode is on, in which case the evaluated state stands. Without them it is
    // locked, except for modules 5 and 17, which keep the evaluated state.
    if (row->isPay) {
        if (SDKExtension::IsOpen(SDKOpenFunction::isSupportIap)) {
            if (!SDKExtension::IsOpen(SDKOpenFunction::DesignMode)) state = ModuleState::Open;
        } else if (_moduleId != 5 && _moduleId != 17) {
            state = ModuleState::Lock;
        }
    }
    // An unchanged state ends here, so repeated evaluations neither save nor send messages.
    if (state == item->state) return engine::Task<>::Completed();
    // Stored before the widgets and messages, so a listener that asks GetModuleIsOpen sees the new
    // state.
    item->state = state;
    moduleOpenMgr->OnSave();
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    const auto& nodes = ConfigMgr::Instance().dicUINodeConfig;
    for (int32_t nodeId : row->UINodeId) {
        auto node = nodes.find(nodeId);
        if (node == nodes.end() || !node->second || !ui) continue;
        auto window = ui->GetUI(node->second->uiName);
        // A window that is not there now is passed over; OnOpenUI applies the state when it opens.
        if (!window || !window->viewObject) continue;
        auto child = window->viewObject->transform()->Find(node->second->node);
        if (child) ApplyWidget(child->gameObject(), static_cast<ShowType>(row->ShowType), state);
    }
    MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, _moduleId));
    // The flag is true for Open only; a change to Tips sends false, as a change to Lock does.
    MsgDispatcher::SendMessageGetKey(GlobalEventType::WithId(GlobalEventType::Module_OpenHintPoint, _moduleId),
                                     engine::BoxArray{engine::Box(state == ModuleState::Open)});
    if (state == ModuleState::Open && GearloftHooks::guideModuleOpen) GearloftHooks::guideModuleOpen(_moduleId);
    MsgDispatcher::SendMessage(GlobalEventType::SaveActivity);
    return engine::Task<>::Completed();
}

// Shows a state on one widget, by greying it or by hiding it. In both ways Tips looks the same as
// Open, since only Lock is tested.
void ModuleOpenControl::ApplyWidget(const engine::Ref<engine::GameObject>& node, ShowType type, ModuleState state) {
    if (!node) return;
    if (type == ShowType::Gray) {
        const bool locked = state == ModuleState::Lock;
        GameFrame::UIExtension::SetGray(node, locked);
        if (auto text = node->GetComponentInChildren<engine::UI::Text>(true)) {
            text->SetColor(locked ? kGrey : engine::Color::white());
            text->material = {};
        }
    } else {
        node->SetActive(state != ModuleState::Lock);
    }
}

// Applies the stored states to a window that has just opened. It evaluates nothing, so it sends no
// messages and saves nothing.
void ModuleOpenControl::OnOpenUI(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    const auto* window = engine::FirstOfType<std::shared_ptr<GameFrame::BaseUI>>(*args);
    if (!window || !*window || !(*window)->viewObject) return;
    const std::string name = (*window)->ClassName();
    const auto& custom = ConfigMgr::Instance().customModuleOpenDic;
    auto rows = custom.find(name);
    if (rows == custom.end()) return;
    const auto& nodes = ConfigMgr::Instance().dicUINodeConfig;
    for (const auto& [nodeName, row] : rows->second) {
        auto item = GetModuleData(row->moduleId);
        if (!item) continue;
        for (int32_t nodeId : row->UINodeId) {
            auto node = nodes.find(nodeId);
            // A row may list nodes of several windows; only those of the opened one are looked up
            // in its hierarchy.
            if (node == nodes.end() || !node->second || node->second->uiName != name) continue;
            auto child = (*window)->viewObject->transform()->Find(node->second->node);
            if (child) ApplyWidget(child->gameObject(), static_cast<ShowType>(row->ShowType), item->state);
        }
    }
}

// Returns true when the module is still closed and a tip has been shown, so the caller should
// stop. False means it may go on: the module has no row, the stall count is reached, or the stored
// state is already Open, for instance through payment.
bool ModuleOpenControl::GetShowTips(int32_t constOpen) {
    auto row = I().GetConig(constOpen);
    auto item = I().GetModuleData(constOpen);
    if (!row) return false;
    if (UnlockStallNum() >= row->openParam || (item && item->state == ModuleState::Open)) return false;
    std::string tips;
    if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()) {
        tips = lang->GetFormat("GL.ModuleOpen.Tips", row->openParam);
    }
    GearloftHooks::showTip(tips);
    return true;
}

bool ModuleOpenControl::GetModuleIsOpen(int32_t moduleId) const {
    auto item = GetModuleData(moduleId);
    return item && item->state == ModuleState::Open;
}

std::shared_ptr<ModuleOpenItemData> ModuleOpenControl::GetModuleData(int32_t moduleId) const {
    if (!moduleOpenMgr) return nullptr;
    auto it = moduleOpenMgr->moduleDic.find(moduleId);
    return it == moduleOpenMgr->moduleDic.end() ? nullptr : it->second;
}

// Looks up by table key, while AllModuleOpen passes each row's moduleId, so the two must be equal
// for a module to be evaluated.
std::shared_ptr<ModuleOpenConfig> ModuleOpenControl::GetConig(int32_t id) const {
    const auto& table = ConfigMgr::Instance().dicModuleOpen;
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// Reports the last module of the unbroken run of open ones at the start of moduleDic. If it yields
// modules 1, 2, 3 and 4 and only 3 is not open, the guide is told 2. If the first is not open,
// last stays -1 and nothing is reported.
void ModuleOpenControl::SendGuideModuleOpen() {
    if (!moduleOpenMgr) return;
    int32_t last = -1;
    for (const auto& [id, item] : moduleOpenMgr->moduleDic) {
        if (item->state != ModuleState::Open) break;
        last = item->id;
    }
    if (last != -1 && GearloftHooks::guideModuleOpen) GearloftHooks::guideModuleOpen(last);
}

}  // namespace Proj_Gearloft::Module
