/*
 * Drives a settings window with two volume switches, several buttons tied to SDK functions, and a
 * purchase restore. Setup finds the controls, draws the switches from the stored volumes, attaches
 * the handlers and then shows or hides controls by language and purchase support. A switch click
 * stores the new volume, redraws from the stored value and broadcasts the change, so GlobalData
 * stays the single source for what is shown.
 */
#include "games/gearloft/ui/main/SettingUI.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/audio/VoiceType.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/AppUserManager.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/SellControl.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;

void ButtonSound() { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {AudioDefine::Normal_Btn}); }

// Without a language module the key itself is returned, so the caller still has something to show.
std::string Text(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

// Falls back to the static language type when the module is not there, so setup can choose a
// layout either way.
GameFrame::ELangType Language() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->LangType() : GameFrame::LangModule::LangTypeStatic();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SettingUI::InitializeComponent() {
    btn_RestorePur = Get<engine::UI::Button>("btn_RestorePur");
    MusicBtn = Get<engine::UI::Button>("MusicBtn");
    SoundBtn = Get<engine::UI::Button>("SoundBtn");
    ShareBtn = Get<engine::UI::Button>("ShareBtn");
    FeedBackBtn = Get<engine::UI::Button>("FeedBackBtn");
    AgreementBtn = Get<engine::UI::Button>("AgreementBtn");
    PrivacyBtn = Get<engine::UI::Button>("PrivacyBtn");
    CloseBtn = Get<engine::UI::Image>("CloseBtn");
    MusicBG = Get<engine::UI::Image>("MusicBG");
    SoundBG = Get<engine::UI::Image>("SoundBG");
    AgreementBtnParent = Get("AgreementBtnParent");
    PrivacyBtnParent = Get("PrivacyBtnParent");

    CheckMusic();
    CheckSound();

    // The handlers live in controls that belong to the window; capturing it strongly would make it
    // keep itself alive. Each click locks the pointer and does nothing if the window is gone.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Takes a member function, so one lambda serves all the buttons; a button missing from the
    // view is skipped.
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (SettingUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<SettingUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(MusicBtn, &SettingUI::ChangeMusic_Click);
    bind(SoundBtn, &SettingUI::ChangeSound_Click);
    bind(ShareBtn, &SettingUI::Share_Click);
    // These three get only the click sound here, because their real function is attached by
    // BindFunctionBtn below.
    bind(FeedBackBtn, &SettingUI::ClickAudio);
    bind(AgreementBtn, &SettingUI::ClickAudio);
    bind(PrivacyBtn, &SettingUI::ClickAudio);
    bind(btn_RestorePur, &SettingUI::btn_RestorePur_Click);
    if (CloseBtn) {
        GameFrame::UIExtension::AddClick(CloseBtn->gameObject(), [weak] {
            if (auto self = std::static_pointer_cast<SettingUI>(weak.lock())) self->Close_Click();
        });
    }

    if (ShareBtn) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {ShareBtn});
    if (FeedBackBtn) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, {FeedBackBtn});
    if (PrivacyBtn) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowPolicy, {PrivacyBtn});
    if (AgreementBtn) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowUserProtocol, {AgreementBtn});

    // Every language but ZH_CN loses both agreement entries and the Border child of the share and
    // feedback buttons.
    if (Language() != GameFrame::ELangType::ZH_CN) {
        for (const auto& button : {ShareBtn, FeedBackBtn}) {
            if (!button) continue;
            if (engine::Ref<engine::Transform> border = button->transform()->Find("Border")) {
                border->gameObject()->SetActive(false);
            }
        }
        SetActive(AgreementBtnParent, false);
        SetActive(PrivacyBtnParent, false);
    } else {
        if (AgreementBtn) AgreementBtn->gameObject()->SetActive(true);
        SetActive(PrivacyBtnParent, true);
    }
    // Restoring makes sense only where purchases are supported, so the button follows that SDK
    // switch.
    if (btn_RestorePur) btn_RestorePur->gameObject()->SetActive(SDKExtension::IsOpen(SDKOpenFunction::isSupportIap));
}

// Background and button are handled independently, so a missing one does not keep the other from
// showing the state.
void SettingUI::Switch(const engine::Ref<engine::UI::Image>& background, const engine::Ref<engine::UI::Button>& button,
                       bool on, const char* openSprite, const char* closeSprite) {
    if (background) background->SetColor(on ? openColor : engine::Color::black());
    if (!button) return;
    if (engine::Ref<engine::UI::Image> image = button->gameObject()->GetComponent<engine::UI::Image>()) {
        GameFrame::UIExtension::SetSprite(image, on ? openSprite : closeSprite, "PublickIcon", false);
    }
}

void SettingUI::CheckMusic() {
    // Any volume other than exactly 0 counts as on, so 0.3 is drawn just like 1.
    Switch(MusicBG, MusicBtn, GameFrame::GlobalData::MusicGameVolume() != 0.0f, "iconAudioEffect_Open",
           "iconAudioEffect_Close");
}

void SettingUI::CheckSound() {
    Switch(SoundBG, SoundBtn, GameFrame::GlobalData::SoundGameVolume() != 0.0f, "iconAudioBGM_Open",
           "iconAudioBGM_Close");
}

void SettingUI::ChangeMusic_Click() {
    ButtonSound();
    // Toggles between silence and full volume. The former level is not remembered: 0.3 goes to 0,
    // and the next click brings 1.
    const float volume = GameFrame::GlobalData::MusicGameVolume() == 0.0f ? 1.0f : 0.0f;
    GameFrame::GlobalData::SetMusicGameVolume(volume);
    // The redraw reads the stored volume, so it has to follow the setter.
    CheckMusic();
    // The kind of voice travels with the value, since music and sound share this one message and
    // receivers must tell them apart.
    GameFrame::MsgDispatcher::SendMessage("GlobalVolumeChange",
                                          engine::BoxArray{engine::Box(GameFrame::VoiceType::Music), engine::Box(volume)});
}

void SettingUI::ChangeSound_Click() {
    ButtonSound();
    // Same rule as for music, applied to the separate sound volume; neither switch changes the
    // other's setting.
    const float volume = GameFrame::GlobalData::SoundGameVolume() == 0.0f ? 1.0f : 0.0f;
    GameFrame::GlobalData::SetSoundGameVolume(volume);
    CheckSound();
    GameFrame::MsgDispatcher::SendMessage("GlobalVolumeChange",
                                          engine::BoxArray{engine::Box(GameFrame::VoiceType::Sound), engine::Box(volume)});
}

void SettingUI::Share_Click() {
    ButtonSound();
    GameFrame::AppUserManager::ShowShare(Text("GL.Share_Title"), "");
}

void SettingUI::ClickAudio() { ButtonSound(); }

void SettingUI::Close_Click() { CloseSelf(); }

void SettingUI::btn_RestorePur_Click() {
    ButtonSound();
    // In the design build a player who already holds everything a restore could bring gets
    // only the notice.
    const auto car = CarTypeControl::I().GetCarTypeDataByConfigId(106);
    // All conditions must hold, and the null test on car has to stand before its quality is read.
    // The time must exceed 999999 s, the same limit beyond which the sales window shows its
    // unlimited state.
    if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode) && car && car->qualityId == 6 &&
        SellControl::I().time() > 999999.0f) {
        GearloftHooks::showTip(Text("GL.Product.RestoreSuccess"));
        return;
    }
    // Only the request starts here; this window neither waits for a result nor shows one.
    IapController::Instance().RequestRestore();
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::SettingUI)
