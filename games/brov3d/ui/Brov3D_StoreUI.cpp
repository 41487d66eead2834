// The store page of the start window with its goods cells, and the in-level prop purchase
// window.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/brov3d/ui/GameStoreMgr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

// ---- goods cell

void Brov3D_GoodsItem::Awake() {
    // Reported before the button is looked for, so a template without one still counts towards the
    // page's total.
    if (mLoadOver) mLoadOver();
    auto button = Get<engine::UI::Button>("Btn_Buy");
    if (!button) return;
    // The cell belongs to the store page, which lives as long as the start window and its view.
    button->onClick += [this] {
        if (!m_isDispose) OnBtnBuyClick();
    };
}

void Brov3D_GoodsItem::Refresh() {
    if (auto price = Get<engine::UI::Text>("Txt_GoodsPrice")) price->SetText(std::to_string(ShopConfig.ShopPrice));
    if (auto num = Get<engine::UI::Text>("Txt_GoosNum")) num->SetText("X" + std::to_string(ShopConfig.ShopCount));
    if (auto icon = Get<engine::UI::Image>("Img_GoodsIcon"))
        GameFrame::UIExtension::SetSprite(icon, ShopConfig.ShopSpriteName, ShopConfig.ShopAtals, false);
}

// The cell does not buy by itself: it passes itself to the page, which hands its row to the store
// manager.
void Brov3D_GoodsItem::OnBtnBuyClick() {
    GameUIMgr::I().PlayVoice(1002);
    if (ClickShop) ClickShop(*this);
}

// ---- store page

void Brov3D_StoreViewItem::LoadView() {
    // Makes the counter at most once, sized to one report per row. It has to run before the page's
    // Awake, where LoadShopItems gives the counter to each cell.
    if (mIsLoaded || mLoadWaiter) return;
    const int rows = static_cast<int>(GameStoreMgr::I().GameStoreConfigs.size());
    mLoadWaiter = std::make_unique<GameFrame::WaitAllFinishHandle>(engine::Action<>([this] { LoadOver(); }), rows, 0);
}

void Brov3D_StoreViewItem::LoadShopItems() {
    // A reference, so the sort below reorders the manager's own list.
    auto& rows = GameStoreMgr::I().GameStoreConfigs;
    if (rows.empty()) {
        // Nothing to sell: the page is loaded as it stands, so the start window does not wait on it.
        CLog::Error("商店配置为空");
        LoadOver();
        return;
    }
    // Stable, so rows with equal SortId keep their configured order: ids 2, 1, 1 become 1, 1, 2
    // with the two ones as they were.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ShopConfig& a, const ShopConfig& b) { return a.SortId < b.SortId; });
    auto parent = Get("Node_GoodsParent");
    auto tmpl = Get("Brov3D_GoodsItem");
    for (const auto& row : rows) {
        auto cell = std::make_shared<Brov3D_GoodsItem>();
        GameFrame::WaitAllFinishHandle* waiter = mLoadWaiter.get();
        // Set before Instantiate, because the cell reports from its Awake. The last report can
        // therefore finish the page before that cell has been added to mShopItems, so nothing run
        // by LoadOver may count on a full list.
        cell->mLoadOver = [waiter] {
            if (waiter) waiter->UpdateNum();
        };
        cell->ShopConfig = row;
        if (tmpl && parent) {
            cell->Instantiate(tmpl, parent->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
        } else {
            CLog::Error("商店格子模板不存在");
            // Counts the cell although it has no view; otherwise the page would never be reported
            // as loaded.
            cell->mLoadOver();
        }
        cell->Refresh();
        cell->ClickShop = [this](Brov3D_GoodsItem& item) {
            if (!m_isDispose) OnClickShopItem(item);
        };
        mShopItems.push_back(cell);
    }
}

void Brov3D_StoreViewItem::LoadOver() {
    // Reached either from the counter or directly when there are no rows; the flag makes sure the
    // start window counts this page once.
    if (mIsLoaded) return;
    mIsLoaded = true;
    Brov3D_MainViewBase::LoadOver();
}

void Brov3D_StoreViewItem::OnClickShopItem(Brov3D_GoodsItem& shopItem) { GameStoreMgr::I().TryShop(shopItem.ShopConfig); }

void Brov3D_StoreViewItem::Dispose() {
    for (auto& cell : mShopItems) {
        if (cell) {
            // The cells go before the counter, since their callbacks hold a raw pointer to it, and
            // their click action is dropped because it points to this page.
            cell->ClickShop = nullptr;
            cell->Dispose();
        }
    }
    mShopItems.clear();
    mLoadWaiter.reset();
    Brov3D_MainViewBase::Dispose();
}

// ---- prop purchase window

void Brov3D_BuyUI::InitializeComponent() { gameProps = GetArg<GameProps>(); }

void Brov3D_BuyUI::Refresh() {
    RefreshViewPlayerData();
    RefreshBuyData();
}

void Brov3D_BuyUI::RefreshViewPlayerData() {
    SetText("Txt_Coin", std::to_string(PlayerDataCtr::I().CoinNum()));
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    SetText("Txt_ADCoin", (lang ? lang->Get("UI.Get") : std::string("UI.Get")) + " " +
                              std::to_string(ConfigMgr::Instance().settingConfig.BuyVideoCoin));
}

void Brov3D_BuyUI::RefreshBuyData() {
    // Prop rows are numbered from 1001 by enum value, so value 2 reads row 1003.
    const PropsConfig* row = ConfigHelper::GetPropConfigSetting(1001 + static_cast<int>(gameProps));
    if (!row) {
        CLog::Error("购买窗口: 道具配置不存在 " + std::to_string(1001 + static_cast<int>(gameProps)));
        // An empty row replaces the last one, so no data of another prop remains in propsConfig;
        // the texts on screen are left alone.
        propsConfig = PropsConfig{};
        return;
    }
    propsConfig = *row;
    if (auto name = Get<GameFrame::UILangText>("Txt_PropName")) name->SetKey(propsConfig.PropName);
    SetText("Txt_Price", std::to_string(propsConfig.PropPrice));
    SetText("Txt_PropNum", "X" + std::to_string(propsConfig.BuyCount));
    if (auto desc = Get<GameFrame::UILangText>("Txt_PropDesc")) desc->SetKey(propsConfig.PropDesc);
    if (auto icon = Get<engine::UI::Image>("Img_Prop"))
        GameFrame::UIExtension::SetSprite(icon, propsConfig.PropSpriteName, propsConfig.PropAtals, true);
}

void Brov3D_BuyUI::OpenLater() {
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    // The first callback runs on the press and marks a video as pending, the second gets the
    // result and pays.
    OnVideo("Btn_AddCoin", [this](bool canShow) { OnVideoBtnAddCoinClick(canShow); },
            [this](bool watched) { OnVideoBtnAddCoinCallBack(watched); });
    OnClick("Btn_Buy", [this] { OnBtnBuyClick(); });
    // Paired with CloseBefore, which gives the focus back; a change to one needs the other.
    GameUIMgr::I().GameViewLoseFocus();
}

void Brov3D_BuyUI::CloseBefore() { GameUIMgr::I().GameViewFocusOn(); }

void Brov3D_BuyUI::OnBtnBuyClick() {
    PlayVoice(1002);
    // The row is read again for each press, so a price is never taken without its props.
    const PropsConfig* row = ConfigHelper::GetPropConfigSetting(1001 + static_cast<int>(gameProps));
    // A count of zero or less would take coins for nothing, and a negative price must not reach
    // the spending call. A price of zero is allowed.
    if (!row || row->BuyCount <= 0 || row->PropPrice < 0) {
        CLog::Error("购买窗口: 道具不可购买 " + std::to_string(static_cast<int>(gameProps)));
        return;
    }
    // Coins are taken before props are given, so a refused payment ends here with a tip and no
    // change to the props.
    if (!PlayerDataCtr::I().TrySpendCoin(row->PropPrice, false)) {
        GameUIMgr::I().ShowTip("UI.Tip1");
        return;
    }
    PropsMgr::I().AddProp(gameProps, row->BuyCount);
    GameUIMgr::I().ShowTip("UI.Tip4");
    RefreshViewPlayerData();
    // The level window may not exist, hence the test; if it does, it is told which prop changed.
    if (auto game = Brov3D_GameUI::Find()) game->RefreshViewPlayerData(gameProps);
}

void Brov3D_BuyUI::OnVideoBtnAddCoinClick(bool canShow) {
    if (!canShow) return;
    // Set only when a video can be shown; the payment below depends on it.
    videoPending_ = true;
    PlayVoice(1002);
}

void Brov3D_BuyUI::OnVideoBtnAddCoinCallBack(bool watched) {
    // One payment per video started here: a repeated answer finds nothing pending.
    if (!videoPending_) return;
    // Cleared before the result is looked at, so a video that was broken off also uses up its
    // pending mark and a late second answer cannot pay.
    videoPending_ = false;
    if (!watched) return;
    // The same setting that fills the button's label, so the amount paid matches the amount
    // offered.
    PlayerDataCtr::I().AddOrSubCoin(ConfigMgr::Instance().settingConfig.BuyVideoCoin, true);
    RefreshViewPlayerData();
    // None is passed because only the coins changed, not a prop.
    if (auto game = Brov3D_GameUI::Find()) game->RefreshViewPlayerData(GameProps::None);
    ADCtr::I().ReportOnceEvent(ReportEvents::video_getCoins_people);
}

}  // namespace Proj_Brov3D
