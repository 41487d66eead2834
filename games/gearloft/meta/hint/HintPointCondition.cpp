/*
 * Runs a condition from creation to disposal. The registry finds a factory by class name, and
 * Setup then binds the row's keys to handlers and triggers the first evaluation. Each message
 * reaches TipsEvent, which evaluates, reduces the per-key values and starts a routine that waits
 * for the controller's re-check before announcing. Disposal ends both paths through the shared
 * disposed_ flag.
 */
#include "games/gearloft/meta/hint/HintPointCondition.h"

#include <algorithm>
#include <map>

#include "engine/cs/Parse.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/hint/HitPointControl.h"

namespace Proj_Gearloft {

namespace {

// A function-local static is built on first use, so registering works even during static
// initialisation of another source file.
std::map<std::string, HintConditionRegistry::Factory>& Factories() {
    static std::map<std::string, HintConditionRegistry::Factory> factories;
    return factories;
}

}  // namespace

HintPointCondition::HintPointCondition(Row row, int32_t id, engine::Box p)
    : config(std::move(row)), param(std::move(p)), guid(id) {}

// Cannot be part of the constructor: weak_from_this needs an owning shared_ptr, and virtual calls
// made there would not reach the subclass.
void HintPointCondition::Setup() {
    // Comes first because it fills actions, which the loop below pairs with the keys by index.
    RegisteredEvents();
    if (config) {
        for (size_t i = 0; i < config->tipsEvent.size(); ++i) {
            const std::string& key = config->tipsEvent[i];
            // Every key starts at 0, even one without a handler, so the reduction has an entry for
            // keys that have not reported yet.
            conditionDic[key] = 0;
            if (i < actions.size()) Subscribe(key, actions[i]);
        }
        auto& mapping = ConfigMgr::Instance().uiNode_moduleIdMapping;
        auto module = mapping.find(config->nodeId);
        if (module != mapping.end()) {
            moduleData = Module::ModuleOpenControl::I().GetModuleData(module->second);
            if (moduleData && !actions.empty()) Subscribe(ModuleOpenKey(), actions.front());
        }
    }
    switch (EvaluateAtCreation()) {
        case AtCreation::None:
            break;
        case AtCreation::Custom:
            EvaluateCustom();
            break;
        case AtCreation::FirstKey:
            if (config && !config->tipsEvent.empty()) TipsEvent({engine::Box(config->tipsEvent.front())});
            break;
        case AtCreation::AllKeys: {
            engine::BoxArray all;
            if (config) {
                for (const std::string& key : config->tipsEvent) all.emplace_back(key);
            }
            if (!all.empty()) TipsEvent(all);
            break;
        }
    }
}

void HintPointCondition::Subscribe(const std::string& key, const Handler& action) {
    // The actions capture a raw this, so the wrapper holds a weak pointer and locks it for the
    // duration of the call. The subscription therefore does not keep the condition alive, and a
    // message for a dead or disposed one is dropped.
    std::weak_ptr<HintPointCondition> weak = weak_from_this();
    GameFrame::MsgDispatcher::EventHandler handler([weak, action](const engine::BoxArray* args) {
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        action(args ? *args : engine::BoxArray{});
    });
    // The two lists grow together; OnDispose relies on equal indexes to remove the right handler
    // from each key.
    handleList.push_back(handler);
    subscribedKeys_.push_back(key);
    GameFrame::MsgDispatcher::AddEventListener(key, handler);
}

void HintPointCondition::RegisteredEvents() {
    if (!config) return;
    for (size_t i = 0; i < config->tipsEvent.size(); ++i) {
        HintPointCondition* self = this;
        actions.emplace_back([self](const engine::BoxArray& arg) { self->TipsEvent(arg); });
    }
}

void HintPointCondition::ConditionChange(const engine::BoxArray& arg) {
    int32_t value = 0;
    // Reads the first element as text: {3, key} gives 3, and an empty payload gives 0.
    if (!arg.empty()) engine::cs::TryParseInt(arg.front().ToString(), value);
    condition = value;
}

std::string HintPointCondition::ModuleOpenKey() const {
    if (!config) return {};
    auto& mapping = ConfigMgr::Instance().uiNode_moduleIdMapping;
    auto module = mapping.find(config->nodeId);
    if (module == mapping.end()) return {};
    return "Module_OpenHintPoint" + std::to_string(module->second);
}

// One key alone cannot switch the hint off while another still holds it. With A at 1 and B at 0, a
// message on B that evaluates to 0 leaves the largest value, and so condition, at 1.
void HintPointCondition::TipsEvent(const engine::BoxArray& arg) {
    ConditionChange(arg);
    if (!arg.empty()) ChangeConditionDic(condition, arg.back().ToString());
    int32_t largest = 0;
    bool any = false;
    for (const auto& [key, value] : conditionDic) {
        // The first entry seeds the maximum instead of 0, so a set of only negative values such as
        // -2 and -1 reduces to -1.
        largest = any ? std::max(largest, value) : value;
        any = true;
    }
    // With no stored keys the value just evaluated stands.
    condition = any ? largest : condition;
    (void)TipsEventRoutine(shared_from_this(), arg);
}

engine::Task<> HintPointCondition::ReCheck() const {
    // Without a controller there is nothing to wait for, and the completed task lets the routine
    // go on to its announcement.
    if (!HitPointControl::HasInstance()) return engine::Task<>::Completed();
    return HitPointControl::I().CheckHintCount(NodeId(), guid);
}

// Static with an owning pointer passed by value, so the coroutine keeps the condition alive while
// it is suspended.
engine::Task<> HintPointCondition::TipsEventRoutine(std::shared_ptr<HintPointCondition> self, engine::BoxArray) {
    co_await self->ReCheck();
    // Checked after the wait because the condition may have been disposed in the meantime.
    if (self->disposed_ || !self->config) co_return;
    auto& nodes = ConfigMgr::Instance().dicUINodeConfig;
    auto node = nodes.find(self->config->nodeId);
    if (node == nodes.end() || !node->second) co_return;
    // Sends the value as it is now, which a later message may have changed during the wait.
    GameFrame::MsgDispatcher::SendMessageGetKey(node->second->node, {engine::Box(self->condition)});
}

void HintPointCondition::ChangeConditionDic(int32_t condit, const std::string& strKey) {
    // A module-open message gets no entry of its own. If other keys have entries, the value
    // evaluated for it is replaced by their maximum, and the message serves only to re-check and
    // announce again.
    if (moduleData && strKey == ModuleOpenKey()) return;
    conditionDic[strKey] = condit;
}

void HintPointCondition::OnDispose() {
    for (size_t i = 0; i < handleList.size() && i < subscribedKeys_.size(); ++i) {
        GameFrame::MsgDispatcher::RemoveEventListener(subscribedKeys_[i], handleList[i]);
    }
    // Emptying both lists makes a second call harmless, as no listener is left to remove.
    handleList.clear();
    subscribedKeys_.clear();
    disposed_ = true;
}

void HintConditionRegistry::Register(const std::string& className, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[className] = std::move(factory);
}

bool HintConditionRegistry::IsRegistered(const std::string& className) { return Factories().contains(className); }

std::shared_ptr<HintPointCondition> HintConditionRegistry::Create(const std::string& className,
                                                                  HintPointCondition::Row row, int32_t guid,
                                                                  engine::Box param) {
    auto found = Factories().find(className);
    if (found == Factories().end()) {
        GameFrame::CLog::Error("未找到红点条件类:" + className);
        return nullptr;
    }
    auto condition = found->second(std::move(row), guid, std::move(param));
    // By now the factory's shared_ptr owns the object, as Setup requires. A null result is passed
    // on to the caller.
    if (condition) condition->Setup();
    return condition;
}

}  // namespace Proj_Gearloft
