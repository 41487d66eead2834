/*
 * Shows one map model at a time in front of a camera that draws into a texture instead of the
 * screen. A model is loaded the first time its map is asked for, then kept in mapDic and only
 * switched on and off. The camera is enabled only while a preview is wanted.
 */
#include "games/gearloft/root/MapShowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/cs/Format.h"
#include "framework/resources/assets/ResLoadHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void MapShowView::Awake() {
    I = SelfRef<MapShowView>();
    showMapCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (showMapCamera) showMapCamera->SetEnabled(false);
    // A portrait target of 720 by 1280 pixels with a 24-bit depth buffer.
    mapTexture = engine::RenderTexture::Create(720, 1280, 24, engine::RenderTextureFormat::ARGB32);
    if (mapTexture) mapTexture->SetAntiAliasing(4);
    if (showMapCamera) showMapCamera->targetTexture = mapTexture;
}

void MapShowView::ShowOnly(int32_t mapId) {
    for (auto& [id, model] : mapDic) {
        if (model) model->SetActive(id == mapId);
    }
}

void MapShowView::ShowTargetMap(int32_t mapId) {
    // An entry whose model is gone counts as absent and is loaded again below.
    if (auto it = mapDic.find(mapId); it != mapDic.end() && it->second) {
        ShowOnly(mapId);
        if (showMapCamera) showMapCamera->SetEnabled(true);
        return;
    }
    const auto& maps = ConfigMgr::Instance().dicRebuild;
    auto row = maps.find(mapId);
    // An id without a table row leaves the current preview as it is.
    if (row == maps.end() || !row->second) return;
    const std::string path = engine::cs::Format(mapPathStr, row->second->res);
    // Captured by the callback, which may run later and checks it before touching the view.
    engine::Ref<MapShowView> self = SelfRef<MapShowView>();
    // The path without its extension: the loader adds the template's own.
    const std::string withoutExt = path.substr(0, path.rfind('.'));
    GameFrame::ResLoadHelper::LoadAsset(withoutExt + ".prefab", [self, mapId](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        if (!self || !info) return;
        // Another map may have been shown while this one was loading, so every model is hidden
        // first.
        for (auto& [id, model] : self->mapDic) {
            if (model) model->SetActive(false);
        }
        engine::Ref<engine::GameObject> model = info->Instantiate();
        if (!model) return;
        model->transform()->SetParent(self->transform(), false);
        // Puts the model at the view's own origin, whatever position and rotation the prefab had.
        model->transform()->SetLocalPosition(engine::Vector3());
        model->transform()->SetLocalRotation(engine::Quaternion::identity());
        self->mapDic[mapId] = model;
        if (self->showMapCamera) self->showMapCamera->SetEnabled(true);
    });
}

void MapShowView::CloseShow() {
    if (showMapCamera) showMapCamera->SetEnabled(false);
    for (auto& [id, model] : mapDic) {
        if (model) model->SetActive(false);
    }
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::MapShowView)
