#include "games/dwpuzzle/ui/GuideUI.h"

#include "games/dwpuzzle/UtilityHelper.h"
#include "games/dwpuzzle/ui/UIHelpers.h"

namespace DwPuzzle {

GuideUI::GuideUI() { UINode = GameFrame::EUINode::UIWindow; }

void GuideUI::InitializeComponent() {
    if (auto go = Get("imgHand")) imgHand = go->transform().As<engine::RectTransform>();
}

void GuideUI::Awake() {
    target = GetArg<engine::Ref<engine::GameObject>>(0);
    if (imgHand) SetShown(imgHand->gameObject(), false);
}

void GuideUI::OpenLater() { RefreshGuideHandPos(); }

void GuideUI::RefreshGuideHandPos() {
    if (!imgHand || !target) return;
    auto parent = imgHand->parent().As<engine::RectTransform>();
    // The fingertip points up at the middle of the cup's lower edge as the cup is drawn, whatever
    // the board's scale.
    engine::Vector3 at = target->transform()->position();
    if (auto targetRect = target->transform().As<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        targetRect->GetWorldCorners(corners);
        at = (corners[0] + corners[3]) * 0.5f;
    }
    imgHand->SetAnchoredPosition(UtilityHelper::WorldPosToUIPos(at, parent));
    SetShown(imgHand->gameObject(), true);
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::GuideUI)
