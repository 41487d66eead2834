#pragma once
// GiftUI: one gift bag offered for real money: its reward cells (giftRewardItem), price,
// name, description, picture, colours and effect; the purchase starts here and the delivery
// (the gift-bag item) closes the window with "Buy_GiftBuyComplete".
//
// Arguments: none for the player's current bag, or [int item id]. With no bag to show the
// window logs and closes. The purchase always buys the bag on show.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::MainMenu {

class giftRewardItem : public GameFrame::BaseItem, public std::enable_shared_from_this<giftRewardItem> {
public:
    std::function<void(giftRewardItem*)> onClick;
    std::shared_ptr<RewardConfig> Data;
    int32_t effectId = 0;
    engine::Ref<engine::UI::Image> imgicon, imgQuality, imgCar;
    engine::Ref<engine::UI::Text> count;

    void SetData(const std::shared_ptr<RewardConfig>& row);
    void Refresh() override;
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class GiftUI : public GameFrame::BaseUI {
public:
    GiftUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }

    tsl::ordered_map<int32_t, std::shared_ptr<MainMenu::giftRewardItem>> rewardDic;
    int32_t effectId = 0;
    std::vector<std::string> iconStr;
    int32_t effectIdCar = 0;
    int32_t giftId = -1;
    engine::Ref<GameFrame::TextVerticalGradientTwoColor> title2Text;
    int32_t masterEffectId = 0;
    engine::Ref<engine::UI::Button> btnBuy, btnClose;
    engine::Ref<engine::UI::Text> des, title, title2;
    engine::Ref<engine::GameObject> objRewardLayout, giftRewardItem, BG, di;
    engine::Ref<engine::UI::Image> light;
    // The bag on show (none when there was nothing to show).
    std::shared_ptr<ItemsConfig> bag;

    void ShowEffect();
    void Buy_Click();
    void RefreshContent();

    REFLECT(GiftUI, "Proj_Gearloft.UI.MainMenu.GiftUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void OnBuyComplete(const engine::BoxArray* args);
    void DisposeCells();
};

}  // namespace Proj_Gearloft::UI::MainMenu
