/*
 * Draws one car's blueprint cell and keeps it in step with the chips the player holds. SetData
 * stores the car and must come first; Refresh then starts a routine that picks one of three looks:
 * not yet owned, on the way to the next quality, or top quality. The routine may wait for a
 * texture, so it holds the cell weakly and checks isDestroy each time it takes it up again. It
 * sets rawCount and width, which Tiles and Lines read to cut the picture and place the separators,
 * and it ends with the quality effect.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/resources/assets/LoadHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/AutoTypeDrawUI.h"
#include "games/gearloft/ui/car/CarUiCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;

namespace {

// A missing row, an empty row or a negative chip count all give 0, which the callers take as "no
// grid".
int32_t Chips(int32_t quality) {
    const auto& table = ConfigMgr::Instance().dicQuality;
    auto it = table.find(quality);
    return it == table.end() || !it->second ? 0 : std::max(0, it->second->chip);
}

// Chip indexes count from 0, matching the piece index in Tiles. A car without a list owns no
// piece.
bool Owned(const CarTypeItemData& car, int32_t index) {
    if (!car.chipList) return false;
    for (int32_t i : *car.chipList) {
        if (i == index) return true;
    }
    return false;
}

// Returns the fill of the chip bar: 3 of 12 chips give 0.25. A need of 0 gives an empty bar
// instead of a division by zero.
float Ratio(size_t owned, int32_t needed) {
    return needed <= 0 ? 0.0f : static_cast<float>(static_cast<double>(owned) / static_cast<double>(needed));
}

// The template piece is itself a child of the grid it fills, so it has to be passed as `keep` or
// later refreshes would have nothing to copy. Walking from the last child down keeps the remaining
// indexes valid if a child leaves the list at once.
void ClearCopies(const engine::Ref<engine::Transform>& parent, const engine::Ref<engine::GameObject>& keep) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        auto child = parent->GetChild(i)->gameObject();
        if (child != keep) engine::Object::Destroy(child);
    }
}

}  // namespace

// Rounds to the nearest whole number: 16 chips give 4 per row, and 15 (root 3.87) also give 4.
int32_t ATDFiledItem::RowCount(int32_t chips) {
    return chips <= 0 ? 0 : static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(chips))));
}

void ATDFiledItem::InitializeComponent() {
    imgATDFiledBg = Get("imgATDFiledBg");
    imgAutoBg = Get<engine::UI::Image>("imgAutoBg");
    objATDFiledInfo = Get<engine::UI::GridLayoutGroup>("objATDFiledInfo");
    imgATDFiledPart = Get<engine::UI::RawImage>("imgATDFiledPart");
    imgAutoQualityIcon = Get<engine::UI::Image>("imgAutoQualityIcon");
    sliderATDFiled = Get<engine::UI::Slider>("sliderATDFiled");
    objATDFiledClock = Get<engine::UI::GridLayoutGroup>("objATDFiledClock");
    imgATDFiledClockPart = Get<engine::UI::RawImage>("imgATDFiledClockPart");
    textCarName = Get<engine::UI::Text>("textCarName");
    imgNowQuality = Get<engine::UI::Image>("imgNowQuality");
    objRow = Get<engine::UI::GridLayoutGroup>("objRow");
    imgRowLine = Get<engine::UI::Image>("imgRowLine");
    objCol = Get<engine::UI::GridLayoutGroup>("objCol");
    imgColLine = Get<engine::UI::Image>("imgColLine");
    Focus = Get("Focus");
}

// The handler holds the cell weakly, so the view does not keep a dropped cell alive. The cell must
// already belong to a shared_ptr here, otherwise the weak pointer is empty and clicks do nothing.
void ATDFiledItem::Initialize() {
    if (!viewObject) return;
    std::weak_ptr<ATDFiledItem> weak = weak_from_this();
    GameFrame::UIExtension::AddClick(viewObject, [weak] {
        if (auto self = weak.lock()) self->self_Click();
    });
}

void ATDFiledItem::SetData(const std::shared_ptr<CarTypeItemData>& data) {
    // Null data becomes a default car, so Data is set from here on and the methods below can read
    // it.
    Data = data ? data : std::make_shared<CarTypeItemData>();
    // A stored -1 is shown as quality 1. Data keeps the raw value, which RefreshRoutine needs to
    // tell the two apart.
    qualityId = Data->qualityId == -1 ? 1 : Data->qualityId;
    carTypeMgr = GameFrame::DataManagerPool::Instance().GetModel<CarType::CarTypeManager>();
    if (!viewObject) return;
    // Only the car the guide points to becomes an arrow target. GetOrAddComponent lets SetData run
    // again without adding a second target.
    if (Data->carId == CarTypeControl::I().guideId) {
        auto target = viewObject->GetOrAddComponent<GuideArrowTargetUI>();
        target->id = 38;
        target->target = viewObject->transform();
        if (Focus) target->foucsPos = Focus->transform().As<engine::RectTransform>();
    }
    // Dispose removes the hint under the carId that Data holds then, so the two calls match as
    // long as the cell keeps its car.
    HintPointExtend::AttachHintEvent(viewObject, Data->carId);
}

void ATDFiledItem::Refresh() {
    // The routine runs on the update manager, not on the cell, and can therefore outlast it; that
    // is why it gets a weak pointer. Without an update manager nothing is redrawn.
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(RefreshRoutine(weak_from_this()));
}

// Replaces the old pieces with `count` new ones, each showing its own square of the full picture.
// rawCount must be set before the call, since it gives both the step and the row breaks; at 0 the
// grid is left as it is.
void ATDFiledItem::Tiles(const engine::Ref<engine::UI::RawImage>& tmpl, const engine::Ref<engine::UI::GridLayoutGroup>& parent,
                         int32_t count, bool clock) {
    if (!tmpl || !parent || rawCount <= 0) return;
    ClearCopies(parent->transform(), tmpl->gameObject());
    const float step = 1.0f / static_cast<float>(rawCount);
    for (int32_t i = 0; i < count; ++i) {
        auto copy = engine::GameObject::Instantiate(tmpl->gameObject(), parent->transform());
        auto raw = copy->GetComponent<engine::UI::RawImage>();
        // With 3 pieces per row, piece 5 falls in column 2 (5 % 3) and row 1 (5 / 3), so its
        // square starts at (2/3, 1/3) and is 1/3 wide.
        raw->uvRect = engine::Rect(step * static_cast<float>(i % rawCount), step * static_cast<float>(i / rawCount), step, step);
        const bool owned = Owned(*Data, i);
        // The two grids show ownership in opposite ways: a clock piece turns transparent and loses
        // its first child once owned, while an info piece stays transparent until it is owned.
        if (clock) {
            if (copy->transform()->childCount() > 0) copy->transform()->GetChild(0)->gameObject()->SetActive(!owned);
            raw->SetColor(owned ? engine::Color(1, 1, 1, 0) : engine::Color::white());
        } else {
            raw->SetColor(owned ? engine::Color::white() : engine::Color(1, 1, 1, 0));
        }
        copy->SetActive(true);
    }
}

// Draws the separators between the pieces, but only once the car has at least one chip. It relies
// on the rawCount and width of the current refresh, so it runs after the grid has been measured.
void ATDFiledItem::Lines() {
    const bool any = Data->chipList && !Data->chipList->empty();
    if (objRow) objRow->gameObject()->SetActive(any);
    if (objCol) objCol->gameObject()->SetActive(any);
    if (!any) return;
    auto fill = [this](const engine::Ref<engine::UI::GridLayoutGroup>& group, const engine::Ref<engine::UI::Image>& line, bool rows) {
        if (!group || !line) return;
        auto rect = line->transform().As<engine::RectTransform>();
        const int32_t thick = rect ? static_cast<int32_t>(rows ? rect->rect().height : rect->rect().width) : 0;
        const int32_t gap = width - thick;
        group->padding = {};
        if (rows) {
            group->padding.top = gap;
            group->spacing = engine::Vector2(0, static_cast<float>(gap));
        } else {
            group->padding.left = gap;
            group->spacing = engine::Vector2(static_cast<float>(gap), 0);
        }
        ClearCopies(group->transform(), line->gameObject());
        // Lines go between pieces only: 3 per row need 2, while 0 or 1 per row need none.
        for (int32_t i = 0; i < rawCount - 1; ++i) {
            engine::GameObject::Instantiate(line->gameObject(), group->transform())->SetActive(true);
        }
    };
    fill(objRow, imgRowLine, true);
    fill(objCol, imgColLine, false);
}

engine::Routine ATDFiledItem::RefreshRoutine(std::weak_ptr<ATDFiledItem> weak) {
    // These two live outside the block below because the strong reference taken there must end
    // before the await; otherwise a slow load would keep the cell alive.
    engine::Task<engine::Ref<engine::Texture2D>> load;
    bool loading = false;
    {
        auto self = weak.lock();
        if (!self || self->isDestroy || !self->Data) co_return;
        auto config = CarTypeControl::I().GetCarTypeConfigById(self->Data->carId);
        SetCarIcon(self->imgAutoBg, self->carTypeMgr ? self->carTypeMgr->GetSpriteIcon(self->Data->carId) : std::string(), false);
        if (self->textCarName) self->textCarName->SetText(config ? config->name.Value() : std::string());
        if (self->imgNowQuality) {
            GameFrame::UIExtension::SetSprite(self->imgNowQuality, self->qualityIconPath + std::to_string(self->qualityId), "PublickBK", false);
        }
        self->rawCount = 0;
        self->width = 0;
        const int32_t q = self->qualityId;
        const auto& table = ConfigMgr::Instance().dicQuality;
        // The key of the last row counts as the top quality, so the table has to be ordered with
        // the highest quality last.
        const int32_t top = table.empty() ? 0 : table.back().first;
        const size_t owned = self->Data->chipList ? self->Data->chipList->size() : 0;
        if (self->imgAutoQualityIcon) {
            GameFrame::UIExtension::SetSprite(self->imgAutoQualityIcon, self->iconPath + std::to_string(q), "PublickIcon", false);
        }
        auto bgWidth = [&] {
            auto rect = self->imgATDFiledBg ? self->imgATDFiledBg->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
            return rect ? static_cast<int32_t>(rect->rect().width) : 0;
        };
        auto cells = [&](const engine::Ref<engine::UI::GridLayoutGroup>& grid) {
            if (grid) grid->cellSize = engine::Vector2(static_cast<float>(self->width), static_cast<float>(self->width));
        };
        // Tests the raw quality in Data, because q has already turned -1 into 1 and would look
        // like an owned car.
        if (self->Data->qualityId < 1) {
            if (self->objATDFiledClock) self->objATDFiledClock->gameObject()->SetActive(true);
            if (self->objATDFiledInfo) self->objATDFiledInfo->gameObject()->SetActive(false);
            // A car not yet owned collects the chips of the quality it is shown at: a stored -1
            // gives q = 1 and needs Chips(1).
            const int32_t need = Chips(q);
            if (self->sliderATDFiled) self->sliderATDFiled->SetValue(Ratio(owned, need));
            self->rawCount = RowCount(need);
            // No chips defined: no grid rather than a division by zero.
            self->width = self->rawCount > 0 ? bgWidth() / self->rawCount : 0;
            cells(self->objATDFiledClock);
            cells(self->objATDFiledInfo);
            self->Tiles(self->imgATDFiledClockPart, self->objATDFiledClock, need, true);
        } else if (q < top) {
            if (self->objATDFiledClock) self->objATDFiledClock->gameObject()->SetActive(false);
            if (self->objATDFiledInfo) self->objATDFiledInfo->gameObject()->SetActive(true);
            // An owned car collects for the next step, so at quality 2 both the chips and the
            // picture below are those of quality 3.
            const int32_t need = Chips(q + 1);
            if (self->sliderATDFiled) self->sliderATDFiled->SetValue(Ratio(owned, need));
            self->rawCount = RowCount(need);
            // Whole-number division: a background 100 wide with 3 pieces per row gives pieces of
            // 33 and leaves 1 over at the edge.
            self->width = self->rawCount > 0 ? bgWidth() / self->rawCount : 0;
            cells(self->objATDFiledInfo);
            if (self->rawCount > 0) {
                load = GameFrame::LoadHelper::LoadTexture2DForAtlas("PublickBK", self->qualityIconPath + std::to_string(q + 1));
                loading = true;
            }
        } else {
            // At top quality nothing is left to collect. rawCount and width stay 0 from the reset
            // above, so Lines adds no separators either.
            if (self->objATDFiledClock) self->objATDFiledClock->gameObject()->SetActive(false);
            if (self->objATDFiledInfo) self->objATDFiledInfo->gameObject()->SetActive(false);
            if (self->sliderATDFiled) self->sliderATDFiled->SetValue(0.0f);
        }
    }
    if (loading) {
        co_await load;
        auto self = weak.lock();
        // A cell disposed during the load leaves its (destroyed) view alone.
        if (!self || self->isDestroy) co_return;
        // The texture goes on the template before Tiles runs, since the pieces are copies of it.
        if (self->imgATDFiledPart) self->imgATDFiledPart->texture = load.GetResult();
        self->Tiles(self->imgATDFiledPart, self->objATDFiledInfo, Chips(self->qualityId + 1), false);
    }
    // The paths with and without a load meet here, and neither still holds the cell, so it is
    // locked and checked once more.
    auto self = weak.lock();
    if (!self || self->isDestroy) co_return;
    self->Lines();
    self->QualityEffect();
}

void ATDFiledItem::QualityEffect() {
    // A nonzero effect_num_quality means this cell already has its effect, so repeated refreshes
    // do not stack several.
    if (!Data || Data->qualityId <= 0 || effect_num_quality != 0 || !imgAutoBg) return;
    const auto& table = ConfigMgr::Instance().dicQuality;
    auto row = table.find(Data->qualityId);
    if (row == table.end() || !row->second || row->second->CollectEffectId == 0) return;
    // Used when the window or its canvas is not found. Otherwise the effect takes the canvas's
    // layer and is drawn one order above it: order 20 gives 21.
    std::string layer = "UIWindow";
    int order = 0;
    if (auto ui = Windows()) {
        if (auto window = ui->GetUI<AutoTypeDrawUI>(); window && window->viewObject) {
            if (auto canvas = window->viewObject->GetComponentInParent<engine::UI::Canvas>()) {
                layer = canvas->sortingLayerName();
                order = canvas->sortingOrder;
            }
        }
    }
    auto car = CarTypeControl::I().GetCarTypeConfigById(Data->carId);
    // The car's own effect wins over that of its quality, yet the quality row must name an effect
    // for the code to get this far.
    const int id = car && car->payEffectId != 0 ? car->payEffectId : row->second->CollectEffectId;
    auto effects = Effects();
    if (!effects) return;
    const int uid = effects->Show(id, engine::Vector3::zero(), imgAutoBg->transform(), engine::SortingLayer::NameToID(layer), order + 1);
    // A failed start is stored as 0, so the next refresh tries again.
    effect_num_quality = uid == GameFrame::EffectModule::kNoEffect ? 0 : uid;
    if (effect_num_quality == 0 || !car || car->payEffectId == 0) return;
    std::weak_ptr<ATDFiledItem> weak = weak_from_this();
    // Cell and handle are parameters, not captures: parameters are copied into the coroutine,
    // while captures would be gone with the lambda object once this method returns.
    auto place = [](std::weak_ptr<ATDFiledItem> cell, int handle) -> engine::Routine {
        while (true) {
            auto effects = Effects();
            auto effect = effects ? effects->Get(handle) : nullptr;
            // Ends the wait when the effect is closed before it has loaded; otherwise the loop
            // would run on every frame for nothing.
            if (!effect || effect->isDisposed()) co_return;
            if (effect->isLoaded()) {
                auto self = cell.lock();
                if (!self || self->isDestroy || !effect->effectObject) co_return;
                effect->effectObject->transform()->SetLocalPosition(engine::Vector3(-10.3f, -18.9f, 0.0f));
                effect->effectObject->transform()->SetLocalScale(engine::Vector3(125.0f, 125.0f, 125.0f));
                co_return;
            }
            co_await engine::NextFrame{};
        }
    };
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(place(weak, effect_num_quality));
}

void ATDFiledItem::self_Click() {
    if (!Data) return;
    // Cleared before the message goes out, so listeners that look at the car again find it no
    // longer new.
    Data->newPaper = false;
    GameFrame::MsgDispatcher::SendMessage("NewCarTypePaper", engine::BoxArray{engine::Box(Data)});
    if (auto ui = Windows()) ui->Show<AutoTypeDrawQualityUI>({engine::Box(Data)});
    if (onClick) onClick(this);
    if (viewObject) GuideSystem::I().SendClickTarget(viewObject);
}

// The CarUi prefix is needed: without it the name would resolve to this member, which takes no
// argument.
void ATDFiledItem::CloseEffect() { CarUi::CloseEffect(effect_num_quality); }

void ATDFiledItem::Dispose() {
    // Set first, so that a routine still waiting stops at its next check instead of touching the
    // view. The hint is removed while the view object is still at hand, before the base class
    // disposes.
    isDestroy = true;
    onClick = nullptr;
    if (viewObject && Data) HintPointExtend::RemoveHintEvent(viewObject, Data->carId);
    BaseItem::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu
