#pragma once
// MapPreviewUI: one map shown in 3D (the preview camera's picture of MapShowView) with its
// name and income multiplier; the arrows step through the maps of the same kind, wrapping at
// both ends. Argument: [map id].
#include <cstdint>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Text.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/world/map/MapData.h"

namespace Proj_Gearloft::UI::Rebuild {

class MapPreviewUI : public GameFrame::BaseUI {
public:
    MapPreviewUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::ScaleOut;
    }

    int32_t mapType = 1;
    MapData data;

    engine::Ref<engine::UI::Image> imgPreview, imgEffect;
    engine::Ref<engine::UI::Text> txtMapTitle, txtRotaText;
    engine::Ref<engine::UI::Button> btnClose, btnBg, btnLeft, btnRight;
    engine::Ref<engine::UI::RawImage> imgPreviewRaw;

    void Refresh() override;
    void btnLeft_Click();
    void btnRight_Click();
    void btnBg_Click();
    void btnClose_Click();
    // The map preview view of the scene (filled by the game root): show one map's model and
    // turn the camera on, hide all and turn it off, the texture the camera draws into.
    struct ShowView {
        static inline GameFrame::Hook<void(int32_t)> showTargetMap{"MapPreviewUI::ShowView::showTargetMap",
                                                                   "Proj_Gearloft"};
        static inline GameFrame::Hook<void()> closeShow{"MapPreviewUI::ShowView::closeShow", "Proj_Gearloft"};
        static inline GameFrame::Hook<engine::Ref<engine::RenderTexture>()> mapTexture{
            "MapPreviewUI::ShowView::mapTexture", "Proj_Gearloft"};
    };
    static ShowView& showView();

    // The neighbour of `mapId` among the maps of `type`, wrapping at both ends.
    static int32_t Step(int32_t mapId, int32_t type, int32_t direction);

    REFLECT(MapPreviewUI, "Proj_Gearloft.UI.Rebuild.MapPreviewUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override { Refresh(); }
};

}  // namespace Proj_Gearloft::UI::Rebuild
