/*
 * Shows a single map at a time and lets the player page through its kind. Initialize reads the map
 * id from the window arguments and looks up the kind, OpenLater draws the first map, and each
 * arrow replaces the data and calls Refresh. The 3D picture comes through the scene hooks in
 * ShowView, which all instances of the window share.
 */
#include "games/gearloft/ui/travel/MapPreviewUI.h"

#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/map/MapControl.h"

namespace Proj_Gearloft::UI::Rebuild {

using namespace TravelKit;

MapPreviewUI::ShowView& MapPreviewUI::showView() {
    static ShowView view;
    return view;
}

void MapPreviewUI::InitializeComponent() {
    imgPreview = Get<engine::UI::Image>("imgPreview");
    txtMapTitle = Get<engine::UI::Text>("txtMapTitle");
    txtRotaText = Get<engine::UI::Text>("txtRotaText");
    btnClose = Get<engine::UI::Button>("btnClose");
    btnBg = Get<engine::UI::Button>("btnBg");
    imgEffect = Get<engine::UI::Image>("imgEffect");
    btnLeft = Get<engine::UI::Button>("btnLeft");
    btnRight = Get<engine::UI::Button>("btnRight");
    imgPreviewRaw = Get<engine::UI::RawImage>("imgPreviewRaw");
}

void MapPreviewUI::Initialize() {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // The handlers stay on the buttons, so they hold the window weakly: a press after the window
    // is gone does nothing, and the binding does not keep it alive.
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (MapPreviewUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<MapPreviewUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(btnClose, &MapPreviewUI::btnClose_Click);
    bind(btnBg, &MapPreviewUI::btnBg_Click);
    const int32_t id = GetArg<int32_t>(0);
    data = MapControl::GetMapDataById(id);
    const auto& rows = ConfigMgr::Instance().dicRebuild;
    // Without a row the kind keeps its default of 1, so the arrows step through the normal maps.
    if (auto it = rows.find(id); it != rows.end() && it->second) {
        mapType = it->second->type;
    } else {
        GameFrame::CLog::Error("地图预览: 搬迁表中没有地图" + std::to_string(id));
    }
    bind(btnLeft, &MapPreviewUI::btnLeft_Click);
    bind(btnRight, &MapPreviewUI::btnRight_Click);
    if (imgPreviewRaw && showView().mapTexture) imgPreviewRaw->renderTexture = showView().mapTexture();
}

void MapPreviewUI::Refresh() {
    showView().showTargetMap(data.MapId);
    SetActive(imgPreviewRaw, true);
    SetText(txtMapTitle, data.MapName());
    // The rate is a fraction shown as a percentage: 1.5 becomes 150.
    SetText(txtRotaText, Format("Rebuild.mapRateTips", data.rate * 100.0f));
}

// Steps by id, not by position, so the ids of a kind must be contiguous and the table sorted by
// id. With ids 1 to 8, a right step from 8 gives 9, beyond the last, and returns 1; a left step
// from 1 gives 0 and returns 8. An empty table returns the id unchanged.
int32_t MapPreviewUI::Step(int32_t mapId, int32_t type, int32_t direction) {
    const auto& table = type == 2 ? ConfigMgr::Instance().legendMap : ConfigMgr::Instance().normalMap;
    if (table.empty()) return mapId;
    const int32_t first = table.begin()->first;
    const int32_t last = (table.end() - 1)->first;
    int32_t id = mapId + direction;
    if (id < first) id = last;
    if (id > last) id = first;
    return id;
}

void MapPreviewUI::btnLeft_Click() {
    data = MapControl::GetMapDataById(Step(data.MapId, mapType, -1));
    Refresh();
}

void MapPreviewUI::btnRight_Click() {
    data = MapControl::GetMapDataById(Step(data.MapId, mapType, 1));
    Refresh();
}

void MapPreviewUI::btnBg_Click() {
    Sound(AudioDefine::Btn_Back);
    // A press on the background does not close the window while a guide is open; btnClose_Click
    // closes it in either case.
    if (!GuideOpen()) CloseSelf();
}

void MapPreviewUI::btnClose_Click() {
    Sound(AudioDefine::Btn_Back);
    // The close button reports the background button as the clicked target, and does so before
    // CloseSelf, while the window is still there.
    if (btnBg) GuideSystem::I().SendClickTarget(btnBg->gameObject());
    CloseSelf();
}

void MapPreviewUI::Dispose() {
    // Windows disposed after the game left find its scene's hooks cleared, and nothing to close.
    if (showView().closeShow) showView().closeShow();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::Rebuild

REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::MapPreviewUI)
