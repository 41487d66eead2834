#pragma once
// The skin and theme window (Brov3D_SkinUI): two paged grids of nine items, page dots and arrows;
// an owned item is put in use at once, any other opens the unlock window (Brov3D_UnlockUI) for
// it. The choice is applied to the board and background when the window closes. UIExpand greys a
// button with its texts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

// Greying of a button together with its texts (their colours are put back when ungreyed).
class UIExpand {
public:
    static inline std::string grayTxtColor = "#555555";
    static inline std::map<int32_t, engine::Color> mTxtColorDic;
    static void BtnGray(const engine::Ref<engine::UI::Button>& button, bool gray);
    static void TxtGray(const engine::Ref<engine::UI::Text>& text, bool gray);
    static void ResetForTests() { mTxtColorDic.clear(); }

private:
    static void Gray(const engine::Ref<engine::UI::Text>& text, bool gray, bool log);
};

// The grids' scroll view: reports each drag's direction ("SKINSCROLLVIEW_ENDDRAG": 0 short, 1 to
// the right, -1 to the left) for the window to turn a page.
class SkinScrollView : public engine::UI::ScrollRect {
public:
    SkinScrollView() = default;
    SkinScrollView(const SkinScrollView& other) : engine::UI::ScrollRect(other), XDragThreshold(other.XDragThreshold) {}
    void OnBeginDrag(engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(engine::UI::PointerEventData& eventData) override;

    float XDragThreshold = 50;
    float mStartX = 0;

    REFLECT(SkinScrollView, "Proj_Brov3D.SkinScrollView", engine::UI::ScrollRect, FIELD(XDragThreshold))
};

class SkinItem : public GameFrame::BaseItem {
public:
    void SetData(const ::Proj_Brov3D::SkinConfig* config, const ::Proj_Brov3D::ThemeConfig* themeConfig, bool iSkin,
                 int itemIndex);
    void Refresh() override;
    void Dispose() override;
    void UpdateSelectState(bool selected);
    void UpdateUnLockState();

    std::function<void(SkinItem&)> onClick;
    ::Proj_Brov3D::ThemeConfig ThemeConfig;
    ::Proj_Brov3D::SkinConfig SkinConfig;
    int ConfigId = 0;
    bool ISkin = true;
    int ItemIndex = 0;
    ::Proj_Brov3D::SkinState SkinState = ::Proj_Brov3D::SkinState::LOCKED;
    SkinUnlockType UnlockType = SkinUnlockType::COIN;
    bool Selected = false;
    bool Used = false;
    // The ids highlighted when the window opened (the window sets them before drawing).
    int selectSkinId = 0;
    int selectThemeId = 0;

protected:
    void Awake() override;
};

class Brov3D_SkinUI : public Brov3DWindow {
public:
    Brov3D_SkinUI() { UINode = GameFrame::EUINode::UIStory; }
    void Refresh() override;
    void Dispose() override;
    void RefreshViewPlayerData();
    void ChangeNowSkin();
    void ChangeNowTheme();
    void SkinReached(int id);
    void ThemeReached(int id);
    void InitSkinViewSetting(bool skin);
    void DragOnePage(bool rightDrag);
    void OnSkinItemClick(SkinItem& item);
    void OnThemeItemClick(SkinItem& item);
    void OnScrollViewDragEnd(const engine::BoxArray* args);
    void OnBtnCloseClick();

    bool mIsSkin = true;
    std::vector<std::shared_ptr<SkinItem>> mSkinItems;
    std::vector<SkinConfig> mSkinConfigs;
    std::shared_ptr<SkinItem> mSelectSkinItem;
    std::shared_ptr<SkinItem> mUseSkinItem;
    int SelectSkinId = 0;
    std::vector<std::shared_ptr<SkinItem>> mThemeItems;
    std::vector<ThemeConfig> mThemeConfigs;
    std::shared_ptr<SkinItem> mSelectThemeItem;
    std::shared_ptr<SkinItem> mUseThemeItem;
    int SelectThemeId = 0;
    std::shared_ptr<SkinItem> OpenItem;
    int mPageNum = 4;
    int mSkinPageNum = 4;
    int mThemePageNum = 4;
    int mPageCapacity = 9;
    float mScrollMoveXUnit = 0;
    float mSkinScrollMoveUnit = 0;
    float mThemeScrollMoveUnit = 0;
    float mTurnPageTiem = 0.5f;
    int mPageId = -1;
    int mSkinPageId = 0;
    int mThemePageId = 0;
    engine::Ref<SkinScrollView> mSelectSR;
    std::vector<engine::Ref<engine::Transform>> mPagePoins;

    REFLECT(Brov3D_SkinUI, "Proj_Brov3D.Game.Brov3D_SkinUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void InitShowData(bool skin);
    void CreatePagePoint();
    void UpdateArrows();
    void UpdatePagePoint();
    void MoveTo(float position, float seconds, bool thenMark);
    void ShowUnlockView(const std::shared_ptr<SkinItem>& item);
    void ItemClick(SkinItem& clicked, bool skin);
    void ChangeNow(bool skin);
    std::shared_ptr<SkinItem> Find(const std::vector<std::shared_ptr<SkinItem>>& items, const SkinItem& item) const;
    void Reached(const std::vector<std::shared_ptr<SkinItem>>& items, const std::shared_ptr<SkinItem>& selected, int id);
    bool built_ = false;
    bool listening_ = false;
    engine::Tween pageTween_;
};

// The unlock offer of one skin or theme: coins, videos, login days, level or chapter.
class Brov3D_UnlockUI : public Brov3DWindow {
public:
    Brov3D_UnlockUI() { UINode = GameFrame::EUINode::UIMessage; }
    void Refresh() override;
    void Dispose() override;
    void SetViewFixedData();
    void RefreshViewPlayerData();
    void RefreshViewData();
    void UnlockTheItem() { RefreshViewData(); }
    void OnBtnUnlockClick();
    void OnBtnCoinUnlockClick();
    void OnBtnAddCoinVideoClick(bool canShow);
    void OnBtnAddCoinVideoCallBack(bool watched);
    void OnBtnAddSkinVideoClick(bool canShow);
    void OnBtnAddSkinVideoCallBack(bool watched);

    std::shared_ptr<SkinItem> mSkinItem;
    bool mISkin = true;
    std::weak_ptr<Brov3D_SkinUI> skinUI;
    int unlockValue = 0;

    REFLECT(Brov3D_UnlockUI, "Proj_Brov3D.Game.Brov3D_UnlockUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;

private:
    void TakeIntoUse();
    bool coinVideoPending_ = false;
    bool skinVideoPending_ = false;
    bool done_ = false;
};

}  // namespace Proj_Brov3D
