/*
 * Turns a reward row into what a travel cell shows and looks after the two effects drawn on it.
 * SetData resolves the row to an item, drops the old decoration and calls Refresh, which picks the
 * icon, the amount text or the car chip by the item's type and subType and starts a coroutine that
 * brings the new decoration. The effects are kept as handles, with zero for none: effectId belongs
 * to CloseDecoration, effect_Item_Num to RemoveChoiseEffect, and Dispose ends both.
 */
#include "games/gearloft/ui/travel/CountryAwardItem.h"

#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::UIExtension;
using namespace TravelKit;

namespace {

std::shared_ptr<GameFrame::EffectModule> Effects() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); }

// A stock estimate: a draw of paramMin..paramMax thousandths of the stock.
BigInteger StockDraw(const RewardConfig& reward) {
    const int32_t r = GameFrame::RandomHelper::Random(reward.paramMin, reward.paramMax);
    // Multiplying before the integer division keeps the fraction: a draw of 250 on a stock of
    // 12345 gives 3086250 / 1000 = 3086, while dividing first would give 12 * 250 = 3000.
    return BigInteger(r) * Player::PlayerControl::I().stock() / BigInteger(1000);
}

}  // namespace

void CountryAwardItem::InitializeComponent() {
    objCountryAward = Get("objCountryAward");
    imgItemSelectMask = Get<engine::UI::Image>("imgItemSelectMask");
    textCountryName = Get<engine::UI::Text>("textCountryName");
    imgCountryAwardIcon = Get<engine::UI::Image>("imgCountryAwardIcon");
    textCountryAward = Get<engine::UI::Text>("textCountryAward");
    imgCarChipQuality = Get<engine::UI::Image>("imgCarChipQuality");
    imgCar = Get<engine::UI::Image>("imgCar");
    infoBtn = Get<engine::UI::Button>("infoBtn");
}

void CountryAwardItem::Initialize() {
    // The handlers sit on the cell's own buttons and hold it weakly, so they do not keep it alive.
    // onClick and itemData are read at press time, so they may be set or replaced after this has
    // run.
    std::weak_ptr<CountryAwardItem> weak = weak_from_this();
    if (viewObject) {
        UIExtension::AddClick(viewObject, [weak] {
            auto self = weak.lock();
            if (self && self->onClick) self->onClick(self.get());
        });
    }
    if (infoBtn) {
        infoBtn->onClick += [weak] {
            auto self = weak.lock();
            if (!self || !self->itemData) return;
            if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
                ui->Show<UI::ItemDesUI>({engine::Box(self->itemData)});
            }
        };
    }
}

void CountryAwardItem::SetData(const std::shared_ptr<RewardConfig>& reward) {
    rewardData = reward;
    itemData = reward ? ItemsControl::I().GetItem(reward->itemId) : nullptr;
    // A reward naming a car pays one chip of it: the chip item describes it.
    if (reward && !itemData && ConfigMgr::Instance().dicCarType.count(reward->itemId)) {
        itemData = ItemsControl::I().GetItem(ItemConst::ChipId);
    }
    // The old decoration has to go before Refresh, whose coroutine later overwrites effectId; the
    // old handle would then be lost and its effect never closed. With a null reward Refresh
    // returns at once and the texts stay as they were.
    CloseDecoration();
    Refresh();
}

void CountryAwardItem::CloseDecoration() {
    if (effectId != 0) {
        if (auto fx = Effects()) fx->Close(effectId);
        effectId = 0;
    }
}

void CountryAwardItem::ShowIcon() {
    SetActive(imgCarChipQuality, false);
    SetActive(imgCountryAwardIcon, true);
}

void CountryAwardItem::DrawCarChip() {
    if (!rewardData) return;
    const auto& cars = ConfigMgr::Instance().dicCarType;
    auto it = cars.find(rewardData->itemId);
    if (it == cars.end() || !it->second) {
        GameFrame::CLog::Error("旅行奖励的车辆[" + std::to_string(rewardData->itemId) + "]不在车辆表中");
        return;
    }
    const auto& car = *it->second;
    auto record = CarTypeControl::I().GetCarTypeDataByConfigId(car.id);
    // A car with no record, or with a record whose qualityId is -1, is drawn with quality 1, that
    // is sprite "quality_1".
    const int32_t quality = record && record->qualityId != -1 ? record->qualityId : 1;
    SetText(textCountryAward, car.name.Value() + (itemData ? itemData->name.Value() : std::string()));
    UIExtension::SetSprite(imgCarChipQuality, "quality_" + std::to_string(quality), "QualityIcon", false);
    // The sprite group is named after the icon's first letter: an icon "B12" is looked up in
    // "BCarIcon". The empty test also guards icon[0].
    if (!car.icon.empty()) UIExtension::SetSprite(imgCar, car.icon, std::string(1, car.icon[0]) + "CarIcon", false);
}

void CountryAwardItem::Refresh() {
    if (!rewardData) return;
    SetText(textCountryName, Text(rewardData->des));
    if (!itemData) {
        GameFrame::CLog::Error("旅行奖励[" + std::to_string(rewardData->id) + "]的物品不在物品表中");
        return;
    }
    UIExtension::SetSprite(imgCountryAwardIcon, itemData->icon, "PublickIcon", false);
    // A load still running from an earlier Refresh would deliver a second handle and overwrite
    // effectId, so it is stopped before the next one starts.
    if (effectRoutine.IsValid() && !effectRoutine.IsDone()) {
        if (auto update = GameFrame::UpdateManager::Instance()) update->StopCoroutine(effectRoutine);
    }
    std::weak_ptr<CountryAwardItem> weak = weak_from_this();
    effectRoutine = ItemsControl::I().ShowItemEffect("GlobalTravelUI", itemData->id, viewNode, [weak](int32_t handle) {
        auto self = weak.lock();
        // The effect may arrive after the cell was disposed or freed; no one would hold its handle
        // then, so it is closed on the spot.
        if (!self || self->m_isDispose) {
            if (auto fx = Effects()) fx->Close(handle);
            return;
        }
        self->effectId = handle;
    });
    const std::string name = itemData->name.Value();
    const int32_t type = itemData->type;
    const int32_t sub = itemData->subType;
    if (type == 0 && sub == 3) {
        ShowIcon();
        SetText(textCountryAward, name + " x" + std::to_string(rewardData->paramMin));
    } else if (type == 0 && sub == 2) {
        ShowIcon();
        BigInteger v = StockDraw(*rewardData);
        const BigInteger shown = v < BigInteger(1000) ? BigInteger(1000) : StockDraw(*rewardData);
        SetText(textCountryAward, name + " x" + BigNumExtension::BigToString(shown));
    } else if (type == 1 && sub == 7) {
        SetActive(imgCarChipQuality, true);
        SetActive(imgCountryAwardIcon, false);
        DrawCarChip();
    } else if (type == 0 && sub == 1) {
        ShowIcon();
        auto stalls = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
        // The shown figure has a floor of 100: a speed value of 40, or no stall model at all, is
        // shown as x100.
        const BigInteger v = stalls ? stalls->GetProductSpeedWhole(rewardData->paramMin) : BigInteger(0);
        SetText(textCountryAward, name + " x" + BigNumExtension::BigToString(v < BigInteger(100) ? BigInteger(100) : v));
    } else if (type == 1 && sub >= 4 && sub <= 6) {
        ShowIcon();
        SetText(textCountryAward, name + " x" + std::to_string(rewardData->paramMin));
        UIExtension::SetSprite(imgCountryAwardIcon, itemData->icon, "PublickIcon", false);
    } else if (type == 1 && (sub == 1 || sub == 2 || sub == 3 || sub == 8)) {
        // Income, profit, test bags and repeated chips keep what is shown.
    } else if (type == 0 || type == 1) {
        ShowIcon();
        SetText(textCountryAward, Text(name) + " x" + std::to_string(rewardData->paramMin));
    }
}

// Other cars are ignored, so a caller can pass one car id to all cells. The quality is read again
// from the car's record in DrawCarChip.
void CountryAwardItem::RefreshCarQuality(int32_t carTypeId) {
    if (rewardData && carTypeId == rewardData->itemId) DrawCarChip();
}

void CountryAwardItem::SetItemActive(bool active) { SetActive(objCountryAward, active); }

void CountryAwardItem::SetMaskImageActive(bool active) {
    if (imgItemSelectMask) imgItemSelectMask->SetEnabled(active);
}

// GlobalTravelUI reads this after a trip to find the cell where the light stopped; a cell without
// a mask image counts as unlit.
bool CountryAwardItem::GetMaskImageActive() const { return imgItemSelectMask && imgItemSelectMask->enabled(); }

void CountryAwardItem::AddChoiseEffect() {
    auto fx = Effects();
    if (!fx || !imgCountryAwardIcon) return;
    effect_Item_Num = fx->Show(8003, imgCountryAwardIcon->transform());
}

void CountryAwardItem::RemoveChoiseEffect() {
    // Clearing the handle makes a repeated call do nothing, which matters because the window's
    // CloseBefore calls this and the cell's Dispose then calls it again.
    if (effect_Item_Num == 0) return;
    if (auto fx = Effects()) fx->Close(effect_Item_Num);
    effect_Item_Num = 0;
}

void CountryAwardItem::Dispose() {
    onClick = nullptr;
    RemoveChoiseEffect();
    // The routine is stopped before CloseDecoration, so that no handle comes in after the last one
    // was closed.
    if (effectRoutine.IsValid() && !effectRoutine.IsDone()) {
        if (auto update = GameFrame::UpdateManager::Instance()) update->StopCoroutine(effectRoutine);
    }
    CloseDecoration();
    BaseItem::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::CountryAwardItem)
