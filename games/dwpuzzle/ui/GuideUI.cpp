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
    engine::Vector2 local = UtilityHelper::WorldPosToUIPos(target->transform()->position(), parent);
    auto targetRect = target->transform().As<engine::RectTransform>();
    const float h = targetRect ? targetRect->rect().height : 0.0f;
    imgHand->SetAnchoredPosition(engine::Vector2(local.x, local.y - h));
    SetShown(imgHand->gameObject(), true);
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::GuideUI)
