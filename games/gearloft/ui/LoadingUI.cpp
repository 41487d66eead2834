#include "games/gearloft/ui/LoadingUI.h"

#include "engine/core/Time.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/GlobalEventType.h"

namespace Proj_Gearloft::UI {

using GameFrame::MsgDispatcher;

LoadingUI::LoadingUI() { UINode = GameFrame::EUINode::UIStory; }

void LoadingUI::InitializeComponent() {
    imgProgress_ = Get<engine::UI::Image>("imgProgress");
    Apply();
    MsgDispatcher::AddEventListener(GlobalEventType::Logic_LoadingProgress, MsgDispatcher::EventHandler(this, &LoadingUI::OnProgress));
    subscribed_ = true;
    lastProgressAt_ = engine::Time::realtimeSinceStartup();
    (void)TimeoutRoutine();
}

engine::Task<> LoadingUI::TimeoutRoutine() {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    while (true) {
        co_await engine::Yield();
        auto self = std::static_pointer_cast<LoadingUI>(weak.lock());
        if (!self || !self->subscribed_) co_return;
        if (!self->tween_.IsActive() && engine::Time::realtimeSinceStartup() - self->lastProgressAt_ > kTimeoutSeconds) {
            GameFrame::CLog::Warning("LoadingUI: 加载进度超时，关闭加载界面");
            self->CloseSelf();
            co_return;
        }
    }
}

void LoadingUI::Dispose() {
    if (subscribed_) {
        MsgDispatcher::RemoveEventListener(GlobalEventType::Logic_LoadingProgress,
                                           MsgDispatcher::EventHandler(this, &LoadingUI::OnProgress));
        subscribed_ = false;
    }
    tween_.Kill();
    BaseUI::Dispose();
}

void LoadingUI::Apply() {
    if (imgProgress_) imgProgress_->SetFillAmount(progress_ > 1.0f ? 1.0f : progress_);
}

void LoadingUI::OnProgress(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    float target = 0;
    if (!(*args)[0].TryConvert(target)) return;
    lastProgressAt_ = engine::Time::realtimeSinceStartup();
    if (target < progress_) {
        progress_ = target;
        Apply();
        return;
    }
    tween_.Kill();
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tween_ = engine::Tween::To<float>(
                 [weak, this] { return weak.lock() ? progress_ : 0.0f; },
                 [weak, this](float value) {
                     if (!weak.lock()) return;
                     progress_ = value;
                     Apply();
                 },
                 target, kAnimSeconds)
                 .SetUpdate(true)
                 .OnComplete([weak] {
                     if (auto self = weak.lock()) self->CloseSelf();
                 });
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::LoadingUI)
