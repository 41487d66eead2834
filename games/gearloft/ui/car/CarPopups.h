#pragma once
// The two car announcements. CarQualityUpUI: a car just collected or raised to a new quality
// (argument [0] the car's std::shared_ptr<CarTypeItemData>); it closes after 5 s (held at 0
// while the tutorial window is open), on a finger lifted anywhere or on its button, and then
// announces the first car series the car has just completed. CarFetterReachUI: a series just
// reached ([0] series id, [1] the car); it closes after 10 s, on any touch or its button, and
// then announces the car's next newly reached series. Each close runs once whatever asks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/CarTypeData.h"

namespace Proj_Gearloft::UI::MainMenu {

// The car argument of both popups: a shared state or a plain copy.
std::shared_ptr<CarTypeItemData> CarArgument(const std::optional<engine::BoxArray>& args, size_t index);

class CarQualityUpUI : public GameFrame::BaseUI {
public:
    CarQualityUpUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::ScaleIn;
        CloseAnim = GameFrame::EUIAnim::ScaleOut;
    }

    std::shared_ptr<CarTypeItemData> carDataCarChip;
    std::string qualityIcon = "iconATDQ_";
    float closeTime = 5;
    std::string UnLock = "GL.carTypeUp.LockNewCar";
    std::string QualityUp = "GL.carTypeUp.LockNewQuality";
    std::string clickContinue = "GL.carTypeUp.ClickContinue";
    float timer = 0;
    float second = 0;
    int effectId = 0;
    bool isDestroy = false;

    engine::Ref<engine::GameObject> objAirborneSupplyArea, imgAirborneSupplyBg, bgEffect, objCarType;
    engine::Ref<engine::UI::Text> textClickToNext, textCarTypeName, textAirborneSupplyTitle;
    engine::Ref<engine::UI::Image> imgCarType, imgCarQualityIcon, imgMask;
    engine::Ref<engine::UI::Button> closeBtn;

    void Close(float x, float y);
    void closeAction();
    void CD();
    void ShowEffect();
    void Refresh() override {}
    void CloseSelf() override;
    void Dispose() override;

    REFLECT(CarQualityUpUI, "Proj_Gearloft.UI.MainMenu.CarQualityUpUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    int handleId_ = -1;
    bool closeRequested_ = false;
};

// One member car of the reach popup: icon, name and its effect.
class objCarTypeItem : public GameFrame::BaseItem {
public:
    std::function<void(objCarTypeItem*)> onClick;
    std::shared_ptr<CarTypeConfig> carTypeConfig;
    int effectId = 0;
    engine::Ref<engine::UI::Image> imgCarType;
    engine::Ref<engine::UI::Text> textCarTypeName;

    void SetData(const std::shared_ptr<CarTypeConfig>& config);
    void Refresh() override;
    void Dispose() override;

protected:
    void InitializeComponent() override;
};

class CarFetterReachUI : public GameFrame::BaseUI {
public:
    CarFetterReachUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::ScaleIn;
        CloseAnim = GameFrame::EUIAnim::ScaleOut;
    }

    std::shared_ptr<CarTypeItemData> carDataCarChip;
    int32_t fetterId = 0;
    int32_t closeTime = 10;
    std::string clickContinue = "GL.carTypeUp.ClickContinue";
    std::map<int32_t, std::shared_ptr<MainMenu::objCarTypeItem>> itemDic;
    bool isDestroy = false;

    engine::Ref<engine::GameObject> objAirborneSupplyArea, imgAirborneSupplyBg, layout, objCarTypeItem, FetterArea;
    engine::Ref<engine::UI::Text> textClickToNext, textCarTypeName, textAirborneSupplyTitle, fetterName, fetterRate;
    engine::Ref<engine::UI::Image> imgCarType, imgCarQualityIcon, imgMask;
    engine::Ref<engine::UI::Button> closeBtn, imgButton;

    void Refresh() override {}
    void CloseSelf() override;
    void Dispose() override;

    REFLECT(CarFetterReachUI, "Proj_Gearloft.UI.MainMenu.CarFetterReachUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;

private:
    void TouchBegin(float x, float y);
    void BuildContent();
    static engine::Routine Countdown(std::weak_ptr<CarFetterReachUI> weak);
};

}  // namespace Proj_Gearloft::UI::MainMenu
