/*
 * Picks an item class from the item table and carries out the item's grant, use or purchase.
 * ItemsFactory finds the row, its type selects a sub-factory and its subtype the class; the
 * caller's boxed parameter travels along and is read in the item's constructor or in Add. Add
 * passes the result to the player's currencies, the box store hooks, the car, selling or reward
 * controls, or the map hook. For items sold for real money, Buy only starts the purchase through a
 * hook, and the goods come when Add is called.
 */
#include "games/gearloft/economy/Items.h"

#include <charconv>
#include <string>
#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "sdk/widgets/SDKExtension.h"
#include "games/gearloft/core/config/ConfigHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/SellControl.h"

namespace Proj_Gearloft::Items {
namespace {

using engine::BigInteger;
using Player::PlayerControl;

// A whole decimal number with nothing else around it.
bool ParseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12x" parses without an error but stops before the end, and a number
    // too large for 32 bits sets the error. In the "12x" case out already holds 12, so callers
    // must not use it after a false result.
    return ec == std::errc() && ptr == end;
}

// An integer from a loosely typed value (numbers of any kind, or decimal text).
bool ToInt(const engine::Box& box, int32_t& out) {
    if (box.IsEmpty()) return false;
    if (box.TryConvert(out)) return true;
    if (const std::string* text = box.TryGet<std::string>()) return ParseInt(*text, out);
    return false;
}

// Gold and stock: a big integer is hundredths, anything else whole units as text.
BigInteger BigAmount(const engine::Box& param) {
    // A BigInteger passes unchanged, so 250 stays 250 hundredths, or 2.5 units. Other types are
    // turned into text first, so a boxed 5 and the text "5" take the same path.
    if (const BigInteger* big = param.TryGet<BigInteger>()) return *big;
    return GameFrame::BigNumExtension::GetPowByString(param.ToString(), true);
}

// Any other content gives null, which the chip items report in Add rather than at construction.
std::shared_ptr<CarTypeItemData> CarState(const engine::Box& param) {
    if (const auto* state = param.TryGet<std::shared_ptr<CarTypeItemData>>()) return *state;
    return nullptr;
}

std::string ProductKeyOf(int32_t itemId) {
    auto row = ItemsControl::I().GetItem(itemId);
    return row ? row->param : std::string();
}

std::string ProductUid(int32_t itemId) { return std::to_string(ConfigHelper::GetProductUID(ProductKeyOf(itemId))); }

}  // namespace

void GoldItem::Add() {
    if (param.IsEmpty()) {
        EconomyLog::Error("添加金币参数不能为空");
        return;
    }
    BigInteger amount = BigAmount(param);
    // Zero does not mean nothing here: it is replaced by 100 hundredths, one whole gold. This
    // comes before the sign test, which then stops only negative amounts.
    if (amount.IsZero()) amount = BigInteger(100);
    if (amount.Sign() < 0) {
        EconomyLog::Error("gold item with a negative amount ignored: ", param.ToString());
        return;
    }
    PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, true);
}

void StockItem::Add() {
    if (param.IsEmpty()) {
        EconomyLog::Error("添加市值参数不能为空");
        return;
    }
    BigInteger amount = BigAmount(param);
    // A zero amount becomes 1000 hundredths, ten whole units of stock.
    if (amount.IsZero()) amount = BigInteger(1000);
    if (amount.Sign() < 0) {
        EconomyLog::Error("stock item with a negative amount ignored: ", param.ToString());
        return;
    }
    PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Stock, amount, 0, true);
}

void DiamondItem::Add() {
    if (param.IsEmpty()) {
        EconomyLog::Error("添加钻石参数不能为空");
        return;
    }
    int32_t count = 0;
    if (!ToInt(param, count)) {
        EconomyLog::Error("diamond item with an amount that is not a whole number: ", param.ToString());
        return;
    }
    if (count < 0) {
        EconomyLog::Error("diamond item with a negative amount ignored: ", count);
        return;
    }
    // Diamonds travel in the whole-number argument with the big amount at zero, the reverse of
    // gold and stock. A count of 0 is passed on as it is, with no minimum put in its place.
    PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), count, true);
}

// The hooks are static members, so this object holds no state of its own; the instance only gives
// access to them, and BoxStore::Clear empties them for every holder of the reference.
BoxStore& BoxStore::Instance() {
    static BoxStore store;
    return store;
}

// An empty parameter keeps the default of one box. An unreadable one sets the count to 0, which
// Add, Buy and Use each refuse, so bad input never turns into a single box.
BoxItemBase::BoxItemBase(engine::Box p, int32_t boxItemId) : ItemsBase(std::move(p)), boxItemId_(boxItemId) {
    if (param.IsEmpty()) return;
    int32_t value = 0;
    if (ToInt(param, value)) {
        num = value;
    } else {
        EconomyLog::Error("box item ", boxItemId_, " with a count that is not a whole number: ", param.ToString());
        num = 0;
    }
}

void BoxItemBase::Add() {
    if (num <= 0) {
        EconomyLog::Error("box item ", boxItemId_, ": nothing to add for the count ", num);
        return;
    }
    BoxStore& store = BoxStore::Instance();
    if (!store.add) {
        EconomyLog::Error("box item ", boxItemId_, ": no box store");
        return;
    }
    // The last argument separates a grant (false) from a purchase (true, in Buy).
    store.add(boxItemId_, num, false);
}

void BoxItemBase::Buy() {
    if (num <= 0) {
        EconomyLog::Error("box item ", boxItemId_, ": nothing to buy for the count ", num);
        return;
    }
    BoxStore& store = BoxStore::Instance();
    // Both hooks are checked before any payment, so the player is not charged when there is no way
    // to add the boxes.
    if (!store.add || !store.price) {
        EconomyLog::Error("box item ", boxItemId_, ": no box store");
        return;
    }
    VirtualCurrency currency = VirtualCurrency::Gold;
    BigInteger big(0);
    int64_t whole = 0;
    // The hook fills currency, big and whole by reference, and all three go on to the payment, so
    // the caller need not know which of the two amounts applies.
    store.price(boxItemId_, num, currency, big, whole);
    // The boxes come only with a payment that went through.
    if (!PlayerControl::I().ConsumeVirtualCurrency(currency, big, whole)) {
        EconomyLog::Warning("box item ", boxItemId_, ": not enough to pay for ", num, " boxes, nothing bought");
        return;
    }
    store.add(boxItemId_, num, true);
}

void BoxItemBase::Use() {
    BoxStore& store = BoxStore::Instance();
    if (!store.held || !store.open) {
        EconomyLog::Error("box item ", boxItemId_, ": no box store");
        return;
    }
    const int32_t held = store.held(boxItemId_);
    // Opens no more than are held: asked for 5 with 3 held, it opens 3 and logs a warning. A count
    // of zero or below, asked or held, ends in the check that follows.
    const int32_t count = num < held ? num : held;
    if (count <= 0) {
        EconomyLog::Warning("box item ", boxItemId_, ": no box to open (asked ", num, ", held ", held, ")");
        return;
    }
    if (count < num) EconomyLog::Warning("box item ", boxItemId_, ": asked to open ", num, ", opening the ", held, " held");
    store.open(boxItemId_, count);
}

// The state is read from the member param, because p has already been moved into the base when
// data is initialised.
ChipItem::ChipItem(engine::Box p) : ItemsBase(std::move(p)), data(CarState(param)) {}

void ChipItem::Add() {
    if (!data) {
        EconomyLog::Error("chip item without a car state");
        return;
    }
    CarTypeControl::I().SetCarTypeDataByData(data);
}

RepeatChipItem::RepeatChipItem(engine::Box p) : ItemsBase(std::move(p)), data(CarState(param)) {}

void RepeatChipItem::Add() {
    if (!data) {
        EconomyLog::Error("repeated chip item without a car state");
        return;
    }
    // The car state is not stored; its quality only sets a number of diamonds, which are granted
    // as a separate diamond item.
    const int32_t diamonds = CarTypeControl::I().GetRepatDiamond(data->qualityId);
    ItemsControl::I().AddItem(ItemConst::diamond, engine::Box(diamonds));
}

void ForeverSellItem::Add() {
    // A plain counter event (count 0: the analytics' two-argument form), sent at every purchase.
    ReportManager::ReportEvent(" Day0_Market_Purchase_" + ProductUid(ItemConst::ForeverSellId), 0, false);
    // The staff is added before the offer window is told to close, so whatever reacts to the
    // closing finds the item already owned.
    SellControl::I().AddForeverSellItem();
    RealMoneyHooks::closeSellChampion();
}

void ForeverSellItem::Buy() {
    RealMoneyHooks::buy(ProductKeyOf(ItemConst::ForeverSellId));
}

GiftBagItem::GiftBagItem(engine::Box p) : ItemsBase(std::move(p)) {
    // The reset matters because a failed parse may leave a partial number behind: "12x" would
    // leave 12 and name a different bag. An empty parameter keeps the default 0.
    if (!param.IsEmpty() && !ToInt(param, itemId)) itemId = 0;
}

void GiftBagItem::Add() {
    auto row = ItemsControl::I().GetItem(itemId);
    if (!row) {
        EconomyLog::Error("gift bag ", itemId, " is not in the item table");
        return;
    }
    auto& player = PlayerControl::I();
    // Checked ahead of the report and the rewards, so a bag that arrives again neither counts as
    // another purchase nor grants anything.
    if (player.CheckDesignModelGiftItemId(itemId)) return;  // delivered once only
    ReportManager::ReportEvent(" Day0_Gift_Purchase_" + std::to_string(ConfigHelper::GetProductUID(row->param)), 0,
                               false);
    std::vector<RewardItemData> list;
    const auto& rewards = ConfigMgr::Instance().dicReward;
    std::string text = row->param2;
    size_t start = 0;
    // Splits the list at semicolons. For "11;12;" the pieces are "11", "12" and an empty one,
    // which is skipped; start then becomes 7, past the length of 6, and the loop ends. An empty
    // list gives one empty piece and no rewards.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        int32_t rewardId = 0;
        // A bad entry is logged and skipped instead of ending the loop, so the remaining contents
        // still reach the player.
        if (!ParseInt(piece, rewardId)) {
            EconomyLog::Warning("gift bag ", itemId, ": content entry is not a number, skipped: ", piece);
            continue;
        }
        // Refused before the lookup, so the entry is skipped even if the reward table has a row
        // with this id.
        if (rewardId == ItemConst::GiftBag) {
            EconomyLog::Error("礼包包含的ID错误");
            continue;
        }
        auto found = rewards.find(rewardId);
        if (found == rewards.end() || !found->second) {
            EconomyLog::Warning("gift bag ", itemId, ": content entry is not a reward row, skipped: ", rewardId);
            continue;
        }
        // Every entry works on the same list without a window of its own; the whole bag is then
        // shown and buffered once, under the gift source.
        ItemsControl::I().AddRewardItemNoUI(list, found->second, PlayFunc::Normal, false, 1);
    }
    // This record is what the check at the top finds on a second delivery. It is made even when
    // some entries were skipped, so a partly readable bag also counts as delivered.
    player.AddDesignModelGiftItemId(row->id);
    ItemsControl::openRewardWindow(list, PlayFunc::GiftItem);
    ItemsControl::addRewardBuffer(list, PlayFunc::GiftItem);
    player.SetGiftBagItemConfig();
    GameFrame::MsgDispatcher::SendMessage("Buy_GiftBuyComplete");
}

void GiftBagItem::Buy() {
    // In design mode the bag on offer is the player's current one.
    auto row = GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::DesignMode)
                   ? PlayerControl::I().GetGiftBagItemConfig(-1)
                   : ItemsControl::I().GetItem(itemId);
    if (!row) {
        EconomyLog::Error("gift bag ", itemId, " has no row to buy");
        return;
    }
    RealMoneyHooks::buy(row->param);
}

LegendMapItem::LegendMapItem(engine::Box p) : ItemsBase(std::move(p)) {
    // An empty parameter also counts as unreadable and gives 0, so a usable item needs its own id
    // here; the stage factory supplies it.
    if (!ToInt(param, itemId)) itemId = 0;
}

void LegendMapItem::Add() {
    const std::string key = ProductKeyOf(itemId);
    // Item and map are tied together only by the product key. The first map row with the same key
    // ends the search, and its id goes to the hook only when it is not negative.
    for (const auto& [mapId, row] : ConfigMgr::Instance().legendMap) {
        if (!row || row->productId != key) continue;
        if (row->id >= 0) RealMoneyHooks::moneyPayMap(row->id);
        return;
    }
    EconomyLog::Error("legend map item ", itemId, ": no legend map is sold under the product key '", key,
                      "'");
}

void LegendMapItem::Buy() {
    RealMoneyHooks::buy(ProductKeyOf(itemId));
}

// Finds the row without building anything. The derived factories start here because the public
// constructor runs ItemsFactory's own FactoryCreate: for a row of type 1 that would create another
// stage factory, whose base would create the next, without end.
ItemsFactory::ItemsFactory(int32_t itemId, engine::Box p, NoBuild) : param(std::move(p)) {
    auto& items = ConfigMgr::Instance().dicItems;
    auto found = items.find(itemId);
    if (found != items.end()) config = found->second;
}

ItemsFactory::ItemsFactory(int32_t itemId, engine::Box p) : ItemsFactory(itemId, std::move(p), NoBuild{}) {
    FactoryCreate();
}

void ItemsFactory::FactoryCreate() {
    if (!config) return;
    // Type 1 leads to the stage factory and type 0 to the currency factory; any other type leaves
    // the item null. The sub-factory is a local, but the shared pointer copied from it keeps the
    // item alive. A row of type 1 and subtype 4, for example, ends as a CuBoxItem.
    if (config->type == 1) {
        ItemsStageFactory stage(config->id, param);
        item_ = stage.item();
    } else if (config->type == 0) {
        ItemsVirtualFactory currency(config->id, param);
        item_ = currency.item();
    }
}

ItemsStageFactory::ItemsStageFactory(int32_t itemId, engine::Box p) : ItemsFactory(itemId, std::move(p), NoBuild{}) {
    ItemsStageFactory::FactoryCreate();
}

void ItemsStageFactory::FactoryCreate() {
    if (!config) return;
    switch (config->subType) {
        case 4: item_ = std::make_shared<CuBoxItem>(param); break;
        case 5: item_ = std::make_shared<SliverBoxItem>(param); break;
        case 6: item_ = std::make_shared<GoldBoxItem>(param); break;
        case 7: item_ = std::make_shared<ChipItem>(param); break;
        case 8: item_ = std::make_shared<RepeatChipItem>(param); break;
        case 9: item_ = std::make_shared<ForeverSellItem>(param); break;
        case 10: item_ = std::make_shared<GiftBagItem>(param); break;
        // This item gets the row's own id in place of the caller's parameter, since its Add and
        // Buy find the product key by item id. A gift bag, by contrast, reads its id from the
        // parameter, so the caller must pass it.
        case 11: item_ = std::make_shared<LegendMapItem>(engine::Box(config->id)); break;
        default: break;
    }
}

ItemsVirtualFactory::ItemsVirtualFactory(int32_t itemId, engine::Box p)
    : ItemsFactory(itemId, std::move(p), NoBuild{}) {
    ItemsVirtualFactory::FactoryCreate();
}

void ItemsVirtualFactory::FactoryCreate() {
    if (!config) return;
    switch (config->subType) {
        case 3: item_ = std::make_shared<DiamondItem>(param); break;
        case 2: item_ = std::make_shared<StockItem>(param); break;
        case 1: item_ = std::make_shared<GoldItem>(param); break;
        // An unlisted subtype leaves the item null, so users of the factory must test item()
        // before calling it.
        default: break;
    }
}

}  // namespace Proj_Gearloft::Items
