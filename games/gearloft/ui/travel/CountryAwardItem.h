#pragma once
// CountryAwardItem: one cell of the world travel ring: the country's name, the award a trip
// stopping there gives and an estimate of its amount; it carries the ring's running
// highlight (the selection mask), the choice effect of a stop and the item's decoration effect.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::MainMenu {

class CountryAwardItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CountryAwardItem> {
public:
    std::function<void(CountryAwardItem*)> onClick;
    std::shared_ptr<RewardConfig> rewardData;
    std::shared_ptr<ItemsConfig> itemData;
    int32_t effect_Item_Num = 0;
    int32_t effectId = 0;
    engine::Coroutine effectRoutine;

    engine::Ref<engine::GameObject> objCountryAward;
    engine::Ref<engine::UI::Image> imgItemSelectMask, imgCountryAwardIcon, imgCarChipQuality, imgCar;
    engine::Ref<engine::UI::Text> textCountryName, textCountryAward;
    engine::Ref<engine::UI::Button> infoBtn;

    void SetData(const std::shared_ptr<RewardConfig>& reward);
    void SetItemActive(bool active);
    void SetMaskImageActive(bool active);
    bool GetMaskImageActive() const;
    void AddChoiseEffect();
    void RemoveChoiseEffect();
    void RefreshCarQuality(int32_t carTypeId);
    void Refresh() override;
    void Dispose() override;

    REFLECT(CountryAwardItem, "Proj_Gearloft.UI.MainMenu.CountryAwardItem", void)

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    void ShowIcon();
    void DrawCarChip();
    void CloseDecoration();
};

}  // namespace Proj_Gearloft::UI::MainMenu
