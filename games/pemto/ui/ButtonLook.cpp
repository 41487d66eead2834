/*
 * Dresses a button once, when it wakes: first the sliced background on its own image, then an icon
 * child centred vertically and shifted sideways by iconX. An empty name leaves out that part.
 */
#include "games/pemto/ui/ButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "framework/ui/widgets/UIExtension.h"

namespace Proj_pemto::UI {

void ButtonLook::Awake() {
    if (auto image = GetComponent<engine::UI::Image>(); image && !shape.empty()) {
        image->type = engine::UI::Image::Type::Sliced;
        GameFrame::UIExtension::SetSprite(image, shape, "PublickBtn", false);
    }
    // An existing "_icon" child is kept, so a second one is not stacked on it.
    if (icon.empty() || transform()->Find("_icon")) return;
    auto go = engine::GameObject::CreateUI("_icon", transform());
    auto rect = go->transform().As<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(engine::Vector2(iconSize, iconSize));
    rect->SetAnchoredPosition(engine::Vector2(iconX, 0));
    // Behind the label: the icon is the first child.
    go->transform()->SetSiblingIndex(0);
    auto picture = go->AddComponent<engine::UI::Image>();
    // Keeps the icon from taking the touches meant for the button.
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    GameFrame::UIExtension::SetSprite(picture, icon, "PublickIcon", false);
}

}  // namespace Proj_pemto::UI

REFLECT_DEFINE(::Proj_pemto::UI::ButtonLook)
