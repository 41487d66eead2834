/*
 * Drives the game's pop-up windows, from the loading bar through guide, gift box, pass, fail,
 * revive and pause, and sends the player's choice on to the board, ad and level controllers.
 * InitializeComponent takes the arguments, Refresh fills the outlets, OpenLater wires the buttons,
 * and CloseBefore hands back what the open window took, such as the ad slot or the game view's
 * focus. Buttons, tweens and coroutines reach a window through a weak pointer, so a late callback
 * finds it gone instead of keeping it alive. Choices that pay or leave are latched by a flag
 * before the window closes, so repeated presses or video answers act once.
 */
#include "games/brov3d/ui/Brov3D_Windows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/cs/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/EventListener.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "sdk/services/ReportManager.h"
#include "sdk/widgets/SDKExtension.h"
#include "sdk/widgets/UIVideoBtn.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::GameFrameEntry;
using GameFrame::MsgDispatcher;

namespace {

// May return null when the language module is absent; callers test it and fall back to an empty
// title, the raw key or an unset label.
std::shared_ptr<GameFrame::LangModule> Lang() { return GameFrameEntry::HaveModule<GameFrame::LangModule>(); }

// The record type picks the report kind and the member pointer picks the matching sender, so both
// must be given as a pair. Level id and star count are read at the moment of the call, so call it
// before anything that changes them. Without a report manager nothing is sent.
template <class Record>
void ReportLevelRecord(void (PLXSDK::ReportManager::*send)(const std::shared_ptr<Record>&)) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    auto record = reports->GetNewReportJsonData<Record>(true, false);
    record->mode_level = PlayerDataCtr::I().LevelId();
    record->mode_level_score = GameStarCtr::I().LevelStarCount;
    ((*reports).*send)(record);
}

// The guide may open while its tiles still fly to their places: the finger follows its target
// each frame until the guide's view is gone.
engine::Routine FollowGuideTarget(std::weak_ptr<GameFrame::BaseUI> weak) {
    for (;;) {
        {
            // The inner scope matters: the strong pointer must be released before the coroutine
            // suspends. Held across the wait, it would live in the coroutine frame and keep the
            // closed guide alive.
            auto guide = std::dynamic_pointer_cast<Brov3D_GuideUI>(weak.lock());
            if (!guide || !guide->viewObject) co_return;
            guide->RefreshFinger();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace

// Adds a handler and doesn't replace earlier ones, so wiring the same outlet twice runs both
// actions on one press. The actions passed in capture a raw `this`; the lock and the m_isDispose
// test are what make that valid, and the locked pointer keeps the window alive while its own
// action closes it. A missing button is skipped silently.
void Brov3DWindow::OnClick(const std::string& outlet, std::function<void()> action) {
    auto button = Get<engine::UI::Button>(outlet);
    if (!button) return;
    std::weak_ptr<BaseUI> weak = shared_from_this();
    button->onClick += [weak, action] {
        auto self = weak.lock();
        if (self && !self->m_isDispose) action();
    };
}

// `click` runs on the press and is told whether a video can be shown; `result` runs when the
// playback answers and is told whether it was watched. Either may be empty and is then not
// registered. Both get the same lifetime guard as OnClick, which matters more here because an
// answer can arrive long after the press.
void Brov3DWindow::OnVideo(const std::string& outlet, std::function<void(bool)> click,
                           std::function<void(bool)> result) {
    auto button = Get<GameFrame::UIVideoBtn>(outlet);
    if (!button) {
        CLog::Error("Brov3D: 视频按钮不存在：" + outlet);
        return;
    }
    std::weak_ptr<BaseUI> weak = shared_from_this();
    if (click) {
        button->AddVideoBtnEvent([weak, click](bool canShow) {
            auto self = weak.lock();
            if (self && !self->m_isDispose) click(canShow);
        });
    }
    if (result) {
        button->AddVideoPlayCallBack([weak, result](bool watched) {
            auto self = weak.lock();
            if (self && !self->m_isDispose) result(watched);
        });
    }
}

void Brov3DWindow::SetText(const std::string& outlet, const std::string& value) const {
    if (auto text = Get<engine::UI::Text>(outlet)) text->SetText(value);
}

void Brov3DWindow::Show(const std::string& outlet, bool visible) const {
    if (auto go = Get(outlet)) go->SetActive(visible);
}

void Brov3DWindow::PlayVoice(int id) { GameUIMgr::I().PlayVoice(id); }

// Used by the pass and fail windows. It swaps the banner for the information flow, and their
// CloseBefore does the reverse, so a window that calls this must also restore the banner and
// cancel the flow. The flow is left out when the layout has no root for it.
void Brov3DWindow::ShowLevelEndAds() {
    auto& ad = ADCtr::I();
    if (auto root = Get("InformationFlowRoot")) ad.ShowInformationFlow(root->transform().As<engine::RectTransform>());
    ad.HideBannerAD();
    ad.ShowInterstAD();
}

void Brov3DWindow::BindShare() {
    // Shown only while the native share feature is open; hidden until it says so.
    if (auto share = Get<engine::UI::Button>("Btn_Share")) {
        GameFrame::SDKExtension::BindFunctionBtn(GameFrame::SDKOpenFunction::ShowShare, {share});
        share->gameObject()->SetActive(false);
    }
    OnClick("Btn_Share", [] {
        PlayVoice(1002);
        ADCtr::I().Share();
    });
}

// Uses the chapter and level currently held by the controller. The pass window doesn't use this:
// it works out its title from the level number it was opened with.
std::string Brov3DWindow::NowProgressTitle() {
    auto lang = Lang();
    auto& chapters = ChapterAndLevelCtr::I();
    return lang ? lang->GetFormat("UI.Chapter.NowProgress", chapters.ShowChapterNum, chapters.ShowLevelNum) : "";
}

// ---- loading window

void Brov3D_LoadUI::InitializeComponent() {
    openType = GetArg<LoadAndStart>();
}

// The cast checks nothing, so the bounds have to stay within the values that engine::Ease defines.
engine::Ease Brov3D_LoadUI::RandomEase() {
    return static_cast<engine::Ease>(GameFrame::RandomHelper::Random(1, 22));
}

// Every step of both loading tweens ends here, and `value` is what their getters read back.
// SetSizeDelta replaces both axes, so the heights measured in Refresh are passed along unchanged.
// The bright strip grows with the fill only up to ProgBrightWidthMax; beyond that it keeps the
// last width it was given.
void Brov3D_LoadUI::SetProgress(float x) {
    value = x;
    float width = ProgressWidthMax * value;
    if (auto fill = Get("Img_ProgressFill")) {
        if (auto r = fill->transform().As<engine::RectTransform>()) r->SetSizeDelta({width, ProgresHeight});
    }
    if (width <= ProgBrightWidthMax) {
        if (auto bright = Get("Img_ProgBright")) {
            if (auto r = bright->transform().As<engine::RectTransform>()) r->SetSizeDelta({width, ProgBrightHeight});
        }
    }
}

// The heights must be measured before StartProgress, because its first SetProgress(0) already
// writes them back into the rects.
void Brov3D_LoadUI::Refresh() {
    for (const char* logo : {"Img_logo_CN", "Img_logo_EN", "Img_logo_JP", "Img_logo_TW"}) Show(logo, false);
    if (auto fill = Get("Img_ProgressFill")) {
        if (auto r = fill->transform().As<engine::RectTransform>()) ProgresHeight = r->rect().height;
    }
    if (auto bright = Get("Img_ProgBright")) {
        if (auto r = bright->transform().As<engine::RectTransform>()) ProgBrightHeight = r->rect().height;
    }
    StartProgress();
}

// First of two phases: the bar runs from 0 to a randomly picked stopping point and waits there.
// Finishing this tween closes nothing; only FillFullProgress takes the bar to the end.
void Brov3D_LoadUI::StartProgress() {
    SetProgress(0);
    // End and duration are drawn separately, so any end value can be paired with any duration.
    fakeEnd = fakeValueRange[GameFrame::RandomHelper::Random(0, 1)];
    fakeTime = fakeTimeRange[GameFrame::RandomHelper::Random(0, 1)];
    engine::Ease ease = RandomEase();
    CLog::Log("加载曲线:", static_cast<int>(ease));
    std::weak_ptr<BaseUI> weak = shared_from_this();
    auto getter = [weak] {
        auto self = std::dynamic_pointer_cast<Brov3D_LoadUI>(weak.lock());
        return self ? self->value : 0.0f;
    };
    auto setter = [weak](float x) {
        if (auto self = std::dynamic_pointer_cast<Brov3D_LoadUI>(weak.lock())) self->SetProgress(x);
    };
    progressTween = engine::Tween::To<float>(getter, setter, fakeEnd, fakeTime).SetEase(ease).SetAutoKill(true);
}

// Second phase: continues from wherever the bar stands to maxValue in `t` seconds, then closes the
// window, which in turn opens the start window through CloseBefore.
void Brov3D_LoadUI::FillFullProgress(float t) {
    // Asked twice (start procedure and board), the bar fills once.
    if (filling_) return;
    filling_ = true;
    // Both tweens write the same `value`; left running, the first would keep pulling the bar back
    // towards its own stopping point.
    if (progressTween) progressTween.Pause();
    std::weak_ptr<BaseUI> weak = shared_from_this();
    auto getter = [weak] {
        auto self = std::dynamic_pointer_cast<Brov3D_LoadUI>(weak.lock());
        return self ? self->value : 0.0f;
    };
    auto setter = [weak](float x) {
        auto self = std::dynamic_pointer_cast<Brov3D_LoadUI>(weak.lock());
        // The bar never moves backward.
        if (self) self->SetProgress(std::max(self->value, x));
    };
    fillTween_ = engine::Tween::To<float>(getter, setter, maxValue, t)
                     .SetEase(RandomEase())
                     .SetAutoKill(true)
                     .OnComplete([weak] {
                         if (auto self = weak.lock()) self->CloseSelf();
                     });
}

// The start window is opened from here and not by the caller, so whatever closes the loading
// window leads on to it. The first tween may be merely paused at this point, so it is killed
// explicitly.
void Brov3D_LoadUI::CloseBefore() {
    if (progressTween) progressTween.Kill();
    auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) return;
    if (auto start = ui->Show<Brov3D_StartUI>()) start->ShowIDFAPermission();
}

// ---- guide window

void Brov3D_GuideUI::InitializeComponent() {
    // The overlay sorts just under the guided targets, which the guide lifts onto "UIAlert".
    engine::SortingLayer::Add("UIAlert");
    if (viewObject) {
        // sortingOrder and the layer count only with overrideSorting on. A nested canvas also
        // needs its own raycaster, or the overlay would take no pointer input.
        auto canvas = viewObject->GetOrAddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("UIAlert");
        canvas->sortingOrder = -1;
        viewObject->GetOrAddComponent<engine::UI::GraphicRaycaster>();
    }
    using Targets = std::vector<engine::Ref<engine::GameObject>>;
    // Argument 0 is the list of objects to press in order, argument 1 the language key of the tip.
    guideTargets = GetArg<Targets>(0);
    tipKey = GetArg<std::string>(1);
    // Null entries go first, since the loop below dereferences each target and front() becomes the
    // finger's position.
    guideTargets.erase(std::remove_if(guideTargets.begin(), guideTargets.end(), [](const auto& t) { return !t; }),
                       guideTargets.end());
    if (guideTargets.empty()) {
        CLog::Log("引导的对象为空！！");
        return;
    }
    std::weak_ptr<BaseUI> weak = shared_from_this();
    for (const auto& target : guideTargets) {
        engine::Ref<engine::GameObject> go = target;
        // Each hook keeps its own copy of the target, so the guide knows which one was pressed. It
        // is added beside the target's existing handlers, so the press still does its normal work
        // in the game. Targets without a Button get a pointer listener instead.
        auto hook = [weak, go] {
            if (auto self = std::dynamic_pointer_cast<Brov3D_GuideUI>(weak.lock())) self->ClickGuideTarget(go);
        };
        if (auto button = target->GetComponent<engine::UI::Button>()) {
            button->onClick += hook;
        } else {
            GameFrame::EventListener::Get(target)->onClick += [hook](engine::UI::PointerEventData&) { hook(); };
        }
    }
    currObject = guideTargets.front();
    RefreshFinger();
    // Runs on the update manager, not on the window; it ends by itself once the guide or its view
    // is gone.
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(FollowGuideTarget(weak));
}

// Type 1 shows the prop box and type 0 the new-user box; any other type leaves both hidden.
// Without a language module the key itself is shown.
void Brov3D_GuideUI::Refresh() {
    auto lang = Lang();
    SetText("GuideContent", lang ? lang->Get(tipKey) : tipKey);
    int type = GuideCtr::I().CurrentGuide.GuideType;
    Show("Img_GuidePropBox", type == 1);
    Show("Img_NewUserBox", type == 0);
}

void Brov3D_GuideUI::OpenLater() { GameUIMgr::I().GameViewLoseFocus(); }

void Brov3D_GuideUI::CloseBefore() { GameUIMgr::I().GameViewFocusOn(); }

void Brov3D_GuideUI::SetCurrGuideID(const engine::Ref<engine::GameObject>& target) {
    currObject = target;
    RefreshFinger();
}

// Called on every target change and on each frame by the coroutine, so it only copies a position
// and must stay cheap. The prop box is moved along with the finger, even while it is hidden.
void Brov3D_GuideUI::RefreshFinger() {
    if (!currObject) return;
    // The canvas is drawn without a camera: screen and world points of the UI coincide.
    engine::Vector3 point = currObject->transform()->position();
    for (const char* name : {"Finger", "Img_GuidePropBox"}) {
        if (auto go = Get(name)) go->transform()->SetPosition(point);
    }
}

// Targets may be pressed out of order, but the finger moves only when the one it points at is
// pressed. With A, B, C and the finger on A: pressing B just removes B; pressing A then moves the
// finger to C; pressing C empties the list and ends the guide. A target already removed is
// ignored.
void Brov3D_GuideUI::ClickGuideTarget(const engine::Ref<engine::GameObject>& target) {
    if (done_) return;
    auto it = std::find(guideTargets.begin(), guideTargets.end(), target);
    if (it == guideTargets.end()) return;
    // `target` refers to the hook's own copy and not to the vector element, so it stays valid for
    // the comparison after the erase.
    guideTargets.erase(it);
    if (target != currObject) return;
    if (!guideTargets.empty()) {
        SetCurrGuideID(guideTargets.front());
        return;
    }
    // Set before closing, so a further press on a hooked target cannot end the guide a second
    // time.
    done_ = true;
    CLog::Log("引导完成");
    CloseSelf();
    GuideCtr::I().RemoveGameUIGuideCanvas();
    GuideCtr::I().OverGuide();
}

// ---- gift box

void Brov3D_GameViewBoxRewardUI::InitializeComponent() {
    auto& flow = GameUIMgr::I();
    mCoinCount = flow.GameBoxCoinCount;
    mPropCount = flow.GameBoxPropCount;
    mProp = flow.GetRandomGameViewBoxProp();
    Show("Img_ClickMask", false);
}

void Brov3D_GameViewBoxRewardUI::Refresh() {
    // Prop rows are keyed from 1001 upward: an mProp value of 2 reads row 1003. If there is no
    // such row, the icon keeps its current sprite.
    if (const PropsConfig* row = ConfigHelper::GetPropConfigSetting(static_cast<int>(mProp) + 1001)) {
        GameFrame::UIExtension::SetSprite(Get<engine::UI::Image>("Img_RightIcon"), row->PropSpriteName, row->PropAtals,
                                          false);
    }
    SetText("Txt_LeftGiftCount", "x" + std::to_string(mCoinCount));
    SetText("Txt_RightGiftCount", "x" + std::to_string(mPropCount));
}

void Brov3D_GameViewBoxRewardUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    for (const char* name : {"Btn_Close", "Btn_Cancle"}) {
        OnClick(name, [this] {
            PlayVoice(1002);
            CloseSelf();
        });
    }
    // The mask goes up only when a video will really play, and OnClaimResult takes it down on
    // either answer.
    OnVideo(
        "Btn_Claim",
        [this](bool canShow) {
            PlayVoice(1002);
            if (canShow) Show("Img_ClickMask", true);
        },
        [this](bool watched) { OnClaimResult(watched); });
}

// An unwatched video leaves the window open, so the player can try again or close it. The
// BoxEnable test applies only while the game window exists.
void Brov3D_GameViewBoxRewardUI::OnClaimResult(bool watched) {
    Show("Img_ClickMask", false);
    // A second answer for the same window (or one after the cooldown started) pays nothing.
    if (!watched || claimed_) return;
    if (auto window = GameUIMgr::I().GameUI(); window && !window->BoxEnable) return;
    claimed_ = true;
    PlayerDataCtr::I().AddOrSubCoin(mCoinCount, true);
    PropsMgr::I().AddProp(mProp, mPropCount);
    GameUIMgr::I().ShowTip("UI.BoxUI.GetReward");
    CloseSelf();
    GameUIMgr::I().StartGameBoxCD();
    ADCtr::I().ReportOnceEvent(ReportEvents::video_getReword_people);
}

void Brov3D_GameViewBoxRewardUI::CloseBefore() { GameUIMgr::I().GameViewFocusOn(); }

// ---- pass window

void Brov3D_PassUI::InitializeComponent() {
    showCoinNum = GetArg<int>(0);
    level = GetArg<int>(1);
    Show("Img_ClickMask", false);
    for (const char* star : {"Img_Star1", "Img_Star2", "Img_Star3"}) Show(star, false);
    if (auto fly = Get("Node_Fly")) fly->SetActive(false);
}

void Brov3D_PassUI::Refresh() {
    SetText("Txt_Coin", std::to_string(showCoinNum));
    auto lang = Lang();
    // Chapter and level are derived from the passed level, not from the controller's current
    // progress.
    auto [chapter, inChapter] = ChapterAndLevelCtr::I().GetShowChapterAndLevel(level);
    if (lang) {
        SetText("Txt_Level", lang->GetFormat("UI.Chapter.NowProgress", chapter, inChapter));
        SetText("Txt_ADCoin", lang->Get("UI.Get") + " " + std::to_string(ConfigMgr::Instance().settingConfig.PassVideoCoin));
    }
    SetText("Txt_LevelCoin", std::to_string(GameUIMgr::I().levelCoin));
    const char* stars[] = {"Img_Star1", "Img_Star2", "Img_Star3"};
    // Capped by both the array and the count: 2 stars show the first two images, 0 shows none, and
    // a count above 3 still shows three.
    for (int i = 0; i < 3 && i < GameStarCtr::I().LevelStarCount; ++i) Show(stars[i], true);
}

void Brov3D_PassUI::OpenLater() {
    ADCtr::I().ShowEvaluate();
    ShowLevelEndAds();
    BindShare();
    OnClick("Btn_Home", [this] {
        PlayVoice(1001);
        DoCoinFlyAndNextView(true, true);
    });
    OnVideo(
        "Btn_MoreCoin",
        [this](bool canShow) {
            PlayVoice(1002);
            if (canShow) Show("Img_ClickMask", true);
        },
        [this](bool watched) { OnMoreCoinResult(watched); });
    OnClick("Btn_Continue", [this] {
        PlayVoice(1002);
        DoCoinFlyAndNextView(false, true);
    });
    PlayVoice(1013);
}

// If the video wasn't watched, the mask is lowered only when no flight is running; during a flight
// it must stay up to keep the buttons covered until the coins land. The coins are credited before
// the flight, so the total read at its end already includes them.
void Brov3D_PassUI::OnMoreCoinResult(bool watched) {
    if (!watched) {
        if (!busy_) Show("Img_ClickMask", false);
        return;
    }
    // The video coins are paid once per window, whatever the answers or the state of the flight.
    if (videoPaid_ || busy_) return;
    videoPaid_ = true;
    PlayerDataCtr::I().AddOrSubCoin(ConfigMgr::Instance().settingConfig.PassVideoCoin, true);
    DoCoinFlyAndNextView(false, false);
}

void Brov3D_PassUI::CloseBefore() {
    auto& ad = ADCtr::I();
    ad.ShowBannerAD();
    ad.CancleInformationFlow();
}

// `isUpCoinPos` picks where the coins start: the level-coin label when true, the video button when
// false. The new total is shown and the next step taken only after they land.
void Brov3D_PassUI::DoCoinFlyAndNextView(bool isHome, bool isUpCoinPos) {
    Show("Img_ClickMask", true);
    // Set once the last level was reached and the window stayed open. The coins have flown by
    // then, so the button acts at once.
    if (hasCollection) {
        NextLevel(isHome);
        GameUIMgr::I().PassUIToOpenUI(level, isHome);
        return;
    }
    // One flight per window: a second press while the coins fly does nothing.
    if (busy_) return;
    busy_ = true;
    std::weak_ptr<BaseUI> weak = shared_from_this();
    DoCoinFlyTween(isUpCoinPos, [weak, isHome] {
        auto self = std::dynamic_pointer_cast<Brov3D_PassUI>(weak.lock());
        // A window disposed during the flight neither updates its label nor moves on to another
        // level.
        if (!self || self->m_isDispose) return;
        self->showCoinNum = static_cast<int>(PlayerDataCtr::I().CoinNum());
        self->SetText("Txt_Coin", std::to_string(self->showCoinNum));
        self->busy_ = false;
        // Copied before NextLevel, which may close this window or start building the next map.
        int passed = self->level;
        self->NextLevel(isHome);
        GameUIMgr::I().PassUIToOpenUI(passed, isHome);
    });
}

// Scatters the children of Node_Fly and then draws them to the coin icon. The callback always goes
// into the sequence, even when Node_Fly is missing, because DoCoinFlyAndNextView depends on it to
// clear busy_ and continue.
void Brov3D_PassUI::DoCoinFlyTween(bool isUp, std::function<void()> callBack) {
    auto fly = Get("Node_Fly");
    engine::Vector3 start;
    if (isUp) {
        if (auto label = Get("Txt_LevelCoin"); label && label->transform()->parent())
            start = label->transform()->parent()->localPosition();
    } else if (auto button = Get("Btn_MoreCoin")) {
        start = button->transform()->localPosition();
    }
    diamondFly = engine::Sequence::Create();
    diamondFly.SetAutoKill(true);
    // Independent of the time scale, so a slowed or stopped game still finishes the flight. The
    // sequence stays paused until all its parts are added.
    diamondFly.SetUpdate(true);
    diamondFly.Pause();
    if (fly) {
        // The node is moved first, because each child's world position, read in the loop, depends
        // on it. Its own position is the target only if the coin icon is missing.
        fly->transform()->SetLocalPosition(start);
        fly->SetActive(true);
        engine::Vector3 target = fly->transform()->position();
        if (auto coin = Get("Img_Coin")) target = coin->transform()->position();
        auto t = fly->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto c = t->GetChild(i);
            // Each coin goes to a random point around its start, then straight to the target. An
            // angle of 90 degrees with k = 1 gives an offset of about (0, 100), and k = 2 doubles
            // the distance.
            float angle = engine::Random::Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
            float k = static_cast<float>(GameFrame::RandomHelper::Random(1, 2));
            engine::Vector3 a = c->position() + engine::Vector3(std::cos(angle), std::sin(angle), 0) * k * 100.0f;
            float duration = engine::Random::Range(minFly, maxFly);
            diamondFly.Join(engine::Tween::Path(c, {a, target}, duration, engine::PathType::Linear, 10));
        }
    }
    // The flights are joined and so run together with differing durations; the appended callback
    // waits for the longest of them.
    diamondFly.AppendCallback(std::move(callBack));
    diamondFly.Play();
}

// Going home just closes. On the last level there is no next map, so the window stays open with
// the continue and video choices hidden and the mask lowered, which keeps Home usable. Otherwise
// it closes and builds the next map.
void Brov3D_PassUI::NextLevel(bool isHome) {
    if (isHome) {
        CloseSelf();
        return;
    }
    if (ChapterAndLevelCtr::I().IsLastLevel(level)) {
        hasCollection = true;
        GameUIMgr::I().ShowTip("UI.Pass.NoMore");
        Show("Btn_Continue", false);
        Show("Node_MoreCoin", false);
        Show("Img_ClickMask", false);
        return;
    }
    CloseSelf();
    LevelMgr::I().CreateMap(engine::Action<bool>(), -1);
}

// ---- fail window

void Brov3D_FailUI::InitializeComponent() {
    PlayVoice(1004);
    Show("Img_DisableClick", false);
}

void Brov3D_FailUI::Refresh() { SetText("Txt_Level", NowProgressTitle()); }

void Brov3D_FailUI::OpenLater() {
    ShowLevelEndAds();
    BindShare();
    OnClick("Btn_Home", [this] { Home(); });
    OnClick("Btn_ReTry", [this] { Retry(); });
}

void Brov3D_FailUI::CloseBefore() {
    auto& ad = ADCtr::I();
    ad.ShowBannerAD();
    ad.CancleInformationFlow();
}

// Retry and Home share left_, so only the first exit counts even if both buttons are pressed in
// quick succession. The level data is refreshed before the state changes to Play, so play starts
// on the refreshed level.
void Brov3D_FailUI::Retry() {
    if (left_) return;
    left_ = true;
    PlayVoice(1002);
    Show("Img_DisableClick", true);
    CloseSelf();
    GameUIMgr::I().FailUIToOpenUI(false);
    PlayVoice(1002);
    LevelMgr::I().RefreshLevelData();
    GameStateCtr::I().ChangeGameState(GameState::Play);
}

void Brov3D_FailUI::Home() {
    if (left_) return;
    left_ = true;
    PlayVoice(1001);
    Show("Img_DisableClick", true);
    CloseSelf();
    // The board's items are removed before the flow moves on to the home side.
    LevelMgr::I().PassAndUnSpawnItems();
    GameUIMgr::I().FailUIToOpenUI(true);
}

// ---- revive window

void Brov3D_ReviveUI::InitializeComponent() {
    PlayVoice(1014);
}

// Starts the countdown from allTime. `shown_` is the smooth value the tween drives, reviveTimer
// the whole second on screen, and Tick runs only when that whole number changes.
void Brov3D_ReviveUI::Refresh() {
    reviveTimer = allTime;
    shown_ = static_cast<float>(allTime);
    SetText("Tmp_Timer", std::to_string(reviveTimer));
    std::weak_ptr<BaseUI> weak = shared_from_this();
    auto getter = [weak] {
        auto self = std::dynamic_pointer_cast<Brov3D_ReviveUI>(weak.lock());
        return self ? self->shown_ : 0.0f;
    };
    auto setter = [weak](float x) {
        auto self = std::dynamic_pointer_cast<Brov3D_ReviveUI>(weak.lock());
        if (!self) return;
        self->shown_ = x;
        // Rounds up, so 2.3 still shows 3. The small offset absorbs float noise: 3.00005 would
        // round up to 4, but with the offset it stays 3.
        int whole = static_cast<int>(std::ceil(x - 1e-4f));
        if (whole != self->reviveTimer) {
            self->reviveTimer = whole;
            self->Tick();
        }
    };
    // One unit per second of real time: a moved device clock neither shortens nor restarts it.
    TimerTweener = engine::Tween::To<float>(getter, setter, 0.0f, 1.0f)
                       .SetSpeedBased(true)
                       .SetUpdate(true)
                       .SetEase(engine::Ease::Linear)
                       .SetAutoKill(true)
                       .OnComplete([weak] {
                           if (auto self = std::dynamic_pointer_cast<Brov3D_ReviveUI>(weak.lock())) self->TimeOver();
                       });
}

// Plays one sound for each remaining second and a different one when zero is reached.
void Brov3D_ReviveUI::Tick() {
    CLog::Log("回调");
    PlayVoice(reviveTimer <= 0 ? 1012 : 1015);
    SetText("Tmp_Timer", std::to_string(reviveTimer));
}

void Brov3D_ReviveUI::TimeOver() {
    if (TimerTweener) TimerTweener.Kill();
    Decline();
}

// The single way out without a revive, shared by timeout, skip and an unwatched video. It shares
// decided_ with OnVideoResult, so whichever comes first settles the window.
void Brov3D_ReviveUI::Decline() {
    if (decided_) return;
    decided_ = true;
    CloseSelf();
    GameUIMgr::I().ReviveUIToOpenUI(false);
}

void Brov3D_ReviveUI::OpenLater() {
    auto& ad = ADCtr::I();
    if (auto root = Get("InformationFlowRoot")) ad.ShowInformationFlow(root->transform().As<engine::RectTransform>());
    ad.HideBannerAD();
    if (auto button = Get<GameFrame::UIVideoBtn>("Btn_Revive")) button->CheckCanShowVideo();
    OnVideo(
        "Btn_Revive",
        [this](bool) {
            PlayVoice(1002);
            // Pausing keeps the countdown from reaching TimeOver and declining while the video
            // plays.
            if (TimerTweener) TimerTweener.Pause();
        },
        [this](bool watched) { OnVideoResult(watched); });
    OnClick("Btn_Skip", [this] { Skip(); });
}

void Brov3D_ReviveUI::OnVideoResult(bool watched) {
    if (!watched) {
        Decline();
        return;
    }
    // A second answer, or one after the window declined, revives nothing.
    if (decided_) return;
    decided_ = true;
    if (TimerTweener) TimerTweener.Kill();
    // Reported before the revive message goes out, so the record holds the level and stars as they
    // stood at the failure.
    ReportLevelRecord<PLXSDK::NewReport::JsonProperties::game_revive>(&PLXSDK::ReportManager::NewReportGameRevive);
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::ADRevive);
    CloseSelf();
}

void Brov3D_ReviveUI::Skip() {
    PlayVoice(1001);
    Decline();
}

void Brov3D_ReviveUI::CloseBefore() {
    if (TimerTweener) TimerTweener.Kill();
    auto& ad = ADCtr::I();
    ad.ShowBannerAD();
    ad.CancleInformationFlow();
}

// Repeats the kill from CloseBefore, so the countdown also ends if the window is disposed without
// that step.
void Brov3D_ReviveUI::Dispose() {
    if (TimerTweener) TimerTweener.Kill();
    Brov3DWindow::Dispose();
}

// ---- pause window

void Brov3D_PauseUI::Refresh() {
    IsVoice = GameUIMgr::I().IsVoice;
    IsVibration = GameUIMgr::I().IsVibration;
    Show("Img_DisableClick", false);
    RefreshIcons();
}

void Brov3D_PauseUI::RefreshIcons() {
    GameFrame::UIExtension::SetSprite(Get<engine::UI::Image>("Img_Voice"), IsVoice ? "bnt_music_open" : "bnt_music_close",
                                      "UIIcon", false);
    GameFrame::UIExtension::SetSprite(Get<engine::UI::Image>("Img_Vibration"),
                                      IsVibration ? "bnt_shock_open" : "bnt_shock_close", "UIIcon", false);
}

void Brov3D_PauseUI::OpenLater() {
    if (auto root = Get("InformationFlowRoot"))
        ADCtr::I().ShowInformationFlow(root->transform().As<engine::RectTransform>());
    GameUIMgr::I().GameViewLoseFocus();
    OnClick("Btn_Pause", [this] { Resume(); });
    OnClick("Btn_ReStart", [this] { Restart(); });
    OnClick("Btn_Home", [this] { Home(); });
    OnClick("Btn_Voice", [this] { SwitchVoice(); });
    OnClick("Btn_Vibration", [this] { SwitchVibration(); });
}

void Brov3D_PauseUI::CloseBefore() { ADCtr::I().CancleInformationFlow(); }

// Gives focus back itself. The guide and gift box do this in CloseBefore, but here that would also
// refocus the game view when the player leaves for home.
void Brov3D_PauseUI::Resume() {
    if (left_) return;
    left_ = true;
    ReportLevelRecord<PLXSDK::NewReport::JsonProperties::game_continue>(&PLXSDK::ReportManager::NewReportGameContinue);
    PlayVoice(1002);
    Show("Img_DisableClick", true);
    CloseSelf();
    GameUIMgr::I().GameViewFocusOn();
}

void Brov3D_PauseUI::Restart() {
    if (left_) return;
    left_ = true;
    PlayVoice(1002);
    Show("Img_DisableClick", true);
    // A restart is a new attempt, with its own revive.
    GameUIMgr::I().SetHasRevive(false);
    // The board is dealt again (which starts a new round) before the play data is reset, so the
    // reset stamps the blocks with the new round: the other order left them on the old one, and
    // the restarted level could then never fail.
    LevelMgr::I().RefreshLevelData();
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::RefreshLevel);
    CloseSelf();
}

void Brov3D_PauseUI::Home() {
    if (left_) return;
    left_ = true;
    // Reported first, while the level being left is still on the board.
    GameUIMgr::I().ReportGameQuit(PlayerDataCtr::I().LevelId());
    PlayVoice(1001);
    CloseSelf();
    Show("Img_DisableClick", true);
    LevelMgr::I().PassAndUnSpawnItems();
    GameUIMgr::I().PauseUIToOpenUI(true, false);
}

void Brov3D_PauseUI::SwitchVoice() {
    IsVoice = !IsVoice;
    GameUIMgr::I().SwitchVoice();
    RefreshIcons();
    PlayVoice(1002);
}

void Brov3D_PauseUI::SwitchVibration() {
    PlayVoice(1002);
    IsVibration = !IsVibration;
    GameUIMgr::I().SwitchVibration();
    RefreshIcons();
}

}  // namespace Proj_Brov3D

// These stand outside the namespace, so each type is named in full from the global scope. A new
// window class gets its own line here.
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_LoadUI)
REFLECT_DEFINE(::Proj_Brov3D::PadMaskUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_GuideUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_GameViewBoxRewardUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_BuyUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_PassUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_FailUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_ReviveUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_PauseUI)
