/*
 * Fills the GameHooks entries, through which other code reaches the puzzle's windows and
 * controllers. The lambdas capture nothing and look their target up on each call, so they keep no
 * window alive and also find one that was opened later. Window hooks go through OpenWindow, which
 * passes on only a window that is built and not disposed, except for two that take whatever the UI
 * module returns.
 */
#include "games/brov3d/ui/Brov3DHooks.h"

#include <memory>
#include <string>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/ui/Brov3D_BattleUI.h"
#include "games/brov3d/ui/Brov3D_SkinUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

namespace {

// The window of type W while it is open (built and not disposed), else none.
template <class W>
std::shared_ptr<W> OpenWindow() {
    // A missing module, a missing window, an unbuilt view and a disposed window all end in null,
    // so callers have a single result to test.
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI<W>() : nullptr;
    if (!window || !window->viewObject || window->m_isDispose) return nullptr;
    return window;
}

}  // namespace

void InstallGameHooks() {
    GameHooks::refreshGameUICatBankCoinCount = [] {
        // HasInstance is asked first, so the hook acts only on a controller that has already been
        // made.
        if (GameUIMgr::HasInstance()) GameUIMgr::I().RefreshGameUICatBankCoinCount();
    };
    GameHooks::gameUIChangeTheme = [](const std::string& theme) {
        if (auto w = OpenWindow<Brov3D_GameUI>()) w->ChangeTheme(theme);
    };
    GameHooks::boardChangeSkin = [] {
        if (LevelMgr::HasInstance()) LevelMgr::I().ChangeSkin();
    };
    GameHooks::addProp = [](GameProps prop, int count) { PropsMgr::I().AddProp(prop, count); };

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
        // On false, out is left untouched, so the caller may read it only after true.
        if (!w || !w->mSkinItem) return false;
        out.id = w->mSkinItem->ConfigId;
        out.isSkin = w->mISkin;
        out.unlockValue = w->unlockValue;
        return true;
    };

    GameHooks::startUIResetBattleView = [] {
        auto w = OpenWindow<Brov3D_StartUI>();
        if (!w) return;
        // The page is tested apart from the window, since View can give null while the start
        // window itself is open.
        if (auto* battle = w->View(EHomeViewItem::BattleView)) battle->ResetActivity();
    };
    GameHooks::startUIClose = [] {
        if (auto w = OpenWindow<Brov3D_StartUI>()) w->Close();
    };
    GameHooks::startUIOpen = [] {
        if (auto w = OpenWindow<Brov3D_StartUI>()) w->Open();
    };
    GameHooks::startUIReturn = [] {
        // Unlike startUIOpen, this also calls Open on a start window whose view is not built or
        // which is disposed, as long as the module still returns it.
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        if (auto start = ui ? ui->GetUI<Brov3D_StartUI>() : nullptr) start->Open();
    };

    GameHooks::matchUIShowText = [](const std::string& text) {
        if (auto w = OpenWindow<Brov3D_MatchUI>()) w->RefreshMatchMsg(text);
    };

    // Called when the loading window is there, whether or not its view is built yet.
    GameHooks::loadUIFillFullProgress = [](float seconds) {
        auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
        if (auto load = ui ? ui->GetUI<Brov3D_LoadUI>() : nullptr) load->FillFullProgress(seconds);
    };
}

}  // namespace Proj_Brov3D
