#include "games/brov3d/ui/Brov3D_Windows.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/ui/GameUIMgr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

void Brov3D_LoadUI::FillFullProgress(float t) {
    auto bar = Get<engine::UI::Image>("Img_Progress");
    std::weak_ptr<BaseUI> weak = shared_from_this();
    auto close = [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    if (!bar) {
        engine::Tween::DelayedCall(t, close);
        return;
    }
    engine::Tween::FillAmount(bar, 1.0f, t).OnComplete(close);
}

void Brov3D_GuideUI::InitializeComponent() {
    using Targets = std::vector<engine::Ref<engine::GameObject>>;
    targets = GetArg<Targets>(0);
    tipKey = GetArg<std::string>(1);
    MsgDispatcher::AddEventListener(GlobalEventType::GameUIAndLogic::ClickBlock,
                                    MsgDispatcher::EventHandler(this, &Brov3D_GuideUI::OnClickBlock));
    std::weak_ptr<BaseUI> weak = shared_from_this();
    for (const auto& target : targets) {
        if (!target) continue;
        if (auto button = target->GetComponent<engine::UI::Button>();
            button && !target->GetComponent<Block>()) {
            engine::Ref<engine::GameObject> go = target;
            button->onClick += [weak, go] {
                if (auto self = std::dynamic_pointer_cast<Brov3D_GuideUI>(weak.lock()))
                    self->OnTargetTapped(go);
            };
        }
    }
}

void Brov3D_GuideUI::CloseBefore() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::GameUIAndLogic::ClickBlock,
                                       MsgDispatcher::EventHandler(this, &Brov3D_GuideUI::OnClickBlock));
}

void Brov3D_GuideUI::OnClickBlock(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    const auto* block = (*args)[0].TryGet<engine::Ref<Block>>();
    if (block && *block) OnTargetTapped((*block)->gameObject());
}

void Brov3D_GuideUI::OnTargetTapped(const engine::Ref<engine::GameObject>& target) {
    if (done_) return;
    auto it = std::find(targets.begin(), targets.end(), target);
    if (it == targets.end()) return;
    targets.erase(it);
    bool remaining = std::any_of(targets.begin(), targets.end(), [](const auto& t) { return bool(t); });
    if (remaining) return;
    done_ = true;
    CLog::Log("引导完成");
    CloseSelf();
    GuideCtr::I().RemoveGameUIGuideCanvas();
    GuideCtr::I().OverGuide();
}

void Brov3D_ReviveUI::OnVideoWatched(bool completed) {
    if (!completed) return;
    ADCtr::I().ReportEvent("game_revive");
    CloseSelf();
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::ADRevive);
}

void Brov3D_ReviveUI::Skip() {
    GameUIMgr::I().ClearReviveOffer();
    CloseSelf();
    GameUIMgr::I().openedWindows.push_back("Brov3D_FailUI");
}

}  // namespace Proj_Brov3D
