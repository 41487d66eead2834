#include "games/brov3d/ui/Brov3DHooks.h"

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/ui/Brov3D_BattleUI.h"
#include "games/brov3d/ui/Brov3D_GameUI.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/brov3d/ui/GameUIMgr.h"

namespace Proj_Brov3D {

namespace {

// The window of type W while it is open (built and not disposed), else none.
template <class W>
std::shared_ptr<W> OpenWindow() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI<W>() : nullptr;
    if (!window || !window->viewObject || window->m_isDispose) return nullptr;
    return window;
}

}  // namespace

void InstallGameHooks() {
    GameHooks::refreshGameUICatBankCoinCount = [] {
        if (GameUIMgr::HasInstance()) GameUIMgr::I().RefreshGameUICatBankCoinCount();
    };
    GameHooks::reportGameSuccess = [](int level, int stars) {
        if (GameUIMgr::HasInstance()) GameUIMgr::I().ReportGameSuccess(level, stars);
    };
    GameHooks::reportGameFail = [](int level, int stars) {
        if (GameUIMgr::HasInstance()) GameUIMgr::I().ReportGameFail(level, stars);
    };

    GameHooks::gameUIRefreshModeNodes = [] {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->RefreshModeNode();
    };
    GameHooks::gameUIPlayBattleStartCountDown = [] {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->BattleStartTimeCountDown();
    };
    GameHooks::gameUIRefreshBattlePlayers = [] {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->RefreshBattleModeData();
    };
    GameHooks::gameUIShowBattleTime = [](int seconds) {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->RefreshBattleRoomTime(seconds);
    };
    GameHooks::gameUIRefreshBattleScore = [] {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->RefreshBattleModeScore();
    };
    GameHooks::gameUISetQuickModeProgress = [](float progress) {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->SetQuickModeProgress(progress);
    };
    GameHooks::gameUIShowQuickModeCoin = [](int coins) {
        auto w = OpenWindow<Brov3D_GameUI>();
        auto label = w ? w->Get("Txt_QuickModeCoin") : engine::Ref<engine::GameObject>();
        if (auto text = label ? label->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>())
            text->SetText(std::to_string(coins));
    };
    GameHooks::gameUIChangeTheme = [](const std::string& theme) {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->ChangeTheme(theme);
    };

    GameHooks::startUIDisableViewClick = [](bool disable) {
        if (auto w = OpenWindow<Brov3D_StartUI>()) w->DisableViewClick(disable);
    };
    GameHooks::startUIResetBattleView = [] {
        auto w = OpenWindow<Brov3D_StartUI>();
        if (!w) return;
        if (auto* battle = w->View(EHomeViewItem::BattleView)) battle->ResetActivity();
    };
    GameHooks::startUIClose = [] {
        if (auto w = OpenWindow<Brov3D_StartUI>()) w->Close();
    };
    GameHooks::startUIOpen = [] {
        if (auto w = OpenWindow<Brov3D_StartUI>()) w->Open();
    };

    GameHooks::matchUIShowText = [](const std::string& text) {
        if (auto w = OpenWindow<Brov3D_MatchUI>()) w->RefreshMatchMsg(text);
    };

    GameHooks::skinUISkinReached = [](int id) {
        if (auto w = OpenWindow<Brov3D_SkinUI>()) w->SkinReached(id);
    };
    GameHooks::skinUIThemeReached = [](int id) {
        if (auto w = OpenWindow<Brov3D_SkinUI>()) w->ThemeReached(id);
    };
    GameHooks::skinUIChangeNowSkin = [] {
        if (auto w = OpenWindow<Brov3D_SkinUI>()) w->ChangeNowSkin();
    };
    GameHooks::skinUIChangeNowTheme = [] {
        if (auto w = OpenWindow<Brov3D_SkinUI>()) w->ChangeNowTheme();
    };
    GameHooks::unlockUIItem = [](GameHooks::UnlockItem& out) {
        auto w = OpenWindow<Brov3D_UnlockUI>();
        if (!w || !w->mSkinItem) return false;
        out.id = w->mSkinItem->ConfigId;
        out.isSkin = w->mISkin;
        out.unlockValue = w->unlockValue;
        return true;
    };

    GameHooks::loadUIFillFullProgress = [](float seconds) {
        if (auto w = OpenWindow<Brov3D_LoadUI>()) w->FillFullProgress(seconds);
    };
}

}  // namespace Proj_Brov3D
