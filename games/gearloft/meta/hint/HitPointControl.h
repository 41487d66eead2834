#pragma once
// HitPointControl: ties UI elements to hint conditions and shows or hides their red dots.
// A window attaches a hint point to an element (HintPointExtend::AttachHintEvent); the
// element's object name gives its UI node, the node's registered condition (or a new one of
// the same class for another hint id) is evaluated and the dot is created under the element or
// removed. Conditions re-check their element when their messages arrive.
//
//   HitPointControl::I().PreRegisterCondition();   // at game start, the function-bar nodes
//   HitPointControl::I().RegisterCondition();      // once the game scene is loaded
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/meta/hint/HintPointCondition.h"

namespace Proj_Gearloft {

class HitPointControl : public GearloftControl<HitPointControl> {
public:
    using Element = engine::Ref<engine::GameObject>;
    // Elements are compared by object identity; a destroyed element keeps its key.
    using ElementKey = const engine::GameObject*;
    using Conditions = tsl::ordered_map<int32_t, std::shared_ptr<HintPointCondition>>;

    tsl::ordered_map<int32_t, std::shared_ptr<HintPointCondition>> conditionDic;
    tsl::ordered_map<ElementKey, Conditions> hintPointEventMapping;
    tsl::ordered_map<std::string, Element> buttonDic;
    tsl::ordered_map<ElementKey, tsl::ordered_map<int32_t, bool>> hintCacheDic;
    const std::vector<std::string> hintPointName{"HintPoint(Clone)", "hintPointScene(Clone)", "TagHintPoint(Clone)",
                                                 "bubbleItem(Clone)"};
    const std::string concat = "_";
    std::string nodeGuidStr;

    void OnInit() override;
    void OnDispose() override;

    void PreRegisterCondition();
    void RegisterCondition();
    void AttachHintPoint(const Element& thisButton, int32_t guid, const engine::Box& param = {});
    void RemoveHintEvent(const Element& thisButton, int32_t guid);
    // Evaluates one element; started without being awaited.
    void CheckHintCount(const Element& thisButton, int32_t guid);
    // Evaluates the element registered under "<nodeId>_<guid>"; nothing when none is or it is gone.
    engine::Task<> CheckHintCount(int32_t nodeId, int32_t guid);
    engine::Task<> CreateHintPoint(Element button, int32_t guid, std::shared_ptr<UIMonitorConfigConfig> config);
    void RemoveHintPoint(const Element& button, int32_t guid);

    // Loads a red-dot template by its asset path from the bundles; installed by InstallHooks().
    static inline GameFrame::Hook<engine::Task<Element>(const std::string& hintStyle)> loadTemplate{
        "HitPointControl::loadTemplate", "Proj_Gearloft"};
    // Registers the hint behaviours and condition classes by name (once).
    static void Install();
    // Makes the hint controller the target of HintPointExtend and fills loadTemplate (every
    // time the game starts).
    static void InstallHooks();

private:
    void Register(int32_t nodeId, const std::string& className);
    engine::Task<> Evaluate(Element element, int32_t guid, int32_t nodeId);
    std::string Key(int32_t nodeId, int32_t guid) const;
    static int32_t ModuleOf(int32_t nodeId);
    static std::shared_ptr<UIMonitorConfigConfig> MonitorRow(int32_t nodeId);
    int32_t NodeOf(const Element& element, bool logMissing) const;
};

}  // namespace Proj_Gearloft
