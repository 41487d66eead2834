/*
 * Runs a loading spinner that turns until its window is disposed, and a two-button question whose
 * answer goes to the callback passed as the window's first argument. The buttons hold the window
 * weakly, so a tap after it is gone does nothing.
 */
#include "games/gearloft/ui/main/IapWindows.h"

#include "framework/kernel/log/CLog.h"

namespace Proj_Gearloft::UI {

void IapLoadingUI::InitializeComponent() {
    imgLoading = Get<engine::UI::Image>("imgLoading");
    if (!imgLoading) {
        GameFrame::CLog::Error("IapLoadingUI: 没有找到 imgLoading");
        return;
    }
    tweener = engine::Tween::LocalRotate(imgLoading->transform(), engine::Vector3(0, 180, 360), 2.5f,
                                         engine::RotateMode::FastBeyond360)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Restart);
}

void IapLoadingUI::Dispose() {
    // The spin repeats without end (-1 loops), so it never finishes by itself and has to be
    // stopped before the window goes.
    tweener.Kill();
    BaseUI::Dispose();
}

void IapUnFinishUI::InitializeComponent() {
    callBack = GetArg<engine::Action<int32_t>>(0);
    btn_Ok = Get<engine::UI::Button>("btn_Ok");
    btn_No = Get<engine::UI::Button>("btn_No");
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, int32_t choice) {
        if (!button) return;
        button->onClick += [weak, choice] {
            if (auto self = std::static_pointer_cast<IapUnFinishUI>(weak.lock())) self->Answer(choice);
        };
    };
    bind(btn_Ok, 0);
    bind(btn_No, 1);
}

void IapUnFinishUI::Answer(int32_t choice) {
    // One answer per window: a second tap while it closes is ignored.
    if (answered_) return;
    // Set before the callback runs, so a second answer arriving from inside it is ignored too.
    answered_ = true;
    if (engine::Action<int32_t> answer = callBack) answer(choice);
    CloseSelf();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::IapLoadingUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::IapUnFinishUI)
