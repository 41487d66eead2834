#pragma once
// UIFormHelper: makes and destroys the copies of window objects that the object pools hold.
#include "engine/core/GameObject.h"

namespace GameFrame {

class UIFormHelper {
public:
    // A new copy of the object; none (logged) when there is no object.
    static engine::Ref<engine::GameObject> InstantiateUIForm(const engine::Ref<engine::GameObject>& uiFormAsset);
    // Destroys the instance; the asset is not used.
    static void ReleaseUIForm(const engine::Ref<engine::GameObject>& uiFormAsset,
                              const engine::Ref<engine::GameObject>& uiFormInstance);
};

}  // namespace GameFrame
