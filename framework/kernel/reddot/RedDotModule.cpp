/*
 * Keeps a process-wide list of trigger declarations, builds the running game's triggers from it at
 * Start, and answers queries by asking them. Badges are filed in lists keyed by red-dot type, so
 * one badge can sit in several. NotifyAll walks a single type's list but works out each badge from
 * all of its own types. Init empties both tables, so badges must register after it.
 */
#include "framework/kernel/reddot/RedDotModule.h"

#include <algorithm>
#include <string>

#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

std::vector<RedDotModule::Declaration>& RedDotModule::DeclarationList() {
    // Built on first use, so declarations made by static initialisers in other source files work
    // in whatever order those run.
    static std::vector<Declaration> declarations;
    return declarations;
}

bool RedDotModule::DeclareTrigger(const engine::TypeInfo& type, RedDotTrigger trigger) {
    auto& list = DeclarationList();
    bool known = std::any_of(list.begin(), list.end(), [&](const Declaration& d) { return d.type == &type; });
    if (!known) list.push_back({&type, std::move(trigger)});
    return true;
}

void RedDotModule::Init() {
    redDotTriggers_.clear();
    redDotItems_.clear();
    isInitialized = true;
    engine::Log::Info("初始化RedDotModule完成");
    InvokeInitCompleted();
}

void RedDotModule::Start() {
    const engine::TypeInfo& base = engine::TypeOf<RedDotTriggerBase>();
    for (const Declaration& declaration : DeclarationList()) {
        engine::Log::Info(declaration.type->FullName());
        if (declaration.trigger.GameName() != AppSetting::MineGameName()) continue;
        // A type that does not derive from the base gives null here, so it is reported and skipped
        // like one that cannot be created.
        std::shared_ptr<RedDotTriggerBase> trigger =
            declaration.type->IsSubclassOf(base) ? declaration.type->CreateAs<RedDotTriggerBase>() : nullptr;
        if (!trigger) {
            CLog::Error("RedDotModule: 红点触发器无法创建: " + declaration.type->FullName());
            continue;
        }
        int32_t type = declaration.trigger.RedDotType();
        if (redDotTriggers_.contains(type)) {
            CLog::Warning(engine::cs::Format(
                "RedDotModule---注册红点触发器时，检测到有红点类型【{0}】有重复的触发器，程序将使用最新的触发器", type));
        }
        // The later declaration wins: if two name type 3, the first trigger is released here.
        redDotTriggers_[type] = std::move(trigger);
    }
}

void RedDotModule::RegisterItem(int32_t redDotType, const engine::Ref<RedDotItemBase>& item) {
    redDotItems_[redDotType].push_back(item);
}

void RedDotModule::RegisterItem(const std::vector<int32_t>& redDotTypes, const engine::Ref<RedDotItemBase>& item) {
    for (int32_t type : redDotTypes) RegisterItem(type, item);
}

void RedDotModule::UnregisterItem(const RedDotItemBase* item) {
    for (auto it = redDotItems_.begin(); it != redDotItems_.end(); ++it) {
        // An ordered_map iterator gives only const access to the mapped value; value() is the way
        // to edit it. An emptied list keeps its key.
        auto& list = it.value();
        std::erase_if(list, [item](const engine::Ref<RedDotItemBase>& r) { return r.get() == item; });
    }
}

bool RedDotModule::QueryRedDot(int32_t redDotType, const RedDotArgsBase* args) const {
    auto it = redDotTriggers_.find(redDotType);
    return it != redDotTriggers_.end() && it->second->ShowRedDot(args);
}

bool RedDotModule::QueryRedDot(const std::vector<int32_t>& redDotTypes, const RedDotArgsBase* args) const {
    for (int32_t type : redDotTypes) {
        if (QueryRedDot(type, args)) return true;
    }
    return false;
}

void RedDotModule::NotifyAll(int32_t redDotType, const RedDotArgsBase* args) {
    // By index on the live list: a redraw may create or destroy badges.
    for (size_t i = 0;; ++i) {
        // Looked up afresh on each turn, since a redraw that registers a badge can move the
        // table's storage.
        auto it = redDotItems_.find(redDotType);
        if (it == redDotItems_.end() || i >= it->second.size()) return;
        // A copy of the Ref, because the list element itself may move or vanish during
        // RefreshRedDot.
        engine::Ref<RedDotItemBase> item = it->second[i];
        if (!item) continue;
        bool show = QueryRedDot(item->redDotTypes, args);
        if (show == item->isShowRedDot) continue;
        item->RefreshRedDot(show);
        // Set after the redraw, so RefreshRedDot can still read the previous state.
        item->isShowRedDot = show;
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::RedDotModule)
