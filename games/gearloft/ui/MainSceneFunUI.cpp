/*
 * Runs the button bar of the main scene: it opens feature windows, shows the active task and
 * replays cues when the scene is clear again. InitializeComponent finds the elements, attaches
 * clicks, listeners, hint points and a per-frame handler, and Dispose takes the listeners, hints
 * and handler off again. Tick counts rough seconds for the production rate and for the flash of a
 * finished task. MainScreenClear decides whether a cue may play now, and ShowTaskEffect holds one
 * back until OnCloseUI finds the scene clear. The routines that wait keep a weak pointer or no
 * reference to the bar, because it may be gone when they resume.
 */
#include "games/gearloft/ui/MainSceneFunUI.h"

#include "games/gearloft/ui/car/AutoTypeDrawUI.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/audio/VoiceType.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/module/ModuleOpenData.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/AddupLoginControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/meta/RankListControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/floor/UtilityUI.h"
#include "games/gearloft/ui/main/MainUiKit.h"
#include "games/gearloft/ui/main/SellUI.h"
#include "games/gearloft/ui/main/TaskGuide.h"
#include "games/gearloft/world/CarShowControl.h"
#include "games/gearloft/world/StallGroup.h"

namespace Proj_Gearloft::UI {

namespace {

using GameFrame::MsgDispatcher;
using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace MainKit;

// A true result means the module is still closed, so click handlers return on it before opening
// their window.
bool Locked(int32_t module) { return Module::ModuleOpenControl::GetShowTips(module); }

void SetSprite(const engine::Ref<engine::GameObject>& target, const std::string& sprite) {
    if (!target) return;
    if (auto image = target->GetComponent<engine::UI::Image>()) GameFrame::UIExtension::SetSprite(image, sprite, "PublickIcon", false);
}

void GuideClick(const engine::Ref<engine::GameObject>& target) { GuideSystem::I().SendClickTarget(target); }

// The hint points of the bar, in attaching order: element name and hint id.
constexpr std::pair<const char*, int32_t> kHints[] = {
    {"btnInvest", 1},   {"btnCarType", 1},     {"btnTreasureBox", 0}, {"btnGlobalTravel", 1},
    {"btnSevenDay", 1}, {"btnDayReward", 1},   {"btnAchievement", 1}, {"btnGoldSupply", 1},
    {"btnTreasure", 1}, {"btnDayTask", 1},     {"btnAddupLogin", 1}};

}  // namespace

// Needs the bar to be owned by a shared pointer already, so it can't be used from a constructor.
std::weak_ptr<MainSceneFunUI> MainSceneFunUI::Self() { return std::static_pointer_cast<MainSceneFunUI>(shared_from_this()); }

// Decides from the window count whether nothing covers the scene. One window is clear; two are
// clear just when the second look-up finds a SellUI that is not visible; zero, or three and more,
// are not. With two windows and no SellUI the result is false.
bool MainSceneFunUI::MainScreenClear() {
    auto ui = Windows();
    if (!ui) return false;
    const int count = ui->GetWindowNum();
    if (count == 1) return true;
    if (count != 2) return false;
    auto sell = ui->GetUI<SellUI>();
    return sell && !sell->isVisible();
}

void MainSceneFunUI::InitializeComponent() {
    // Pairs each field with its element name, so a new element needs a field and one entry here.
    // The clicks, listeners and refreshes below read these fields, hence the look-up comes first.
    for (auto [field, name] : std::initializer_list<std::pair<engine::Ref<engine::GameObject>*, const char*>>{
             {&btnInvest, "btnInvest"}, {&btnCarType, "btnCarType"}, {&btnTreasureBox, "btnTreasureBox"},
             {&btnTalent, "btnTalent"}, {&btnLevelUp, "btnLevelUp"}, {&btnGlobalTravel, "btnGlobalTravel"},
             {&btnobjMainMore, "btnobjMainMore"}, {&objSetting, "objSetting"}, {&btnCloseSettingBtn, "btnCloseSettingBtn"},
             {&btnAudioEffect, "btnAudioEffect"}, {&btnAudioBGM, "btnAudioBGM"}, {&btnTaskInfo, "btnTaskInfo"},
             {&btnTaskInfoFa, "btnTaskInfoFa"}, {&ImgFocus, "ImgFocus"}, {&taskRunningObj, "taskRunningObj"},
             {&btnSevenDay, "btnSevenDay"}, {&btnDayReward, "btnDayReward"}, {&btnAchievement, "btnAchievement"},
             {&btnGoldSupply, "btnGoldSupply"}, {&btnAddupLogin, "btnAddupLogin"}, {&btnRank, "btnRank"},
             {&btnDayTask, "btnDayTask"}, {&btnTreasure, "btnTreasure"}, {&TreasureRoot, "TreasureRoot"},
             {&rightArea, "rightArea"}, {&objBottom, "objBottom"}, {&btnStartGame, "btnStartGame"},
             {&btnGift, "btnGift"}, {&btnGift2, "btnGift2"}, {&btnGift3, "btnGift3"}, {&btnGiftObj, "btnGiftObj"},
             {&btnGiftObj2, "btnGiftObj2"}, {&btnGiftObj3, "btnGiftObj3"}, {&objFunctionArea, "objFunctionArea"},
             {&objMainSceneMore, "objMainSceneMore"}, {&imgBtnTreasureBoxTip, "imgBtnTreasureBoxTip"},
             {&objProductInfoArea, "objProductInfoArea"}, {&giftSupportIap, "giftSupportIap"},
             {&giftSupportIap2, "giftSupportIap2"}, {&giftSupportIap3, "giftSupportIap3"}}) {
        *field = Get(name);
    }
    textTaskInfo = Get<engine::UI::Text>("textTaskInfo");
    textProductRate = Get<engine::UI::Text>("textProductRate");

    auto self = std::static_pointer_cast<MainSceneFunUI>(shared_from_this());
    Listen(true);
    SetActive(btnLevelUp, true);
    Click(self, btnInvest, &MainSceneFunUI::btnInvest_Click);
    Click(self, btnTalent, &MainSceneFunUI::btnTalent_Click);
    Click(self, btnLevelUp, &MainSceneFunUI::btnLevelUp_Click);
    Click(self, btnCarType, &MainSceneFunUI::btnCarType_Click);
    Click(self, btnTreasureBox, &MainSceneFunUI::btnTreasureBox_Click);
    Click(self, btnDayReward, &MainSceneFunUI::DayRewardBtn_Click);
    Click(self, btnGlobalTravel, &MainSceneFunUI::btnGlobalTravel_Click);
    Click(self, btnGoldSupply, &MainSceneFunUI::btnGoldSupply_Click);
    Click(self, btnAddupLogin, &MainSceneFunUI::AddupLogin_Click);
    // The button stays while the login day is within the configured days: with 7 entries it shows
    // on day 7 and is hidden on day 8.
    RefreshAddupLoginState(static_cast<int32_t>(ConfigMgr::Instance().dicAddupLogin.size()) >= AddupLoginControl::I().LoginDay());
    Click(self, btnobjMainMore, &MainSceneFunUI::btnobjMainMore_Click);
    Click(self, btnCloseSettingBtn, &MainSceneFunUI::btnobjMainMore_Click);
    Click(self, btnAudioBGM, &MainSceneFunUI::btnAudioBGM_Click);
    Click(self, btnAudioEffect, &MainSceneFunUI::btnAudioEffect_Click);
    Click(self, btnSevenDay, &MainSceneFunUI::SevenDayBtn_Click);
    Click(self, btnTaskInfo, &MainSceneFunUI::btnTaskInfo_Click);
    Click(self, btnRank, &MainSceneFunUI::btnRank_Click);
    Click(self, btnAchievement, &MainSceneFunUI::btnAchievement_Click);
    Click(self, btnTreasure, &MainSceneFunUI::btnTreasure_Click);
    Click(self, btnDayTask, &MainSceneFunUI::btnDayTask_Click);
    Click(self, btnGift, &MainSceneFunUI::btnGift_Click);
    Click(self, btnGift2, &MainSceneFunUI::btnGift_Click2);
    Click(self, btnGift3, &MainSceneFunUI::btnGift_Click3);

    // Production rate and the per-frame handler.
    effcoemtBig = StallGroup::I().efficient();
    effcientTxt = GameFrame::BigNumExtension::BigToString(effcoemtBig);
    if (textProductRate) textProductRate->SetText(effcientTxt);
    std::weak_ptr<MainSceneFunUI> weak = self;
    // The update manager keeps this handler, so it captures the bar weakly. The returned id is the
    // handle by which Dispose removes it.
    updateId_ = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle([weak] {
        if (auto bar = weak.lock()) bar->Tick();
    }));

    for (const auto& [name, hint] : kHints) HintPointExtend::AttachHintEvent(Get(name), hint);
    SetPosByScreen();
    isVisible_ = true;
    RefreshAudio();
    Logic_TaskReshUI();
    if (objSetting) {
        // One tween is built here and kept paused. Auto-kill is off because btnobjMainMore_Click
        // gives it new end values and restarts it for each opening and folding; Dispose kills it.
        tweener = engine::Tween::Scale(objSetting->transform(), engine::Vector3::one(), 0.3f).SetAutoKill(false).Pause();
    }
    SetReport();
    MsgDispatcher::SendMessage(GlobalEventType::CheckTreasureDeadline);
    if (textTaskInfo) {
        animator = textTaskInfo->gameObject()->GetComponent<engine::Animator>();
        if (animator) animator->SetEnabled(false);
    }
    // The saved order must be applied before SaveActive runs. The other way round, the order the
    // scene was built with would overwrite the player's saved one.
    SetActivitySort();
    SaveActive();
    ShowTaskGuideFocus();
    // Called directly once, because the event of the same name comes only with later changes and
    // the gift buttons need their first state now.
    Buy_GiftBuyComplete();
    Click(self, btnStartGame, &MainSceneFunUI::btnStartGameWofr);
}

void MainSceneFunUI::OpenLater() { ShowRightAreaEffect(); }

// The bar's own cleanup runs once, guarded by disposed_, and before the base class disposes; the
// base call itself is made each time. Tick and FlashRoutine also read disposed_ and stop on it,
// since the object can outlive its disposal while someone still holds it.
void MainSceneFunUI::Dispose() {
    if (!disposed_) {
        disposed_ = true;
        Listen(false);
        // An id below zero means no handler was registered. The manager instance is tested too,
        // because it may already be gone by then.
        if (updateId_ >= 0 && GameFrame::UpdateManager::Instance()) GameFrame::UpdateManager::RemoveHandleById(updateId_);
        updateId_ = -1;
        // Walks the same table that attached the hints, so both sides use equal ids. Elements
        // missing from objectList are passed over.
        for (const auto& [name, hint] : kHints) {
            if (auto element = objectList.find(name); element != objectList.end()) HintPointExtend::RemoveHintEvent(element->second, hint);
        }
        tweener.Kill();
    }
    BaseUI::Dispose();
}

void MainSceneFunUI::Listen(bool add) {
    // Adding twice would make each handler run twice per event, so a call that would not change
    // the state returns here.
    if (add == listening_) return;
    listening_ = add;
    using H = MsgDispatcher::EventHandler;
    // Adding and removing share this one list, so an event added here is also taken off in
    // Dispose. The handlers are built anew on each call from the same object and method.
    const std::pair<const char*, H> handlers[] = {
        {"OpenUI", H(this, &MainSceneFunUI::OnOpenUI)},
        {"CloseUI", H(this, &MainSceneFunUI::OnCloseUI)},
        {"Logic_TaskReshUI", H(this, &MainSceneFunUI::Logic_TaskReshUI)},
        {GlobalEventType::SaveActivity, H(this, &MainSceneFunUI::SaveActive)},
        {GlobalEventType::AddupLogin_RefreshState, H(this, &MainSceneFunUI::OnAddupLoginState)},
        {"Buy_GiftBuyComplete", H(this, &MainSceneFunUI::Buy_GiftBuyComplete)},
    };
    for (const auto& [key, handler] : handlers) {
        if (add) {
            MsgDispatcher::AddEventListener(key, handler);
        } else {
            MsgDispatcher::RemoveEventListener(key, handler);
        }
    }
}

// ---- visibility ----

void MainSceneFunUI::OnOpenUI(const engine::BoxArray* args) {
    if (args && !args->empty()) {
        if (const auto* window = (*args)[0].TryGet<std::shared_ptr<GameFrame::BaseUI>>(); window && *window && (*window)->viewObject) {
            // Window copies here keep their template's name; the list names copies as "<name>(Clone)".
            const std::string name = (*window)->viewObject->name();
            if (std::find_if(activeUINames.begin(), activeUINames.end(), [&name](const std::string& listed) {
                    return listed == name || listed == name + "(Clone)";
                }) != activeUINames.end()) {
                return;
            }
        }
    }
    auto ui = Windows();
    if (!ui) return;
    const int count = ui->GetWindowNum();
    // Fewer than two windows means nothing lies over the scene, even for a count of zero, which
    // MainScreenClear would report as not clear.
    if (count < 2) return;
    if (MainScreenClear()) return;
    isVisible_ = false;
}

void MainSceneFunUI::OnCloseUI(const engine::BoxArray*) {
    ShowCarShowFinger();
    if (MainScreenClear()) {
        isVisible_ = true;
        // False asks for a cue that was held back while a window was open; nothing plays if none
        // is waiting.
        ShowTaskEffect(false);
    }
}

// ---- settings drop-down and audio ----

void MainSceneFunUI::btnobjMainMore_Click() {
    if (!objSetting) return;
    const engine::Vector3 from = objSetting->transform()->localScale();
    if (objSetting->activeSelf()) {
        std::weak_ptr<MainSceneFunUI> weak = Self();
        tweener.ChangeValues(from, hide, 0.3f).OnComplete([weak] {
            auto self = weak.lock();
            if (!self || !self->objSetting) return;
            self->objSetting->SetActive(!self->objSetting->activeSelf());
            // The close button follows the panel's state after the toggle, so both disappear
            // together.
            SetActive(self->btnCloseSettingBtn, self->objSetting->activeSelf());
        });
        tweener.Restart();
    } else {
        objSetting->SetActive(true);
        // The empty completion matters because the tween is shared: the folding callback toggles
        // the panel and would switch it off at the end of an unfolding.
        tweener.ChangeValues(from, engine::Vector3::one(), 0.3f).OnComplete({});
        tweener.Restart();
        SetActive(btnCloseSettingBtn, objSetting->activeSelf());
    }
}

// Switches one volume between silent and full, and music selects which. A stored 0.005 becomes 1
// and a stored 1.0 becomes 0, the margins absorbing float rounding. A value between the two
// limits, such as 0.5, returns before anything is stored, redrawn or sent.
void MainSceneFunUI::ToggleSound(bool music) {
    const float volume = music ? GameFrame::GlobalData::MusicGameVolume() : GameFrame::GlobalData::SoundGameVolume();
    float next = 0;
    if (volume < 0.01f) {
        next = 1;
    } else if (volume > 0.99f) {
        next = 0;
    } else {
        return;
    }
    if (music) {
        GameFrame::GlobalData::SetMusicGameVolume(next);
        SetSprite(btnAudioBGM, next > 0.5f ? iconAudioBGM_On : iconAudioBGM_Off);
    } else {
        GameFrame::GlobalData::SetSoundGameVolume(next);
        SetSprite(btnAudioEffect, next > 0.5f ? iconAudioEffect_On : iconAudioEffect_Off);
    }
    // Sent after the volume is stored, so a listener that reads GlobalData finds the new value and
    // not the previous one.
    MsgDispatcher::SendMessage("GlobalVolumeChange",
                               engine::BoxArray{engine::Box(music ? GameFrame::VoiceType::Music : GameFrame::VoiceType::Sound),
                                                engine::Box(next)});
}

void MainSceneFunUI::btnAudioBGM_Click() { ToggleSound(true); }
void MainSceneFunUI::btnAudioEffect_Click() { ToggleSound(false); }

// Uses the same limits as ToggleSound. A volume between them leaves the icon as it was.
void MainSceneFunUI::RefreshAudio() {
    const float music = GameFrame::GlobalData::MusicGameVolume();
    if (music < 0.01f) SetSprite(btnAudioBGM, iconAudioBGM_Off);
    else if (music > 0.99f) SetSprite(btnAudioBGM, iconAudioBGM_On);
    const float sound = GameFrame::GlobalData::SoundGameVolume();
    if (sound < 0.01f) SetSprite(btnAudioEffect, iconAudioEffect_Off);
    else if (sound > 0.99f) SetSprite(btnAudioEffect, iconAudioEffect_On);
}

// ---- buttons ----

void MainSceneFunUI::btnInvest_Click() {
    if (Locked(Module::ModuleOpenConst::invest)) return;
    GuideClick(btnInvest);
    Open("InvestUI");
}

void MainSceneFunUI::btnCarType_Click() {
    if (Locked(Module::ModuleOpenConst::Box)) return;
    (void)CarTypeRoutine();
}

// Opens the draw window with false, where the treasure box button passes true, and then switches
// it to its ATD toggle. The wait is needed because OpenToggleATD acts on the window's own
// contents. After it the routine touches just the window, so it needs no reference to the bar.
engine::Task<> MainSceneFunUI::CarTypeRoutine() {
    auto window = Open("AutoTypeDrawUI", engine::BoxArray{engine::Box(false)});
    if (!window) co_return;
    co_await window->Await();
    if (auto draw = std::dynamic_pointer_cast<MainMenu::AutoTypeDrawUI>(window)) draw->OpenToggleATD();
}

void MainSceneFunUI::btnTreasureBox_Click() {
    if (Locked(Module::ModuleOpenConst::Box)) return;
    Open("AutoTypeDrawUI", engine::BoxArray{engine::Box(true)});
    GuideClick(btnTreasureBox);
}

void MainSceneFunUI::btnTalent_Click() {
    // The lock is left out just when DesignMode is closed and isSupportIap is open. In the three
    // other combinations Locked decides.
    const bool skipLock = !SDKExtension::IsOpen(SDKOpenFunction::DesignMode) && SDKExtension::IsOpen(SDKOpenFunction::isSupportIap);
    if (!skipLock && Locked(Module::ModuleOpenConst::Removal)) return;
    Open("RebuildListUI");
}

void MainSceneFunUI::btnLevelUp_Click() {
    GuideClick(btnLevelUp);
    Open("StallUpdateUI");
}

void MainSceneFunUI::btnGlobalTravel_Click() {
    if (Locked(Module::ModuleOpenConst::Wheel)) return;
    GuideClick(btnGlobalTravel);
    Open("GlobalTravelUI");
}

void MainSceneFunUI::DayRewardBtn_Click() {
    Open("DayRewardUI");
    MsgDispatcher::SendMessageGetKey("DayReward_btnClick", engine::BoxArray{});
}

void MainSceneFunUI::SevenDayBtn_Click() { Open("SevenDaysInUI"); }

void MainSceneFunUI::AddupLogin_Click() {
    if (Locked(Module::ModuleOpenConst::AddupLogin)) return;
    Open("AddupLoginUI");
}

void MainSceneFunUI::btnGoldSupply_Click() { Open("GoldSupplyUI"); }
void MainSceneFunUI::btnAchievement_Click() { Open("AchievementUI"); }
void MainSceneFunUI::btnDayTask_Click() { Open("DailyTaskUI"); }
void MainSceneFunUI::btnTreasure_Click() { Open("TreasureUI"); }
void MainSceneFunUI::btnRank_Click() { Open("RankUI"); }

void MainSceneFunUI::btnGift_Click() {
    if (Locked(Module::ModuleOpenConst::Gift)) return;
    if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode)) {
        Open("GiftUI");
    } else {
        // The ids 10002, 10003 and 10004 passed by the three gift buttons are the ones
        // Buy_GiftBuyComplete checks to hide them, so the two places have to change together.
        Open("GiftUI", engine::BoxArray{engine::Box(int32_t{10002})});
    }
}

void MainSceneFunUI::btnGift_Click2() { Open("GiftUI", engine::BoxArray{engine::Box(int32_t{10003})}); }
void MainSceneFunUI::btnGift_Click3() { Open("GiftUI", engine::BoxArray{engine::Box(int32_t{10004})}); }

void MainSceneFunUI::btnStartGameWofr() {
    // travelRunning is a callable that may be unset, so it is tested before the call. While it
    // reports true the settings window stays closed.
    if (MainSceneTopUI::travelRunning && MainSceneTopUI::travelRunning()) return;
    Open("SettingUI");
}

void MainSceneFunUI::RefreshAddupLoginState(bool show) {
    if (!btnAddupLogin) return;
    // Switches the parent, so everything that shares the button's slot goes with it.
    if (auto parent = btnAddupLogin->transform()->parent()) parent->gameObject()->SetActive(show);
}

void MainSceneFunUI::OnAddupLoginState(const engine::BoxArray* args) {
    bool show = false;
    // A missing or unconvertible value leaves the button as it is, instead of hiding it on the
    // default false.
    if (args && !args->empty() && (*args)[0].TryConvert(show)) RefreshAddupLoginState(show);
}

// Refreshes the gift buttons after a purchase. In DesignMode a single button serves, drawn from
// the current gift row, and the method returns early; otherwise each of the three gifts is hidden
// by its own bought check.
void MainSceneFunUI::Buy_GiftBuyComplete(const engine::BoxArray*) {
    auto& player = Player::PlayerControl::I();
    const bool iap = SDKExtension::IsOpen(SDKOpenFunction::isSupportIap);
    if (SDKExtension::IsOpen(SDKOpenFunction::DesignMode)) {
        SetActive(btnGiftObj, player.giftId() != -1 && iap);
        if (auto row = player.GetGiftBagItemConfig(-1)) {
            std::vector<std::string> parts;
            std::string part;
            // The added semicolon closes the last part, which would otherwise stay in part and be
            // lost. The icon text a;b;c;d;e gives five parts with e at index 4, while an empty
            // text gives one empty part and ends in the error below.
            for (char c : row->icon + ";") {
                if (c == ';') {
                    parts.push_back(part);
                    part.clear();
                } else {
                    part += c;
                }
            }
            // The fifth of the row's icon parts is the button's picture.
            if (parts.size() >= 5) {
                SetSprite(btnGift, parts[4]);
            } else {
                GameFrame::CLog::Error("MainSceneFunUI: gift bag ", row->id, " has ", parts.size(), " icon parts, the button needs five");
            }
        }
        return;
    }
    const bool bought2 = player.CheckDesignModelGiftItemId(10002);
    const bool bought3 = player.CheckDesignModelGiftItemId(10003);
    const bool bought4 = player.CheckDesignModelGiftItemId(10004);
    SetActive(btnGiftObj, !bought2);
    SetActive(btnGiftObj2, !bought3);
    SetActive(btnGift2, !bought3 && iap);
    SetActive(btnGiftObj3, !bought4);
    SetActive(btnGift3, !bought4 && iap);
}

// Moves the lower elements up on tall screens. With a root height of 1500 and a top offset of 0,
// extra is 750 - 642 = 108; at a height of 1284 it is 0 and nothing moves.
void MainSceneFunUI::SetPosByScreen() {
    auto ui = Windows();
    if (!ui || !ui->UIRoot) return;
    const float h = ui->UIRoot->rect().height;
    const float t = ui->UIRoot->offsetMax().y;
    const float extra = (h - t) * 0.5f - 642.0f;
    if (extra <= 0) return;
    if (auto bottom = objBottom ? objBottom->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>()) {
        // This position is set outright, whereas the task bar and start button below are shifted
        // from where they stand. A second call would shift those two again, so the method belongs
        // in the one-time setup.
        bottom->SetAnchoredPosition({bottom->anchoredPosition().x, extra + bottom->rect().height * 0.5f});
    }
    if (auto task = btnTaskInfoFa ? btnTaskInfoFa->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>()) {
        task->SetAnchoredPosition(task->anchoredPosition() + engine::Vector2(0, extra));
    }
    if (auto start = btnStartGame ? btnStartGame->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>()) {
        start->SetAnchoredPosition(start->anchoredPosition() + engine::Vector2(0, extra));
    }
}

// Shows the treasure button at once or fades it out over a second. With create set, its root also
// moves to the end of the row.
void MainSceneFunUI::SetTreasureState(bool show, bool create) {
    if (!btnTreasure) return;
    auto image = btnTreasure->GetComponent<engine::UI::Image>();
    if (show) {
        SetActive(TreasureRoot, true);
        btnTreasure->SetActive(true);
        if (create && TreasureRoot) TreasureRoot->transform()->SetAsLastSibling();
        // A previous hide has faded the picture to zero alpha, so the button would be active but
        // invisible without this reset.
        if (image) {
            engine::Color c = image->color();
            c.a = 1.0f;
            image->SetColor(c);
        }
        return;
    }
    // With no picture there is nothing to fade, so the root is hidden immediately.
    if (!image) {
        SetActive(TreasureRoot, false);
        return;
    }
    std::weak_ptr<MainSceneFunUI> weak = Self();
    engine::Tween::Fade(image, 0.0f, 1.0f).OnComplete([weak] {
        if (auto self = weak.lock()) SetActive(self->TreasureRoot, false);
    });
}

// Makes the slot active at the end of the row but keeps the button itself hidden.
// GetTreasureBtnPos can then give the place where the button will appear; SetTreasureState(true,
// ...) shows it there.
void MainSceneFunUI::ShowBtn() {
    if (TreasureRoot) {
        TreasureRoot->transform()->SetAsLastSibling();
        TreasureRoot->SetActive(true);
    }
    SetActive(btnTreasure, false);
}

engine::Vector3 MainSceneFunUI::GetTreasureBtnPos() const {
    // Without a root the zero vector is returned, which a caller can't tell from a real position
    // at the origin.
    return TreasureRoot ? TreasureRoot->transform()->position() : engine::Vector3::zero();
}

// Stores the child names in their present order, the list SetActivitySort reads back at the next
// setup. The children are matched by name, so renaming one makes its saved place void.
void MainSceneFunUI::SaveActive(const engine::BoxArray*) {
    if (!rightArea) return;
    std::vector<std::string> names;
    auto area = rightArea->transform();
    for (int i = 0; i < area->childCount(); ++i) names.push_back(area->GetChild(i)->gameObject()->name());
    Player::PlayerControl::I().SaveActivityList(names);
}

void MainSceneFunUI::SetActivitySort() {
    if (!rightArea) return;
    auto area = rightArea->transform();
    // Each saved name is moved to the end in turn, which leaves the saved ones last and in saved
    // order, with unknown children in front. Children A, B, C, D with the saved list C, A become
    // A, B, D, C and then B, D, C, A.
    for (const std::string& name : Player::PlayerControl::I().GetActivityList()) {
        for (int i = 0; i < area->childCount(); ++i) {
            auto child = area->GetChild(i);
            if (child->gameObject()->name() == name) {
                child->SetAsLastSibling();
                // Moving a child shifts the indexes behind it, so the search stops here and starts
                // afresh for the next name.
                break;
            }
        }
    }
}

void MainSceneFunUI::SetReport() {
    auto& player = Player::PlayerControl::I();
    // The three ranks are reported just while PlayerControl says this is the first sign-in of the
    // day.
    if (!player.IsDayFirstSingIn()) return;
    auto& rank = RankListControl::I();
    auto report = [](const std::string& suffix, int32_t value, const std::string& logPrefix) {
        // The mapped rank becomes part of the event name, not its value: a gold rank mapped to 3
        // is reported as Day0_Rank_Progress_1_3.
        const std::string key = "Day0_Rank_Progress" + suffix + std::to_string(value);
        ReportManager::ReportEvent(key, 0, false);
        GameFrame::CLog::Log(logPrefix + suffix + std::to_string(value));
    };
    report("_1_", rank.GetMapping(rank.GetGoldRank(0), player.glods()), "每日首次登录上报:金币的排行Day0_Rank_Progress");
    report("_2_", rank.GetMapping(rank.GetStockRank(0), player.stock()), "每日首次登录上报:市值的排行Day0_Rank_Progress");
    report("_3_", rank.GetMapping(rank.GetCarRank(0), CarTypeControl::I().unLockCarTypeNumber()),
           "每日首次登录上报:车型数量的排行Day0_Rank_Progress");
}

// ---- task bar and cues ----

void MainSceneFunUI::Logic_TaskReshUI(const engine::BoxArray*) {
    auto task = TaskSystemControl::I().ActiveTask();
    if (!task) {
        SetActive(btnTaskInfoFa, false);
        return;
    }
    SetActive(btnTaskInfoFa, true);
    taskIsNew = true;
    std::string text = task->Des;
    if (task->taskState == TaskState::Active) {
        if (task->eTask() == ETask::Stock) {
            text += "<color=#FE422D>(" + GameFrame::BigNumExtension::BigToString(Player::PlayerControl::I().stock()) + "/" +
                    GameFrame::BigNumExtension::BigToString(task->TargetBigNum) + ")</color>";
        } else if (task->eTask() != ETask::ResearchState) {
            text += "<color=#FE422D>(" + std::to_string(task->progress) + "/" + std::to_string(task->TargetInt()) + ")</color>";
        }
    } else if (task->taskState == TaskState::Over) {
        ShowTaskEffect(true);
        taskIsNew = false;
        text += "<color=#32EC23>(" + Text(langComplete) + ")</color>";
        // Both counters restart together, so the flash schedule in Tick is measured from this
        // refresh.
        getTaskShowTime = 0;
        getTaskInterval = 0;
    }
    if (textTaskInfo) textTaskInfo->SetText(text);
    // An id of -1 means no running effect is shown. Testing it keeps repeated refreshes from
    // stacking effects, and the stored id is needed to close the one that is open.
    if (taskIsNew && taskRunningSerId == -1) {
        taskRunningSerId = ShowEffect(12013, btnTaskInfo, "UIWindow", 11);
    } else if (!taskIsNew && taskRunningSerId != -1) {
        CloseEffect(taskRunningSerId);
        taskRunningSerId = -1;
    }
}

void MainSceneFunUI::Tick() {
    if (disposed_) return;
    const float dt = engine::Time::deltaTime();
    if (!taskIsNew || IsOpen("MainPanelUI") || IsOpen("LoadingUI")) {
        taskWaveTime = 0;
    } else {
        taskWaveTime += dt;
        if (taskWaveTime > 10.0f) {
            taskWaveTime = 0;
            if (animator) taskIsNew = false;
        }
    }
    // The counters advance on the frame after timer passes 1, and timer goes back to zero, so a
    // step lasts slightly more than a second.
    if (timer > 1.0f) {
        timer = 0;
        ++getTaskShowTime;
        ++getTaskInterval;
        engine::BigInteger rate = StallGroup::I().efficient();
        // Formatting the big number and setting the text are spared while the rate stays the same.
        if (rate != effcoemtBig) {
            effcoemtBig = rate;
            effcientTxt = GameFrame::BigNumExtension::BigToString(rate);
            if (textProductRate) textProductRate->SetText(effcientTxt);
        }
        MsgDispatcher::SendMessageGetKey("Port_CollectionMoneyRefresh", engine::BoxArray{});
    }
    timer += dt;
    if (MainScreenClear()) {
        auto task = TaskSystemControl::I().ActiveTask();
        if (!task) return;
        // Flashes when the shown time is 5 and then whenever the interval reaches a multiple of
        // 10. The condition holds for every frame of such a step, and SetTaskFlash turns the
        // repeats away.
        if (task->taskState == TaskState::Over &&
            (getTaskShowTime == 5 || (getTaskInterval != 0 && getTaskInterval % 10 == 0))) {
            SetTaskFlash();
        }
        // Restarts the interval during step 7. It is 1 at step 8 and 10 at step 17, so the flashes
        // begin at steps 5, 17, 27 and so on while the scene stays clear.
        if (getTaskShowTime == 7) getTaskInterval = 0;
    } else {
        // Any covering window starts the schedule over, so the first flash comes five steps after
        // the scene is clear again.
        getTaskShowTime = 0;
        getTaskInterval = 0;
    }
}

// With true, plays the cue now or notes it in showTaskEffect if a window is in the way; with
// false, plays a noted cue and clears the note. Several finished tasks noted under one window
// therefore give a single cue. With no windows at all the request is dropped.
void MainSceneFunUI::ShowTaskEffect(bool isTask) {
    if (!isTask) {
        if (showTaskEffect) {
            ShowEffect(4, btnTaskInfo, "UIWindow", 11);
            showTaskEffect = false;
        }
        return;
    }
    auto ui = Windows();
    const int count = ui ? ui->GetWindowNum() : 0;
    if (count == 0) return;
    if (MainScreenClear()) {
        ShowEffect(4, btnTaskInfo, "UIWindow", 11);
    } else {
        showTaskEffect = true;
    }
}

void MainSceneFunUI::SetTaskFlash() {
    // No flash is started during another one, or while the guide window is open.
    if (isSetTaskFlash || IsOpen("GuideUI")) return;
    (void)FlashRoutine();
}

engine::Task<> MainSceneFunUI::FlashRoutine() {
    std::weak_ptr<MainSceneFunUI> weak = Self();
    {
        // The shared pointer lives in its own block so that it is released before the wait. Held
        // across it, it would keep the bar alive for those two seconds.
        auto self = weak.lock();
        self->isSetTaskFlash = true;
        ShowEffect(4, self->btnTaskInfo, "UIWindow", 11);
        SetActive(self->ImgFocus, true);
    }
    co_await engine::Delay(2.0f);
    auto self = weak.lock();
    // The bar may be released or just disposed by now, and in both cases its elements must be left
    // alone.
    if (!self || self->disposed_) co_return;
    SetActive(self->ImgFocus, false);
    self->isSetTaskFlash = false;
}

void MainSceneFunUI::btnTaskInfo_Click() {
    if (!canClickTask) return;
    if (Locked(Module::ModuleOpenConst::Task)) return;
    (void)TaskClickRoutine();
}

// Handles a press on the task bar: a finished task pays its reward, and an unfinished one sends
// the player to the matching guide. Clicks are then ignored for 0.8 seconds, so that a fast double
// press can't claim the next task as well.
engine::Task<> MainSceneFunUI::TaskClickRoutine() {
    std::weak_ptr<MainSceneFunUI> weak = Self();
    {
        auto self = weak.lock();
        if (self->animator) self->animator->SetEnabled(false);
        auto task = TaskSystemControl::I().ActiveTask();
        if (task && task->taskState == TaskState::Over) {
            self->canClickTask = false;
            self->getTaskShowTime = 0;
            self->getTaskInterval = 0;
            SetActive(self->ImgFocus, false);
            TaskSystemControl::I().ReceiveTaskReward();
            // The reward comes first, so the bar is redrawn from whichever task is active
            // afterwards.
            self->Logic_TaskReshUI();
            if (!GuideSystem::I().IsAllOver()) GuideClick(self->btnTaskInfo);
        } else if (task) {
            TaskGuide::SendTaskGuide(task->eTask());
        }
        self->ShowTaskGuideFocus();
        // Both branches hold further clicks for the wait below.
        self->canClickTask = false;
    }
    co_await engine::Delay(0.8f);
    // Only the weak pointer is used after the wait. If the bar has gone, there is no flag left to
    // restore.
    if (auto self = weak.lock()) self->canClickTask = true;
}

void MainSceneFunUI::ShowTaskGuideFocus() {
    auto task = TaskSystemControl::I().ActiveTask();
    if (!task || !btnTaskInfo) return;
    // The pointing mark is shown for the task with id 2 and hidden for others, so it has to be
    // refreshed whenever the active task may have changed.
    if (auto focus = btnTaskInfo->transform()->Find("ImgFocus_taskGuide")) focus->gameObject()->SetActive(task->id == 2);
}

void MainSceneFunUI::ShowCarShowFinger() { (void)CarShowFingerRoutine(); }

// Points a finger at stall 1 after a window closes, if CarShowControl has asked for it. The delay
// and three frames let the closing finish before the windows are counted. The routine then works
// through shared controls and never through the bar.
engine::Task<> MainSceneFunUI::CarShowFingerRoutine() {
    std::weak_ptr<MainSceneFunUI> weak = Self();
    co_await engine::Delay(0.5f);
    for (int i = 0; i < 3; ++i) co_await engine::Yield();
    if (weak.expired()) co_return;
    auto ui = Windows();
    if (!ui) co_return;
    const int n = static_cast<int>(ui->UIList().size());
    auto sell = ui->GetUI<SellUI>();
    // Counts the entries of UIList, not GetWindowNum, so the limits are 2 and 3 here and not the 1
    // and 2 of MainScreenClear.
    const bool clear = n == 2 || (n == 3 && sell && !sell->isVisible());
    if (!clear || !CarShowControl::I().showFinger) co_return;
    auto& stalls = StallGroup::I().stallMonoDic;
    auto it = stalls.find(1);
    if (it == stalls.end() || !it->second) co_return;
    auto utility = ui->Show<UtilityUI>();
    if (!utility) co_return;
    co_await utility->Await();
    // The finger window may have lost its view during the wait.
    if (!utility->viewObject) co_return;
    (void)utility->PosFingerAnima(StallUiPoint(1), true);
    // Cleared just after the finger has been placed. The earlier exits leave the request standing,
    // so the next closed window tries again.
    CarShowControl::I().showFinger = false;
}

// Puts the glow effects on the side buttons. It runs from OpenLater and not from
// InitializeComponent, when the elements have already been looked up.
void MainSceneFunUI::ShowRightAreaEffect() {
    const std::pair<int, engine::Ref<engine::GameObject>> glows[] = {
        {12006, btnGlobalTravel}, {12005, btnDayReward}, {12007, btnGoldSupply}, {12008, btnTreasure}};
    for (const auto& [id, element] : glows) ShowEffect(id, element, "UIWindow", 11, engine::Vector3::one());
    ShowEffect(15004, btnAddupLogin);
}

}  // namespace Proj_Gearloft::UI

REFLECT_DEFINE(::Proj_Gearloft::UI::MainSceneFunUI)
