#pragma once
// AutoTypeDrawQualityUI: the detail popup of one car type (argument: the car's
// std::shared_ptr<CarTypeItemData>): icon, name, how it is obtained, description, the chip
// progress towards the next quality and one row per quality with the car's output there, the
// car's own quality highlighted (none for a car not yet collected). It changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/CarTypeData.h"

namespace Proj_Gearloft::UI::MainMenu {

class AutoQualityItem : public GameFrame::BaseItem, public std::enable_shared_from_this<AutoQualityItem> {
public:
    std::function<void(AutoQualityItem*)> onClick;
    std::shared_ptr<CarTypeItemData> Data;
    std::shared_ptr<CarTypeConfig> config;
    // Format of the quality name, one placeholder for the localised name.
    std::string nameLang = "GL.AutoQuality.Name";
    int32_t curId = 0;
    int32_t quality = -1;
    std::string qualityImg = "iconATDQ_";
    std::string curQualityBg = "bgATDQ_2";
    std::string QualityBg = "bgATDQ_3";

    engine::Ref<engine::UI::Image> imgAutoQualityBg, imgQualityIcon;
    engine::Ref<engine::UI::Text> textQualityName, textQualityValue;

    void SetData(int32_t id, const std::shared_ptr<CarTypeItemData>& data);
    void Refresh() override;
    void self_Click() {
        if (onClick) onClick(this);
    }
    void Dispose() override { onClick = nullptr; }

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class AutoTypeDrawQualityUI : public GameFrame::BaseUI {
public:
    AutoTypeDrawQualityUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }

    std::shared_ptr<CarTypeItemData> data;
    std::shared_ptr<CarTypeConfig> config;
    // Formats of the obtain and description lines, one placeholder each.
    std::string getWay = "GL.AutoQuality.GetWay";
    std::string des = "GL.AutoQuality.Des";
    int32_t qualityId = 1;
    std::string qualityIconPath;
    int effectId = 0;
    bool isDestroy = false;
    std::vector<std::shared_ptr<MainMenu::AutoQualityItem>> rows;

    engine::Ref<engine::GameObject> objATDQArea, scvATDQInfo, contentQualityArea, AutoQualityItem, imgMask;
    engine::Ref<engine::UI::Image> objATDItemTypeIcon, objATDItem;
    engine::Ref<engine::UI::Slider> sliderobjATDItem;
    engine::Ref<engine::UI::Text> textAutoName, textAutoGetType, textAutoDescribe;
    engine::Ref<engine::UI::Button> btnATDQBack, helpBtn;

    // Chip progress of a car towards its next quality, 0 to 1; 0 when no count is defined.
    static float ChipProgress(const CarTypeItemData& car);

    void Refresh() override {}
    void btnHelp_Click() {}
    void Dispose() override;

    REFLECT(AutoTypeDrawQualityUI, "Proj_Gearloft.UI.MainMenu.AutoTypeDrawQualityUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void InitWidget();
    static engine::Routine PayEffect(std::weak_ptr<AutoTypeDrawQualityUI> weak);
};

}  // namespace Proj_Gearloft::UI::MainMenu
