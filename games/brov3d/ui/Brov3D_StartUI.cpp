/*
 * Runs the home screen: builds five pages side by side in a scroll view, moves between them and
 * starts a level from the home page. A tab tap and a finished drag both end in the pager's tween;
 * when it completes, the pager asks the window to change page, and only then are the old page
 * hidden, the new one shown and the tabs and title switched. Page indexes, enum values and scroll
 * positions all express the same order, so they must change together. The window is hidden and
 * shown again rather than rebuilt, so its open flag decides whether a finished scroll still
 * counts.
 */
#include "games/brov3d/ui/Brov3D_StartUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/cs/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "sdk/widgets/AntiAddiction.h"
#include "sdk/widgets/SDKExtension.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;
using GameFrame::MsgDispatcher;

namespace {

std::shared_ptr<GameFrame::UIModule> UI() { return GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

// Looked up afresh at each use, so pages and pager keep no pointer to the window; callers must
// handle null.
std::shared_ptr<Brov3D_StartUI> StartWindow() {
    auto ui = UI();
    return ui ? ui->GetUI<Brov3D_StartUI>() : nullptr;
}

// The reference is tested after the wait because the notice may be gone by the time the half
// second is over.
engine::Routine WaitAnt(engine::Ref<engine::GameObject> notice) {
    co_await engine::WaitForSeconds{0.5f};
    if (notice) notice->SetActive(false);
}

}  // namespace

// ---- pages

void Brov3D_MainViewBase::LoadOver() {
    CLog::LogByColor(engine::Color::white(), (viewObject ? viewObject->name() : std::string()) + "->加载完成");
    // The loader is told before the refresh, so a page counts as loaded even while its texts are
    // still to be filled.
    if (mLoadViewOver) mLoadViewOver();
    Refresh();
}

// An outlet or button missing from the template is skipped silently. Handlers are added, not
// replaced, so binding the same outlet twice would run both actions on one tap.
void Brov3D_MainViewBase::OnClick(const std::string& outlet, std::function<void()> action) {
    auto go = Get(outlet);
    auto button = go ? go->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>();
    if (!button) return;
    // The page lives as long as the start window, which owns it; the view dies with both.
    button->onClick += [this, action] {
        if (!m_isDispose) action();
    };
}

void Brov3D_HomeViewItem::Awake() {
    using GameFrame::SDKOpenFunction;
    auto button = [this](const char* name) { return Get<engine::UI::Button>(name); };
    // Btn_Share, btnUserDeal and btnPivacy are bound here and again through OnClick below: the SDK
    // binding serves the function, the page's own handler adds the sound and its own bookkeeping.
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::GDPRUser, {button("Btn_EU")});
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, {button("Btn_FeedBack")});
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {button("Btn_Share")});
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowUserProtocol, {button("btnUserDeal")});
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {button("btnPivacy")});
    GameFrame::SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowGameBanHao, {button("btnArticle")});
    OnClick("Btn_Start", [this] { OnBtnStartClick(); });
    OnClick("Btn_Share", [this] { OnBtnShareClick(); });
    OnClick("btnUserDeal", [this] { OnBtnUserAgreementClick(); });
    OnClick("btnPivacy", [this] { OnBtnPrivacyPolicy(); });
    OnClick("Btn_Skin", [this] { OnBtnSkinClick(); });
    OnClick("Btn_Chapter", [this] { OnBtnChapterClick(); });
    if (auto tip = Get("imgOnceTip")) tip->SetActive(PlayerDataCtr::I().IsStartUIRedPoint());
    // The wait runs on UpdateManager, so it does not depend on this page staying active.
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(WaitAnt(Get("AntiAddiction")));
    // Done after the bindings, so that inactive is the last state Awake gives these objects.
    for (const char* name : {"UserAndPrivteItem", "Btn_EU", "Btn_Share", "Btn_FeedBack"}) {
        if (auto go = Get(name)) go->SetActive(false);
    }
    // Comes last because it reports the page as loaded and refreshes it, which should find the
    // handlers in place.
    LoadOver();
}

void Brov3D_HomeViewItem::Refresh() {
    for (const char* logo : {"Img_logo_CN", "Img_logo_EN", "Img_logo_JP", "Img_logo_TW"}) {
        if (auto go = Get(logo)) go->SetActive(false);
    }
    auto& chapters = ChapterAndLevelCtr::I();
    // Chapter rows are numbered from 1000, so chapter 3 reads row 1003. Without a row, the icon
    // and name keep what they showed before.
    if (const ChapterConfig* row = ConfigHelper::GetChapterConfigByID(chapters.ChapterNum + 1000)) {
        if (auto icon = Get<engine::UI::Image>("Img_ChapterIcon"))
            GameFrame::UIExtension::SetSprite(icon, row->ChapterIconRes, row->ChapterIconAtals, false);
        if (auto name = Get<GameFrame::UILangText>("Txt_ChapterName")) name->SetKey(row->ChapterName);
    }
    if (auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>()) {
        if (auto text = Get<engine::UI::Text>("Txt_Level"))
            text->SetText(lang->GetFormat("UI.Chapter.NowProgress", chapters.ChapterNum, chapters.LevelNum));
    }
    if (auto dot = Get("Img_redPoitn")) dot->SetActive(SkinMgr::I().HasReachUnlock());
}

// Called wherever the home page gives way to something else, whether hidden or covered by the skin
// or chapter window, instead of leaving the notice to its half-second timer.
void Brov3D_HomeViewItem::CloseAntiAddiction() {
    if (auto notice = Get<GameFrame::AntiAddiction>("AntiAddiction")) notice->CloseAntiAddiction();
}

void Brov3D_HomeViewItem::HideView() {
    Brov3D_MainViewBase::HideView();
    CloseAntiAddiction();
}

void Brov3D_HomeViewItem::OnBtnStartClick() {
    // A second press while the board is being built builds nothing more.
    if (starting_ || LevelMgr::I().IsCreatingMap) return;
    // starting_ covers the time from the press to the callback, while IsCreatingMap also covers a
    // build begun elsewhere. Both are tested before any side effect, so a rejected press makes no
    // sound.
    starting_ = true;
    GameUIMgr::I().PlayVoice(1002);
    auto start = StartWindow();
    // Covers the whole window, tabs included, so the player cannot change page while the board is
    // being built.
    if (start) start->DisableViewClick(true);
    // The level must be set before CreateMap starts.
    GameUIMgr::I().SetTempLevel(PlayerDataCtr::I().LevelId());
    LevelMgr::I().CreateMap(engine::Action<bool>([this](bool built) {
                                // Cleared on both outcomes; left set, it would keep the start
                                // button dead for the life of the page.
                                starting_ = false;
                                if (!built) {
                                    // Nothing to play: the home page takes taps again.
                                    if (auto window = StartWindow()) window->DisableViewClick(false);
                                    return;
                                }
                                // The tap cover stays on after success, since Close sets it anyway
                                // and Open takes it off. HideView is called here because Close
                                // hides only the window and does not tell the page. The window is
                                // looked up again, as it may have gone during the build.
                                GuideCtr::I().StartGuide();
                                HideView();
                                if (auto window = StartWindow()) window->Close();
                            }),
                            -1);
}

void Brov3D_HomeViewItem::OnBtnSkinClick() {
    GameUIMgr::I().PlayVoice(1002);
    CloseAntiAddiction();
    if (auto ui = UI()) ui->Open("Proj_Brov3D.Game", "Brov3D_SkinUI");
}

void Brov3D_HomeViewItem::OnBtnChapterClick() {
    GameUIMgr::I().PlayVoice(1002);
    CloseAntiAddiction();
    if (auto ui = UI()) ui->Open("Proj_Brov3D.Game", "Brov3D_ChapterLevelUI");
}

// Shared by the two document buttons: the hint goes off at once, and the flag that Awake reads to
// show it is cleared. Opening the document is left to the SDK binding on the same button.
void Brov3D_HomeViewItem::ClearOnceTip() {
    GameUIMgr::I().PlayVoice(1002);
    if (auto tip = Get("imgOnceTip")) tip->SetActive(false);
    PlayerDataCtr::I().SetStartUIIsRedPoint(false);
}

void Brov3D_HomeViewItem::OnBtnUserAgreementClick() { ClearOnceTip(); }

void Brov3D_HomeViewItem::OnBtnPrivacyPolicy() { ClearOnceTip(); }

void Brov3D_HomeViewItem::OnBtnShareClick() {
    GameUIMgr::I().PlayVoice(1002);
    ADCtr::I().Share();
}

// ---- tabs

void HomeViewItem::FindParts() {
    // Each part is looked up only while it is still null, so this may be called any number of
    // times. Awake, Start and ChangeState all do so, because the start window can set a tab's
    // state before the tab's own Awake has run.
    if (!BtnChose) BtnChose = gameObject()->GetComponent<engine::UI::Button>();
    if (!Node_Off) {
        if (auto t = transform()->Find("Node_Off")) Node_Off = t->gameObject();
    }
    if (!Node_On) {
        if (auto t = transform()->Find("Node_On")) Node_On = t->gameObject();
    }
}

void HomeViewItem::Awake() { FindParts(); }

void HomeViewItem::Start() {
    FindParts();
    if (!BtnChose || wired_) return;
    // Guards against a second handler, which would make one tap count twice.
    wired_ = true;
    // The button's event holds only a weak reference, so it does not keep the tab alive.
    // IsDestroyed is tested as well, because the C++ object can outlive its destruction by the
    // engine while something still holds it.
    std::weak_ptr<engine::Object> weak = shared_from_this();
    BtnChose->onClick += [weak] {
        auto self = std::dynamic_pointer_cast<HomeViewItem>(weak.lock());
        if (self && !self->IsDestroyed()) self->ItemClick();
    };
}

void HomeViewItem::ChangeState(bool on) {
    FindParts();
    if (Node_On) Node_On->SetActive(on);
    if (Node_Off) Node_Off->SetActive(!on);
}

void HomeViewItem::ItemClick() {
    CLog::LogByColor(engine::Color::yellow(), "点击" + std::string(engine::EnumName(ItemEnum)));
    // ClickAct is empty until the window's OpenLater sets it, so an earlier tap is only logged.
    if (ClickAct) ClickAct(*this);
}

// ---- pager

void DefinedScrollRect::Start() {
    mTurnPageThreshold = 360;
    // Positions run from 0 to 1 across one step fewer than there are pages: five pages give a step
    // of 0.25 and stops at 0, 0.25, 0.5, 0.75 and 1. The count must be at least 2, or this divides
    // by zero.
    mNormalizedPos = 1.0f / static_cast<float>(mContentCount - 1);
    CLog::LogByColor(engine::Color::green(), "阈值为:" + std::to_string(static_cast<int>(mTurnPageThreshold)) + ",子节点数" +
                                                 std::to_string(mContentCount));
}

void DefinedScrollRect::InitScrollViewPos() {
    // 0.5 is the middle of five pages, index 2 of 0 to 4, which is the home page.
    SetHorizontalNormalizedPosition(0.5f);
    mNormalizedPos = 0.5f;
}

float DefinedScrollRect::GetHorizontalNormalizedPosition(float now) const {
    if (mNormalizedPos <= 0) return now;
    return mNormalizedPos * static_cast<float>(engine::cs::Round(static_cast<double>(now / mNormalizedPos)));
}

void DefinedScrollRect::OnBeginDrag(engine::UI::PointerEventData& eventData) {
    // The page is snapped, not read raw, because a drag may begin while the last move is still
    // under way between two pages.
    mNowHorizontalNormalizedPos = GetHorizontalNormalizedPosition(horizontalNormalizedPosition());
    // A running move would keep writing the position against the finger.
    if (mMoveRectTweenr) mMoveRectTweenr.Pause();
    engine::UI::ScrollRect::OnBeginDrag(eventData);
    mDragStart = eventData.position;
}

void DefinedScrollRect::OnEndDrag(engine::UI::PointerEventData& eventData) {
    engine::UI::ScrollRect::OnEndDrag(eventData);
    // Positive when the finger went left, which asks for the next page: from x 800 to x 300 gives
    // 500.
    mDragDis = mDragStart.x - eventData.position.x;
    MoveSrollView();
}

// Turns at most one page, however long the drag. From 0.5 with a step of 0.25, a distance of 500
// leads to 0.75, while 200 is under the threshold and leads back to 0.5. A drag outwards from the
// first or last page also stays; the small tolerance absorbs float error in those end tests.
void DefinedScrollRect::MoveSrollView() {
    float sign = mDragDis >= 0 ? 1.0f : -1.0f;
    float des = mNowHorizontalNormalizedPos;
    bool stay = (sign > 0 && des >= 1 - 1e-4f) || (sign < 0 && des <= 1e-4f) || std::abs(mDragDis) < mTurnPageThreshold;
    if (!stay) des += sign * mNormalizedPos;
    // Recorded before the move, because DragViewOver works out the page from this target once the
    // tween completes. Staying still runs the tween, to bring the view back from where the finger
    // left it.
    nowNormalPos = des;
    DoMoveRect(des);
}

// The path for tabs: the caller gives the target, so it can cross several pages at once, such as
// from 0.5 to 1. When the call returns early no tween runs, so no page change follows either.
void DefinedScrollRect::MoveSrollView(float des) {
    // Already there, unless the view itself has drifted from its page (a scroll view kept at
    // scale zero while its window is hidden does): then it is scrolled back.
    if (std::abs(des - nowNormalPos) < 0.01f && std::abs(horizontalNormalizedPosition() - des) < 0.01f) return;
    nowNormalPos = des;
    DoMoveRect(des);
}

void DefinedScrollRect::DoMoveRect(float des) {
    // Ends leftover scroll inertia first, so the start position read next is stable and nothing
    // competes with the tween.
    StopMovement();
    float from = horizontalNormalizedPosition();
    // One tween serves every move: auto-kill is off so that it survives completion, and later
    // moves only give it new end points. Its callbacks hold a reference to the pager that they
    // test on each call, because the tween may outlast it.
    if (!mMoveRectTweenr) {
        engine::Ref<DefinedScrollRect> self = SelfRef<DefinedScrollRect>();
        mMoveRectTweenr = engine::Tween::To<float>(
                              [self] { return self ? self->horizontalNormalizedPosition() : 0.0f; },
                              [self](float x) {
                                  if (self) self->SetHorizontalNormalizedPosition(x);
                              },
                              des, mMoveSpeed)
                              .SetAutoKill(false)
                              .SetTarget(gameObject())
                              .OnComplete([self] {
                                  if (self) self->DragViewOver();
                              });
        mMoveRectTweenr.ChangeValues<float>(from, des, mMoveSpeed);
        // A new tween leaves without Restart; only a reused one, which may be paused or complete,
        // has to be started over.
        return;
    }
    mMoveRectTweenr.ChangeValues<float>(from, des, mMoveSpeed);
    mMoveRectTweenr.Restart();
}

void DefinedScrollRect::DragViewOver() {
    auto start = StartWindow();
    // A move can finish after the window was closed, as when a level starts; the page then stays
    // as it was.
    if (!start || !start->IsOpen) return;
    // Turns the target back into a page index: 0.75 times 4 is 3. The small addition keeps a
    // product such as 2.99999 from being cut down to 2.
    start->ChangeView(static_cast<EHomeViewItem>(static_cast<int>(nowNormalPos * static_cast<float>(mContentCount - 1) + 1e-4f)));
}

// ---- nested scroll views

void NestedScrollView::Start() {
    mSelfScrollView = gameObject()->GetComponent<engine::UI::ScrollRect>();
    // Starts at the parent, so the view's own scroll component is not considered, and stops at the
    // nearest pager. If either is missing this only logs, and the handlers below test each
    // reference.
    for (auto t = transform()->parent(); t && !mParScrollView; t = t->parent())
        mParScrollView = t->gameObject()->GetComponent<DefinedScrollRect>();
    if (!mSelfScrollView || !mParScrollView) CLog::LogByColor(engine::Color::yellow(), "嵌套Scroll View获取时出错");
}

void NestedScrollView::OnBeginDrag(engine::UI::PointerEventData& eventData) {
    // Passed on before the direction is known, because the pager must note its page and starting
    // point in case the drag turns out to be its own.
    if (mParScrollView) mParScrollView->OnBeginDrag(eventData);
}

void NestedScrollView::OnDrag(engine::UI::PointerEventData& eventData) {
    // The direction is decided on the first move and kept until the drag ends, so a curved drag
    // does not jump between the two views.
    if (!mdraged) {
        // Taking the absolute vertical part keeps the angle between 0 and 180 degrees. A move of
        // (10, 2) gives about 11 and (-10, 2) about 169, both horizontal; (3, 10) gives about 73
        // and is vertical.
        float angle = std::atan2(std::abs(eventData.delta.y), eventData.delta.x) * 180.0f / std::numbers::pi_v<float>;
        bool vertical = angle > 30 && angle < 150;
        // The comparison serves both layouts: an up-and-down list takes vertical drags, a sideways
        // one takes the horizontal ones. Of the two views only the chosen one stays enabled.
        bool innerScrolls = vertical == upAndDownDir;
        if (mSelfScrollView) mSelfScrollView->SetEnabled(innerScrolls);
        if (mParScrollView) mParScrollView->SetEnabled(!innerScrolls);
        mdraged = true;
    }
    if (mParScrollView && mParScrollView->enabled()) mParScrollView->OnDrag(eventData);
}

void NestedScrollView::OnEndDrag(engine::UI::PointerEventData& eventData) {
    if (mParScrollView) {
        // Enabled again before the end is passed on, whoever had the drag. The pager measures only
        // sideways travel, so a mostly vertical drag that moved less than its threshold settles
        // back on the same page.
        mParScrollView->SetEnabled(true);
        mParScrollView->OnEndDrag(eventData);
    }
    if (mSelfScrollView) mSelfScrollView->SetEnabled(true);
    // Lets the next drag choose its direction anew.
    mdraged = false;
}

// ---- start window

void Brov3D_StartUI::Awake() {
    // Must exist before the pages are created, as each page's callback holds a raw pointer to it.
    mWafAllView = std::make_unique<GameFrame::WaitAllFinishHandle>(engine::Action<>(this, &Brov3D_StartUI::LoadAllFinish),
                                                                   mViewCount, 0);
    if (auto bottom = Get("Node_Bottom")) {
        for (auto& tab : bottom->GetComponentsInChildren<HomeViewItem>(false)) {
            // The first tab for a page wins. A duplicate gets into neither collection, so it is
            // never given a click action.
            if (mDicBtnItems.count(tab->ItemEnum)) {
                CLog::Error("首页按钮重复:" + std::string(engine::EnumName(tab->ItemEnum)));
                continue;
            }
            tab->ChangeState(false);
            mBottomItems.push_back(tab);
            mDicBtnItems[tab->ItemEnum] = tab;
        }
    }
    LoadAndCreateViews();
    // Follows the page creation because a normalized position only has meaning once the content
    // has its full width.
    if (auto pager = Get<DefinedScrollRect>("mScrollView")) pager->InitScrollViewPos();
    mNowView = EHomeViewItem::HomeView;
    if (auto it = mDicBtnItems.find(mNowView); it != mDicBtnItems.end() && it->second) it->second->ChangeState(true);
    RefreshViewName();
    ShowIDFAPermission();
    DisableViewClick(false);
}

void Brov3D_StartUI::LoadAndCreateViews() {
    auto ui = UI();
    if (ui && ui->UIRoot) {
        auto r = ui->UIRoot->rect();
        mUISize[0] = r.width;
        mUISize[1] = r.height;
    }
    auto content = Get("Node_MainUI");
    static const char* kTemplates[] = {"Brov3D_StoreViewItem", "Brov3D_ActivityViewItem", "Brov3D_HomeViewItem",
                                       "Brov3D_BattleViewItem", "Brov3D_MoreViewItem"};
    for (int i = 0; i < mViewCount; ++i) {
        std::shared_ptr<Brov3D_MainViewBase> page;
        // The loop index serves as enum value, template index and screen position, so the template
        // list must keep the order of the enum.
        switch (static_cast<EHomeViewItem>(i)) {
            case EHomeViewItem::StoreView: page = std::make_shared<Brov3D_StoreViewItem>(); break;
            case EHomeViewItem::ActivityView: page = std::make_shared<Brov3D_ActivityViewItem>(); break;
            case EHomeViewItem::HomeView: page = std::make_shared<Brov3D_HomeViewItem>(); break;
            case EHomeViewItem::BattleView: page = std::make_shared<Brov3D_BattleViewItem>(); break;
            case EHomeViewItem::MoreView: page = std::make_shared<Brov3D_MoreViewItem>(); break;
        }
        GameFrame::WaitAllFinishHandle* counter = mWafAllView.get();
        // The callback and LoadView both come before Instantiate: a page may report itself loaded
        // from its own Awake, and the store page uses there the counter that LoadView makes.
        page->mLoadViewOver = [counter] { counter->UpdateNum(); };
        page->LoadView();
        auto tmpl = Get(kTemplates[i]);
        if (!tmpl || !content) {
            CLog::Error(std::string("首页页面模板不存在:") + kTemplates[i]);
            // Kept even without a view, so that View and the page title still find it.
            mMainViews[static_cast<EHomeViewItem>(i)] = page;
            continue;
        }
        page->Instantiate(tmpl, content->transform());
        if (page->viewObject) {
            page->viewObject->SetActive(true);
            if (auto r = page->viewObject->transform().As<engine::RectTransform>()) {
                // Pages stand left to right in page order, each the size of the screen.
                r->SetAnchorMin({0, 0.5f});
                r->SetAnchorMax({0, 0.5f});
                r->SetPivot({0, 0.5f});
                r->SetSizeDelta({mUISize[0], mUISize[1]});
                // With the pivot on the left edge, x is the page's left side: on a root 1080 wide,
                // page 3 starts at 3240 and the content below becomes 5400 wide.
                r->SetAnchoredPosition({mUISize[0] * static_cast<float>(i), 0});
            }
        }
        mMainViews[static_cast<EHomeViewItem>(i)] = page;
    }
    if (content) {
        if (auto r = content->transform().As<engine::RectTransform>()) {
            r->SetSizeDelta({mUISize[0] * static_cast<float>(mViewCount), r->sizeDelta().y});
        }
    }
}

// The pointer belongs to the map and is valid until Dispose clears it; an unknown page gives null.
IMainViewOperator* Brov3D_StartUI::View(EHomeViewItem item) const {
    auto it = mMainViews.find(item);
    return it == mMainViews.end() ? nullptr : it->second.get();
}

void Brov3D_StartUI::RefreshViewName() {
    auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto* page = View(mNowView);
    if (auto text = Get<engine::UI::Text>("Txt_ViewName"); text && page)
        text->SetText(lang ? lang->Get(page->ViewName) : page->ViewName);
}

void Brov3D_StartUI::Refresh() {
    if (auto text = Get<engine::UI::Text>("Txt_Coin")) text->SetText(std::to_string(PlayerDataCtr::I().CoinNum()));
}

void Brov3D_StartUI::RefreshCoin(const engine::BoxArray*) { Refresh(); }

void Brov3D_StartUI::OpenLater() {
    ShowViewAD(true);
    // Keeps the registration single and tells Dispose whether there is one to remove.
    if (!listening_) {
        listening_ = true;
        MsgDispatcher::AddEventListener(GlobalEventType::GameUIAndLogic::RefreshCoin,
                                        MsgDispatcher::EventHandler(this, &Brov3D_StartUI::RefreshCoin));
    }
    if (auto back = Get<engine::UI::Button>("Btn_Back")) {
        std::weak_ptr<BaseUI> weak = shared_from_this();
        back->onClick += [weak] {
            if (auto self = std::dynamic_pointer_cast<Brov3D_StartUI>(weak.lock())) self->OnBtnBackClick();
        };
    }
    std::weak_ptr<BaseUI> weak = shared_from_this();
    for (auto& tab : mBottomItems) {
        if (!tab) continue;
        // Assigned rather than added, so setting it again does not stack actions.
        tab->ClickAct = [weak](HomeViewItem& clicked) {
            if (auto self = std::dynamic_pointer_cast<Brov3D_StartUI>(weak.lock())) self->OnBottomBtnClick(clicked);
        };
    }
}

void Brov3D_StartUI::Dispose() {
    if (listening_) {
        listening_ = false;
        // The handler is built again from the same object and method, which is how it is matched
        // to the one added in OpenLater.
        MsgDispatcher::RemoveEventListener(GlobalEventType::GameUIAndLogic::RefreshCoin,
                                           MsgDispatcher::EventHandler(this, &Brov3D_StartUI::RefreshCoin));
    }
    for (auto& [item, page] : mMainViews) {
        if (page) page->Dispose();
    }
    mMainViews.clear();
    BaseUI::Dispose();
}

// Undoes Close and returns to the home page. IsOpen has to be set before the scroll, since
// DragViewOver ignores a move that ends while the window is closed. ShowView is called directly
// because a pager already at home runs no tween, and so would never reach ChangeView to refresh
// the page.
void Brov3D_StartUI::Open() {
    DisableViewClick(false);
    IsOpen = true;
    SetVisible(true);
    if (auto it = mDicBtnItems.find(EHomeViewItem::HomeView); it != mDicBtnItems.end() && it->second)
        OnBottomBtnClick(*it->second);
    Refresh();
    ShowViewAD(true);
    if (auto* home = View(EHomeViewItem::HomeView)) home->ShowView();
    ShowIDFAPermission();
}

void Brov3D_StartUI::Close() {
    DisableViewClick(true);
    SetVisible(false);
    IsOpen = false;
    ShowViewAD(false);
}

void Brov3D_StartUI::DisableViewClick(bool disable) {
    if (auto go = Get("Img_DisableClick")) go->SetActive(disable);
}

// Despite the name, this only switches the game view's focus: away while this window is shown,
// back when it closes.
void Brov3D_StartUI::ShowViewAD(bool open) {
    if (open) {
        GameUIMgr::I().GameViewLoseFocus();
    } else {
        GameUIMgr::I().GameViewFocusOn();
    }
}

void Brov3D_StartUI::OnBottomBtnClick(HomeViewItem& tab) {
    auto pager = Get<DefinedScrollRect>("mScrollView");
    if (!pager) return;
    // Only starts the scroll; tab and title change when it arrives. Index 3 of five pages gives
    // 0.75. The page count here must equal the pager's mContentCount, which turns the position
    // back into an index.
    pager->MoveSrollView(static_cast<float>(static_cast<int>(tab.ItemEnum)) / static_cast<float>(mViewCount - 1));
}

void Brov3D_StartUI::ChangeView(EHomeViewItem endView) {
    // The normal result of a drag that returned to its own page.
    if (endView == mNowView) return;
    if (auto* now = View(mNowView)) now->HideView();
    if (auto* next = View(endView)) next->ShowView();
    if (auto it = mDicBtnItems.find(mNowView); it != mDicBtnItems.end() && it->second) it->second->ChangeState(false);
    if (auto it = mDicBtnItems.find(endView); it != mDicBtnItems.end() && it->second) it->second->ChangeState(true);
    // Set after both tab lookups, the first of which needs the old page, and before the title,
    // which reads the new one.
    mNowView = endView;
    RefreshViewName();
}

engine::Routine Brov3D_StartUI::AwaitAllViewFinish() {
    while (!mLoadViewOver) co_await engine::NextFrame{};
}

// Called from both Awake and Open: while the loading window exists it does nothing but log, and a
// later Open gets through to the home entry.
void Brov3D_StartUI::ShowIDFAPermission() {
    auto ui = UI();
    if (ui && ui->GetUI<Brov3D_LoadUI>()) {
        CLog::LogByColor(engine::Color::yellow(), "ShwoIDFAPermission => 加载中...");
        return;
    }
    CLog::LogByColor(engine::Color::green(), "ShwoIDFAPermission => 申请IDFA");
    GameFrameEntry::EnterHomeUI();
}

void Brov3D_StartUI::OnBtnBackClick() {
    GameUIMgr::I().PlayVoice(1001);
    auto curtain = GameFrame::TransitionAnima::I();
    if (!curtain) {
        GameFrameEntry::BackToGameGameMenu();
        return;
    }
    // The game is left inside the callback of Hide. The curtain is then looked up again, because
    // leaving may have removed it.
    curtain->Hide(engine::Action<>([] {
        GameFrameEntry::BackToGameGameMenu();
        if (auto again = GameFrame::TransitionAnima::I()) again->Show({});
    }));
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::HomeViewItem)
REFLECT_DEFINE(::Proj_Brov3D::DefinedScrollRect)
REFLECT_DEFINE(::Proj_Brov3D::NestedScrollView)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_StartUI)
