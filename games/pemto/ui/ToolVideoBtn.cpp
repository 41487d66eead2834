/*
 * Links a tool button's two video events through awaitingResult: a playable click sets it, the
 * next result uses it up.
 */
#include "games/pemto/ui/ToolVideoBtn.h"

#include "games/pemto/logic/Ball.h"
#include "games/pemto/ui/UIHelpers.h"

namespace Proj_pemto {

void BindToolVideo(const engine::Ref<ToolVideoBtn>& button) {
    if (!button) return;
    // The button stores these callbacks, so a strong reference inside them would keep it alive
    // forever.
    std::weak_ptr<engine::Object> weak = button->weak_from_this();
    button->AddVideoBtnEvent([weak](bool canPlay) {
        if (auto self = std::dynamic_pointer_cast<ToolVideoBtn>(weak.lock()); self && canPlay) self->awaitingResult = true;
    });
    button->AddVideoPlayCallBack([weak](bool watched) {
        auto self = std::dynamic_pointer_cast<ToolVideoBtn>(weak.lock());
        if (!self || !self->awaitingResult) return;
        // Cleared before the watched test, so an aborted video uses up its click too.
        self->awaitingResult = false;
        if (!watched) return;
        if (auto* launcher = UI::Launcher()) launcher->SetToolBall(self->ballType);
    });
}

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::ToolVideoBtn)
