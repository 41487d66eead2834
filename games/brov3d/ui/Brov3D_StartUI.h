#pragma once
// Brov3D_StartUI: the tile puzzle's home screen. Five full-screen pages (store, activity, home,
// battle, more) stand side by side in a paging scroll view (DefinedScrollRect) with a bar of tabs
// (HomeViewItem) under them. Opened once at start-up and afterwards only shown (Open) and hidden
// (Close); while shown the game view counts as out of focus.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/WaitAllFinishHandle.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"

namespace Proj_Brov3D {

// The contract of a start-window page.
class IMainViewOperator {
public:
    virtual ~IMainViewOperator() = default;
    virtual void LoadView() {}
    virtual void LoadOver() = 0;
    std::function<void()> mLoadViewOver;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual void ResetActivity() {}
    std::string ViewName;
};

// A page: a list cell bound to a copy of its template.
class Brov3D_MainViewBase : public GameFrame::BaseItem, public IMainViewOperator {
public:
    void LoadOver() override;
    void ShowView() override { isShown = true; Refresh(); }
    void HideView() override { isShown = false; }
    bool isShown = false;

protected:
    void OnClick(const std::string& outlet, std::function<void()> action);
};

// One goods cell of the store page: a store row's icon, amount, price and buy button.
class Brov3D_GoodsItem : public GameFrame::BaseItem {
public:
    void Refresh() override;
    void OnBtnBuyClick();

    ::Proj_Brov3D::ShopConfig ShopConfig;
    std::function<void()> mLoadOver;
    std::function<void(Brov3D_GoodsItem&)> ClickShop;

protected:
    void Awake() override;
};

// The store page: one goods cell per store row, in SortId order; a purchase goes to the store
// controller, which checks the coins itself.
class Brov3D_StoreViewItem : public Brov3D_MainViewBase {
public:
    Brov3D_StoreViewItem() { ViewName = "UI.Start.Store"; }
    void LoadView() override;
    void LoadOver() override;
    void Dispose() override;
    void OnClickShopItem(Brov3D_GoodsItem& shopItem);

    bool mIsLoaded = false;
    std::unique_ptr<GameFrame::WaitAllFinishHandle> mLoadWaiter;
    std::vector<std::shared_ptr<Brov3D_GoodsItem>> mShopItems;

protected:
    void Awake() override { LoadShopItems(); }

private:
    void LoadShopItems();
};

// The activity page: the quick-mode entry with today's plays left, and two entries not open yet.
class Brov3D_ActivityViewItem : public Brov3D_MainViewBase {
public:
    Brov3D_ActivityViewItem() { ViewName = "UI.Start.Activity"; }
    void Refresh() override;
    void ShowView() override;
    void RefreshViewData();
    void OnBtnQuicklyEliminateModeClick();
    void OnBtnNotOpenBtnClick();

protected:
    void Awake() override;
};

// One weekly battle reward on the battle page's bar.
class Brov3D_BattleRewardItem : public GameFrame::BaseItem {
public:
    void SetData(const BattleRewardConfig& row);
    void Refresh() override;
    void RefreshOnce();
    void ResetState();
    void Dispose() override;
    void self_Click();

    std::function<void(Brov3D_BattleRewardItem&)> onClick;
    BattleRewardConfig RewardConfig;
    std::function<void()> mLoadOver;
    EBattleRewardState RewardState = EBattleRewardState::UnReach;
    int RewardType = 0;
    bool isLast = false;

protected:
    void Awake() override;

private:
    void RefreshItemData();
    void RefreshItemState();
};

// The battle page: the week's integral on a bar of reward cells, the tickets and the battle button.
class Brov3D_BattleViewItem : public Brov3D_MainViewBase {
public:
    Brov3D_BattleViewItem() { ViewName = "UI.Start.Battle"; }
    void LoadView() override;
    void LoadOver() override;
    void ShowView() override;
    void HideView() override;
    void ResetActivity() override { ResetRewardItem(); }
    void Refresh() override;
    void Dispose() override;
    void RefreshProgress();
    void RefreshBattleTicket(const engine::BoxArray* args);
    void ResetRewardItem();
    void OnBtnMatchClick();

    bool mIsLoaded = false;
    int64_t mBattleScore = 0;
    float mProgressWidthNormalized = 0;
    std::unique_ptr<GameFrame::WaitAllFinishHandle> mLoadWaiter;
    std::vector<std::shared_ptr<Brov3D_BattleRewardItem>> mBattleRewardItems;
    engine::Tween scrollTween;

protected:
    void Awake() override;

private:
    void LoadAllRewardItems();
    void SetBattleProgress();
    bool listening_ = false;
};

class Brov3D_MoreViewItem : public Brov3D_MainViewBase {
public:
    Brov3D_MoreViewItem() { ViewName = "UI.Start.More"; }

protected:
    void Awake() override { LoadOver(); }
};

class Brov3D_HomeViewItem : public Brov3D_MainViewBase {
public:
    Brov3D_HomeViewItem() { ViewName = "UI.Start.Start"; }
    void Refresh() override;
    void HideView() override;
    void OnBtnStartClick();
    void OnBtnSkinClick();
    void OnBtnChapterClick();
    void OnBtnUserAgreementClick();
    void OnBtnPrivacyPolicy();
    void OnBtnShareClick();


protected:
    void Awake() override;

private:
    void CloseAntiAddiction();
    void ClearOnceTip();
    bool starting_ = false;
};

// One bottom tab: selects its page.
class IHomeViewItem {
public:
    virtual ~IHomeViewItem() = default;
    virtual void ChangeState(bool on) = 0;
};

class HomeViewItem : public engine::Behaviour, public IHomeViewItem {
public:
    HomeViewItem() = default;
    HomeViewItem(const HomeViewItem& other) : engine::Behaviour(other), ItemEnum(other.ItemEnum) {}

    void ChangeState(bool on) override;
    void ItemClick();

    EHomeViewItem ItemEnum = EHomeViewItem::HomeView;
    engine::Ref<engine::UI::Button> BtnChose;
    std::function<void(HomeViewItem&)> ClickAct;
    engine::Ref<engine::GameObject> Node_Off;
    engine::Ref<engine::GameObject> Node_On;

    REFLECT(HomeViewItem, "Proj_Brov3D.HomeViewItem", void, FIELD(ItemEnum))

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParts();
    bool wired_ = false;
};

// The start window's pager: snaps to whole pages after a drag and on the tabs.
class DefinedScrollRect : public engine::UI::ScrollRect {
public:
    DefinedScrollRect() = default;
    DefinedScrollRect(const DefinedScrollRect& other) : engine::UI::ScrollRect(other) {}

    void OnBeginDrag(engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(engine::UI::PointerEventData& eventData) override;
    void InitScrollViewPos();
    void MoveSrollView();
    void MoveSrollView(float des);
    void DoMoveRect(float des);
    void DragViewOver();
    float GetHorizontalNormalizedPosition(float now) const;

    engine::Vector2 mDragStart;
    float mDragDis = 0;
    float mTurnPageThreshold = 360;
    int mContentCount = 5;
    float mNowHorizontalNormalizedPos = 0.5f;
    float mNormalizedPos = 0.25f;
    float mMoveSpeed = 0.25f;
    engine::Tween mMoveRectTweenr;
    float nowNormalPos = 0.5f;

    REFLECT(DefinedScrollRect, "Proj_Brov3D.DefinedScrollRect", engine::UI::ScrollRect)

protected:
    void Start() override;
};

// On a scroll view inside a page: each drag goes either to it or to the pager around it.
class NestedScrollView : public engine::Behaviour,
                         public engine::UI::IDragHandler,
                         public engine::UI::IBeginDragHandler,
                         public engine::UI::IEndDragHandler {
public:
    NestedScrollView() = default;
    NestedScrollView(const NestedScrollView& other) : engine::Behaviour(other), upAndDownDir(other.upAndDownDir) {}

    void OnDrag(engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(engine::UI::PointerEventData& eventData) override;

    engine::Ref<DefinedScrollRect> mParScrollView;
    engine::Ref<engine::UI::ScrollRect> mSelfScrollView;
    bool upAndDownDir = true;
    bool mdraged = false;

    REFLECT(NestedScrollView, "Proj_Brov3D.NestedScrollView", void, FIELD(upAndDownDir))

protected:
    void Start() override;
};

class Brov3D_StartUI : public GameFrame::BaseUI {
public:
    Brov3D_StartUI() { UINode = GameFrame::EUINode::UIPopup; }

    void Open();
    void Close();
    void DisableViewClick(bool disable);
    void ShowViewAD(bool open);
    void ChangeView(EHomeViewItem endView);
    engine::Routine AwaitAllViewFinish();
    void ShowIDFAPermission();
    void RefreshCoin(const engine::BoxArray* args);
    void Refresh() override;
    void Dispose() override;
    void OnBottomBtnClick(HomeViewItem& tab);
    void OnBtnBackClick();
    IMainViewOperator* View(EHomeViewItem item) const;

    std::unique_ptr<GameFrame::WaitAllFinishHandle> mWafAllView;
    bool mLoadViewOver = false;
    int mViewCount = 5;
    float mUISize[2] = {0, 0};
    EHomeViewItem mNowView = EHomeViewItem::HomeView;
    std::vector<engine::Ref<HomeViewItem>> mBottomItems;
    std::map<EHomeViewItem, engine::Ref<HomeViewItem>> mDicBtnItems;
    std::map<EHomeViewItem, std::shared_ptr<Brov3D_MainViewBase>> mMainViews;
    bool IsOpen = true;

    REFLECT(Brov3D_StartUI, "Proj_Brov3D.Game.Brov3D_StartUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void OpenLater() override;

private:
    void LoadAndCreateViews();
    void RefreshViewName();
    void LoadAllFinish() { mLoadViewOver = true; }
    bool listening_ = false;
};

}  // namespace Proj_Brov3D
