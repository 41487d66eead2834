/*
 * Settles a won level and leads to the next one. Awake does the lasting work: it reports the win,
 * advances the level index, pays the normal coins, saves, and starts a countdown that reveals the
 * continue text. Refresh only displays the amounts. The player leaves through the continue text or
 * a rewarded video; both end in Leave, which unlocks input and sends the message that rebuilds the
 * board. The leaving and morePaid flags keep these two exits from both taking effect.
 */
#include "games/dwpuzzle/ui/GameSettleUI.h"

#include <algorithm>
#include <limits>
#include <cstdint>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/ui/UIHelpers.h"
#include "games/dwpuzzle/ui/VideoButtons.h"

namespace DwPuzzle {

using GameFrame::GameFrameEntry;

GameSettleUI::GameSettleUI() { UINode = GameFrame::EUINode::UIPopup; }

void GameSettleUI::InitializeComponent() {
    texContinue = Get<engine::UI::Text>("texContinue");
    texPassCoinNum = Get<engine::UI::Text>("texPassCoinNum");
    btnGetMoreCoinNoAD = Get("btnGetMoreCoinNoAD");
    texRatioNoAD = Get<engine::UI::Text>("texRatioNoAD");
    texMoreCoinNoAD = Get<engine::UI::Text>("texMoreCoinNoAD");
    texRatio = Get<engine::UI::Text>("texRatio");
    texMoreCoin = Get<engine::UI::Text>("texMoreCoin");
    objGetMoreCoinAD = Get("objGetMoreCoinAD");
    imgLig = Get("imgLig");
}

void GameSettleUI::Awake() {
    std::weak_ptr<GameSettleUI> weak = std::static_pointer_cast<GameSettleUI>(shared_from_this());
    BindClick(*this, "texContinue", [weak] {
        if (auto s = weak.lock()) s->texContinue_Click();
    });
    VideoButtons::Bind(*this, "btnGetMoreCoin", [weak](bool a) {
        if (auto s = weak.lock()) s->btnGetMoreCoin_Click(a);
    }, [weak](bool suc) {
        if (auto s = weak.lock()) s->btnGetMoreCoin_CallBack(suc);
    });
    BindClick(*this, "btnGetMoreCoinNoAD", [weak] {
        if (auto s = weak.lock()) s->btnGetMoreCoinNoAD_Click();
    });
    // This button pays the video's reward without a video; the layout keeps it hidden.
    SetShown(btnGetMoreCoinNoAD, false);

    auto& level = LevelControl::I();
    auto& ads = AdControl::I();
    // The finished level's index is captured before it is advanced below, so the success report
    // names the level that was won.
    const int won = level.CurLevelIndex();
    ads.ReportLevelSucceed(won);
    ads.HideBanner();
    if (ProcessControl::I().GetCurInsertADshowType() == ProcessConst::InsertADshowType::InGameSettleUI) ads.ShowInsertAD();
    ads.ShowEvaluate();
    // Taken before the index moves on, because the coins belong to the level just won. Without a
    // row both coin values fall to 0.
    auto row = level.curLevelConfig;
    // Levels loop past the table's end without a last one; the number stops at the type's top.
    level.SetCurLevelIndex(won < std::numeric_limits<int>::max() ? won + 1 : won);
    normalCoin = row ? row->passCoinNum : 0;
    addCoinRat = row ? row->addCoinRat : 0;
    // Table values multiply in 64 bits and are held to the 32-bit range.
    moreCoin = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(normalCoin) * addCoinRat, INT32_MIN, INT32_MAX));
    level.AddCoinNum(normalCoin);
    ads.ReportItemGet(UtilityConst::ItemType::Coin, {engine::Box(normalCoin)});
    // The won level and its coins are on disk before the window says anything.
    level.SaveNow();
    SetShown(texContinue, false);
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>()) {
        // The continue text appears only after this countdown of 2, leaving the video offer alone
        // on the window until then. The id is kept so the timer can be cancelled.
        timeId = timers->SetCountDown(2, [weak](int32_t) {
            if (auto s = weak.lock()) s->ShowContinue(2);
        });
    }
}

void GameSettleUI::Refresh() {
    SetText(texPassCoinNum, "+" + std::to_string(normalCoin));
    // With no multiple to pay, for example a ratio of 0, the video offer is hidden. Without the
    // language module the bare ratio stands in for the formatted text.
    if (moreCoin >= 1) {
        auto lang = GameFrameEntry::HaveModule<GameFrame::LangModule>();
        SetText(texRatio, lang ? lang->GetFormat("GameSettleUI_Get", addCoinRat) : std::to_string(addCoinRat));
        SetText(texMoreCoin, std::to_string(moreCoin));
        SetShown(objGetMoreCoinAD, true);
    } else {
        SetShown(objGetMoreCoinAD, false);
    }
    LevelControl::I().perLevelRevoCount = 0;
}

void GameSettleUI::OpenLater() {
    // Tests the index that Awake has already advanced, so winning level 0 also completes the
    // guide.
    if (LevelControl::I().CurLevelIndex() > 0) {
        GuideControl::I().SetGuideIsCom(true);
        if (auto model = GuideControl::I().guideMgr) model->OnSave();
    }
}

void GameSettleUI::ShowContinue(int) {
    // The countdown may end after the window was disposed while a pointer to it is still held
    // elsewhere; its widgets are then left alone.
    if (m_isDispose) return;
    SetShown(texContinue, true);
    RemoveTimer();
}

// Can be called repeatedly: timeId is -1 when no timer is running, so the calls from ShowContinue,
// CloseBefore and Dispose do not conflict.
void GameSettleUI::RemoveTimer() {
    if (timeId < 0) return;
    if (auto timers = GameFrameEntry::HaveModule<GameFrame::TimeModule>()) timers->RemoveTime(timeId);
    timeId = -1;
}

// leaving is set first, so any tap or video result that arrives during the steps below is ignored.
// The message makes the board rebuild from the index that Awake has already advanced.
void GameSettleUI::Leave() {
    leaving = true;
    LevelControl::I().lockInput = false;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelMapUseItem);
    CloseSelf();
}

void GameSettleUI::texContinue_Click() {
    if (leaving) return;
    if (ProcessControl::I().GetCurInsertADshowType() == ProcessConst::InsertADshowType::AfterClickContinue)
        AdControl::I().ShowInsertAD();
    Leave();
}

void GameSettleUI::btnGetMoreCoin_CallBack(bool suc) {
    // A failed video, a repeated success and a result that arrives once the window is leaving all
    // pay nothing.
    if (!suc || morePaid || leaving) return;
    morePaid = true;
    auto& level = LevelControl::I();
    // The normal coins were paid in Awake, so only the difference is added: 50 coins at ratio 3
    // make 150, of which 100 are still due. The lower bound of 0 keeps a small or negative
    // multiple from taking coins away.
    const int extra = static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(moreCoin) - normalCoin));
    level.AddCoinNum(extra);
    // Saved before the report and before Leave, so the extra coins are stored by the time the
    // window goes.
    level.SaveNow();
    AdControl::I().ReportItemGet(UtilityConst::ItemType::Coin, {engine::Box(extra)});
    Leave();
}

void GameSettleUI::btnGetMoreCoinNoAD_Click() { btnGetMoreCoin_CallBack(true); }

void GameSettleUI::CloseBefore() { RemoveTimer(); }

void GameSettleUI::Dispose() {
    RemoveTimer();
    BaseUI::Dispose();
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::GameSettleUI)
