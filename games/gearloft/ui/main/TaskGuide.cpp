/*
 * Routes a task type to the place where the player can work on it: a window is opened, a message
 * is sent or something on the map is flashed. SendTaskGuide starts the coroutine Run and drops its
 * handle; the StallLV and ResearchState branches are the ones that suspend, to wait for windows.
 * The active task is read once before the switch, and its Args1 serves as a stall id in the stall
 * branches and as a research key in ResearchState.
 */
#include "games/gearloft/ui/main/TaskGuide.h"

#include "engine/math/Color.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/module/ModuleOpenData.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/floor/UtilityUI.h"
#include "games/gearloft/ui/main/InvestUI.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/ui/main/SellUI.h"
#include "games/gearloft/world/MapControl.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/StallGroup.h"
#include "games/gearloft/world/plane/PlaneStates.h"

namespace Proj_Gearloft::UI {

namespace {

using namespace MainKit;

bool Locked(int32_t module) { return Module::ModuleOpenControl::GetShowTips(module); }

// Null for an unknown id and for an empty entry, so callers test the result before using it.
std::shared_ptr<IStallView> ViewOf(int32_t stallId) {
    auto& stalls = StallGroup::I().stallMonoDic;
    auto it = stalls.find(stallId);
    return it != stalls.end() && it->second ? it->second->view() : nullptr;
}

void Flash(int32_t stallId) {
    if (auto view = ViewOf(stallId)) view->StallFlash(engine::Color::yellow());
}

}  // namespace

// Stall 1 is returned without a check that it exists; ViewOf copes with that by giving null.
int32_t TaskGuide::StallOf(int32_t args1) {
    auto& stalls = StallGroup::I().stallMonoDic;
    return stalls.find(args1) != stalls.end() ? args1 : 1;
}

void TaskGuide::SendTaskGuide(ETask taskType) { (void)Run(taskType); }

engine::Task<> TaskGuide::Run(ETask taskType) {
    auto task = TaskSystemControl::I().ActiveTask();
    // Without an active task this is 0, which StallGetGain takes as all stalls and StallOf turns
    // into 1 unless a stall 0 exists.
    const int32_t args1 = task ? task->Args1() : 0;
    switch (taskType) {
        case ETask::CarShow:
        case ETask::Stock:
            if (!Locked(Module::ModuleOpenConst::CarShow)) Open("AutoShowUI");
            break;
        case ETask::ReBuild:
            if (!Locked(Module::ModuleOpenConst::Removal)) MapControl::I().ShowRebuildUI();
            break;
        case ETask::Sell:
            if (Locked(Module::ModuleOpenConst::Sell)) break;
            // A sell window that already exists is reused through OpenSellUI instead of being
            // opened again by name.
            if (auto sell = Windows() ? Windows()->GetUI<SellUI>() : nullptr) {
                sell->OpenSellUI();
            } else {
                Open("SellUI");
            }
            break;
        case ETask::Aircraft:
            if (dynamic_cast<PlaneIdleState*>(PlaneControl::I().fsmState())) {
                GameFrame::MsgDispatcher::SendMessage("Plane_Click");
            } else {
                MapControl::I().AriportFlash();
            }
            break;
        case ETask::GlobalTravel:
            if (!Locked(Module::ModuleOpenConst::Wheel)) Open("GlobalTravelUI");
            break;
        case ETask::OpenStall:
            Flash(StallOf(args1));
            break;
        case ETask::StallLV: {
            const int32_t stall = StallOf(args1);
            // The stall's point is taken after this wait, and the branch ends quietly if there is
            // no window module by then.
            if (auto level = Open("StallUpdateUI")) co_await level->Await();
            const engine::Vector2 point = StallUiPoint(stall);
            auto ui = Windows();
            if (!ui) break;
            auto utility = ui->Show<UtilityUI>();
            if (utility) {
                co_await utility->Await();
                if (utility->viewObject) (void)utility->PosFingerAnima(point, true);
            }
            Flash(stall);
            break;
        }
        case ETask::StallGetGain:
            if (args1 == 0) {
                for (const auto& [id, stall] : StallGroup::I().stallMonoDic) {
                    if (auto view = stall ? stall->view() : nullptr) view->GoldIconFlash();
                }
            } else if (auto view = ViewOf(StallOf(args1))) {
                view->GoldIconFlash();
            }
            (void)TipControl::I().ShowStallFingerAnima(1, 2, false);
            break;
        case ETask::ResearchState: {
            auto invest = std::dynamic_pointer_cast<InvestUI>(Open("InvestUI"));
            if (!invest) break;
            co_await invest->Await();
            // The local pointer keeps the object alive across the wait, so this flag is what tells
            // that the window was disposed meanwhile.
            if (invest->m_isDispose) break;
            const auto& rows = ConfigMgr::Instance().dicResearch;
            auto row = rows.find(args1);
            // A missing research row gives 0, which switches no tab; a moneyID of 2, say, selects
            // the market tab before OpenWithItem runs.
            const int32_t money = row != rows.end() && row->second ? row->second->moneyID : 0;
            if (money == 1) invest->toggleMoneyInvest_Click();
            else if (money == 2) invest->toggleMarketInvest_Click();
            else if (money == 3) invest->toggleJewelInvest_Click();
            (void)invest->OpenWithItem(args1);
            break;
        }
        case ETask::Guide:
            break;
    }
}

}  // namespace Proj_Gearloft::UI
