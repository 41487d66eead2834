#pragma once
// TipTextUI: the toast window. Each pushed text is a copy of the template "objTip" that fades
// in, stays and fades out; toasts stack upwards one template height apart, the newest lowest,
// and a fourth toast starts the removal of the oldest.
#include <deque>
#include <string>

#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/ui/floor/TipControl.h"

namespace Proj_Gearloft::UI {

class TipTextUI : public GameFrame::BaseUI {
public:
    TipTextUI() { UINode = GameFrame::EUINode::UITip; }

    TipAnima tipAnimaIn = TipAnima::TipAnima_Alpha, tipAnimaOut = TipAnima::TipAnima_Alpha;
    float animaInTime = 0.3f;
    float animaOutTime = 0.1f;
    float animaStayTime = 1.5f;
    std::deque<engine::Ref<engine::GameObject>> tipObjs;
    engine::Ref<engine::UI::Canvas> canvas;
    engine::Ref<engine::UI::Text> textTip;
    engine::Ref<engine::UI::Image> objTip;

    void InitializeComponent() override;
    void Dispose() override;
    void PushTip(const std::string& str);

    REFLECT(TipTextUI, "Proj_Gearloft.UI.TipTextUI", GameFrame::BaseUI)

private:
    engine::Task<> TipUIUpdate(engine::Ref<engine::GameObject> obj);
    engine::Task<> PopTip(engine::Ref<engine::GameObject> obj);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft::UI
