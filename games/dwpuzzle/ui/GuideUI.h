#pragma once
// GuideUI: the pointing hand drawn one target height below the guide's target.
#include "engine/core/GameObject.h"
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class GuideUI : public GameFrame::BaseUI {
public:
    GuideUI();
    void RefreshGuideHandPos();
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::RectTransform> imgHand;
    REFLECT(GuideUI, "DwPuzzle.UI.MainMenu.GuideUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
};

}  // namespace DwPuzzle
