/*
 * Runs the level window by looking up scene objects by outlet name and pushing state read from the
 * managers into them. InitializeComponent hides the templates and effects, Awake measures the
 * bars, and OpenLater stores resting positions and hooks up the buttons, so the later calls build
 * on what those three leave behind. The board asks CreateMapBlockItem for tiles; their clicks come
 * back through ItemClick, which limits the rate and sends them out as a message. Button presses go
 * to managers or open other windows. Deferred callbacks check that the window or object still
 * exists before touching it.
 */
#include "games/brov3d/board/Brov3D_GameUI.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GamePlayer.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/ProUtilits.h"
#include "games/brov3d/game/SkinMgr.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// The outlet names belonging to one prop button. They are looked up at run time, so a renamed
// scene object must be renamed here too.
struct PropOutlets {
    GameProps prop;
    const char* button;
    const char* lock;
    const char* empty;
    const char* has;
    const char* glow;
    const char* add;
    const char* num;
    const char* effect;
};

// Thunder and Hammer have no row, so RefreshViewPlayerData shows nothing for them and
// GetPropGuideObj finds no button for them.
constexpr std::array<PropOutlets, 3> kPropOutlets{{
    {GameProps::UnDo, "Btn_BackStep", "Img_LockUndo", "Node_Undo", "Node_hasUndo", "brov3D_Effect_BtnUndo",
     "Img_UndoAdd", "Txt_UndoNum", "brov3D_Effect_Undo"},
    {GameProps::Answer, "Btn_Answer", "Img_LockAnswer", "Node_Answer", "Node_hasAnswer", "brov3D_Effect_BtnAnswer",
     "Img_AnswerAdd", "Txt_AnswerNum", "brov3D_Effect_Answer"},
    {GameProps::Refresh, "Btn_Refresh", "Img_LockRefresh", "Node_Refresh", "Node_hasRefresh",
     "brov3D_Effect_BtnRefresh", "Img_RefreshAdd", "Txt_RefreshNum", "brov3D_Effect_Refresh"},
}};

// Takes the reference by value because the coroutine outlives the call that started it. The wait
// is in real time, so a changed time scale does not stretch it, and the effect is tested again
// afterwards because it may have been destroyed meanwhile.
engine::Routine HideAfter(engine::Ref<engine::GameObject> effect, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (effect) effect->SetActive(false);
}

}  // namespace

Brov3D_GameUI::Brov3D_GameUI() {
    UINode = GameFrame::EUINode::UIMain;
}

// Returns null when there is no UI module, when the window is not known to it, or when the window
// has no view object yet or any more. Callers have to test the result.
std::shared_ptr<Brov3D_GameUI> Brov3D_GameUI::Find() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) return nullptr;
    auto window = ui->GetUI<Brov3D_GameUI>();
    if (window && !window->viewObject) return nullptr;
    return window;
}

std::shared_ptr<Brov3D_GameUI> Brov3D_GameUI::Opened() {
    auto window = Find();
    return window && !window->m_isDispose ? window : nullptr;
}

// Gives an empty reference when the outlet is not found, which is why callers test it before
// resizing.
engine::Ref<engine::RectTransform> Brov3D_GameUI::Rect(const std::string& name) const {
    auto go = Get(name);
    return go ? go->transform().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
}

// An outlet that is not found is skipped silently, here and in Show, so a layout may omit labels
// and nodes.
void Brov3D_GameUI::SetText(const std::string& outlet, const std::string& value) const {
    if (auto text = Get<engine::UI::Text>(outlet)) text->SetText(value);
}

void Brov3D_GameUI::Show(const std::string& outlet, bool visible) const {
    if (auto go = Get(outlet)) go->SetActive(visible);
}

// The tile, guide marker and coin objects are templates that are only ever copied, so they stay
// hidden. The effects stay hidden until PlayPropEffect or, for "lizi", PlayAddCoinAnimation shows
// them.
void Brov3D_GameUI::InitializeComponent() {
    if (auto tmpl = Get("BlockItem")) tmpl->SetActive(false);
    if (auto go = Get("Img_GuideRed")) go->SetActive(false);
    if (auto go = Get("Img_CatBankCoin")) go->SetActive(false);
    for (const char* effect : {"brov3D_Effect_Undo", "brov3D_Effect_Answer", "brov3D_Effect_Refresh",
                               "brov3D_Effect_Thunder", "brov3D_Effect_Hammer", "lizi"}) {
        Show(effect, false);
    }
    Show("Img_AllBtnDisable", false);
}

// The last binding hook: the bars' usable sizes.
void Brov3D_GameUI::Awake() {
    // The order matters: SetStarCount lights this list from the front.
    mStarGOs = {Get("Img_Start1"), Get("Img_Start2"), Get("Img_Start3")};
    // Measures the filler's parent and not the filler, because the progress setters keep changing
    // the filler's own width.
    auto parentRect = [this](const char* name) {
        auto r = Rect(name);
        auto parent = r ? r->parent().As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
        return parent ? parent->rect() : engine::Rect{};
    };
    auto star = parentRect("Img_ProgressFiller");
    // The inset is taken off at both ends. A bar 210 wide with an inset of 5 leaves 200 for
    // progress.
    mProgressWidth = star.width - 2 * mInvalidWidth;
    mProgressHeight = star.height;
    auto quick = parentRect("Img_QuickProgressFiller");
    mQuickModeProgressWidth = quick.width - 2 * mQuickModeInvalidWidth;
    mQuickModeProgressHeight = quick.height;
    auto battle = parentRect("Img_MyProgressFiller");
    // The battle bar has no inset: the two players' fillers share the whole width.
    mBattleModeProgressWidth = battle.width;
    mBattleModeProgressHeight = battle.height;
}

// Redraws everything from the managers' current values, with None standing for all props in the
// table. An empty theme name leaves the present background alone.
void Brov3D_GameUI::Refresh() {
    RefreshViewPlayerData(GameProps::None);
    RefreshTitle();
    auto& player = PlayerDataCtr::I();
    SetText("Txt_Coin", std::to_string(player.CoinNum()));
    SetText("Txt_Piggy", std::to_string(player.CatBankCoin()));
    if (!SkinMgr::I().mThemeName.empty()) ChangeTheme(SkinMgr::I().mThemeName);
    RefreshModeNode();
    RefreshQuickModeCoin();
}

void Brov3D_GameUI::RefreshTitle() {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    auto& chapters = ChapterAndLevelCtr::I();
    if (lang) SetText("Txt_Level", lang->GetFormat("UI.Chapter.NowProgress", chapters.ShowChapterNum, chapters.ShowLevelNum));
}

// Reads the layout's resting positions before anything moves them, then attaches the buttons and
// the coin listener.
void Brov3D_GameUI::OpenLater() {
    if (auto go = Get("Node_BottomPos0")) BoxPos0 = go->transform()->localPosition();
    // The tray step is the distance between the first two slots, so BoxPos0 must be read first.
    // Without the second slot the default step of 90 stays.
    if (auto go = Get("Node_BottomPos1")) BoxPaddingX = go->transform()->localPosition() - BoxPos0;
    if (auto go = Get("ContainerParent")) ContainnaerOrigalPos = go->transform()->localPosition();
    // Button handlers hold the window weakly: they neither keep it alive nor run their action once
    // it is gone. The captured this is used only while OpenLater itself is running.
    std::weak_ptr<BaseUI> weak = shared_from_this();
    auto bind = [this, weak](const char* name, std::function<void(Brov3D_GameUI&)> action) {
        auto button = Get<engine::UI::Button>(name);
        if (!button) return;
        button->onClick += [weak, action] {
            if (auto self = std::dynamic_pointer_cast<Brov3D_GameUI>(weak.lock())) action(*self);
        };
    };
    bind("Btn_QuitQuickMode", [](Brov3D_GameUI& w) {
        w.PlayVoice(1002);
        GameUIMgr::I().BreakQuitQuickMode();
    });
    bind("Btn_Piggy", [](Brov3D_GameUI& w) {
        w.PlayVoice(1002);
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
            ui->Open("Proj_Brov3D.Game", "Brov3D_BankCatUI");
    });
    bind("Btn_Box", [](Brov3D_GameUI& w) {
        w.PlayVoice(1002);
        // With the box on cooldown the press still gets an answer, a tip, but the reward window is
        // not opened.
        if (!w.BoxEnable) {
            GameUIMgr::I().ShowTip("UI.GameUI.CDTime");
            return;
        }
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
            ui->Open("Proj_Brov3D.Game", "Brov3D_GameViewBoxRewardUI");
    });
    bind("Btn_Pause", [](Brov3D_GameUI& w) {
        // The report is optional; without a report manager the pause window still opens.
        if (auto reports = PLXSDK::ReportManager::Instance()) {
            auto record = reports->GetNewReportJsonData<PLXSDK::NewReport::JsonProperties::game_pause>(true, false);
            record->mode_level = PlayerDataCtr::I().LevelId();
            record->mode_level_score = GameStarCtr::I().LevelStarCount;
            reports->NewReportGamePause(record);
        }
        w.PlayVoice(1002);
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
            ui->Open("Proj_Brov3D.Game", "Brov3D_PauseUI");
    });
    bind("Btn_ChangeSkin", [](Brov3D_GameUI& w) {
        w.PlayVoice(1002);
        GameUIMgr::I().PauseUIToOpenUI(false, true);
    });
    // The effect name given to UseProp serves only to measure the effect's length; PlayPropEffect
    // is what shows it.
    bind("Btn_BackStep", [](Brov3D_GameUI& w) { w.UseProp(GameProps::UnDo, "brov3D_Effect_Undo"); });
    bind("Btn_Refresh", [](Brov3D_GameUI& w) { w.UseProp(GameProps::Refresh, "brov3D_Effect_Refresh"); });
    bind("Btn_Answer", [](Brov3D_GameUI& w) { w.UseProp(GameProps::Answer, "brov3D_Effect_Answer"); });
    bind("Btn_Surrender", [](Brov3D_GameUI& w) {
        w.PlayVoice(1002);
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>())
            ui->Open("Proj_Brov3D.Game", "Brov3D_SurrenderUI");
    });
    // The handler is built from a plain this, so CloseBefore has to remove the same pairing of
    // event and method before the window goes away.
    MsgDispatcher::AddEventListener(GlobalEventType::GameUIAndLogic::RefreshCoin,
                                    MsgDispatcher::EventHandler(this, &Brov3D_GameUI::RefreshCoin));
}

void Brov3D_GameUI::CloseBefore() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::GameUIAndLogic::RefreshCoin,
                                       MsgDispatcher::EventHandler(this, &Brov3D_GameUI::RefreshCoin));
}

// The message's arguments are ignored; the count is read afresh from the player data.
void Brov3D_GameUI::RefreshCoin(const engine::BoxArray*) {
    SetText("Txt_Coin", std::to_string(PlayerDataCtr::I().CoinNum()));
}

// Passes on how long the prop's effect lasts, or 0 when there is no effect object or clip. Whether
// the prop can be used is left to PropsMgr.
void Brov3D_GameUI::UseProp(GameProps prop, const char* effect) {
    PlayVoice(1002);
    PropsMgr::I().UseProp(prop, EffectLength(Get(effect), 0));
}

// The length comes from the first animation found on the object or below it. The fallback applies
// when the object, the animation or its clip is absent.
float Brov3D_GameUI::EffectLength(const engine::Ref<engine::GameObject>& effect, float fallback) {
    if (!effect) return fallback;
    auto anim = effect->GetComponentInChildren<engine::Animation>(true);
    if (anim && anim->clip) return anim->clip->length;
    return fallback;
}

// Finds the container for a layer or creates it on first use. A container that was destroyed fails
// the test on its reference and is replaced under the same key. The result is empty when the
// board's parent is not there.
engine::Ref<engine::Transform> Brov3D_GameUI::GetLayerTransform(int layer) {
    if (auto it = LayerObjs.find(layer); it != LayerObjs.end() && it->second) return it->second->transform();
    auto parent = Get("ContainerParent");
    if (!parent) return {};
    auto go = engine::GameObject::CreateUI("layer" + std::to_string(layer), parent->transform());
    go->SetLayer(engine::LayerMask::NameToLayer("UI"));
    // A higher layer is drawn over a lower one; a layer made before a lower one is fixed up
    // when the lower one arrives, since every container keeps index layer - 1 among its peers.
    int index = 0;
    // Counts the live containers below this layer to find its place. With layers 1 and 3 present,
    // adding 2 counts one, and min(1, 1) puts it between them. If 3 came first it took index 0,
    // and layer 1 arriving later takes index 0 and pushes it up. The max covers layer 0, where
    // layer - 1 is negative.
    for (const auto& [n, obj] : LayerObjs) {
        if (n < layer && obj) ++index;
    }
    go->transform()->SetSiblingIndex(std::max(0, std::min(layer - 1, index)));
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::one());
    LayerObjs[layer] = go;
    return go->transform();
}

// How many whole cells fit into the board area, as columns and rows; the cast drops the fraction.
// A width of 700 with BlockL 90 gives 7.78, so 7. The answer is {0, 0} when the area is not found,
// which callers must expect.
std::pair<int, int> Brov3D_GameUI::GetMapRect() const {
    auto rect = Rect("ContainerParent");
    if (!rect) return {0, 0};
    auto& s = GameSettingMgr::I();
    return {static_cast<int>(rect->rect().width / s.BlockL()), static_cast<int>(rect->rect().height / s.BlockW())};
}

// The offset is measured from the position saved in OpenLater, so repeated calls replace one
// another and do not add up. Calling it before OpenLater would start from the zero vector.
void Brov3D_GameUI::SetContainnerParentOffset(const engine::Vector3& offset) {
    if (auto go = Get("ContainerParent")) go->transform()->SetLocalPosition(ContainnaerOrigalPos + offset);
}

void Brov3D_GameUI::SetLevelMapAdapter(float scale) {
    if (auto go = Get("ContainerParent")) go->transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
}

engine::Ref<engine::Transform> Brov3D_GameUI::BottomParent() const {
    auto go = Get("Node_Bottom");
    return go ? go->transform() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Brov3D_GameUI::NodeEliminateEffect() const {
    auto go = Get("Node_EliminateEffect");
    return go ? go->transform() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Brov3D_GameUI::Container() const {
    auto go = Get("ContainerParent");
    return go ? go->transform() : engine::Ref<engine::Transform>();
}

// Builds one tile as a wrapper node inside the layer's container with a copy of the template
// inside the wrapper. Returns an empty reference, after logging, when the container or the
// template is not available.
engine::Ref<BlockItem> Brov3D_GameUI::CreateMapBlockItem(int layer) {
    auto layerNode = GetLayerTransform(layer);
    auto tmpl = Get("BlockItem");
    if (!layerNode || !tmpl) {
        CLog::Error("创建关卡时关卡UI未创建");
        return {};
    }
    // The wrapper is handed to SaveParent below, so the tile keeps a record of its own place on
    // the board.
    auto node = engine::GameObject::CreateUI("Node_Block", layerNode);
    node->SetLayer(engine::LayerMask::NameToLayer("UI"));
    node->transform()->SetLocalPosition(engine::Vector3::zero());
    node->transform()->SetLocalScale(engine::Vector3::one());
    auto tile = engine::GameObject::Instantiate(tmpl, node->transform(), false);
    tile->SetName("BlockItem");
    // The template is inactive and so is its copy, which therefore has to be switched on.
    tile->SetActive(true);
    tile->transform()->SetLocalPosition(engine::Vector3::zero());
    tile->transform()->SetLocalScale(engine::Vector3::one());
    // The template may already carry these components; adding them only when absent avoids having
    // two of either on one tile.
    if (!tile->GetComponent<Block>()) tile->AddComponent<Block>();
    auto item = tile->GetComponent<BlockItem>();
    if (!item) item = tile->AddComponent<BlockItem>();
    item->InitializeComponent();
    item->SaveParent(node->transform());
    item->Refresh();
    // The tile holds the window weakly, since gameItems already holds the tile and a strong
    // reference back would form a cycle.
    std::weak_ptr<BaseUI> weak = shared_from_this();
    item->onClick = [weak](const engine::Ref<BlockItem>& clicked) {
        if (auto self = std::dynamic_pointer_cast<Brov3D_GameUI>(weak.lock())) self->ItemClick(clicked);
    };
    gameItems.push_back(item);
    return item;
}

// One timer covers all tiles, so quick taps on two different tiles are limited as well. With a
// rate of 0.2, a click at 10.0 passes, one at 10.1 is dropped without moving the timer, and one at
// 10.25 passes. A negative timer means nothing has been clicked yet. Unscaled time keeps the limit
// the same when the time scale changes.
void Brov3D_GameUI::ItemClick(const engine::Ref<BlockItem>& item) {
    if (!item) return;
    float now = static_cast<float>(engine::Time::unscaledTime());
    if (clickTimer >= 0 && now - clickTimer < GameSettingMgr::I().ClickRate()) return;
    clickTimer = now;
    MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::ClickBlock, {item->GetBlock()});
}

// An offset from the first tray slot, not a full position: with a step of 90, index 3 gives x =
// 270. BoxPos0 is not added.
engine::Vector3 Brov3D_GameUI::GetBlockItemUIPos(int index) const {
    return BoxPaddingX * static_cast<float>(index);
}

void Brov3D_GameUI::DisableAllBtn(bool disable) { Show("Img_AllBtnDisable", disable); }

// The blocking object's own active flag is the only record of the state, so a layout without that
// object reads as not disabled.
bool Brov3D_GameUI::IsAllBtnDisabled() const {
    auto go = Get("Img_AllBtnDisable");
    return go && go->activeSelf();
}

// A count of -1 means locked: the lock shows over a greyed empty node. At 0 the empty node is in
// normal colours with the add mark. From 1 up, the glow and the "has" node replace the empty one.
// Passing None updates all rows, another value just its own.
void Brov3D_GameUI::RefreshViewPlayerData(GameProps prop) {
    for (const auto& o : kPropOutlets) {
        if (prop != GameProps::None && prop != o.prop) continue;
        int n = PropsMgr::I().GetPropNum(o.prop);
        Show(o.lock, n == -1);
        if (auto empty = Get(o.empty)) {
            auto t = empty->transform();
            // Greys at most the first two direct children that have an Image; children without one
            // are passed over and do not count towards the two.
            for (int i = 0, shown = 0; i < t->childCount() && shown < 2; ++i) {
                auto image = t->GetChild(i)->gameObject()->GetComponent<engine::UI::Image>();
                if (!image) continue;
                // Also runs when the prop is not locked, which takes the grey off again after an
                // unlock.
                GameFrame::UIExtension::SetGray(image, n == -1);
                ++shown;
            }
        }
        Show(o.glow, n > 0);
        Show(o.has, n > 0);
        Show(o.empty, n < 1);
        Show(o.add, n == 0);
        SetText(o.num, std::to_string(n));
    }
}

// Plays the prop's sound and shows its effect for the length of its animation. The sound plays
// even if the effect object is not found, and a prop outside the table does nothing.
void Brov3D_GameUI::PlayPropEffect(GameProps prop) {
    struct Entry {
        GameProps prop;
        const char* effect;
        int sound;
        float duration;
    };
    // The last column is a fallback used only when the effect has no animation clip to measure,
    // such as 2 seconds for Thunder.
    static constexpr Entry kEffects[] = {{GameProps::UnDo, "brov3D_Effect_Undo", 1009, 0},
                                         {GameProps::Answer, "brov3D_Effect_Answer", 1005, 0},
                                         {GameProps::Refresh, "brov3D_Effect_Refresh", 1011, 0},
                                         {GameProps::Thunder, "brov3D_Effect_Thunder", 1006, 2},
                                         {GameProps::Hammer, "brov3D_Effect_Hammer", 1007, 0}};
    for (const auto& e : kEffects) {
        if (e.prop != prop) continue;
        PlayVoice(e.sound);
        auto effect = Get(e.effect);
        if (!effect) return;
        effect->SetActive(true);
        float duration = EffectLength(effect, e.duration);
        // The wait runs on the update manager, not on this window, and HideAfter copes with the
        // effect having been destroyed by then.
        if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(HideAfter(effect, duration));
        return;
    }
}

// The pool takes the effect back after its time, so nothing is hidden here. Because the object may
// be a reused one still showing an old number, its text is set on each call.
void Brov3D_GameUI::DoCombo(int comboNum) {
    auto parent = Get("Node_Effect_combo");
    auto effect = BlockItemPoolMgr::I().SpawnCombo(parent ? parent->transform() : engine::Ref<engine::Transform>(),
                                                    engine::Vector3::zero());
    if (!effect) return;
    if (auto text = effect->GetComponentInChildren<engine::UI::Text>(true)) text->SetText("x" + std::to_string(comboNum));
}

// Progress is a fraction from 0 to 1 and is not clamped, so the caller must keep it in range. With
// an inset of 5 and a usable width of 200, the filler is 5 wide at 0, 105 at a half and 205 at 1.
void Brov3D_GameUI::SetLevelStarProgress(float progress) {
    if (auto r = Rect("Img_ProgressFiller")) r->SetSizeDelta({mInvalidWidth + mProgressWidth * progress, mProgressHeight});
}

// A count of 2 lights indexes 0 and 1 and turns index 2 off. Zero turns all off, and a count above
// the number of stars simply lights them all.
void Brov3D_GameUI::SetStarCount(int count) {
    for (size_t i = 0; i < mStarGOs.size(); ++i) {
        if (mStarGOs[i]) mStarGOs[i]->SetActive(static_cast<int>(i) <= count - 1);
    }
}

void Brov3D_GameUI::ResetLevelStarProgress(float progress, int count) {
    SetLevelStarProgress(progress);
    SetStarCount(count);
}

// Sends three coins to the bank icon and updates the counter only when they land. Nothing happens
// unless the coin template, its parent and the icon are all found.
void Brov3D_GameUI::PlayAddCoinAnimation(const engine::Vector3& startPos) {
    auto tmpl = Get("Img_CatBankCoin");
    auto parent = Get("Node_PiggyCoinAni");
    auto icon = Get("Img_CatCoinIcon");
    if (!tmpl || !parent || !icon) return;
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::GameObject> coin;
        // Takes coins from the front of the idle list, discarding those destroyed meanwhile, and
        // makes a new one only when none is left. Coins in flight are off the list, so overlapping
        // bursts never share one.
        while (!mInactivePiggyCoin.empty() && !coin) {
            coin = mInactivePiggyCoin.front();
            mInactivePiggyCoin.erase(mInactivePiggyCoin.begin());
        }
        if (!coin) coin = engine::GameObject::Instantiate(tmpl, parent->transform(), false);
        // The start position is local to the coin parent, whereas the target handed to the
        // sequence is the icon's world position.
        coin->transform()->SetLocalPosition(startPos);
        coin->SetActive(true);
        coins.push_back(coin);
    }
    // Burst, a second's pause, then the flight into the bank.
    engine::Sequence seq = ProUtilits::GetCatCoinSequence(coins, icon->transform()->position());
    // The callback holds its own copy of the coin list, but the window only weakly. If the window
    // is gone when the flight ends, the callback returns without doing anything.
    std::weak_ptr<BaseUI> weak = shared_from_this();
    seq.AppendCallback([weak, coins] {
        auto self = std::dynamic_pointer_cast<Brov3D_GameUI>(weak.lock());
        if (!self) return;
        for (const auto& coin : coins) {
            if (!coin) continue;
            coin->SetActive(false);
            self->mInactivePiggyCoin.push_back(coin);
        }
        self->RefreshCatBankCoin();
        self->Show("lizi", true);
        if (auto go = self->Get("Ani_Piggy")) {
            if (auto anim = go->GetComponent<engine::Animation>()) anim->Play();
        }
    });
    seq.SetTarget(parent);
    seq.Play();
}

void Brov3D_GameUI::RefreshCatBankCoin() { SetText("Txt_Piggy", std::to_string(PlayerDataCtr::I().CatBankCoin())); }

// Keeps the flag and the look together: the box's click handler reads BoxEnable to choose between
// the reward window and the tip.
void Brov3D_GameUI::SetBoxClickState(bool enable) {
    BoxEnable = enable;
    if (auto box = Get("Btn_Box")) GameFrame::UIExtension::SetGray(box, !enable);
}

void Brov3D_GameUI::ChangeTheme(const std::string& bgRes) {
    if (auto image = Get<engine::UI::Image>("Img_Theme")) GameFrame::UIExtension::SetTexturesSprite(image, bgRes, false);
}

// Quick mode hides the normal top and bottom nodes and the bank. Battle mode keeps the bottom node
// with its props but hides the other two. The bank and the top node show only when neither mode is
// on.
void Brov3D_GameUI::RefreshModeNode() {
    bool quick = QuickModeMgr::I().IsQuickMode;
    bool battle = GameBattleMgr::I().IsBattleMode;
    Show("Node_NormalMode_Bottom", !quick);
    Show("Node_Piggy", !quick && !battle);
    Show("Node_NormalMode_Top", !quick && !battle);
    Show("Node_QuickMode", quick);
    Show("Node_Surrender", battle);
    Show("Node_BattleMode", battle);
}

void Brov3D_GameUI::SetQuickModeProgress(float qMP) {
    if (auto r = Rect("Img_QuickProgressFiller"))
        r->SetSizeDelta({mQuickModeInvalidWidth + mQuickModeProgressWidth * qMP, mQuickModeProgressHeight});
    // The clock rides the filler's right end, along the bar.
    auto filler = Rect("Img_QuickProgressFiller");
    if (auto clock = Get("Img_Clock"); clock && filler) {
        // Treats the filler's local x as its left end and places the clock in the same
        // coordinates. With the filler at -200, an inset of 5, a usable width of 400 and progress
        // 0.5, the clock goes to -200 + 5 + 200 = 5. Its height is kept.
        const float end = filler->localPosition().x + mQuickModeInvalidWidth + mQuickModeProgressWidth * qMP;
        clock->transform()->SetLocalPosition(engine::Vector3(end, clock->transform()->localPosition().y, 0));
    }
}

void Brov3D_GameUI::RefreshQuickModeCoin() {
    SetText("Txt_QuickModeCoin", std::to_string(QuickModeMgr::I().QuickModeCoin));
}

// Does nothing outside a battle room. A player not yet in the room is skipped, leaving that side's
// name and picture as they were.
void Brov3D_GameUI::RefreshBattleModeData() {
    auto room = GameBattleMgr::I().BattleRoom;
    if (!room) return;
    auto show = [this](const std::shared_ptr<GamePlayer>& player, const char* name, const char* head) {
        if (!player) return;
        SetText(name, player->Name());
        GameFrame::UIExtension::SetSprite(Get<engine::UI::Image>(head), player->HeadImg().second,
                                          player->HeadImg().first, false);
    };
    show(room->Me, "Txt_NameMe", "Img_HeadMe");
    show(room->Enemy, "Txt_NameEnemy", "Img_HeadEnemy");
}

void Brov3D_GameUI::RefreshBattleModeScore() {
    auto room = GameBattleMgr::I().BattleRoom;
    int mine = room && room->Me ? room->Me->GetBattleScore() : 0;
    int other = room && room->Enemy ? room->Enemy->GetBattleScore() : 0;
    SetText("Txt_ScoreMe", std::to_string(mine));
    SetText("Txt_ScoreEnemy", std::to_string(other));
    // With no points on either side the bar is split evenly, which also avoids dividing by zero.
    // Scores of 30 and 10 give 0.75, so on a bar 400 wide the fillers become 300 and 100. The cast
    // to float is needed, as whole-number division would give 0.
    float p = (mine + other) == 0 ? 0.5f : static_cast<float>(mine) / static_cast<float>(mine + other);
    if (auto r = Rect("Img_MyProgressFiller")) r->SetSizeDelta({mBattleModeProgressWidth * p, mBattleModeProgressHeight});
    if (auto r = Rect("Img_EnemyProgressFiller"))
        r->SetSizeDelta({(1 - p) * mBattleModeProgressWidth, mBattleModeProgressHeight});
    if (auto r = Rect("Node_BattleProgress")) r->SetSizeDelta({mBattleModeProgressWidth * p, r->sizeDelta().y});
}

void Brov3D_GameUI::RefreshBattleRoomTime(int second) {
    // Time below zero is shown as zero. Only elements 2 and 3 go on as minutes and seconds, so
    // larger units never reach the label.
    auto parts = GameFrame::TimeHelper::ToDDHHMMSSByArray(std::max(0, second));
    std::array<int32_t, 2> mmss{parts[2], parts[3]};
    SetText("Txt_Timer", GameFrame::TimeHelper::ToMMSS(mmss));
}

void Brov3D_GameUI::BattleStartTimeCountDown() {
    if (auto go = Get("Node_BattleStartCountDown")) {
        go->SetActive(true);
        if (auto anim = go->GetComponent<engine::Animation>()) anim->Play();
    }
}

// Prepares the given blocks for the guide and remembers them so that EndNewUserGuide can undo it.
// A second call replaces that list, so the previous guide has to be ended first or its blocks
// would keep their guide state.
void Brov3D_GameUI::StartNewUserGuide(const std::vector<engine::Ref<engine::GameObject>>& blocks) {
    GuideBlocks = blocks;
    auto red = Get("Img_GuideRed");
    for (const auto& go : blocks) {
        if (!go) continue;
        auto block = go->GetComponent<Block>();
        if (!block) continue;
        block->IsGuide = true;
        block->AddGuideCanvasAndLayer();
        // Under a canvas of its own, a block receives clicks only if it also has its own
        // raycaster.
        go->GetOrAddComponent<engine::UI::GraphicRaycaster>();
        auto item = go->GetComponent<BlockItem>();
        if (item && red) item->SetGuideShadow(engine::GameObject::Instantiate(red, go->transform(), false));
    }
}

// Reverses StartNewUserGuide step by step for the remembered blocks. Blocks destroyed during the
// guide are skipped, and calling it with no guide running does nothing.
void Brov3D_GameUI::EndNewUserGuide() {
    for (const auto& go : GuideBlocks) {
        if (!go) continue;
        if (auto block = go->GetComponent<Block>()) {
            block->IsGuide = false;
            block->RemoveCanvas();
        }
        if (auto raycaster = go->GetComponent<engine::UI::GraphicRaycaster>()) engine::Object::Destroy(raycaster);
        if (auto item = go->GetComponent<BlockItem>()) item->RemoveGuideShadow();
    }
    GuideBlocks.clear();
}

// Returns only the button, but stores the glow and the button in guideProp for
// AddCanvasAndSetLayer, so this call must come first. For a prop without a row, guideProp stays
// empty and the list holds one empty reference: element 0 can be read but must be tested.
std::vector<engine::Ref<engine::GameObject>> Brov3D_GameUI::GetPropGuideObj(GameProps gameProps) {
    guideProp.clear();
    for (const auto& o : kPropOutlets) {
        if (o.prop != gameProps) continue;
        auto button = Get(o.button);
        guideProp = {Get(o.glow), button};
        return {button};
    }
    return {engine::Ref<engine::GameObject>()};
}

// A value of 1 lifts the objects in guideProp onto the alert layer; any other value puts them
// back. The saved particle layers are overwritten on each lift, so a lift must be followed by a
// restore before the next one, otherwise the lifted values would be saved as the originals.
void Brov3D_GameUI::AddCanvasAndSetLayer(int add) {
    if (guideProp.empty()) {
        CLog::LogByColor(engine::Color::yellow(), "去除指引物体canvas时为空:=>AddCanvasAndSetLayer");
        return;
    }
    for (size_t i = 0; i < guideProp.size(); ++i) {
        auto go = guideProp[i];
        if (!go) continue;
        // The glow gets base 0 and the button base 20, so the button is drawn above. Particles
        // take the orders after their base: the glow's first is at 1 and its nineteenth at 19,
        // just under the button.
        int base = 20 * static_cast<int>(i);
        auto particles = go->GetComponentsInChildren<engine::ParticleSystem>(true);
        if (add == 1) {
            auto canvas = go->GetOrAddComponent<engine::UI::Canvas>();
            canvas->overrideSorting = true;
            canvas->SetSortingLayerName("UIAlert");
            canvas->sortingOrder = base;
            // Only the object with a Button needs to receive clicks; the glow gets a canvas for
            // sorting alone.
            if (go->GetComponent<engine::UI::Button>()) go->GetOrAddComponent<engine::UI::GraphicRaycaster>();
            for (size_t j = 0; j < particles.size(); ++j) {
                auto& renderer = particles[j];
                // Saved before the two lines below overwrite them, keyed by the particle system's
                // instance id. The inner map holds a single pair, layer to order.
                guideEffectLayer[particles[j]->GetInstanceID()] = {{renderer->sortingLayerID, renderer->sortingOrder}};
                renderer->SetSortingLayerName("UIAlert");
                renderer->sortingOrder = 1 + base + static_cast<int>(j);
            }
        } else {
            // The raycaster depends on the canvas, so it goes first. Immediate destruction means a
            // new lift in the same frame cannot pick up a component that is about to vanish.
            if (auto raycaster = go->GetComponent<engine::UI::GraphicRaycaster>()) engine::Object::DestroyImmediate(raycaster);
            if (auto canvas = go->GetComponent<engine::UI::Canvas>()) engine::Object::DestroyImmediate(canvas);
            for (const auto& ps : particles) {
                auto& renderer = ps;
                auto it = guideEffectLayer.find(ps->GetInstanceID());
                if (it == guideEffectLayer.end() || it->second.empty()) {
                    CLog::LogByColor(engine::Color::yellow(), "指引特效层级储存未找到索引=>AddCanvasAndSetLayer");
                    continue;
                }
                renderer->sortingLayerID = it->second.begin()->first;
                renderer->sortingOrder = it->second.begin()->second;
            }
            // Cleared on the last entry only: doing it after the glow would lose the layers saved
            // for the button's particles.
            if (i + 1 == guideProp.size()) guideEffectLayer.clear();
        }
    }
}

void Brov3D_GameUI::PlayVoice(int voiceId) { GameUIMgr::I().PlayVoice(voiceId); }

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::Brov3D_GameUI)
