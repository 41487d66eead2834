#pragma once
// RedDotTriggerBase: decides, for one red-dot type, whether its badge shows. The red-dot
// module creates one instance per declared trigger class (see RedDotModule::DeclareTrigger).
//
//   class MailTrigger : public GameFrame::RedDotTriggerBase {
//   public:
//       bool ShowRedDot(const GameFrame::RedDotArgsBase*) override { return MailControl::I().HasUnread(); }
//       REFLECT(MailTrigger, "Proj_pemto.MailTrigger", GameFrame::RedDotTriggerBase)
//   };
#include "engine/reflect/Reflect.h"
#include "framework/kernel/reddot/RedDotArgsBase.h"

namespace GameFrame {

class RedDotTriggerBase {
public:
    virtual ~RedDotTriggerBase() = default;

    // `args` may be null.
    virtual bool ShowRedDot(const RedDotArgsBase* /*args*/) { return false; }

    REFLECT_ROOT(RedDotTriggerBase, "GameFrame.RedDotTriggerBase")
};

}  // namespace GameFrame
