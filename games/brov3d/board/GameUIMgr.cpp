/*
 * Steers play from the end of one attempt to the next. GameOverOpenUI takes the result: a pass
 * moves the level on and pays coins, a fail leads to the revive or fail window. The ToOpenUI
 * methods then act on the choice that follows and, where the attempt is over, clear the revive
 * flag. TempLevel is shared by rewards, reports and progress, so the order in which it is read and
 * moved matters. OnInit must run first, because it copies the settings and loads the tip template
 * that later calls rely on.
 */
#include "games/brov3d/board/GameUIMgr.h"

#include <algorithm>

#include "engine/cs/Math.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/kernel/time/TimeModule.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/audio/VoiceType.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/board/TipUI.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/ReportManager.h"
#include "sdk/widgets/SDKExtension.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;

namespace {

std::shared_ptr<GameFrame::UIModule> UI() { return GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

engine::Color Yellow() { return engine::Color::yellow(); }

}  // namespace

void GameUIMgr::OnInit() {
    // Guide targets are lifted onto this sorting layer above the guide's overlay.
    engine::SortingLayer::Add("UIAlert");
    // A stored volume of 0.1 or less counts as switched off, so the switch starts off even if the
    // volume is not exactly zero.
    IsVoice = GameFrame::GlobalData::SoundGameVolume() > 0.1f;
    IsVibration = GameFrame::GlobalData::Vibration() == 1;
    if (auto resources = GameFrameEntry::HaveModule<GameFrame::ResourcesModule>()) {
        // The load may finish after this manager is gone; the weak pointer lets the callback
        // notice that instead of keeping the manager alive.
        std::weak_ptr<GameUIMgr> weak = Shared();
        // The tip template lies with the window views.
        resources->LoadPrefab(GameFrame::UIModule::ViewAssetPath(tipsPrePath), [weak](std::shared_ptr<GameFrame::ResourcesInfo> info) {
            auto self = weak.lock();
            if (!self || !info) return;
            auto go = info->Instantiate();
            if (!go) return;
            // The template stays inactive and outlives scene changes; what the player sees are
            // clones that ShowTip activates. Until this callback has run, TakeTip has nothing to
            // clone and a tip request shows nothing.
            go->SetActive(false);
            engine::Object::DontDestroyOnLoad(go);
            self->TipPre = go;
        });
    }
    if (auto ui = UI()) TipParent = ui->_GetUINode("UIMessage");
    const SettingConfig& row = ConfigMgr::Instance().settingConfig;
    GameBoxCoinCount = row.GameBoxVideoCoinNum;
    GameBoxPropCount = row.GameBoxVideoPropNum;
    mGameBoxCD = row.GameBoxCD;
    MaxCatCoinCount = row.GameCatBankMaxCoinCount;
    WithDrawBankCoinVideoCount = row.CatBankVideoCount;
    mAddCoinPercent = row.CatBankAddCoinPercent;
    mAddCoinRange = row.CatBankAddCoinRange;
    // Comes after the settings so that the saved level is clamped and shown as soon as the manager
    // is ready.
    SetTempLevel(PlayerDataCtr::I().LevelId());
}

void GameUIMgr::OnDispose() {
    for (auto& tip : tipUIPools) {
        if (tip) engine::Object::Destroy(tip);
    }
    tipUIPools.clear();
    if (TipPre) engine::Object::Destroy(TipPre);
    TipPre = {};
    // A negative id means no cooldown was ever started, so there is no timer to remove.
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>(); timers && mGameBoxCdTimer >= 0)
        timers->RemoveVorixTimer(mGameBoxCdTimer);
    mGameBoxCdTimer = -1;
    gameui.reset();
    ClearInstance();
}

void GameUIMgr::SetTempLevel(int value) {
    TempLevel = value;
    RecheackTempLevel();
    // Uses the clamped TempLevel, not the raw argument, so the shown chapter and level match what
    // will be played.
    ChapterAndLevelCtr::I().UpdateShowChapterAndLevel(TempLevel);
}

void GameUIMgr::RecheackTempLevel() {
    int sum = ChapterAndLevelCtr::I().LevelSum;
    // A sum of 0 means there is no known last level, so no upper clamp is applied. With 50 levels,
    // 51 becomes 50.
    if (sum > 0 && sum < TempLevel) TempLevel = sum;
    // Levels are numbered from 1; a saved 0 or less plays the first level.
    if (TempLevel < 1) TempLevel = 1;
}

// The reward grows by 3 coins about every 20 levels. Level 1 gives 1.05, rounded to 1, so 1 * 3 +
// 12 = 15 coins; level 40 gives 3, so 21 coins.
int GameUIMgr::LevelCoinOf(int level) {
    float steps = static_cast<float>(level) / 20.0f + 1.0f;
    return static_cast<int>(engine::cs::Round(static_cast<double>(steps))) * 3 + 12;
}

void GameUIMgr::CalculateLevelCoin() { levelCoin = LevelCoinOf(TempLevel); }

// Returns the cached window, but looks it up again once its view object is gone. The result can be
// null, so callers test it before use.
std::shared_ptr<Brov3D_GameUI> GameUIMgr::GameUI() {
    if (!gameui || !gameui->viewObject) gameui = Brov3D_GameUI::Find();
    return gameui;
}

// The first fail of an attempt may offer a revive; a second fail, or a first one with no video
// ready, goes straight to the fail window. failCount also counts the fails that lead to a revive
// offer.
void GameUIMgr::GameOverOpenUI(int pass) {
    auto ui = UI();
    int stars = GameStarCtr::I().LevelStarCount;
    auto& player = PlayerDataCtr::I();
    if (pass != 0) {
        ++passCount;
        // Report and coins both read TempLevel, so they must come before SetTempLevel moves it to
        // the next level.
        ReportGameSuccess(TempLevel, stars);
        CalculateLevelCoin();
        int passed = TempLevel;
        player.UpdateLevelStar(passed, stars);
        SetTempLevel(passed + 1);
        // Saved progress moves only when the newest level was passed. With level 7 saved, passing
        // 7 makes TempLevel 8 and 7 < 8 advances the save; replaying 3 makes it 4 and the save
        // stays. On the last level the clamp keeps TempLevel in place, so nothing is added.
        if (player.LevelId() < TempLevel) {
            player.AddLevel(true);
            SetTempLevel(player.LevelId());
        }
        PropsMgr::I().UnlockProp();
        // Read before the payment below, because the pass window is given this older balance.
        int64_t coinsBefore = player.CoinNum();
        NoteWindow("Brov3D_PassUI");
        if (ui) ui->Open(BrovWindows::NameSpace, "Brov3D_PassUI", {static_cast<int>(coinsBefore), passed});
        // Paid once here; the window shows the balance from before and flies the difference in.
        player.AddOrSubCoin(levelCoin, true);
        return;
    }
    ++failCount;
    // True here means the revive of this attempt has already been offered, so this fail is final
    // and gets reported.
    if (hasRevive_) {
        ReportGameFail(TempLevel, stars);
        OpenFailWindow();
        return;
    }
    // Set before the video check, so the offer counts as used even when no video is ready. The
    // fail is not reported yet if the revive window opens; ReviveUIToOpenUI does that when the
    // offer is declined.
    hasRevive_ = true;
    if (GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::VideoIsReady)) {
        NoteWindow("Brov3D_ReviveUI");
        if (ui) ui->Open(BrovWindows::NameSpace, "Brov3D_ReviveUI");
        return;
    }
    ReportGameFail(TempLevel, stars);
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->TrackVideo(1);
    OpenFailWindow();
}

void GameUIMgr::NoteWindow(const std::string& name) {
    if (listener) listener->WindowOpened(name);
}

// The listener is told even when there is no UIModule to open the window.
void GameUIMgr::OpenFailWindow() {
    NoteWindow("Brov3D_FailUI");
    if (auto ui = UI()) ui->Open(BrovWindows::NameSpace, "Brov3D_FailUI");
}

// Goes back to the start screen through a hook rather than by opening a window here, then sets the
// reported game model to None.
void GameUIMgr::OpenStartWindow() {
    if (UI()) GameHooks::startUIReturn();
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::None);
}

// The level argument is ignored, since GameOverOpenUI has already moved TempLevel. Without home,
// only the revive flag is cleared.
void GameUIMgr::PassUIToOpenUI(int, bool home) {
    hasRevive_ = false;
    if (home) OpenStartWindow();
}

void GameUIMgr::FailUIToOpenUI(bool home) {
    hasRevive_ = false;
    if (home) OpenStartWindow();
}

void GameUIMgr::ReviveUIToOpenUI(bool revive) {
    // An accepted revive leaves hasRevive_ set, so the next fail of the same attempt ends in the
    // fail window.
    if (revive) return;
    ReportGameFail(TempLevel, GameStarCtr::I().LevelStarCount);
    OpenFailWindow();
    hasRevive_ = false;
}

// Home wins when both flags are set; with neither, nothing happens and the attempt keeps its
// revive state.
void GameUIMgr::PauseUIToOpenUI(bool home, bool skin) {
    if (home) {
        // The attempt is over: the next level's first failure offers its revive again.
        hasRevive_ = false;
        OpenStartWindow();
        return;
    }
    if (skin) {
        NoteWindow("Brov3D_SkinUI");
        if (auto ui = UI()) ui->Open("Proj_Brov3D.Game", "Brov3D_SkinUI");
    }
}

void GameUIMgr::PassQuickModeOpenUI() {
    auto& quick = QuickModeMgr::I();
    quick.EndQuickModeTimer();
    // The purse is paid once per run, however often the run is reported ended.
    quick.PayQuickModeCoin();
    NoteWindow("Brov3D_QuickModeSettleUI");
    if (auto ui = UI()) ui->Open("Proj_Brov3D.Game", "Brov3D_QuickModeSettleUI", {quick.QuickModeCoin, 3});
}

void GameUIMgr::QuickModeSettleToOpenUI() { QuickModeMgr::I().EndQuickMode(); }

// Leaves a quick run early: the timer stops and the board is cleared before the mode ends, with no
// payment and no settle window.
void GameUIMgr::BreakQuitQuickMode() {
    QuickModeMgr::I().EndQuickModeTimer();
    LevelMgr::I().PassAndUnSpawnItems();
    QuickModeMgr::I().EndQuickMode();
}

// Reuses the oldest pooled tip and drops pooled entries whose object no longer exists. A new clone
// is made only when the pool runs dry, and the result is empty if the template or its parent is
// missing.
engine::Ref<engine::GameObject> GameUIMgr::TakeTip() {
    while (!tipUIPools.empty()) {
        auto tip = tipUIPools.front();
        tipUIPools.erase(tipUIPools.begin());
        if (tip) return tip;
    }
    if (!TipPre || !TipParent) return {};
    auto tip = engine::GameObject::Instantiate(TipPre, TipParent, false);
    tip->transform()->SetLocalPosition(engine::Vector3::zero());
    return tip;
}

void GameUIMgr::ShowTip(const std::string& tipKey) {
    // Told before a tip is taken, so the listener hears of requests that end up showing nothing.
    if (listener) listener->TipShown(tipKey);
    auto tip = TakeTip();
    if (!tip) return;
    tip->SetActive(true);
    if (auto widget = tip->GetComponent<TipUI>()) widget->SetTip(tipKey);
}

void GameUIMgr::ShowFormartTip(const std::string& text) {
    if (listener) listener->TipShown(text);
    auto tip = TakeTip();
    if (!tip) return;
    tip->SetActive(true);
    if (auto widget = tip->GetComponent<TipUI>()) widget->SetStrTip(text);
}

void GameUIMgr::UnSpawnTip(const engine::Ref<engine::GameObject>& go) {
    if (!go) return;
    // Refusing duplicates matters: an object pooled twice would be handed out for two tips at
    // once.
    if (std::find(tipUIPools.begin(), tipUIPools.end(), go) == tipUIPools.end()) tipUIPools.push_back(go);
}

void GameUIMgr::PlayVoice(int audioId) {
    // Unlike tips, a muted sound is not passed to the listener either.
    if (!IsVoice) return;
    if (listener) listener->VoicePlayed(audioId);
    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {audioId});
}

void GameUIMgr::PlayVibration(int level) {
    if (!IsVibration) return;
    CLog::Log("振动:", GameFrame::GlobalData::Vibration());
    GameFrame::SDKToolManager::VibrateStatic_Override(500, level);
}

void GameUIMgr::SwitchVoice() {
    bool wasOn = IsVoice;
    IsVoice = !IsVoice;
    // Both volumes follow the new state: switching off gives 0 and 0, switching on gives 1 and 1.
    // Switching on thus sets full volume, whatever it was before. Both values are stored before
    // either message goes out, so receivers can read them.
    float sound = wasOn ? 0.0f : 1.0f;
    float music = IsVoice ? 1.0f : 0.0f;
    GameFrame::GlobalData::SetSoundGameVolume(sound);
    GameFrame::GlobalData::SetMusicGameVolume(music);
    GameFrame::MsgDispatcher::SendMessage("GlobalVolumeChange", {GameFrame::VoiceType::Music, music});
    GameFrame::MsgDispatcher::SendMessage("GlobalVolumeChange", {GameFrame::VoiceType::Sound, sound});
}

void GameUIMgr::SwitchVibration() {
    IsVibration = !IsVibration;
    GameFrame::GlobalData::SetVibration(IsVibration ? 1 : 0);
}

void GameUIMgr::GameViewLoseFocus() {
    ADCtr::I().HideBannerAD();
    auto& star = GameStarCtr::I();
    // Pauses the star progress only while the star mode is running; GameViewFocusOn tests the same
    // two flags to resume it.
    if (star.ModelEnable && star.mEnable) star.mStarProgressPause = true;
}

void GameUIMgr::GameViewFocusOn() {
    ADCtr::I().ShowBannerAD();
    auto& star = GameStarCtr::I();
    if (star.ModelEnable && star.mEnable) star.mStarProgressPause = false;
}

void GameUIMgr::StartGameBoxCD() {
    if (auto window = GameUI()) window->SetBoxClickState(false);
    auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    if (!timers) {
        CLog::LogByColor(Yellow(), "没有TimeModule，礼盒冷却无法计时");
        return;
    }
    std::weak_ptr<GameUIMgr> weak = Shared();
    // Unscaled engine time: a clock moved on the device neither shortens nor lengthens it.
    mGameBoxCdTimer = timers->AddVorixTimer(static_cast<float>(mGameBoxCD), false, engine::Action<>([weak] {
                                                if (auto self = weak.lock()) self->EndGameBoxCD();
                                            }));
}

void GameUIMgr::EndGameBoxCD() {
    // The window is fetched again here, since it may have been replaced during the cooldown.
    if (auto window = GameUI()) window->SetBoxClickState(true);
}

GameProps GameUIMgr::GetRandomGameViewBoxProp() {
    int index = GameFrame::RandomHelper::Random(0, static_cast<int>(randomProps.size()) - 1);
    return randomProps[static_cast<size_t>(index)];
}

// Returns true only when coins were saved, and SaveCoin is this call's amount only then; the early
// exits leave an older value in it.
bool GameUIMgr::CheckAndAddCatBankCoin() {
    auto& player = PlayerDataCtr::I();
    int bank = player.CatBankCoin();
    if (bank >= MaxCatCoinCount) return false;
    // Draws below the percentage go on: with 30, the values 0 to 29 pass and 30 to 99 stop.
    if (GameFrame::RandomHelper::Random(0, 99) >= mAddCoinPercent) return false;
    if (mAddCoinRange.empty()) {
        CLog::LogByColor(Yellow(), "猫存钱罐金币范围为空");
        return false;
    }
    int low = mAddCoinRange[0];
    // A single entry gives a fixed amount. The min and max below accept the two bounds in either
    // order.
    int high = mAddCoinRange.size() > 1 ? mAddCoinRange[1] : low;
    SaveCoin = GameFrame::RandomHelper::Random(std::min(low, high), std::max(low, high));
    // Trims the draw to the room left: with 95 in the bank, a maximum of 100 and a draw of 8, only
    // 5 is saved.
    if (bank + SaveCoin > MaxCatCoinCount) SaveCoin = MaxCatCoinCount - bank;
    if (SaveCoin <= 0) return false;
    player.SaveCatBankCoin(SaveCoin);
    return true;
}

void GameUIMgr::RefreshGameUICatBankCoinCount() {
    if (auto window = GameUI()) window->RefreshCatBankCoin();
}

engine::Ref<engine::Transform> GameUIMgr::GetEliminateNode() {
    auto window = GameUI();
    return window ? window->NodeEliminateEffect() : engine::Ref<engine::Transform>();
}

engine::Vector3 GameUIMgr::GetBlockPos(int index) {
    auto window = GameUI();
    // Without a window the zero vector is returned, which a caller cannot tell from a real
    // position at the origin.
    return window ? window->GetBlockItemUIPos(index) : engine::Vector3::zero();
}

void GameUIMgr::ReportGameStart(int level) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_start>(true, false);
    record->mode_level = level;
    reports->NewReportGameStart(record, record->mode_level);
}

void GameUIMgr::ReportGameSuccess(int level, int score) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_complete>(true, false);
    record->mode_level = level;
    record->mode_level_score = score;
    // Passes the member TempLevel beside the record's own level, so the two agree only if this
    // runs before the level moves on.
    reports->NewReportGameComplete(record, TempLevel);
}

void GameUIMgr::ReportGameFail(int level, int score) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_fail>(true, false);
    record->mode_level = level;
    record->mode_level_score = score;
    reports->NewReportGameFail(record, record->mode_level);
}

void GameUIMgr::ReportGameQuit(int level) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_quit>(true, false);
    record->mode_level = level;
    // The star count is read here, so a quit must be reported before the count is reset.
    record->mode_level_score = GameStarCtr::I().LevelStarCount;
    reports->NewReportGameQuit(record);
}

}  // namespace Proj_Brov3D
