/*
 * Turns a reward row and its item row into what a cell shows: a picture, a caption and, for a car,
 * a quality background. FillPreview branches on the item's type and subType, and the style then
 * alters the caption or keeps the picture the template came with. Some amounts are worked out from
 * the factory's present income or the player's stock, so one row can read differently from one
 * fill to the next. Nothing is paid or stored here; the widgets and the scaling flag belong to the
 * caller.
 */
#include "games/gearloft/ui/welfare/RewardPreview.h"

#include "engine/core/Random.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::UI::Welfare {

namespace {

using engine::BigInteger;

std::string StockShown(const RewardConfig& reward) {
    auto draw = [&reward] {
        // The larger bound wins, so a paramMax below paramMin still gives a usable range: 20 and 0
        // become Range(20, 21).
        const int hi = std::max(reward.paramMin, reward.paramMax);
        const int n = engine::Random::Range(reward.paramMin, hi + 1);
        // Multiply before dividing: 20 thousandths of a stock of 50000 is 20 * 50000 / 1000 =
        // 1000, while 20 / 1000 in whole numbers would already be 0.
        return BigInteger(static_cast<int64_t>(n)) * Player::PlayerControl::I().stock() / BigInteger(1000);
    };
    BigInteger amount = draw();
    amount = amount < BigInteger(1000) ? BigInteger(1000) : draw();
    return GameFrame::BigNumExtension::BigToString(amount);
}

void CarView(const PreviewWidgets& w, const RewardConfig& reward) {
    SetActive(w.qualityBg, true);
    SetActive(w.icon, false);
    int32_t quality = 1;
    // Quality 1 stands in when the car has no state or its qualityId is -1.
    if (auto state = CarTypeControl::I().GetCarTypeDataByConfigId(reward.itemId); state && state->qualityId != -1) {
        quality = state->qualityId;
    }
    if (w.qualityBg) GameFrame::UIExtension::SetSprite(w.qualityBg, "quality_" + std::to_string(quality), "QualityIcon", false);
    auto& cars = ConfigMgr::Instance().dicCarType;
    auto car = cars.find(reward.itemId);
    // The atlas is picked by the first character of the icon name: an icon "b07" is looked up in
    // "bCarIcon".
    if (car != cars.end() && car->second && !car->second->icon.empty() && w.carImg) {
        GameFrame::UIExtension::SetSprite(w.carImg, car->second->icon, car->second->icon.substr(0, 1) + "CarIcon", false);
    }
}

}  // namespace

std::string GoldOver(int32_t seconds) {
    auto stalls = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
    // A missing stall model counts as no income, and the floor of 100 applies to that too.
    BigInteger amount = stalls ? stalls->GetProductSpeedWhole(seconds) : BigInteger(0);
    if (amount < BigInteger(100)) amount = BigInteger(100);
    return GameFrame::BigNumExtension::BigToString(amount);
}

std::string RewardName(const RewardConfig& reward, const ItemsConfig& item) {
    std::string name = Text(item.name.key);
    if (item.type == 1 && item.subType == 7) {
        auto& cars = ConfigMgr::Instance().dicCarType;
        if (auto car = cars.find(reward.itemId); car != cars.end() && car->second) name = Text(car->second->name.key) + name;
    }
    return name;
}

void FillPreview(PreviewStyle style, const PreviewWidgets& w, const RewardConfig& reward, const ItemsConfig& item,
                 bool& boxScaled) {
    const std::string n = std::to_string(reward.paramMin);
    const bool day = style == PreviewStyle::Day;
    const std::string name = Text(item.name.key);
    auto icon = [&w, &item](bool picture) {
        SetActive(w.icon, true);
        SetActive(w.qualityBg, false);
        if (picture && w.icon) GameFrame::UIExtension::SetSprite(w.icon, item.icon, "PublickIcon", false);
    };
    auto caption = [&](const std::string& amount) { SetText(w.count, (day ? name + " x" : "x") + amount); };
    const int32_t sub = item.subType;
    if (item.type == 1) {
        // These kinds have no preview: the return leaves the widgets as the template or an earlier
        // fill set them.
        if (sub == 1 || sub == 2 || sub == 3 || sub == 8) return;
        if (sub >= 4 && sub <= 6) {
            icon(true);
            caption(n);
            // The caller keeps the flag between fills because the scale is multiplied in place: a
            // second pass would bring the width to 1.1 * 1.1 = 1.21 times the original.
            if (style == PreviewStyle::DayReward && !boxScaled && w.icon) {
                boxScaled = true;
                auto node = w.icon->transform();
                const engine::Vector3 s = node->localScale();
                node->SetLocalScale(engine::Vector3(s.x * 1.1f, s.y * 1.2f, s.z));
            }
        } else if (sub == 7) {
            CarView(w, reward);
            if (day) SetText(w.count, RewardName(reward, item) + " x" + n);
            if (style == PreviewStyle::Slot) SetText(w.count, "x" + n);
        } else {
            icon(false);
            caption(n);
        }
    } else if (item.type == 0) {
        // A slot cell keeps its template's picture for these items and only gets the caption.
        const bool picture = style != PreviewStyle::Slot;
        if (sub == 1) {
            icon(picture);
            caption(GoldOver(reward.paramMin));
        } else if (sub == 2) {
            icon(picture);
            if (style == PreviewStyle::DayReward) {
                SetText(w.count, "+10%");
            } else {
                caption(StockShown(reward));
            }
        } else {
            icon(picture && (style != PreviewStyle::DayReward || sub == 3));
            caption(n);
        }
    }
}

}  // namespace Proj_Gearloft::UI::Welfare
