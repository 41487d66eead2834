/*
 * Fills and animates one reward cell. SetData stores the reward, looks up its item row and uses
 * the type and sub-type from Kind to choose between a plain caption and the car chip layout; the
 * same pair later steers the claim report and the fly-out. SetRewardReport and RewardFly therefore
 * need SetData first, and the report also needs its source set. The delayed work, a tween callback
 * and a coroutine, holds the cell weakly and checks disposed() before touching it. Dispose stops
 * the sequence and closes the effect kept in effectID.
 */
#include "games/gearloft/ui/reward/RewardItem.h"

#include "engine/ui/SortingLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/widgets/MeshImage.h"
#include "framework/ui/widgets/MeshMask.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"

namespace Proj_Gearloft::UI::MainMenu {

namespace {

using engine::BigInteger;
using engine::Vector3;

// Without a language module the key itself is returned, so a caption shows the key instead of
// staying blank.
std::string Text(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

// For chip rewards itemCount holds a car snapshot instead of a number. Any other content gives
// null, so callers must check the result.
std::shared_ptr<CarTypeItemData> Snapshot(const RewardItemData& reward) {
    const auto* state = reward.itemCount.TryGet<std::shared_ptr<CarTypeItemData>>();
    return state ? *state : nullptr;
}

// The reward's amount as a whole number (boxes, diamonds); 0 when it is none.
int32_t IntAmount(const RewardItemData& reward) {
    int32_t n = 0;
    if (reward.itemCount.TryConvert(n)) return n;
    // Reached when the direct conversion fails. A big number outside 0 to INT32_MAX gives 0
    // instead of a truncated value: 3,000,000,000 fits in int64 but is above 2,147,483,647, so the
    // result is 0.
    if (const auto* big = reward.itemCount.TryGet<BigInteger>()) {
        int64_t wide = 0;
        if (big->ToInt64(wide) && wide >= 0 && wide <= INT32_MAX) return static_cast<int32_t>(wide);
    }
    return 0;
}

// Tries the big number first so that a huge amount is never narrowed, then a plain integer. A
// reward without a number gives 0, which SetData replaces with a default for its caption.
BigInteger BigAmount(const RewardItemData& reward) {
    if (const auto* big = reward.itemCount.TryGet<BigInteger>()) return *big;
    int64_t n = 0;
    if (reward.itemCount.TryConvert(n)) return BigInteger(n);
    return BigInteger(0);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

std::shared_ptr<UI::MainSceneTopUI> TopBar() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui ? ui->GetUI<UI::MainSceneTopUI>() : nullptr;
}

bool WindowOpen(const std::string& name) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI(name) != nullptr;
}

// Sends the same event once per unit instead of one event with a count: three boxes make three
// events. A count of zero or less sends nothing.
void Report(const std::string& prefix, int32_t id, int times, PlayFunc source) {
    for (int i = 0; i < times; ++i) {
        const std::string event = prefix + std::to_string(id);
        ReportManager::ReportEvent(event, 0, false);
        GameFrame::CLog::Log("上报:奖励领取 " + event + " 来源" + std::to_string(static_cast<int32_t>(source)) + " 物品" +
                             std::to_string(id));
    }
}

// Checks the effect once per frame until it has loaded, then adjusts it once and ends. It also
// ends when the cell is disposed or destroyed, or when the effect is gone.
engine::Routine EffectRoutine(std::weak_ptr<RewardItem> weak, int handle) {
    while (true) {
        auto self = weak.lock();
        if (!self || self->disposed()) co_return;
        auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
        auto effect = effects ? effects->Get(handle) : nullptr;
        if (!effect || effect->isDisposed()) co_return;
        if (effect->isLoaded()) {
            if (!effect->effectObject || !self->viewNode) co_return;
            // The scale is read when the effect has loaded, not when the routine starts, so a
            // style applied during the wait is included.
            const auto scale = self->viewNode->localScale();
            auto root = effect->effectObject->transform();
            // Only the first two children are considered, and only those with a particle system
            // are scaled. The second is also started here, after its scale is set.
            for (int i = 0; i < 2 && i < root->childCount(); ++i) {
                auto child = root->GetChild(i);
                if (auto particles = child->gameObject()->GetComponent<engine::ParticleSystem>()) {
                    child->SetLocalScale(scale);
                    if (i == 1) particles->Play();
                }
            }
            co_return;
        }
        // Drops the strong reference before suspending. Otherwise the waiting coroutine would keep
        // the cell alive and the weak pointer would have no effect.
        self.reset();
        co_await engine::NextFrame{};
    }
}

}  // namespace

void RewardItem::InitializeComponent() {
    content = Get("content");
    iconObj = Get("iconObj");
    imgAirborneSupply = Get<engine::UI::Image>("imgAirborneSupply");
    imgAirborneItem = Get<engine::UI::Image>("imgAirborneItem");
    textAirborneSupplyTip = Get<engine::UI::Text>("textAirborneSupplyTip");
    carQualityImg = Get<engine::UI::Image>("carQualityImg");
    chipImg = Get("chipImg");
    chipTxt = Get<engine::UI::Text>("chipTxt");
    effectObj = Get("effectObj");
}

void RewardItem::Initialize() {
    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {AudioDefine::RewardUI_Item});
}

std::pair<int32_t, int32_t> RewardItem::Kind() const {
    // The -1 pair matches no type branch, so callers can use the result without checking
    // itemConfig: nothing is reported, and RewardFly falls through to its plain shrink.
    if (!itemConfig) return {-1, -1};
    return {itemConfig->type, itemConfig->subType};
}

// Keeps its own copy of the reward, because ShowCarChip, the report and the fly-out read it later.
// For an unknown item it logs and returns before any widget is changed.
void RewardItem::SetData(const RewardItemData& reward) {
    rewardItemData = reward;
    itemConfig = ItemsControl::I().GetItem(reward.itemId);
    if (!itemConfig) {
        GameFrame::CLog::Warning("奖励物品不存在:", reward.itemId);
        return;
    }
    if (imgAirborneSupply) GameFrame::UIExtension::SetSprite(imgAirborneSupply, itemConfig->icon, "PublickIcon", false);
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); effects && iconObj) {
        effects->Show(2, Vector3::zero(), effectRot, iconObj->transform());
    }
    // This second icon stays hidden until ItemChangeAnim reveals it as the diamond picture.
    if (imgAirborneItem) imgAirborneItem->gameObject()->SetActive(false);
    auto caption = [this](const std::string& text) {
        if (textAirborneSupplyTip) textAirborneSupplyTip->SetText(text);
    };
    const std::string name = Text(itemConfig->name.key);
    const auto [type, sub] = Kind();
    if (type == 0) {
        if (sub == 3) {
            caption(name + " x" + std::to_string(IntAmount(reward)));
        } else if (sub == 1 || sub == 2) {
            BigInteger amount = BigAmount(reward);
            // A zero amount is captioned with a default, 100 for sub-type 1 and 1000 for sub-type
            // 2. This also covers rewards holding no number, as BigAmount returns 0 for them. The
            // stored reward is not changed.
            if (amount.IsZero()) amount = BigInteger(sub == 1 ? 100 : 1000);
            caption(name + " x" + GameFrame::BigNumExtension::BigToString(amount));
        }
        return;
    }
    if (type != 1) return;
    if (sub >= 4 && sub <= 6) {
        caption(name + " x" + std::to_string(IntAmount(reward)));
    } else if (sub == 7) {
        ShowCarChip(true);
    } else if (sub == 8) {
        // The repeated chip is drawn as a chip first, because the animation starts from that look
        // and swaps it for the diamond halfway.
        ShowCarChip(false);
        ItemChangeAnim();
    }
}

// Draws the car chip from the snapshot stored in the reward. A new chip can also get a highlight
// effect and open the quality window; a repeated one differs in its caption and skips both.
// Without a snapshot it logs and leaves the cell as it is.
void RewardItem::ShowCarChip(bool newChip) {
    auto state = Snapshot(rewardItemData);
    if (!state) {
        GameFrame::CLog::Warning("碎片奖励缺少车辆数据:", rewardItemData.itemId);
        return;
    }
    auto car = CarTypeControl::I().GetCarTypeConfigById(state->carId);
    if (newChip && iconObj) {
        auto canvas = iconObj->GetOrAddComponent<engine::UI::Canvas>();
        // Only qualities above 2 get the effect and the raised canvas. Both use the same sorting
        // layer, with the effect at order 8 and the icon canvas at 9, so the icon draws over its
        // effect. While the guide window is open both move to the "Top" layer.
        if (state->qualityId > 2) {
            const std::string layer = WindowOpen("GuideUI") ? "Top" : "UITip";
            if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); effects && effectObj) {
                effectID = effects->Show(30103, Vector3::zero(), effectObj->transform(),
                                         engine::SortingLayer::NameToID(layer), 8);
                // Zero means "no effect" in this class: the check below and Dispose both test for
                // it, so the module's own marker is mapped to 0.
                if (effectID == GameFrame::EffectModule::kNoEffect) effectID = 0;
            }
            canvas->overrideSorting = true;
            canvas->sortingOrder = 9;
            canvas->SetSortingLayerName(layer);
            if (effectID != 0) ShowEffectCarType(effectID);
        }
    }
    if (textAirborneSupplyTip) {
        if (newChip) {
            textAirborneSupplyTip->SetText((car ? car->name.Value() : std::string()) + itemConfig->name.Value());
        } else {
            auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
            textAirborneSupplyTip->SetText(lang ? lang->GetFormat(itemConfig->des.key, itemConfig->price)
                                                : itemConfig->des.key);
        }
    }
    SetActive(carQualityImg ? carQualityImg->gameObject() : engine::Ref<engine::GameObject>(), true);
    SetActive(chipImg, true);
    // The tag counts from zero while the label counts from one: tag 0 shows "1".
    if (chipTxt) chipTxt->SetText(std::to_string(state->tag + 1));
    // The sprite group is named after the icon's first character, so an icon called "b12" is
    // looked up in "bCarIcon". The empty check must come before icon[0] is read.
    if (car && !car->icon.empty() && imgAirborneSupply) {
        GameFrame::UIExtension::SetSprite(imgAirborneSupply, car->icon, std::string(1, car->icon[0]) + "CarIcon", false);
    }
    // Picks the frame number. Above quality 1 it is the snapshot's own quality when the chip list
    // has entries, otherwise one lower: quality 3 gives 3 with chips and 2 without. For quality 1
    // or below it is the first key in the quality table, or 1 if the table is empty.
    int32_t q = 1;
    if (state->qualityId > 1) {
        const bool chips = state->chipList && !state->chipList->empty();
        q = chips ? state->qualityId : state->qualityId - 1;
    } else {
        const auto& qualities = ConfigMgr::Instance().dicQuality;
        q = qualities.empty() ? 1 : qualities.begin()->first;
    }
    if (carQualityImg) {
        GameFrame::UIExtension::SetSprite(carQualityImg, "quality_" + std::to_string(q), "QualityIcon", false);
    }
    if (imgAirborneSupply && carQualityImg) {
        if (auto rect = imgAirborneSupply->transform().As<engine::RectTransform>()) {
            rect->SetSizeDelta(engine::Vector2(100, 75));
        }
        // The car picture becomes a child of the quality frame and takes the frame's mesh mask, so
        // this step needs both images.
        imgAirborneSupply->transform()->SetParent(carQualityImg->transform(), false);
        auto mesh = imgAirborneSupply->gameObject()->GetOrAddComponent<GameFrame::MeshImage>();
        mesh->mask = carQualityImg->gameObject()->GetComponent<GameFrame::MeshMask>();
    }
    if (newChip) {
        auto own = CarTypeControl::I().GetCarTypeDataByConfigId(state->carId);
        if (own && own->showNewPaper) {
            // The flag is cleared before the window is opened, so another cell for the same car
            // does not open it again.
            own->showNewPaper = false;
            if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
                ui->Open("Proj_Gearloft.UI.MainMenu", "CarQualityUpUI", engine::BoxArray{engine::Box(state)});
            }
        }
    }
}

void RewardItem::SetRewardStyle(const std::shared_ptr<RewardStyleConfig>& style) {
    if (!style) return;
    // Multiplies the current scale instead of setting it, so call this once per cell: an itemScale
    // of 0.8 applied twice would leave 0.64.
    if (viewNode) viewNode->SetLocalScale(viewNode->localScale() * static_cast<float>(style->itemScale));
    if (textAirborneSupplyTip) {
        textAirborneSupplyTip->fontSize = style->fontSize;
        textAirborneSupplyTip->resizeTextMaxSize = style->fontSize;
    }
}

// Waits, shrinks the content to nothing, swaps the chip for a diamond, then grows it back. With
// the default times the wait ends at 0.6 s, the swap comes at 1.8 s and the cell is full size
// again at 3.0 s.
void RewardItem::ItemChangeAnim() {
    if (!content) return;
    // The sequence is a member of the cell, so a strong pointer in its callback could keep the
    // cell alive through its own animation.
    std::weak_ptr<RewardItem> weak = weak_from_this();
    auto node = content->transform();
    changeIconSequence = engine::Sequence::Create();
    changeIconSequence.AppendInterval(animWaitTIme)
        .Append(engine::Tween::Scale(node, 0.0f, changeAnimTime).SetEase(engine::Ease::InOutBack))
        .AppendCallback([weak] {
            auto self = weak.lock();
            if (!self || self->disposed()) return;
            // Runs between the two scale tweens, when the content is at zero size, so the change
            // of pictures is not seen.
            SetActive(self->carQualityImg ? self->carQualityImg->gameObject() : engine::Ref<engine::GameObject>(), false);
            SetActive(self->chipImg, false);
            if (self->imgAirborneItem) {
                if (auto diamond = ItemsControl::I().GetItem(ItemConst::diamond)) {
                    GameFrame::UIExtension::SetSprite(self->imgAirborneItem, diamond->icon, "PublickIcon", false);
                }
                self->imgAirborneItem->gameObject()->SetActive(true);
            }
        })
        .Append(engine::Tween::Scale(node, 1.0f, changeAnimTime).SetEase(engine::Ease::InOutBack));
    changeIconSequence.SetTarget(content);
}

// The cell must be owned by a shared_ptr. Otherwise weak_from_this is empty and the routine ends
// at its first check.
void RewardItem::ShowEffectCarType(int handle) {
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(EffectRoutine(weak_from_this(), handle));
}

void RewardItem::SetRewardReport() {
    const auto [type, sub] = Kind();
    const int32_t n = IntAmount(rewardItemData);
    int32_t carId = 0;
    if (auto state = Snapshot(rewardItemData)) carId = state->carId;
    const bool box = type == 1 && sub >= 4 && sub <= 6;
    const bool chip = type == 1 && (sub == 7 || sub == 8);
    const bool stockOrDiamond = type == 0 && (sub == 2 || sub == 3);
    const bool gold = type == 0 && sub == 1;
    // The number that ends the event name depends on the kind: the car id for chips, the item id
    // for boxes, the sub-type for currencies.
    const int32_t id = chip ? carId : box ? rewardItemData.itemId : sub;
    switch (PlayFuncType) {
        case PlayFunc::DayReward:
            // Boxes send one click event but one get event per box, so a reward of 3 boxes sends 1
            // and 3. Currencies of sub-type 2 or 3 send one of each.
            if (box) {
                Report("Day0_DailyReward_Click_", id, 1, PlayFuncType);
                Report("Day0_DailyReward_Get_", id, n, PlayFuncType);
            } else if (stockOrDiamond) {
                Report("Day0_DailyReward_Click_", id, 1, PlayFuncType);
                Report("Day0_DailyReward_Get_", id, 1, PlayFuncType);
            }
            break;
        case PlayFunc::SevenDaysIn:
            if (box) Report("Day0_Signin_Get_", id, n, PlayFuncType);
            else if (chip || stockOrDiamond) Report("Day0_Signin_Get_", id, 1, PlayFuncType);
            break;
        case PlayFunc::Travel:
            // Boxes of sub-type 4 are left out for this source. They do not match the second
            // condition either, so they send nothing.
            if (box && sub != 4) Report("Day0_Travel_Get_", id, n, PlayFuncType);
            else if (chip || stockOrDiamond) Report("Day0_Travel_Get_", id, 1, PlayFuncType);
            break;
        case PlayFunc::Plane:
        case PlayFunc::PlaneAD_A:
        case PlayFunc::PlaneAD_B:
            // Supply plane rewards are the one case where sub-type 1 currency is reported; boxes
            // are not.
            if (chip || stockOrDiamond || gold) Report("Day0_Supply_Get_", id, 1, PlayFuncType);
            break;
        default:
            break;
    }
}

// Currencies send only their icon to the matching counter in the top bar, a repeated chip sends
// the whole cell to the diamond counter, and everything else shrinks away in place.
void RewardItem::RewardFly(float scaleTime, float flyTime) {
    if (!viewNode) return;
    constexpr float s = 0.3f;
    const auto [type, sub] = Kind();
    auto top = TopBar();
    if (type == 0) {
        SetActive(textAirborneSupplyTip ? textAirborneSupplyTip->gameObject() : engine::Ref<engine::GameObject>(), false);
        if (sub < 1 || sub > 3 || !iconObj) return;
        // Without the top bar the target is the icon's own position, so it shrinks where it
        // stands.
        const Vector3 target = !top ? iconObj->transform()->position()
                               : sub == 1 ? top->GoldPos()
                               : sub == 2 ? top->StockPos()
                                          : top->DiamondPos();
        auto icon = iconObj->transform();
        // The move runs beside the scale sequence, not inside it. The icon reaches the counter at
        // scale 0.39 (0.3 * 1.3) after flyTime, then settles to 0.3 during scaleTime.
        engine::Tween::Move(icon, target, flyTime);
        engine::Sequence fly = engine::Sequence::Create();
        fly.Append(engine::Tween::Scale(icon, s * 1.3f, flyTime)).Append(engine::Tween::Scale(icon, s, scaleTime));
        fly.SetTarget(iconObj);
        return;
    }
    if (type == 1 && sub == 8) {
        if (top) engine::Tween::Move(viewNode, top->DiamondPos(), flyTime);
        engine::Tween::Scale(viewNode, s, scaleTime);
        return;
    }
    // Items of type 1 with sub-type 1 to 7 always shrink in 0.3 s; other kinds, including an
    // unknown item, use the caller's scaleTime.
    const float time = type == 1 && sub >= 1 && sub <= 7 ? 0.3f : scaleTime;
    engine::Tween::Scale(viewNode, 0.0f, time).SetEase(engine::Ease::InBack);
}

void RewardItem::Dispose() {
    // The view goes with the popup; disposing a cell only ends what it runs.
    m_isDispose = true;
    onClick = nullptr;
    // Stops a chip change still in progress, so its swap does not run on a closed cell.
    changeIconSequence.Kill();
    if (effectID != 0) {
        if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(effectID);
        // Clearing the handle makes a second Dispose skip the close.
        effectID = 0;
    }
}

}  // namespace Proj_Gearloft::UI::MainMenu
