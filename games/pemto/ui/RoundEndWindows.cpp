/*
 * Runs the three windows that interrupt or end a round: a revive offer against a countdown, the
 * score settlement opened when that offer is skipped, and the prize boxes for a passed level or a
 * merge. Each window starts a loading coroutine in Awake that waits two frames, then places its
 * mask and effects relative to the window's own canvas order. Loading coroutines and video
 * callbacks can outlive a window, so they hold weak pointers and check them before touching it.
 * One flag per window (closing, rewardTaken or revived) is set by the first accepted outcome, so
 * that later taps and video results pay nothing more.
 */
#include "games/pemto/ui/RoundEndWindows.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/RewardWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/SkinUI.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/AdsManager.h"

namespace Proj_pemto::UI::MainMenu {

using engine::Ref;
using GameFrame::UIExtension;

namespace {

std::shared_ptr<GameFrame::EffectModule> Effects() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
}

// Returns a handle for CloseEffect, or 0 when the effect module or the parent is absent. Callers
// store the result unchecked, because 0 counts as "nothing to close".
int ShowEffect(int id, const Ref<engine::GameObject>& parent, const std::string& layer, int order) {
    auto fx = Effects();
    if (!fx || !parent) return 0;
    return fx->Show(id, engine::Vector3(0, 0, 0), parent->transform(), engine::SortingLayer::NameToID(layer), order);
}

// Takes the handle by reference and zeroes it, so closing the same effect from two paths, such as
// btnHome_Click and then CloseUI, reaches the module once.
void CloseEffect(int& handle) {
    if (handle != 0)
        if (auto fx = Effects()) fx->Close(handle);
    handle = 0;
}

void CloseSkinWindow() {
    if (auto ui = Windows(); ui && ui->GetUI<SkinUI>()) ui->Close<SkinUI>();
}

void Relive() {
    if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Relive();
}

void NewGame() {
    if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ReStart(false);
}

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

}  // namespace

GameSettleUI::GameSettleUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void GameSettleUI::InitializeComponent() {
    using namespace engine::UI;
    imgLight = Get("imgLight");
    imgMask = Get("imgMask");
    obj = Get("obj");
    imgGoldBg = Get<Image>("imgGoldBg");
    texGold = Get<Text>("texGold");
    texScore = Get<Text>("texScore");
    InformationFlowRoot = Get<Image>("InformationFlowRoot");
    btnHome = Get<Button>("btnHome");
    btnShare = Get<Button>("btnShare");
    btnReStart = Get<Button>("btnReStart");
    btnADGetGold = Get<GameFrame::UIVideoBtn>("btnADGetGold");
    texGoldNum = Get<Text>("texGoldNum");
    imgGoldIcon = Get<Image>("imgGoldIcon");
    imgGoldIcon_Top = Get<Image>("imgGoldIcon_Top");
    btnADRelive = Get<GameFrame::UIVideoBtn>("btnADRelive");
    texScoreBest = Get<Text>("texScoreBest");
    objNoRelive = Get<Image>("objNoRelive");
    objBrakeBest = Get("objBrakeBest");
    imgTitle = Get<Image>("imgTitle");
    textTitle = Get<Text>("textTitle");
}

// The order matters here: isBrakeBestScore must be set before LoadEffect picks its effect and
// Refresh its title, and EvaluateAndInsertAd must run before OpenLater reads inShowEvaluate.
void GameSettleUI::Awake() {
    auto mgr = Player::PlayerControl::I().playerMgr;
    inShowEvaluate = false;
    isBrakeBestScore = mgr && mgr->IsBreakHighestScore();
    GameFrame::CLog::Log("上报: 游戏结束: ");
    BallTask::BallTaskControl::I().StopTask();
    CloseSkinWindow();
    PlaySound(1006);
    // The coroutine runs on the UpdateManager, not on this window, so closing the window does not
    // by itself end it. That is why LoadEffect tests for a closed window after its waits.
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(LoadEffect());
    EvaluateAndInsertAd();
    SelfDefine::RefreshCoinIcon(imgGoldIcon);
    SelfDefine::RefreshCoinIcon(imgGoldIcon_Top);
    if (auto ui = Windows())
        if (auto main = ui->GetUI<MainFunUI>()) main->setLayer(engine::SortingLayer::NameToID("Top"));
    // A video result may arrive after the window is gone. The weak pointer turns such a late
    // callback into a no-op instead of a call on a destroyed object.
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnADRelive) btnADRelive->AddVideoPlayCallBack([weak](bool over) {
        if (auto self = std::dynamic_pointer_cast<GameSettleUI>(weak.lock())) self->btnADRelive_CallBack(over);
    });
}

// Shows either the rating prompt or an interstitial, not both. With GameOverCount at 2 the player
// gets the ad; at 3, if not yet marked as evaluated, the mark is stored and the prompt appears.
// Once marked, later rounds take the ad branch again. A null playerMgr also leads to the ad.
void GameSettleUI::EvaluateAndInsertAd() {
    auto mgr = Player::PlayerControl::I().playerMgr;
    if (!mgr || mgr->IsEvaluate() || Record().GameOverCount < 3) {
        inShowEvaluate = false;
        if (auto ads = GameFrame::AdsManager::Instance()) ads->ShowInterst();
        return;
    }
    mgr->SetIsEvaluate(true);
    GameFrame::AppUserManager::ShowEvaluate_M();
    inShowEvaluate = true;
}

void GameSettleUI::Refresh() {
    const auto& d = Record();
    SetText(texGoldNum, std::to_string(Settings().gameSettle_adGold));
    SetText(texGold, std::to_string(d.gold));
    SetText(texScore, LangText(lang_score) + " " + std::to_string(d.score));
    if (isBrakeBestScore) {
        UIExtension::SetSprite(imgTitle, icon_break_score, "PublickBK", false);
        SetText(textTitle, LangText(lang_break_score));
        Show(objBrakeBest, true);
    } else {
        UIExtension::SetSprite(imgTitle, icon_NoBrake_Score, "PublickIcon", false);
        SetText(textTitle, LangText(lang_NoBrake_Score));
        SetText(texScoreBest, LangFormat("GameSettle.BsetScore", d.highestScore));
        Show(texScoreBest, true);
    }
    // The restart button stays hidden while the revive video is offered. The same restart action
    // is also bound to objNoRelive, which LoadEffect reveals later.
    Show(btnReStart, false);
    Show(btnADRelive, true);
}

engine::Routine GameSettleUI::LoadEffect() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (weak.expired() || closing) co_return;
    // The offsets stack the layers behind the window: with a canvas order of 10, the mask is drawn
    // at 8 and the light effect at 9. Changing one offset alone can put the light behind the mask
    // or over the content.
    const int a = CanvasOrder(viewObject);
    SortOwnCanvas(imgMask, "UIWindow", a - 2);
    effect_ui_id = ShowEffect(isBrakeBestScore ? 4001 : 4002, imgLight, "UIWindow", a - 1);
    // The way past the revive offer is hidden for three seconds, leaving the video button as the
    // prominent choice. The window may close during that wait, so the check is repeated before
    // showing it.
    Show(objNoRelive, false);
    co_await engine::WaitForSeconds{3.0f};
    if (weak.expired() || closing) co_return;
    if (objNoRelive) Show(objNoRelive, true);
}

void GameSettleUI::OpenLater() {
    BaseUI::OpenLater();
    if (btnHome) UIExtension::AddClick(btnHome, [this] { btnHome_Click(); });
    if (btnShare) UIExtension::AddClick(btnShare, [this] { btnShare_Click(); });
    auto restart = [this] {
        if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(btnReStart_Click());
    };
    if (btnReStart) UIExtension::AddClick(btnReStart, restart);
    if (objNoRelive) UIExtension::AddClick(objNoRelive->gameObject(), restart);
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnADGetGold) btnADGetGold->AddVideoPlayCallBack([weak](bool over) {
        if (auto self = std::dynamic_pointer_cast<GameSettleUI>(weak.lock())) self->btnADGetGold_VideoCallBack(over);
    });
    // The feed ad is left out while the rating prompt is up, so the two do not compete for the
    // screen.
    if (!inShowEvaluate)
        if (auto ads = GameFrame::AdsManager::Instance(); ads && InformationFlowRoot)
            informationFlow = ads->ShowInformationFlow(InformationFlowRoot->rectTransform());
}

// Each result pays at most once: a closing window ignores further callbacks.
void GameSettleUI::btnADRelive_CallBack(bool isOver) {
    if (!isOver || closing) return;
    closing = true;
    Relive();
    CloseUI();
}

// Pays the same gameSettle_adGold value that Refresh prints on the button, so the label and the
// payout agree. An unfinished video changes nothing and leaves the window open for another try.
void GameSettleUI::btnADGetGold_VideoCallBack(bool isOver) {
    if (!isOver || closing) return;
    closing = true;
    Player::PlayerControl::I().AddGold(Settings().gameSettle_adGold);
    NewGame();
    CloseUI();
}

// Either offers the start props first or begins a new game at once, depending on the process
// switch. Only the second branch calls NewGame here; in the first, this window just waits for the
// prop window and then closes.
engine::Routine GameSettleUI::btnReStart_Click() {
    if (closing) co_return;
    // The strong reference keeps the window alive across the co_await below, since members are
    // used again after it resumes.
    std::shared_ptr<GameFrame::BaseUI> keep = shared_from_this();
    PlaySound(1001);
    if (Process::ProcessControl::I().ABProcess_IsHaveStartProp()) {
        // Set before waiting, not after, so that a second tap on restart or a video finishing
        // while the prop window is open is ignored.
        closing = true;
        if (auto ui = Windows()) {
            if (auto prop = ui->Show<OpenPropUI>()) {
                co_await prop->Await();
                prop->SetVisible(true);
            }
        }
        CloseUI();
    } else {
        closing = true;
        NewGame();
        CloseUI();
    }
}

void GameSettleUI::btnHome_Click() {
    PlaySound(1002);
    NewGame();
    CloseEffect(effect_ui_id);
    GameFrame::GameFrameEntry::BackToGameGameMenu();
}

void GameSettleUI::btnShare_Click() {
    PlaySound(1001);
    GameFrame::AppUserManager::ShowShare(LangText("TQ.Share.Title"), "");
}

void GameSettleUI::CloseUI() {
    closing = true;
    CloseEffect(effect_ui_id);
    CloseSelf();
}

void GameSettleUI::CloseBefore() {
    BaseUI::CloseBefore();
    closing = true;
    // Drops the reference that LoadEffect tests before its last step, so the delayed reveal finds
    // nothing to show on a closing window.
    objNoRelive.Reset();
    if (auto ads = GameFrame::AdsManager::Instance()) ads->RemoveInformationFlow(informationFlow);
    // Undoes the layer change made in Awake. The main window was raised to "Top" while the
    // settlement was open and has to return to "UIWindow" here, whichever way the window closes.
    if (auto ui = Windows())
        if (auto main = ui->GetUI<MainFunUI>()) main->setLayer(engine::SortingLayer::NameToID("UIWindow"));
}

PassLevelUI::PassLevelUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void PassLevelUI::InitializeComponent() {
    using namespace engine::UI;
    imgLight = Get<Image>("imgLight");
    imgMask = Get("imgMask");
    textGold = Get<Text>("textGold");
    textPassGold = Get<Text>("textPassGold");
    textLevel = Get<Text>("textLevel");
    textScore = Get<Text>("textScore");
    imgBox1 = Get<Image>("imgBox1");
    imgBox2 = Get<Image>("imgBox2");
    imgBox3 = Get<Image>("imgBox3");
    textScoreTitle = Get<Text>("textScoreTitle");
    textTitle = Get("textTitle");
    objLevelInfo = Get("objLevelInfo");
    objBallInfo = Get("objBallInfo");
    imgBall = Get<RawImage>("imgBall");
    textCompound = Get<Text>("textCompound");
}

// Argument 0 selects the content: 0 or 1 for a passed level, 2 for a merge, in which case argument
// 1 is the ball row to show. The level counter is taken as already advanced, hence the minus one:
// with LevelId at 5, level 4 is reported.
void PassLevelUI::Awake() {
    ReportManager::ReportEvent(std::string(ReportKey::Day0_Levelup_open_n) + std::to_string(LevelControl::I().LevelId() - 1), 0,
                               false);
    RewardType = GetArg<int>(0);
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(LoadEffect());
}

engine::Routine PassLevelUI::LoadEffect() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (imgMask)
        if (auto image = imgMask->GetComponent<engine::UI::Image>())
            engine::Tween::ColorTo(image, engine::Color(0, 0, 0, 0.85f), 0.5f);
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (weak.expired() || m_isDispose) co_return;
    // With a canvas order of 10, the mask sits at 8, the light and one effect of each box at 9,
    // and the other box effect at 19, in front of the window's content. Absent images are skipped,
    // and their handles are not stored.
    const int d = CanvasOrder(viewObject);
    SortOwnCanvas(imgMask, "UIWindow", d - 2);
    if (imgLight) effect_ui_id.push_back(ShowEffect(4001, imgLight->gameObject(), "UIWindow", d - 1));
    for (const auto& box : {imgBox1, imgBox2, imgBox3}) {
        if (!box) continue;
        effect_ui_id.push_back(ShowEffect(4005, box->gameObject(), "UIWindow", d + 9));
        effect_ui_id.push_back(ShowEffect(4004, box->gameObject(), "UIWindow", d - 1));
    }
    // The content object is activated only after this pause, which matches the half-second mask
    // fade. Init follows the activation, so the boxes cannot be tapped before the window is filled
    // in.
    co_await engine::WaitForSeconds{0.5f};
    if (weak.expired() || m_isDispose) co_return;
    if (viewObject)
        if (auto content = viewObject->transform()->Find("obj")) content->gameObject()->SetActive(true);
    Init();
}

void PassLevelUI::Init() {
    CloseSkinWindow();
    PlaySound(1009);
    for (const auto& box : {imgBox1, imgBox2, imgBox3})
        if (box) UIExtension::AddClick(box->gameObject(), [this] { GetReward(); });
    auto& cfg = ConfigMgr::Instance();
    // Falls back to the first configured level when the previous one has no row. With an empty
    // table passLevel stays null, and the users below substitute id 0. The pointer is borrowed
    // from the configuration, so it must not be deleted here.
    passLevel = cfg.Level(LevelControl::I().LevelId() - 1);
    if (!passLevel && !cfg.dicLevel.empty()) passLevel = cfg.dicLevel.begin()->second.get();
    const auto& d = Record();
    SetText(textScore, std::to_string(d.score));
    SetText(textGold, std::to_string(d.gold));
    SetText(textLevel, std::to_string(passLevel ? passLevel->id : 0));
    InitRewardType();
}

// Switches between the level panel and the ball panel and fills in the visible one. Both cases
// keep their highlight effect in effect_newScore_id, so CloseUI needs no knowledge of which was
// shown. An unknown ball row gives an empty caption and leaves the picture as it was.
void PassLevelUI::InitRewardType() {
    auto titleText = ChildText(textTitle);
    if (RewardType == 0 || RewardType == 1) {
        SetText(titleText, LangText(lang_PassLevel));
        Show(objLevelInfo, true);
        Show(objBallInfo, false);
        auto mgr = Player::PlayerControl::I().playerMgr;
        if (mgr && mgr->IsBreakHighestScore()) {
            SetText(textScoreTitle, LangText(lang_break_score));
            if (auto fx = Effects(); fx && textScoreTitle && textScoreTitle->transform()->parent())
                effect_newScore_id = fx->Show(4021, textScoreTitle->transform()->parent());
        } else {
            SetText(textScoreTitle, LangText(lang_score));
        }
    } else if (RewardType == 2) {
        const BallPointConfig* row = ConfigMgr::Instance().BallPoint(GetArg<int>(1));
        SetText(titleText, LangText(lang_CompoundReward));
        SetText(textCompound, row ? row->point : "");
        if (auto fx = Effects(); fx && textCompound && textCompound->transform()->parent())
            effect_newScore_id = fx->Show(4021, textCompound->transform()->parent());
        Show(objLevelInfo, false);
        Show(objBallInfo, true);
        if (imgBall && UIcameraMono::I && row) imgBall->renderTexture = UIcameraMono::I->GetCompoundImg(row->id);
    }
}

// The box tapped makes no difference: all three lead here and pass on the same level id. The
// reward itself is handled by RewardUI, which is opened before this window closes.
void PassLevelUI::GetReward() {
    // Several boxes, or a box tapped again, open the reward window once.
    if (rewardTaken) return;
    rewardTaken = true;
    ReportManager::ReportEvent(std::string(ReportKey::Day0_Levelup_click_n) + std::to_string(LevelControl::I().LevelId() - 1),
                               0, false);
    PlaySound(1001);
    if (auto ui = Windows()) ui->Show<RewardUI>({engine::Box(passLevel ? passLevel->id : 0)});
    CloseUI();
}

void PassLevelUI::CloseUI() {
    for (int& handle : effect_ui_id) CloseEffect(handle);
    effect_ui_id.clear();
    CloseEffect(effect_newScore_id);
    CloseSelf();
}

// Ends the merge picture that InitRewardType may have requested from the shared UI camera. It runs
// for every reward type, not just merges.
void PassLevelUI::Dispose() {
    if (UIcameraMono::I) UIcameraMono::I->CloseCompound();
    BaseUI::Dispose();
}

RescueUI::RescueUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void RescueUI::InitializeComponent() {
    using namespace engine::UI;
    imgMask = Get("imgMask");
    obj = Get("obj");
    // The class has a member named Image, which hides the type of that name inside its methods.
    // The type therefore has to be written with its full namespace throughout this function.
    imgSkip = Get<engine::UI::Image>("imgSkip");
    Image = Get<engine::UI::Image>("Image");
    btnRescue = Get<engine::UI::Image>("btnRescue");
    objSaveTime = Get("objSaveTime");
    imgCircle = Get<engine::UI::Image>("imgCircle");
    imgBg = Get<engine::UI::Image>("imgBg");
    texTime = Get<Text>("texTime");
    imgFlag = Get<engine::UI::Image>("imgFlag");
    InformationFlowRoot = Get("InformationFlowRoot");
    btnCoinRescue = Get<engine::UI::Image>("btnCoinRescue");
    imgCoinIcon = Get<engine::UI::Image>("imgCoinIcon");
    textHint = Get<Text>("textHint");
}

void RescueUI::Awake() {
    SelfDefine::RefreshCoinIcon(imgCoinIcon);
    // The countdown is a round gauge: its face and its draining fill are discs.
    for (const auto& image : {imgBg, imgCircle})
        if (image) UIExtension::SetSprite(image, "img_disc", "PublickIcon", false);
    CloseSkinWindow();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_ShowBannerAD, {engine::Box(false)});
    // The flag's starting height above the centre is used as the circle's radius. It must be read
    // before the first TimeDown call, which moves the flag.
    circleR = imgFlag ? imgFlag->transform()->localPosition().y : 0;
    isShowAnima = isShowSkip = false;
    // Greying is only a hint taken at opening time. The button still accepts taps, and
    // btnCoinRescue_Click checks the balance again before charging. The 100 here must match the
    // price there.
    const bool poor = !Player::PlayerControl::I().CheckGold(100);
    UIExtension::SetGray(btnCoinRescue, poor);
    UIExtension::SetGray(imgCoinIcon, poor);
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(LoadEffect());
    // The handler captures the bare window pointer, so it must be removed before the window is
    // destroyed. TimeDown, CloseUI and CloseBefore can each do so, and zeroing the id keeps the
    // removal from being repeated.
    timeDownHandle = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle([this] { TimeDown(); }));
}

engine::Routine RescueUI::LoadEffect() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (weak.expired() || m_isDispose) co_return;
    const int o = CanvasOrder(viewObject);
    SortOwnCanvas(imgMask, "UIWindow", o - 1);
    if (imgFlag) effect_ui_id = ShowEffect(4003, imgFlag->gameObject(), "UIWindow", o);
    // The buttons wait for the countdown's lead-in unless it has already shown them.
    if (!isShowAnima) {
        Show(btnRescue, false);
        Show(btnCoinRescue, false);
        Show(objSaveTime, false);
    }
    if (!isShowSkip) Show(Image, false);
}

void RescueUI::OpenLater() {
    BaseUI::OpenLater();
    if (auto ads = GameFrame::AdsManager::Instance(); ads && InformationFlowRoot)
        if (auto rect = InformationFlowRoot->GetComponent<engine::RectTransform>()) informationFlow = ads->ShowInformationFlow(rect);
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnRescue)
        if (auto video = btnRescue->gameObject()->GetComponentInChildren<GameFrame::UIVideoBtn>(true))
            video->AddVideoPlayCallBack([weak](bool over) {
                if (auto self = std::dynamic_pointer_cast<RescueUI>(weak.lock())) self->btnRescue_VideoCallBack(over);
            });
    if (btnCoinRescue) UIExtension::AddClick(btnCoinRescue->gameObject(), [this] { btnCoinRescue_Click(); });
}

// Called every frame until the countdown ends. One clock drives the label, the gauge, the flag,
// the delayed buttons and the ticking, so the order of the checks below matters.
void RescueUI::TimeDown() {
    const int T = Settings().relive_timeDown;
    time += engine::Time::deltaTime();
    // Rounds the remaining time up for display: with T at 5 and 1.2 seconds gone, 3.8 truncates to
    // 3 and shows as 4. The final "0" is written separately at the end.
    SetText(texTime, std::to_string(static_cast<int>(static_cast<float>(T) - time) + 1));
    const float fill = T > 0 ? (static_cast<float>(T) - time) / static_cast<float>(T) : 0.0f;
    if (imgCircle) imgCircle->SetFillAmount(fill);
    // Converts the used share of the time into a clockwise angle from the top. At fill 1 the flag
    // is at (0, R); at 0.75 the angle is 90 degrees and it sits at (R, 0), following the edge of
    // the draining disc.
    const float a = (360.0f - 360.0f * fill) * std::numbers::pi_v<float> / 180.0f;
    if (imgFlag) imgFlag->transform()->SetLocalPosition(engine::Vector3(circleR * std::sin(a), circleR * std::cos(a), 0));
    if (time >= showTimeDownTime) {
        if (!isShowAnima) {
            isShowAnima = true;
            Show(btnRescue, true);
            Show(btnCoinRescue, true);
            Show(objSaveTime, true);
            // Gives the lead-in back to the player: the clock is rewound once, when the buttons
            // appear, so the wait before them is not taken from the time to decide. The
            // isShowAnima flag keeps this from repeating.
            time -= showTimeDownTime;
        }
        // Plays at most one tick per frame and moves the threshold on by a second, giving one
        // sound for each second passed.
        if (time > static_cast<float>(audioClickTimer)) {
            audioClickTimer += 1;
            PlaySound(1010);
        }
    }
    // The click handler is attached here exactly once, guarded by isShowSkip, because this code
    // runs every frame.
    if (time >= showSkipTime && !isShowSkip) {
        isShowSkip = true;
        Show(Image, true);
        if (imgSkip) UIExtension::AddClick(imgSkip->gameObject(), [this] { Skip(); });
    }
    // Running out of time only stops the clock; it does not skip or close the window. The skip
    // button has to be visible by then, since nothing reveals it after the handler is removed, so
    // relive_timeDown and showSkipTime depend on each other.
    if (time >= static_cast<float>(T)) {
        SetText(texTime, "0");
        if (timeDownHandle) GameFrame::UpdateManager::RemoveHandleById(timeDownHandle);
        timeDownHandle = 0;
    }
}

// The revived flag is set only after the balance check passes. A player with 99 gold gets a
// message and can still watch the video or skip, while one with 100 is charged once and revived.
void RescueUI::btnCoinRescue_Click() {
    PlaySound(1001);
    if (revived) return;
    if (Player::PlayerControl::I().CheckGold(100)) {
        revived = true;
        Player::PlayerControl::I().AddGold(-100);
        Relive();
        CloseUI();
    } else {
        GameFrame::SDKToolManager::ShowToast(LangText(lang_goldNot));
    }
}

void RescueUI::btnRescue_VideoCallBack(bool isOver) {
    if (!isOver || revived) return;
    revived = true;
    Relive();
    CloseUI();
}

// Sets revived although nobody is revived: here the flag means the offer has been answered, which
// stops a late video result from resuming a round that is already being settled.
void RescueUI::Skip() {
    if (revived) return;
    revived = true;
    PlaySound(1002);
    if (auto ui = Windows()) ui->Show<GameSettleUI>();
    CloseUI();
}

void RescueUI::CloseUI() {
    if (timeDownHandle) GameFrame::UpdateManager::RemoveHandleById(timeDownHandle);
    timeDownHandle = 0;
    CloseEffect(effect_ui_id);
    CloseSelf();
}

// Repeats the handler removal for closings that do not pass through CloseUI; after CloseUI the id
// is already 0 and the step does nothing. The feed ad is removed only here.
void RescueUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (timeDownHandle) GameFrame::UpdateManager::RemoveHandleById(timeDownHandle);
    timeDownHandle = 0;
    if (auto ads = GameFrame::AdsManager::Instance()) ads->RemoveInformationFlow(informationFlow);
}

}  // namespace Proj_pemto::UI::MainMenu

REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::GameSettleUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::PassLevelUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::RescueUI)
