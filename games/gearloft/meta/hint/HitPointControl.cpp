/*
 * Connects UI elements to hint conditions and keeps a dot under each element whose conditions
 * count at least one. Registration fills conditionDic by node id; attaching resolves an element's
 * node through its object name, picks or creates a condition and evaluates it at once. Evaluation
 * sums the condition counts, subject to module state, and ends in creating or removing the dot.
 * Creation waits for a template to load, so hintCacheDic records which dots are wanted and is
 * checked again after the wait. Registration has to come before attaching for a node to get its
 * own condition class.
 */
#include "games/gearloft/meta/hint/HitPointControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/meta/hint/UIMonitorId.h"
#include "games/gearloft/core/hint/HintPointMono.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/hint/HintConditions.h"
#include "games/gearloft/meta/hint/TipsBubble.h"

namespace Proj_Gearloft {

using GameFrame::CLog;

// Registers the names that Register and CreateHintPoint later look up, so it has to run before
// either is used.
void HitPointControl::Install() {
    RegisterHintConditions();
    TipsBubble::RegisterHintBehaviours();
}

// The lambdas ask for the controller when they are called instead of capturing it, so they reach
// whichever instance is current at that moment.
void HitPointControl::InstallHooks() {
    loadTemplate = [](const std::string& hintStyle) { return GameFrame::LoadHelper::LoadAsset<engine::GameObject>(hintStyle); };
    HintPointExtend::attachTarget = [](const Element& element, int32_t guid, const engine::Box& param) {
        HitPointControl::I().AttachHintPoint(element, guid, param);
    };
    HintPointExtend::removeTarget = [](const Element& element, int32_t guid) {
        HitPointControl::I().RemoveHintEvent(element, guid);
    };
}

void HitPointControl::OnInit() {
    conditionDic.clear();
    hintPointEventMapping.clear();
    buttonDic.clear();
    hintCacheDic.clear();
}

// A condition attached with hint id 0 is the same object as the one in conditionDic, so both loops
// can reach it and its OnDispose has to tolerate a second call. The maps are cleared only after
// both loops have run.
void HitPointControl::OnDispose() {
    for (auto& [node, condition] : conditionDic) {
        if (condition) condition->OnDispose();
    }
    for (auto& [element, conditions] : hintPointEventMapping) {
        for (auto& [guid, condition] : conditions) {
            if (condition) condition->OnDispose();
        }
    }
    conditionDic.clear();
    hintPointEventMapping.clear();
    buttonDic.clear();
    hintCacheDic.clear();
    GearloftControl<HitPointControl>::OnDispose();
}

// Creates the node's shared condition with hint id 0 and no parameter. Registering a node again
// replaces its entry, while a failed creation leaves the existing entry as it was.
void HitPointControl::Register(int32_t nodeId, const std::string& className) {
    auto row = MonitorRow(nodeId);
    if (!row) {
        CLog::Error("UIMonitorConfig没有节点:" + std::to_string(nodeId));
        return;
    }
    if (auto condition = HintConditionRegistry::Create(className, row, 0, {})) conditionDic[nodeId] = condition;
}

// The strings are lookup keys for the condition registry, so their irregular spelling and case
// must match the registered names exactly.
void HitPointControl::PreRegisterCondition() {
    Register(UIMonitorId::Travel, "TravelHintCondition");
    Register(UIMonitorId::SevenDay, "SevenDayHintCondition");
    Register(UIMonitorId::DayReward, "DayRewardHintCondition");
    Register(UIMonitorId::Achievement, "AchievementHintCondition");
    Register(UIMonitorId::GoldSupply, "GoldSupplyHintCondition");
    Register(UIMonitorId::Treasure, "TreasureHintCondition");
    Register(UIMonitorId::DailyTask, "DailyTaskhintCondition");
    Register(UIMonitorId::AddupLogin, "AddupLoginHint");
}

// AttachHintPoint reads conditionDic only at the moment of attaching. An element attached before
// its node is registered here gets a plain HintPointCondition and keeps it until it is removed and
// attached again.
void HitPointControl::RegisterCondition() {
    Register(UIMonitorId::CuId, "CuHintCondition");
    Register(UIMonitorId::SilverId, "SliverHintCondition");
    Register(UIMonitorId::GoldId, "GoldHintCondition");
    Register(UIMonitorId::ScienceGold, "ScienceGoldHintCondition");
    Register(UIMonitorId::ScienceStock, "ScienceStockHintCondition");
    Register(UIMonitorId::ToggleATD, "HintPointCondition");
    // The loop relies on the nine toggle ids being consecutive and ascending.
    for (int32_t node = UIMonitorId::CarTypeToggle1; node <= UIMonitorId::CarTypeToggle9; ++node) Register(node, "CarTypeToggleHitCondition");
    Register(UIMonitorId::Sell, "SellHintCondition");
    Register(UIMonitorId::Port, "PortHintCondition");
    Register(UIMonitorId::CarShow, "CarShowHintCondition");
    Register(UIMonitorId::Rebuild, "RebuildHintCondition");
    Register(UIMonitorId::CarFetter, "CarFetterHintCondition");
    Register(UIMonitorId::CarTypeItem, "CarTypeItemCondition");
    Register(UIMonitorId::CarFetterItem, "CarFetterItemCondition");
    Register(UIMonitorId::CuOpenTen, "CuOpenTenCondition");
    Register(UIMonitorId::SliverOpenTen, "SliverOpenTenCondition");
    Register(UIMonitorId::GoldOpenTen, "GoldOpenTenCondition");
    Register(UIMonitorId::CuOpenN, "CuOpenNCondition");
    Register(UIMonitorId::SliverOpenN, "SliverOpenNcondition");
    Register(UIMonitorId::GoldOpenN, "GoldOpenNcondition");
}

// The separator keeps pairs apart that would otherwise join to the same digits: node 1 with hint
// 12 gives "1_12", node 11 with hint 2 gives "11_2".
std::string HitPointControl::Key(int32_t nodeId, int32_t guid) const {
    return std::to_string(nodeId) + concat + std::to_string(guid);
}

std::shared_ptr<UIMonitorConfigConfig> HitPointControl::MonitorRow(int32_t nodeId) {
    auto& rows = ConfigMgr::Instance().UIMonitorDic;
    auto found = rows.find(nodeId);
    return found == rows.end() ? nullptr : found->second;
}

// Returns 0 for a node that has no module mapping.
int32_t HitPointControl::ModuleOf(int32_t nodeId) {
    auto& mapping = ConfigMgr::Instance().uiNode_moduleIdMapping;
    auto found = mapping.find(nodeId);
    return found == mapping.end() ? 0 : found->second;
}

// The object name is the only link between an element and its node, so renaming an element in its
// prefab also needs a change in the node table. Returns -1 for an unknown name, which callers test
// as a negative id.
int32_t HitPointControl::NodeOf(const Element& element, bool logMissing) const {
    const std::string name = element ? element->name() : std::string();
    auto& mapping = ConfigMgr::Instance().uiNodeMapping;
    auto found = mapping.find(name);
    if (found == mapping.end()) {
        if (logMissing) CLog::Error("uinodeconfig表没找到节点" + name);
        return -1;
    }
    return found->second;
}

void HitPointControl::AttachHintPoint(const Element& thisButton, int32_t guid, const engine::Box& param) {
    if (!thisButton) return;
    ElementKey key = thisButton.get();
    auto mapped = hintPointEventMapping.find(key);
    // A second attach with the same element and hint id keeps the existing condition, ignores the
    // new parameter and only evaluates again.
    if (mapped != hintPointEventMapping.end() && mapped->second.contains(guid)) {
        CLog::Error(engine::cs::Format("请检查{0}{1}", thisButton->name(), guid));
        CheckHintCount(thisButton, guid);
        return;
    }
    const int32_t nodeId = NodeOf(thisButton, true);
    if (nodeId < 0) return;
    nodeGuidStr = Key(nodeId, guid);
    // The key holds node and hint id but not the element, so of two elements with the same name
    // and hint id the one attached last is found by the node-based CheckHintCount.
    buttonDic[nodeGuidStr] = thisButton;
    auto row = MonitorRow(nodeId);
    std::shared_ptr<HintPointCondition> condition;
    // Three cases: an unregistered node gets a new plain condition; a non-zero hint id gets its
    // own object of the registered class, carrying the parameter; hint id 0 shares the registered
    // object, and the parameter is not used.
    auto registered = conditionDic.find(nodeId);
    if (registered == conditionDic.end() || !registered->second) {
        condition = HintConditionRegistry::Create("HintPointCondition", row, guid, param);
    } else if (guid != 0) {
        condition = HintConditionRegistry::Create(registered->second->ClassName(), row, guid, param);
    } else {
        condition = registered->second;
    }
    // The condition must be stored before the check, because Evaluate finds it through this map.
    hintPointEventMapping[key][guid] = condition;
    CheckHintCount(thisButton, guid);
}

void HitPointControl::RemoveHintEvent(const Element& thisButton, int32_t guid) {
    if (!thisButton) return;
    ElementKey key = thisButton.get();
    auto mapped = hintPointEventMapping.find(key);
    if (mapped != hintPointEventMapping.end()) {
        // Iterators of tsl::ordered_map expose the mapped value as const; value() gives the
        // mutable access that erase needs.
        auto found = mapped.value().find(guid);
        if (found != mapped.value().end()) {
            if (found->second) found->second->OnDispose();
            mapped.value().erase(found);
        }
    }
    const int32_t nodeId = NodeOf(thisButton, true);
    if (nodeId < 0) return;
    buttonDic.erase(Key(nodeId, guid));
    // A template load still running for this element finds no entry when it resumes and ends
    // without creating a dot.
    hintCacheDic.erase(key);
}

// The name lookup stays silent here, since attaching has already logged an unknown name and this
// check can run often.
void HitPointControl::CheckHintCount(const Element& thisButton, int32_t guid) {
    if (!thisButton) return;
    (void)Evaluate(thisButton, guid, NodeOf(thisButton, false));
}

engine::Task<> HitPointControl::CheckHintCount(int32_t nodeId, int32_t guid) {
    auto found = buttonDic.find(Key(nodeId, guid));
    if (found == buttonDic.end() || !found->second) return engine::Task<>::Completed();
    return Evaluate(found->second, guid, nodeId);
}

// The element is taken by value so that the coroutine frame keeps its own reference while it is
// suspended.
engine::Task<> HitPointControl::Evaluate(Element element, int32_t guid, int32_t nodeId) {
    auto mapped = hintPointEventMapping.find(element.get());
    if (mapped == hintPointEventMapping.end()) co_return;
    // The copy shares ownership of the conditions, so changes to hintPointEventMapping cannot
    // invalidate the loop below.
    const Conditions conditions = mapped->second;
    int32_t value = 0;
    // Hint id 0 stands for the whole element and looks at all its conditions in attach order. Only
    // reaching 1 matters: with open modules and counts 0, 1 and 3 the sum goes 0, 1 and the loop
    // stops without reading the 3.
    if (guid == 0) {
        for (const auto& [id, condition] : conditions) {
            if (!condition) continue;
            auto module = Module::ModuleOpenControl::I().GetModuleData(ModuleOf(condition->NodeId()));
            if (!module) {
                // A node without module data is not gated, so its count is added as it is.
                value += condition->condition;
            } else if (module->state != Module::ModuleState::Open) {
                value = 0;
            } else {
                value += condition->condition;
                if (value >= 1) break;
            }
        }
    } else {
        // Any other hint id looks at its own condition alone. If its module is not open, the dot
        // is removed without reading the count.
        auto found = conditions.find(guid);
        if (found != conditions.end() && found->second) {
            auto module = Module::ModuleOpenControl::I().GetModuleData(ModuleOf(found->second->NodeId()));
            if (module && module->state != Module::ModuleState::Open) {
                RemoveHintPoint(element, guid);
                co_return;
            }
            value = found->second->condition;
        }
    }
    if (value < 1) {
        RemoveHintPoint(element, guid);
        co_return;
    }
    co_await CreateHintPoint(element, guid, MonitorRow(nodeId));
}

engine::Task<> HitPointControl::CreateHintPoint(Element button, int32_t guid,
                                                std::shared_ptr<UIMonitorConfigConfig> config) {
    if (!button || !config) co_return;
    ElementKey key = button.get();
    auto& cache = hintCacheDic[key];
    // A dot already wanted is not created again; the behaviours under the element that carry this
    // hint id refresh their content instead.
    auto cached = cache.find(guid);
    if (cached != cache.end() && cached->second) {
        for (auto& mono : button->GetComponentsInChildren<TipsBubble::HintPointMono>()) {
            if (mono && mono->guid == guid) mono->Refresh();
        }
        co_return;
    }
    // Set before the wait, so a second evaluation during the load takes the refresh path above and
    // does not start another load.
    cache[guid] = true;
    // Holds the controller alive across the wait, because its maps are read again afterwards.
    std::shared_ptr<HitPointControl> self = Shared();
    // Two awaits in one conditional expression make gcc 12 release the result twice; keep them apart.
    Element dotTemplate;
    if (!loadTemplate) {
        CLog::Error("hook HitPointControl::loadTemplate (Proj_Gearloft) is empty: no hint dot can load");
        co_return;
    }
    dotTemplate = co_await loadTemplate(config->hintStyle);
    // The element may have gone, or the dot been hidden again, while the template loaded.
    if (!button || !dotTemplate) co_return;
    // Looked up anew, because inserts and erases during the wait may have invalidated the earlier
    // reference and iterator.
    auto stillWanted = self->hintCacheDic.find(key);
    if (stillWanted == self->hintCacheDic.end()) co_return;
    auto entry = stillWanted->second.find(guid);
    if (entry == stillWanted->second.end() || !entry->second) co_return;
    Element dot = engine::GameObject::Instantiate(dotTemplate, button->transform(), false);
    if (!dot) co_return;
    if (auto rect = dot->GetComponent<engine::RectTransform>()) {
        // The clamp keeps the cast within the four edges: a hintType of 7 becomes 3, and -1
        // becomes 0.
        const auto edge = static_cast<engine::RectTransform::Edge>(std::clamp(config->hintType, 0, 3));
        rect->SetInsetAndSizeFromParentEdge(edge, 0.0f, rect->rect().width);
        const double x = config->offect.size() > 0 ? config->offect[0] : 0.0;
        const double y = config->offect.size() > 1 ? config->offect[1] : 0.0;
        // Applied after the inset call so that the row's offset decides the final position.
        rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
    // Missing entries keep their default: a scale list holding only 0.8 gives x 0.8 and y 1.0.
    const double sx = config->scale.size() > 0 ? config->scale[0] : 1.0;
    const double sy = config->scale.size() > 1 ? config->scale[1] : 1.0;
    dot->transform()->SetLocalScale(engine::Vector3(static_cast<float>(sx), static_cast<float>(sy), 0.0f));
    // A monoType of "MapBubbleMono" becomes "Proj_Gearloft.TipsBubble.MapBubbleMono", which must
    // match a registered name. Rows without a type show a plain dot.
    if (!config->monoType.empty()) {
        engine::Ref<engine::Component> added =
            engine::ComponentRegistry::Add(*dot, "Proj_Gearloft.TipsBubble." + config->monoType);
        if (auto mono = added.As<TipsBubble::HintPointMono>()) mono->Init(config, guid);
    }
}

void HitPointControl::RemoveHintPoint(const Element& button, int32_t guid) {
    if (!button) return;
    // Cleared even when no dot is present, which tells a load in progress to stop and lets the
    // next positive check create a new dot.
    hintCacheDic[button.get()][guid] = false;
    auto transform = button->transform();
    // Dots are recognised by the name an instantiated template carries, so a new template needs
    // its name added to hintPointName. At most one child is destroyed per call, searched by the
    // order of that list first and by child order second.
    for (const std::string& name : hintPointName) {
        for (int i = 0; i < transform->childCount(); ++i) {
            auto child = transform->GetChild(i);
            if (child && child->gameObject()->name() == name) {
                engine::Object::Destroy(child->gameObject());
                return;
            }
        }
    }
}

}  // namespace Proj_Gearloft
