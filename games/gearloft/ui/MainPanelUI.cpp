/*
 * Wires the buttons of the title window and carries the press that begins play.
 * InitializeComponent looks elements up by name, attaches the handlers and reads the opening
 * argument into isInit, which OnStartClick later sends on. The handlers reach the window through a
 * weak pointer, so a click that comes after its release does nothing. The red point follows a flag
 * kept by PlayerControl, not by this window.
 */
#include "games/gearloft/ui/MainPanelUI.h"

#include <optional>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/services/IapManager.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/meta/AppNotifyControl.h"

namespace Proj_Gearloft::UI {

namespace {

void ButtonSound() { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {AudioDefine::Normal_Btn}); }

}  // namespace

MainPanelUI::MainPanelUI() { UINode = GameFrame::EUINode::UITip; }

void MainPanelUI::InitializeComponent() {
    btnStart_ = Get<engine::UI::Button>("btnStartGame");
    // Two element names are accepted for the start button; btnStart is tried just when
    // btnStartGame gives nothing.
    if (!btnStart_) btnStart_ = Get<engine::UI::Button>("btnStart");
    // A shared pointer in the handlers would close a ring from window to button to handler and
    // back, and keep the window alive.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnStart_) {
        btnStart_->onClick += [weak] {
            if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->OnStartClick();
        };
    }
    for (const char* name : {"btnPivacyBtn", "btnUserDeal"}) {
        if (auto button = Get<engine::UI::Button>(name)) {
            button->onClick += [weak] {
                if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->PDRYBtnClick();
            };
        }
    }
    if (auto restore = Get<engine::UI::Button>("btn_RestorePur")) {
        restore->onClick += [weak] {
            if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->btn_RestorePur_Click();
        };
    }
    if (auto share = Get<engine::UI::Button>("btnShare")) {
        share->onClick += [weak] {
            if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->OnShareBtnClick();
        };
    }
    for (const char* name : {"GDPRBtn", "btnFeedBack"}) {
        if (auto button = Get<engine::UI::Button>(name)) {
            button->onClick += [weak] {
                if (auto self = std::static_pointer_cast<MainPanelUI>(weak.lock())) self->PlayAudio();
            };
        }
    }
    // Hiding comes after the handlers are attached, so a button made active later already
    // responds.
    for (const char* name : {"btnArticle", "btnPivacyBtn", "btnUserDeal", "GDPRBtn", "btnShare", "btnFeedBack"}) {
        if (auto obj = Get(name)) obj->SetActive(false);
    }
    redPoint = Get("redPoint");
    CheckRedPoint();
    isInit = GetArg<bool>(0);
    if (auto logo = Get("logo")) logo->SetActive(false);
    if (auto img = Get("imgLogo")) img->SetActive(true);
    if (auto ver = Get("imgLogo_ver")) ver->SetActive(false);
}

void MainPanelUI::CheckRedPoint() {
    // The flag is inverted here: the point shows while GetRedPoint is false and goes out once
    // PDRYBtnClick has set it.
    if (redPoint) redPoint->SetActive(!Player::PlayerControl::I().GetRedPoint());
}

void MainPanelUI::PDRYBtnClick() {
    ButtonSound();
    // The flag has to be set before CheckRedPoint, which reads it back to hide the point.
    Player::PlayerControl::I().SetRedPoint(true);
    CheckRedPoint();
}

void MainPanelUI::btn_RestorePur_Click() {
    ButtonSound();
    GameFrame::IapManager::StartRestoreStatic();
}

void MainPanelUI::OnShareBtnClick() {
    ButtonSound();
    // Without a language module the key itself is shared as the title.
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    GameFrame::AppUserManager::ShowShare(lang ? lang->Get("GL.Share_Title") : "GL.Share_Title", StoreLink());
}

void MainPanelUI::PlayAudio() { ButtonSound(); }

std::string MainPanelUI::StoreLink() {
    const std::optional<std::string> package = GameFrame::AppInfoManager::GetPackageName();
    if (!package || package->empty()) return {};
    return "https://play.google.com/store/apps/details?id=" + *package;
}

void MainPanelUI::OnStartClick() {
    // The game starts once, however often the button is pressed before the window is gone.
    if (started_) return;
    // Set before the message goes out, so a press arriving while its listeners run is also turned
    // away.
    started_ = true;
    ButtonSound();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainPanel_StartGame, engine::BoxArray{engine::Box(isInit)});
    AppNotifyControl::I().InitNotify();
    CloseSelf();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::MainPanelUI)
