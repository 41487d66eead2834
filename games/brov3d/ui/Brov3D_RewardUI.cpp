/*
 * Runs three views: the window that pays a quick-mode run or a battle reward, the activity page
 * with its play count, and the cat bank whose saved coins are paid out for watched videos. The
 * views hold little state of their own; balances, counts and limits are read from the player data
 * and manager singletons on every refresh. Both windows handle a video in two steps: the click
 * callback sets videoPending_ and raises a mask, and the result callback clears both before
 * deciding whether to pay. A result that arrives with no pending click is ignored, so one click
 * can pay at most once.
 */
#include "games/brov3d/ui/Brov3D_RewardUI.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/GameActivityMgr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

// Callers test the result for null and then leave the text as it is.
std::shared_ptr<GameFrame::LangModule> Lang() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>(); }

}  // namespace

// ---- reward window

void Brov3D_QuickModeSettleUI::InitializeComponent() {
    // The mode is read once here and kept, because it decides the type of argument 0: a plain coin
    // count in quick mode, a BattleRewardConfig row otherwise. In quick mode config is never
    // filled, so each use of it must stay behind !quickForm_.
    quickForm_ = QuickModeMgr::I().IsQuickMode;
    if (quickForm_) {
        mRewardType = EBattleRewardType::Coin;
        mRewardCount = GetArg<int>(0);
    } else {
        config = GetArg<BattleRewardConfig>(0);
        mRewardType = static_cast<EBattleRewardType>(config.RewardType);
        mRewardCount = config.RewardCount;
    }
    mVideoTimes = GetArg<int>(1);
}

void Brov3D_QuickModeSettleUI::Refresh() {
    SetText("Txt_Count", "x" + std::to_string(mRewardCount));
    Show("Btn_ADThreeTimes", quickForm_);
    Show("Img_CoinIcon", quickForm_);
    // The two video buttons are alternatives for the same action: one form shows the first, the
    // other form the second, and OpenLater wires both to the same handlers.
    Show("Btn_ADTwoTimes", !quickForm_);
    Show("Img_PropBG", !quickForm_);
    if (!quickForm_) {
        if (auto image = Get<engine::UI::Image>("Img_Prop"))
            GameFrame::UIExtension::SetSprite(image, config.RewardSpriteName, config.RewardAtals, false);
    }
}

void Brov3D_QuickModeSettleUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    OnClick("Btn_Claim", [this] { OnBtnNormalClaimClick(); });
    for (const char* video : {"Btn_ADThreeTimes", "Btn_ADTwoTimes"}) {
        OnVideo(video, [this](bool canShow) { OnBtnADThreeTimesRewardClick(canShow); },
                [this](bool watched) { OnBtnADThreeTimesRewardCallBack(watched); });
    }
}

// Pays count units of the current reward type. Zero or less pays nothing, which covers a video
// multiple of 1, where (1 - 1) * mRewardCount is 0. An unknown type is logged and pays nothing.
void Brov3D_QuickModeSettleUI::Grant(int count) {
    if (count <= 0) return;
    switch (mRewardType) {
        case EBattleRewardType::PropUnDo: PropsMgr::I().AddProp(GameProps::UnDo, count); break;
        case EBattleRewardType::PropAnswer: PropsMgr::I().AddProp(GameProps::Answer, count); break;
        case EBattleRewardType::PropRefresh: PropsMgr::I().AddProp(GameProps::Refresh, count); break;
        case EBattleRewardType::Coin: PlayerDataCtr::I().AddOrSubCoin(count, true); break;
        default: CLog::LogByColor(engine::Color::yellow(), "未知的奖励类型:" + std::to_string(static_cast<int>(mRewardType)));
    }
}

void Brov3D_QuickModeSettleUI::OnBtnNormalClaimClick() {
    PlayVoice(1002);
    // done_ is shared with the video path, so whichever finishes first settles the window and the
    // other pays nothing.
    if (done_) return;
    done_ = true;
    // A battle reward is claimed through its controller, which records it before paying and
    // refuses a row already taken. The run's coins were paid before the window opened.
    if (!quickForm_) GameBattleMgr::I().ClaimReward(config);
    CloseSelf();
}

// Pays nothing yet; it only arms the result callback. When the video can't be shown the window
// stays usable, with no mask and no pending flag.
void Brov3D_QuickModeSettleUI::OnBtnADThreeTimesRewardClick(bool canShow) {
    if (!canShow || done_) return;
    videoPending_ = true;
    Show("Img_Mask", true);
    PlayVoice(1002);
}

void Brov3D_QuickModeSettleUI::OnBtnADThreeTimesRewardCallBack(bool watched) {
    if (!videoPending_) return;
    videoPending_ = false;
    // The mask comes down before the watched check, so a video broken off leaves the buttons
    // usable and done_ unset, and the player can still claim or try again.
    Show("Img_Mask", false);
    if (!watched || done_) return;
    done_ = true;
    auto& ad = ADCtr::I();
    if (quickForm_) {
        ad.ReportOnceEvent(ReportEvents::video_FastMode_people);
        // The run's coins are already paid, so only the remainder is added: with mVideoTimes 3 and
        // mRewardCount 20 this grants 40, for 60 in total.
        Grant((mVideoTimes - 1) * mRewardCount);
    } else {
        ad.ReportOnceEvent(ReportEvents::video_BattleMode_people);
        // The plain claim pays one share; the video's multiple brings it to mVideoTimes shares.
        if (GameBattleMgr::I().ClaimReward(config)) Grant((mVideoTimes - 1) * mRewardCount);
    }
    // Saved after Grant so that the extra shares are part of what is written.
    PlayerDataCtr::I().Save();
    CloseSelf();
}

void Brov3D_QuickModeSettleUI::CloseBefore() {
    // Tests the manager's current mode, not the quickForm_ copy taken when the window was set up.
    if (QuickModeMgr::I().IsQuickMode) GameUIMgr::I().QuickModeSettleToOpenUI();
}

// ---- activity page

void Brov3D_ActivityViewItem::Awake() {
    LoadOver();
    OnClick("Btn_QuickActivity", [this] { OnBtnQuicklyEliminateModeClick(); });
    OnClick("Btn_QuickActivity_0", [this] { OnBtnNotOpenBtnClick(); });
    OnClick("Btn_QuickActivity_1", [this] { OnBtnNotOpenBtnClick(); });
}

// The quick-mode data is refreshed first because RefreshViewData prints the maximum held by the
// same manager.
void Brov3D_ActivityViewItem::Refresh() {
    GameActivityMgr::I().RefreshQuickModeData();
    RefreshViewData();
}

void Brov3D_ActivityViewItem::RefreshViewData() {
    const int max = GameActivityMgr::I().MaxQuicklyModeCount;
    CLog::LogByColor(engine::Color::yellow(), ">>>>>>>>>>>>>>>>>>>活动：" + std::to_string(max));
    auto lang = Lang();
    auto text = Get<engine::UI::Text>("Txt_QuicklyModeQicket");
    if (text && lang) text->SetText(lang->GetFormat("UI.Activity.TodayPlayCount", PlayerDataCtr::I().QuicklyModeTicket(), max));
}

void Brov3D_ActivityViewItem::ShowView() {
    isShown = true;
    // The day check runs before Refresh, so the play count is drawn after any change of day has
    // been handled.
    GameFrame::GlobalData::CheckNewDay();
    Refresh();
}

void Brov3D_ActivityViewItem::OnBtnQuicklyEliminateModeClick() {
    GameActivityMgr::I().PlayQuicklyEliminateMode();
    // Redraws the count after the attempt to play, without refreshing the manager's data again.
    RefreshViewData();
}

void Brov3D_ActivityViewItem::OnBtnNotOpenBtnClick() { GameUIMgr::I().ShowTip("UI.Pass.NoMore"); }

// ---- cat bank

void Brov3D_BankCatUI::InitializeComponent() {
    mInitProgressWidth = 5;
    if (auto fill = Get("Img_Filler")) {
        auto parent = fill->transform()->parent().As<engine::RectTransform>();
        // The usable bar width is the parent's width less a margin of 5 on both sides, the same 5
        // as mInitProgressWidth. A parent 410 wide gives 400.
        mProgressRealWidth = parent ? parent->rect().width - 2 * 5 : 0;
    }
    const char* title = nullptr;
    auto lang = Lang();
    // Without a language module the static language type is used. A language not listed leaves
    // title null, which hides all five title images.
    switch (lang ? lang->LangType() : GameFrame::LangModule::LangTypeStatic()) {
        case GameFrame::ELangType::ZH_CN: title = "Img_Title_CN"; break;
        case GameFrame::ELangType::ZH_TW: title = "Img_Title_TW"; break;
        case GameFrame::ELangType::EN: title = "Img_Title_EN"; break;
        case GameFrame::ELangType::JA: title = "Img_Title_JA"; break;
        case GameFrame::ELangType::KO: title = "Img_Title_KO"; break;
        default: break;
    }
    // The null test must come first, since comparing a std::string with a null pointer is
    // undefined. The string compares the text and not the pointers.
    for (const char* name : {"Img_Title_CN", "Img_Title_EN", "Img_Title_TW", "Img_Title_KO", "Img_Title_JA"})
        Show(name, title && std::string(name) == title);
}

void Brov3D_BankCatUI::Refresh() {
    RefreshViewData();
    RefreshProgress();
}

void Brov3D_BankCatUI::RefreshViewData() {
    auto& player = PlayerDataCtr::I();
    auto& flow = GameUIMgr::I();
    Show("Node_VideoBtn", player.CatBankCoin() > 0);
    SetText("Txt_NowCoin", std::to_string(player.CatBankCoin()));
    if (auto lang = Lang()) SetText("Txt_VideoTip", lang->GetFormat("UI.CatUI.Txt_VideoTip", flow.WithDrawBankCoinVideoCount));
    SetText("Txt_CoinProgress", std::to_string(player.CatBankCoin()) + "/" + std::to_string(flow.MaxCatCoinCount));
    RefreshVideoData();
}

void Brov3D_BankCatUI::RefreshVideoData() {
    if (auto lang = Lang())
        SetText("Txt_CatVideoCount", lang->GetFormat("UI.CatUI.Txt_CatVideoCount", PlayerDataCtr::I().CatBankVideoCount(),
                                                     GameUIMgr::I().WithDrawBankCoinVideoCount));
}

// Sizes the fill and moves the coin to its end. With a usable width of 400, 250 coins of 1000 give
// 5 + 400 * 0.25 = 105; 1500 coins are capped at a share of 1 and give 405. A maximum of zero or
// less counts as an empty bar, which avoids a division by zero and still leaves the starting width
// of 5.
void Brov3D_BankCatUI::RefreshProgress() {
    const int max = GameUIMgr::I().MaxCatCoinCount;
    const float share = max > 0 ? std::min(static_cast<float>(PlayerDataCtr::I().CatBankCoin()) / static_cast<float>(max), 1.0f) : 0.0f;
    const float f = mInitProgressWidth + mProgressRealWidth * share;
    if (auto fill = Get("Img_Filler")) {
        if (auto r = fill->transform().As<engine::RectTransform>()) r->SetSizeDelta({f, r->sizeDelta().y});
    }
    if (auto coin = Get("Img_FillCoin")) {
        if (auto r = coin->transform().As<engine::RectTransform>()) r->SetAnchoredPosition({f, 0});
    }
}

void Brov3D_BankCatUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    OnVideo("Btn_Claim", [this](bool canShow) { OnBtnClaimClick(canShow); },
            [this](bool watched) { OnBtnClaimClickCallBack(watched); });
}

void Brov3D_BankCatUI::CloseBefore() { GameUIMgr::I().GameViewFocusOn(); }

void Brov3D_BankCatUI::OnBtnClaimClick(bool canShow) {
    if (!canShow) return;
    videoPending_ = true;
    PlayVoice(1002);
    Show("Img_ClickMask", true);
}

// Counts one watched video towards the withdrawal and pays the bank out once the target is
// reached. Short of the target only the video count changes, so that branch saves and redraws just
// that text.
void Brov3D_BankCatUI::OnBtnClaimClickCallBack(bool watched) {
    if (!videoPending_) return;
    videoPending_ = false;
    Show("Img_ClickMask", false);
    auto& player = PlayerDataCtr::I();
    // An empty bank counts no videos.
    if (!watched || player.CatBankCoin() <= 0) return;
    // A count already past the target (a changed table) pays at once rather than never.
    const bool full = player.AddCatBankVideo() || player.CatBankVideoCount() >= GameUIMgr::I().WithDrawBankCoinVideoCount;
    if (full) {
        // The tip is built before the withdrawal because it prints the balance being paid out.
        if (auto lang = Lang()) GameUIMgr::I().ShowFormartTip(lang->GetFormat("UI.System.Tip_CoinAddNum", player.CatBankCoin()));
        player.WithdrawCatBankCoin();
        RefreshProgress();
        RefreshViewData();
    } else {
        player.Save();
        RefreshVideoData();
    }
    // Reached after either branch, so each watched video on a bank with coins is passed on, not
    // just the one that completes the withdrawal.
    ADCtr::I().ReportOnceEvent(ReportEvents::video_getGoldPig_people);
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::Brov3D_QuickModeSettleUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_BankCatUI)
