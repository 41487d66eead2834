/*
 * Picks, shows and books one guide at a time. CheckGuide selects a row and decides whether it is
 * still due, StartGuide opens it, RemoveGameUIGuideCanvas undoes the changes to the game window,
 * and OverGuide saves it as finished. The canvas must be removed before OverGuide, which clears
 * the running flag and the row that the removal depends on.
 */
#include "games/brov3d/board/GuideCtr.h"

#include <algorithm>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;

namespace {
// Guides belong to classic levels, so quick and battle mode block them.
bool OtherMode() {
    return QuickModeMgr::I().IsQuickMode || GameBattleMgr::I().IsBattleMode;
}
}  // namespace

void GuideCtr::OnInit() {
    GuideConfigs = ConfigHelper::GetAllGuideConfig();
}

void GuideCtr::CheckGuide(GuideTriggerValueType guideValueType) {
    hasCurrent = false;
    CurrentGuide = {};
    // The fallback key for trigger types other than coins and level; a row of such a type matches
    // only if it holds this same value.
    int key = 99999;
    if (guideValueType == GuideTriggerValueType::CoinToGuide) key = PlayerDataCtr::I().CoinNum();
    if (guideValueType == GuideTriggerValueType::LevelToGuide) key = GameUIMgr::I().TempLevel;
    for (const auto& row : GuideConfigs) {
        // The value must match exactly: a row for level 5 is not found at level 6. The first
        // matching row wins.
        if (row.GuideValueType == static_cast<int>(guideValueType) && row.GuideValue == key) {
            CurrentGuide = row;
            hasCurrent = true;
            break;
        }
    }
    SetGuideTriggerStep();
    const auto& done = PlayerDataCtr::I().GuideIds();
    // A matching row whose id is already among the finished ones stays current but is not due.
    HasGuide = hasCurrent && std::find(done.begin(), done.end(), CurrentGuide.GuideId) == done.end();
}

void GuideCtr::SetGuideTriggerStep() {
    if (OtherMode() || !hasCurrent) return;
    GuideTriggerStep = 0;
    if (CurrentGuide.GuideType == static_cast<int>(GuideTriggerType::PropGudie) &&
        ConfigHelper::GetPropTypeByGuideId(CurrentGuide.GuideId) == GameProps::UnDo) {
        // The undo guide waits for one ReduceGudieStep call; the others can start at once.
        GuideTriggerStep = 1;
    }
}

void GuideCtr::StartGuide() {
    if (OtherMode() || !HasGuide || GuideTriggerStep > 0) return;
    // Cleared first so that a second call cannot open the same guide again; only CheckGuide sets
    // it anew.
    HasGuide = false;
    auto targets = GetGuideObj();
    OpenGuideUI(targets, CurrentGuide.GuideTip);
    // OpenGuideUI leaves this false when it finds no target, and the game window must then stay
    // untouched.
    if (!guideRunning) return;
    auto ui = Brov3D_GameUI::Find();
    if (!ui) return;
    if (CurrentGuide.GuideType == static_cast<int>(GuideTriggerType::PropGudie)) {
        ui->AddCanvasAndSetLayer(1);
    } else {
        ui->StartNewUserGuide(LevelMgr::I().GetGuideBlock());
    }
}

std::vector<engine::Ref<engine::GameObject>> GuideCtr::GetGuideObj() {
    if (CurrentGuide.GuideType == static_cast<int>(GuideTriggerType::NewUserGuide))
        return LevelMgr::I().GetGuideBlock();
    if (CurrentGuide.GuideType == static_cast<int>(GuideTriggerType::PropGudie)) {
        if (auto ui = Brov3D_GameUI::Find())
            return ui->GetPropGuideObj(ConfigHelper::GetPropTypeByGuideId(CurrentGuide.GuideId));
    }
    return {};
}

void GuideCtr::OpenGuideUI(const std::vector<engine::Ref<engine::GameObject>>& Items,
                           const std::string& guideKey) {
    // One usable target is enough, and an empty list counts as none.
    bool any = std::any_of(Items.begin(), Items.end(), [](const auto& go) { return bool(go); });
    if (!any) {
        CLog::LogByColor(Color::yellow(), "指引物为空OpenGuideUI");
        return;
    }
    guideRunning = true;
    GameUIMgr::NoteWindow("Brov3D_GuideUI");
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
        ui->Open(BrovWindows::NameSpace, "Brov3D_GuideUI", {Items, guideKey});
}

void GuideCtr::ReduceGudieStep() {
    if (!HasGuide || GuideTriggerStep < 1) return;
    GuideTriggerStep -= 1;
    // The step going from 1 to 0 is what finally opens a waiting guide.
    if (GuideTriggerStep == 0) StartGuide();
}

void GuideCtr::RemoveGameUIGuideCanvas() {
    if (!guideRunning) return;
    auto ui = Brov3D_GameUI::Find();
    if (!ui) return;
    if (CurrentGuide.GuideType == static_cast<int>(GuideTriggerType::PropGudie)) {
        ui->AddCanvasAndSetLayer(0);
    } else {
        ui->EndNewUserGuide();
    }
}

void GuideCtr::OverGuide() {
    if (!guideRunning || !hasCurrent) return;
    guideRunning = false;
    // The id has to be saved before CurrentGuide is reset below; CheckGuide later finds it among
    // the finished ids.
    PlayerDataCtr::I().FinishGuideId(CurrentGuide.GuideId);
    hasCurrent = false;
    CurrentGuide = {};
}

}  // namespace Proj_Brov3D
