/*
 * Lets the player choose a collected car for one stall and pays for that stall in gold. Initialize
 * gathers the stall's cars, and BuildList makes a cell for each, marks the best earner among the
 * collected ones and may scroll to it. A tap is settled in CarTypeItem::Choose, which runs its
 * checks, takes the gold, sends the messages about the choice and closes the window. All cells
 * hold the window's chosen flag, so they act as one group.
 */
#include "games/gearloft/ui/car/SelectAutoTypeUI.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/ui/car/CarUiCommon.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;

namespace {

// Null stands for an id the table lacks as well as for an empty row, so callers need a single
// test.
std::shared_ptr<QualityConfig> Quality(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicQuality;
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// A negative quality marks a car the player does not have; a null car counts as not collected
// either.
bool Collected(const std::shared_ptr<CarTypeItemData>& car) { return car && car->qualityId >= 0; }

// The graphics greyed for a car not yet collected: background, icon and the name's group.
void Grey(CarTypeItem& cell, bool gray) {
    GameFrame::UIExtension::SetGrayByUIMark(cell.imgCarTypeItemBg, gray);
    GameFrame::UIExtension::SetGrayByUIMark(cell.imgCarType, gray);
    if (cell.carTypeName) {
        if (auto parent = cell.carTypeName->transform()->parent()) GameFrame::UIExtension::SetGrayByUIMark(parent->gameObject(), gray);
    }
}

}  // namespace

// ---- CarTypeItem ----

void CarTypeItem::InitializeComponent() {
    imgCarTypeItemBg = Get<engine::UI::Image>("imgCarTypeItemBg");
    imgCarType = Get<engine::UI::Image>("imgCarType");
    imgCarTypePayIcon = Get<engine::UI::Image>("imgCarTypePayIcon");
    textCarTypePayValue = Get<engine::UI::Text>("textCarTypePayValue");
    carTypeName = Get<engine::UI::Text>("carTypeName");
}

void CarTypeItem::Initialize() {
    // Capturing this is enough here, as the callback is a member and goes with the cell. The click
    // listener below sits on the view object, so it takes a weak pointer instead.
    onClick = [this](CarTypeItem* cell) { Choose(cell); };
    std::weak_ptr<CarTypeItem> weak = weak_from_this();
    if (viewObject) {
        GameFrame::UIExtension::AddClick(viewObject, [weak] {
            if (auto self = weak.lock()) self->self_Click();
        });
        if (auto select = viewObject->transform()->Find("imgSelect")) imgSelect = select->gameObject();
    }
}

void CarTypeItem::Refresh() {
    auto config = data_ ? CarTypeControl::I().GetCarTypeConfigById(data_->carId) : nullptr;
    if (carTypeName) carTypeName->SetText(config ? config->name.Value() : std::string());
    if (config) SetCarIcon(imgCarType, config->icon, true);
    const bool collected = Collected(data_);
    // An uncollected car is drawn and rated as quality 1. Its carRate_ can therefore be above
    // zero, so whoever compares rates must test Collected as well.
    const int32_t q = collected ? data_->qualityId : 1;
    if (imgCarTypeItemBg) GameFrame::UIExtension::SetSprite(imgCarTypeItemBg, "bgATDItem_" + std::to_string(q), "PublickBK", false);
    // A quality the table lacks earns nothing.
    carRate_ = config && Quality(q) ? GameFrame::BigNumExtension::MulityWithFloat(
                                          GameFrame::BigNumExtension::GetPowByString(config->output, true),
                                          ConfigMgr::Instance().QualityMultiple(q, 0.0))
                                    : engine::BigInteger(0);
    Grey(*this, !collected);
    // Has to come after Grey, which works on the whole group around the name: the reset drops any
    // material that left on the text.
    if (carTypeName) carTypeName->material = {};
    if (textCarTypePayValue) {
        textCarTypePayValue->SetText(collected ? "+" + GameFrame::BigNumExtension::BigToString(carRate_) : unlockTxt);
    }
}

// Handles a tap in a fixed order: checks first, then the payment, then the messages. A refusal on
// the way leaves the chosen flag unset, so the player can tap again.
void CarTypeItem::Choose(CarTypeItem*) {
    if (!data_) return;
    if (!Collected(data_)) {
        GearloftHooks::showTip(Text("GL.CarTypeNotUnLock"));
        return;
    }
    // One choice per window, however often the cells are tapped before it closes.
    if (chosen && *chosen) return;
    auto config = CarTypeControl::I().GetCarTypeConfigById(data_->carId);
    if (!config) {
        GameFrame::CLog::Error("SelectAutoTypeUI: 车型表没有 ", data_->carId);
        return;
    }
    const int32_t stallId = config->stallId;
    MapData* map = MapControl::I().mapData();
    // Stall ids start at 1 while the price list starts at 0, so stall 3 pays stallUnLockPrice[2].
    // Testing for less than 1 first keeps a negative id from turning into a huge size_t.
    if (!map || stallId < 1 || static_cast<size_t>(stallId) > map->stallUnLockPrice.size()) {
        GameFrame::CLog::Error("SelectAutoTypeUI: 摊位" + std::to_string(stallId) + "没有解锁价格");
        return;
    }
    // The stall is paid before it changes: a player short of gold keeps the stall locked.
    const engine::BigInteger price = map->stallUnLockPrice[static_cast<size_t>(stallId - 1)];
    auto& player = Player::PlayerControl::I();
    // Gold equal to the price is enough. The currency is consumed only when the balance covers it,
    // and a failed consumption is refused with the same tip.
    if (player.glods() < price || !player.ConsumeVirtualCurrency(VirtualCurrency::Gold, price, 0)) {
        GearloftHooks::showTip(Text("GL.VirtualCurrency.NotFully.Gold"));
        return;
    }
    // Set only once the gold is taken; from here on a tap on any cell that shares the flag stops
    // at the test above.
    if (chosen) *chosen = true;
    if (send && viewObject) GuideSystem::I().SendClickTarget(viewObject);
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::ChooseCarType, engine::BoxArray{engine::Box(data_)});
    auto stalls = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
    auto stall = stalls ? stalls->GetStallItemDataById(stallId) : nullptr;
    // The stall id is part of the message name, such as "ChangeStallState3". The boxed stall is
    // null when the model or the stall is not found, so receivers have to test it.
    GameFrame::MsgDispatcher::SendMessage("ChangeStallState" + std::to_string(stallId), engine::BoxArray{engine::Box(stall)});
    Sound(AudioDefine::SelectCarType_Click);
    // Closing comes last, since the code above still uses this cell and its data.
    if (auto ui = Windows()) ui->Close<SelectAutoTypeUI>();
}

// Puts the quality's effect between the cell's background and the car icon. The window's sorting
// order is the base: at 10 the effect gets 11 and the icon 12. If no canvas is found above the
// window, layer "UIWindow" and order 0 are used, giving 1 and 2.
void CarTypeItem::ShowEffect() {
    if (!data_ || data_->qualityId <= 1) return;
    auto quality = Quality(data_->qualityId);
    if (!quality || quality->selectEffectId == 0 || !imgCarType || !imgCarTypeItemBg) return;
    auto ui = Windows();
    auto window = ui ? ui->GetUI<SelectAutoTypeUI>() : nullptr;
    // The window must already be open and have its view, since the layer and base order are looked
    // up from there.
    if (!window || !window->viewObject) return;
    auto windowCanvas = window->viewObject->GetComponentInParent<engine::UI::Canvas>();
    auto own = imgCarType->gameObject()->GetOrAddComponent<engine::UI::Canvas>();
    own->overrideSorting = true;
    std::string layer = "UIWindow";
    int order = 0;
    if (windowCanvas) {
        layer = windowCanvas->sortingLayerName();
        order = windowCanvas->sortingOrder;
    }
    own->SetSortingLayerName(layer);
    own->sortingOrder = order + 2;
    if (auto effects = Effects()) {
        const int uid = effects->Show(quality->selectEffectId, engine::Vector3(22, 26, 0), imgCarTypeItemBg->transform(),
                                      engine::SortingLayer::NameToID(layer), order + 1);
        // Stored in the form CloseEffect expects, so Dispose can call it whether or not an effect
        // was made.
        effect_num_id = uid == GameFrame::EffectModule::kNoEffect ? 0 : uid;
    }
}

void CarTypeItem::Dispose() {
    onClick = nullptr;
    CloseEffect(effect_num_id);
}

// ---- SelectAutoTypeUI ----

void SelectAutoTypeUI::InitializeComponent() {
    objSelectAutoType = Get("objSelectAutoType");
    scrollViewCarTypes = Get<engine::UI::ScrollRect>("scrollViewCarTypes");
    contentCarTypes = Get("contentCarTypes");
    btnSelectAutoTypeBack = Get<engine::UI::Button>("btnSelectAutoTypeBack");
    CarTypeItem = Get("CarTypeItem");
}

void SelectAutoTypeUI::Initialize() {
    Sound(AudioDefine::NotRewardUI_Open);
    stallId = GetArg<int32_t>();
    // Emptied first, so that cars and cells of an earlier stall do not mix with the new list.
    carTypeDic.clear();
    widgetDic.clear();
    auto cars = CarTypeControl::I().carTypeMgr ? CarTypeControl::I().carTypeMgr->GetCarTypeDicByStallId(stallId) : nullptr;
    // Only a null result is logged; a stall with an empty list simply shows no cells.
    if (cars) {
        for (const auto& [id, car] : *cars) carTypeDic.emplace(id, car);
    } else {
        GameFrame::CLog::Error("SelectAutoTypeUI: 摊位" + std::to_string(stallId) + "没有车型");
    }
    BuildList();
    // Runs after BuildList so that the new cells are already under the content.
    if (contentCarTypes) UIEffect::I().TagEffect(contentCarTypes->transform());
}

// Works in two passes: the first makes the cells and finds the best car, the second marks its cell
// and notes its position for the scrolling at the end.
void SelectAutoTypeUI::BuildList() {
    bestId = carTypeDic.empty() ? -1 : carTypeDic.begin()->first;
    engine::BigInteger bestRate(0);
    bool guideGiven = false;
    for (const auto& [carId, car] : carTypeDic) {
        auto cell = std::make_shared<MainMenu::CarTypeItem>();
        if (CarTypeItem && contentCarTypes) {
            cell->Instantiate(CarTypeItem, contentCarTypes->transform());
            SetActive(cell->viewObject, true);
        }
        // Each cell gets the same flag object, which is what lets a choice in one cell block the
        // others.
        cell->chosen = chosen_;
        cell->SetData(car);
        cell->Refresh();
        auto config = CarTypeControl::I().GetCarTypeConfigById(carId);
        // Only for stalls 1 and 2 does a cell become the guide's target, and only the first such
        // cell. The others have the id on their GuideArrowTargetUI, if they have one, set to -1.
        const bool guideStall = config && (config->stallId == 1 || config->stallId == 2);
        if (guideStall && !guideGiven) {
            guideGiven = true;
            cell->SetGuideId();
        } else if (cell->viewObject) {
            if (auto target = cell->viewObject->GetComponent<GuideArrowTargetUI>()) target->id = -1;
        }
        widgetDic[carId] = cell;
        // The strict comparison keeps the earlier car on a tie. With rates 50 (not collected), 30
        // and 30 (both collected), the first is passed over, the second becomes best and the third
        // does not replace it.
        if (cell->carRate() > bestRate && Collected(car)) {
            bestId = carId;
            bestRate = cell->carRate();
        }
    }
    bestIndex = static_cast<int32_t>(widgetDic.size());
    int32_t index = 0;
    bool found = false;
    for (const auto& [carId, cell] : widgetDic) {
        // Collected is tested again because bestId starts as the first car, which the player may
        // not have; such a car gets no mark.
        const bool best = Collected(cell->Data()) && carId == bestId;
        SetActive(cell->imgSelect, best);
        if (best && !found) {
            found = true;
            bestIndex = index;
        }
        ++index;
    }
    // -1 tells that no cell was marked.
    if (!found) bestId = -1;
    const int32_t count = static_cast<int32_t>(widgetDic.size());
    if (count > colCount * maxCol && bestIndex / 2 >= maxCol && contentCarTypes) {
        auto content = contentCarTypes->transform().As<engine::RectTransform>();
        auto grid = contentCarTypes->GetComponent<engine::UI::GridLayoutGroup>();
        auto view = scrollViewCarTypes ? scrollViewCarTypes->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
        if (content && grid) {
            const float viewHeight = view ? view->rect().height : 0.0f;
            // Counts two cells to a row and measures down to the lower edge of the best car's row.
            // For index 7, rows of 100 plus 10 spacing and a view 300 high, that is 110 * 4 - 300
            // = 140, the part of those four rows that does not fit in the view.
            const float y = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(bestIndex / 2 + 1) - viewHeight;
            content->SetAnchoredPosition(engine::Vector2(0, y));
        }
    }
}

void SelectAutoTypeUI::OpenLater() {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnSelectAutoTypeBack) {
        // Going back only plays the sound and closes: no gold is taken and no choice is sent.
        btnSelectAutoTypeBack->onClick += [weak] {
            if (auto self = weak.lock()) {
                Sound(AudioDefine::Btn_Back);
                self->CloseSelf();
            }
        };
    }
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::SelectAutoTypeUI)
