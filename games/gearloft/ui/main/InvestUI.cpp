/*
 * Shows research projects priced in gold, stock or diamonds as a tabbed list and buys the one that
 * is tapped. A tab press stores the chosen currency or sub-tab, empties the data list and calls
 * LoadData, which gathers the matching records from ResearchControl, decides whether the buy-all
 * button shows and refills the cells. A tap on an affordable cell runs its onClick handlers and so
 * reaches ResearchItem, which may show a stock tip before the purchase. Cells and records are
 * matched by index, and LoadData only appends records, so they have to be cleared before each
 * reload.
 */
#include "games/gearloft/ui/main/InvestUI.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/cs/Format.h"
#include "engine/ui/ScrollRect.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/world/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::BigNumExtension;
using namespace MainKit;

std::string FloatText(float value) { return engine::cs::ToString(engine::cs::FormatArg(value)); }

// Counts UTF-16 units without converting the UTF-8 text. Continuation bytes (10xxxxxx) add
// nothing, a lead byte from 0xF0 up starts a four-byte character and adds 2 for its surrogate
// pair, and other bytes add 1. A three-byte Chinese character therefore counts 1 and a four-byte
// emoji 2.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;
        units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

void SetSprite(const engine::Ref<engine::UI::Image>& image, const std::string& sprite, const char* atlas) {
    if (image) GameFrame::UIExtension::SetSprite(image, sprite, atlas, false);
}

}  // namespace

// ---- cell ----

void InvestProjectItem::InitializeComponent() {
    objInvestProject = Get("objInvestProject");
    imgInfoBg = Get("imgInfoBg");
    textAutoTypeInfo = Get<engine::UI::Text>("textAutoTypeInfo");
    imgInvestProjectIcon = Get<engine::UI::Image>("imgInvestProjectIcon");
    textParkingInfo = Get<engine::UI::Text>("textParkingInfo");
    textInvestInfo = Get<engine::UI::Text>("textInvestInfo");
    btnInvestProject = Get("btnInvestProject");
    imgInvestTypeIcon = Get<engine::UI::Image>("imgInvestTypeIcon");
    textInvestValue = Get<engine::UI::Text>("textInvestValue");
    // The whole cell takes clicks but does nothing with them.
    MainKit::AddClick(btnInvestProject, [this] { btnInvestProject_Click(); });
}

void InvestProjectItem::Dispose() {
    // The handlers go first, so a cell that something still holds after disposal no longer passes
    // taps on.
    onClick.clear();
    BaseItem::Dispose();
}

// Picks the unit by size: minutes below 1 hour, whole hours below 24, whole days from there on.
// Hours and days drop their fraction instead of rounding, so 0.5 gives 30 minutes, 5.5 gives 5
// hours and 36 gives 1 day.
std::string InvestProjectItem::GoldRewardTime(float hours) {
    if (hours < 1.0f) return FloatText(hours * 60.0f) + Text(langMin);
    const int whole = static_cast<int>(hours);
    if (hours < 24.0f) return std::to_string(whole) + Text(langHor);
    return std::to_string(whole / 24) + Text(langDay);
}

// A name of more than 9 UTF-16 units moves the level to a second line; one of exactly 9 still
// shares its line with it.
std::string InvestProjectItem::AutoTypeLine(const std::string& carName, int32_t level) {
    return carName + (Utf16Length(carName) > 9 ? "\n" : " ") + Format(langInvestRateValue, level);
}

// Takes a language key from the research type table and fills it with arguments chosen by type.
// The result is empty when the table has no row or the type has no case, and SetData then leaves
// the label as it is.
std::string InvestProjectItem::Description(const ResearchData& data) {
    auto& types = ConfigMgr::Instance().dicResearchType;
    const int32_t type = static_cast<int32_t>(data.researchType());
    const int32_t parking = data.parkingID();
    // The row id is the type times 100 plus a suffix, 11 for a project without a parking ID and 1
    // for one with it. A type value of 3 would thus look up 311 or 301.
    auto row = types.find(type * 100 + (parking == 0 ? 11 : 1));
    if (row == types.end() || !row->second) {
        GameFrame::CLog::Error("投资项目: 研究类型表没有 " + std::to_string(type * 100 + (parking == 0 ? 11 : 1)));
        return {};
    }
    const std::string& key = row->second->des.key;
    switch (data.researchType()) {
        case ResearchType::WorkTime:
        case ResearchType::ProfitMultiple:
        case ResearchType::LvCost:
            // The two table rows take different arguments: the general one gets only the value,
            // the parking one gets the parking ID before it.
            return parking == 0 ? Format(key, data.value) : Format(key, parking, data.value);
        case ResearchType::StockMultiple:
            // The value is a fraction: 0.5 is shown as 50%.
            return Format(key, FloatText(data.value * 100.0f) + "%");
        case ResearchType::AddProfitMultiple:
            // The text gets the value multiplied by ResearchCount first and the single value
            // second: a value of 2 with a count of 3 passes 6 and 2.
            return Format(key, data.value * static_cast<float>(data.ResearchCount), data.value);
        case ResearchType::ParkingLv:
            return Format(key, parking, data.value);
        case ResearchType::GlodReward: {
            engine::BigInteger amount;
            if (auto stalls = GameFrame::DataManagerPool::Instance().GetModel<StallManager>()) {
                // The value counts hours, as GoldRewardTime reads it too, and is turned into
                // seconds here: 2 hours become 7200.
                amount = stalls->GetProductSpeedWhole(static_cast<double>(data.value) * 3600.0);
            }
            return Format(key, GoldRewardTime(data.value), BigNumExtension::BigToString(amount));
        }
        case ResearchType::AutoProduce:
            return Format(key, parking);
        default:
            return {};
    }
}

// Also runs on cells that already showed another record, so what it switches on for one project it
// has to switch off for the next. A null record is stored as well, which makes later taps on the
// cell do nothing.
void InvestProjectItem::SetData(const std::shared_ptr<ResearchData>& itemData) {
    researchItemData = itemData;
    if (!itemData) return;
    const auto& data = *itemData;
    // Diamond prices are plain integers read with PriceInt, while stock and gold prices are big
    // numbers that need BigToString to be readable.
    switch (data.virtualCurrency()) {
        case VirtualCurrency::Diamond:
            SetSprite(imgInvestTypeIcon, DiamondIconStr, "PublickIcon");
            if (textInvestValue) textInvestValue->SetText(std::to_string(data.PriceInt()));
            break;
        case VirtualCurrency::Stock:
        case VirtualCurrency::Gold:
            SetSprite(imgInvestTypeIcon, data.virtualCurrency() == VirtualCurrency::Stock ? StockIconStr : GoldIconStr, "PublickIcon");
            if (textInvestValue) textInvestValue->SetText(BigNumExtension::BigToString(data.PriceBigNum));
            break;
        default:
            break;
    }
    // The answer is kept for btnInvestProject_Click, which does not ask again. A change in the
    // balance therefore reaches the cell only when it is filled anew.
    canResearch = Player::PlayerControl::I().CheckVirtualCurrency(data.virtualCurrency(), data.PriceBigNum, data.PriceInt(), false);
    auto buttonImage = btnInvestProject ? btnInvestProject->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    GameFrame::UIExtension::SetGrayByUIMark(buttonImage, !canResearch);
    SetSprite(imgInvestProjectIcon, data.Icon(), "InvestIcon");

    const int32_t parking = data.parkingID();
    // A parking ID of 0 means the project belongs to no single parking space, so there is no car
    // or level to show and the panel is hidden.
    if (parking != 0) {
        SetActive(imgInfoBg, true);
        if (textParkingInfo) textParkingInfo->SetText(Format(langParkingInfo, std::to_string(parking)));
        std::string carName;
        int32_t level = 0;
        if (auto stalls = GameFrame::DataManagerPool::Instance().GetModel<StallManager>()) {
            if (auto stall = stalls->GetStallItemDataById(parking)) {
                level = stall->level;
                auto& cars = ConfigMgr::Instance().dicCarType;
                if (auto car = cars.find(stall->carTypeId); car != cars.end() && car->second) carName = Text(car->second->name.key);
            }
        }
        if (textAutoTypeInfo) textAutoTypeInfo->SetText(AutoTypeLine(carName, level));
    } else {
        SetActive(imgInfoBg, false);
    }
    if (textInvestInfo) {
        if (std::string des = Description(data); !des.empty()) textInvestInfo->SetText(des);
    }
    // A reward measured in production time is greyed while the stalls' efficiency is zero.
    // canResearch is left alone, so the tap still reaches InvestUI::ResearchItem, which answers
    // with a tip instead of buying.
    if (data.researchType() == ResearchType::GlodReward && StallGroup::I().efficient() == engine::BigInteger(0)) {
        GameFrame::UIExtension::SetGrayByUIMark(buttonImage, true);
    }

    // The rest only serves the guide: the arrow number, the extra tap handler and the scroll lock.
    if (GuideSystem::I().IsAllOver()) return;
    if (GuideSystem::IsGuidedInvestProject(data)) {
        guideNumberTemp = 12;
        if (!guideHandler_) {
            // Added once: the cell is refilled on every reload of the list.
            guideHandler_ = true;
            onClick.push_back([this](const std::shared_ptr<ResearchData>& d) { SendGuideItem(d); });
        }
        // The list is held still while the guide points at this cell; SendGuideItem releases it
        // once the cell has been tapped.
        SetScroll(false);
    } else {
        // A reused cell may still carry the number from a guided project, so it is reset before
        // being copied to the arrow target below.
        guideNumberTemp = -1;
    }
    if (viewObject) {
        if (auto target = viewObject->GetComponent<GuideArrowTargetUI>()) target->id = guideNumberTemp;
    }
}

void InvestProjectItem::SetScroll(bool on) {
    if (!viewObject) return;
    if (auto scroll = viewObject->GetComponentInParent<engine::UI::ScrollRect>()) scroll->vertical = on;
}

// Runs as one of the cell's own onClick handlers, reports the guide step as done and undoes the
// scroll lock made in SetData.
void InvestProjectItem::SendGuideItem(const std::shared_ptr<ResearchData>&) {
    GuideSystem::I().SendGuideOverEvent(GuideConst::OverEvent::Car_1_AutoProduct);
    SetScroll(true);
}

// Hands the record to the handlers in the order they were added if the last SetData found it
// affordable. Otherwise nothing is bought and a tip names the currency that falls short.
void InvestProjectItem::btnInvestProject_Click() {
    if (!researchItemData) return;
    if (canResearch) {
        // A copy: a handler may reload the list, which refills this cell.
        auto handlers = onClick;
        // The record is held as well, so each handler gets the project that was tapped even if an
        // earlier one causes the cell to be refilled with another.
        auto data = researchItemData;
        for (const auto& handler : handlers) {
            if (handler) handler(data);
        }
        return;
    }
    switch (researchItemData->virtualCurrency()) {
        case VirtualCurrency::Diamond: Tip(langNotFullyDiamond); break;
        case VirtualCurrency::Stock: Tip(langNotFullyStocks); break;
        case VirtualCurrency::Gold: Tip(langNotFullyGold); break;
        default: break;
    }
}

// The outline is a child looked up by name; a cell whose template lacks it simply shows none.
void InvestProjectItem::ShowOutLine(bool isShow) {
    if (!viewObject) return;
    if (auto child = viewObject->transform()->Find("UIOutLine")) child->gameObject()->SetActive(isShow);
}

void InvestProjectItem::ShowFingerAnima(bool isShow) {
    if (!viewObject) return;
    if (auto child = viewObject->transform()->Find("imgFingerAnima")) child->gameObject()->SetActive(isShow);
}

// ---- window ----

void InvestUI::InitializeComponent() {
    objInvestArea = Get("objInvestArea");
    toggleMoneyInvest = Get<engine::UI::Toggle>("toggleMoneyInvest");
    textTtoggleMoneyShow = Get("textTtoggleMoneyShow");
    toggleMarketInvest = Get<engine::UI::Toggle>("toggleMarketInvest");
    textToggleMarketShow = Get("textToggleMarketShow");
    toggleJewelInvest = Get<engine::UI::Toggle>("toggleJewelInvest");
    textToggleJewelShow = Get("textToggleJewelShow");
    scvMoneyInvestProject = Get("scvMoneyInvestProject");
    contentInvestProject = Get("contentInvestProject");
    objMarketFunArea = Get("objMarketFunArea");
    toggleGain = Get<engine::UI::Toggle>("toggleGain");
    toggleUpdate = Get<engine::UI::Toggle>("toggleUpdate");
    btnInvestAll = Get("btnInvestAll");
    btnInvestBack = Get("btnInvestBack");
    InvestProjectItemTemplate = Get("InvestProjectItem");
    textInvestAll = Get<engine::UI::Text>("textInvestAll");
    helpBtn = Get("helpBtn");

    Sound(AudioDefine::NotRewardUI_Open);
    if (IsOpen("UtilityUI")) Windows()->CloseForName("UtilityUI");
    auto self = std::static_pointer_cast<InvestUI>(shared_from_this());
    Click(self, btnInvestAll, &InvestUI::btnInvestAll_Click);
    Click(self, btnInvestBack, &InvestUI::btnInvestBack_Click);
    Click(self, helpBtn, &InvestUI::helpBtn_Click);
    // The handlers keep only a weak reference. A strong one, stored in buttons that the window
    // itself refers to, could keep the window alive after it is closed.
    std::weak_ptr<InvestUI> weak = self;
    // The page and sub-tab switches act on every press, also on the one already chosen: the
    // press plays the tab sound and brings the list back to its start.
    auto onToggle = [weak](const engine::Ref<engine::UI::Toggle>& toggle, void (InvestUI::*handler)()) {
        if (!toggle) return;
        MainKit::AddClick(toggle->gameObject(), [weak, handler] {
            auto window = weak.lock();
            if (!window) return;
            // Cells are reused for the next list, so a finger left on would end up pointing at an
            // unrelated project.
            window->CloseAllItemFinger();
            (window.get()->*handler)();
        });
    };
    onToggle(toggleMoneyInvest, &InvestUI::toggleMoneyInvest_Click);
    onToggle(toggleMarketInvest, &InvestUI::toggleMarketInvest_Click);
    onToggle(toggleJewelInvest, &InvestUI::toggleJewelInvest_Click);
    onToggle(toggleGain, &InvestUI::toggleGain_Click);
    onToggle(toggleUpdate, &InvestUI::toggleUpdate_Click);
    if (helpBtn) helpBtn->SetActive(false);
    (void)HelpButton(weak_from_this(), helpBtn);
    Listen(true);

    // The first page follows the toggle that is already on; if none is, presentVC keeps the value
    // it had. This has to come before LoadData, because the buy-all logic reads presentVC itself
    // and not the argument.
    if (toggleMarketInvest && toggleMarketInvest->isOn()) {
        presentVC = VirtualCurrency::Stock;
    } else if (toggleMoneyInvest && toggleMoneyInvest->isOn()) {
        presentVC = VirtualCurrency::Gold;
        if (toggleGain && toggleGain->isOn()) presentSIT = StockInvestType::StockGain;
        else if (toggleUpdate && toggleUpdate->isOn()) presentSIT = StockInvestType::StockUpdate;
    } else if (toggleJewelInvest && toggleJewelInvest->isOn()) {
        presentVC = VirtualCurrency::Diamond;
    }
    researchItems.clear();
    researchItemdatas.clear();
    LoadData(presentVC, presentSIT);
    if (toggleMoneyInvest) HintPointExtend::AttachHintEvent(toggleMoneyInvest->gameObject(), 1);
    if (toggleMarketInvest) HintPointExtend::AttachHintEvent(toggleMarketInvest->gameObject(), 1);
    if (contentInvestProject) UIEffect::I().TagEffect(contentInvestProject->transform());
    // Comes after LoadData because the outline is set on cells that must already exist.
    ShowInvestTarget();
}

void InvestUI::Listen(bool add) {
    // Repeated calls with the same state do nothing, so the handlers are registered at most once
    // and removed only after having been added.
    if (add == listening_) return;
    listening_ = add;
    using GameFrame::MsgDispatcher;
    // Built anew on each call from the same object and method, so that removal names the same
    // handler as registration did.
    const MsgDispatcher::EventHandler resh(this, &InvestUI::OnReshResearch);
    const MsgDispatcher::EventHandler drag(this, &InvestUI::OnScrollDrag);
    if (add) {
        MsgDispatcher::AddEventListener("Research_ReshActiverResearch", resh);
        MsgDispatcher::AddEventListener("ScrollVIewDrag", drag);
    } else {
        MsgDispatcher::RemoveEventListener("Research_ReshActiverResearch", resh);
        MsgDispatcher::RemoveEventListener("ScrollVIewDrag", drag);
    }
}

void InvestUI::Dispose() {
    // The window's own cleanup runs once however often Dispose is called. The flag is also read by
    // the stock tip's callback and by OpenWithItem, because the object can outlive its disposal
    // while someone holds a reference.
    if (!disposed_) {
        disposed_ = true;
        if (!GuideSystem::I().IsAllOver() && btnInvestBack) GuideSystem::I().SendClickTarget(btnInvestBack);
        if (toggleMoneyInvest) HintPointExtend::RemoveHintEvent(toggleMoneyInvest->gameObject(), 1);
        if (toggleMarketInvest) HintPointExtend::RemoveHintEvent(toggleMarketInvest->gameObject(), 1);
        // The listeners were registered with a raw pointer to this window, so they must be gone
        // before it is destroyed.
        Listen(false);
        for (const auto& cell : researchItems) {
            if (cell) cell->Dispose();
        }
        researchItems.clear();
        researchItemdatas.clear();
    }
    BaseUI::Dispose();
}

// The event may carry the currency as the enum or as something convertible to a number; with no
// argument, or one of another kind, the current page's currency is used.
void InvestUI::OnReshResearch(const engine::BoxArray* args) {
    VirtualCurrency vc = presentVC;
    if (args && !args->empty()) {
        if (const auto* value = (*args)[0].TryGet<VirtualCurrency>()) {
            vc = *value;
        } else if (int32_t code = 0; (*args)[0].TryConvert(code)) {
            vc = static_cast<VirtualCurrency>(code);
        }
    }
    // Without this the records would be appended to those already listed and the projects would
    // appear twice.
    RefreshResearchItems();
    LoadData(vc, presentSIT);
}

void InvestUI::OnScrollDrag(const engine::BoxArray*) { CloseAllItemFinger(); }

// Empties the records but keeps the cells, so that the following LoadData can refill them. Their
// hint events are dropped because a cell may stand for a different project afterwards.
void InvestUI::RefreshResearchItems() {
    for (const auto& cell : researchItems) {
        if (cell) cell->RemoveHintEvent();
    }
    researchItemdatas.clear();
}

// Expects an empty researchItemdatas. It switches the tab captions, collects the currency's
// records, checks what can be afforded and finally brings the cells in line with the records.
void InvestUI::LoadData(VirtualCurrency vc, StockInvestType sit) {
    // Hidden first and shown again only if the price check below finds an affordable project, so
    // an empty page leaves the button hidden.
    SetResearchAllState(false);
    auto& research = ResearchControl::I();
    auto showOnly = [this](const engine::Ref<engine::GameObject>& shown) {
        for (const auto& text : {textTtoggleMoneyShow, textToggleMarketShow, textToggleJewelShow}) SetActive(text, text == shown);
    };
    switch (vc) {
        case VirtualCurrency::Gold:
            showOnly(textTtoggleMoneyShow);
            SetActive(objMarketFunArea, false);
            if (auto map = research.ResearchByGlod()) {
                for (const auto& [id, data] : *map) researchItemdatas.push_back(data);
            }
            break;
        case VirtualCurrency::Stock:
            showOnly(textToggleMarketShow);
            SetActive(objMarketFunArea, true);
            if (auto map = research.ResearchByStock()) {
                for (const auto& [id, data] : *map) {
                    if (!data) continue;
                    // The stock records are split between the sub-tabs by type: those of
                    // researchUpdateType belong to StockUpdate and the others to StockGain, so no
                    // record is listed on both.
                    const bool parking = data->researchType() == researchUpdateType;
                    if ((sit == StockInvestType::StockGain && !parking) || (sit == StockInvestType::StockUpdate && parking)) {
                        researchItemdatas.push_back(data);
                    }
                }
            }
            break;
        case VirtualCurrency::Diamond:
            showOnly(textToggleJewelShow);
            SetActive(objMarketFunArea, false);
            if (auto map = research.ResearchByDiamond()) {
                for (const auto& [id, data] : *map) researchItemdatas.push_back(data);
            }
            // Diamond projects are listed by ascending id. Null records are still in the list at
            // this point and count as id 0, which keeps the comparison from reading through them.
            std::stable_sort(researchItemdatas.begin(), researchItemdatas.end(),
                             [](const auto& a, const auto& b) { return (a ? a->id : 0) < (b ? b->id : 0); });
            break;
        default:
            break;
    }
    // The price check below, ShowInvestTarget and OpenWithItem read the records without a null
    // check, so null entries have to go before any of them runs.
    std::erase(researchItemdatas, nullptr);
    // On the gold page the plain price is enough, while elsewhere the big-number price is
    // multiplied by ten: a stock price of 50 is tested as 500. ResearchItem uses the same margin
    // for stock. One affordable project is enough to end the search.
    const float multiple = presentVC == VirtualCurrency::Gold ? 1.0f : 10.0f;
    for (const auto& data : researchItemdatas) {
        const engine::BigInteger price = BigNumExtension::MulityWithFloat(data->PriceBigNum, multiple);
        if (Player::PlayerControl::I().CheckVirtualCurrency(data->virtualCurrency(), price, data->PriceInt(), false)) {
            SetResearchAllState(true);
            break;
        }
    }
    // The first callback refills a cell that already exists, the second builds one for a record
    // that has none.
    GameFrame::UIUtils::RefreshList<InvestProjectItem, std::shared_ptr<ResearchData>>(
        researchItems, researchItemdatas,
        [](InvestProjectItem& cell, const std::shared_ptr<ResearchData>& data) { cell.SetData(data); },
        [this](const std::shared_ptr<ResearchData>& data) { CreateItem(data); });
}

void InvestUI::CreateItem(const std::shared_ptr<ResearchData>& data) {
    auto cell = std::make_shared<InvestProjectItem>();
    if (InvestProjectItemTemplate && contentInvestProject) {
        cell->Instantiate(InvestProjectItemTemplate, contentInvestProject->transform());
        if (cell->viewObject) cell->viewObject->SetActive(true);
    }
    // Filled before the window's handler is added. For a guided project SetData has then already
    // put SendGuideItem into onClick, so the guide hears of the tap before the purchase starts.
    cell->SetData(data);
    std::weak_ptr<InvestUI> weak = std::static_pointer_cast<InvestUI>(shared_from_this());
    cell->onClick.push_back([weak](const std::shared_ptr<ResearchData>& d) {
        if (auto self = weak.lock()) self->ResearchItem(d);
    });
    researchItems.push_back(cell);
}

// Even with true the button appears only on the gold page and on the StockGain sub-tab; for
// diamonds and StockUpdate the call ends by hiding it. It reads presentVC and presentSIT, so both
// must be set before LoadData is called.
void InvestUI::SetResearchAllState(bool on) {
    if (!btnInvestAll) return;
    const bool gold = presentVC == VirtualCurrency::Gold;
    const bool stock = presentVC == VirtualCurrency::Stock;
    if (on && (gold || (stock && presentSIT == StockInvestType::StockGain))) {
        btnInvestAll->SetActive(true);
        GameFrame::UIExtension::SetGray(btnInvestAll->GetComponent<engine::UI::Image>(), false);
        if (textInvestAll) {
            if (auto art = textInvestAll->gameObject()->GetComponent<ColorArt::UIColorArtText>()) art->SetDefaultColor();
        }
        return;
    }
    if (on && stock && presentSIT != StockInvestType::StockUpdate) return;
    btnInvestAll->SetActive(false);
}

// For an active research task, outlines the cell whose record id equals the task's first argument
// and clears the outline on the others. Cells and records are paired by index, and the loop ends
// with the shorter list.
void InvestUI::ShowInvestTarget() {
    auto task = TaskSystemControl::I().ActiveTask();
    if (!task || task->eTask() != ETask::ResearchState) return;
    for (size_t i = 0; i < researchItems.size() && i < researchItemdatas.size(); ++i) {
        if (researchItems[i]) researchItems[i]->ShowOutLine(task->Args1() == researchItemdatas[i]->id);
    }
}

void InvestUI::CloseAllItemFinger() {
    for (const auto& cell : researchItems) {
        if (cell) cell->ShowFingerAnima(false);
    }
}

void InvestUI::ResearchItem(const std::shared_ptr<ResearchData>& data) {
    if (!data) return;
    // Kept in a member because the purchase may have to wait for the stock tip:
    // ResearchItem_Action takes no argument and buys what is stored here.
    InvestData = data;
    // Matches the greyed state set in InvestProjectItem::SetData, where such a cell still passes
    // its tap on.
    if (data->researchType() == ResearchType::GlodReward && StallGroup::I().efficient() == engine::BigInteger(0)) {
        Tip(ResearchItemTip);
        return;
    }
    // A stock purchase goes straight through only if the balance covers ten times the price. With
    // a price of 30, a balance of 400 buys at once, while 200 brings up the tip first, although it
    // would cover the price itself.
    if (data->virtualCurrency() == VirtualCurrency::Stock &&
        !Player::PlayerControl::I().CheckVirtualCurrency(VirtualCurrency::Stock, BigNumExtension::MulityWithFloat(data->PriceBigNum, 10.0f),
                                                         0, false)) {
        std::weak_ptr<InvestUI> weak = std::static_pointer_cast<InvestUI>(shared_from_this());
        TipControl::I().ShowStockTip([weak] {
            // The tip can be answered after this window was closed, so the purchase needs both a
            // living object and one that has not been disposed.
            if (auto self = weak.lock(); self && !self->disposed_) self->ResearchItem_Action();
        });
        return;
    }
    ResearchItem_Action();
}

void InvestUI::ResearchItem_Action() {
    if (!InvestData) return;
    // The local copy keeps the record alive during CompleteResearch, even if that leads to code
    // that replaces InvestData.
    const auto data = InvestData;
    ResearchControl::I().CompleteResearch(data->id, data->virtualCurrency());
    Sound(AudioDefine::Research_Item);
    CloseAllItemFinger();
    ShowInvestTarget();
}

void InvestUI::btnInvestAll_Click() {
    ShowEffect(8002, btnInvestAll);
    Sound(AudioDefine::Research_Item);
    if (presentVC == VirtualCurrency::Stock) {
        // On the stock page the flag tells the two sub-tabs apart, true for StockUpdate and false
        // for StockGain, with ParkingLv as the type it applies to. Other pages have no such split
        // and pass None.
        ResearchControl::I().ComleteAllResearch(VirtualCurrency::Stock, presentSIT == StockInvestType::StockUpdate, ResearchType::ParkingLv);
    } else {
        ResearchControl::I().ComleteAllResearch(presentVC, true, ResearchType::None);
    }
    CloseAllItemFinger();
    ShowInvestTarget();
}

void InvestUI::btnInvestBack_Click() {
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

void InvestUI::helpBtn_Click() {
    Sound(AudioDefine::Btn_Back);
    // Page stores this number together with the currency, so the help topic follows the tab
    // pressed last.
    switch (pageNum) {
        case 1: OpenHelp("InvestGold"); break;
        case 2: OpenHelp("InvestStock"); break;
        case 3: OpenHelp("InvestDiamond"); break;
        default: break;
    }
}

// Shared by the three currency tabs. The currency is stored before LoadData because
// SetResearchAllState and the price margin depend on it, and the sub-tab choice is carried over
// from page to page.
void InvestUI::Page(int page, VirtualCurrency vc, const engine::Ref<engine::UI::Toggle>& toggle) {
    pageNum = page;
    Sound(AudioDefine::UI_ChangeTab);
    // The click handler already drives the page change, so the toggle is switched on without
    // raising its own change event.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
    presentVC = vc;
    RefreshResearchItems();
    LoadData(presentVC, presentSIT);
    if (contentInvestProject) {
        // Only the vertical offset is reset; x is read back so that the horizontal placement
        // stays.
        if (auto rect = contentInvestProject->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
        UIEffect::I().TagEffect(contentInvestProject->transform());
    }
    ShowInvestTarget();
}

void InvestUI::toggleMoneyInvest_Click() { Page(1, VirtualCurrency::Gold, toggleMoneyInvest); }
void InvestUI::toggleMarketInvest_Click() { Page(2, VirtualCurrency::Stock, toggleMarketInvest); }
void InvestUI::toggleJewelInvest_Click() { Page(3, VirtualCurrency::Diamond, toggleJewelInvest); }

// Changes the stock filter and leaves currency and page number alone. The new filter has to be
// stored first, since the buy-all button is decided from presentSIT during the reload.
void InvestUI::SubTab(StockInvestType sit) {
    Sound(AudioDefine::UI_ChangeTab);
    presentSIT = sit;
    RefreshResearchItems();
    LoadData(presentVC, presentSIT);
}

void InvestUI::toggleGain_Click() { SubTab(StockInvestType::StockGain); }
void InvestUI::toggleUpdate_Click() { SubTab(StockInvestType::StockUpdate); }

// Points the finger at the project with the given id for three seconds. Only the records of the
// currently loaded page are searched; if the id is not among them, the loop runs out and nothing
// is shown.
engine::Task<> InvestUI::OpenWithItem(int32_t investId) {
    std::weak_ptr<InvestUI> weak = std::static_pointer_cast<InvestUI>(shared_from_this());
    co_await Await();
    for (size_t i = 0;; ++i) {
        // Locked anew on each pass, because the window may have been closed or its list reloaded
        // during a wait.
        auto self = weak.lock();
        if (!self || self->disposed_ || i >= self->researchItemdatas.size()) co_return;
        if (self->researchItemdatas[i]->id != investId || i >= self->researchItems.size()) continue;
        self->researchItems[i]->ShowFingerAnima(true);
        // The coroutine would otherwise hold a strong reference through the three-second delay and
        // keep a closed window in memory.
        self.reset();
        co_await engine::Delay(3.0f);
        if (auto again = weak.lock(); again && !again->disposed_) again->CloseAllItemFinger();
    }
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::InvestUI)
