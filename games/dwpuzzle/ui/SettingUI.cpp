/*
 * Runs two windows of the puzzle: the settings window, opened over a game, and the home window
 * that leads into the level game. Both bind their buttons by node name through callbacks that hold
 * the window weakly, so a click arriving after the window has gone does nothing. The settings
 * switches write to GlobalData first and then redraw their icons from it, so GlobalData is the one
 * source of their state. The home window hides its start button in Awake and shows it once a
 * coroutine sees that preloading is complete.
 */
#include "games/dwpuzzle/ui/SettingUI.h"

#include "engine/ui/Button.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/VoiceType.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "games/dwpuzzle/ui/UIHelpers.h"
#include "sdk/bridge/AppUserManager.h"

namespace DwPuzzle {

using GameFrame::GlobalData;

namespace {
// Can be null when the module is absent, so callers test the result before showing a window.
std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }
}  // namespace

SettingUI::SettingUI() { UINode = GameFrame::EUINode::UIStory; }

void SettingUI::InitializeComponent() {
    if (auto go = Get("InformationFlowRoot")) InformationFlowRoot = go->transform().As<engine::RectTransform>();
    imgSoundOff = Get("imgSoundOff");
    imgVibraOff = Get("imgVibraOff");
}

// The returned id is kept because CloseInformationFlow needs it to remove the feed again. The
// icons are drawn last, from the stored settings.
void SettingUI::OpenLater() {
    informationFlow = AnalyticsBridge::ShowInformationFlow(InformationFlowRoot);
    std::weak_ptr<SettingUI> weak = std::static_pointer_cast<SettingUI>(shared_from_this());
    // Turns a member function into a click callback. It captures a weak pointer, so the buttons do
    // not keep the window alive, and locks it for the length of the call.
    auto on = [weak](void (SettingUI::*method)()) {
        return [weak, method] {
            if (auto s = weak.lock()) (s.get()->*method)();
        };
    };
    BindClick(*this, "btnContinue", on(&SettingUI::btnContinue_Click));
    BindClick(*this, "btnHome", on(&SettingUI::btnHome_Click));
    BindClick(*this, "btnSoundSwift", on(&SettingUI::btnSoundSwift_Click));
    BindClick(*this, "btnVibraSwift", on(&SettingUI::btnVibraSwift_Click));
    BindClick(*this, "btnSkin", on(&SettingUI::btnSkin_Click));
    RefreshSoundIcon();
    RefreshVibraIcon();
}

// The volume is a float, so "off" is tested as below 0.01 and not as equal to 0.
void SettingUI::RefreshSoundIcon() { SetShown(imgSoundOff, GlobalData::SoundGameVolume() < 0.01f); }
// Any stored value other than 1 counts as off, which matches the test in btnVibraSwift_Click.
void SettingUI::RefreshVibraIcon() { SetShown(imgVibraOff, GlobalData::Vibration() != 1); }

// The sound volume alone decides the direction, and music is set along with it: sound at 1 sends
// both to 0, sound at 0 sends both to 1, whatever the music volume was.
void SettingUI::btnSoundSwift_Click() {
    const float sound = GlobalData::SoundGameVolume();
    if (sound > 0.99f) {
        GlobalData::SetSoundGameVolume(0);
        GlobalData::SetMusicGameVolume(0);
    } else if (sound < 0.01f) {
        GlobalData::SetSoundGameVolume(1);
        GlobalData::SetMusicGameVolume(1);
    }
    // Sent after both volumes are stored, so the boxed values are the new ones. Sound and music
    // each get their own message, told apart by the VoiceType in the first argument.
    GameFrame::MsgDispatcher::SendMessage(
        "GlobalVolumeChange", {engine::Box(GameFrame::VoiceType::Sound), engine::Box(GlobalData::SoundGameVolume())});
    GameFrame::MsgDispatcher::SendMessage(
        "GlobalVolumeChange", {engine::Box(GameFrame::VoiceType::Music), engine::Box(GlobalData::MusicGameVolume())});
    RefreshSoundIcon();
}

void SettingUI::btnVibraSwift_Click() {
    // 1 becomes 0, and anything else becomes 1, so an unexpected stored value ends up as on.
    GlobalData::SetVibration(GlobalData::Vibration() == 1 ? 0 : 1);
    RefreshVibraIcon();
}

void SettingUI::btnSkin_Click() {
    if (auto ui = UI()) ui->Show<SkinUI>();
    CloseSelf();
}

void SettingUI::btnContinue_Click() { CloseSelf(); }

void SettingUI::btnHome_Click() {
    // The exit is reported while the level is still the current one, before the return to the
    // menu.
    AdControl::I().ReportLevelExit(LevelControl::I().CurLevelIndex());
    AdControl::I().HideBanner();
    CloseInformationFlow();
    GameFrame::GameFrameEntry::BackToGameGameMenu();
    CloseSelf();
}

// Resetting the id to -1 keeps a later call from passing an id that was already removed. That
// matters because both btnHome_Click and CloseBefore come here.
void SettingUI::CloseInformationFlow() {
    AnalyticsBridge::RemoveInformationFlow(informationFlow);
    informationFlow = -1;
}

void SettingUI::CloseBefore() { CloseInformationFlow(); }

HomeUI::HomeUI() { UINode = GameFrame::EUINode::UIStory; }

void HomeUI::Awake() {
    std::weak_ptr<HomeUI> weak = std::static_pointer_cast<HomeUI>(shared_from_this());
    auto on = [weak](void (HomeUI::*method)()) {
        return [weak, method] {
            if (auto s = weak.lock()) (s.get()->*method)();
        };
    };
    BindClick(*this, "btnShare", on(&HomeUI::btnShare_Click));
    BindClick(*this, "btnFeedBack", on(&HomeUI::btnFeedBack_Click));
    BindClick(*this, "btnPivacy", on(&HomeUI::btnPivacy_Click));
    BindClick(*this, "btnUserDeal", on(&HomeUI::btnUserDeal_Click));
    BindClick(*this, "btnArticle", on(&HomeUI::btnArticle_Click));
    BindClick(*this, "btnStart", on(&HomeUI::btnStart_Click));
    using F = GameFrame::SDKOpenFunction;
    // The handlers for feedback, privacy, user agreement and article are empty, so the SDK
    // function bound here is what gives those buttons their action. btnGDPR appears in this table
    // alone.
    const std::pair<const char*, F> bindings[] = {{"btnShare", F::ShowShare},         {"btnFeedBack", F::ShowFeedback},
                                                  {"btnGDPR", F::GDPRUser},           {"btnPivacy", F::ShowPolicy},
                                                  {"btnUserDeal", F::ShowUserProtocol}, {"btnArticle", F::ShowGameBanHao}};
    for (const auto& [name, function] : bindings) {
        // A layout may lack some of these buttons; a missing one is skipped.
        if (auto button = Get<engine::UI::Button>(name)) GameFrame::SDKExtension::BindFunctionBtn(function, std::vector<engine::Ref<engine::UI::Button>>{button});
    }
    // Stays hidden until WaitPreload shows it, so a game cannot be started from here before the
    // sprites and other preloaded data are ready.
    SetShown(Get("btnStart"), false);
}

void HomeUI::OpenLater() {
    GameFrame::CLog::LogByColor(engine::Color::green(), "回首页");
    auto privacy = Get("btnPivacy");
    auto deal = Get("btnUserDeal");
    // The joining word between the two links makes sense only when both are visible, so it is
    // hidden if either is missing or inactive.
    SetShown(Get("and"), privacy && deal && privacy->activeSelf() && deal->activeSelf());
    GameFrame::UpdateManager::Instance()->StartCoroutine(WaitPreload(std::static_pointer_cast<HomeUI>(shared_from_this())));
}

engine::Routine HomeUI::WaitPreload(std::shared_ptr<HomeUI> self) {
    std::weak_ptr<HomeUI> weak = self;
    // The parameter lives in the coroutine's frame and would hold the window in memory for the
    // whole wait. Only the weak pointer is kept across the frames.
    self.reset();
    while (!PreLoadControl::I().LoadIsCom()) co_await engine::NextFrame{};
    // The window may have been freed or disposed of during the wait, so both are checked before
    // its nodes are touched.
    if (auto s = weak.lock(); s && !s->m_isDispose) SetShown(s->Get("btnStart"), true);
}

void HomeUI::btnStart_Click() {
    AnalyticsBridge::StartGameModel("LevelModel");
    // Challenge mode is switched off and its level setup reset before the game window is shown, so
    // that window opens with the normal level state.
    LevelControl::I().InChallengeModel = false;
    ChallengeLevelControl::I().ResetLevelConfig();
    if (auto ui = UI()) ui->Show<MainFun_2UI>();
    CloseSelf();
}

void HomeUI::btnShare_Click() {
    GameFrame::CLog::LogByColor(engine::Color::green(), "点击了分享");
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without a language module the text key itself is shared as the text.
    GameFrame::AppUserManager::ShowShare(lang ? lang->Get("ShareContent_Tip") : "ShareContent_Tip", "");
}

void HomeUI::CloseBefore() {
    if (auto users = GameFrame::AppUserManager::Instance()) users->CloseAntiAddiction();
    AdControl::I().ShowBanner();
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::SettingUI)
REFLECT_DEFINE(::DwPuzzle::HomeUI)
