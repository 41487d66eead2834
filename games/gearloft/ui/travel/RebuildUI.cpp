/*
 * Fills the relocation window and carries out the move. OpenLater calls Refresh, which rebuilds
 * the picture, texts, button state and condition rows from the current map id and the number of
 * configured normal maps. Refresh also leaves nowId and canClick behind: the preview button passes
 * on nowId, and the relocation button tests both again before it calls MapControl. Each press of
 * the relocation button ends in another Refresh, whether the move went through or not.
 */
#include "games/gearloft/ui/travel/RebuildUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/travel/MapPreviewUI.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/map/MapControl.h"

namespace Proj_Gearloft::UI::Rebuild {

using namespace TravelKit;

void RebuildUI::InitializeComponent() {
    imgMineMap = Get<engine::UI::Image>("imgMineMap");
    txtMapTitle = Get<engine::UI::Text>("txtMapTitle");
    txtRotaText = Get<engine::UI::Text>("txtRotaText");
    btnLookMineMap = Get<engine::UI::Button>("btnLookMineMap");
    btnReBuild = Get<engine::UI::Button>("btnReBuild");
    objRebuildFactorParent = Get("objRebuildFactorParent");
    RebuildFactorItemTemplate = Get("RebuildFactorItem");
    btnClose = Get<engine::UI::Button>("btnClose");
    Mark = Get("Mark");
    imgEffect = Get<engine::UI::Image>("imgEffect");
    DesBtn = Get<engine::UI::Button>("DesBtn");
    modelTitle = Get<engine::UI::Text>("modelTitle");
}

void RebuildUI::Initialize() {
    SetActive(DesBtn, false);
    // The help button starts hidden and PlaceHelp shows it once it is in position. Both routines
    // hold the button, not the window, so they do not keep the window alive.
    if (auto update = GameFrame::UpdateManager::Instance(); update && DesBtn) {
        update->StartCoroutine(PlaceHelp(DesBtn->gameObject()));
        update->StartCoroutine(PulseHelp(DesBtn->gameObject()));
    }
    Sound(AudioDefine::NotRewardUI_Open);
    if (DesBtn) DesBtn->onClick += [] { OpenHelp("RebuildUI"); };
    // The click handlers hold the window weakly, so a button's callback list does not keep it
    // alive and a late click finds nothing to call.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (RebuildUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<RebuildUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(btnLookMineMap, &RebuildUI::btnLookMineMap_Click);
    bind(btnReBuild, &RebuildUI::btnReBuild_Click);
    bind(btnClose, &RebuildUI::btnClose_Click);
}

void RebuildUI::OpenLater() {
    BaseUI::OpenLater();
    Refresh();
    // An opening during the guide is not reported, so the one-time event is left for the first
    // opening outside it.
    if (!GuideOpen()) {
        GameFrame::CLog::Log("上报: 除引导外，第一次打开搬迁界面时");
        ReportManager::ReportOnceEvent("Day0_Relocate_People", false);
    }
}

// Clearing the list only drops the pointers, so each row is disposed first; otherwise every
// Refresh would add three more rows to those already there.
void RebuildUI::DisposeRows() {
    for (auto& row : listItem) {
        if (row) row->Dispose();
    }
    listItem.clear();
}

void RebuildUI::Refresh() {
    DisposeRows();
    const int32_t M = MapControl::I().MapId();
    const int32_t C = static_cast<int32_t>(ConfigMgr::Instance().normalMap.size());
    // The map after the current one, held at the last: with 5 maps, map 3 gives 4 and map 5 stays
    // at 5.
    nowId = M + 1 > C ? C : M + 1;
    const MapData D = MapControl::GetMapDataById(nowId);
    GameFrame::UIExtension::SetTexturesSprite(imgMineMap, D.mineMap(), false);
    const auto& normal = ConfigMgr::Instance().normalMap;
    if (auto it = normal.find(D.MapId); it != normal.end() && it->second) {
        GameFrame::UIExtension::SetTexturesSprite(imgEffect, it->second->effectImgName, false);
    }
    SetText(txtMapTitle, D.MapName());
    // The rate is a fraction shown as a percentage: 0.25 becomes 25.
    SetText(txtRotaText, Format("Rebuild.mapRateTips", D.rate * 100.0f));
    SetButtonUnEnable(MapControl::I().CheckReBuild(D.MapId));
    SetActive(btnReBuild, C >= M + 1);
    for (int32_t i = 0; i < 3; ++i) {
        auto row = std::make_shared<RebuildFactorItem>();
        if (RebuildFactorItemTemplate && objRebuildFactorParent) {
            row->Instantiate(RebuildFactorItemTemplate, objRebuildFactorParent->transform());
            if (row->viewObject) row->viewObject->SetActive(true);
        }
        // The rows get M + 1, not the clamped nowId. On the last of 5 maps they are asked about
        // map 6, which is why they are then switched to the over style.
        row->SetData(i, titleArray[static_cast<size_t>(i)], M + 1);
        row->Refresh();
        if (C < M + 1) row->SetOverStyle();
        listItem.push_back(row);
    }
}

// Despite the name, true enables: it sets canClick and passes false to SetGrey.
void RebuildUI::SetButtonUnEnable(bool enable) {
    canClick = enable;
    GameFrame::UIExtension::SetGray(btnReBuild, !enable);
}

void RebuildUI::btnReBuild_Click() {
    auto& maps = MapControl::I();
    const int32_t M = maps.MapId();
    const int32_t C = static_cast<int32_t>(ConfigMgr::Instance().normalMap.size());
    // The window's state may be stale (an earlier relocation, spent gold): check again now.
    canClick = canClick && C >= M + 1 && nowId == M + 1 && maps.CheckReBuild(nowId);
    // Refresh works canClick out afresh, so conditions met since the last redraw count from the
    // next press.
    if (!canClick) {
        Tip("GL.Tips.MapNotEnough");
        Refresh();
        return;
    }
    if (maps.Rebuild()) Sound(AudioDefine::ReBuild_Start);
    Refresh();
}

void RebuildUI::btnLookMineMap_Click() {
    if (btnLookMineMap) GuideSystem::I().SendClickTarget(btnLookMineMap->gameObject());
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Show<MapPreviewUI>({engine::Box(nowId)});
}

void RebuildUI::btnClose_Click() {
    SetActive(txtMapTitle, false);
    CloseSelf();
}

void RebuildUI::CloseBefore() {
    BaseUI::CloseBefore();
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(modelTitle));
}

void RebuildUI::Dispose() {
    // The rows go before the base class disposes of the window they sit in.
    DisposeRows();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::Rebuild

REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::RebuildUI)
