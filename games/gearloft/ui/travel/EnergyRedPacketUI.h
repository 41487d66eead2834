#pragma once
// EnergyRedPacketUI: the day's travel energy red packets, opened in order, each by a video
// watched to the end. A press locks its packet until the video answers; the answer opens the
// packet only once, only while it is still the openable one and today's packets are not used
// up in the travel model.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/world/travel/TravelManager.h"

namespace Proj_Gearloft::UI::MainMenu {

class EnergyRedPacketItem : public GameFrame::BaseItem, public std::enable_shared_from_this<EnergyRedPacketItem> {
public:
    std::function<void(int32_t)> onClick;
    static constexpr const char* langEnergypackNot = "GL.Tips.EnergypackNot";
    static constexpr const char* langADNotReady = "GL.Tips.ADNotReady";
    int32_t Id = 0;
    int32_t energyValue = 0;
    // 1 openable now, 2 opened, 3 locked.
    int32_t state = 3;
    std::shared_ptr<TravelManager> travelMag;
    bool videoPending = false;

    engine::Ref<engine::UI::Image> imgERPItemBg, imgRedPacketIcon;
    engine::Ref<engine::UI::Text> textERPAddInfo, textGetERPAD, textGetERP;
    engine::Ref<engine::UI::Button> btnGetERP, btnGetERPForNotAD;

    void SetData(int32_t id, int32_t packetState);
    void EnergyRedPacketItem_Get(const engine::BoxArray* args);
    void Refresh() override;
    void btnGetERP_Click();
    void VideoCallBack(const std::string& flag, bool isOver);
    void Dispose() override;

    REFLECT(EnergyRedPacketItem, "Proj_Gearloft.UI.MainMenu.EnergyRedPacketItem", void)

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    std::string addInfoKey_;
};

class EnergyRedPacketUI : public GameFrame::BaseUI {
public:
    EnergyRedPacketUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::shared_ptr<TravelManager> travelMag;
    std::vector<std::shared_ptr<EnergyRedPacketItem>> ERPItems;
    int32_t redPacketNum = 0;

    engine::Ref<engine::GameObject> objERPArea, objERPGroup, EnergyRedPacketItemTemplate;
    engine::Ref<engine::UI::Button> btnERPBack, DesBtn;
    engine::Ref<engine::UI::Text> textERPTitle;

    // A packet's video was watched to the end; false when the model had none left to open.
    bool ClickERPItem(int32_t id);
    void Refresh() override {}
    void Dispose() override;
    void CloseBefore() override;

    REFLECT(EnergyRedPacketUI, "Proj_Gearloft.UI.MainMenu.EnergyRedPacketUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    void Init();
};

}  // namespace Proj_Gearloft::UI::MainMenu
