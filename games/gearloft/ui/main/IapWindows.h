#pragma once
// The two small windows of a store operation, both above every ordinary window:
// IapLoadingUI spins while a purchase or restore is with the store; IapUnFinishUI asks what to
// do about an unfinished order of the product about to be bought and answers the purchase
// procedure once (0 confirm, 1 decline). The purchase controller opens and closes them.
//
//   ui->Open("Proj_Gearloft.UI", "IapUnFinishUI", {engine::Action<int32_t>(onAnswer)});
#include <cstdint>

#include "engine/signal/Func.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class IapLoadingUI : public GameFrame::BaseUI {
public:
    IapLoadingUI() { UINode = GameFrame::EUINode::UIAlert; }

    engine::Ref<engine::UI::Image> imgLoading;
    engine::Tween tweener;

    void InitializeComponent() override;
    void Dispose() override;

    REFLECT(IapLoadingUI, "Proj_Gearloft.UI.IapLoadingUI", GameFrame::BaseUI)
};

class IapUnFinishUI : public GameFrame::BaseUI {
public:
    IapUnFinishUI() { UINode = GameFrame::EUINode::UIAlert; }

    engine::Ref<engine::UI::Button> btn_Ok, btn_No;
    engine::Action<int32_t> callBack;

    void InitializeComponent() override;
    void btn_Ok_Click() { Answer(0); }
    void btn_No_Click() { Answer(1); }

    REFLECT(IapUnFinishUI, "Proj_Gearloft.UI.IapUnFinishUI", GameFrame::BaseUI)

private:
    void Answer(int32_t choice);
    bool answered_ = false;
};

}  // namespace Proj_Gearloft::UI
