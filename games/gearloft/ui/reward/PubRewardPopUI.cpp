/*
 * Lays out a list of rewards cell by cell, takes the player's claim, then flies the cells off and
 * closes the popup. Initialize reads the arguments, sizes the grid and starts LayoutRoutine, which
 * unlocks the buttons after the last cell. A free claim runs through Claim and a watched video
 * through VideoCallBack; both end in FlyRoutine, while an unwatched video or Back in video mode
 * closes the window directly. The claimed flag lets one of these outcomes through. The coroutines
 * hold the popup weakly and test isDisposed after their waits. Dispose takes the popup's list out
 * of the static buffer and opens the next one waiting.
 */
#include "games/gearloft/ui/reward/PubRewardPopUI.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/world/carshow/CarShowManager.h"

namespace Proj_Gearloft::UI::MainMenu {

namespace {

using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;

void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

void Send(const char* key) { GameFrame::MsgDispatcher::SendMessage(key, engine::BoxArray{}); }

// Shrinks the object over 0.2 seconds but leaves it active; FlyRoutine's half-second wait is long
// enough for this to finish.
void ScaleAway(const engine::Ref<engine::GameObject>& go) {
    if (go) engine::Tween::Scale(go->transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack);
}

bool IsPlane(PlayFunc f) { return f == PlayFunc::Plane || f == PlayFunc::PlaneAD_A || f == PlayFunc::PlaneAD_B; }

}  // namespace

// One buffer is shared by all popups and is created on first use. It owns its lists, so a waiting
// list stays alive even if its sender lets go of it.
std::vector<std::pair<RewardList, PlayFunc>>& PubRewardPopUI::bufferList() {
    static std::vector<std::pair<RewardList, PlayFunc>> buffer;
    return buffer;
}

// Without a window module this is false, so layout and claims are not held up.
bool PubRewardPopUI::AnnouncementOpen() {
    auto ui = Windows();
    return ui && (ui->GetUI("CarQualityUpUI") || ui->GetUI("CarFetterReachUI"));
}

// The names must match the objects in the view. Later code tests these references before using
// them, so an absent one costs its own feature and not the whole popup.
void PubRewardPopUI::InitializeComponent() {
    objAirborneSupplyArea = Get("objAirborneSupplyArea");
    imgAirborneSupply = Get<engine::UI::Image>("imgAirborneSupply");
    textAirborneSupplyTip = Get<engine::UI::Text>("textAirborneSupplyTip");
    textAirborneSupply = Get<engine::UI::Text>("textAirborneSupply");
    btnAirborneSupplyAd = Get<engine::UI::Button>("btnAirborneSupplyAd");
    btnAirborneSupply = Get<engine::UI::Button>("btnAirborneSupply");
    objAirborneSupply = Get<engine::UI::GridLayoutGroup>("objAirborneSupply");
    objAirborneSupplyRow = Get<engine::UI::GridLayoutGroup>("objAirborneSupplyRow");
    RewardItem = Get("RewardItem");
    btnAirborneSupplyBack = Get<engine::UI::Button>("btnAirborneSupplyBack");
    imgAirborneSupplyBg = Get("imgAirborneSupplyBg");
    btnAirborneSupplyForNotAd = Get("btnAirborneSupplyForNotAd");
    imgMask = Get<engine::UI::Image>("imgMask");
}

void PubRewardPopUI::Initialize() {
    Sound(AudioDefine::RewardUI_Open);
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // The handlers hold the popup weakly: a press that arrives after it is gone does nothing, and
    // a button cannot keep its popup alive.
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (PubRewardPopUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<PubRewardPopUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(btnAirborneSupply, &PubRewardPopUI::FreeClaim_Click);
    bind(btnAirborneSupplyAd, &PubRewardPopUI::VideoClaim_Click);
    bind(btnAirborneSupplyBack, &PubRewardPopUI::Back_Click);
    if (btnAirborneSupplyAd) SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {btnAirborneSupplyAd});
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); effects && imgAirborneSupplyBg) {
        effects->Show(1, imgAirborneSupplyBg->transform());
    }

    // Presses stay locked until LayoutRoutine has placed the last cell. An empty list starts no
    // layout, so the branch for it below has to unlock them itself.
    canClick = false;
    if (_args && !_args->empty()) {
        const auto& args = *_args;
        // A shared list is kept as it is, so popup and opener look at the same vector and
        // RemoveBuffer can find it by pointer. A plain vector is copied and has no such link.
        if (const auto* list = args[0].TryGet<RewardList>(); list && *list) {
            rewardItems = *list;
        } else if (const auto* plain = args[0].TryGet<std::vector<RewardItemData>>()) {
            rewardItems = std::make_shared<std::vector<RewardItemData>>(*plain);
        } else {
            GameFrame::CLog::Error("奖励弹窗的奖励列表参数无效");
        }
        if (args.size() > 1) {
            // The source may come as a PlayFunc or as a number that converts to one; with neither,
            // it stays Normal.
            if (const auto* func = args[1].TryGet<PlayFunc>()) {
                playFuncType = *func;
            } else if (int32_t code = 0; args[1].TryConvert(code)) {
                playFuncType = static_cast<PlayFunc>(code);
            }
        }
        if (args.size() >= 3) {
            if (const auto* callback = args[2].TryGet<std::function<void()>>(); callback && *callback) {
                openAdCallBack = *callback;
            }
        }
    }
    if (!rewardItems) rewardItems = std::make_shared<std::vector<RewardItemData>>();
    if (rewardItems->empty()) {
        canClick = true;
        return;
    }
    const int32_t count = static_cast<int32_t>(rewardItems->size());
    const auto& styles = ConfigMgr::Instance().dicRewardStyle;
    // Styles are keyed by the number of rewards. Only a positive contentRow replaces the default
    // of 4, which keeps the divisions below away from zero.
    if (auto it = styles.find(count); it != styles.end() && it->second) {
        RewardStyleConfig = it->second;
        rewardItemsRow = RewardStyleConfig->rewardItemsRow;
        if (RewardStyleConfig->contentRow > 0) contentRow = RewardStyleConfig->contentRow;
    } else {
        // A count without a style of its own borrows the last one in the table and works out its
        // rows by rounding up: 9 rewards at 4 per row give 9 / 4 = 2, plus 1 for the remainder, so
        // 3.
        if (!styles.empty()) RewardStyleConfig = styles.back().second;
        if (RewardStyleConfig && RewardStyleConfig->contentRow > 0) contentRow = RewardStyleConfig->contentRow;
        if (!RewardStyleConfig) GameFrame::CLog::Error("奖励样式表为空，按每行", contentRow, "个排列");
        rewardItemsRow = count / contentRow + (count % contentRow != 0 ? 1 : 0);
    }
    // A row too small for its count would leave rewards out: every reward gets a place.
    const int32_t needed = count / contentRow + (count % contentRow != 0 ? 1 : 0);
    if (rewardItemsRow < needed) rewardItemsRow = needed;
    if (objAirborneSupply && RewardStyleConfig) {
        objAirborneSupply->spacing = engine::Vector2(0, static_cast<float>(RewardStyleConfig->colSize));
    }
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(LayoutRoutine(Self()));
}

// Builds the rows over many frames. Each strong reference lives in a block that ends before the
// next wait, so the routine never keeps a closed popup alive and has to lock it again afterwards.
engine::Routine PubRewardPopUI::LayoutRoutine(std::weak_ptr<PubRewardPopUI> weak) {
    {
        auto self = weak.lock();
        if (!self || self->isDisposed) co_return;
        // The presence of the grant callback alone selects video mode, and exactly one of the two
        // claim buttons is shown.
        const bool video = static_cast<bool>(self->openAdCallBack);
        if (self->btnAirborneSupply) self->btnAirborneSupply->gameObject()->SetActive(!video);
        if (self->btnAirborneSupplyAd) self->btnAirborneSupplyAd->gameObject()->SetActive(video);
        if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
        self->Items.clear();
    }
    int finishedRows = 0;
    int hiddenRows = 0;
    for (int r = 0;; ++r) {
        engine::Ref<engine::GameObject> row;
        {
            auto self = weak.lock();
            if (!self || self->isDisposed) co_return;
            if (r >= self->rewardItemsRow) break;
            if (self->objAirborneSupplyRow && self->objAirborneSupply) {
                row = engine::GameObject::Instantiate(self->objAirborneSupplyRow->gameObject(),
                                                      self->objAirborneSupply->transform());
                row->SetActive(true);
                auto grid = row->GetComponent<engine::UI::GridLayoutGroup>();
                const auto style = self->RewardStyleConfig;
                if (grid && style) {
                    // The scale can only shrink the cells: 0.8 gives 80 percent of the template's
                    // size, while 1.0 or more leaves the row's own cell size in place.
                    if (style->itemScale < 1.0 && self->RewardItem) {
                        if (auto cell = self->RewardItem->transform().As<engine::RectTransform>()) {
                            grid->cellSize = cell->sizeDelta() * static_cast<float>(style->itemScale);
                        }
                    }
                    grid->spacing = engine::Vector2(static_cast<float>(style->rowSize), static_cast<float>(style->colSize));
                }
            }
        }
        for (int c = 0;; ++c) {
            int index = 0;
            {
                auto self = weak.lock();
                if (!self || self->isDisposed) co_return;
                if (c >= self->contentRow) break;
                // Rewards are numbered row by row: with 4 per row, row 1 and column 2 give index
                // 6. In a list of 6 that place is empty and is passed over without a wait.
                index = r * self->contentRow + c;
                if (index >= static_cast<int>(self->rewardItems->size())) continue;
            }
            co_await engine::WaitForSeconds{0.1f};
            // A car announcement that opens in the middle of the layout pauses it here, and the
            // remaining cells follow once it has closed.
            co_await engine::WaitUntil{[] { return !AnnouncementOpen(); }};
            auto self = weak.lock();
            if (!self || self->isDisposed) co_return;
            // The vector is shared with the opener and may have become shorter during the waits,
            // so the index is tested again before it is used.
            if (index >= static_cast<int>(self->rewardItems->size())) continue;
            auto cell = std::make_shared<MainMenu::RewardItem>();
            if (self->RewardItem && row) {
                cell->Instantiate(self->RewardItem, row->transform());
            } else {
                GameFrame::CLog::Error("奖励弹窗缺少奖励格模板");
            }
            cell->SetPlayFuncType(self->playFuncType);
            cell->SetData((*self->rewardItems)[static_cast<size_t>(index)]);
            cell->SetRewardStyle(self->RewardStyleConfig);
            self->Items.push_back(cell);
        }
        auto self = weak.lock();
        if (!self || self->isDisposed) co_return;
        ++finishedRows;
        // From the fifth finished row on, one child is hidden per row, starting at the top: row
        // five hides child 0, row six hides child 1. The hidden rows stay in the column, so the
        // child indexes do not shift.
        if (finishedRows > 4 && self->objAirborneSupply) {
            auto column = self->objAirborneSupply->transform();
            if (hiddenRows < column->childCount()) column->GetChild(hiddenRows)->gameObject()->SetActive(false);
            ++hiddenRows;
        }
    }
    auto self = weak.lock();
    if (!self || self->isDisposed) co_return;
    // Clicks open up only now, with all cells placed, so a claim cannot fly off a half-built list.
    self->canClick = true;
    self->SetPlayFunReport();
}

// Reports that the popup was shown. The two PlaneAD sources are counted only while a video is
// ready, Plane without that test, and AddupLogin sends one event per reward, so item 5 ends in
// "_5".
void PubRewardPopUI::SetPlayFunReport() {
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady);
    switch (playFuncType) {
        case PlayFunc::Plane:
            ReportManager::ReportEvent("Day0_Supply_Show_AdNon", 0, false);
            GameFrame::CLog::Log("上报:广告领取时,无法获得广告");
            break;
        case PlayFunc::PlaneAD_A:
            if (!ready) break;
            ReportManager::ReportEvent("Day0_Supply_Show_Ad", 0, false);
            GameFrame::CLog::Log("上报:打开空降补给弹窗时，若可获取广告、且有视频按钮 ");
            break;
        case PlayFunc::PlaneAD_B:
            if (!ready) break;
            ReportManager::ReportEvent("Day0_Supply_Show_AdDis", 0, false);
            GameFrame::CLog::Log("上报:打开空降补给弹窗时，若可获取广告、但是无视频按钮");
            break;
        case PlayFunc::AddupLogin:
            for (const auto& reward : *rewardItems) {
                ReportManager::ReportEvent("Day0_TotalLogIn_Get_" + std::to_string(reward.itemId), 0, false);
            }
            break;
        default:
            break;
    }
}

void PubRewardPopUI::AddBuffer(const RewardList& list, PlayFunc func) {
    if (!list) return;
    auto& buffer = bufferList();
    for (const auto& entry : buffer) {
        // Sameness goes by pointer, not by content: adding one list twice keeps one entry, while
        // two separate lists with equal rewards both wait.
        if (entry.first == list) return;
    }
    buffer.emplace_back(list, func);
}

void PubRewardPopUI::RemoveBuffer() {
    auto& buffer = bufferList();
    // Matches by pointer as AddBuffer does, so a popup whose list was never buffered removes
    // nothing.
    std::erase_if(buffer, [this](const auto& entry) { return entry.first == rewardItems; });
}

void PubRewardPopUI::SaveReward() {
    if (!rewardItems) return;
    for (const auto& reward : *rewardItems) ItemsControl::I().AddItem(reward.itemId, reward.itemCount);
}

void PubRewardPopUI::SetRewardReport() {
    for (const auto& cell : Items) cell->SetRewardReport();
}

void PubRewardPopUI::RefreshReward() {
    Send("RefreshMoney");
    Send("RefreshMarkeyValue");
    Send("RefreshStone");
}

void PubRewardPopUI::CloseEffect() {
    for (const auto& cell : Items) cell->Dispose();
}

void PubRewardPopUI::RewardFly() {
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(FlyRoutine(Self()));
}

engine::Task<> PubRewardPopUI::Await() {
    // This strong reference keeps the popup alive while the coroutine is suspended; the isDisposed
    // test ends the wait if the window is torn down meanwhile.
    auto self = Self();
    co_await BaseUI::Await();
    while (!self->isDisposed && AnnouncementOpen()) co_await engine::Yield();
}

void PubRewardPopUI::FreeClaim_Click() {
    Sound(AudioDefine::Normal_Btn);
    if (!canClick || AnnouncementOpen()) return;
    Claim();
}

void PubRewardPopUI::Back_Click() {
    if (!canClick) return;
    CloseEffect();
    if (AnnouncementOpen()) return;
    canClick = false;
    Sound(AudioDefine::Btn_Back);
    // In video mode Back gives the reward up: the callback does not run, and setting claimed makes
    // a late video answer return early. In free mode Back counts as a normal claim.
    if (openAdCallBack) {
        claimed = true;
        CloseSelf();
        return;
    }
    Claim();
}

// Finishes a free claim. It adds no items itself; it reports, tells other views to refresh and
// starts the closing flight. The claimed flag makes a second call do nothing.
void PubRewardPopUI::Claim() {
    if (claimed) return;
    claimed = true;
    canClick = false;
    SetRewardReport();
    Send("Travel_RefreshReward");
    RefreshReward();
    if (btnAirborneSupply) GuideSystem::I().SendClickTarget(btnAirborneSupply->gameObject());
    if (objAirborneSupplyArea) GuideSystem::I().SendClickTarget(objAirborneSupplyArea);
    // This runs before FlyRoutine raises the air drop count, and the prompt comes only when the
    // free plane count is exactly 2. PlaneAD_A is left out, unlike in IsPlane.
    if (playFuncType == PlayFunc::Plane || playFuncType == PlayFunc::PlaneAD_B) {
        if (Player::PlayerControl::I().FreePlaneCount() == 2) GameFrame::AppUserManager::ShowEvaluate_M();
    }
    if (playFuncType == PlayFunc::CarShowReward && !rewardItems->empty()) {
        auto shows = GameFrame::DataManagerPool::Instance().GetModel<CarShowManager>();
        int32_t first = 0;
        // If the count does not convert, first is not to be relied on, so the conversion result
        // has to be part of the test below.
        const bool whole = rewardItems->front().itemCount.TryConvert(first);
        if (shows && whole && first == shows->firstSendN && shows->GetData().isFirst) {
            // The first-time flag is changed before the guide event goes out, so listeners already
            // find the new state.
            shows->SetIsFirst();
            GuideSystem::I().SendStarEvnet("Guide_CarShowBox");
        }
    }
    RewardFly();
}

void PubRewardPopUI::VideoClaim_Click() {
    Sound(AudioDefine::Normal_Btn);
    if (!canClick || claimed || videoPending || AnnouncementOpen()) return;
    // Leaving here or at the next test changes no state, so the player can simply press again
    // later.
    if (!SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // One video at a time: the press locks until its answer, so two answers cannot both pay.
    videoPending = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& text, bool watched) {
        if (auto self = std::static_pointer_cast<PubRewardPopUI>(weak.lock())) self->VideoCallBack(text, watched);
    });
}

void PubRewardPopUI::VideoCallBack(const std::string&, bool watched) {
    // An answer can come after the player has pressed Back or the window has closed; it is then
    // dropped without a grant or a report.
    if (isDisposed || claimed) return;
    videoPending = false;
    // A video that was not watched through closes the popup without running the callback. Setting
    // claimed first keeps any further press from starting another claim.
    if (!watched) {
        claimed = true;
        canClick = false;
        CloseSelf();
        CloseEffect();
        return;
    }
    claimed = true;
    canClick = false;
    ReportManager::ReportEvent("Day0_Supply_Click", 0, false);
    GameFrame::CLog::Log("上报:点击空降补给弹窗的广告并正常播放时");
    if (openAdCallBack && !adCallBackRun) {
        // The flag is set before the call, so the grant cannot run twice even if it leads back
        // here. The local copy keeps the function alive if the call disposes the popup, which
        // clears openAdCallBack.
        adCallBackRun = true;
        auto grant = openAdCallBack;
        grant();
    }
    SetRewardReport();
    // The refresh messages follow the grant so that views read the new amounts.
    Send("Travel_RefreshReward");
    RefreshReward();
    RewardFly();
    Player::PlayerControl::I().AddADClickCount();
}

// Plays the closing animation and then closes the window. The source is copied out first because
// the popup may be gone after the wait, and the plane bookkeeping at the end still needs it.
engine::Routine PubRewardPopUI::FlyRoutine(std::weak_ptr<PubRewardPopUI> weak) {
    PlayFunc source = PlayFunc::Normal;
    {
        auto self = weak.lock();
        if (!self || self->isDisposed) co_return;
        source = self->playFuncType;
        if (self->CloseAction) self->CloseAction();
        if (self->imgMask) ScaleAway(self->imgMask->gameObject());
        if (self->imgAirborneSupplyBg) {
            // The animator is switched off so that it does not work against the scale tween on the
            // same object.
            if (auto animator = self->imgAirborneSupplyBg->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        }
        ScaleAway(self->imgAirborneSupplyBg);
        ScaleAway(self->btnAirborneSupplyForNotAd);
        if (self->btnAirborneSupply) ScaleAway(self->btnAirborneSupply->gameObject());
        if (self->btnAirborneSupplyAd) ScaleAway(self->btnAirborneSupplyAd->gameObject());
        if (self->btnAirborneSupplyBack) self->btnAirborneSupplyBack->gameObject()->SetActive(false);
        for (const auto& cell : self->Items) cell->RewardFly(0.2f, 0.3f);
        self->CloseEffect();
    }
    co_await engine::WaitForSeconds{0.5f};
    if (auto self = weak.lock(); self && !self->isDisposed) {
        if (auto ui = Windows()) ui->CloseForName(self->ClassName());
    }
    // This stands outside the popup check on purpose: all three plane sources raise the air drop
    // count and start the activity even if the window was torn down during the wait.
    if (IsPlane(source)) {
        Player::PlayerControl::I().AddAirDropCount();
        Send("StartActivity");
    }
}

// Dispose opens a waiting list only if this has run before it.
void PubRewardPopUI::CloseBefore() { closing = true; }

// Order matters here. RemoveBuffer needs rewardItems to find its entry, and isDisposed is set
// before the base teardown so that resumed coroutines stop. Clearing the vector also empties it
// for an opener that passed a shared list.
void PubRewardPopUI::Dispose() {
    if (isDisposed) return;
    RemoveBuffer();
    for (const auto& cell : Items) cell->Dispose();
    Items.clear();
    if (rewardItems) rewardItems->clear();
    openAdCallBack = nullptr;
    isDisposed = true;
    BaseUI::Dispose();
    // The next waiting list gets its own popup, once this one is gone; not while the window
    // module is shutting down.
    if (!closing || bufferList().empty()) return;
    auto ui = Windows();
    if (!ui) return;
    // The entry is copied because Show may change the buffer, and it stays there until the new
    // popup's own Dispose removes it. No callback is passed along, so buffered lists open in free
    // mode.
    const auto next = bufferList().front();
    ui->Show<PubRewardPopUI>(engine::BoxArray{engine::Box(next.first), engine::Box(next.second)});
}

// Looks up the outlets and nothing more; no handlers are attached to the two buttons here.
void AirborneSupplyUI::InitializeComponent() {
    objAirborneSupplyArea = Get("objAirborneSupplyArea");
    imgAirborneSupply = Get<engine::UI::Image>("imgAirborneSupply");
    textAirborneSupplyTip = Get<engine::UI::Text>("textAirborneSupplyTip");
    btnAirborneSupply = Get<engine::UI::Button>("btnAirborneSupply");
    btnAirborneSupplyBack = Get<engine::UI::Button>("btnAirborneSupplyBack");
}

}  // namespace Proj_Gearloft::UI::MainMenu

// These macros stand at global scope, so the classes are named by their full path.
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::PubRewardPopUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AirborneSupplyUI)
