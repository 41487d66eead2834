#pragma once
// HintPointCondition: decides whether the red dot of one UI node shows. It listens to the
// message keys of its monitor row, keeps the value last computed per key, takes the largest as
// its value, asks the hint controller to re-check its element and announces the value under
// the node's name. Subclasses replace the evaluation (ConditionChange) with a test of the
// game's state; the plain class reads a number carried in the message.
//
// Conditions are made by class name through HintConditionRegistry, always as shared objects
// (Create), because their handlers and the re-check outlive the call that made them:
//
//   auto c = HintConditionRegistry::Create("TravelHintCondition", row, 0, {});
//   c->OnDispose();   // unsubscribes
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/module/ModuleOpenData.h"

namespace Proj_Gearloft {

class HintPointCondition : public std::enable_shared_from_this<HintPointCondition> {
public:
    using Row = std::shared_ptr<UIMonitorConfigConfig>;
    using Handler = std::function<void(const engine::BoxArray&)>;

    HintPointCondition(Row config, int32_t guid, engine::Box param);
    virtual ~HintPointCondition() = default;
    HintPointCondition(const HintPointCondition&) = delete;
    HintPointCondition& operator=(const HintPointCondition&) = delete;

    int32_t condition = 0;
    Row config;
    std::vector<GameFrame::MsgDispatcher::EventHandler> handleList;
    std::vector<Handler> actions;
    tsl::ordered_map<std::string, int32_t> conditionDic;
    engine::Box param;
    int32_t guid = 0;
    std::shared_ptr<Module::ModuleOpenItemData> moduleData;

    // The registry name of the class (the name the controller makes more of).
    virtual std::string ClassName() const { return "HintPointCondition"; }
    virtual void RegisteredEvents();
    // Computes `condition` from a payload (the sent elements followed by the key).
    virtual void ConditionChange(const engine::BoxArray& arg);

    // One arrived message: evaluate, store under its key, reduce, re-check, announce.
    void TipsEvent(const engine::BoxArray& arg);
    void ChangeConditionDic(int32_t condit, const std::string& strKey);
    void OnDispose();
    // The module-open key of this node ("Module_OpenHintPoint" + module id), empty without a module.
    std::string ModuleOpenKey() const;
    int32_t NodeId() const { return config ? config->nodeId : 0; }

    // Second phase of construction: subscribe, then the class's evaluation at creation.
    void Setup();

protected:
    enum class AtCreation { None, FirstKey, AllKeys, Custom };
    virtual AtCreation EvaluateAtCreation() const { return AtCreation::None; }
    virtual void EvaluateCustom() {}
    // Binds one handler to one key; `handleList` keeps it for unsubscribing.
    void Subscribe(const std::string& key, const Handler& action);
    // Waits for the controller's re-check of this node's element.
    engine::Task<> ReCheck() const;
    static engine::Task<> TipsEventRoutine(std::shared_ptr<HintPointCondition> self, engine::BoxArray arg);

    std::vector<std::string> subscribedKeys_;
    bool disposed_ = false;
};

class HintConditionRegistry {
public:
    using Factory = std::function<std::shared_ptr<HintPointCondition>(HintPointCondition::Row, int32_t, engine::Box)>;

    static void Register(const std::string& className, Factory factory);
    template <class T>
    static void Register(const std::string& className) {
        Register(className, [](HintPointCondition::Row row, int32_t guid, engine::Box param) {
            return std::static_pointer_cast<HintPointCondition>(std::make_shared<T>(std::move(row), guid, std::move(param)));
        });
    }
    // A set-up condition of the named class; none (logged) for an unknown name.
    static std::shared_ptr<HintPointCondition> Create(const std::string& className, HintPointCondition::Row row,
                                                      int32_t guid, engine::Box param);
    static bool IsRegistered(const std::string& className);
};

}  // namespace Proj_Gearloft
