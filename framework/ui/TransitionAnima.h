#pragma once
// TransitionAnima: the full-screen transition curtain on a persistent object. Here in its
// least form: the curtain switches state at once (no animation yet) and then calls back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/signal/Action.h"

namespace GameFrame {

class TransitionAnima : public engine::Behaviour {
public:
    static engine::Ref<TransitionAnima> I();

    // Switches to hidden (when not hidden already), then calls onDone.
    void Hide(const engine::Action<>& onDone);
    void Show(const engine::Action<>& onDone);
    bool IsHidden() const { return hidden_; }

    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline engine::Ref<TransitionAnima> instance_;
    bool hidden_ = true;
};

}  // namespace GameFrame
