#pragma once
// GaussPanelScript: gives a window's background image its own copy of the blur material and
// fades the blur out ("_Size" 2.6 to 0 in 0.1 s) when the window closes itself.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::Gauss {

class GaussPanelScript : public engine::Behaviour {
public:
    static constexpr float kFullBlur = 2.6f;

    std::weak_ptr<GameFrame::BaseUI> baseUI;
    engine::Ref<engine::UI::Image> image;

    void CloseAction();

    REFLECT_ROOT(GaussPanelScript, "Proj_Gearloft.Gauss.GaussPanelScript")

protected:
    void Start() override;
};

}  // namespace Proj_Gearloft::Gauss
