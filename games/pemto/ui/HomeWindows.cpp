/*
 * Runs the windows around play: loading, home, pause, the pointing finger and the start of another
 * game. Each constructor picks the layer and animations, and InitializeComponent finds the
 * children by name before the later steps wire them up. Loading progress arrives as messages; the
 * one that reaches 1 leads to OpenMainUI, which starts play or clears the ball game away and then
 * shows MainFunUI. The player record's isFirstGame is shared by LoadingUI and HomeUI and decides
 * who starts the level. Handlers added to the dispatcher are taken off again in Dispose.
 */
#include "games/pemto/ui/HomeWindows.h"

#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/APPInfo.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/audio/VoiceType.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/IapControl.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/IapManager.h"

namespace Proj_pemto::UI::MainMenu {

using engine::Ref;
using GameFrame::ELangType;
using GameFrame::MsgDispatcher;
using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using GameFrame::UIExtension;

namespace {

// Without a language module the answer is Chinese, which also selects the Chinese title and, in
// HomeUI, the anti-addiction display.
ELangType Language() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->LangType() : ELangType::ZH_CN;
}

// The two titles lie in different atlases, so sprite name and atlas name have to be changed
// together.
void SetLoadingTitle(const Ref<engine::UI::Image>& logo) {
    if (!logo) return;
    if (Language() == ELangType::ZH_CN)
        UIExtension::SetSprite(logo, LoadingUI::LoadingUICHSTitle, "Loading", true);
    else
        UIExtension::SetSprite(logo, LoadingUI::LoadingUIEngTitle, "PublickBK_01", true);
}

bool DesignModeOpen() { return SDKExtension::IsOpen(SDKOpenFunction::DesignMode); }

void StartPlay() { LevelControl::I().StarGame(); }

}  // namespace

LoadingUI::LoadingUI() {
    UINode = GameFrame::EUINode::UIStory;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void LoadingUI::InitializeComponent() {
    imgLogo = Get<engine::UI::Image>("imgLogo");
    progress = Get("progress");
    imgProg = Get<engine::UI::Image>("imgProg");
    objtop = Get<engine::UI::Image>("objtop");
    textLoading = Get<engine::UI::Text>("textLoading");
}

// The texts are fixed in code, so the loading screen does not need an entry in the language table.
// A language without a case gets the English text.
std::string LoadingUI::LoadingText(ELangType lang) {
    switch (lang) {
        case ELangType::ZH_CN: return "加载中…";
        case ELangType::ZH_TW: return "載入中…";
        case ELangType::JA: return "ロード中…";
        case ELangType::KO: return "로딩 중...";
        case ELangType::RU: return "Загрузка…";
        case ELangType::SP: return "Cargando...";
        case ELangType::Fr: return "Chargement...";
        case ELangType::Po: return "Carregando...";
        case ELangType::Ge: return "Wird geladen…";
        default: return "Loading...";
    }
}

void LoadingUI::Awake() {
    // Kept in a member because Dispose must hand the same handler back to remove it.
    progressHandler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { LoadingProgress(a); });
    MsgDispatcher::AddEventListener(GlobalEventType::LoadingUI_Progress, progressHandler_);
    if (imgProg) imgProg->SetFillAmount(0);
    SetText(textLoading, "");
    SetText(textLoading, LoadingText(Language()));
    SetLoadingTitle(imgLogo);
    // The first stretch of the bar goes through the same method as the messages, boxed as a float
    // because LoadingProgress asks for exactly that type.
    const engine::BoxArray first{engine::Box(0.3f)};
    LoadingProgress(&first);
}

// Moves the bar to the given share over 0.3 seconds and looks at the target when the move ends.
// Missing arguments or a value that is not a float are ignored.
void LoadingUI::LoadingProgress(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    const float* value = (*args)[0].TryGet<float>();
    if (!value) return;
    const float target = *value;
    // The callback may fire after the window has closed, so it holds the window weakly.
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    auto done = [weak, target] {
        auto self = std::dynamic_pointer_cast<LoadingUI>(weak.lock());
        // Targets such as 0.3 or 0.9 end here. The first 1.0 sets mainOpening, and a second 1.0 is
        // stopped by it, so the main window is opened once.
        if (!self || target < 1.0f || self->mainOpening) return;
        self->mainOpening = true;
        if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(self->OpenMainUI());
    };
    if (imgProg) {
        engine::Tween::FillAmount(imgProg, target, 0.3f).SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete(done);
    } else {
        // Without a bar image a plain delay of the same length takes its place, so loading still
        // comes to its end.
        engine::Tween::DelayedCall(0.3f, done).SetUpdate(true);
    }
}

engine::Routine LoadingUI::OpenMainUI() {
    // Holds the window alive while the coroutine waits for MainFunUI.
    std::shared_ptr<GameFrame::BaseUI> keep = shared_from_this();
    auto& record = Record();
    if (record.isFirstGame) {
        // The first start sets the vibration default: on for iOS, off for Android. Other platforms
        // keep the value they have.
        const auto platform = GameFrame::APPInfo::releasePlatform();
        if (platform == GameFrame::EReleasePlatform::RPIOS) GameFrame::GlobalData::SetVibration(1);
        else if (platform == GameFrame::EReleasePlatform::RPAndroid) GameFrame::GlobalData::SetVibration(0);
        // HomeUI::Awake derives isInit from this flag, so a home window made after this point does
        // not start the level from its start button.
        record.isFirstGame = false;
        // Set before the ABProcess_StartBlock calls below, as the start button in HomeUI does too.
        Process::ProcessControl::I().ABProcess_IsReadyStartBlock = true;
        if (DesignModeOpen()) {
            StartPlay();
            if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ABProcess_StartBlock(false);
            SetVisible(false);
        } else {
            if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ABProcess_StartBlock(false);
            GameFrame::CLog::LogByColor(engine::Color::green(), "当前为开审核状态");
            if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Destroy();
        }
    } else {
        StartPlay();
    }
    // An existing main window is left as it is. A new one is awaited before the loading window
    // closes, so the loading picture covers the scene until it is there.
    if (auto ui = Windows(); ui && !ui->GetUI<MainFunUI>()) {
        auto main = ui->Show<MainFunUI>();
        if (main) co_await main->Await();
    }
    CloseSelf();
}

void LoadingUI::Dispose() {
    // The handler captures a raw this, so it must be off the dispatcher before the window goes.
    MsgDispatcher::RemoveEventListener(GlobalEventType::LoadingUI_Progress, progressHandler_);
    BaseUI::Dispose();
}

HomeUI::HomeUI() {
    UINode = GameFrame::EUINode::UITip;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void HomeUI::InitializeComponent() {
    using engine::UI::Button;
    imgLogo = Get<engine::UI::Image>("imgLogo");
    btnStart = Get<Button>("btnStart");
    objUser = Get("objUser");
    btnPivacy = Get<Button>("btnPivacy");
    btnUserDeal = Get<Button>("btnUserDeal");
    imgOnceTip = Get<engine::UI::Image>("imgOnceTip");
    // The member cannot share the child's name, since "and" is a reserved word in C++.
    andWord = Get("and");
    objTop = Get<engine::UI::Image>("objTop");
    btnArticle = Get<Button>("btnArticle");
    btnStartRwm = Get<Button>("btnStartRwm");
    BtnGDPR = Get<Button>("BtnGDPR");
    btnShare = Get<Button>("btnShare");
    btnFeedBack = Get<Button>("btnFeedBack");
}

// Wires the buttons, then brings the window into its shown state. The order at the end matters:
// the agreement tip depends on the state of its button, and SetVisibleHome depends on m_isVisible.
void HomeUI::Awake() {
    SetLoadingTitle(imgLogo);
    // Outside design mode the plain start button replaces btnStartRwm; in design mode both stay as
    // the view has them.
    if (!DesignModeOpen()) {
        Show(btnStartRwm, false);
        Show(btnStart, true);
    }
    if (btnStart) UIExtension::AddClick(btnStart, [this] {
        // Only the first press on a new game starts the level. Later presses, or a record already
        // begun, just hide the window and close the anti-addiction display.
        if (!isInit) {
            Record().isFirstGame = false;
            isInit = true;
            Process::ProcessControl::I().ABProcess_IsReadyStartBlock = true;
            StartPlay();
            if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ABProcess_StartBlock(false);
        }
        SetVisibleHome(false);
        if (auto users = GameFrame::AppUserManager::Instance()) users->CloseAntiAddiction();
    });
    if (btnStartRwm) UIExtension::AddClick(btnStartRwm, [] {
        if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Destroy(GameCollectionConst::rwmGameName);
    });
    // Both legal buttons share this: a press on either is recorded, and the refresh then takes the
    // tip away.
    auto legal = [this] {
        if (auto mgr = Player::PlayerControl::I().playerMgr) mgr->SetIsShowUserDeal(true);
        RefreshUserDealTip();
    };
    if (btnPivacy) UIExtension::AddClick(btnPivacy, legal);
    if (btnUserDeal) UIExtension::AddClick(btnUserDeal, legal);
    if (btnArticle) UIExtension::AddClick(btnArticle, [] {});
    if (btnShare) UIExtension::AddClick(btnShare, [] {
        PlaySound(1001);
        GameFrame::AppUserManager::ShowShare(LangText("TQ.Share.Title"), "");
    });
    if (btnFeedBack) UIExtension::AddClick(btnFeedBack, [] { PlaySound(1001); });
    if (BtnGDPR) UIExtension::AddClick(BtnGDPR, [] { PlaySound(1001); });
    // Bound before RefreshUserDealTip runs, because that method reads whether btnUserDeal is
    // active.
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {btnPivacy});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowUserProtocol, {btnUserDeal});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {btnShare});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::GDPRUser, {BtnGDPR});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, {btnFeedBack});
    SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowGameBanHao, {btnArticle});
    if (Language() == ELangType::ZH_CN)
        if (auto users = GameFrame::AppUserManager::Instance()) users->ShowAntiAddiction(false, -90, "#FFFFFF", "");
    isInit = !Record().isFirstGame;
    RefreshUserDealTip();
    // SetVisibleHome calls SetVisible only when the state differs, so the window is first marked
    // hidden to make the first show take effect.
    m_isVisible = false;
    SetVisibleHome(true);
}

void HomeUI::RefreshUserDealTip() {
    if (btnUserDeal && btnUserDeal->gameObject()->activeSelf()) {
        auto mgr = Player::PlayerControl::I().playerMgr;
        // The tip stays until the record says the agreement was opened; without a player manager
        // it is shown.
        Show(imgOnceTip, !(mgr && mgr->IsShowUserDeal()));
    } else {
        // The tip marks the user-agreement button: with the button gone it would float alone.
        Show(andWord, false);
        Show(imgOnceTip, false);
    }
}

// The messages go out even when the visibility does not change. The banner is turned off both on
// showing and on hiding, and EnterHomeUI is told last, on showing only.
void HomeUI::SetVisibleHome(bool isShow) {
    if (IsVisible() != isShow) SetVisible(isShow);
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowBannerAD, {engine::Box(false)});
    std::shared_ptr<GameFrame::BaseUI> self = shared_from_this();
    MsgDispatcher::SendMessage(isShow ? "OpenUI" : "CloseUI", engine::BoxArray{self});
    if (isShow) GameFrame::GameFrameEntry::EnterHomeUI();
}

void HomeUI::Dispose() {
    // Covers a window that is closed without the start button having been pressed.
    if (auto users = GameFrame::AppUserManager::Instance()) users->CloseAntiAddiction();
    BaseUI::Dispose();
}

PauseUI::PauseUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void PauseUI::InitializeComponent() {
    using engine::UI::Button;
    imgMask = Get<engine::UI::Image>("imgMask");
    btnContinue = Get<Button>("btnContinue");
    btnReStart = Get<Button>("btnReStart");
    btnHome = Get<Button>("btnHome");
    btnAudio = Get<Button>("btnAudio");
    btnShake = Get<Button>("btnShake");
    InformationFlowRoot = Get<engine::UI::Image>("InformationFlowRoot");
    btnTest = Get<Button>("btnTest");
    objIapRecoveBuy = Get("objIapRecoveBuy");
    btnIapRecoveBuy = Get<Button>("btnIapRecoveBuy");
}

// Sets up what must be right at first sight; the other buttons get their clicks in OpenLater.
void PauseUI::Awake() {
    RefreshAudioIcon();
    RefreshShakeIcon();
    Show(objIapRecoveBuy, true);
    Show(btnIapRecoveBuy, true);
    if (btnIapRecoveBuy) UIExtension::AddClick(btnIapRecoveBuy, [this] { btnIapRecoveBuy_Click(); });
    Show(btnTest, false);
}

void PauseUI::OpenLater() {
    BaseUI::OpenLater();
    if (auto ads = GameFrame::AdsManager::Instance(); ads && InformationFlowRoot)
        informationFlow = ads->ShowInformationFlow(InformationFlowRoot->rectTransform());
    if (btnContinue) UIExtension::AddClick(btnContinue, [this] {
        PlaySound(1001);
        CloseSelf();
    });
    if (btnReStart) UIExtension::AddClick(btnReStart, [this] {
        // Run as a coroutine because a restart may have to wait for the prop window to load.
        if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(btnReStart_Click());
    });
    if (btnHome) UIExtension::AddClick(btnHome, [this] { btnHome_Click(); });
    if (btnAudio) UIExtension::AddClick(btnAudio, [this] { btnAudio_Click(); });
    if (btnShake) UIExtension::AddClick(btnShake, [this] { btnShake_Click(); });
}

void PauseUI::RefreshAudioIcon() {
    if (!btnAudio) return;
    auto image = btnAudio->GetComponent<engine::UI::Image>();
    // Anything below about full volume shows the off icon, so 0.5 counts as off here.
    UIExtension::SetSprite(image, GameFrame::GlobalData::SoundGameVolume() > 0.99f ? icon_audio_on : icon_audio_off,
                           "PublickBK_01", false);
}

void PauseUI::RefreshShakeIcon() {
    if (!btnShake) return;
    auto image = btnShake->GetComponent<engine::UI::Image>();
    UIExtension::SetSprite(image, Player::PlayerControl::I().IsOpenShake() ? icon_shake_on : icon_shake_off,
                           "PublickBK_01", false);
}

// Switches music and sound together between 0 and 1, judged by the sound volume alone. A volume
// between the two limits, such as 0.5, matches neither branch, and only the icon is redrawn.
void PauseUI::btnAudio_Click() {
    using GameFrame::GlobalData;
    const float sound = GlobalData::SoundGameVolume();
    // Reads the volumes when it is called, so it has to come after both setters; otherwise the
    // listeners would get the old values.
    auto send = [] {
        MsgDispatcher::SendMessage("GlobalVolumeChange",
                                   {engine::Box(GameFrame::VoiceType::Music), engine::Box(GlobalData::MusicGameVolume())});
        MsgDispatcher::SendMessage("GlobalVolumeChange",
                                   {engine::Box(GameFrame::VoiceType::Sound), engine::Box(GlobalData::SoundGameVolume())});
    };
    if (sound < 0.01f) {
        GlobalData::SetMusicGameVolume(1);
        GlobalData::SetSoundGameVolume(1);
        send();
        // The click sounds after the volume is back, so it can be heard. Switching off plays none.
        PlaySound(1001);
    } else if (sound > 0.99f) {
        GlobalData::SetMusicGameVolume(0);
        GlobalData::SetSoundGameVolume(0);
        send();
    }
    RefreshAudioIcon();
}

void PauseUI::btnShake_Click() {
    PlaySound(1001);
    auto& player = Player::PlayerControl::I();
    player.SetIsOpenShake(!player.IsOpenShake());
    // Reads the setting back from the player, so it has to follow the change.
    RefreshShakeIcon();
}

// With a start prop available, the prop window is opened and the level is not restarted here;
// otherwise the ball control restarts at once. Both ways close the pause window.
engine::Routine PauseUI::btnReStart_Click() {
    // Keeps this window alive across the wait, since CloseSelf is called after it.
    std::shared_ptr<GameFrame::BaseUI> keep = shared_from_this();
    PlaySound(1001);
    if (Process::ProcessControl::I().ABProcess_IsHaveStartProp()) {
        if (auto ui = Windows()) {
            auto prop = ui->Show<OpenPropUI>();
            if (prop) {
                co_await prop->Await();
                // Made visible only once it has finished loading.
                prop->SetVisible(true);
            }
        }
        if (auto* launcher = Launcher()) launcher->isShowPreProp(false);
        CloseSelf();
    } else {
        if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ReStart(false);
        CloseSelf();
    }
}

void PauseUI::btnHome_Click() {
    PlaySound(1002);
    const auto& d = Record();
    // Reported before BackToGameGameMenu, while the record still describes the game being left.
    NewReportManager::ReportQuitGame(d.levelId, d.highestScore, d.BallMaxId, d.score);
    CloseSelf();
    GameFrame::GameFrameEntry::BackToGameGameMenu();
}

void PauseUI::btnIapRecoveBuy_Click() {
    PlaySound(1001);
    // The restore is skipped only when design mode is open and every one-time purchase is already
    // held; in that case a toast says so.
    if (!DesignModeOpen() || !IapControl::Instance().AllNonComsumersIsGet())
        GameFrame::IapManager::StartRestoreStatic();
    else
        GameFrame::SDKToolManager::ShowToast(GameFrame::GameFrameWorkLang::Get(GameFrame::GameFrameWorkLangKey::IapRestoreSuc));
}

void PauseUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Undoes the display made in OpenLater, before the window goes.
    if (auto ads = GameFrame::AdsManager::Instance()) ads->RemoveInformationFlow(informationFlow);
}

GuideUI::GuideUI() {
    UINode = GameFrame::EUINode::UITip;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void GuideUI::InitializeComponent() {
    imgMask = Get("imgMask");
    imgFinger = Get("imgFinger");
}

// Takes the target object and the 3D flag from the opener's arguments 0 and 1. A 3D target is
// pointed at by the launcher's finger in the scene, a UI target by this window's own finger image.
// The end message is listened for even without a target, so the window can still be closed by it.
void GuideUI::Awake() {
    targetObj = GetArg<Ref<engine::GameObject>>(0);
    is3DGuide = GetArg<bool>(1);
    auto* launcher = Launcher();
    if (targetObj) {
        if (is3DGuide) {
            Show(imgFinger, false);
            if (launcher && launcher->guideFinger) {
                // Two units above the target and two towards negative z: a target at (1, 0, 3)
                // puts the finger at (1, 2, 1).
                launcher->guideFinger->transform()->SetPosition(targetObj->transform()->position() + engine::Vector3(0, 2, -2));
                launcher->guideFinger->SetActive(true);
            }
            // Moves the target to the guide camera's layer. GuideOver later puts it on the table
            // camera's layer and not on a remembered one, so the target should come from there.
            if (launcher && launcher->guideCamra) SetLayerRecursively(targetObj, launcher->guideCamra->layer());
        } else {
            Show(imgFinger, true);
            // Order 5 against the target's 4 keeps the finger in front of what it points at.
            SortOwnCanvas(imgFinger, "UITip", 5);
            if (imgFinger && viewRect) {
                if (auto rect = imgFinger->GetComponent<engine::RectTransform>()) {
                    // Goes from world to screen to this window's own rectangle, since target and
                    // finger have different parents. A local point of (120, -300) places the
                    // finger at (120, 300).
                    const engine::Vector3 world = targetObj->transform()->position();
                    engine::Vector2 local(0, 0);
                    engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                        *viewRect, engine::UI::RectTransformUtility::WorldToScreenPoint(world), local);
                    rect->SetAnchoredPosition(local + engine::Vector2(0, 600));
                }
            }
            SortOwnCanvas(targetObj, "UITip", 4);
            // An object with its own canvas needs its own raycaster to receive touches, so without
            // one the raised target could not be pressed.
            if (!targetObj->GetComponent<engine::UI::GraphicRaycaster>()) targetObj->AddComponent<engine::UI::GraphicRaycaster>();
        }
    }
    overHandler_ = MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { GuideOver(a); });
    MsgDispatcher::AddEventListener(GlobalEventType::GuideUI_GuideOver, overHandler_);
}

// Undoes what Awake did to the target, then closes; the message's arguments are not used.
void GuideUI::GuideOver(const engine::BoxArray*) {
    auto* launcher = Launcher();
    if (is3DGuide) {
        if (launcher && launcher->guideFinger) launcher->guideFinger->SetActive(false);
        if (targetObj && launcher && launcher->tableCamera)
            SetLayerRecursively(targetObj, launcher->tableCamera->gameObject()->layer());
    } else if (targetObj) {
        if (auto raycaster = targetObj->GetComponent<engine::UI::GraphicRaycaster>()) {
            // The raycaster goes first because it works on the canvas that is removed after it.
            engine::Object::Destroy(raycaster);
            if (auto canvas = targetObj->GetComponent<engine::UI::Canvas>()) engine::Object::Destroy(canvas);
        }
    }
    CloseSelf();
}

void GuideUI::Dispose() {
    // The handler captures a raw this, so a later message must no longer reach it.
    MsgDispatcher::RemoveEventListener(GlobalEventType::GuideUI_GuideOver, overHandler_);
    BaseUI::Dispose();
}

NeltStartUI::NeltStartUI() {
    UINode = GameFrame::EUINode::UIMain;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void NeltStartUI::InitializeComponent() {
    texTaskDscr = Get<engine::UI::Text>("texTaskDscr");
    btnGoNelt3D = Get<engine::UI::Button>("btnGoNelt3D");
}

// The level number is put into the text once, here, and does not follow later changes while the
// window is open.
void NeltStartUI::Awake() {
    if (btnGoNelt3D) UIExtension::AddClick(btnGoNelt3D, [] {
        // Passes the name of the next game to Destroy, in the same way as btnStartRwm in HomeUI
        // does with its own. Without a ball control the press does nothing.
        if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Destroy(GameCollectionConst::nelkGameName);
    });
    SetText(texTaskDscr, LangFormat(lang_startToNelt, LevelControl::I().LevelId()));
}

}  // namespace Proj_pemto::UI::MainMenu

REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::LoadingUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::HomeUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::PauseUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::GuideUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::NeltStartUI)
