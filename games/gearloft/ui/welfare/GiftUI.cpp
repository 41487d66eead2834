/*
 * Shows one gift bag and starts its purchase. Initialize picks the bag and splits its picture
 * text, OpenLater fills the window through RefreshContent, and the purchase message closes it. The
 * bag pointer steers all of this: it is null when nothing can be shown, and both RefreshContent
 * and Buy_Click then return at once. The reward cells live in rewardDic, keyed by reward id, and
 * are rebuilt on each refresh. The small parsers at the top turn the bag's text fields into ids
 * and colours and report failure instead of throwing on malformed numbers.
 */
#include "games/gearloft/ui/welfare/GiftUI.h"

#include "engine/cs/Color.h"
#include "engine/math/Color32.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/RewardHelpers.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::MsgDispatcher;

namespace {

// Empty parts are kept so that positions stay fixed: "a;;b" gives "a", "" and "b". There is no
// case with zero parts, since even an empty text yields one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// The whole text must be a number: for "12a" stoi reads two of three characters, so the result is
// false. By then out already holds 12, so callers may use it only when the result is true. Text
// that is no number or is out of range throws inside and also gives false.
bool ReadInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// The configured colour is written without its leading "#", which is added here. On failure out
// keeps its old value.
bool ReadColour(const std::string& hex, engine::Color32& out) {
    float r = 0, g = 0, b = 0, a = 0;
    if (!engine::cs::TryParseHtmlColor("#" + hex, r, g, b, a)) return false;
    out = engine::ToColor32(engine::Color(r, g, b, a));
    return true;
}

}  // namespace

// ---- giftRewardItem ----

void giftRewardItem::InitializeComponent() {
    imgicon = Get<engine::UI::Image>("imgicon");
    count = Get<engine::UI::Text>("count");
    imgQuality = Get<engine::UI::Image>("imgQuality");
    imgCar = Get<engine::UI::Image>("imgCar");
}

void giftRewardItem::Initialize() {
    if (!viewObject) return;
    std::weak_ptr<giftRewardItem> weak = shared_from_this();
    GameFrame::UIExtension::AddClick(viewObject, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->onClick) self->onClick(self.get());
        if (!self->Data) return;
        // The item is looked up at the click from the current Data, so the handler can be attached
        // before SetData has run.
        if (auto item = ItemsControl::I().GetItem(self->Data->itemId)) Open("ItemDesUI", {engine::Box(item)});
    });
}

void giftRewardItem::SetData(const std::shared_ptr<RewardConfig>& row) {
    Data = row;
    RewardItemDataConst::ShowRewardItem(row, imgQuality, imgCar, imgicon, count, ShowRewardTextType::Count,
                                        ShowCarNameType::CarName_Chip);
    Refresh();
}

void giftRewardItem::Refresh() {
    // Refresh can run many times on one cell; a nonzero effectId means its effect is already up,
    // and a second would overwrite that id.
    if (!Data || effectId != 0) return;
    auto& cars = ConfigMgr::Instance().dicCarType;
    auto car = cars.find(Data->itemId);
    // A nonzero payEffectId merely switches the effect on; the id shown is the fixed one passed
    // here.
    if (car != cars.end() && car->second && car->second->payEffectId != 0) effectId = Welfare::ShowEffect(30102, viewObject);
}

void giftRewardItem::Dispose() {
    onClick = nullptr;
    CloseEffect(effectId);
    BaseItem::Dispose();
}

// ---- GiftUI ----

void GiftUI::InitializeComponent() {
    btnBuy = Get<engine::UI::Button>("btnBuy");
    btnClose = Get<engine::UI::Button>("btnClose");
    des = Get<engine::UI::Text>("des");
    objRewardLayout = Get("objRewardLayout");
    giftRewardItem = Get("giftRewardItem");
    BG = Get("BG");
    di = Get("di");
    title = Get<engine::UI::Text>("title");
    light = Get<engine::UI::Image>("light");
    title2 = Get<engine::UI::Text>("title2");
}

void GiftUI::Initialize() {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnBuy) btnBuy->onClick += [weak] {
        if (auto self = std::static_pointer_cast<GiftUI>(weak.lock())) self->Buy_Click();
    };
    if (btnClose) btnClose->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    // An argument of 0 leaves giftId at its default of -1, which is then what the player lookup
    // receives.
    if (const int32_t id = GetArg<int32_t>(); id != 0) giftId = id;
    if (title2) title2Text = title2->gameObject()->GetComponent<GameFrame::TextVerticalGradientTwoColor>();
    MsgDispatcher::AddEventListener("Buy_GiftBuyComplete", MsgDispatcher::EventHandler(this, &GiftUI::OnBuyComplete));
    bag = Player::PlayerControl::I().GetGiftBagItemConfig(giftId);
    if (!bag || bag->subType != 10) {
        GameFrame::CLog::Error("礼包界面没有可显示的礼包:", giftId);
        // Cleared before closing, because a bag of another subType would otherwise still be filled
        // in by OpenLater or bought by a press.
        bag = nullptr;
        CloseSelf();
        return;
    }
    iconStr = Split(bag->icon);
    ReportManager::ReportEvent(" Day0_Gift_Show_" + std::to_string(ConfigHelper::GetProductUID(bag->param)), 0, false);
}

void GiftUI::OpenLater() {
    BaseUI::OpenLater();
    RefreshContent();
}

void GiftUI::DisposeCells() {
    for (auto& [id, cell] : rewardDic) cell->Dispose();
    rewardDic.clear();
}

// The old effect and cells go first, so the method can be repeated without stacking either.
void GiftUI::RefreshContent() {
    if (!bag) return;
    CloseEffect(effectIdCar);
    DisposeCells();
    auto& rewards = ConfigMgr::Instance().dicReward;
    for (const std::string& part : Split(bag->param2)) {
        int32_t id = 0;
        if (!ReadInt(part, id)) continue;
        if (id == ItemConst::GiftBag) {
            GameFrame::CLog::Error("礼包包含的ID错误");
            continue;
        }
        auto row = rewards.find(id);
        // Reward ids are unique in the window: "5;7;5" makes cells for 5 and 7, and the last 5 is
        // skipped because rewardDic already holds it. Parts that are no number or have no reward
        // row are passed over and the rest still appear.
        if (row == rewards.end() || !row->second || rewardDic.count(id) || !objRewardLayout || !giftRewardItem) continue;
        auto cell = std::make_shared<MainMenu::giftRewardItem>();
        cell->Instantiate(giftRewardItem, objRewardLayout->transform());
        cell->SetData(row->second);
        rewardDic[id] = cell;
    }
    SetText(des, ConfigHelper::GetPrice(bag->param));
    SetText(title, Text(bag->name.key));
    // The picture text reads "sprite;effect;top colour;bottom colour"; missing parts are left out.
    if (iconStr.size() < 4) GameFrame::CLog::Warning("礼包图标配置不足四段:", bag->id, " ", bag->icon);
    if (light && !iconStr.empty() && !iconStr[0].empty()) GameFrame::UIExtension::SetSprite(light, iconStr[0], "Gift", false);
    int32_t effect = 0;
    if (iconStr.size() > 1 && ReadInt(iconStr[1], effect) && effectIdCar == 0) effectIdCar = Welfare::ShowEffect(effect, di);
    SetText(title2, Format("GL.GiftUI.Des2", Text(bag->des.key)));
    engine::Color32 top, bottom;
    // Both colours must parse before either title is touched, so a bad value cannot leave a
    // gradient half changed.
    if (iconStr.size() >= 4 && ReadColour(iconStr[2], top) && ReadColour(iconStr[3], bottom)) {
        for (auto gradient : {title ? title->gameObject()->GetComponent<GameFrame::TextVerticalGradientTwoColor>() : nullptr,
                              title2Text}) {
            if (!gradient) continue;
            gradient->topColor = top;
            gradient->bottomColor = bottom;
        }
    }
}

void GiftUI::ShowEffect() {
    for (auto& [id, cell] : rewardDic) cell->Refresh();
}

void GiftUI::Buy_Click() {
    if (!bag) return;
    if (GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::DesignMode)) {
        // The item's own purchase would take the player's current bag in design mode, which
        // need not be the one on show.
        Items::RealMoneyHooks::buy(bag->param);
        return;
    }
    // The normal purchase goes by the bag's item id, while the direct one above takes param, the
    // same value the price and the show report are read from.
    ItemsControl::I().BuyItem(bag->id, engine::Box(bag->id));
}

void GiftUI::OnBuyComplete(const engine::BoxArray*) { CloseSelf(); }

void GiftUI::CloseBefore() {
    // The cells and the picture effect are released at closing and again in Dispose, which also
    // covers a window that skipped this step.
    DisposeCells();
    BaseUI::CloseBefore();
    CloseEffect(effectIdCar);
}

void GiftUI::Dispose() {
    MsgDispatcher::RemoveEventListener("Buy_GiftBuyComplete", MsgDispatcher::EventHandler(this, &GiftUI::OnBuyComplete));
    DisposeCells();
    CloseEffect(effectIdCar);
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::GiftUI)
