#pragma once
// Items: the short-lived objects the item controller builds for one grant, use or purchase, and
// the factories that choose their class from the item table row.
//
//   Items::ItemsFactory factory(ItemConst::golds, std::string("5"));
//   if (auto item = factory.item()) item->Add();
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/player/VirtualCurrency.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft::Items {

class ItemsBase {
public:
    explicit ItemsBase(engine::Box p) : param(std::move(p)) {}
    virtual ~ItemsBase() = default;
    engine::Box param;
    virtual void Use() {}
    virtual void Add() = 0;
    virtual void Buy() {}
};

class GoldItem : public ItemsBase {
public:
    using ItemsBase::ItemsBase;
    void Add() override;
    void Use() override { Add(); }
    void Buy() override { Add(); }
};

class StockItem : public ItemsBase {
public:
    using ItemsBase::ItemsBase;
    void Add() override;
    void Use() override { Add(); }
    void Buy() override { Add(); }
};

class DiamondItem : public ItemsBase {
public:
    using ItemsBase::ItemsBase;
    void Add() override;
    void Use() override { Add(); }
    void Buy() override { Add(); }
};

// What the box items need of the box store; the store fills it when it starts. Without a store
// the box items log an error and change nothing.
struct BoxStore {
    static inline GameFrame::Hook<int32_t(int32_t boxItemId)> held{"BoxStore::held", "Proj_Gearloft"};
    // Adds boxes (bought or granted) and sends the store's refresh messages.
    static inline GameFrame::Hook<void(int32_t boxItemId, int32_t num, bool isBuy)> add{"BoxStore::add",
                                                                                        "Proj_Gearloft"};
    // Price of num boxes: the currency and the big (gold) or whole (diamond) amount.
    static inline GameFrame::Hook<void(int32_t boxItemId, int32_t num, VirtualCurrency& currency,
                                       engine::BigInteger& big, int64_t& whole)>
        price{"BoxStore::price", "Proj_Gearloft"};
    // Opens num boxes (num is never above the held count).
    static inline GameFrame::Hook<void(int32_t boxItemId, int32_t num)> open{"BoxStore::open",
                                                                             "Proj_Gearloft"};

    static BoxStore& Instance();
    // The store is gone (its controller disposed): the box items find none.
    static void Clear() {
        held.Clear();
        add.Clear();
        price.Clear();
        open.Clear();
    }
};

class BoxItemBase : public ItemsBase {
public:
    BoxItemBase(engine::Box p, int32_t boxItemId);
    int32_t num = 1;
    void Add() override;
    void Use() override;
    void Buy() override;
    // The car id a pool row offers now, or -1. The row's itemId is car id x 100 + the quality the
    // player must have reached (1 also admits a car not owned yet); the row may also require a
    // quality of another car and a number of unlocked car types.
    virtual int32_t RanomCondition(const RewardConfig& rewardConfig);
    // One weighted draw from today's pool of the source, skipping cars at the top quality; null
    // when no row qualifies.
    virtual std::shared_ptr<CarTypeConfig> RandCarTypeConfig(PlayFunc playFunc);

protected:
    int32_t boxItemId_;
};

class CuBoxItem : public BoxItemBase {
public:
    explicit CuBoxItem(engine::Box p) : BoxItemBase(std::move(p), ItemConst::CuItemId) {}
    // One draw from the copper box pool.
    std::shared_ptr<CarTypeConfig> Random() { return RandCarTypeConfig(PlayFunc::CuBox); }
};
class SliverBoxItem : public BoxItemBase {
public:
    explicit SliverBoxItem(engine::Box p) : BoxItemBase(std::move(p), ItemConst::SliverItemId) {}
    // One draw from the silver box pool.
    std::shared_ptr<CarTypeConfig> Random2() { return RandCarTypeConfig(PlayFunc::SliverBox); }
};
class GoldBoxItem : public BoxItemBase {
public:
    explicit GoldBoxItem(engine::Box p) : BoxItemBase(std::move(p), ItemConst::GoldItemId) {}
    // One draw from the gold box pool.
    std::shared_ptr<CarTypeConfig> Random3() { return RandCarTypeConfig(PlayFunc::GoldBox); }
};

class ChipItem : public ItemsBase {
public:
    explicit ChipItem(engine::Box p);
    std::shared_ptr<CarTypeItemData> data;
    void Add() override;
};

class RepeatChipItem : public ItemsBase {
public:
    explicit RepeatChipItem(engine::Box p);
    std::shared_ptr<CarTypeItemData> data;
    void Add() override;
};

// Real-money items reach the purchase procedure and the features above the economy through
// these; the game installs them every time it starts.
struct RealMoneyHooks {
    // Starts the purchase of a product key (the purchase procedure). Installed by InstallEconomyHooks.
    static inline GameFrame::Hook<void(const std::string& productKey)> buy{"RealMoneyHooks::buy",
                                                                           "Proj_Gearloft"};
    // Owns a legend map bought for real money (the map control). Installed by InstallWorldHooks.
    static inline GameFrame::Hook<void(int32_t mapId)> moneyPayMap{"RealMoneyHooks::moneyPayMap",
                                                                   "Proj_Gearloft"};
    // Closes the permanent-sales-staff offer window when the item arrives. Installed by
    // InstallMainWindowHooks.
    static inline GameFrame::Hook<void()> closeSellChampion{"RealMoneyHooks::closeSellChampion",
                                                            "Proj_Gearloft"};
};

class ForeverSellItem : public ItemsBase {
public:
    using ItemsBase::ItemsBase;
    void Add() override;
    void Buy() override;
};

class GiftBagItem : public ItemsBase {
public:
    explicit GiftBagItem(engine::Box p);
    int32_t itemId = 0;
    void Add() override;
    void Buy() override;
};

class LegendMapItem : public ItemsBase {
public:
    explicit LegendMapItem(engine::Box p);
    int32_t itemId = 0;
    void Add() override;
    void Buy() override;
};

class IFactory {
public:
    virtual ~IFactory() = default;
    virtual void FactoryCreate() = 0;
    virtual std::shared_ptr<ItemsBase> item() const = 0;
    virtual void item(std::shared_ptr<ItemsBase> value) = 0;
};

class ItemsFactory : public IFactory {
public:
    // Looks the row up and builds the item; no item for an unknown id or kind.
    ItemsFactory(int32_t itemId, engine::Box param);
    std::shared_ptr<ItemsConfig> config;
    engine::Box param;
    std::shared_ptr<ItemsBase> item() const override { return item_; }
    void item(std::shared_ptr<ItemsBase> value) override { item_ = std::move(value); }
    void FactoryCreate() override;

protected:
    struct NoBuild {};
    ItemsFactory(int32_t itemId, engine::Box param, NoBuild);
    std::shared_ptr<ItemsBase> item_;
};

class ItemsStageFactory : public ItemsFactory {
public:
    ItemsStageFactory(int32_t itemId, engine::Box param);
    void FactoryCreate() override;
};

class ItemsVirtualFactory : public ItemsFactory {
public:
    ItemsVirtualFactory(int32_t itemId, engine::Box param);
    void FactoryCreate() override;
};

}  // namespace Proj_Gearloft::Items
