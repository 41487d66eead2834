#pragma once
// SelectAutoTypeUI: choosing the car type a production stall builds (argument: the stall id).
// Every car of the stall is a CarTypeItem cell in a two-column grid; the most profitable
// collected car is framed and scrolled into view. Choosing a collected car pays the stall's
// unlock price first (a player short of gold gets the gold tip and nothing changes), then
// switches the stall to it and closes; a car not yet collected only shows a tip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/numeric/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/economy/CarTypeData.h"

namespace Proj_Gearloft::UI::MainMenu {

class CarTypeItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CarTypeItem> {
public:
    std::function<void(CarTypeItem*)> onClick;
    engine::Ref<engine::GameObject> imgSelect;
    int effect_num_id = 0;
    std::string unlockTxt = "?????";
    bool send = false;
    std::string qualityIconPath;
    // Shared by the cells of one window: set once a car has been chosen.
    std::shared_ptr<bool> chosen;

    engine::Ref<engine::UI::Image> imgCarTypeItemBg, imgCarType, imgCarTypePayIcon;
    engine::Ref<engine::UI::Text> textCarTypePayValue, carTypeName;

    const std::shared_ptr<CarTypeItemData>& Data() const { return data_; }
    void SetData(const std::shared_ptr<CarTypeItemData>& data) { data_ = data; }
    const engine::BigInteger& carRate() const { return carRate_; }
    void SetCarRate(const engine::BigInteger& rate) { carRate_ = rate; }
    void SetGuideId() { send = true; }

    void Refresh() override;
    void self_Click() {
        if (onClick) onClick(this);
    }
    void Choose(CarTypeItem* cell);
    void ShowEffect();
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    std::shared_ptr<CarTypeItemData> data_;
    engine::BigInteger carRate_;
};

class SelectAutoTypeUI : public GameFrame::BaseUI {
public:
    SelectAutoTypeUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }

    tsl::ordered_map<int32_t, std::shared_ptr<CarTypeItemData>> carTypeDic;
    tsl::ordered_map<int32_t, std::shared_ptr<MainMenu::CarTypeItem>> widgetDic;
    int32_t colCount = 2;
    int32_t maxCol = 2;
    int32_t stallId = 0;
    // The highlighted car (-1: none) and its position in the list.
    int32_t bestId = -1;
    int32_t bestIndex = 0;

    engine::Ref<engine::GameObject> objSelectAutoType, contentCarTypes, CarTypeItem;
    engine::Ref<engine::UI::ScrollRect> scrollViewCarTypes;
    engine::Ref<engine::UI::Button> btnSelectAutoTypeBack;

    void Refresh() override {}

    REFLECT(SelectAutoTypeUI, "Proj_Gearloft.UI.MainMenu.SelectAutoTypeUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;

private:
    void BuildList();
    std::shared_ptr<bool> chosen_ = std::make_shared<bool>(false);
};

}  // namespace Proj_Gearloft::UI::MainMenu
