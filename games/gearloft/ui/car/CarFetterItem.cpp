/*
 * Builds the list of car series on three levels: the panel holds one row per visible series, and a
 * row holds one cell per car. Data runs downwards: CarFetterItem::Refresh chooses and orders the
 * series and hands each row its cars, and the row builds its cells and then tints them by whether
 * the series is reached. Rows are kept between refreshes, while their cells are disposed and built
 * anew each time. Dispose takes the same path, children before parent.
 */
#include "games/gearloft/ui/car/CarFetterItem.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"
#include "games/gearloft/ui/car/CarUiCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;

namespace {

// #B9B9B9.
constexpr engine::Color kGrey{185.0f / 255.0f, 185.0f / 255.0f, 185.0f / 255.0f, 1.0f};

// Shared by the three item types here; it needs a self_Click method and a cell already owned by a
// shared_ptr. The weak pointer keeps the view's handler from holding the cell alive.
template <class Cell>
void BindClick(Cell& cell) {
    if (!cell.viewObject) return;
    std::weak_ptr<Cell> weak = cell.weak_from_this();
    GameFrame::UIExtension::AddClick(cell.viewObject, [weak] {
        if (auto self = weak.lock()) self->self_Click();
    });
}

}  // namespace

// ---- CarTypeFetterItem ----

void CarTypeFetterItem::InitializeComponent() {
    qualityBg = Get<engine::UI::Image>("qualityBg");
    carImg = Get<engine::UI::Image>("carImg");
    unLockImg = Get("unLockImg");
    carNameTxt = Get<engine::UI::Text>("carNameTxt");
}

void CarTypeFetterItem::Initialize() { BindClick(*this); }

// A null row is allowed: the cell then has no car data, shows an empty name and counts as locked.
void CarTypeFetterItem::SetData(const std::shared_ptr<CarTypeConfig>& row, int32_t id) {
    config = row;
    Data = row ? CarTypeControl::I().GetCarTypeDataByConfigId(row->id) : nullptr;
    fetterId = id;
    Refresh();
}

void CarTypeFetterItem::Refresh() {
    const auto& series = ConfigMgr::Instance().dicCarFetter;
    auto row = series.find(fetterId);
    if (row != series.end() && row->second && qualityBg) {
        GameFrame::UIExtension::SetSprite(qualityBg, bg + std::to_string(row->second->quality), "PublickBK", false);
    }
    // Locked means no data or a negative quality: -1 shows the marker, 0 already hides it.
    SetActive(unLockImg, !Data || Data->qualityId < 0);
    if (carNameTxt) carNameTxt->SetText(config ? config->name.Value() : std::string());
    if (config) SetCarIcon(carImg, config->icon, false);
}

// Must follow Refresh, because it replaces the car name with the lock text for a locked car. It
// only ever turns the name grey, never back, which works because the row makes new cells for each
// SetData.
void CarTypeFetterItem::SetMaterial(bool reached) {
    if (!carNameTxt) return;
    if (!reached) carNameTxt->SetColor(kGrey);
    if (!Data || Data->qualityId < 0) {
        carNameTxt->SetText(Text("GL.FetterUI.Lock"));
    } else {
        carNameTxt->fontStyle = engine::UI::Text::FontStyle::Normal;
        carNameTxt->material = {};
    }
}

void CarTypeFetterItem::self_Click() {
    // Without car data no window opens, but the owner still hears of the click.
    if (auto ui = Windows(); ui && Data) ui->Show<AutoTypeDrawQualityUI>({engine::Box(Data)});
    if (onClick) onClick(this);
}

void CarTypeFetterItem::Dispose() {
    BaseItem::Dispose();
    onClick = nullptr;
}

// ---- CarTypeListItem ----

void CarTypeListItem::InitializeComponent() {
    typeName = Get<engine::UI::Text>("typeName");
    typeRate = Get<engine::UI::Text>("typeRate");
    layoutObj = Get("layoutObj");
    CarTypeFetterItem = Get("CarTypeFetterItem");
    hintParObj = Get("hintParObj");
}

void CarTypeListItem::Initialize() {
    BindClick(*this);
    if (viewNode) {
        if (auto bgNode = viewNode->Find("carTypeListBg")) carTypeListBg = bgNode->gameObject()->GetComponent<engine::UI::Image>();
    }
}

void CarTypeListItem::SetData(int32_t id, const tsl::ordered_map<int32_t, std::shared_ptr<CarTypeConfig>>& members) {
    fetterId = id;
    dataDic = members;
    // Refresh comes first: it creates the cells that the loop below tints.
    Refresh();
    const bool reached = CarTypeControl::I().GetCarFetterReach(fetterId);
    for (auto& [carId, cell] : carTypeFetterItemDic) cell->SetMaterial(reached);
    if (!reached) {
        if (carTypeListBg) {
            // Keeps the background's own colour and lowers only its alpha to 100/255, about 0.39.
            // The title image then takes over this whole colour, not just the alpha.
            engine::Color c = carTypeListBg->color();
            c.a = 100.0f / 255.0f;
            carTypeListBg->SetColor(c);
            if (auto title = carTypeListBg->transform()->Find("titleFetterImg")) {
                if (auto image = title->gameObject()->GetComponent<engine::UI::Image>()) image->SetColor(c);
            }
        }
        for (const auto& label : {typeRate, typeName}) {
            if (!label) continue;
            label->SetColor(kGrey);
            label->material = {};
        }
    }
    if (hintParObj) HintPointExtend::AttachHintEvent(hintParObj, fetterId);
}

void CarTypeListItem::Refresh() {
    // Each cell is disposed before the map is cleared, since clearing alone would only drop the
    // pointers.
    for (auto& [carId, cell] : carTypeFetterItemDic) cell->Dispose();
    carTypeFetterItemDic.clear();
    std::vector<int32_t> ids;
    for (const auto& [carId, row] : dataDic) ids.push_back(carId);
    // The table iterates in insertion order; sorting places the cells by ascending car id instead.
    std::sort(ids.begin(), ids.end());
    for (int32_t carId : ids) {
        // The namespace is needed because this class has a member of the same name, the template
        // object copied below.
        auto cell = std::make_shared<MainMenu::CarTypeFetterItem>();
        if (CarTypeFetterItem && layoutObj) {
            cell->Instantiate(CarTypeFetterItem, layoutObj->transform());
            SetActive(cell->viewObject, true);
        }
        cell->SetData(dataDic.at(carId), fetterId);
        carTypeFetterItemDic[carId] = cell;
    }
    const auto& series = ConfigMgr::Instance().dicCarFetter;
    auto row = series.find(fetterId);
    if (row == series.end() || !row->second) return;
    if (typeName) typeName->SetText(row->second->typeName.Value());
    if (typeRate) typeRate->SetText(Format("GL.CarFetter.ProfitMultiply", row->second->typeRate));
}

void CarTypeListItem::Dispose() {
    // Uses the fetterId that SetData attached the hint with; the panel keeps each row under one
    // id, so the two match.
    if (hintParObj) HintPointExtend::RemoveHintEvent(hintParObj, fetterId);
    for (auto& [carId, cell] : carTypeFetterItemDic) cell->Dispose();
    carTypeFetterItemDic.clear();
    BaseItem::Dispose();
    onClick = nullptr;
}

// ---- CarFetterItem ----

void CarFetterItem::InitializeComponent() {
    layout = Get("layout");
    CarTypeListItem = Get("CarTypeListItem");
    wholeFetterRateTxt = Get<engine::UI::Text>("wholeFetterRateTxt");
    hintParObj = Get("hintParObj");
}

void CarFetterItem::Initialize() {
    BindClick(*this);
    if (layout) layoutGroup = layout->GetComponent<engine::UI::VerticalLayoutGroup>();
}

void CarFetterItem::Refresh() {
    // Created on the first refresh, which is why Dispose has to check for null.
    if (!carTypeDic) carTypeDic = std::make_unique<tsl::ordered_map<int32_t, std::shared_ptr<MainMenu::CarTypeListItem>>>();
    auto& cars = CarTypeControl::I();
    std::vector<int32_t> reached, others;
    std::vector<int32_t> visible;
    for (const auto& [id, members] : ConfigMgr::Instance().carTypeDic) {
        // Series whose GetFetterPreIdReach is false get no row in this pass.
        if (cars.GetFetterPreIdReach(id)) visible.push_back(id);
    }
    std::sort(visible.begin(), visible.end());
    // Reached series come first, each group by ascending id: with 1 to 4 visible and 2 and 4
    // reached, the order is 2, 4, 1, 3.
    for (int32_t id : visible) (cars.GetCarFetterReach(id) ? reached : others).push_back(id);
    reached.insert(reached.end(), others.begin(), others.end());
    const auto& series = ConfigMgr::Instance().carTypeDic;
    for (int32_t id : reached) {
        const auto& members = series.at(id);
        // An existing row takes the new data in place without moving, so the order above decides
        // only where rows created in this pass go.
        if (auto it = carTypeDic->find(id); it != carTypeDic->end()) {
            it->second->SetData(id, members);
            continue;
        }
        auto row = std::make_shared<MainMenu::CarTypeListItem>();
        if (CarTypeListItem && layout) {
            row->Instantiate(CarTypeListItem, layout->transform());
            SetActive(row->viewObject, true);
        }
        row->SetData(id, members);
        carTypeDic->emplace(id, row);
    }
    if (wholeFetterRateTxt) wholeFetterRateTxt->SetText(Format("GL.CarFetter.WholeMultiply", cars.carTypeRate()));
}

void CarFetterItem::Dispose() {
    if (carTypeDic) {
        // Rows go before the panel itself, so each can still detach its hint and dispose its
        // cells.
        for (auto& [id, row] : *carTypeDic) row->Dispose();
        carTypeDic->clear();
    }
    BaseItem::Dispose();
    onClick = nullptr;
}

}  // namespace Proj_Gearloft::UI::MainMenu
