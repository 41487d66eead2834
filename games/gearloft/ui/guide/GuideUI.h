#pragma once
// GuideUI: the tutorial's overlay: a dialog box whose text is typed out, a focus image placed on
// the point the step is about, and a full-screen touch layer for steps that end on any touch.
// The guide opens it and fills it (Refresh with the step and the focus point).
// While a window the player opened covers the floor object a step points at (the car choice a
// stall's tap opens), the overlay steps aside: the dim, the dialog and the hand are hidden and a
// stall the step lifted above the windows goes back below them; all return once it is uncovered.
#include <functional>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/meta/GuideSystem.h"

namespace Proj_Gearloft::UI {

class GuideUI : public GameFrame::BaseUI, public IGuideDialog {
public:
    GuideUI();

    std::shared_ptr<GuideData> presentGuideData;
    engine::Tween tweener;
    engine::Ref<engine::RectTransform> DialogBox;
    engine::Ref<engine::UI::Text> txtDialog;
    engine::Ref<engine::RectTransform> ImgFocus;
    engine::Ref<engine::GameObject> clickEveryWhere;

    void InitializeComponent() override;
    void Refresh() override {}
    void Refresh(const std::shared_ptr<GuideData>& step, engine::Vector2 focus) override;

    // The tip controller's finger over two stalls (filled by the windows that own it).
    // Installed by InstallGuideHooks.
    static inline GameFrame::Hook<void(int32_t first, int32_t second, bool isTop)> showStallFingerAnima{
        "GuideUI::showStallFingerAnima", "Proj_Gearloft"};
    // The step whose focus image gives way to the finger over stalls 1 and 2.
    static constexpr int32_t kStallFingerStep = 10;

    REFLECT(GuideUI, "Proj_Gearloft.UI.GuideUI", GameFrame::BaseUI)

protected:
    void CloseBefore() override;

private:
    static engine::Routine WatchCover(std::weak_ptr<GuideUI> weak);
    // Whether a window takes the taps where the hand points at the step's floor object.
    bool FloorTargetCovered() const;
    void SetCovered(bool covered);

    bool covered_ = false;
    bool watching_ = false;
};

}  // namespace Proj_Gearloft::UI
