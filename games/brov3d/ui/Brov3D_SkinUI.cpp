/*
 * Builds the skin and theme grids from the config tables, turns their pages, and runs the offer
 * for an item the player does not own yet. A press on a cell travels through its onClick to
 * ItemClick, which either stores the choice in PlayerDataCtr or opens the unlock window with the
 * same shared SkinItem. Once the offer is met, TakeIntoUse calls back into the skin window to
 * switch the choice. The in-use mark is worked out from the player's data, so that data must
 * change before the cells are redrawn. Drags reach the window as a message, and SkinMgr is asked
 * to apply the choice in OnBtnCloseClick.
 */
#include "games/brov3d/ui/Brov3D_SkinUI.h"

#include <algorithm>
#include <cmath>

#include "engine/cs/Color.h"
#include "engine/ui/Image.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// Sent by SkinScrollView and listened to by the skin window; both use this constant, so the two
// ends cannot drift apart.
constexpr const char* kEndDrag = "SKINSCROLLVIEW_ENDDRAG";

// The result can be null, so callers test it before asking for a window.
std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

// Takes a missing node without complaint, so a cell prefab may leave out any of the pictures it is
// used for.
void Show(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (go) go->SetActive(visible);
}

// The channels start at the same grey as the default text colour: "#555555" is 0x55 = 85 of 255
// per channel, about 0.33.
engine::Color GrayColor() {
    float r = 0.33f, g = 0.33f, b = 0.33f, a = 1;
    engine::cs::TryParseHtmlColor(UIExpand::grayTxtColor, r, g, b, a);
    return engine::Color(r, g, b, a);
}

}  // namespace

// ---- greying

void UIExpand::Gray(const engine::Ref<engine::UI::Text>& text, bool gray, bool log) {
    // The map is keyed by the text's instance id and holds an entry while the text is grey. That
    // entry is what makes repeated calls harmless in both directions.
    if (!text) return;
    const int32_t id = text->GetInstanceID();
    if (gray) {
        // Saved on the first greying only. A second call would otherwise record the grey itself as
        // the original colour, and ungreying would have nothing better to put back.
        if (!mTxtColorDic.count(id)) mTxtColorDic[id] = text->color();
        if (log) CLog::LogByColor(engine::Color::yellow(), "置灰:" + grayTxtColor);
        text->SetColor(GrayColor());
        return;
    }
    // A text that was never greyed has no entry and keeps its colour. Erasing the entry lets the
    // next greying record whatever colour the text has by then.
    if (auto it = mTxtColorDic.find(id); it != mTxtColorDic.end()) {
        text->SetColor(it->second);
        mTxtColorDic.erase(it);
    }
}

void UIExpand::BtnGray(const engine::Ref<engine::UI::Button>& button, bool gray) {
    if (!button) return;
    GameFrame::UIExtension::SetGray(button, gray);
    // The true argument takes in inactive children as well, so a label that is switched on later
    // already has the matching colour.
    for (auto& text : button->gameObject()->GetComponentsInChildren<engine::UI::Text>(true)) Gray(text, gray, true);
}

void UIExpand::TxtGray(const engine::Ref<engine::UI::Text>& text, bool gray) { Gray(text, gray, false); }

// ---- grid scroll view

void SkinScrollView::OnBeginDrag(engine::UI::PointerEventData& eventData) {
    // The base call comes first in both drag handlers, so the content still follows the finger;
    // the code here only measures the distance.
    engine::UI::ScrollRect::OnBeginDrag(eventData);
    mStartX = eventData.position.x;
}

void SkinScrollView::OnEndDrag(engine::UI::PointerEventData& eventData) {
    engine::UI::ScrollRect::OnEndDrag(eventData);
    const float dx = eventData.position.x - mStartX;
    // The threshold itself counts as a full drag. With 50, a dx of 49 gives 0, 50 gives 1 and -50
    // gives -1.
    const int dir = std::abs(dx) < XDragThreshold ? 0 : dx > 0 ? 1 : -1;
    MsgDispatcher::SendMessage(kEndDrag, {dir});
}

// ---- item

void SkinItem::Awake() {
    auto button = viewObject ? viewObject->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>();
    if (!button) return;
    // The item is owned by the skin window, which disposes it before its view goes.
    button->onClick += [this] {
        // The member onClick is looked up at the time of the press, which lets the window fill it
        // in after the cell has been instantiated.
        if (!m_isDispose && onClick) onClick(*this);
    };
}

// Copies the row that matches iSkin into the item, so the item does not depend on the window's
// config lists afterwards. If that row is null, the previous row and ConfigId stay as they were.
void SkinItem::SetData(const ::Proj_Brov3D::SkinConfig* config, const ::Proj_Brov3D::ThemeConfig* themeConfig, bool iSkin,
                       int itemIndex) {
    ISkin = iSkin;
    ItemIndex = itemIndex;
    if (iSkin && config) {
        SkinConfig = *config;
        ConfigId = config->id;
    } else if (!iSkin && themeConfig) {
        ThemeConfig = *themeConfig;
        ConfigId = themeConfig->id;
    }
}

// Needs SetData first, since the state, the unlock kind and the picture all follow from the stored
// row. The highlight comes from the ids handed over by the window, while later changes go through
// UpdateSelectState directly.
void SkinItem::Refresh() {
    UpdateUnLockState();
    UnlockType = SkinMgr::UnlockTypeOf(ISkin ? SkinConfig.UnlockID : ThemeConfig.UnlockID);
    UpdateSelectState(ConfigId == (ISkin ? selectSkinId : selectThemeId));
    if (auto image = Get<engine::UI::Image>("Img_Skin")) {
        if (ISkin) {
            GameFrame::UIExtension::SetSprite(image, SkinConfig.StoreSkinRes, SkinConfig.StoreSkinAtalsRes, false);
        } else {
            GameFrame::UIExtension::SetSprite(image, ThemeConfig.StoreThemeRes, ThemeConfig.StoreThemeAtalsRes, false);
        }
    }
}

void SkinItem::UpdateUnLockState() {
    // The member SkinState hides the enum of the same name inside this class, which is why the
    // enum is written with its full namespace below.
    SkinState = SkinMgr::I().GetSkinState(ConfigId);
    Show(Get("Img_NewUnlock"), SkinState == ::Proj_Brov3D::SkinState::REACHED);
    // A reached item still counts as not owned, so it shows the grey lock together with the
    // new-unlock mark. Both go once the state is UNLOCKED.
    Show(Get("Img_LockGray"), SkinState != ::Proj_Brov3D::SkinState::UNLOCKED);
}

// The caller decides the highlight, but the in-use mark is read from the player's data. Anyone
// switching skins must therefore call SetNowSkin or SetThemeID before this, or the old cell keeps
// its mark.
void SkinItem::UpdateSelectState(bool selected) {
    Selected = selected;
    auto& player = PlayerDataCtr::I();
    Used = ConfigId == player.NowSkin() || ConfigId == player.NowTheme();
    Show(Get("Img_Select"), Selected);
    Show(Get("Img_Use"), Used);
}

void SkinItem::Dispose() {
    // Dropped before the base class takes the item down, so a late press finds no callback to run.
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---- skin window

void Brov3D_SkinUI::InitializeComponent() {
    auto& player = PlayerDataCtr::I();
    auto pages = [this](size_t rows, int& pageNum, float& unit) {
        // Rounds up to whole pages of mPageCapacity, with at least one page for an empty table.
        // With 9 per page, 20 rows give (20 + 8) / 9 = 3 pages and a unit of 1 / 2 = 0.5, so page
        // 1 sits at scroll position 0.5.
        pageNum = std::max(1, static_cast<int>((rows + static_cast<size_t>(mPageCapacity) - 1) / static_cast<size_t>(mPageCapacity)));
        // A single page has no distance to move; it stays at the start.
        unit = pageNum > 1 ? 1.0f / static_cast<float>(pageNum - 1) : 0.0f;
    };
    SelectSkinId = player.NowSkin();
    mSkinConfigs = ConfigHelper::GetAllSkkinConfig();
    // Cell k, config row k and page k / mPageCapacity all rely on this order, so the list must not
    // be sorted again once the cells exist. The stable sort keeps rows with equal SortID in table
    // order.
    std::stable_sort(mSkinConfigs.begin(), mSkinConfigs.end(),
                     [](const SkinConfig& a, const SkinConfig& b) { return a.SortID < b.SortID; });
    mSkinItems.assign(mSkinConfigs.size(), nullptr);
    pages(mSkinConfigs.size(), mSkinPageNum, mSkinScrollMoveUnit);
    SelectThemeId = player.NowTheme();
    mThemeConfigs = ConfigHelper::GetAllThemeConfig();
    std::stable_sort(mThemeConfigs.begin(), mThemeConfigs.end(),
                     [](const ThemeConfig& a, const ThemeConfig& b) { return a.SortID < b.SortID; });
    mThemeItems.assign(mThemeConfigs.size(), nullptr);
    pages(mThemeConfigs.size(), mThemePageNum, mThemeScrollMoveUnit);
}

// The grids are built on the first call; building again would add a second set of cells to the
// pages. InitShowData has to run before InitSkinViewSetting, because it finds the starting page
// that the latter copies into mPageId.
void Brov3D_SkinUI::Refresh() {
    RefreshViewPlayerData();
    if (!built_) {
        built_ = true;
        InitShowData(true);
        InitShowData(false);
    }
    InitSkinViewSetting(mIsSkin);
}

void Brov3D_SkinUI::RefreshViewPlayerData() { SetText("Txt_Coin", std::to_string(PlayerDataCtr::I().CoinNum())); }

// Fills one grid: makes the pages, lays them out, creates a cell for each config row, then scrolls
// to the page holding the item in use.
void Brov3D_SkinUI::InitShowData(bool skin) {
    auto content = Get(skin ? "Content_Skin" : "Content_Theme");
    auto pageTmpl = Get(skin ? "Page_Skin" : "Page_Theme");
    auto itemTmpl = Get("SkinItem");
    const int pageNum = skin ? mSkinPageNum : mThemePageNum;
    if (!content || !pageTmpl || !itemTmpl) {
        CLog::Error("皮肤界面模板不存在");
        return;
    }
    while (content->transform()->childCount() < pageNum)
        engine::GameObject::Instantiate(pageTmpl, content->transform());
    // Pages stand side by side, each the width of the template page.
    auto pageRect = pageTmpl->transform().As<engine::RectTransform>();
    // The width falls back to 600 when the template has no RectTransform. Page i is placed at i
    // times the width, so page 2 of 600-wide pages starts at 1200.
    const float pageWidth = pageRect ? pageRect->sizeDelta().x : 600.0f;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        if (auto r = content->transform()->GetChild(i).As<engine::RectTransform>())
            r->SetAnchoredPosition({pageWidth * static_cast<float>(i), 0});
    }
    // The content must be as wide as its pages together, because the scroll position is a fraction
    // of the content's hidden width.
    if (auto r = content->transform().As<engine::RectTransform>())
        r->SetSizeDelta({pageWidth * static_cast<float>(content->transform()->childCount()), r->sizeDelta().y});
    auto& items = skin ? mSkinItems : mThemeItems;
    const size_t rows = skin ? mSkinConfigs.size() : mThemeConfigs.size();
    int& pageId = skin ? mSkinPageId : mThemePageId;
    // The window owns the cells and the cells own this callback. A shared pointer here would close
    // a cycle and keep the window alive.
    std::weak_ptr<BaseUI> weak = shared_from_this();
    for (size_t k = 0; k < rows; ++k) {
        // Integer division picks the page: with 9 per page, rows 0 to 8 go to page 0 and row 9
        // opens page 1.
        auto page = content->transform()->GetChild(static_cast<int>(k) / mPageCapacity);
        auto item = std::make_shared<SkinItem>();
        // Both ids are set before Refresh, which compares ConfigId with the one that fits the
        // item's kind.
        item->selectSkinId = SelectSkinId;
        item->selectThemeId = SelectThemeId;
        item->Instantiate(itemTmpl, page);
        if (item->viewObject) item->viewObject->SetActive(true);
        items[k] = item;
        if (skin) {
            item->SetData(&mSkinConfigs[k], nullptr, true, static_cast<int>(k));
        } else {
            item->SetData(nullptr, &mThemeConfigs[k], false, static_cast<int>(k));
        }
        item->Refresh();
        item->onClick = [weak, skin](SkinItem& clicked) {
            auto self = std::dynamic_pointer_cast<Brov3D_SkinUI>(weak.lock());
            if (!self || self->m_isDispose) return;
            if (skin) {
                self->OnSkinItemClick(clicked);
            } else {
                self->OnThemeItemClick(clicked);
            }
        };
        // At opening, the highlighted item and the item in use are the same. They part when the
        // player presses an item that is not owned yet. For row 12 the page is 12 / 9 = 1.
        if (item->ConfigId == (skin ? SelectSkinId : SelectThemeId)) {
            (skin ? mSelectSkinItem : mSelectThemeItem) = item;
            (skin ? mUseSkinItem : mUseThemeItem) = item;
            pageId = static_cast<int>(k) / mPageCapacity;
        }
    }
    if (auto scroll = Get<SkinScrollView>(skin ? "ScrollView_Skin" : "ScrollView_Theme"))
        scroll->SetHorizontalNormalizedPosition((skin ? mSkinScrollMoveUnit : mThemeScrollMoveUnit) * static_cast<float>(pageId));
}

// Makes one grid the current one: mPageNum, mPageId, mScrollMoveXUnit and mSelectSR are the
// working copies that the arrows, dots and drags use, whichever grid is shown.
void Brov3D_SkinUI::InitSkinViewSetting(bool skin) {
    const bool switching = mIsSkin != skin;
    mIsSkin = skin;
    mPageNum = skin ? mSkinPageNum : mThemePageNum;
    // On a switch, the page of the grid being left is stored so that coming back finds it again.
    // It must happen before mPageId is overwritten below; -1 means no grid has been current yet.
    if (mPageId != -1 && switching) {
        if (skin) {
            mThemePageId = mPageId;
        } else {
            mSkinPageId = mPageId;
        }
    }
    mPageId = skin ? mSkinPageId : mThemePageId;
    mScrollMoveXUnit = skin ? mSkinScrollMoveUnit : mThemeScrollMoveUnit;
    mSelectSR = Get<SkinScrollView>(skin ? "ScrollView_Skin" : "ScrollView_Theme");
    Show("Node_BtnSkin", skin);
    Show("ScrollView_Skin", skin);
    Show("Node_BtnTheme", !skin);
    Show("ScrollView_Theme", !skin);
    CreatePagePoint();
}

// The dots are shared by both grids. Missing ones are added and surplus ones hidden: going from 4
// pages to 2 leaves dots 2 and 3 inactive but still in the list.
void Brov3D_SkinUI::CreatePagePoint() {
    auto parent = Get("Node_pagePoint");
    auto dot = Get("Img_PagePoint");
    if (!parent || !dot) return;
    while (parent->transform()->childCount() < mPageNum) engine::GameObject::Instantiate(dot, parent->transform());
    mPagePoins.clear();
    for (int i = 0; i < parent->transform()->childCount(); ++i) {
        auto child = parent->transform()->GetChild(i);
        child->gameObject()->SetActive(i < mPageNum);
        mPagePoins.push_back(child);
    }
    UpdateArrows();
    UpdatePagePoint();
}

// An arrow is hidden when there is no page on its side, so a single page shows neither.
void Brov3D_SkinUI::UpdateArrows() {
    Show("Btn_Right", mPageId < mPageNum - 1);
    Show("Btn_Left", mPageId > 0);
}

void Brov3D_SkinUI::UpdatePagePoint() {
    auto red = Get("Img_PageRed");
    // Until CreatePagePoint has filled the list, or while no page is set, there is no dot to mark.
    if (!red || mPageId < 0 || mPageId >= static_cast<int>(mPagePoins.size())) return;
    // The one red mark is moved from dot to dot. It keeps its local values under the new parent
    // and is then centred there.
    red->transform()->SetParent(mPagePoins[static_cast<size_t>(mPageId)], false);
    red->transform()->SetLocalPosition({0, 0, 0});
}

// Slides the current grid to a position between 0 and 1. A running slide is killed first, since
// two of them would write the same scroll position. The scroll view is captured by value, so a
// switch of grids does not redirect a slide already under way.
void Brov3D_SkinUI::MoveTo(float position, float seconds, bool thenMark) {
    auto scroll = mSelectSR;
    if (!scroll) return;
    if (pageTween_) pageTween_.Kill();
    std::weak_ptr<BaseUI> weak = shared_from_this();
    pageTween_ = engine::Tween::To<float>([scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
                                          [scroll](float v) {
                                              if (scroll) scroll->SetHorizontalNormalizedPosition(v);
                                          },
                                          position, seconds)
                     .SetTarget(scroll->gameObject())
                     .OnComplete([weak, thenMark] {
                         auto self = std::dynamic_pointer_cast<Brov3D_SkinUI>(weak.lock());
                         // The slide may finish after the window has gone, hence the weak pointer
                         // and the dispose check. The red dot moves on arrival, while the arrows
                         // have changed at the start of the turn.
                         if (self && !self->m_isDispose && thenMark) self->UpdatePagePoint();
                     });
}

// True goes to the next page and false to the previous one; at either end nothing happens. With 4
// pages the unit is 1 / 3, so going back from page 3 slides to 2 / 3.
void Brov3D_SkinUI::DragOnePage(bool rightDrag) {
    if (rightDrag && mPageId >= mPageNum - 1) return;
    if (!rightDrag && mPageId < 1) return;
    mPageId = std::clamp(mPageId + (rightDrag ? 1 : -1), 0, mPageNum - 1);
    UpdateArrows();
    MoveTo(mScrollMoveXUnit * static_cast<float>(mPageId), mTurnPageTiem, true);
}

void Brov3D_SkinUI::OnScrollViewDragEnd(const engine::BoxArray* args) {
    int dir = 0;
    // With no argument the direction stays 0, which is handled like a drag that was too short.
    if (args && !args->empty()) (*args)[0].TryConvert(dir);
    // Dragging to the left pulls the next page in, so -1 turns forward and 1 turns back.
    if (dir == -1) {
        DragOnePage(true);
    } else if (dir == 1) {
        DragOnePage(false);
    } else {
        // A short drag returns to the current page in a tenth of the usual time, 0.05 s instead of
        // 0.5 s. The page has not changed, so the dot is left alone.
        MoveTo(mScrollMoveXUnit * static_cast<float>(mPageId), mTurnPageTiem / 10, false);
    }
}

// Turns the plain reference from the callback into the shared pointer the grid holds, matching by
// address. An item from elsewhere gives null and the press is dropped.
std::shared_ptr<SkinItem> Brov3D_SkinUI::Find(const std::vector<std::shared_ptr<SkinItem>>& items,
                                              const SkinItem& item) const {
    for (const auto& candidate : items) {
        if (candidate.get() == &item) return candidate;
    }
    return nullptr;
}

void Brov3D_SkinUI::ItemClick(SkinItem& clicked, bool skin) {
    auto item = Find(skin ? mSkinItems : mThemeItems, clicked);
    if (!item) return;
    // Both marks are needed to skip the press. An item that is highlighted but not in use goes on,
    // so pressing a locked item again reopens its offer.
    if (item->Selected && item->Used) return;
    auto& player = PlayerDataCtr::I();
    auto& use = skin ? mUseSkinItem : mUseThemeItem;
    auto& select = skin ? mSelectSkinItem : mSelectThemeItem;
    if (item->SkinState == SkinState::UNLOCKED) {
        if (skin) {
            player.SetNowSkin(item->ConfigId);
        } else {
            player.SetThemeID(item->ConfigId);
        }
        // The new id is in the player's data by now, so redrawing the former item below clears its
        // in-use mark.
        player.Save();
        if (use) use->UpdateSelectState(false);
        use = item;
    } else {
        OpenItem = item;
        ShowUnlockView(item);
    }
    // The old highlight goes before the new one is set; when both are the same item, the last call
    // leaves it highlighted. ChangeNow later relies on select naming the item whose offer is open.
    if (select) select->UpdateSelectState(false);
    select = item;
    item->UpdateSelectState(true);
}

void Brov3D_SkinUI::OnSkinItemClick(SkinItem& item) { ItemClick(item, true); }

void Brov3D_SkinUI::OnThemeItemClick(SkinItem& item) { ItemClick(item, false); }

void Brov3D_SkinUI::ShowUnlockView(const std::shared_ptr<SkinItem>& item) {
    BrovWindows::Open("Brov3D_UnlockUI", {engine::Box(item)});
}

// Puts the highlighted item in use after its unlock. It must be unlocked in SkinMgr beforehand,
// because UpdateUnLockState asks for the state again to remove the lock picture. The unlock window
// is closed even if nothing is highlighted.
void Brov3D_SkinUI::ChangeNow(bool skin) {
    auto item = skin ? mSelectSkinItem : mSelectThemeItem;
    auto& use = skin ? mUseSkinItem : mUseThemeItem;
    if (item) {
        auto& player = PlayerDataCtr::I();
        if (skin) {
            player.SetNowSkin(item->ConfigId);
        } else {
            player.SetThemeID(item->ConfigId);
        }
        player.Save();
        item->UpdateUnLockState();
        // The comparison keeps the highlight when the item was already in use; a different former
        // item loses both marks.
        if (use) use->UpdateSelectState(use == item);
        use = item;
        item->UpdateSelectState(true);
    }
    BrovWindows::Close("Brov3D_UnlockUI");
}

void Brov3D_SkinUI::ChangeNowSkin() { ChangeNow(true); }

void Brov3D_SkinUI::ChangeNowTheme() { ChangeNow(false); }

void Brov3D_SkinUI::Reached(const std::vector<std::shared_ptr<SkinItem>>& items, const std::shared_ptr<SkinItem>& selected,
                            int id) {
    for (const auto& item : items) {
        if (!item || item->ConfigId != id) continue;
        // The unlock window reads the state stored in this shared item, so the item is updated
        // before the window redraws.
        item->UpdateUnLockState();
        if (item == selected) {
            auto ui = UI();
            if (auto unlock = ui ? ui->GetUI<Brov3D_UnlockUI>() : nullptr) unlock->RefreshViewData();
        }
    }
}

void Brov3D_SkinUI::SkinReached(int id) { Reached(mSkinItems, mSelectSkinItem, id); }

void Brov3D_SkinUI::ThemeReached(int id) { Reached(mThemeItems, mSelectThemeItem, id); }

void Brov3D_SkinUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    OnClick("Btn_Left", [this] { DragOnePage(false); });
    OnClick("Btn_Right", [this] { DragOnePage(true); });
    OnClick("Btn_Skin", [this] {
        if (mIsSkin) return;
        PlayVoice(1002);
        InitSkinViewSetting(true);
    });
    OnClick("Btn_Theme", [this] {
        if (!mIsSkin) return;
        PlayVoice(1002);
        InitSkinViewSetting(false);
    });
    OnClick("Btn_Close", [this] { OnBtnCloseClick(); });
    // Guards against registering twice; the flag is cleared again wherever the listener is
    // removed.
    if (!listening_) {
        listening_ = true;
        MsgDispatcher::AddEventListener(kEndDrag, MsgDispatcher::EventHandler(this, &Brov3D_SkinUI::OnScrollViewDragEnd));
    }
}

void Brov3D_SkinUI::OnBtnCloseClick() {
    PlayVoice(1001);
    // What follows the close uses no member of the window, so it does not matter whether closing
    // has already disposed it.
    CloseSelf();
    SkinMgr::I().ChangeSkin();
    SkinMgr::I().ChangeTheme();
}

void Brov3D_SkinUI::CloseBefore() {
    auto ui = UI();
    auto start = ui ? ui->GetUI<Brov3D_StartUI>() : nullptr;
    // The board gets its focus back unless the start window is open, in which case it stays
    // without focus.
    if (!start || !start->IsOpen) GameUIMgr::I().GameViewFocusOn();
    if (listening_) {
        listening_ = false;
        MsgDispatcher::RemoveEventListener(kEndDrag, MsgDispatcher::EventHandler(this, &Brov3D_SkinUI::OnScrollViewDragEnd));
    }
    if (pageTween_) pageTween_.Kill();
}

void Brov3D_SkinUI::Dispose() {
    // Covers a window disposed with its listener still registered; after CloseBefore the flag is
    // already false and this does nothing.
    if (listening_) {
        listening_ = false;
        MsgDispatcher::RemoveEventListener(kEndDrag, MsgDispatcher::EventHandler(this, &Brov3D_SkinUI::OnScrollViewDragEnd));
    }
    // The cells are disposed before the base class runs, because their button handlers hold a
    // plain pointer to them. The single references below are shared pointers too and would
    // otherwise keep cells alive.
    for (auto* list : {&mSkinItems, &mThemeItems}) {
        for (auto& item : *list) {
            if (item) item->Dispose();
        }
        list->clear();
    }
    mSelectSkinItem.reset();
    mUseSkinItem.reset();
    mSelectThemeItem.reset();
    mUseThemeItem.reset();
    OpenItem.reset();
    Brov3DWindow::Dispose();
}

// ---- unlock window

void Brov3D_UnlockUI::InitializeComponent() {
    mSkinItem = GetArg<std::shared_ptr<SkinItem>>(0);
    // Held weakly, so the offer does not keep the skin window alive; each use locks it and copes
    // with its absence.
    if (auto ui = UI()) skinUI = ui->GetUI<Brov3D_SkinUI>();
    mISkin = mSkinItem ? mSkinItem->ISkin : true;
}

void Brov3D_UnlockUI::Dispose() { Brov3DWindow::Dispose(); }

void Brov3D_UnlockUI::Refresh() {
    SetViewFixedData();
    RefreshViewPlayerData();
    RefreshViewData();
}

// Fills in what stays the same while the offer is open: description, picture, name and the target
// value. The description is left alone if the achievement row or the language module is missing.
void Brov3D_UnlockUI::SetViewFixedData() {
    unlockValue = 0;
    if (!mSkinItem) return;
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto describe = [&](int achievementId, int value) {
        const AchievementConfig* row = ConfigHelper::GetAchievementByID(achievementId);
        if (row && lang) SetText("Txt_SkinDesc", lang->GetFormat(row->UnlockDesc, value));
    };
    auto name = Get<GameFrame::UILangText>("Txt_PropName");
    auto image = Get<engine::UI::Image>("Img_SkinPop");
    if (mISkin) {
        const auto& row = mSkinItem->SkinConfig;
        describe(row.UnlockID, row.UnlockValue);
        unlockValue = row.UnlockValue;
        if (image) GameFrame::UIExtension::SetSprite(image, row.StoreSkinRes, row.StoreSkinAtalsRes, false);
        if (name) name->SetKey("UI.Skin.NewSkin");
    } else {
        const auto& row = mSkinItem->ThemeConfig;
        // A theme's description is given the chapter id, while the counter's target is
        // UnlockValue, so the two numbers can differ.
        describe(row.UnlockID, row.UnlockChapterId);
        unlockValue = row.UnlockValue;
        if (image) GameFrame::UIExtension::SetSprite(image, row.StoreThemeRes, row.StoreThemeAtalsRes, false);
        if (name) name->SetKey("UI.Skin.NewTheme");
    }
}

void Brov3D_UnlockUI::RefreshViewPlayerData() {
    SetText("Txt_Coin", std::to_string(PlayerDataCtr::I().CoinNum()));
    SetText("Txt_ADCoin", std::to_string(ConfigMgr::Instance().settingConfig.SkinVideoCoin));
    // The skin window beneath shows the same balance and is updated along with this one.
    if (auto skin = skinUI.lock()) skin->RefreshViewPlayerData();
}

// Draws the part that depends on progress, by kind of unlock. Except for the chapter kind, nodes
// are switched on but not off, so the view has to start with the other kinds' nodes hidden.
void Brov3D_UnlockUI::RefreshViewData() {
    if (!mSkinItem || m_isDispose) return;
    auto& player = PlayerDataCtr::I();
    const SkinState state = mSkinItem->SkinState;
    auto videos = [&] {
        auto& table = player.SkinVideos();
        auto it = table.find(mSkinItem->ConfigId);
        // An item without an entry has had no video watched for it and counts as 0.
        return it == table.end() ? 0 : it->second;
    };
    switch (mSkinItem->UnlockType) {
        case SkinUnlockType::COIN: {
            auto button = Get<engine::UI::Button>("Btn_CoinUnlock");
            if (state == SkinState::LOCKED) UIExpand::BtnGray(button, true);
            if (state == SkinState::REACHED) UIExpand::BtnGray(button, false);
            Show("Btn_CoinUnlock", true);
            Show("Node_VideoCoin", true);
            SetText("Txt_Price", std::to_string(unlockValue));
            break;
        }
        case SkinUnlockType::VIDEO:
            if (state == SkinState::UNLOCKED) {
                CloseSelf();
                return;
            }
            Show("Node_VideoSkin", true);
            SetText("Txt_UnlockVideo", std::to_string(videos()) + "/" + std::to_string(unlockValue));
            break;
        case SkinUnlockType::LOGIN:
        case SkinUnlockType::LEVEL: {
            Show("Btn_Unlock", true);
            UIExpand::BtnGray(Get<engine::UI::Button>("Btn_Unlock"), state == SkinState::LOCKED);
            if (state == SkinState::LOCKED) {
                // For levels the current level id less one is shown: at level id 13 with a target
                // of 20 the text reads 12/20.
                const int now = mSkinItem->UnlockType == SkinUnlockType::LOGIN ? player.LoginDay() : player.LevelId() - 1;
                SetText("Txt_UnlockCondition", std::to_string(now) + "/" + std::to_string(unlockValue));
            }
            break;
        }
        case SkinUnlockType::Chapter:
            if (state == SkinState::UNLOCKED) {
                CloseSelf();
                return;
            }
            SetText("Txt_UnlockVideo", std::to_string(videos()) + "/" + std::to_string(mSkinItem->ThemeConfig.UnlockValue));
            // The video counter and the unlock button take turns: videos while locked, the button
            // once reached.
            Show("Node_VideoSkin", state == SkinState::LOCKED);
            Show("Btn_Unlock", state == SkinState::REACHED);
            break;
    }
}

void Brov3D_UnlockUI::OpenLater() {
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    OnClick("Btn_Unlock", [this] { OnBtnUnlockClick(); });
    OnClick("Btn_CoinUnlock", [this] { OnBtnCoinUnlockClick(); });
    OnVideo("Btn_AddCoin", [this](bool canShow) { OnBtnAddCoinVideoClick(canShow); },
            [this](bool watched) { OnBtnAddCoinVideoCallBack(watched); });
    OnVideo("Btn_AddSkinVideo", [this](bool canShow) { OnBtnAddSkinVideoClick(canShow); },
            [this](bool watched) { OnBtnAddSkinVideoCallBack(watched); });
}

// Puts an item in use that has just been unlocked; callers have checked that mSkinItem is set.
// done_ is raised first, so another press or video answer cannot run the unlock again.
void Brov3D_UnlockUI::TakeIntoUse() {
    done_ = true;
    auto skin = skinUI.lock();
    if (skin && !skin->m_isDispose) {
        if (mISkin) {
            skin->ChangeNowSkin();
        } else {
            skin->ChangeNowTheme();
        }
    } else {
        // With the skin window gone there are no cells to redraw, so the choice is written
        // straight to the player's data.
        auto& player = PlayerDataCtr::I();
        if (mISkin) {
            player.SetNowSkin(mSkinItem->ConfigId);
        } else {
            player.SetThemeID(mSkinItem->ConfigId);
        }
        player.Save();
    }
    // ChangeNow asks for this window to be closed as well, hence the check before closing it here.
    if (!m_isDispose) CloseSelf();
}

void Brov3D_UnlockUI::OnBtnUnlockClick() {
    PlayVoice(1002);
    if (!mSkinItem || done_) return;
    // The state is asked of the skin manager again, whatever the cell last drew.
    const SkinState state = SkinMgr::I().GetSkinState(mSkinItem->ConfigId);
    if (state == SkinState::REACHED) {
        // Unlocking comes before use, so the cell is redrawn from the UNLOCKED state.
        SkinMgr::I().UnlockSkin(mSkinItem->ConfigId);
        TakeIntoUse();
    } else if (state == SkinState::LOCKED) {
        const auto kind = mSkinItem->UnlockType;
        GameUIMgr::I().ShowTip(kind == SkinUnlockType::LEVEL   ? "UI.UnlockSkin.LevelLack"
                               : kind == SkinUnlockType::LOGIN ? "UI.UnlockSkin.LoginLack"
                                                               : "");
    }
}

void Brov3D_UnlockUI::OnBtnCoinUnlockClick() {
    PlayVoice(1002);
    if (!mSkinItem || done_) return;
    const SkinState state = SkinMgr::I().GetSkinState(mSkinItem->ConfigId);
    // An item already owned is left alone without a tip, and no price is taken for it.
    if (state == SkinState::UNLOCKED) return;
    // The manager takes the price only from a reached coin item the balance covers.
    if (state != SkinState::REACHED || !SkinMgr::I().UnlockByCoin(mSkinItem->ConfigId)) {
        GameUIMgr::I().ShowTip("UI.Tip1");
        return;
    }
    // Both coin displays are updated while the window is still there; the next call closes it.
    RefreshViewPlayerData();
    TakeIntoUse();
}

void Brov3D_UnlockUI::OnBtnAddCoinVideoClick(bool canShow) {
    if (!canShow) return;
    // Marks one accepted press. The callback clears it before doing anything else, so a repeated
    // answer to the same press pays nothing.
    coinVideoPending_ = true;
    PlayVoice(1002);
}

void Brov3D_UnlockUI::OnBtnAddCoinVideoCallBack(bool watched) {
    if (!coinVideoPending_) return;
    coinVideoPending_ = false;
    if (!watched) return;
    // The coins are added before the dispose check: a player who watched to the end is paid even
    // if the window has closed meanwhile. What follows is display only.
    PlayerDataCtr::I().AddOrSubCoin(ConfigMgr::Instance().settingConfig.SkinVideoCoin, true);
    if (m_isDispose) return;
    RefreshViewPlayerData();
    if (auto game = Brov3D_GameUI::Find()) game->RefreshViewPlayerData(GameProps::None);
}

void Brov3D_UnlockUI::OnBtnAddSkinVideoClick(bool canShow) {
    if (!canShow) return;
    skinVideoPending_ = true;
    PlayVoice(1002);
}

void Brov3D_UnlockUI::OnBtnAddSkinVideoCallBack(bool watched) {
    if (!skinVideoPending_ || !mSkinItem) return;
    skinVideoPending_ = false;
    if (!watched || done_) return;
    auto item = mSkinItem;
    auto& player = PlayerDataCtr::I();
    // The first argument tells the kind, 1 for a skin and 0 for a theme. As with the coins, the
    // view is recorded and saved before the dispose check.
    player.AddSkinVideo(mISkin ? 1 : 0, item->ConfigId, true);
    player.Save();
    if (m_isDispose) return;
    auto& table = player.SkinVideos();
    // The count is read back from the table after the addition, so a second video out of three
    // shows 2/3.
    auto it = table.find(item->ConfigId);
    SetText("Txt_UnlockVideo", std::to_string(it == table.end() ? 0 : it->second) + "/" + std::to_string(unlockValue));
}

}  // namespace Proj_Brov3D

// SkinItem declares no REFLECT block and so has no entry here. The names are fully qualified
// because these lines stand outside the namespace.
REFLECT_DEFINE(::Proj_Brov3D::SkinScrollView)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_SkinUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_UnlockUI)
