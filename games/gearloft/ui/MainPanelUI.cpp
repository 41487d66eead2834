#include "games/gearloft/ui/MainPanelUI.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/GlobalEventType.h"

namespace Proj_Gearloft::UI {

MainPanelUI::MainPanelUI() { UINode = GameFrame::EUINode::UIPopup; }

void MainPanelUI::InitializeComponent() {
    btnStart_ = Get<engine::UI::Button>("btnStart");
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnStart_) {
        btnStart_->onClick += [weak] {
            if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->OnStartClick();
        };
    }
}

void MainPanelUI::OnStartClick() {
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainPanel_StartGame, engine::BoxArray{engine::Box(true)});
    CloseSelf();
}

}  // namespace Proj_Gearloft::UI
