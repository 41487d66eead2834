#pragma once
// MapShowView: renders a preview of any map into an off-screen texture for the map-preview
// window. It keeps one preview model per map id and shows one at a time.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RenderTexture.h"

namespace Proj_Gearloft {

class MapShowView : public engine::Behaviour {
public:
    static inline engine::Ref<MapShowView> I;
    static constexpr const char* mapPathStr = "Model/SceneMapShow/{0}.prefab";

    std::map<int32_t, engine::Ref<engine::GameObject>> mapDic;
    engine::Ref<engine::Camera> showMapCamera;
    engine::Ref<engine::RenderTexture> mapTexture;

    void ShowTargetMap(int32_t mapId);
    void CloseShow();

    REFLECT_ROOT(MapShowView, "Proj_Gearloft.MapShowView")

protected:
    void Awake() override;

private:
    void ShowOnly(int32_t mapId);
};

}  // namespace Proj_Gearloft
