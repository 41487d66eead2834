/*
 * Turns progress messages into a gliding bar and closes its window when a glide runs to its end.
 * InitializeComponent finds the widgets and subscribes, LoadingProgress replaces the running tween
 * at each value, and Dispose undoes both. ProcedureStarGame sends the values and waits for this
 * window to disappear.
 */
#include "games/gearloft/ui/LoadingUI.h"

#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Gearloft::UI {

using GameFrame::MsgDispatcher;

LoadingUI::LoadingUI() { UINode = GameFrame::EUINode::UIStory; }

void LoadingUI::InitializeComponent() {
    progress = Get<engine::UI::Slider>("progress");
    imgLogo_ver = Get<engine::UI::Image>("imgLogo_ver");
    imgLogo = Get<engine::UI::Image>("imgLogo");
    imgLogoEn = Get<engine::UI::Image>("imgLogoEn");
    GameFrame::CLog::Log("------------------------加载loadingUI----------------------------");
    MsgDispatcher::AddEventListener(GlobalEventType::Logic_LoadingProgress,
                                    MsgDispatcher::EventHandler(this, &LoadingUI::LoadingProgress));
    subscribed_ = true;
    if (imgLogo) imgLogo->gameObject()->SetActive(true);
    if (imgLogo_ver) imgLogo_ver->gameObject()->SetActive(false);
    SetBar(0);
}

void LoadingUI::Dispose() {
    // Limits the report and the unsubscription to a window that was initialised, and to one time
    // if Dispose is called again.
    if (subscribed_) {
        if (auto report = PLXSDK::ReportManager::Instance()) report->ReportGameStartTimes();
        MsgDispatcher::RemoveEventListener(GlobalEventType::Logic_LoadingProgress,
                                           MsgDispatcher::EventHandler(this, &LoadingUI::LoadingProgress));
        subscribed_ = false;
    }
    tweener.Kill();
    BaseUI::Dispose();
}

// Without a slider the last value set stands in, so the glide still runs and closes the window.
float LoadingUI::Progress() const { return progress ? progress->value() : value_; }

void LoadingUI::SetBar(float value) {
    value_ = value;
    if (progress) progress->SetValue(value);
}

void LoadingUI::LoadingProgress(const engine::BoxArray* args) {
    float v = 0;
    if (!args || args->empty() || !(*args)[0].TryConvert(v)) {
        GameFrame::CLog::Error("LoadingUI: Logic_LoadingProgress without a number");
        return;
    }
    // With the bar at 0.6, a value of 0.4 drops it to 0.4 at once, so a glide never runs
    // backwards.
    if (v < Progress()) SetBar(v);
    // Retargeted from where the bar is now; each new value restarts the 0.3 s to closing.
    tweener.Kill();
    // The tween's callbacks hold no ownership of the window; each one locks this pointer before it
    // touches the window.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    tweener = engine::Tween::To<float>(
                  [weak, this] { return weak.lock() ? Progress() : 0.0f; },
                  [weak, this](float value) {
                      if (weak.lock()) SetBar(value);
                  },
                  v, kAnimSeconds)
                  .SetUpdate(true)
                  .OnComplete([weak] {
                      // The locked pointer keeps the window alive until CloseSelf returns.
                      if (auto self = weak.lock()) self->CloseSelf();
                  });
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::LoadingUI)
