/*
 * Fills the leaderboard window from the rank lists and works out the player's own place. A tab
 * handler sets the page, scrolls to the top and hands its list to ShowList, which finds the
 * player's index, writes the player's rank line and binds 100 rows. Rows are created on the first
 * fill and rebound by later tabs. Opening the window fills the gold tab directly and starts a
 * coroutine that pulses the help button.
 */
#include "games/gearloft/ui/activity/RankUI.h"

#include "games/gearloft/core/effect/UIEffect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/cs/Parse.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/rank/RankListControl.h"

namespace Proj_Gearloft::UI::MainMenu {

using engine::BigInteger;

namespace {

std::string LangText(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

// Ties resolve to the first equal entry, so the player gets the best place among them: 70 in {90,
// 70, 70, 50} gives index 1. A value that is not in the list gives the list's size, one past the
// last index.
template <class V>
int32_t FirstIndexOf(const std::vector<V>& list, const V& value) {
    auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? static_cast<int32_t>(list.size()) : static_cast<int32_t>(found - list.begin());
}

// The whole-number quotient as an int, when its decimal text is one.
bool QuotientOf(const BigInteger& v, const BigInteger& above, const BigInteger& below, int32_t& q) {
    // Equal neighbours would mean dividing by zero; q is then left alone and RankText does without
    // it.
    if (below == above) return false;
    return engine::cs::TryParseInt(((v - above) / (below - above)).ToString(), q);
}
bool QuotientOf(int32_t v, int32_t above, int32_t below, int32_t& q) {
    if (below == above) return false;
    q = (v - above) / (below - above);
    return true;
}

}  // namespace

void RankItem::InitializeComponent() {
    isPlayerImg_ = Get("isPlayerImg");
    icon_ = Get<engine::UI::Image>("icon");
    rankTxt_ = Get<engine::UI::Text>("rankTxt");
    name_ = Get<engine::UI::Text>("name");
    value_ = Get<engine::UI::Text>("value");
    RankItem* self = this;
    if (viewObject) {
        GameFrame::UIExtension::AddClick(viewObject, [self] {
            if (self->onClick) self->onClick(*self);
        });
    }
}

// Refresh draws from these fields, so all four are stored first. The gold and stock tabs pass cars
// as 0, the car tab passes value as 0.
void RankItem::SetData(int32_t position, int32_t player, const BigInteger& value, int32_t cars) {
    index = position;
    playerIndex = player;
    valueBig = value;
    carNum = cars;
    Refresh();
}

void RankItem::Refresh() {
    auto& rank = RankListControl::I();
    const bool isPlayer = index == playerIndex;
    if (isPlayerImg_) isPlayerImg_->SetActive(isPlayer);
    if (name_) {
        // The player's row takes no name from the rank control, so the rows after it read one
        // index lower. With the player at 4, row 3 takes name 3 and row 5 takes name 4.
        name_->SetText(isPlayer ? LangText("GL.RankUI.IsPlayer")
                                : rank.GetName(index < playerIndex ? index : index - 1));
    }
    // Rows 0 to 2 have a sprite each; all later rows share sprite 3.
    if (icon_) GameFrame::UIExtension::SetSprite(icon_, std::to_string(std::min(index, 3)), "Rank", false);
    if (value_) {
        // A non-zero car count wins over the big number.
        value_->SetText(carNum != 0 ? std::to_string(carNum) : GameFrame::BigNumExtension::BigToString(valueBig));
    }
    // The first three places are told by their icon, so their number text is not written.
    if (rankTxt_ && index >= 3) rankTxt_->SetText(std::to_string(index + 1));
}

void RankItem::Dispose() {
    onClick = {};
    BaseItem::Dispose();
}

RankUI::RankUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void RankUI::InitializeComponent() {
    toggleGold_ = Get<engine::UI::Toggle>("ToggleGold");
    toggleStock_ = Get<engine::UI::Toggle>("ToggleStock");
    toggleCar_ = Get<engine::UI::Toggle>("ToggleCarNumber");
    itemTemplate_ = Get("RankItem");
    layout_ = Get("layout");
    myRankTxt_ = Get<engine::UI::Text>("myRankTxt");
    helpBtn_ = Get("helpBtn");
    if (itemTemplate_) itemTemplate_->SetActive(false);

    GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {2001});
    // The handlers hold the window weakly, so the widgets' callbacks do not keep it alive, and an
    // event arriving after it is gone does nothing.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<RankUI>(weak.lock()); };
    if (toggleGold_) toggleGold_->onValueChanged += [self](bool on) { if (auto ui = self()) ui->ToggleGoldClick(on); };
    if (toggleStock_) toggleStock_->onValueChanged += [self](bool on) { if (auto ui = self()) ui->ToggleStockClick(on); };
    if (toggleCar_) toggleCar_->onValueChanged += [self](bool on) { if (auto ui = self()) ui->ToggleCarClick(on); };
    if (auto close = Get("btnClose")) {
        GameFrame::UIExtension::AddClick(close, [self] { if (auto ui = self()) ui->CloseSelf(); });
    }
    if (helpBtn_) GameFrame::UIExtension::AddClick(helpBtn_, [self] { if (auto ui = self()) ui->HelpBtn_Click(); });

    // Shows gold without waiting for a toggle event, in step with the initial page of 1.
    InitItemBiginterDic(RankListControl::I().GetGoldRank(0), Player::PlayerControl::I().glods());
    ReportManager::ReportOnceEvent("Day0_Rank_People", false);
    TagEffect();
    Scale();
}

void RankUI::Dispose() {
    // Set first, so that ScaleRoutine stops at its next check even if something still holds the
    // window.
    isDispose = true;
    for (auto& [position, item] : rankItemDic) {
        if (item) item->Dispose();
    }
    rankItemDic.clear();
    BaseUI::Dispose();
}

void RankUI::ScrollToTop() {
    if (!layout_) return;
    if (auto rect = layout_->GetComponent<engine::RectTransform>()) {
        // Only y is reset; without this a new tab would open at the scroll offset of the old one.
        rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 0.0f));
    }
}

void RankUI::TagEffect() {
    if (layout_) UIEffect::I().TagEffect(layout_->transform());
}

void RankUI::ToggleGoldClick(bool show) {
    // The toggle also reports being switched off; only the tab switched on may refill the list.
    if (!show) return;
    page = 1;
    ScrollToTop();
    InitItemBiginterDic(RankListControl::I().GetGoldRank(0), Player::PlayerControl::I().glods());
    TagEffect();
}

void RankUI::ToggleStockClick(bool show) {
    if (!show) return;
    page = 2;
    ScrollToTop();
    InitItemBiginterDic(RankListControl::I().GetStockRank(0), Player::PlayerControl::I().stock());
    TagEffect();
}

void RankUI::ToggleCarClick(bool show) {
    if (!show) return;
    page = 3;
    ScrollToTop();
    InitItemInter64Dic(RankListControl::I().GetCarRank(0));
    TagEffect();
}

void RankUI::HelpBtn_Click() {
    const char* name = page == 1 ? "GoldRank" : page == 2 ? "StockRank" : page == 3 ? "CarRank" : nullptr;
    if (!name) return;
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) {
        ui->Open("Proj_Gearloft.UI", "DesUI", {engine::Box(std::string(name))});
    }
}

// Writes the player's rank before touching the rows, so that line is set even when the template or
// layout is absent. The if constexpr branches are needed because the calls for one value type
// would not compile for the other.
template <class V>
void RankUI::ShowList(const std::vector<V>& list, const V& playerValue) {
    const int32_t playerIndex = FirstIndexOf(list, playerValue);
    if constexpr (std::is_same_v<V, BigInteger>) {
        InitMyRankBig(list, playerValue, playerIndex);
    } else {
        InitMyRankInt32(list, playerValue, playerIndex);
    }
    // Walks 100 positions whatever the list's length: positions past its end get zeros, which also
    // overwrite what a previous tab put there.
    for (int32_t position = 0; position < 100; ++position) {
        const bool has = static_cast<size_t>(position) < list.size();
        BigInteger value(0);
        int32_t carCount = 0;
        if (has) {
            if constexpr (std::is_same_v<V, BigInteger>) {
                value = list[static_cast<size_t>(position)];
            } else {
                carCount = list[static_cast<size_t>(position)];
            }
        }
        auto found = rankItemDic.find(position);
        std::shared_ptr<RankItem> item;
        if (found == rankItemDic.end()) {
            if (!itemTemplate_ || !layout_) return;
            item = std::make_shared<RankItem>();
            item->Instantiate(itemTemplate_, layout_->transform());
            if (item->viewObject) item->viewObject->SetActive(true);
            // Kept by position, so switching tabs rebinds rows instead of cloning the template
            // again.
            rankItemDic[position] = item;
        } else {
            item = found->second;
        }
        item->SetData(position, playerIndex, value, carCount);
    }
}

void RankUI::InitItemBiginterDic(const std::vector<BigInteger>& list, const BigInteger& playerValue) {
    ShowList(list, playerValue);
}

void RankUI::InitItemInter64Dic(const std::vector<int32_t>& list) {
    ShowList(list, CarTypeControl::I().unLockCarTypeNumber());
}

// Indexes below 100 give the exact place, so index 0 gives 1. From 100 on, the text is built from
// pairs of neighbouring marks in lastHundredRankMappingIndexList: index 100 uses entries 0 and 1,
// index 101 entries 1 and 2. When no upper mark is left, it is the last mark with a plus, or 100+
// if there are no marks.
template <class V>
std::string RankUI::RankText(const std::vector<V>& list, const V& playerValue, int32_t p) const {
    if (p < 100) return std::to_string(p + 1);
    const auto& lh = RankListControl::I().lastHundredRankMappingIndexList;
    if (p - 99 < static_cast<int32_t>(lh.size())) {
        const int32_t a = lh[static_cast<size_t>(p - 100)];
        const int32_t b = lh[static_cast<size_t>(p - 99)];
        int32_t q = 0;
        // The quotient needs a neighbour on both sides, so the last entry, and a value not in the
        // list (p equals its size), go without it.
        const bool hasQ = static_cast<size_t>(p + 1) < list.size() &&
                          QuotientOf(playerValue, list[static_cast<size_t>(p - 1)], list[static_cast<size_t>(p + 1)], q);
        const int32_t d = hasQ ? (b - a) * q : 0;
        // For car counts with marks 100 and 200 and neighbours 100 and 80: a count of 90 gives -10
        // / -20, truncated to 0, so the text is 101.
        return std::to_string(d == 0 ? a + 1 : a + d);
    }
    return (lh.empty() ? std::string("100") : std::to_string(lh.back())) + "+";
}

void RankUI::WriteMyRank(const std::string& rankText) {
    if (!myRankTxt_) return;
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    myRankTxt_->SetText(lang ? lang->GetFormat("GL.RankUI.MyRankTxt", rankText) : rankText);
}

void RankUI::InitMyRankBig(const std::vector<BigInteger>& list, const BigInteger& playerValue, int32_t playerIndex) {
    WriteMyRank(RankText(list, playerValue, playerIndex));
}

void RankUI::InitMyRankInt32(const std::vector<int32_t>& list, int32_t playerValue, int32_t playerIndex) {
    WriteMyRank(RankText(list, playerValue, playerIndex));
}

void RankUI::Scale() {
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(ScaleRoutine(std::static_pointer_cast<RankUI>(shared_from_this())));
    }
}

// Holds the window weakly and drops the locked pointer before each wait, so a pending pulse cannot
// prolong the window's life. After the first two seconds it pulses every four; the wait is split
// so that a disposed window is noticed halfway.
engine::Routine RankUI::ScaleRoutine(std::weak_ptr<RankUI> weak) {
    co_await engine::WaitForSeconds{2.0f};
    while (true) {
        auto self = weak.lock();
        if (!self || self->isDispose || !self->helpBtn_) co_return;
        // Up to 1.3 and back to where it was, in two half-second loops.
        engine::Tween::Scale(self->helpBtn_->transform(), 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        self.reset();
        co_await engine::WaitForSeconds{2.0f};
        self = weak.lock();
        if (!self || self->isDispose) co_return;
        self.reset();
        co_await engine::WaitForSeconds{2.0f};
    }
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::RankItem)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::RankUI)
