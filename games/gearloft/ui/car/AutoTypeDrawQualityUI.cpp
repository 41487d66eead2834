/*
 * Fills the detail popup of one car and runs its optional effect. Initialize wires the buttons and
 * calls InitWidget, which reads the car from the window's arguments, writes the header and builds
 * one row per entry of the quality table. OpenLater then starts PayEffect, which stores the
 * effect's handle in effectId so that CloseBefore can close it. Dispose raises isDestroy, which
 * the coroutine checks before it touches the window.
 */
#include "games/gearloft/ui/car/AutoTypeDrawQualityUI.h"

#include "engine/math/Color.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/ui/car/CarPopups.h"
#include "games/gearloft/ui/car/CarUiCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;

namespace {

// Gives null for an id without a row; callers have to allow for that.
std::shared_ptr<QualityConfig> Quality(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicQuality;
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// n chips of the `chip` a quality needs; a quality needing none (or a missing row) shows 0.
float Ratio(size_t n, const std::shared_ptr<QualityConfig>& row) {
    if (!row || row->chip <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(n) / static_cast<double>(row->chip));
}

}  // namespace

// ---- AutoQualityItem ----

void AutoQualityItem::InitializeComponent() {
    imgAutoQualityBg = Get<engine::UI::Image>("imgAutoQualityBg");
    imgQualityIcon = Get<engine::UI::Image>("imgQualityIcon");
    textQualityName = Get<engine::UI::Text>("textQualityName");
    textQualityValue = Get<engine::UI::Text>("textQualityValue");
}

void AutoQualityItem::Initialize() {
    if (!viewObject) return;
    // weak_from_this only works on an object already owned by a shared_ptr, so a row must be
    // created with make_shared before it is instantiated, as InitWidget does.
    std::weak_ptr<AutoQualityItem> weak = weak_from_this();
    GameFrame::UIExtension::AddClick(viewObject, [weak] {
        if (auto self = weak.lock()) self->self_Click();
    });
}

void AutoQualityItem::SetData(int32_t id, const std::shared_ptr<CarTypeItemData>& data) {
    Data = data;
    curId = id;
    // A qualityId of -1 marks a car not yet collected. Quality 1 is only a substitute here, so
    // Refresh tests for the locked state separately.
    quality = !data || data->qualityId == -1 ? 1 : data->qualityId;
    config = data ? CarTypeControl::I().GetCarTypeConfigById(data->carId) : nullptr;
}

// Draws from what SetData stored, so SetData has to run first. Without a car config or a quality
// row the output text is left as it is.
void AutoQualityItem::Refresh() {
    auto row = Quality(curId);
    if (imgQualityIcon) GameFrame::UIExtension::SetSprite(imgQualityIcon, qualityImg + std::to_string(curId), "PublickIcon", false);
    if (textQualityValue && config && row) {
        // One batch of the car at this quality: the output times the quality's multiplier.
        const auto output = GameFrame::BigNumExtension::GetPowByString(config->output, true);
        textQualityValue->SetText(GameFrame::BigNumExtension::BigToString(
            GameFrame::BigNumExtension::MulityWithFloat(output, ConfigMgr::Instance().QualityMultiple(curId, 0.0))));
    }
    if (textQualityName) textQualityName->SetText(Format(nameLang, row ? row->name.Value() : std::string()));
    const bool locked = !Data || Data->qualityId == -1;
    // For an uncollected car quality is 1, so row 1 would match by id alone; the locked test keeps
    // it from being highlighted.
    const bool current = curId == quality && !locked;
    if (imgAutoQualityBg) GameFrame::UIExtension::SetSprite(imgAutoQualityBg, current ? curQualityBg : QualityBg, "PublickBK", false);
    // Only the other rows are turned white; the current one keeps the text colours it was cloned
    // with.
    if (!current) {
        if (textQualityName) textQualityName->SetColor(engine::Color::white());
        if (textQualityValue) textQualityValue->SetColor(engine::Color::white());
    }
}

// ---- AutoTypeDrawQualityUI ----

float AutoTypeDrawQualityUI::ChipProgress(const CarTypeItemData& car) {
    const size_t n = car.chipList ? car.chipList->size() : 0;
    const int32_t q = car.qualityId;
    if (q <= 0) return Ratio(n, Quality(1));
    const auto& table = ConfigMgr::Instance().dicQuality;
    // The last table entry is taken as the highest quality, which has no next one and shows 0. The
    // empty test must come first, since back() on an empty table is undefined.
    if (table.empty() || q >= table.back().first) return 0.0f;
    return Ratio(n, Quality(q + 1));
}

void AutoTypeDrawQualityUI::InitializeComponent() {
    objATDQArea = Get("objATDQArea");
    objATDItemTypeIcon = Get<engine::UI::Image>("objATDItemTypeIcon");
    sliderobjATDItem = Get<engine::UI::Slider>("sliderobjATDItem");
    textAutoName = Get<engine::UI::Text>("textAutoName");
    textAutoGetType = Get<engine::UI::Text>("textAutoGetType");
    textAutoDescribe = Get<engine::UI::Text>("textAutoDescribe");
    scvATDQInfo = Get("scvATDQInfo");
    contentQualityArea = Get("contentQualityArea");
    AutoQualityItem = Get("AutoQualityItem");
    btnATDQBack = Get<engine::UI::Button>("btnATDQBack");
    objATDItem = Get<engine::UI::Image>("objATDItem");
    imgMask = Get("imgMask");
    helpBtn = Get<engine::UI::Button>("helpBtn");
}

void AutoTypeDrawQualityUI::Initialize() {
    Sound(AudioDefine::NotRewardUI_Open);
    // The button handlers hold the window weakly, so they neither keep it alive nor act once it is
    // gone.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnATDQBack) {
        btnATDQBack->onClick += [weak] {
            if (auto self = weak.lock()) {
                Sound(AudioDefine::Btn_Back);
                self->CloseSelf();
            }
        };
    }
    if (helpBtn) {
        helpBtn->onClick += [weak] {
            if (auto self = std::static_pointer_cast<AutoTypeDrawQualityUI>(weak.lock())) self->btnHelp_Click();
        };
    }
    InitWidget();
}

void AutoTypeDrawQualityUI::InitWidget() {
    data = CarArgument(_args, 0);
    if (!data) {
        GameFrame::CLog::Error("AutoTypeDrawQualityUI: 没有车型参数");
        // An empty record replaces the missing argument, because the code below and the rows read
        // data without testing it.
        data = std::make_shared<CarTypeItemData>();
    }
    config = CarTypeControl::I().GetCarTypeConfigById(data->carId);
    // The popup still opens without a config: the texts get empty strings, and the icon and effect
    // are skipped.
    if (!config) GameFrame::CLog::Error("AutoTypeDrawQualityUI: 车型表没有 ", data->carId);
    if (textAutoName) textAutoName->SetText(config ? config->name.Value() : std::string());
    qualityId = data->qualityId == -1 ? 1 : data->qualityId;
    if (textAutoGetType) textAutoGetType->SetText(Format(getWay, config ? config->gainWay.Value() : std::string()));
    if (textAutoDescribe) textAutoDescribe->SetText(Format(des, config ? config->des.Value() : std::string()));
    if (config) SetCarIcon(objATDItemTypeIcon, config->icon, false);
    const int32_t q = data->qualityId;
    if (objATDItem) {
        // An uncollected car has q at -1 and qualityId at 1, so it gets bgATDItem_1; a car of
        // quality 3 gets bgATDItem_3.
        GameFrame::UIExtension::SetSprite(objATDItem, "bgATDItem_" + std::to_string(q <= 0 ? qualityId : q), "PublickBK", false);
    }
    if (sliderobjATDItem) sliderobjATDItem->SetValue(ChipProgress(*data));
    rows.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicQuality) {
        // The namespace is spelled out because the window's own member AutoQualityItem, the row
        // template, hides the class name here.
        auto cell = std::make_shared<MainMenu::AutoQualityItem>();
        if (AutoQualityItem && contentQualityArea) {
            cell->Instantiate(AutoQualityItem, contentQualityArea->transform());
            // Activates the clone explicitly, so it shows even when the template itself is
            // inactive.
            SetActive(cell->viewObject, true);
        }
        cell->SetData(id, data);
        cell->Refresh();
        rows.push_back(cell);
    }
}

void AutoTypeDrawQualityUI::OpenLater() {
    // PayEffect reads config without testing it and relies on this check. A payEffectId of 0 means
    // the car has no effect.
    if (!config || config->payEffectId == 0) return;
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(PayEffect(std::static_pointer_cast<AutoTypeDrawQualityUI>(shared_from_this())));
    }
}

// Works in two steps: it starts the effect under a short lock on the window, then polls once a
// frame until the effect is loaded and can be placed. The window is not held between frames, so
// waiting does not delay its destruction.
engine::Routine AutoTypeDrawQualityUI::PayEffect(std::weak_ptr<AutoTypeDrawQualityUI> weak) {
    int handle = 0;
    {
        auto self = weak.lock();
        if (!self || self->isDestroy || !self->objATDItemTypeIcon) co_return;
        handle = CarUi::ShowEffect(self->config->payEffectId, self->objATDItemTypeIcon->transform());
        // Stored before loading ends, so closing the window early can still close the effect.
        self->effectId = handle;
        if (handle == 0) co_return;
    }
    while (true) {
        auto effects = Effects();
        auto effect = effects ? effects->Get(handle) : nullptr;
        // Ends the polling when the effect was closed or dropped before it finished loading.
        if (!effect || effect->isDisposed()) co_return;
        if (effect->isLoaded()) {
            auto self = weak.lock();
            if (!self || self->isDestroy || !effect->effectObject) co_return;
            // Position and scale can only be set now, because they belong to the loaded object's
            // transform.
            auto node = effect->effectObject->transform();
            node->SetLocalPosition(engine::Vector3(-6.9f, -15.5f, 0.0f));
            node->SetLocalScale(engine::Vector3(105.0f, 105.0f, 105.0f));
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void AutoTypeDrawQualityUI::CloseBefore() {
    BaseUI::CloseBefore();
    // effectId is still 0 here if no effect was started.
    CloseEffect(effectId);
}

void AutoTypeDrawQualityUI::Dispose() {
    // Raised before the rows go, so a waiting PayEffect leaves the window alone when it resumes.
    isDestroy = true;
    for (auto& row : rows) {
        if (row) row->Dispose();
    }
    rows.clear();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AutoTypeDrawQualityUI)
