/*
 * Drives the battle mode's screens: the battle page with its progress bar and reward cells, then
 * the matching, ticket, surrender and settle windows. Scores, tickets and reward states are held
 * by GameBattleMgr and PlayerDataCtr; the code here reads them, draws them and passes clicks back.
 * The page loads by counting: LoadView sets up a waiter, Awake builds the cells, the cells and the
 * page each report once, and LoadOver follows. The windows that pay out, leave or end something
 * hold a one-way flag, so a repeated click plays its sound and does nothing more.
 */
#include "games/brov3d/ui/Brov3D_BattleUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GamePlayer.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

void ShowGo(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (go) go->SetActive(visible);
}

// Gives an empty ref for a missing object or one without a RectTransform, so callers test the
// result instead of the object.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
}

void SetTextOf(const engine::Ref<engine::GameObject>& go, const std::string& value) {
    auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
    if (text) text->SetText(value);
}

void SetWidth(const engine::Ref<engine::GameObject>& go, float width) {
    if (auto r = RectOf(go)) r->SetSizeDelta({width, r->sizeDelta().y});
}

// Walks the tree depth first and returns the RectTransform met last: later siblings replace
// earlier ones and children replace their parent. For a parent holding A(a1, a2) and B(b1) the
// answer is b1. The transform passed in must not be null, because its children are counted without
// a test.
engine::Ref<engine::RectTransform> LastRect(const engine::Ref<engine::Transform>& t) {
    engine::Ref<engine::RectTransform> last = t.As<engine::RectTransform>();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto deeper = LastRect(t->GetChild(i))) last = deeper;
    }
    return last;
}

}  // namespace

// ---- reward cell

void Brov3D_BattleRewardItem::SetData(const BattleRewardConfig& row) {
    RewardConfig = row;
    // The manager is given the address of the cell's own copy, so the copy has to be filled first.
    // The same address is used later by ResetState and self_Click.
    RewardState = GameBattleMgr::I().GetBattleRewardState(&RewardConfig);
    RewardType = row.RewardType;
}

// Row data, isLast and mLoadOver must be set before this runs, because it reports to the page's
// waiter and draws at once from those fields.
void Brov3D_BattleRewardItem::Awake() {
    auto button = viewObject ? viewObject->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>();
    // The cell is owned by the battle page, which disposes it before its view goes.
    if (button) {
        button->onClick += [this] {
            if (!m_isDispose) self_Click();
        };
    }
    if (mLoadOver) mLoadOver();
    RefreshOnce();
    Refresh();
}

void Brov3D_BattleRewardItem::RefreshOnce() { ShowGo(Get("Img_line"), !isLast); }

void Brov3D_BattleRewardItem::Refresh() {
    RefreshItemData();
    RefreshItemState();
}

void Brov3D_BattleRewardItem::RefreshItemData() {
    if (auto num = Get<engine::UI::Text>("Txt_RewardNum")) num->SetText("x" + std::to_string(RewardConfig.RewardCount));
    if (auto score = Get<engine::UI::Text>("Txt_RewardScore")) score->SetText(std::to_string(RewardConfig.ReachScore));
    // Reward types 1 to 3 are drawn inside the framed node, and other types as a plain icon. Type
    // 2 shows Node_RewardBG and puts its sprite in Img_PropIcon; type 4 shows Img_RewardIcon and
    // puts it there.
    const bool prop = RewardType >= 1 && RewardType <= 3;
    ShowGo(Get("Img_RewardIcon"), !prop);
    ShowGo(Get("Node_RewardBG"), prop);
    if (auto image = Get<engine::UI::Image>(prop ? "Img_PropIcon" : "Img_RewardIcon"))
        GameFrame::UIExtension::SetSprite(image, RewardConfig.RewardSpriteName, RewardConfig.RewardAtals, false);
}

void Brov3D_BattleRewardItem::RefreshItemState() {
    ShowGo(Get("Img_RewardPass"), RewardState == EBattleRewardState::Reached);
    ShowGo(Get("Img_RewardNew"), RewardState == EBattleRewardState::NewReach);
    ShowGo(Get("Img_RewardUnPass"), RewardState == EBattleRewardState::UnReach);
}

// Asks the manager again instead of trusting the stored state, since the score may have passed
// this row's mark since the last look.
void Brov3D_BattleRewardItem::ResetState() {
    RewardState = GameBattleMgr::I().GetBattleRewardState(&RewardConfig);
    RefreshItemState();
}

void Brov3D_BattleRewardItem::self_Click() {
    // Only a reward that is reached but not yet taken can be claimed. The state turns to Reached
    // right after the claim, so a second click on the same cell stops here.
    if (RewardState != EBattleRewardState::NewReach) return;
    GameBattleMgr::I().GetReward(&RewardConfig);
    RewardState = EBattleRewardState::Reached;
    RefreshItemState();
    if (onClick) onClick(*this);
}

void Brov3D_BattleRewardItem::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---- battle page

void Brov3D_BattleViewItem::LoadView() {
    // A page that is loaded or already waiting is left alone; a second waiter would start the
    // count afresh.
    if (mIsLoaded || mLoadWaiter) return;
    const int rows = static_cast<int>(GameBattleMgr::I().BattleRewardConfigs.size());
    // One report is expected from each reward row plus one from the page itself, so 5 rows make 6.
    // Awake must build its cells from a table of the same size, or the count would not come out.
    mLoadWaiter = std::make_unique<GameFrame::WaitAllFinishHandle>(engine::Action<>([this] { LoadOver(); }), rows + 1, 0);
}

void Brov3D_BattleViewItem::Awake() {
    if (!mLoadWaiter) CLog::LogByColor(engine::Color::yellow(), "加载等待期器，未创建:" + (viewObject ? viewObject->name() : std::string()));
    // The cells have to exist before SetBattleProgress, which measures one of them and multiplies
    // by their number. The page's own report comes after both, so loading cannot finish with the
    // bar still unsized.
    LoadAllRewardItems();
    SetBattleProgress();
    if (mLoadWaiter) {
        mLoadWaiter->UpdateNum();
    } else {
        // Without a waiter there is nothing to count, so the page finishes loading directly.
        LoadOver();
    }
    ShowGo(Get("Node_RewardParent"), false);
    OnClick("Btn_Battle", [this] { OnBtnMatchClick(); });
    // Guards against registering twice; Dispose uses the same flag to know whether there is a
    // handler to remove.
    if (!listening_) {
        listening_ = true;
        MsgDispatcher::AddEventListener(GlobalEventType::GameUIAndLogic::RefreshBattleTicket,
                                        MsgDispatcher::EventHandler(this, &Brov3D_BattleViewItem::RefreshBattleTicket));
    }
}

void Brov3D_BattleViewItem::LoadAllRewardItems() {
    const auto& rows = GameBattleMgr::I().BattleRewardConfigs;
    auto parent = Get("Node_RewardParent");
    auto tmpl = Get("Brov3D_BattleRewardItem");
    for (size_t i = 0; i < rows.size(); ++i) {
        auto cell = std::make_shared<Brov3D_BattleRewardItem>();
        cell->RewardState = EBattleRewardState::UnReach;
        // The cells borrow the waiter through a raw pointer while the page owns it. That is why
        // Dispose lets go of the cells before it resets the waiter. A null pointer is accepted,
        // for a page that was never given one.
        GameFrame::WaitAllFinishHandle* waiter = mLoadWaiter.get();
        cell->mLoadOver = [waiter] {
            if (waiter) waiter->UpdateNum();
        };
        // The last-cell flag and the row go in before Instantiate, so they are ready whenever the
        // cell's Awake draws from them.
        cell->isLast = i + 1 == rows.size();
        cell->SetData(rows[i]);
        if (tmpl && parent) {
            cell->Instantiate(tmpl, parent->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
        } else {
            CLog::Error("对战奖励模板不存在");
            // A cell without a view has no Awake to report for it, so the report is made here and
            // the count can still complete. The cell is kept in the list as well, which keeps the
            // list as long as the table.
            cell->mLoadOver();
        }
        mBattleRewardItems.push_back(cell);
    }
}

void Brov3D_BattleViewItem::SetBattleProgress() {
    auto parent = Get("Node_RewardParent");
    if (!parent) return;
    auto last = LastRect(parent->transform());
    const float w = last ? last->sizeDelta().x : 0;
    auto group = parent->GetComponent<engine::UI::HorizontalLayoutGroup>();
    const float s = group ? group->spacing : 0;
    // The distance from one cell to the next, width plus spacing. RefreshProgress uses it to turn
    // progress into a length.
    mProgressWidthNormalized = w + s;
    // There is one gap fewer than there are cells, hence the final subtraction. Five cells of
    // width 100 with spacing 20 give 120 * 5 - 20 = 580.
    const float width = (w + s) * static_cast<float>(mBattleRewardItems.size()) - s;
    SetWidth(Get("Img_ProgressBG"), width);
    SetWidth(Get("Img_ProgressFill"), width);
    CLog::LogByColor(engine::Color::green(), "进度条 " + std::to_string(mProgressWidthNormalized) + ",," + std::to_string(width));
}

void Brov3D_BattleViewItem::LoadOver() {
    // Lets the base class's LoadOver run once, whichever path in Awake leads here.
    if (mIsLoaded) return;
    mIsLoaded = true;
    Brov3D_MainViewBase::LoadOver();
}

void Brov3D_BattleViewItem::Refresh() {
    RefreshProgress();
    RefreshBattleTicket(nullptr);
    ResetRewardItem();
}

// Progress is counted in cells, not as a fraction of the bar. With a step of 120, a progress of
// 2.5 makes the mask 300 wide and puts the score marker 300 to the right of the mask's position,
// half the mask's height below it.
void Brov3D_BattleViewItem::RefreshProgress() {
    mBattleScore = PlayerDataCtr::I().BattleIntegral();
    const float p = GameBattleMgr::I().GetNowProgress(mBattleScore);
    CLog::LogByColor(engine::Color::green(), "当前进度条:" + std::to_string(p));
    auto mask = RectOf(Get("Img_Mask"));
    if (auto marker = Get("Img_ScoreBG"); marker && mask) {
        auto pos = mask->localPosition();
        marker->transform()->SetLocalPosition(
            {pos.x + p * mProgressWidthNormalized, pos.y - 0.5f * mask->rect().height, pos.z});
    }
    SetTextOf(Get("Txt_NowScore"), std::to_string(mBattleScore));
    if (mask) mask->SetSizeDelta({p * mProgressWidthNormalized, mask->sizeDelta().y});
}

void Brov3D_BattleViewItem::RefreshBattleTicket(const engine::BoxArray*) {
    // The ticket message can still be delivered to a page that has been disposed. The argument is
    // not read, which is why Refresh can pass null.
    if (m_isDispose) return;
    SetTextOf(Get("Txt_BattleTimes"), std::to_string(PlayerDataCtr::I().BattleModeTicket()) + "/1");
}

void Brov3D_BattleViewItem::ResetRewardItem() {
    for (auto& cell : mBattleRewardItems) {
        if (cell) cell->ResetState();
    }
}

void Brov3D_BattleViewItem::ShowView() {
    isShown = true;
    // Runs before Refresh, so anything the day check changes in the player's data is already in
    // the numbers drawn below.
    GameFrame::GlobalData::CheckNewDay();
    ShowGo(Get("Node_RewardParent"), true);
    const size_t rows = mBattleRewardItems.size();
    if (auto scroll = Get<engine::UI::ScrollRect>("ScrollViewBattle"); scroll && rows > 0) {
        const float p = GameBattleMgr::I().GetNowProgress(mBattleScore);
        // Rounds progress to a whole cell and turns it into a scroll fraction: 2.4 of 5 rows
        // becomes 2 / 5 = 0.4. In the default rounding mode halves go to the even number, so 2.5
        // also gives 2. The rows test above keeps the divisor from being zero.
        const float target = static_cast<float>(std::nearbyint(p)) / static_cast<float>(rows);
        // A tween left from an earlier showing would pull the same scroll position towards another
        // target.
        if (scrollTween) scrollTween.Kill();
        scrollTween = engine::Tween::To<float>([scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
                                               [scroll](float v) {
                                                   if (scroll) scroll->SetHorizontalNormalizedPosition(v);
                                               },
                                               target, 1.0f)
                          .SetTarget(scroll->gameObject());
    }
    Refresh();
}

void Brov3D_BattleViewItem::HideView() {
    isShown = false;
    ShowGo(Get("Node_RewardParent"), false);
}

void Brov3D_BattleViewItem::OnBtnMatchClick() {
    GameUIMgr::I().PlayVoice(1002);
    GameBattleMgr::I().PlayBattleMode();
}

void Brov3D_BattleViewItem::Dispose() {
    // The tween stops first, then the cells go, then the listener, and the waiter the cells point
    // to goes last before the base class. The handler is removed with the same object and method
    // it was added with.
    if (scrollTween) scrollTween.Kill();
    for (auto& cell : mBattleRewardItems) {
        if (cell) cell->Dispose();
    }
    mBattleRewardItems.clear();
    if (listening_) {
        listening_ = false;
        MsgDispatcher::RemoveEventListener(GlobalEventType::GameUIAndLogic::RefreshBattleTicket,
                                           MsgDispatcher::EventHandler(this, &Brov3D_BattleViewItem::RefreshBattleTicket));
    }
    mLoadWaiter.reset();
    Brov3D_MainViewBase::Dispose();
}

// ---- matching

void Brov3D_MatchUI::InitializeComponent() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without a language module the key itself is shown.
    RefreshMatchMsg(lang ? lang->Get("UI.Txt_Matching") : std::string("UI.Txt_Matching"));
}

void Brov3D_MatchUI::RefreshMatchMsg(const std::string& msg) { SetText("Txt_Matching", msg); }

void Brov3D_MatchUI::OpenLater() {
    // Both buttons share this handler, and left_ makes sure that matching is broken off and the
    // window closed just once between them.
    auto quit = [this] {
        PlayVoice(1002);
        if (left_) return;
        left_ = true;
        GameBattleMgr::I().BreakMatching();
        CloseSelf();
    };
    OnClick("Btn_Close", quit);
    OnClick("Btn_QuitMatch", quit);
}

void Brov3D_MatchUI::Dispose() {
    Brov3DWindow::Dispose();
}

// ---- tickets

void Brov3D_BattleTicketUI::OpenLater() {
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    OnClick("Btn_CoinBuy", [this] { OnBtnCoinBuyClick(); });
    // The first callback comes with the click and says whether a video can be shown; the second
    // brings the result.
    OnVideo("Btn_VideoBuy", [this](bool canShow) { OnBtnVideoBuyClick(canShow); },
            [this](bool watched) { OnBtnVideoBuyCallBack(watched); });
}

void Brov3D_BattleTicketUI::OnBtnCoinBuyClick() {
    PlayVoice(1002);
    if (done_) return;
    // The controller checks the balance and shows "UI.Tip1" when it is short.
    if (!GameBattleMgr::I().BuyTicketByCoin()) return;
    done_ = true;
    CloseSelf();
}

void Brov3D_BattleTicketUI::OnBtnVideoBuyClick(bool canShow) {
    if (!canShow || done_) return;
    // Marks that a result is expected. The callback ignores results without this mark and clears
    // it at once, so one video cannot be counted twice.
    videoPending_ = true;
    PlayVoice(1002);
    Show("Img_ClickMask", true);
}

void Brov3D_BattleTicketUI::OnBtnVideoBuyCallBack(bool watched) {
    if (!videoPending_) return;
    videoPending_ = false;
    Show("Img_ClickMask", false);
    // A video that was not watched to its reward leaves the window open for another try. done_ is
    // shared with the coin purchase, so once either has granted a ticket the other grants none.
    if (!watched || done_) return;
    done_ = true;
    GameBattleMgr::I().AddTicketByVideo();
    CloseSelf();
}

// ---- surrender

void Brov3D_SurrenderUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    auto stay = [this] {
        PlayVoice(1002);
        CloseSelf();
    };
    OnClick("Btn_Close", stay);
    OnClick("Btn_Cancle", stay);
    OnClick("Btn_Surrender", [this] { OnBtnSurrenderClick(); });
}

// The counterpart of the focus loss in OpenLater. Being tied to closing, it covers staying and
// surrendering alike.
void Brov3D_SurrenderUI::CloseBefore() { GameUIMgr::I().GameViewFocusOn(); }

void Brov3D_SurrenderUI::OnBtnSurrenderClick() {
    PlayVoice(1002);
    if (done_) return;
    done_ = true;
    // From here on no member is touched, only the manager, so the window may go away before the
    // surrender takes effect. Without a room or an own player the click just closes the window.
    CloseSelf();
    auto& battle = GameBattleMgr::I();
    if (battle.BattleRoom && battle.BattleRoom->Me) battle.BattleRoom->Me->Surrender();
}

// ---- settle

void Brov3D_BattleSettleUI::Refresh() {
    auto& battle = GameBattleMgr::I();
    auto& player = PlayerDataCtr::I();
    const bool win = battle.IsSuc;
    const std::string integral = std::to_string(player.BattleIntegral());
    const std::string add = std::to_string(battle.BattleAddScore);
    Show("Txt_SucScore", win);
    Show("Txt_FailScore", !win);
    // Both texts are filled and the win flag decides which one is seen. The sign comes from the
    // text: a score of 120 with a change of 15 reads 120(+15) after a win and 120(-15) after a
    // loss.
    SetText("Txt_FailScore", integral + "(-" + add + ")");
    SetText("Txt_SucScore", integral + "(+" + add + ")");
    Show("Node_Suc", win);
    Show("Node_Fail", !win);
    auto draw = [this](const std::shared_ptr<GamePlayer>& who, const char* head, const char* name, const char* score) {
        if (!who) return;
        // HeadImg holds the atlas first and the sprite second, while SetSprite takes them the
        // other way round.
        if (auto image = Get<engine::UI::Image>(head))
            GameFrame::UIExtension::SetSprite(image, who->HeadImg().second, who->HeadImg().first, false);
        SetText(name, who->Name());
        SetText(score, std::to_string(who->BattleScore));
    };
    if (battle.BattleRoom) {
        draw(battle.BattleRoom->Me, "Img_MeHead", "Txt_MeName", "Txt_MeBattleScore");
        draw(battle.BattleRoom->Enemy, "Img_EnemyHead", "Txt_EnemyName", "Txt_EnemyBattleScore");
    }
    SetText("Txt_TicketNum", std::to_string(player.BattleModeTicket()) + "/1");
}

void Brov3D_BattleSettleUI::OpenLater() {
    GameUIMgr::I().GameViewLoseFocus();
    OnClick("Btn_Continue", [this] { OnBtnContinueClick(); });
}

void Brov3D_BattleSettleUI::OnBtnContinueClick() {
    PlayVoice(1002);
    if (done_) return;
    done_ = true;
    // The room is kept until this click because Refresh reads both players from it. The start
    // window is opened last, and only if the UI module still has one.
    GameBattleMgr::I().CloseBattleRoom();
    CloseSelf();
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (auto start = ui ? ui->GetUI<Brov3D_StartUI>() : nullptr) start->Open();
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::Brov3D_MatchUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_BattleTicketUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_SurrenderUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_BattleSettleUI)
