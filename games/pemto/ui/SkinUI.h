/*
 * Declares the skin shop window and the cell type it fills its list with. The window's state is a
 * tab kind plus a selected skin id, and its cells are held in a map under integer keys. A cell
 * points at one config row and reports through an onClick callback that takes an int, so it needs
 * no knowledge of the window. The protected overrides are the hooks through which the UI framework
 * drives both types.
 */
#pragma once
// SkinUI: the skin shop. Four tabs (ball set, table, table picture, super ball), a list of skin
// cells with page dots, and for the selected skin nothing (owned: now in use), a free unlock
// button, or how it unlocks. The table behind the window previews each clicked skin; closing
// puts the skins in use back.
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::UI::MainMenu {

class SkinItem : public GameFrame::BaseItem {
public:
    void SetData(const SkinConfig* row);
    void Refresh() override;
    // Despite the question in its name this returns nothing: it is told the state through its
    // argument.
    void IsSelect(bool selected);
    void self_Click();
    void Dispose() override;
    // Empty until someone assigns it, and calling an empty std::function throws, so it needs a
    // target or a test before the call.
    std::function<void(int)> onClick;
    // A borrowed raw pointer, null until a row is set; the row has to outlive the cell's use of
    // it.
    const SkinConfig* config = nullptr;
    bool isUnlock = false;
    engine::Ref<engine::UI::Image> Image, imgIcon, imgLock, imgSelect, imgClick;
    REFLECT(SkinItem, "Proj_pemto.UI.MainMenu.SkinItem", void)

protected:
    void InitializeComponent() override;
    void Awake() override;
};

class SkinUI : public GameFrame::BaseUI {
public:
    static constexpr int PageNum = 6;
    static constexpr const char* page_select = "kt_pf_02";
    static constexpr const char* page_none = "kt_pf_01";
    static constexpr const char* lang_goldNot = "RWM.GoldNot";
    static constexpr const char* lang_energyNot = "RWM.EnergyNot";
    static constexpr const char* lang_level = "RWM.Skin.Level";
    static constexpr const char* lang_AdCount = "RWM.Skin.ADCount";
    static constexpr const char* lang_Target = "RWM.Skin.Target";
    static constexpr const char* lang_ToLockNElt = "RWM.ToLockNElt";
    static constexpr const char* lang_neltArea = "NeltUnlockArea.";
    SkinUI();

    void ClickItem(int skinId);
    void UnlockOnceItem(int skinId);
    void SwitchTab(Skin::SkinType type);
    void RefreshList();
    void RefreshInfo();
    void ShowLockInfo(int skinId);

    Skin::SkinType skinType = Skin::SkinType::Ball;
    int selectSkinId = 0;
    // Ordered by key, so a walk over the map goes by ascending number and not by order of
    // insertion.
    std::map<int, std::shared_ptr<SkinItem>> skinItems;
    std::vector<engine::Ref<engine::GameObject>> pages;
    // As bytes this is about 122, 142, 226 with full alpha (0.47843137 * 255 = 122); the selected
    // colour is plain white.
    engine::Color normalColor{0.47843137f, 0.5568628f, 0.8862745f, 1};
    engine::Color selectColor{1, 1, 1, 1};

    engine::Ref<engine::GameObject> ContentSkin, objPage, SkinItemTemplate, objGold, objPayGold, objPayEnergy, objPayAd,
        objPayLevel, objEnergy, objTargetId;
    engine::Ref<engine::UI::Image> imgPage, imgPayType, imgCoin_Add, imgMask, imgGoldType, imgPayType_single;
    engine::Ref<engine::UI::Button> btnPayGold, btnBall, btnTable, btnPicture, btnSuperBall, btnBack, btnPayEnergy,
        btnPayLevel, btnUnlock, btnTargetId;
    engine::Ref<GameFrame::UIVideoBtn> btnAdGold, btnPayAd;
    engine::Ref<engine::UI::Text> textPayGold, textGoldAd, textGoldValue, textPayEnergy, textAd, textStoreName,
        textEnergyValue;
    REFLECT(SkinUI, "Proj_pemto.UI.MainMenu.SkinUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void CloseBefore() override;
    void Dispose() override;

private:
    void Init();
    void CloseAllTag();
    void CloseAllBtn();
    void ShowTab(Skin::SkinType type);
    engine::Ref<engine::UI::Button> TabButton(Skin::SkinType type) const;
    int InUse(Skin::SkinType type) const;
    void Preview(const SkinConfig& row, bool select);
    // Kept as a member because a listener is removed by passing the handler it was added with, so
    // that handler has to live until then.
    GameFrame::MsgDispatcher::EventHandler refreshHandler_;
};

}  // namespace Proj_pemto::UI::MainMenu
