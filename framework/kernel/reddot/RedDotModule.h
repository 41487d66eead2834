#pragma once
// RedDotModule: the red-dot framework module (priority 25). Trigger classes are declared
// once by the game code; at Start the module creates one instance of each trigger declared
// for the running game. Badges register on creation; NotifyAll(type) asks the triggers
// again and redraws the badges of that type whose state changed.
//
//   inline const bool mailTriggerDeclared =
//       GameFrame::RedDotModule::DeclareTrigger<MailTrigger>({"Proj_pemto", 3});
//   GameFrameEntry::GetModule<RedDotModule>()->NotifyAll(3);
#include <cstdint>
#include <map>
#include <type_traits>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/reddot/RedDotArgsBase.h"
#include "framework/kernel/reddot/RedDotItemBase.h"
#include "framework/kernel/reddot/RedDotTrigger.h"
#include "framework/kernel/reddot/RedDotTriggerBase.h"

namespace GameFrame {

class RedDotModule : public GameFrameModule {
public:
    struct Declaration {
        const engine::TypeInfo* type;
        RedDotTrigger trigger;
    };

    int Priority() const override { return ModulePriority::RedDotModule; }
    void Init() override;
    // Creates the triggers declared for AppSetting::MineGameName(), in declaration order.
    void Start() override;
    void Update(float, float) override {}
    void Shutdown() override {}

    // Declares T (reflected, deriving RedDotTriggerBase) a trigger; a second declaration of T
    // is ignored. Returns true so it can initialise a static.
    template <class T>
    static bool DeclareTrigger(RedDotTrigger trigger) {
        static_assert(std::is_base_of_v<RedDotTriggerBase, T>, "a red-dot trigger derives RedDotTriggerBase");
        return DeclareTrigger(engine::TypeOf<T>(), std::move(trigger));
    }
    static bool DeclareTrigger(const engine::TypeInfo& type, RedDotTrigger trigger);
    static const std::vector<Declaration>& Declarations() { return DeclarationList(); }

    // Re-evaluates the badges registered for the type; `args` (may be null) goes to the
    // triggers of all of each badge's types.
    void NotifyAll(int32_t redDotType, const RedDotArgsBase* args = nullptr);

    void RegisterItem(int32_t redDotType, const engine::Ref<RedDotItemBase>& item);
    void RegisterItem(const std::vector<int32_t>& redDotTypes, const engine::Ref<RedDotItemBase>& item);
    // Removes every registration of the item, under every type.
    void UnregisterItem(const RedDotItemBase* item);
    bool QueryRedDot(int32_t redDotType, const RedDotArgsBase* args) const;
    // True at the first type whose trigger says yes; false for an empty list.
    bool QueryRedDot(const std::vector<int32_t>& redDotTypes, const RedDotArgsBase* args) const;

    const std::map<int32_t, std::shared_ptr<RedDotTriggerBase>>& redDotTriggers() const { return redDotTriggers_; }
    const tsl::ordered_map<int32_t, std::vector<engine::Ref<RedDotItemBase>>>& redDotItems() const {
        return redDotItems_;
    }

    REFLECT(RedDotModule, "GameFrame.RedDotModule", GameFrameModule)

private:
    static std::vector<Declaration>& DeclarationList();

    std::map<int32_t, std::shared_ptr<RedDotTriggerBase>> redDotTriggers_;
    tsl::ordered_map<int32_t, std::vector<engine::Ref<RedDotItemBase>>> redDotItems_;
};

}  // namespace GameFrame
