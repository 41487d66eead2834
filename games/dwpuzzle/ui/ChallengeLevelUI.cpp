/*
 * Runs the daily challenge's two windows and the gift cells they show. ChallengeLevelUI builds
 * three cells, draws the progress bar between them and starts the challenge unless all tiers are
 * won. ChallengeSucceedUI remembers the won tier in Awake, claims its gift once in OpenLater, and
 * then offers either to continue or to go back. The current tier lives in ChallengeLevelControl
 * and the cells in ChallengeLevelUIControl, so both windows read shared state instead of passing
 * values to each other.
 */
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/ui/GiftItem.h"
#include "games/dwpuzzle/ui/UIHelpers.h"
#include "sdk/bridge/SDKToolManager.h"

namespace DwPuzzle {

using ChallengeLevelConst::ChallengeLevelType;

namespace {
// A tier outside the configured list is worth 0 coins, so callers may pass the raw current tier
// without checking it.
int GiftOf(int tier) {
    const auto& gifts = ConfigMgr::Instance().Setting().challcoinNum;
    return tier >= 0 && tier < static_cast<int>(gifts.size()) ? gifts[tier] : 0;
}
// Builds the sprite name from the tier and state: tier 1 gives baoxiang1 closed and baoxiang1_1
// open.
std::string BoxName(int tier, bool open) { return "baoxiang" + std::to_string(tier) + (open ? "_1" : ""); }
}  // namespace

void GiftItem::SetData(ChallengeLevelType tier) {
    challengeLevel = tier;
    const int t = static_cast<int>(tier);
    if (auto img = Get<engine::UI::Image>("imgGiftCloseIcon")) GameFrame::UIExtension::SetSprite(img, BoxName(t, false), "ChallengeModel", false);
    if (auto img = Get<engine::UI::Image>("imgGiftOpenIcon")) GameFrame::UIExtension::SetSprite(img, BoxName(t, true), "ChallengeModel", false);
    coinNum = GiftOf(t);
    // A tier counts as won when it lies below the current one: with current tier 1, cell 0 is won
    // while cells 1 and 2 are still open.
    isCom = t < static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType());
    Refresh();
}

// Switches the cell between two faces. An open tier shows the closed box and its number, counted
// from 1; a won tier shows the open box and the selection mark. The coin number is set for both.
void GiftItem::Refresh() {
    SetText(Get<engine::UI::Text>("texNum"), std::to_string(static_cast<int>(challengeLevel) + 1));
    SetText(Get<engine::UI::Text>("texCoinNum"), std::to_string(coinNum));
    SetShown(Get("imgGiftCloseIcon"), !isCom);
    SetShown(Get("texNum"), !isCom);
    SetShown(Get("imgGiftOpenIcon"), isCom);
    SetShown(Get("imgSelect"), isCom);
}

void GiftItem::GetGift() {
    LevelControl::I().AddCoinNum(coinNum);
    AdControl::I().ReportItemGet(UtilityConst::ItemType::Coin, {engine::Box(coinNum)});
}

ChallengeLevelUI::ChallengeLevelUI() { UINode = GameFrame::EUINode::UIStory; }

void ChallengeLevelUI::Awake() {
    // The click handlers hold the window weakly. A strong pointer in a handler stored by the
    // window's own buttons could keep the window alive after closing.
    std::weak_ptr<ChallengeLevelUI> weak = std::static_pointer_cast<ChallengeLevelUI>(shared_from_this());
    BindClick(*this, "btnExit", [weak] {
        if (auto s = weak.lock()) s->CloseSelf();
    });
    BindClick(*this, "imgMask", [weak] {
        if (auto s = weak.lock()) s->CloseSelf();
    });
    BindClick(*this, "btnStart", [weak] {
        if (auto s = weak.lock()) s->btnStart_Click();
    });
    RefreshGiftItem();
}

void ChallengeLevelUI::RefreshGiftItem() {
    auto& control = ChallengeLevelUIControl::I();
    // The fixed indexes 0 to 2 used below refer to the cells added here, so the list has to start
    // empty.
    control.ClearGiftItems();
    auto tmpl = Get("GiftItem");
    auto parent = Get("objPro");
    // Everything after this point relies on three cells existing, so a missing template or parent
    // ends the refresh before the bar is touched.
    if (!tmpl || !parent) return;
    // The template itself stays hidden; each copy is shown separately after it is instantiated.
    tmpl->SetActive(false);
    for (int t = 0; t < 3; ++t) {
        auto cell = std::make_shared<GiftItem>();
        cell->Instantiate(tmpl, parent->transform());
        SetShown(cell->viewObject, true);
        control.giftItems.push_back(cell);
        cell->SetData(static_cast<ChallengeLevelType>(t));
        // Forces the layout at once, because the bar below reads the cells' anchored positions in
        // this same call.
        if (auto rt = parent->transform().As<engine::RectTransform>()) engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    // Once all tiers are won the current tier may lie past the last cell, so it is held to index
    // 2.
    const int current = std::min(static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType()), 2);
    const float x0 = control.giftItems[0]->viewRect->anchoredPosition().x;
    const float x2 = control.giftItems[2]->viewRect->anchoredPosition().x;
    const float xc = control.giftItems[current]->viewRect->anchoredPosition().x;
    // The bar spans from the first cell to the last plus 10 units. With cells at x -200, 0 and 200
    // the width is 410; a current tier of 1 fills 200 / 410, about 0.49.
    const float width = std::fabs(x0 - x2) + 10;
    if (auto pro = Get("imgPro")) {
        if (auto rt = pro->transform().As<engine::RectTransform>()) {
            rt->SetSizeWithCurrentAnchors(0, width);
            // The x is the bar's middle, half a width to the right of the first cell, which suits
            // a pivot at the centre.
            rt->SetAnchoredPosition(engine::Vector2(x0 + width / 2, control.giftItems[0]->viewRect->anchoredPosition().y));
        }
    }
    if (auto value = Get<engine::UI::Image>("imgProValue")) value->SetFillAmount(width > 0 ? std::fabs(x0 - xc) / width : 0);
}

void ChallengeLevelUI::btnStart_Click() {
    auto& challenge = ChallengeLevelControl::I();
    // With every tier won there is nothing left to enter, so the player gets a toast and the
    // window stays open.
    if (challenge.CurChallengeLevelType() == ChallengeLevelType::All) {
        auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
        GameFrame::SDKToolManager::ShowToast(lang ? lang->Get("ChallengeLevelUI_Tip") : "ChallengeLevelUI_Tip");
        return;
    }
    // The ordinary level's exit is reported before the mode changes, while its index still
    // describes what the player is leaving.
    AdControl::I().ReportLevelExit(LevelControl::I().CurLevelIndex());
    AnalyticsBridge::StartGameModel("ChallengeLevelModel");
    challenge.EnterChallengeModel();
    CloseSelf();
}

ChallengeSucceedUI::ChallengeSucceedUI() { UINode = GameFrame::EUINode::UIWindow; }

void ChallengeSucceedUI::Awake() {
    std::weak_ptr<ChallengeSucceedUI> weak = std::static_pointer_cast<ChallengeSucceedUI>(shared_from_this());
    BindClick(*this, "btnContinue", [weak] {
        if (auto s = weak.lock()) s->btnContinue_Click();
    });
    BindClick(*this, "btnBack", [weak] {
        if (auto s = weak.lock()) s->btnBack_Click();
    });
    // Kept in a field because OpenLater reads the control's current tier again after claiming the
    // gift, and the gift, icon and report must all refer to the tier that was won.
    wonTier = static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType());
    if (auto img = Get<engine::UI::Image>("imgIcon")) GameFrame::UIExtension::SetSprite(img, BoxName(wonTier, true), "ChallengeModel", false);
    SetText(Get<engine::UI::Text>("texCoinNum"), "+" + std::to_string(GiftOf(wonTier)));
}

void ChallengeSucceedUI::OpenLater() {
    auto& challenge = ChallengeLevelControl::I();
    // The flag is set before the claim, so opening the window again or re-entering this method
    // cannot pay the gift twice.
    if (!paid) {
        paid = true;
        challenge.ClaimTierGift(static_cast<ChallengeLevelType>(wonTier));
    }
    AdControl::I().ReportLevelSucceed(wonTier + 1);
    // Read after the claim, so the choice of button reflects the control's state once the gift has
    // been taken. Exactly one of the two buttons is shown.
    const bool all = challenge.CurChallengeLevelType() == ChallengeLevelType::All;
    SetShown(Get("btnBack"), all);
    SetShown(Get("btnContinue"), !all);
    AdControl::I().HideBanner();
    if (ProcessControl::I().GetCurInsertADshowType() == ProcessConst::InsertADshowType::InGameSettleUI)
        AdControl::I().ShowInsertAD();
}

// Counterpart of the HideBanner call in OpenLater.
void ChallengeSucceedUI::CloseBefore() { AdControl::I().ShowBanner(); }

void ChallengeSucceedUI::btnContinue_Click() {
    // A second tap, or a tap on the other button while the window closes, must not show another ad
    // or change the mode again. btnBack_Click shares this flag.
    if (leaving) return;
    leaving = true;
    if (ProcessControl::I().GetCurInsertADshowType() == ProcessConst::InsertADshowType::AfterClickContinue)
        AdControl::I().ShowInsertAD();
    ChallengeLevelControl::I().EnterChallengeModel();
    CloseSelf();
}

void ChallengeSucceedUI::btnBack_Click() {
    if (leaving) return;
    leaving = true;
    if (ProcessControl::I().GetCurInsertADshowType() == ProcessConst::InsertADshowType::AfterClickContinue)
        AdControl::I().ShowInsertAD();
    AnalyticsBridge::StartGameModel("LevelModel");
    ChallengeLevelControl::I().ExitChallengeModel();
    CloseSelf();
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::ChallengeLevelUI)
REFLECT_DEFINE(::DwPuzzle::ChallengeSucceedUI)
