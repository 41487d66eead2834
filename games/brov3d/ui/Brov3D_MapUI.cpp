/*
 * Runs the way from the world map to a level: the chapter map, a chapter's level list, the star
 * boxes in both, and the window that shows a box's content. Progress, stars and opened boxes come
 * from ChapterAndLevelCtr. A box tap in either window ends in ClaimMapBox, which checks the state
 * anew, opens the box and brings up Brov3D_BoxUI. A level tap starts a map build, and the map
 * windows close only when that build succeeds. Callbacks that can outlive a window hold it weakly
 * and check it before use.
 */
#include "games/brov3d/ui/Brov3D_MapUI.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

namespace {

std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

void Show(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (go) go->SetActive(visible);
}

}  // namespace

// ---- box button

void TransureBoxItem::Start() {
    // The flag is set only once a button is found, so a second Start neither adds a second handler
    // nor is blocked after a first one that found none.
    if (wired_) return;
    auto button = gameObject()->GetComponent<engine::UI::Button>();
    if (!button) return;
    wired_ = true;
    // The button's handler holds the box weakly: it does not keep the component alive, and it does
    // nothing once the component is destroyed.
    std::weak_ptr<engine::Object> weak = shared_from_this();
    button->onClick += [weak] {
        auto self = std::dynamic_pointer_cast<TransureBoxItem>(weak.lock());
        if (self && !self->IsDestroyed()) self->onClick();
    };
}

void TransureBoxItem::onClick() {
    if (click) click(*this);
}

// Besides drawing, this stores the row that ClaimMapBox later reads from the box. The effect shows
// for any state but LOCK, so for a box ready to be opened and for an opened one.
void TransureBoxItem::SetBoxState(BOXSTATE state, const TreasureBoxConfig& config) {
    State = state;
    Config = config;
    Show(mBoxClose, state != BOXSTATE::OPENED);
    Show(mBoxOpen, state == BOXSTATE::OPENED);
    Show(mEffect, state != BOXSTATE::LOCK);
}

// Draws the same as SetBoxState with OPENED but leaves the stored row as it is.
void TransureBoxItem::OpenBox() {
    State = BOXSTATE::OPENED;
    Show(mBoxClose, false);
    Show(mBoxOpen, true);
    Show(mEffect, true);
}

// After a clone the refs still point at the original's children; the map swaps them for the
// clone's own. Without this, changing the copy would redraw the original.
void TransureBoxItem::RemapReferences(const engine::CloneMap& map) {
    mBoxOpen = map.Remap(mBoxOpen);
    mBoxClose = map.Remap(mBoxClose);
    mEffect = map.Remap(mEffect);
}

// Returns true only if this very call opened the box, so callers can refresh on true. A locked box
// gives a tip, and a box already opened gives nothing again.
bool ClaimMapBox(TransureBoxItem& box, int chapterStars) {
    auto& chapters = ChapterAndLevelCtr::I();
    // The state is worked out again from the stars and the saved boxes, whatever the button shows.
    const BOXSTATE state = chapters.GetTreasureBoxState(box.Config, chapterStars);
    if (state == BOXSTATE::LOCK) {
        GameUIMgr::I().ShowTip("UI.Chapter.UnreachCondition");
        return false;
    }
    if (state == BOXSTATE::OPENED) {
        // The button was out of date, so its look is brought into line with the saved state.
        if (box.State != BOXSTATE::OPENED) box.OpenBox();
        return false;
    }
    // The copy is taken before anything is opened, so both calls below work on the same row even
    // if the button's own is replaced in the meantime.
    const TreasureBoxConfig config = box.Config;
    // The controller may still refuse; then the button keeps its look and no reward window opens.
    if (!chapters.OpenTreasureBox(config, chapterStars, 1)) return false;
    box.OpenBox();
    BrovWindows::Open("Brov3D_BoxUI", {engine::Box(config)});
    return true;
}

// ---- reward cell

void BoxProp::SetPropNum(int num) {
    if (mTxtNum) mTxtNum->SetText("x" + std::to_string(num));
}

void BoxProp::SetPorpIcon(const std::string& imgSprite, const std::string& imgAtals) {
    if (mPropIcon) GameFrame::UIExtension::SetSprite(mPropIcon, imgSprite, imgAtals, false);
}

// Brov3D_BoxUI clones these cells. Each clone needs refs to its own icon and text, or the numbers
// of later props would all be written into the first cell.
void BoxProp::RemapReferences(const engine::CloneMap& map) {
    mPropIcon = map.Remap(mPropIcon);
    mTxtNum = map.Remap(mTxtNum);
}

// ---- world map

void Brov3D_ChapterLevelUI::InitializeComponent() {
    chapterStates.clear();
    for (int i = 1; i <= 8; ++i) {
        auto node = Get<ChapterState>("Btn" + std::to_string(i));
        if (!node) CLog::Error("章节节点不存在: Btn" + std::to_string(i));
        // A missing node is stored as an empty ref, not skipped, so that index i keeps meaning
        // button i + 1. Users of the list must test the entry.
        chapterStates.push_back(node);
    }
}

engine::Ref<TransureBoxItem> Brov3D_ChapterLevelUI::Box() const { return Get<TransureBoxItem>("Btn_StarBox"); }

// RefreshMapBox has to come before RefreshStarProgress, because it sets the target that the bar is
// measured against.
void Brov3D_ChapterLevelUI::Refresh() {
    RefreshViewPlayerData();
    RefreshView();
    RefreshMapBox();
    RefreshStarProgress();
}

void Brov3D_ChapterLevelUI::RefreshViewPlayerData() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto& chapters = ChapterAndLevelCtr::I();
    if (lang) SetText("Txt_ChapterLevel", lang->GetFormat("UI.Chapter.NowProgress", chapters.ChapterNum, chapters.LevelNum));
}

void Brov3D_ChapterLevelUI::RefreshView() {
    // Node states, selection and scroll position are set once per window. Later refreshes leave
    // them alone, so the player's own selection is not undone.
    if (mInitChapter) return;
    mInitChapter = true;
    const int now = ChapterAndLevelCtr::I().ChapterNum;
    for (int i = 0; i < static_cast<int>(chapterStates.size()); ++i) {
        const int n = i + 1;
        // With chapter 3 as the current one, chapters 1 and 2 are UNLOCK, 3 is NEW and the rest
        // are LOCK.
        const CHAPTERSTATE state = n < now ? CHAPTERSTATE::UNLOCK : n == now ? CHAPTERSTATE::NEW : CHAPTERSTATE::LOCK;
        auto& node = chapterStates[static_cast<size_t>(i)];
        if (!node) continue;
        // Nodes past the chapter table stand for no chapter and are not shown.
        const bool known = n <= static_cast<int>(ChapterAndLevelCtr::I().mAllChapterConfigs.size());
        // Chapter rows are numbered from 1001, so chapter 3 has id 1003. Testing against the table
        // size first avoids a look-up for a chapter beyond it.
        const ChapterConfig* row = known ? ConfigHelper::GetChapterConfigByID(1000 + n) : nullptr;
        node->gameObject()->SetActive(row != nullptr);
        node->SetData(row ? *row : ChapterConfig{}, state);
    }
    // Turns the chapter number into a valid index: chapter 3 gives 2, and chapter 12 with 8 nodes
    // gives 7. The inner max keeps the upper bound at 0 for an empty list, since clamp requires
    // that it is not below the lower one.
    selectChapter = std::clamp(now - 1, 0, std::max(0, static_cast<int>(chapterStates.size()) - 1));
    if (chapterStates.empty() || !chapterStates[static_cast<size_t>(selectChapter)]) return;
    auto& node = chapterStates[static_cast<size_t>(selectChapter)];
    if (auto marker = Get("Img_Conquest")) {
        if (auto pos = node->GetConquestPos()) {
            marker->transform()->SetParent(pos, false);
            marker->transform()->SetLocalPosition({0, 0, 0});
        }
    }
    auto scroll = Get<engine::UI::ScrollRect>("ScrollView");
    if (!scroll) return;
    const float x = node->transform()->localPosition().x;
    // Maps x from -900 to 900 onto the scroll range 0 to 1: a node at x = 0 gives 0.5 and one at
    // 450 gives 0.75.
    const float target = (x + 900) / 1800;
    scrollTween = engine::Tween::To<float>([scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
                                           [scroll](float v) {
                                               if (scroll) scroll->SetHorizontalNormalizedPosition(v);
                                           },
                                           target, 0.1f)
                      .SetTarget(scroll->gameObject());
}

void Brov3D_ChapterLevelUI::RefreshMapBox() {
    auto [state, row] = ChapterAndLevelCtr::I().GetNowWorldMapShowBoxConfig();
    auto box = Box();
    if (!row) {
        // With no box to show, the zero target makes RefreshStarProgress draw a full bar.
        mProgressEndValue = 0;
        Show("Btn_StarBox", false);
        return;
    }
    // Stored before the box itself is tested, so the star bar is right even in a view without the
    // button.
    mProgressEndValue = row->OpenCondition;
    if (!box) return;
    box->SetBoxState(state, *row);
    // The box is redrawn on each refresh, but its callback is set once. It holds the window weakly
    // and does nothing after the window is disposed.
    if (!boxWired_) {
        boxWired_ = true;
        std::weak_ptr<BaseUI> weak = shared_from_this();
        box->click = [weak](TransureBoxItem& clicked) {
            auto self = std::dynamic_pointer_cast<Brov3D_ChapterLevelUI>(weak.lock());
            if (self && !self->m_isDispose) self->OnBoxBtnClick(clicked);
        };
    }
}

void Brov3D_ChapterLevelUI::RefreshStarProgress() {
    const int stars = ChapterAndLevelCtr::I().StarSum();
    // A target of zero (no star boxes) counts as reached.
    const float fraction =
        mProgressEndValue > 0 ? std::min(static_cast<float>(stars) / static_cast<float>(mProgressEndValue), 1.0f) : 1.0f;
    if (auto fill = Get("Img_LevelPregress")) {
        auto r = fill->transform().As<engine::RectTransform>();
        auto parent = r ? r->parent().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
        // The fill is a share of its parent's width but never narrower than 6, so something of the
        // bar is seen even at zero stars.
        if (r && parent) r->SetSizeDelta({std::max(parent->rect().width * fraction, 6.0f), r->sizeDelta().y});
    }
    SetText("Txt_NowStarNum", std::to_string(stars));
    SetText("Txt_EndStarNum", std::to_string(mProgressEndValue));
}

void Brov3D_ChapterLevelUI::ShowViewAD() { ADCtr::I().HideBannerAD(); }

void Brov3D_ChapterLevelUI::OpenLater() {
    ShowViewAD();
    OnClick("Btn_Back", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    for (int i = 0; i < 8; ++i) {
        OnClick("Btn" + std::to_string(i + 1), [this, i] {
            PlayVoice(1002);
            if (i == 5) CLog::LogByColor(engine::Color::yellow(), "点击地图");
            HandleMapClick(i);
        });
    }
}

void Brov3D_ChapterLevelUI::CloseBefore() {
    // The scroll view may go with the window, so the tween that drives it is stopped first.
    if (scrollTween) scrollTween.Kill();
    ShowViewAD();
}

void Brov3D_ChapterLevelUI::HandleMapClick(int index) {
    // An index out of range or a node missing from the view makes the tap do nothing. This also
    // keeps selectChapter a valid index for the next tap.
    if (index < 0 || index >= static_cast<int>(chapterStates.size()) || !chapterStates[static_cast<size_t>(index)]) return;
    auto& node = chapterStates[static_cast<size_t>(index)];
    if (node->mChapterState == CHAPTERSTATE::LOCK) {
        GameUIMgr::I().ShowTip("UI.Chapter.Lock");
        return;
    }
    // The old node is deselected before the new one is selected; in this order a tap on the
    // chapter already selected leaves it selected.
    if (auto& old = chapterStates[static_cast<size_t>(selectChapter)]) old->Select(false);
    selectChapter = index;
    node->Select(true);
}

void Brov3D_ChapterLevelUI::OnBoxBtnClick(TransureBoxItem& box) {
    PlayVoice(1002);
    if (box.State == BOXSTATE::OPENED) return;
    if (ClaimMapBox(box, 0)) {
        // After a claim there may be another box to show with another target, so the box is looked
        // up again before the bar is redrawn.
        RefreshMapBox();
        RefreshStarProgress();
    }
}

// ---- level cell

void LevelItem::Awake() {
    // The star nodes are looked up here once, and UpdateState needs them, so Refresh has to come
    // after Awake.
    for (int i = 0; i < 3; ++i) mStarGo[static_cast<size_t>(i)] = Get("Img_Star" + std::to_string(i + 1));
    auto button = viewObject ? viewObject->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>();
    if (!button) return;
    // The cell is owned by the level window, which disposes it before its view goes.
    button->onClick += [this] {
        if (m_isDispose) return;
        GameUIMgr::I().PlayVoice(1002);
        if (onClick) onClick(*this);
    };
}

void LevelItem::SetData(LEVELSTATE state, int level, int starNum) {
    mState = state;
    LevelId = level;
    // The clamp keeps the loop in UpdateState within the three star nodes.
    mStarNum = std::clamp(starNum, 0, 3);
}

void LevelItem::Refresh() {
    RefreshData();
    UpdateState();
}

void LevelItem::RefreshData() {
    if (auto text = Get<engine::UI::Text>("Txt_Level")) text->SetText(std::to_string(LevelId));
}

// Graying and stars are only ever switched on here. That suits a cell drawn once after SetData, as
// Brov3D_LevelUI does; a cell drawn again with fewer stars would keep the old ones.
void LevelItem::UpdateState() {
    const bool open = mState != LEVELSTATE::LOCK;
    if (!open) GameFrame::UIExtension::SetGrayByUIMark(Get<engine::UI::Image>("Img_BG"), true);
    Show(Get("Txt_Level"), open);
    Show(Get("Img_Lock"), !open);
    Show(Get("Img_PassBG"), open);
    for (int i = 0; i < mStarNum; ++i) Show(mStarGo[static_cast<size_t>(i)], true);
}

void LevelItem::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---- level window

void Brov3D_LevelUI::InitializeComponent() {
    mChapterConfig = GetArg<ChapterConfig>(0);
    mChapterNum = mChapterConfig.ChapterIndex;
    mLevelNum = mChapterConfig.ChapterLevelNum;
    // A chapter whose box row is gone from the tables (logged by the look-up) has no box: an empty
    // row would read as a box anyone can open, paying nothing and recording box 0 as opened.
    const TreasureBoxConfig* box = ConfigHelper::GetBoxConfigById(mChapterConfig.BoxId);
    // From here on a row with id 0 means that the chapter has no box: Refresh then hides the
    // button and OnBtnStarBoxClick ignores it.
    mBoxConfig = box ? *box : TreasureBoxConfig{};
    mChapterStarNum = ChapterAndLevelCtr::I().GetChapterStars(mChapterNum);
}

engine::Ref<TransureBoxItem> Brov3D_LevelUI::Box() const { return Get<TransureBoxItem>("Btn_StarBox"); }

void Brov3D_LevelUI::Refresh() {
    if (auto title = Get<GameFrame::UILangText>("Txt_LevelTitle")) title->SetKey(mChapterConfig.ChapterName);
    SetText("Txt_StarNum", std::to_string(mChapterStarNum) + "/" + std::to_string(mBoxConfig.OpenCondition));
    auto& chapters = ChapterAndLevelCtr::I();
    // The cells are built by the first refresh only. Later ones redraw the title, the star count
    // and the box but not the level states.
    if (levelItems.empty()) {
        auto tmpl = Get("LevelItem");
        auto content = Get("Content");
        const int next = PlayerDataCtr::I().LevelId();
        for (int n = 1; n <= mLevelNum && tmpl && content; ++n) {
            auto cell = std::make_shared<LevelItem>();
            cell->Instantiate(tmpl, content->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
            // n counts within the chapter, while states and stars go by the level number over all
            // chapters. If n = 3 maps to 13 and the player's next level is 13, cell 3 is UNLOCK,
            // cell 2 is PASS and cell 4 is LOCK. The cell itself keeps n, which is also the number
            // it shows.
            const int levelId = chapters.GetRealLevelNumByChapterNum(mChapterNum, n);
            const LEVELSTATE state =
                levelId < next ? LEVELSTATE::PASS : levelId == next ? LEVELSTATE::UNLOCK : LEVELSTATE::LOCK;
            cell->SetData(state, n, chapters.GetLevelStars(levelId));
            std::weak_ptr<BaseUI> weak = shared_from_this();
            cell->onClick = [weak](LevelItem& clicked) {
                auto self = std::dynamic_pointer_cast<Brov3D_LevelUI>(weak.lock());
                if (self && !self->m_isDispose) self->OnLevelItemClick(clicked);
            };
            cell->Refresh();
            levelItems.push_back(cell);
        }
    }
    if (mBoxConfig.id == 0) {
        Show("Btn_StarBox", false);
    } else if (auto box = Box()) {
        box->SetBoxState(chapters.GetTreasureBoxState(mBoxConfig, mChapterStarNum), mBoxConfig);
    }
}

void Brov3D_LevelUI::OpenLater() {
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    auto box = Box();
    if (box && !boxWired_) {
        boxWired_ = true;
        std::weak_ptr<BaseUI> weak = shared_from_this();
        box->click = [weak](TransureBoxItem& clicked) {
            auto self = std::dynamic_pointer_cast<Brov3D_LevelUI>(weak.lock());
            if (self && !self->m_isDispose) self->OnBtnStarBoxClick(clicked);
        };
    }
}

void Brov3D_LevelUI::OnLevelItemClick(LevelItem& cell) {
    if (cell.mState == LEVELSTATE::LOCK) {
        GameUIMgr::I().ShowTip("UI.Chapter.LevelLock");
        return;
    }
    // One board at a time: a pick while one is being built is ignored.
    if (picking_ || LevelMgr::I().IsCreatingMap) return;
    picking_ = true;
    // The cell knows only its number within the chapter, so it is turned back into the overall
    // level number before the build starts.
    GameUIMgr::I().SetTempLevel(ChapterAndLevelCtr::I().GetRealLevelNumByChapterNum(mChapterNum, cell.LevelId));
    // The build may finish after the window has gone. The raw this is touched only while the weak
    // pointer can still be locked, and the success path uses no member at all.
    std::weak_ptr<GameFrame::BaseUI> weak = weak_from_this();
    LevelMgr::I().CreateMap(engine::Action<bool>([weak, this](bool built) {
                                if (!built) {
                                    // Nothing to play: the level list takes picks again.
                                    if (weak.lock()) picking_ = false;
                                    return;
                                }
                                if (auto ui = UI()) {
                                    // The start window, the chapter map and this window are closed
                                    // before the guide starts, so none of them covers the board it
                                    // points at. picking_ stays set on this path, because the
                                    // window is done.
                                    if (auto start = ui->GetUI<Brov3D_StartUI>()) start->Close();
                                }
                                BrovWindows::Close("Brov3D_ChapterLevelUI");
                                BrovWindows::Close("Brov3D_LevelUI");
                                GuideCtr::I().StartGuide();
                            }),
                            -1);
}

void Brov3D_LevelUI::OnBtnStarBoxClick(TransureBoxItem& box) {
    if (box.State == BOXSTATE::OPENED || mBoxConfig.id == 0) return;
    ClaimMapBox(box, mChapterStarNum);
}

void Brov3D_LevelUI::Dispose() {
    for (auto& cell : levelItems) {
        if (cell) cell->Dispose();
    }
    levelItems.clear();
    // The callback is taken off the box along with the cells, so the button keeps no link to a
    // disposed window.
    if (auto box = Box()) box->click = nullptr;
    Brov3DWindow::Dispose();
}

// ---- box window

void Brov3D_BoxUI::InitializeComponent() {
    mBoxConfig = GetArg<TreasureBoxConfig>(0);
    // The event names are templates filled with this key, so the opening and the video reports are
    // kept apart by kind of box.
    reportKey = mBoxConfig.BoxType != 0 ? "Chapter" : "Star";
    auto& ad = ADCtr::I();
    ad.ReportOnceEvent(engine::cs::Format(ReportEvents::GetReword_Box_people, reportKey));
    ad.ReportEvent(engine::cs::Format(ReportEvents::GetReword_Box_time, reportKey));
}

void Brov3D_BoxUI::AddBoxReward(const TreasureBoxConfig& config, int times) {
    if (times <= 0) return;
    // Widening before the multiplication keeps a large coin amount from overflowing int.
    PlayerDataCtr::I().AddOrSubCoin(static_cast<int64_t>(times) * config.Coin, true);
    for (const auto& pair : config.Props) {
        if (pair.size() < 2) continue;
        // Prop ids start at 1001, so 1001 becomes kind 0 and 1002 kind 1. GameProps::None serves
        // as the upper end of the real kinds; ids outside the range, amounts of zero or less and
        // pairs without an amount are skipped.
        const int kind = pair[0] - 1001;
        if (kind < 0 || kind >= static_cast<int>(GameProps::None) || pair[1] <= 0) continue;
        PropsMgr::I().AddProp(static_cast<GameProps>(kind), times * pair[1]);
    }
}

void Brov3D_BoxUI::Refresh() {
    Show("Node_Coin", mBoxConfig.Coin > 0);
    SetText("Txt_CoinNum", "+" + std::to_string(mBoxConfig.Coin));
    auto first = Get("Node_Prop");
    if (!first) return;
    // Copies from an earlier refresh are removed first, so drawing again does not add more cells.
    for (auto& copy : propCopies_) {
        if (copy) engine::Object::Destroy(copy);
    }
    propCopies_.clear();
    int shown = 0;
    for (const auto& pair : mBoxConfig.Props) {
        if (pair.size() < 2) continue;
        // The view's own cell shows the first prop and each further one gets a clone, so three
        // props need two copies.
        engine::Ref<engine::GameObject> cell = first;
        if (shown > 0) {
            cell = engine::GameObject::Instantiate(first, first->transform()->parent());
            propCopies_.push_back(cell);
        }
        ++shown;
        auto prop = cell->GetComponent<BoxProp>();
        const PropsConfig* row = ConfigHelper::GetPropConfigSetting(pair[0]);
        if (!prop) continue;
        prop->SetPropNum(pair[1]);
        if (row) prop->SetPorpIcon(row->PropSpriteName, row->PropAtals);
    }
    // With no valid prop the view's own cell is hidden as well.
    first->SetActive(shown > 0);
}

void Brov3D_BoxUI::OpenLater() {
    OnClick("Btn_Close", [this] {
        PlayVoice(1002);
        CloseSelf();
    });
    OnVideo("Btn_AddSkinVideo", [this](bool canShow) { OnBtnBoxVideoClick(canShow); },
            [this](bool watched) { OnBtnBoxVideoCallBack(watched); });
}

void Brov3D_BoxUI::OnBtnBoxVideoClick(bool canShow) {
    if (!canShow || videoPaid_) return;
    // Set only when a video can be shown and none has been paid yet; without it the result is
    // ignored.
    videoPending_ = true;
    PlayVoice(1002);
}

void Brov3D_BoxUI::OnBtnBoxVideoCallBack(bool watched) {
    // The multiple is paid once per window, for the video started here.
    if (!videoPending_ || videoPaid_) return;
    videoPending_ = false;
    // The pending mark is already cleared here while videoPaid_ is not, so a video broken off can
    // be started again.
    if (!watched) return;
    videoPaid_ = true;
    // Only the multiple less one is added: a setting of 3 pays two more shares. A setting of 1 or
    // less pays nothing, because AddBoxReward returns at zero.
    AddBoxReward(mBoxConfig, ConfigMgr::Instance().settingConfig.BoxRewardVideoTimes - 1);
    // The player's data is saved before the reports are sent and the window closes, so the reward
    // does not wait for a later save.
    PlayerDataCtr::I().Save();
    auto& ad = ADCtr::I();
    ad.ReportOnceEvent(engine::cs::Format(ReportEvents::video_Box_people, reportKey));
    ad.ReportEvent(engine::cs::Format(ReportEvents::video_Box_time, reportKey));
    CloseSelf();
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::TransureBoxItem)
REFLECT_DEFINE(::Proj_Brov3D::BoxProp)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_ChapterLevelUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_LevelUI)
REFLECT_DEFINE(::Proj_Brov3D::Brov3D_BoxUI)
