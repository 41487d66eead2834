/*
 * Keeps the prop counts in the player's saved record and carries a button press through to the
 * spent prop. A count of -1 marks a locked prop: grants to it wait in a second list until
 * UnlockProp folds them in. UseProp only sends a request with UsePropCallBack attached, and the
 * count falls when that callback runs. isCD and usingProp link the two steps: isCD turns further
 * presses away until it is cleared, which the callback does not do itself.
 */
#include "games/brov3d/board/PropsMgr.h"

#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// A null list fails as well, so a caller may dereference the list and index it once this returns
// true.
bool InRange(const std::vector<int>* list, GameProps prop) {
    int k = static_cast<int>(prop);
    return list && k >= 0 && k < static_cast<int>(list->size());
}

}  // namespace

std::vector<int>* PropsMgr::PropsNum() const {
    return &PlayerDataCtr::I().PropsNum();
}
std::vector<int>* PropsMgr::PrePropNum() const {
    return &PlayerDataCtr::I().PrePropNum();
}

void PropsMgr::InitPropSetting() {
    // The record's lists are the prop counts themselves: one entry per prop kind.
    PlayerDataCtr::I().NormalisePropLists(static_cast<int>(GameProps::None));
}

// The answer -1 has two sources, a locked prop's stored -1 and a kind outside the list. UseProp
// treats both alike and shows the tip.
int PropsMgr::GetPropNum(GameProps prop) const {
    auto* props = PropsNum();
    return InRange(props, prop) ? (*props)[static_cast<size_t>(prop)] : -1;
}

void PropsMgr::AddProp(GameProps prop, int num) {
    auto* props = PropsNum();
    auto* pre = PrePropNum();
    // Both lists are checked up front because the branch below may write to either one.
    if (!InRange(props, prop) || !InRange(pre, prop)) return;
    const size_t k = static_cast<size_t>(prop);
    // A grant to a locked prop must not touch the -1, or the prop would count as unlocked. With -1
    // stored and 1 waiting, adding 2 leaves -1 and 3 waiting.
    if ((*props)[k] == -1) {
        (*pre)[k] += num;
    } else {
        (*props)[k] += num;
        if (auto ui = Brov3D_GameUI::Find()) ui->RefreshViewPlayerData(prop);
    }
    PlayerDataCtr::I().Save();
}

void PropsMgr::UseProp(GameProps prop, float) {
    if (isCD) return;
    int count = GetPropNum(prop);
    if (count == 0) {
        BuyProp(prop);
    } else if (count < 0) {
        GameUIMgr::I().ShowTip("UI.Tip2");
    } else {
        // Both fields are set before the send, so a receiver that runs the callback straight away
        // already finds the right prop in usingProp.
        isCD = true;
        usingProp = prop;
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::UseProp,
                                              {prop, engine::Action<>(this, &PropsMgr::UsePropCallBack)});
    }
}

void PropsMgr::BuyProp(GameProps prop) {
    GameUIMgr::I().PlayVoice(1010);
    GameUIMgr::NoteWindow("Brov3D_BuyUI");
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
        ui->Open(BrovWindows::NameSpace, "Brov3D_BuyUI", {prop});
}

void PropsMgr::UsePropCallBack() {
    auto* props = PropsNum();
    if (!InRange(props, usingProp)) return;
    auto& count = (*props)[static_cast<size_t>(usingProp)];
    // Paid once per accepted use; a count already spent is not taken below zero.
    if (count <= 0) return;
    count -= 1;
    PlayerDataCtr::I().Save();
    if (auto ui = Brov3D_GameUI::Find()) {
        ui->PlayPropEffect(usingProp);
        ui->RefreshViewPlayerData(usingProp);
    }
    const std::string name = ReportName(usingProp);
    // The name fills {0}, so an UnDo use is reported as Day0_Back_n and Day0_Back_people.
    ADCtr::I().ReportEvent(engine::cs::Format(ReportEvents::Day0_Prop_n, name));
    ADCtr::I().ReportOnceEvent(engine::cs::Format(ReportEvents::Day0_Prop_people, name));
}

void PropsMgr::UnlockProp() {
    const int level = PlayerDataCtr::I().LevelId();
    auto* props = PropsNum();
    auto* pre = PrePropNum();
    bool changed = false;
    for (const auto& [id, row] : ConfigMgr::Instance().dicProps) {
        if (row.GuideId < 1) continue;
        // Row ids start at 1001 for kind 0, so row 1003 is kind 2. Ids that fall outside the lists
        // are skipped by the next check.
        const GameProps kind = static_cast<GameProps>(row.id - 1001);
        if (!InRange(props, kind) || !InRange(pre, kind)) continue;
        const GuideConfig* guide = ConfigHelper::GetGuideConfig(row.GuideId);
        // The level must equal the guide's value. A higher level does not unlock the prop.
        if (!guide || guide->GuideValue != level) continue;
        // With 2 waiting and a DefaultCount of 3, the count goes from -1 to 5 and the waiting
        // entry back to 0, so the same grant cannot be added twice.
        const size_t k = static_cast<size_t>(kind);
        // Only a locked prop unlocks: counts bought or spent since are never reset.
        if ((*props)[k] != -1) continue;
        (*props)[k] = (*pre)[k] + row.DefaultCount;
        (*pre)[k] = 0;
        changed = true;
        if (auto ui = Brov3D_GameUI::Find()) ui->RefreshViewPlayerData(kind);
    }
    if (changed) PlayerDataCtr::I().Save();
}

void PropsMgr::SetPropCD(bool flag) {
    isCD = flag;
    if (auto ui = Brov3D_GameUI::Find()) ui->DisableAllBtn(flag);
}

// These names become part of the report labels and differ from the enum for UnDo, Answer and
// Thunder. Changing one starts a new label and a new once-only flag.
std::string PropsMgr::ReportName(GameProps prop) {
    switch (prop) {
        case GameProps::UnDo:
            return "Back";
        case GameProps::Answer:
            return "Find";
        case GameProps::Refresh:
            return "Refresh";
        case GameProps::Thunder:
            return "Lightning";
        case GameProps::Hammer:
            return "Hammer";
        default:
            return "";
    }
}

}  // namespace Proj_Brov3D
