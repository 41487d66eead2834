/*
 * Builds and drives the main puzzle window: the board of cups, the buttons around it, and the
 * level and challenge labels. Once preloading ends, a refresh message starts BuildRoutine, which
 * clears the old board, creates the cups row by row, then centres and scales the rows. Taps on
 * cups reach ClickCup, which selects, lowers, pours or speeds up. Board state such as the cup
 * list, selected cup, undo records and input lock lives in LevelControl, and other windows ask for
 * a rebuild or new labels through MsgDispatcher events. Listeners and the per-frame handler added
 * in Awake are removed in Dispose.
 */
#include "games/dwpuzzle/ui/MainFun_2UI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "engine/cs/Format.h"
#include "engine/cs/Parse.h"
#include "engine/input/Input.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GuideUI.h"
#include "games/dwpuzzle/ui/SettingUI.h"
#include "games/dwpuzzle/ui/SkinUI.h"
#include "games/dwpuzzle/ui/UIHelpers.h"
#include "games/dwpuzzle/ui/VideoButtons.h"
#include "sdk/bridge/SDKToolManager.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// May be null when the UI module is absent, so callers test the result before using it.
std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

// Falls back to the key itself, so a missing language module still leaves something to show.
std::string Lang(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}

engine::Ref<engine::UI::HorizontalLayoutGroup> LayoutOf(const engine::Ref<engine::Transform>& row) {
    return row ? row->gameObject()->GetComponent<engine::UI::HorizontalLayoutGroup>()
               : engine::Ref<engine::UI::HorizontalLayoutGroup>();
}

// Lays the row out immediately instead of later in the frame, for callers that read cup positions
// right afterwards.
void Relayout(const engine::Ref<engine::Transform>& row) {
    if (auto rt = row.As<engine::RectTransform>()) engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace

MainFun_2UI::MainFun_2UI() { UINode = GameFrame::EUINode::UIWindow; }

void MainFun_2UI::InitializeComponent() {
    texLevel = Get<engine::UI::Text>("texLevel");
    objMiddle = Get("objMiddle");
    objTest = Get("objTest");
    testInputF = Get<engine::UI::InputField>("testInputF");
    CupItemTemplate = Get("CupItem");
    textRevoNum = Get<engine::UI::Text>("textRevoNum");
    texRvoADNum = Get<engine::UI::Text>("texRvoADNum");
    objRevAD = Get("objRevAD");
    imgAddCupGray = Get<engine::UI::Image>("imgAddCupGray");
    objAddCupPare = Get("objAddCupPare");
    imgBG = Get<engine::UI::Image>("imgBG");
    objTop = Get("objTop");
    addBtnMask = Get<engine::UI::Image>("addBtnMask");
    testSpeedRatio = Get<engine::UI::InputField>("testSpeedRatio");
    btnEnterChallenge = Get("btnEnterChallenge");
    btnExitChallenge = Get("btnExitChallenge");
    objChallenge = Get("objChallenge");
    objTip = Get("objTip");
    // The template is only a source for copies. MakeCup activates each copy, while the template
    // must stay hidden or it would appear as an extra cup.
    if (CupItemTemplate) CupItemTemplate->SetActive(false);
}

void MainFun_2UI::Awake() {
    auto self = std::static_pointer_cast<MainFun_2UI>(shared_from_this());
    std::weak_ptr<MainFun_2UI> weak = self;
    // Wraps a member function in a click handler that holds the window weakly, so a tap arriving
    // after the window is gone does nothing.
    auto on = [weak](void (MainFun_2UI::*method)()) {
        return [weak, method] {
            if (auto s = weak.lock()) (s.get()->*method)();
        };
    };
    SetShown(objTest, false);
    BindClick(*this, "btnRestart", on(&MainFun_2UI::btnRestart_Click));
    BindClick(*this, "btnRevocation", on(&MainFun_2UI::btnRevocation_Click));
    BindClick(*this, "btnBackMenu", on(&MainFun_2UI::btnBackMenu_Click));
    BindClick(*this, "imgAddCupGray", [] { GameFrame::SDKToolManager::ShowToast(Lang("MainFunUI_AddTip")); });
    // The skin window stays closed while input is locked, for instance during a board build.
    BindClick(*this, "btnSkin", [] {
        if (LevelControl::I().lockInput) return;
        if (auto ui = UI()) ui->Show<SkinUI>();
    });
    BindClick(*this, "btnSetting", [] {
        if (auto ui = UI()) ui->Show<SettingUI>();
    });
    BindClick(*this, "btnEnterChallenge", [] {
        if (auto ui = UI()) ui->Show<ChallengeLevelUI>();
    });
    // Only opens the confirmation. Leaving the challenge happens in btnOk_Click; btnCancel and
    // btnExitTip merely hide the tip again.
    BindClick(*this, "btnExitChallenge", [weak] {
        if (auto s = weak.lock()) SetShown(s->objTip, true);
    });
    BindClick(*this, "btnCancel", [weak] {
        if (auto s = weak.lock()) SetShown(s->objTip, false);
    });
    BindClick(*this, "btnExitTip", [weak] {
        CLog::LogByColor(engine::Color::green(), "点击退出提示");
        if (auto s = weak.lock()) SetShown(s->objTip, false);
    });
    BindClick(*this, "btnOk", on(&MainFun_2UI::btnOk_Click));
    BindClick(*this, "btnSkip", [weak] {
        auto s = weak.lock();
        if (!s) return;
        int32_t level = 0;
        if (s->testInputF) engine::cs::TryParseInt(s->testInputF->text(), level);
        LevelControl::I().SetCurLevelIndex(level);
        MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelMapUseItem);
    });
    BindClick(*this, "btnCoinAdd", [] { LevelControl::I().AddCoinNum(100000); });
    BindClick(*this, "btnUnlockAllSkin", [] {
        auto& skins = SkinControl::I();
        const auto& s = ConfigMgr::Instance().Setting();
        // Cleared first so that the full lists added below contain no duplicates of skins already
        // unlocked.
        skins.unlockSkinIds.clear();
        // Background ids start at 101 and cup ids at 201: with bgskinNum 3 this adds 101, 102 and
        // 103.
        for (int k = 1; k <= s.bgskinNum; ++k) skins.unlockSkinIds.push_back(100 + k);
        for (int k = 1; k <= s.cupSkinNum; ++k) skins.unlockSkinIds.push_back(200 + k);
        skins.lockBgSkinIds.clear();
        skins.lockCupSkinIds.clear();
    });
    VideoButtons::Bind(*this, "imgRevADIcon", [weak](bool active) {
        if (auto s = weak.lock()) s->imgRevADIcon_Click(active);
    }, [weak](bool suc) {
        if (auto s = weak.lock()) s->imgRevADIcon_PlayCallBack(suc);
    });
    VideoButtons::Bind(*this, "btnAddCup ", [weak](bool active) {
        if (auto s = weak.lock()) s->btnAddCup_Click(active);
    }, [weak](bool suc) {
        if (auto s = weak.lock()) s->btnAddCup_PlayCallBack(suc);
    });

    // Each of the three listeners added here is removed in Dispose with the same event, owner and
    // method. Adding one means adding its removal there too.
    MsgDispatcher::AddEventListener(GlobalEventType::MainFunUI_RefreshLevelMapUseItem,
                                    MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshLevelMapUseItem));
    MsgDispatcher::AddEventListener(GlobalEventType::MainFunUI_RefreshLevelInfo,
                                    MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshLevelInfo));
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshBgSkin,
                                    MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshBgSkin));
    SetText(texRvoADNum, "+" + std::to_string(ConfigMgr::Instance().Setting().AddRevoNumByAD));
    SetShown(objTop, false);
    SetShown(objMiddle, false);
    SetShown(objTest, false);
    // Sent only after the listener above exists, so this window's own RefreshBgSkin receives it
    // and sets the first background.
    MsgDispatcher::SendMessage(GlobalEventType::RefreshBgSkin);
    // The id is the only means Dispose has to remove the per-frame handler, so it is kept in a
    // field.
    updateId_ = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(self, &MainFun_2UI::Tick));
    if (testSpeedRatio) {
        testSpeedRatio->onValueChanged.Add([](const std::string& text) {
            float value = 0;
            // Only a positive factor makes sense as a speed.
            if (engine::cs::TryParseFloat(text, value) && value > 0) LevelControl::I().targetSpeedRatio = value;
        });
    }
    SetShown(objTip, false);
}

void MainFun_2UI::OpenLater() {
    GameFrame::UpdateManager::Instance()->StartCoroutine(
        WaitPreload(std::static_pointer_cast<MainFun_2UI>(shared_from_this())));
}

// Waits for preloading, then asks for the first board. The strong pointer is dropped before the
// first wait, so a long load does not keep a closed window alive, and the window is checked again
// afterwards.
engine::Routine MainFun_2UI::WaitPreload(std::shared_ptr<MainFun_2UI> self) {
    std::weak_ptr<MainFun_2UI> weak = self;
    self.reset();
    while (!PreLoadControl::I().LoadIsCom()) co_await engine::NextFrame{};
    if (auto s = weak.lock(); !s || s->m_isDispose) co_return;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelMapUseItem);
}

void MainFun_2UI::CloseBefore() {
    BaseUI::CloseBefore();
    // Pairs with the ShowBanner call at the end of RefreshLevelInfo.
    AdControl::I().HideBanner();
}

void MainFun_2UI::Dispose() {
    // The tick goes first so that it cannot run on a window being taken apart. Resetting the id to
    // -1 makes a second Dispose skip the removal.
    if (updateId_ >= 0) GameFrame::UpdateManager::RemoveHandleById(updateId_);
    updateId_ = -1;
    LevelControl::I().ClearCups();
    auto self = std::static_pointer_cast<MainFun_2UI>(shared_from_this());
    // The handlers are rebuilt from the same owner and method as in Awake, which is how the
    // dispatcher can match them to the ones added there.
    MsgDispatcher::RemoveEventListener(GlobalEventType::MainFunUI_RefreshLevelMapUseItem,
                                       MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshLevelMapUseItem));
    MsgDispatcher::RemoveEventListener(GlobalEventType::MainFunUI_RefreshLevelInfo,
                                       MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshLevelInfo));
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshBgSkin,
                                       MsgDispatcher::EventHandler(self, &MainFun_2UI::RefreshBgSkin));
    BaseUI::Dispose();
}

// Deactivates every row. BuildRoutine then switches on just the rows the level uses, so rows left
// from a taller level do not stay visible.
void MainFun_2UI::HideAllLine() {
    if (!objMiddle) return;
    auto t = objMiddle->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

// Freezes or releases the automatic placement of cups in every row. The rebuild must happen while
// the group is enabled: before switching off, so the cups rest at their final places, and after
// switching on, so the group takes effect at once.
void MainFun_2UI::SetLayoutGroups(bool enabled) {
    if (!objMiddle) return;
    auto t = objMiddle->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto layout = LayoutOf(t->GetChild(i))) {
            if (!enabled) Relayout(t->GetChild(i));
            layout->SetEnabled(enabled);
            if (enabled) Relayout(t->GetChild(i));
        }
    }
}

// Challenge tiers are reported counted from 1, ordinary levels by their index. Both a new build
// and a restart go through here, so they report alike.
void MainFun_2UI::ReportBuildStart() {
    auto& level = LevelControl::I();
    if (level.InChallengeModel) {
        AdControl::I().ReportStartLeve(static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType()) + 1);
    } else {
        AdControl::I().ReportStartLeve(level.CurLevelIndex());
    }
}

// Handles the rebuild message. The work runs as a coroutine because a row may need several frames
// before it holds the right number of cups.
void MainFun_2UI::RefreshLevelMapUseItem(const engine::BoxArray*) {
    GameFrame::UpdateManager::Instance()->StartCoroutine(
        BuildRoutine(std::static_pointer_cast<MainFun_2UI>(shared_from_this())));
}

// Creates one cup in the given row and registers it with LevelControl. Expects CupItemTemplate to
// be set; both callers place cups only on an existing row.
std::shared_ptr<CupItem> MainFun_2UI::MakeCup(const engine::Ref<engine::Transform>& row, const std::string& water,
                                              int waterNum) {
    auto& level = LevelControl::I();
    auto cup = std::make_shared<CupItem>();
    cup->Instantiate(CupItemTemplate, row);
    if (cup->viewObject) cup->viewObject->SetActive(true);
    // The list size before the push is the new cup's index, so the index given to SetData equals
    // its place in cupItems.
    cup->SetData(water, waterNum, static_cast<int>(level.cupItems.size()));
    // The cups are stored in LevelControl, so a strong pointer to the window in their click
    // handler would tie its lifetime to theirs.
    std::weak_ptr<MainFun_2UI> weak = std::static_pointer_cast<MainFun_2UI>(shared_from_this());
    cup->onClick = [weak](std::shared_ptr<CupItem> c) {
        if (auto s = weak.lock()) s->ClickCup(c);
    };
    level.cupItems.push_back(cup);
    return cup;
}

// Builds the whole board for the current level or challenge tier. State left by the last board is
// reset first, then rows are filled one at a time, and input stays locked until every cup has its
// final place.
engine::Routine MainFun_2UI::BuildRoutine(std::shared_ptr<MainFun_2UI> self) {
    std::weak_ptr<MainFun_2UI> weak = self;
    self.reset();
    auto s = weak.lock();
    if (!s || s->m_isDispose) co_return;
    auto& level = LevelControl::I();
    s->building_ = true;
    level.curCupItem = nullptr;
    level.cubeAimaIsCom = true;
    level.speedRat = 1;
    level.waterReceiveSpeed = level.originReceiveSpeed;
    s->HideAllLine();
    level.isAlreadyAddCup = false;
    level.ClearCups();
    while (!level.stepInfos.empty()) level.stepInfos.pop();
    level.curRevoNum = ConfigMgr::Instance().Setting().PreLevelFreeRevoNum;
    if (level.InChallengeModel) {
        engine::cs::DateTime now = engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
        CLog::LogByColor(engine::Color::green(), "今年：", now.Year());
        const int tier = static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType());
        // Gives each day and tier its own number: day 45 of 2024 at tier 1 gives 4500000 + 20240 +
        // 2 = 4520242. The number does not change within a day, so rebuilding a tier yields the
        // same one.
        ChallengeLevelUIControl::I().ChallengLevelIndex = now.DayOfYear() * 100000 + now.Year() * 10 + tier + 1;
    }
    s->ReportBuildStart();
    // Locked from here to the end of the build, since a tap on a half-built board would record
    // positions that the later steps still change.
    level.lockInput = true;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelInfo);
    SetShown(s->objAddCupPare, true);
    SetShown(s->imgAddCupGray, false);
    auto row = level.GetCurLevelConfig();
    // Without a level row, board or template nothing can be built. Input and the building flag are
    // released again so the window's buttons keep working.
    if (!row || !s->objMiddle || !s->CupItemTemplate) {
        CLog::Error("DwPuzzle: 无法搭建关卡");
        level.lockInput = false;
        s->building_ = false;
        co_return;
    }
    // A copy, because the contents may be rearranged below and the configuration row must keep its
    // order for later builds.
    std::vector<std::string> waters = row->waters;
    int empties = 0;
    // The mark # stands for an empty cup. Their number goes to AdjuestStrSort along with the
    // repeat number, and contents are rearranged only when that repeat number is above 0.
    for (const auto& w : waters) empties += w == "#" ? 1 : 0;
    if (const int r = level.RepeatNumber(); r > 0) ExtesionMethod::AdjuestStrSort(waters, r, empties);
    SetShown(s->objMiddle, true);
    auto middle = s->objMiddle->transform();
    // Runs on across rows instead of restarting: with rows of 3 and 2 cups, the first takes
    // contents 0 to 2 and the second 3 and 4.
    size_t next = 0;
    // Stops at the shortest of the configured line count, the list of cups per line and, through
    // the check inside, the rows present in the scene.
    for (int i = 0; i < row->cpuLine && i < static_cast<int>(row->cups.size()); ++i) {
        if (i >= middle->childCount()) {
            CLog::Error("DwPuzzle: 棋盘行数不足：", row->cpuLine);
            break;
        }
        auto line = middle->GetChild(i);
        if (auto layout = LayoutOf(line)) {
            // ClickCup may have disabled this group during the last level, and cups added to a
            // disabled group would not be placed. The negative spacing lets neighbouring cup
            // rectangles overlap by 60.
            layout->SetEnabled(true);
            layout->spacing = -60;
        }
        line->gameObject()->SetActive(true);
        for (int c = 0; c < row->cups[i]; ++c) {
            // When the level lists too few contents the remaining cups are left empty, so the row
            // still gets its full number of cups.
            const std::string water = next < waters.size() ? waters[next] : "#";
            if (next >= waters.size()) CLog::Error("DwPuzzle: 关卡的杯子内容不足：", row->id);
            ++next;
            s->MakeCup(line, water, row->cupWaterNum);
        }
        const int want = row->cups[i];
        // Placement waits until the row holds exactly its own cups, because any other child would
        // take up a slot and push them aside. The window can be disposed between frames, so this
        // is checked after each wait.
        while (line->childCount() != want) {
            co_await engine::NextFrame{};
            s = weak.lock();
            if (!s || s->m_isDispose) co_return;
        }
        Relayout(line);
    }
    // Centring comes first, because FitBoard measures the rows where CentreRows leaves them.
    s->CentreRows(row->cpuLine);
    s->FitBoard(row->cpuLine);
    SetShown(s->objTop, true);
    if (level.CurLevelIndex() == 1 && !GuideControl::I().GuideIsCom()) GuideControl::I().CheckGuide(GuideStartType::Level);
    for (const auto& cup : level.cupItems) {
        // Recorded only now, since CentreRows has just changed the height of the rows.
        auto line = cup->viewObject->transform()->parent().As<engine::RectTransform>();
        cup->yValue = line ? line->anchoredPosition().y : 0.0f;
    }
    level.lockInput = false;
    s->building_ = false;
}

// Shifts the rows so that the ones in use are centred where the full set was. With rows at 300, 0
// and -300 and two in use, the averages are 0 and 150, so the shift is -150 and the rows land at
// 150 and -150.
void MainFun_2UI::CentreRows(int rows) {
    auto middle = objMiddle ? objMiddle->transform() : engine::Ref<engine::Transform>();
    if (!middle || middle->childCount() == 0) return;
    // The designed heights are read once and kept. Later calls start from them again, otherwise
    // the shifts of successive levels would add up.
    if (rowY_.empty()) {
        for (int i = 0; i < middle->childCount(); ++i) {
            auto line = middle->GetChild(i).As<engine::RectTransform>();
            rowY_.push_back(line ? line->anchoredPosition().y : 0.0f);
        }
    }
    const int count = static_cast<int>(rowY_.size());
    // Held to at least 1, so a level with no lines does not cause a division by zero below.
    const int used = std::clamp(rows, 1, count);
    float all = 0, shown = 0;
    for (int i = 0; i < count; ++i) all += rowY_[static_cast<size_t>(i)];
    for (int i = 0; i < used; ++i) shown += rowY_[static_cast<size_t>(i)];
    const float shift = all / static_cast<float>(count) - shown / static_cast<float>(used);
    for (int i = 0; i < count && i < middle->childCount(); ++i) {
        if (auto line = middle->GetChild(i).As<engine::RectTransform>()) {
            line->SetAnchoredPosition(engine::Vector2(line->anchoredPosition().x, rowY_[static_cast<size_t>(i)] + shift));
        }
    }
}

// Scales and places the board so that it fills the space between the top bar and the bottom
// buttons. It measures the active rows as they stand, so it must run after the cups are added and
// the rows are centred; AddOneCupToLast calls it again when a row has grown.
void MainFun_2UI::FitBoard(int rows) {
    auto middle = objMiddle ? objMiddle->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    auto area = middle ? middle->parent().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    auto cupRect = CupItemTemplate ? CupItemTemplate->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    if (!middle || !area || !cupRect) return;
    // The board's extent in its own units: each used row's cups hang from the row's top edge.
    const float cupW = cupRect->rect().width, cupH = cupRect->rect().height;
    // Start values beyond any real row, so the first measured row replaces both. If no row is
    // measured, width stays 0 and the board is left untouched.
    float top = -1e9f, bottom = 1e9f, width = 0;
    for (int i = 0; i < rows && i < middle->childCount(); ++i) {
        auto line = middle->GetChild(i).As<engine::RectTransform>();
        if (!line || !line->gameObject()->activeSelf()) continue;
        // Turns the row's pivot position into its top edge: y 100, height 200 and pivot 0.5 give
        // 200.
        const float lineTop = line->anchoredPosition().y + line->rect().height * (1.0f - line->pivot().y);
        top = std::max(top, lineTop);
        bottom = std::min(bottom, lineTop - cupH);
        const int cups = line->childCount();
        const auto layout = LayoutOf(line);
        const float spacing = layout ? layout->spacing : 0.0f;
        // Spacing applies between cups only, one fewer than their number. Four cups 160 wide with
        // spacing -60 take 640 - 180 = 460; the widest row decides.
        width = std::max(width, static_cast<float>(cups) * cupW + static_cast<float>(std::max(cups - 1, 0)) * spacing);
    }
    // The clear band at the top of the cup's picture holds a lifted cup's rise (one layer of water).
    if (width <= 0 || top <= bottom) return;
    // The play area in the board's parent: below the top bar, above the bottom buttons (both are
    // the board's siblings, so their edges follow from their anchors).
    const engine::Rect box = area->rect();
    // Finds a sibling's lower or upper edge in the parent's space from its anchors, size and
    // pivot. In a box from -960 to 960, a bar 200 high with anchors and pivot at 1 and no offset
    // has its lower edge at 760. An element that is missing or has another parent gives the box's
    // own edge.
    auto edgeY = [&](const engine::Ref<engine::Transform>& t, bool lower) {
        auto rt = t.As<engine::RectTransform>();
        if (!rt || rt->parent() != middle->parent()) return lower ? box.yMax() : box.yMin();
        const float anchorLow = box.yMin() + box.height * rt->anchorMin().y;
        const float anchorHigh = box.yMin() + box.height * rt->anchorMax().y;
        const float height = anchorHigh - anchorLow + rt->sizeDelta().y;
        const float pivotY = anchorLow + (anchorHigh - anchorLow) * rt->pivot().y + rt->anchoredPosition().y;
        return lower ? pivotY - height * rt->pivot().y : pivotY + height * (1.0f - rt->pivot().y);
    };
    // The bottom bar is reached through the add-cup button's parent, so moving that button in the
    // hierarchy changes the area measured here.
    auto bottomBar = objAddCupPare ? objAddCupPare->transform()->parent() : engine::Ref<engine::Transform>();
    const float areaTop = edgeY(objTop ? objTop->transform() : engine::Ref<engine::Transform>(), true);
    const float areaBottom = edgeY(bottomBar, false);
    const float margin = 40.0f;
    const float areaW = box.width - 2 * margin, areaH = areaTop - areaBottom - 2 * margin;
    if (areaW <= 0 || areaH <= 0) return;
    // The tighter direction wins, so the board fits both ways, and 2.4 stops small boards from
    // growing too large. An area of 1000 by 1200 and a board of 460 by 600 give 2.17 and 2, so the
    // scale is 2.
    const float scale = std::min({areaW / width, areaH / (top - bottom), 2.4f});
    middle->SetLocalScale(engine::Vector3(scale, scale, 1));
    // The pivot is the board's middle, so a board point p lands at position + scale * p.
    const float centre = (areaTop + areaBottom) / 2 - box.center().y;
    // Brings the board's middle to the centre of the area. With scale 2, top 350, bottom -250 and
    // centre 100, the position becomes 0, and the board's middle at 50 lands at 100.
    middle->SetAnchoredPosition(engine::Vector2(middle->anchoredPosition().x, centre - scale * (top + bottom) / 2));
}

// Decides what a tap on a cup means from the tapped cup and the one already selected: lower it,
// pour into it, drop the selection, speed up a running pour, or raise it. The order of the tests
// matters, as each one assumes the earlier cases are out of the way.
void MainFun_2UI::ClickCup(const std::shared_ptr<CupItem>& cupItem) {
    if (!cupItem || !cupItem->viewObject) return;
    auto& level = LevelControl::I();
    auto line = cupItem->viewObject->transform()->parent();
    // An enabled layout group would pull a lifted cup back into line. The row is laid out one last
    // time before it is switched off, so the rest position read below is the final one.
    if (auto layout = LayoutOf(line); layout && layout->enabled()) {
        Relayout(line);
        layout->SetEnabled(false);
    }
    // A cup awaiting or taking water accepts taps even when input is locked or the cup is busy,
    // because such a tap asks for a faster pour.
    const bool allowed = (!level.lockInput && !cupItem->isLock && !cupItem->isPusing) || cupItem->prepareReveiveW;
    if (!allowed) return;
    GuideControl::I().GuideOver();
    auto rt = cupItem->viewRect;
    // An origin of (0, 0) means not yet recorded. The rest position is taken only from a cup that
    // is down; recorded while raised, it would make the cup settle too high. The raised position
    // lies one realHeight above.
    if (!cupItem->isUp && cupItem->originPos == engine::Vector2(0, 0) && rt) {
        cupItem->originPos = rt->anchoredPosition();
        cupItem->upPos = cupItem->originPos + engine::Vector2(0, cupItem->realHeight);
    }
    auto selected = level.curCupItem;
    // Tapping the raised cup again cancels the selection, unless it has already begun to receive
    // water.
    if (cupItem->isUp && !cupItem->isStartReceive) {
        cupItem->Down();
        return;
    }
    if (selected && selected != cupItem) {
        if (!selected->IsEmpty() && cupItem->CheckIsCanReceive(*selected)) {
            auto srcRt = selected->viewRect;
            // In the same row, a receiver level with or to the right of the source gives Right,
            // otherwise Left.
            const bool xRight = rt && srcRt && rt->anchoredPosition().x >= srcRt->anchoredPosition().x;
            auto dir = xRight ? UtilityConst::RePosDir::Right : UtilityConst::RePosDir::Left;
            auto srcLine = selected->viewObject->transform()->parent();
            // Across rows the place within the receiver's row counts first: in a row of four,
            // index 0 takes Left, index 3 takes Right, and the two between follow the x
            // comparison. A lone cup has index 0 and so takes Left.
            if (srcLine != line && line) {
                const int at = cupItem->viewObject->transform()->GetSiblingIndex();
                if (at == 0) {
                    dir = UtilityConst::RePosDir::Left;
                } else if (at == line->childCount() - 1 || xRight) {
                    dir = UtilityConst::RePosDir::Right;
                } else {
                    dir = UtilityConst::RePosDir::Left;
                }
            }
            // Any lift or drop still in motion is finished at once, so the pour starts from
            // settled positions.
            if (selected->tweener) selected->tweener.Complete();
            if (cupItem->tweener) cupItem->tweener.Complete();
            // The source is locked before the pour is prepared so that it takes no further taps.
            // If the preparation refuses, the lock is undone and the cup is lowered like after any
            // other impossible pour.
            selected->isLock = true;
            if (selected->PreparePushWaterTo(cupItem, dir)) {
                cupItem->prepareReveiveW = true;
                level.curCupItem = nullptr;
                return;
            }
            selected->isLock = false;
        }
        // A tap on a cup that cannot receive only drops the selection; raising the tapped cup
        // takes another tap.
        selected->Down();
        return;
    }
    if (selected == cupItem) return;
    // With nothing selected, a cup that shows its middle line or is marked to receive is part of a
    // running pour, so the tap asks for more speed.
    if (!selected && ((cupItem->middleLineRect() && cupItem->middleLineRect()->gameObject()->activeSelf()) ||
                      cupItem->prepareReveiveW)) {
        cupItem->isLock = false;
        // A ratio other than 1 means a speed-up is already running, so no second routine is
        // started for it.
        if (level.speedRat == 1.0f) {
            level.speedRat = level.targetSpeedRatio;
            GameFrame::UpdateManager::Instance()->StartCoroutine(SpeedUpRoutine());
        }
        return;
    }
    // A cup still tied to a pour target is not raised.
    if (!selected && cupItem->tagetCube.expired()) cupItem->Up();
}

// Holds the faster speed until all pours have finished, then returns it to 1. LevelControl may be
// torn down between frames, so its existence is checked before each access.
engine::Routine MainFun_2UI::SpeedUpRoutine() {
    while (LevelControl::HasInstance() && !LevelControl::I().CheckPerPushAnimCom()) co_await engine::NextFrame{};
    if (LevelControl::HasInstance()) LevelControl::I().speedRat = 1;
}

void MainFun_2UI::btnRevocation_Click() {
    auto& level = LevelControl::I();
    // Undoing needs a recorded step, no pour in motion and an undo left. Only the lack of steps
    // brings a toast; in the other cases the tap is ignored.
    if (!level.stepInfos.empty() && level.cubeAimaIsCom && level.CheckPerPushAnimCom() && level.curRevoNum > 0) {
        ++level.perLevelRevoCount;
        // The selected cup is put back first, since undoing a step could change a cup that is
        // still raised.
        if (level.curCupItem) {
            level.curCupItem->ResetCup(false);
            level.curCupItem = nullptr;
        }
        // Taken in advance and returned if nothing was undone: with 2 left the count drops to 1
        // and goes back to 2 after a step that changed nothing. The label is refreshed after that
        // correction.
        --level.curRevoNum;
        // A record that undoes nothing costs nothing.
        const bool undone = level.RevocationOneStep();
        if (!undone) ++level.curRevoNum;
        MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelInfo);
        if (undone) AdControl::I().ReportItemCost(UtilityConst::ItemType::Revoca, {engine::Box(-1)});
    } else if (level.stepInfos.empty()) {
        GameFrame::SDKToolManager::ShowToast(Lang("MainFunUI_RevocationAll"));
    }
}

// Restarts on the cups already present instead of building the board anew. isAlreadyAddCup is left
// as it is, so restarting does not allow a second extra cup.
void MainFun_2UI::btnRestart_Click() {
    auto& level = LevelControl::I();
    level.lockInput = true;
    // Automatic placement is frozen while the cups are reset and released at the end, where the
    // rows are laid out again.
    SetLayoutGroups(false);
    AdControl::I().ShowInsertAD();
    ReportBuildStart();
    while (!level.stepInfos.empty()) level.stepInfos.pop();
    level.ResetAllCupItem();
    level.curCupItem = nullptr;
    level.speedRat = 1;
    level.waterReceiveSpeed = level.originReceiveSpeed;
    level.curRevoNum = ConfigMgr::Instance().Setting().PreLevelFreeRevoNum;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelInfo);
    GuideControl::I().ResetGuide();
    level.lockInput = false;
    SetLayoutGroups(true);
}

// Adds the undos only for a completed video; the label and the visibility of the offer then follow
// from the refresh message.
void MainFun_2UI::imgRevADIcon_PlayCallBack(bool isSuc) {
    if (!isSuc) return;
    auto& level = LevelControl::I();
    const int add = ConfigMgr::Instance().Setting().AddRevoNumByAD;
    level.curRevoNum += add;
    MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelInfo);
    AdControl::I().ReportItemGet(UtilityConst::ItemType::Revoca, {engine::Box(add)});
}

void MainFun_2UI::btnAddCup_PlayCallBack(bool isSuc) {
    // One extra cup per board: the flag stays set until BuildRoutine clears it.
    if (!isSuc || LevelControl::I().isAlreadyAddCup) return;
    SetShown(imgAddCupGray, true);
    SetShown(objAddCupPare, false);
    AddOneCupToLast();
    if (auto ui = UI()) {
        // The new cup changes the row's layout and the board's scale, so a visible guide hand has
        // to be aimed at its target again.
        if (auto guide = ui->GetUI<GuideUI>()) guide->RefreshGuideHandPos();
    }
    // The cups have moved, so rest positions recorded by earlier taps no longer hold.
    LevelControl::I().ResetCupOriginPos();
}

// Appends one empty cup to the last row in use and fits the board again. The flag that limits this
// to once is set only after the checks pass, so a missing row does not use up the chance.
void MainFun_2UI::AddOneCupToLast() {
    auto& level = LevelControl::I();
    auto row = level.curLevelConfig;
    // In challenge mode the tier's own row supplies the line count and cup capacity in place of
    // the ordinary level's.
    if (level.InChallengeModel && !level.challengeLevels.empty()) row = level.GetCurChallengeLevelConfig();
    if (!row || !objMiddle || row->cpuLine < 1 || row->cpuLine > objMiddle->transform()->childCount()) return;
    level.isAlreadyAddCup = true;
    // A raised cup is put back before the row is laid out again, otherwise its selection would
    // refer to a place it no longer has.
    if (level.curCupItem) {
        level.curCupItem->ResetCup(false);
        level.curCupItem = nullptr;
    }
    auto line = objMiddle->transform()->GetChild(row->cpuLine - 1);
    // A tap in this row may have switched its group off, and the new cup needs it on to get a
    // slot.
    if (auto layout = LayoutOf(line)) layout->SetEnabled(true);
    Relayout(line);
    auto cup = MakeCup(line, "#", row->cupWaterNum);
    cup->isCom = true;
    Relayout(line);
    // The longer row may no longer fit at the old scale.
    FitBoard(row->cpuLine);
    if (auto rt = line.As<engine::RectTransform>()) cup->yValue = rt->anchoredPosition().y;
}

void MainFun_2UI::RefreshLevelInfo(const engine::BoxArray*) {
    auto& level = LevelControl::I();
    const auto& s = ConfigMgr::Instance().Setting();
    // Set without notifying, because the field's change handler would parse the text and write it
    // back into targetSpeedRatio.
    if (testSpeedRatio) testSpeedRatio->SetTextWithoutNotify(engine::cs::Format("{0}", level.targetSpeedRatio));
    if (level.InChallengeModel) {
        SetText(texLevel, engine::cs::Format(UtilityHelper::MainFunUI_ChallengeLevel(),
                                             static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType()) + 1));
    } else {
        SetText(texLevel, engine::cs::Format(UtilityHelper::MainFunUI_Level(), level.CurLevelIndex()));
    }
    // The video offer for more undos appears only when none are left.
    SetShown(objRevAD, level.curRevoNum == 0);
    SetText(textRevoNum, std::to_string(level.curRevoNum));
    // The entry needs both the configured level and an open challenge mode. HasInstance is tested
    // first so that a missing ProcessControl counts as closed.
    const bool challengeOpen = level.CurLevelIndex() >= s.challengeLevelEntryShow &&
                               ProcessControl::HasInstance() && ProcessControl::I().IsOpenChallengeModel();
    SetShown(objChallenge, challengeOpen);
    SetShown(btnEnterChallenge, !level.InChallengeModel);
    SetShown(btnExitChallenge, level.InChallengeModel);
    AdControl::I().ShowBanner();
}

void MainFun_2UI::RefreshBgSkin(const engine::BoxArray*) {
    const auto& s = ConfigMgr::Instance().Setting();
    const int bg = SkinControl::I().CurUseBgSkinId();
    // Skins listed in the settings get white level text; the others get black.
    const bool white = std::find(s.whiteTextSkinIndexs.begin(), s.whiteTextSkinIndexs.end(), bg) != s.whiteTextSkinIndexs.end();
    if (texLevel) texLevel->SetColor(white ? engine::Color::white() : engine::Color::black());
    auto& table = PreLoadControl::I().bgSprites;
    // A skin without loaded sprites leaves the present background in place. An entry that is found
    // must hold at least one sprite.
    if (auto it = table.find(bg); it != table.end() && imgBG) imgBG->SetSprite(it->second[0]);
}

// The tier is reported before the mode is left, using the same number, counted from 1, that
// ReportBuildStart sent on entry.
void MainFun_2UI::btnOk_Click() {
    AdControl::I().ReportLevelExit(static_cast<int>(ChallengeLevelControl::I().CurChallengeLevelType()) + 1);
    AnalyticsBridge::StartGameModel("LevelModel");
    ChallengeLevelControl::I().ExitChallengeModel();
    SetShown(objTip, false);
}

void MainFun_2UI::btnBackMenu_Click() {
    AdControl::I().ReportLevelExit(LevelControl::I().CurLevelIndex());
    GameFrame::GameFrameEntry::BackToGameGameMenu();
}

void MainFun_2UI::Tick() {
    auto& level = LevelControl::I();
    // The mask lies over the add-cup button whenever a cup or pour animation is unfinished, and
    // lifts once both checks report completion.
    if (addBtnMask) SetShown(addBtnMask, !(level.cubeAimaIsCom && level.CheckPerPushAnimCom()));
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        const float dx = mouse.x - lastMouse_.x;
        time += engine::Time::deltaTime();
        // Holding for 0.3 seconds and then dragging sideways toggles the test panel: right shows
        // it, except in a release version, and left hides it. Movement of up to 0.5 within a frame
        // is ignored as jitter.
        if (time >= 0.3f && std::fabs(dx) > 0.5f) {
            if (dx > 0) {
                if (!GameFrame::GlobalData::IsReleaseVersion()) SetShown(objTest, true);
            } else {
                SetShown(objTest, false);
            }
        }
        lastMouse_ = mouse;
    } else {
        time = 0;
        // The position is followed while nothing is pressed too, so the first frame of a new press
        // does not measure a jump from where the last one ended.
        lastMouse_ = engine::Input::mousePosition();
    }
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::MainFun_2UI)
