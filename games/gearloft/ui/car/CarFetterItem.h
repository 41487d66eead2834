/*
 * Three nested levels make up the panel, and each level keeps its children in a map keyed by id.
 * Ids and config rows go down through SetData, from CarFetterItem to its series rows and from a
 * row to its car cells. Clicks go the other way through the onClick callbacks, which receive the
 * clicked item itself.
 */
#pragma once
// The car-series panel of the blueprint draw window: one CarTypeListItem row per visible
// series (reached ones first) with its name, bonus and CarTypeFetterItem member cells, and the
// total series bonus. Tapping a member opens its quality list.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <tsl/ordered_map.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/BaseItem.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/CarTypeData.h"

namespace Proj_Gearloft::UI::MainMenu {

// Items of these three classes have to be held by a std::shared_ptr: without one, shared_from_this
// throws and weak_from_this gives an empty pointer.
class CarTypeFetterItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CarTypeFetterItem> {
public:
    std::function<void(CarTypeFetterItem*)> onClick;
    std::shared_ptr<CarTypeItemData> Data;
    std::shared_ptr<CarTypeConfig> config;
    int32_t fetterId = 0;
    std::string bg = "bgATDItem_";
    engine::Ref<engine::UI::Image> qualityBg, carImg;
    engine::Ref<engine::GameObject> unLockImg;
    engine::Ref<engine::UI::Text> carNameTxt;

    void SetData(const std::shared_ptr<CarTypeConfig>& row, int32_t id);
    void Refresh() override;
    void SetMaterial(bool reached);
    void self_Click();
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class CarTypeListItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CarTypeListItem> {
public:
    std::function<void(CarTypeListItem*)> onClick;
    engine::Ref<engine::UI::Image> carTypeListBg;
    // Keeps insertion order, whereas the std::map of cells below sorts by id, so walking the two
    // can give different orders.
    tsl::ordered_map<int32_t, std::shared_ptr<CarTypeConfig>> dataDic;
    // The MainMenu:: prefix is needed because a member further down has the same name as the cell
    // class and hides it inside this class.
    std::map<int32_t, std::shared_ptr<MainMenu::CarTypeFetterItem>> carTypeFetterItemDic;
    int32_t fetterId = 0;
    engine::Ref<engine::UI::Text> typeName, typeRate;
    engine::Ref<engine::GameObject> layoutObj, CarTypeFetterItem, hintParObj;

    void SetData(int32_t id, const tsl::ordered_map<int32_t, std::shared_ptr<CarTypeConfig>>& members);
    void Refresh() override;
    // Without a handler the click is ignored.
    void self_Click() {
        if (onClick) onClick(this);
    }
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class CarFetterItem : public GameFrame::BaseItem, public std::enable_shared_from_this<CarFetterItem> {
public:
    std::function<void(CarFetterItem*)> onClick;
    engine::Ref<engine::UI::VerticalLayoutGroup> layoutGroup;
    // Null until a map is created, so test the pointer before use.
    std::unique_ptr<tsl::ordered_map<int32_t, std::shared_ptr<MainMenu::CarTypeListItem>>> carTypeDic;
    engine::Ref<engine::GameObject> layout, CarTypeListItem, hintParObj;
    engine::Ref<engine::UI::Text> wholeFetterRateTxt;

    void Refresh() override;
    // The message's payload is ignored, so a null array does no harm here.
    void CarFetter_Refresh(const engine::BoxArray*) { Refresh(); }
    void self_Click() {
        if (onClick) onClick(this);
    }
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

}  // namespace Proj_Gearloft::UI::MainMenu
