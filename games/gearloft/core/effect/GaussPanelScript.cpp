/*
 * Ties a background image's blur to the life of the window it sits in. Start finds the window by
 * the parent's name and hooks its close action, then gives the image a private material;
 * CloseAction animates that material alone.
 */
#include "games/gearloft/core/effect/GaussPanelScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/player/PlayerControl.h"

namespace Proj_Gearloft::Gauss {

void GaussPanelScript::Start() {
    if (auto parentNode = transform()->parent()) {
        std::string name = parentNode->gameObject()->name();
        const std::string clone = "(Clone)";
        // An instantiated "BagUI(Clone)" has to be looked up as "BagUI".
        if (size_t at = name.find(clone); at != std::string::npos) name.erase(at, clone.size());
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
            if (auto window = ui->GetUI(name)) {
                baseUI = window;
                engine::Ref<GaussPanelScript> self = SelfRef<GaussPanelScript>();
                window->CloseAction = [self] {
                    if (self) self->CloseAction();
                };
            }
        }
    }
    auto blur = Player::PlayerControl::I().gaussMat;
    // The size is set on the shared material before it is copied, so the copy starts at full blur.
    if (blur) blur->SetFloat("_Size", kFullBlur);
    image = gameObject()->GetComponent<engine::UI::Image>();
    if (image && blur) image->material = engine::Material::Copy(*blur);
}

void GaussPanelScript::CloseAction() {
    // Nothing to fade if Start found no image or no blur material.
    if (!image || !image->material) return;
    engine::Ref<engine::Material> material = image->material;
    // The callbacks hold the material and not this component, so they never touch the component
    // after it is gone. The fade is linear: halfway, at 0.05 s, the size is 1.3.
    engine::Tween::To<float>([material] { return material ? material->GetFloat("_Size") : 0.0f; },
                             [material](float value) {
                                 if (material) material->SetFloat("_Size", value);
                             },
                             0.0f, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

}  // namespace Proj_Gearloft::Gauss

REFLECT_DEFINE(::Proj_Gearloft::Gauss::GaussPanelScript)
