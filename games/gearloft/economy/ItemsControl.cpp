/*
 * Turns item ids, product keys and reward rows into grants, uses and purchases. Requests by id go
 * through Build, which makes an item object whose Add, Use or Buy does the work; a product key is
 * first resolved to an id for the app's channel. Currency calls end in PlayerControl. The three
 * public reward methods differ only in the Grant mode they hand to Reward, which picks a branch
 * from the item row's type and subtype, builds records and grants what the mode allows.
 */
#include "games/gearloft/economy/ItemsControl.h"

#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/Items.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using Player::PlayerControl;

std::shared_ptr<Items::ItemsBase> Build(int32_t itemId, const engine::Box& param, const char* what) {
    Items::ItemsFactory factory(itemId, param);
    auto item = factory.item();
    if (!item) EconomyLog::Error("item ", itemId, " has no item row or kind to ", what);
    return item;
}

// The name and row are taken by value because the coroutine resumes after the caller has returned,
// when references to the caller's arguments could dangle.
engine::Routine ItemEffect(std::string windowName, std::shared_ptr<ItemsConfig> row, engine::Ref<engine::Transform> parent,
                           std::function<void(int32_t)> SetEffectIdAction) {
    co_await engine::WaitFrames{2};
    if (!row || row->effectId.empty()) co_return;
    // The window is looked up after the wait, so one opened in the meantime is still found. With
    // no window or no canvas, layer and order fall back to 0 and the effect gets order 1; a canvas
    // at order 20 gives 21.
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI(windowName) : nullptr;
    engine::Ref<engine::UI::Canvas> canvas =
        window && window->viewObject ? window->viewObject->GetComponent<engine::UI::Canvas>() : engine::Ref<engine::UI::Canvas>();
    const int layer = canvas ? canvas->sortingLayerID : 0;
    const int order = canvas ? canvas->sortingOrder : 0;
    auto effects = GameFrame::GameFrameEntry::GetModule<GameFrame::EffectModule>();
    const int id = effects->Show(row->effectId.front(), engine::Vector3{}, parent, layer, order + 1);
    if (SetEffectIdAction) SetEffectIdAction(id);
}

}  // namespace

engine::Coroutine ItemsControl::ShowItemEffect(const std::string& windowName, int32_t itemId,
                                               engine::Ref<engine::Transform> parent,
                                               std::function<void(int32_t)> SetEffectIdAction) {
    return GameFrame::UpdateManager::Instance()->StartCoroutine(
        ItemEffect(windowName, GetItem(itemId), std::move(parent), std::move(SetEffectIdAction)));
}

void ItemsControl::AddItem(int32_t itemId, const engine::Box& param) {
    if (auto item = Build(itemId, param, "add")) item->Add();
}

void ItemsControl::UseItem(int32_t itemId, const engine::Box& param) {
    if (auto item = Build(itemId, param, "use")) item->Use();
}

void ItemsControl::BuyItem(int32_t itemId, const engine::Box& param) {
    if (auto item = Build(itemId, param, "buy")) item->Buy();
}

// The second argument is ignored: the resolved id itself is boxed as the value. An unknown key
// travels on as -1 to the overload by id.
void ItemsControl::AddItem(const std::string& produceId, const engine::Box&) {
    const int32_t itemId = GetItem(produceId);
    AddItem(itemId, engine::Box(itemId));
}

std::shared_ptr<ItemsConfig> ItemsControl::GetItem(int32_t itemId) const {
    auto& items = ConfigMgr::Instance().dicItems;
    auto found = items.find(itemId);
    return found == items.end() ? nullptr : found->second;
}

// Prefers the row of the app's channel; when that is absent or null, it warns and takes the first
// channel in the container. A key with rows for channels A and B, asked for in channel C, gives
// the item of whichever comes first.
int32_t ItemsControl::GetItem(const std::string& productID) const {
    auto& config = ConfigMgr::Instance();
    auto found = config.productId_ChannelId_Dic.find(productID);
    if (found == config.productId_ChannelId_Dic.end() || found->second.empty()) return -1;
    const auto& channels = found->second;
    auto own = channels.find(config.Channel());
    if (own != channels.end() && own->second) return own->second->itemId;
    auto first = channels.begin();
    EconomyLog::Warning("product ", productID, " has no row for channel ", config.Channel(),
                             ", using the row of channel ", first->first);
    return first->second ? first->second->itemId : -1;
}

std::shared_ptr<ItemsConfig> ItemsControl::GetItemConfigByProductId(const std::string& productID) const {
    return GetItem(GetItem(productID));
}

void ItemsControl::AddVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& BigValue, int32_t IntValue,
                                      bool ReshVirtualCurrency) {
    PlayerControl::I().AddVirtualCurrency(virtualCurrency, BigValue, IntValue, ReshVirtualCurrency);
}

void ItemsControl::AddVirtualCurrency(int32_t virtualCurrencyID, const BigInteger& BigValue, int32_t IntValue,
                                      bool ReshVirtualCurrency) {
    // Checked before the cast, since an id outside 1 to 3 would become an enum value with no
    // currency behind it.
    if (virtualCurrencyID < 1 || virtualCurrencyID > 3) {
        EconomyLog::Error("no currency with the id ", virtualCurrencyID);
        return;
    }
    AddVirtualCurrency(static_cast<VirtualCurrency>(virtualCurrencyID), BigValue, IntValue, ReshVirtualCurrency);
}

bool ItemsControl::CheckVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& Value, int32_t IntValue,
                                        bool isShowTips) {
    return PlayerControl::I().CheckVirtualCurrency(virtualCurrency, Value, IntValue, isShowTips);
}

bool ItemsControl::ConsumeVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& Value, int32_t IntValue) {
    return PlayerControl::I().ConsumeVirtualCurrency(virtualCurrency, Value, IntValue);
}

void ItemsControl::AddRewardItem(const std::shared_ptr<RewardConfig>& reward, PlayFunc playFunc, bool tempMulti,
                                 int32_t useMultiple) {
    // The window hook gets a reference to this local list, so a handler that keeps the records
    // needs its own copy.
    std::vector<RewardItemData> list;
    Reward(list, reward, playFunc, tempMulti, useMultiple, Grant::Full);
}

void ItemsControl::AddRewardItemNoUI(std::vector<RewardItemData>& rewardShowList,
                                     const std::shared_ptr<RewardConfig>& reward, PlayFunc playFunc, bool tempMulti,
                                     int32_t useMultiple) {
    Reward(rewardShowList, reward, playFunc, tempMulti, useMultiple, Grant::NoUI);
}

// Runs the same calculation as the granting modes, random draws included, so a preview and a later
// grant of a stock reward can differ. Car rewards still call GainCar, which supplies their
// records.
void ItemsControl::GetShowReward(std::vector<RewardItemData>& rewardShowList,
                                 const std::shared_ptr<RewardConfig>& reward, PlayFunc playFunc, bool tempMulti,
                                 int32_t useMultiple) {
    Reward(rewardShowList, reward, playFunc, tempMulti, useMultiple, Grant::ShowOnly);
}

void ItemsControl::Reward(std::vector<RewardItemData>& list, const std::shared_ptr<RewardConfig>& reward,
                          PlayFunc playFunc, bool tempMulti, int32_t useMultiple, Grant grant) {
    if (!reward) {
        EconomyLog::Error("reward without a row");
        return;
    }
    // Without tempMulti the multiple is ignored and the row counts once. A negative multiple such
    // as -2 becomes 0, so the loops below do nothing and the car count cannot go negative.
    int32_t times = tempMulti ? useMultiple : 1;
    if (times < 0) {
        EconomyLog::Error("reward ", reward->id, " with a negative multiple ", times, " granted 0 times");
        times = 0;
    }
    // The chip row used as a fallback only supplies type and subtype; reward->itemId still holds
    // the car id, which the car table lookup below needs.
    auto item = GetItem(reward->itemId);
    if (!item && ConfigMgr::Instance().dicCarType.count(reward->itemId)) {
        // Car rewards name the car itself: one chip of that car.
        item = GetItem(ItemConst::ChipId);
    }
    if (!item) {
        EconomyLog::Error("reward ", reward->id, " names the item ", reward->itemId, " missing from the item table");
        return;
    }
    const bool grants = grant != Grant::ShowOnly;
    bool granted = false;
    if (item->type == 1) {
        const int32_t sub = item->subType;
        if (sub >= 4 && sub <= 6) {
            RewardItemData record(reward->itemId, engine::Box(reward->paramMin));
            for (int32_t i = 0; i < times; ++i) {
                list.push_back(record);
                if (grants) AddItem(reward->itemId, record.itemCount);
            }
            granted = true;
        } else if (sub == 7 || sub == 8) {
            auto& cars = ConfigMgr::Instance().dicCarType;
            auto car = cars.find(reward->itemId);
            if (car == cars.end() || !car->second) {
                EconomyLog::Error("reward ", reward->id, " names the car ", reward->itemId,
                                       " missing from the car table");
                return;
            }
            // Widening to 64 bits before multiplying avoids int32 overflow, and a paramMin below 1
            // counts as 0, which keeps the size_t cast valid. Two times with paramMin 5 gives ten
            // entries sharing one car row.
            const int64_t count = static_cast<int64_t>(times) * (reward->paramMin > 0 ? reward->paramMin : 0);
            std::vector<std::shared_ptr<CarTypeConfig>> carList(static_cast<size_t>(count), car->second);
            // A full grant hands the cars to the receivers of GainCarTypeData and returns, so this
            // branch touches neither list nor openRewardWindow.
            if (grant == Grant::Full) {
                GameFrame::MsgDispatcher::SendMessage(
                    "GainCarTypeData", engine::BoxArray{carList, false, playFunc});
                return;
            }
            // Kept apart from list, which may already hold records of earlier rewards that must
            // not be granted again. Granting starts only after GainCar has been asked for every
            // entry; entries without an answer are skipped.
            std::vector<RewardItemData> answers;
            for (const auto& entry : carList) {
                auto answer = CarTypeControl::I().GainCar(entry, true, playFunc);
                if (!answer) continue;
                list.push_back(*answer);
                answers.push_back(*answer);
            }
            if (grant == Grant::NoUI) {
                for (const auto& answer : answers) AddItem(answer.itemId, answer.itemCount);
            }
            return;
        } else {
            EconomyLog::Warning("reward ", reward->id, ": item ", reward->itemId, " of a kind rewards do not grant");
            return;
        }
    } else if (item->type == 0) {
        auto& player = PlayerControl::I();
        if (item->subType == 3) {
            RewardItemData record(reward->itemId, engine::Box(reward->paramMin));
            for (int32_t i = 0; i < times; ++i) {
                list.push_back(record);
                // Diamonds travel in the int argument with a zero BigInteger; stock and gold below
                // do the reverse.
                if (grants) player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), reward->paramMin, false);
            }
            granted = true;
        } else if (item->subType == 2) {
            // Read once before any grant, so every repetition credits the same amount even though
            // the grants change the stock.
            const BigInteger stock = player.stock();
            const int32_t r = GameFrame::RandomHelper::Random(reward->paramMin, reward->paramMax);
            BigInteger amount(1000);
            // The first draw only decides whether the amount leaves its default of 1000. With a
            // stock of 500000 and r = 5 the test value is 2500, so DayReward pays a tenth of the
            // stock, 50000, while other sources draw again: r2 = 1 gives 500, raised to 1000. With
            // a stock of 100000, r = 5 gives 500 and the amount stays 1000.
            if (BigInteger(r) * stock / BigInteger(1000) >= BigInteger(1000)) {
                if (playFunc == PlayFunc::DayReward) {
                    amount = stock / BigInteger(10);
                } else {
                    const int32_t r2 = GameFrame::RandomHelper::Random(reward->paramMin, reward->paramMax);
                    amount = BigInteger(r2) * stock / BigInteger(1000);
                    if (amount < BigInteger(1000)) amount = BigInteger(1000);
                }
            }
            RewardItemData record(reward->itemId, engine::Box(amount));
            for (int32_t i = 0; i < times; ++i) {
                list.push_back(record);
                if (grants) player.AddVirtualCurrency(VirtualCurrency::Stock, amount, 0, false);
            }
            granted = true;
        } else if (item->subType == 1) {
            // Computed once for all repetitions and never below 100, so slow or idle production
            // still gives a reward.
            BigInteger income = EconomyWorld::productSpeedWhole(static_cast<double>(reward->paramMin));
            if (income < BigInteger(100)) income = BigInteger(100);
            RewardItemData record(reward->itemId, engine::Box(income));
            for (int32_t i = 0; i < times; ++i) {
                list.push_back(record);
                if (grants) player.AddVirtualCurrency(VirtualCurrency::Gold, income, 0, false);
            }
            granted = true;
        } else {
            EconomyLog::Warning("reward ", reward->id, ": currency item ", reward->itemId, " of an unknown kind");
            return;
        }
    }
    // Item types other than 0 and 1 arrive here with granted still false and open no window. A
    // hook that is not installed skips only the window; the grants above stand.
    if (granted && grant == Grant::Full && openRewardWindow) openRewardWindow(list, playFunc);
}

}  // namespace Proj_Gearloft
