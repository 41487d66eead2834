/*
 * Runs the skin shop, its cells and the window that shows a newly unlocked skin. One pool of
 * cells, held by SkinUIControl, serves both the cup and the background list, and the selected tab
 * decides which list, price and lock list are used. A choice or purchase is stored in SkinControl
 * first and then announced by messages, to which the cells and the background react. Coins come
 * from a rewarded video, followed by a cooldown that Tick counts down and whose state lives in
 * SkinUIControl, outside the window.
 */
#include "games/dwpuzzle/ui/SkinUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/kernel/time/TimeHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/dwpuzzle/AdControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/UIHelpers.h"
#include "games/dwpuzzle/ui/VideoButtons.h"
#include "sdk/bridge/SDKToolManager.h"

namespace DwPuzzle {

using GameFrame::MsgDispatcher;

namespace {
std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }
// Falls back to the key itself when there is no language module, so a toast still has some text.
std::string Lang(const std::string& key) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->Get(key) : key;
}
// The clock value that CloseBefore stores, narrowed to int.
int NowStamp() {
    return static_cast<int>(GameFrame::TimeHelper::ToTimestamp(engine::cs::DateTime::FromTicks(engine::Time::NowTicks())));
}
// Pads for the mm:ss label: 7 gives "07" and 12 gives "12". Meant for values from 0 up.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// ---- SkinItem ----

void SkinItem::Awake() {
    std::weak_ptr<SkinItem> weak = shared_from_this();
    // The index is read at the moment of the click, so a cell reused for the other list reports
    // its present number without being bound again.
    GameFrame::UIExtension::AddClick(viewObject, [weak] {
        if (auto s = weak.lock(); s && s->onClick) s->onClick(s->index);
    });
}

// The flag makes repeated calls harmless: SetData calls this on every refresh, and without the
// early return a cell would be registered many times. The handler is built from the same object
// and method for adding and for removing, so the two match.
void SkinItem::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    MsgDispatcher::EventHandler handler(shared_from_this(), &SkinItem::RefreshSkinItem);
    if (on) {
        MsgDispatcher::AddEventListener(GlobalEventType::RefreshSkinItem, handler);
    } else {
        MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshSkinItem, handler);
    }
}

// Fills a new or a reused cell. Listening is switched on again here because HideItem switched it
// off. A null icon leaves the sprite unchanged.
void SkinItem::SetData(int number, bool owned, bool inUse, const engine::Ref<engine::Sprite>& icon) {
    Listen(true);
    index = number;
    isUnlock = owned;
    isUse = inUse;
    if (auto img = Get<engine::UI::Image>("imgSkinIcon"); img && icon) img->SetSprite(icon);
    RefreshItemShow();
}

void SkinItem::RefreshItemShow() {
    SetShown(Get("imgUnlocktBg"), isUnlock);
    SetShown(Get("imgSkinIcon"), isUnlock);
    SetShown(Get("imgLockBg"), !isUnlock);
    SetShown(Get("imgLockFlag"), !isUnlock);
    SetShown(Get("imgUseFlag"), isUse);
}

// The first argument is the number of the skin now in use. If 3 was in use and 5 arrives, cell 5
// becomes owned and in use, and cell 3 drops its mark. With no argument the number stays 0, which
// matches no cell because skins are numbered from 1.
void SkinItem::RefreshSkinItem(const engine::BoxArray* args) {
    int number = 0;
    if (args && !args->empty()) (*args)[0].TryConvert(number);
    if (number == index) {
        isUnlock = true;
        isUse = true;
    } else if (isUnlock) {
        isUse = false;
    }
    RefreshItemShow();
}

// A hidden cell must also stop listening: numbers overlap between the two lists, so it would
// otherwise react to a choice made in the list now on show.
void SkinItem::HideItem() {
    Listen(false);
    SetShown(viewObject, false);
}

void SkinItem::UnlockSkin() {
    isUnlock = true;
    RefreshItemShow();
}
void SkinItem::UseSkin() {
    isUse = true;
    RefreshItemShow();
}
void SkinItem::UnlockButNoUse() {
    isUnlock = true;
    isUse = false;
    RefreshItemShow();
}

// Clears the callback and the listener before the base class tears the cell down. Listen uses
// shared_from_this, so the cell must still be owned by a shared pointer here.
void SkinItem::Dispose() {
    onClick = nullptr;
    Listen(false);
    SetShown(viewObject, false);
    BaseItem::Dispose();
}

// ---- SkinUI ----

SkinUI::SkinUI() { UINode = GameFrame::EUINode::UIStory; }

void SkinUI::Awake() {
    auto self = std::static_pointer_cast<SkinUI>(shared_from_this());
    std::weak_ptr<SkinUI> weak = self;
    BindClick(*this, "btnBack", [weak] {
        if (auto s = weak.lock()) s->CloseSelf();
    });
    BindClick(*this, "btnBgSkinLable", [weak] {
        // The tab choice is stored in the controller, not the window, and must be set before
        // RefreshSkinList reads it.
        SkinUIControl::I().isCupSkinListShow = false;
        if (auto s = weak.lock()) s->RefreshSkinList();
    });
    BindClick(*this, "btnCupSkinLable", [weak] {
        SkinUIControl::I().isCupSkinListShow = true;
        if (auto s = weak.lock()) s->RefreshSkinList();
    });
    BindClick(*this, "btnRandomUnlock", [weak] {
        if (auto s = weak.lock()) s->btnRandomUnlock_Click();
    });
    VideoButtons::Bind(*this, "btnAddIconAD", [](bool) {}, [weak](bool watched) {
        if (auto s = weak.lock()) s->btnAddIconAD_CallBack(watched);
    });
    // Registered before the RefreshBgSkin message is sent further down, so this window receives
    // that message too and sets its own background and title colour.
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshBgSkin, MsgDispatcher::EventHandler(self, &SkinUI::RefreshBgSkin));
    // The trailing space belongs to the node's name and is repeated wherever this node is looked
    // up.
    SetShown(Get("objFlyCoins "), false);
    RefreshSkinList();
    RefreshCoinShow();
    MsgDispatcher::SendMessage(GlobalEventType::RefreshBgSkin);
    auto& control = SkinUIControl::I();
    // If a cooldown is still running, it is caught up first and drawn at once, so the label does
    // not start with an old time.
    if (control.curTimeDownSec() > 0) {
        control.CatchUpCoolDown();
        Tick();
    }
    updateId_ = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(self, &SkinUI::Tick));
}

// Depends on the selected tab, so the price shown by RefreshTab and the price charged by
// btnRandomUnlock_Click agree.
int SkinUI::UnlockPrice() const {
    const auto& s = ConfigMgr::Instance().Setting();
    return SkinUIControl::I().isCupSkinListShow ? s.UnlockCupSkinCoinNum : s.UnlockBgSkinCoinNum;
}

// All cells are hidden before the list is filled because both kinds share the pool. Going from 12
// cups to 9 backgrounds, cells 10 to 12 are not touched by RefreshKind and so stay hidden.
void SkinUI::RefreshSkinList() {
    RefreshTab();
    SkinUIControl::I().HideAllSkinItem();
    RefreshKind(SkinUIControl::I().isCupSkinListShow);
}

void SkinUI::RefreshTab() {
    const bool cup = SkinUIControl::I().isCupSkinListShow;
    SetShown(Get("imgCupSkinSelect"), cup);
    SetShown(Get("imgCupSkinSelectIcon"), cup);
    SetShown(Get("imgBgSkinSelect"), !cup);
    SetShown(Get("imgBgSkinSelectIcon"), !cup);
    // The parent of each select icon carries the picture of the unselected tab, so it is disabled
    // on the tab that is selected and enabled on the other.
    for (const auto& [name, shownTab] : {std::pair<const char*, bool>{"imgCupSkinSelectIcon", cup}, {"imgBgSkinSelectIcon", !cup}}) {
        auto icon = Get(name);
        auto parent = icon ? icon->transform()->parent() : engine::Ref<engine::Transform>();
        if (auto img = parent ? parent->gameObject()->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>())
            img->SetEnabled(!shownTab);
    }
    SetText(Get<engine::UI::Text>("texNeedCoinNum"), std::to_string(UnlockPrice()));
}

// Fills the pool for one kind of skin. Skin k always sits in skinItems[k - 1], a rule that the
// ordering step below depends on. On the way it also brings the lock list into line with what is
// owned.
void SkinUI::RefreshKind(bool cupKind) {
    const auto& s = ConfigMgr::Instance().Setting();
    auto& skins = SkinControl::I();
    auto& control = SkinUIControl::I();
    auto& locks = cupKind ? skins.lockCupSkinIds : skins.lockBgSkinIds;
    auto content = Get("skinContent");
    auto tmpl = Get("SkinItem");
    if (tmpl) tmpl->SetActive(false);
    const int n = cupKind ? s.cupSkinNum : s.bgskinNum;
    const int used = cupKind ? skins.CurUseCupSkinId() : skins.CurUseBgSkinId();
    std::weak_ptr<SkinUI> weak = std::static_pointer_cast<SkinUI>(shared_from_this());
    for (int k = 1; k <= n; ++k) {
        std::shared_ptr<SkinItem> cell;
        // The pool only grows when it is too short for skin k. Without the template or the content
        // node no cell can be made, so the loop stops there.
        if (static_cast<int>(control.skinItems.size()) < k) {
            if (!tmpl || !content) break;
            cell = std::make_shared<SkinItem>();
            cell->Instantiate(tmpl, content->transform());
            control.skinItems.push_back(cell);
        } else {
            cell = control.skinItems[k - 1];
        }
        SetShown(cell->viewObject, true);
        engine::Ref<engine::Sprite> icon;
        // Each kind keeps its list icon at a different place in its sprite set: 2 for cups, 1 for
        // backgrounds. btnRandomUnlock_Click picks the same ones.
        if (cupKind) {
            if (auto it = PreLoadControl::I().cupSprites.find(k); it != PreLoadControl::I().cupSprites.end()) icon = it->second[2];
        } else if (auto it = PreLoadControl::I().bgSprites.find(k); it != PreLoadControl::I().bgSprites.end()) {
            icon = it->second[1];
        }
        const bool owned = skins.IsOwned(cupKind, k);
        // Removes an owned skin from the lock list and adds an unowned one that is missing,
        // without duplicates. The random unlock draws from this list, so it must hold the skins
        // that are still locked.
        auto at = std::find(locks.begin(), locks.end(), k);
        if (owned && at != locks.end()) locks.erase(at);
        if (!owned && at == locks.end()) locks.push_back(k);
        cell->SetData(k, owned, k == used, icon);
        cell->onClick = [weak](int index) {
            if (auto w = weak.lock()) w->ClickItem(index);
        };
    }
    // Only the order on screen changes, not the pool. With an order of 3, 1, 2, the cell in
    // skinItems[2] gets sibling index 0. Numbers outside the pool are skipped.
    const auto& order = cupKind ? s.cupSkinShowLisr : s.bgSkinShowList;
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = order[i];
        if (k >= 1 && k <= static_cast<int>(control.skinItems.size()) && control.skinItems[k - 1]->viewObject)
            control.skinItems[k - 1]->viewObject->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void SkinUI::RefreshCoinShow() {
    auto coinText = Get<engine::UI::Text>("texCoinNum");
    auto fitter = coinText ? coinText->gameObject()->GetComponent<engine::UI::ContentSizeFitter>()
                           : engine::Ref<engine::UI::ContentSizeFitter>();
    const int coins = LevelControl::I().CoinNum();
    // The fitter is on while the text changes, so the label can follow its new length. From
    // 100000000, the first nine-digit amount, it is switched off to stop the label from growing
    // further.
    if (fitter) fitter->SetEnabled(true);
    SetText(coinText, std::to_string(coins));
    SetText(Get<engine::UI::Text>("texAddCoinNum"), "+" + std::to_string(ConfigMgr::Instance().Setting().AddCoinNumBgAD));
    if (fitter) fitter->SetEnabled(coins < 100000000);
}

// Reads the skin in use from SkinControl and ignores the arguments, so the new id must be stored
// before the message is sent. Backgrounds listed in whiteTextSkinIndexs get a white title, the
// others a black one. If the sprites are not loaded, the old picture stays.
void SkinUI::RefreshBgSkin(const engine::BoxArray*) {
    const auto& s = ConfigMgr::Instance().Setting();
    const int bg = SkinControl::I().CurUseBgSkinId();
    const bool white = std::find(s.whiteTextSkinIndexs.begin(), s.whiteTextSkinIndexs.end(), bg) != s.whiteTextSkinIndexs.end();
    if (auto title = Get<engine::UI::Text>("texTitle")) title->SetColor(white ? engine::Color::white() : engine::Color::black());
    auto& table = PreLoadControl::I().bgSprites;
    if (auto it = table.find(bg); it != table.end()) {
        if (auto img = Get<engine::UI::Image>("imgBg")) img->SetSprite(it->second[0]);
    }
}

// A locked skin or the one already in use is ignored. Otherwise the id is stored first, because
// listeners to the messages read it back, then the cells and the skin itself are refreshed, and
// the choice is saved last.
void SkinUI::ClickItem(int index) {
    const bool cup = SkinUIControl::I().isCupSkinListShow;
    auto& skins = SkinControl::I();
    const int used = cup ? skins.CurUseCupSkinId() : skins.CurUseBgSkinId();
    if (!skins.IsOwned(cup, index) || index == used) return;
    if (cup) {
        skins.SetCurUseCupSkinId(index);
        MsgDispatcher::SendMessage(GlobalEventType::RefreshSkinItem, {engine::Box(index)});
        MsgDispatcher::SendMessage(GlobalEventType::RefreshCupSkin);
        AdControl::I().ReportItemUse(SkinType::cupSkin, {engine::Box(index)});
    } else {
        skins.SetCurUseBgSkinId(index);
        MsgDispatcher::SendMessage(GlobalEventType::RefreshSkinItem, {engine::Box(index)});
        MsgDispatcher::SendMessage(GlobalEventType::RefreshBgSkin);
        AdControl::I().ReportItemUse(SkinType::bgSkin, {engine::Box(index)});
    }
    skins.SaveNow();
}

// Buys one random locked skin of the selected kind. With nothing left to unlock, the player is
// told so even when short of coins, as the lack of coins no longer matters.
void SkinUI::btnRandomUnlock_Click() {
    const bool cup = SkinUIControl::I().isCupSkinListShow;
    auto& skins = SkinControl::I();
    auto& level = LevelControl::I();
    auto& locks = cup ? skins.lockCupSkinIds : skins.lockBgSkinIds;
    const int price = UnlockPrice();
    auto allUnlocked = [&] {
        auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
        const std::string kind = Lang(cup ? "SkinUI_tipCup" : "SkinUI_TipBg");
        GameFrame::SDKToolManager::ShowToast(lang ? lang->GetFormat("SkinUI_SkinIsAllUnlock", kind) : "SkinUI_SkinIsAllUnlock");
    };
    if (level.CoinNum() < price) {
        if (locks.empty()) {
            allUnlocked();
        } else {
            GameFrame::SDKToolManager::ShowToast(Lang("SkinUI_LackCoinTip"));
        }
        return;
    }
    if (locks.empty()) {
        allUnlocked();
        RefreshCoinShow();
        return;
    }
    // The bounds are the first and last index: with 4 locked skins, 0 and 3. The list is known not
    // to be empty here, so the upper bound is never negative.
    const int at = GameFrame::RandomHelper::Random(0, static_cast<int>(locks.size()) - 1);
    const int k = locks[at];
    locks.erase(locks.begin() + at);
    // The controller re-checks coins and ownership and saves before anything is shown.
    if (!skins.BuySkin(cup, k, price)) {
        // The skin was already taken off the lock list above. The refresh finds it not owned and
        // puts it back, so a failed purchase does not remove it from later draws.
        RefreshSkinList();
        return;
    }
    // A cost is reported as a negative amount: a price of 300 goes out as -300.
    AdControl::I().ReportItemCost(UtilityConst::ItemType::Coin, {engine::Box(-price)});
    MsgDispatcher::SendMessage(GlobalEventType::RefreshSkinItem, {engine::Box(k)});
    MsgDispatcher::SendMessage(cup ? GlobalEventType::RefreshCupSkin : GlobalEventType::RefreshBgSkin);
    engine::Ref<engine::Sprite> icon;
    if (cup) {
        if (auto it = PreLoadControl::I().cupSprites.find(k); it != PreLoadControl::I().cupSprites.end()) icon = it->second[2];
    } else if (auto it = PreLoadControl::I().bgSprites.find(k); it != PreLoadControl::I().bgSprites.end()) {
        icon = it->second[1];
    }
    // The icon travels as argument 0, which UnlockUI::Awake reads. It may be null if the sprites
    // were not found.
    if (auto ui = UI()) ui->Show<UnlockUI>({engine::Box(icon)});
    const SkinType kind = cup ? SkinType::cupSkin : SkinType::bgSkin;
    AdControl::I().ReportItemGet(UtilityConst::ItemType::Skin, {engine::Box(kind), engine::Box(k)});
    AdControl::I().ReportItemUse(kind, {engine::Box(k)});
    RefreshCoinShow();
}

// Pays out only for a watched video and only when no cooldown is running, so a second callback
// during the cooldown gives nothing. The cooldown is started before the coins are added.
void SkinUI::btnAddIconAD_CallBack(bool watched) {
    auto& control = SkinUIControl::I();
    if (!watched || !control.IsCanClickAddCoin) return;
    GameFrame::CLog::Log("视频播放完毕，进入回调");
    SetShown(Get("objAddIconADPare"), false);
    SetShown(Get("btnAddIconADGray"), true);
    control.SetCurSpecTineDown(0);
    control.SetLastTimestamp(0);
    control.SetCurTimeDownSec(ConfigMgr::Instance().Setting().skinUI_adCD);
    control.IsCanClickAddCoin = false;
    SetShown(Get("objFlyCoins "), true);
    auto& level = LevelControl::I();
    const int add = ConfigMgr::Instance().Setting().AddCoinNumBgAD;
    // The coins are added and saved before the animation starts. Closing the window while they fly
    // therefore loses the animation but not the reward.
    level.AddCoinNum(add);
    level.SaveNow();
    if (control.skinUIMgr) control.skinUIMgr->OnSave();
    AdControl::I().ReportItemGet(UtilityConst::ItemType::Coin, {engine::Box(add)});
    std::weak_ptr<SkinUI> weak = std::static_pointer_cast<SkinUI>(shared_from_this());
    DoCoinFlyTween([weak] {
        // The flight takes time, so the window may be gone or disposed of when it ends.
        auto s = weak.lock();
        if (!s || s->m_isDispose) return;
        auto fly = s->Get("objFlyCoins ");
        SetShown(fly, false);
        // The tween left the coins at the top icon. They are moved back to the centre of their
        // anchors so that the next flight starts from the right place.
        if (fly) {
            for (auto child : GameFrame::UIExtension::GetChildrenTransform(fly)) {
                if (auto rt = child.As<engine::RectTransform>()) rt->SetAnchoredPosition(engine::Vector2(0, 0));
            }
        }
        // The number on screen changes only now, when the last coin has landed.
        s->RefreshCoinShow();
    });
}

// Runs end once the last coin has arrived, or straight away if a node is missing or there are no
// coins to move, so the caller's clean-up is not skipped.
void SkinUI::DoCoinFlyTween(std::function<void()> end) {
    if (auto icon = Get<engine::UI::Image>("imgCoinIcon ")) GameFrame::UIExtension::SetGray(icon, false);
    auto fly = Get("objFlyCoins ");
    auto top = Get("imgTopCoinIcon");
    if (!fly || !top) {
        if (end) end();
        return;
    }
    SetShown(fly, true);
    auto children = GameFrame::UIExtension::GetChildrenTransform(fly);
    // Shared by all the completion callbacks, which run after this method has returned. With 5
    // coins it goes from 5 to 0, and only the fifth arrival calls end.
    auto remaining = std::make_shared<int>(static_cast<int>(children.size()));
    if (*remaining == 0) {
        if (end) end();
        return;
    }
    const engine::Vector3 target = top->transform()->position();
    for (auto child : children) {
        if (auto img = child->gameObject()->GetComponent<engine::UI::Image>()) GameFrame::UIExtension::SetGray(img, false);
        // A random direction in radians gives a first waypoint one unit away from the coin, so the
        // coins spread out before they gather at the target. For example, 90 degrees gives an
        // offset of about (0, 1).
        const float angle = static_cast<float>(GameFrame::RandomHelper::Random(0, 360)) * 3.14159265f / 180.0f;
        const engine::Vector3 start = child->position() + engine::Vector3(std::cos(angle), std::sin(angle), 0);
        // A draw of 0 gives minFlyTime, 100 gives maxFlyTime and 50 the middle, so the coins do
        // not all land together.
        const float duration = minFlyTime + (maxFlyTime - minFlyTime) * static_cast<float>(GameFrame::RandomHelper::Random(0, 100)) / 100.0f;
        engine::Tween::Path(child, {start, target}, duration)
            .SetUpdate(true)
            .SetTarget(child->gameObject())
            .OnComplete([remaining, end] {
                if (--*remaining == 0 && end) end();
            });
    }
}

// Keeps the video button and the cooldown label in step with the controller. The update handle
// runs it, and Awake also calls it once directly.
void SkinUI::Tick() {
    auto& control = SkinUIControl::I();
    auto timeText = Get<engine::UI::Text>("texTimeDown");
    // No cooldown, or one that has just ended: the reward is allowed again, the button returns and
    // the label is hidden.
    if (control.IsCanClickAddCoin || control.curTimeDownSec() <= 0) {
        control.IsCanClickAddCoin = true;
        control.SetCurSpecTineDown(0);
        SetShown(Get("texAddCoinNum"), true);
        SetShown(Get("objAddIconADPare"), true);
        SetShown(timeText, false);
        SetShown(Get("btnAddIconADGray"), false);
        return;
    }
    SetShown(Get("btnAddIconADGray"), true);
    SetShown(Get("objAddIconADPare"), false);
    SetShown(Get("texAddCoinNum"), false);
    // Gathers frame time until a full second has passed; then one second is taken off and the
    // gathering starts again from 0.
    control.SetCurSpecTineDown(control.CurSpecTineDown() + engine::Time::deltaTime());
    const int left = control.curTimeDownSec();
    // 125 seconds left is shown as "02:05".
    SetText(timeText, TwoDigits(left / 60) + ":" + TwoDigits(left % 60));
    if (control.CurSpecTineDown() >= 1) {
        control.SetCurTimeDownSec(left - 1);
        // At zero the reward is released here, and the next Tick takes the branch above and brings
        // the button back.
        if (control.curTimeDownSec() < 1) {
            control.SetCurTimeDownSec(0);
            control.IsCanClickAddCoin = true;
        }
        control.SetCurSpecTineDown(0);
    }
    SetShown(timeText, true);
}

void SkinUI::CloseBefore() {
    // Records when the window closed, since Tick does not count while the window is away.
    SkinUIControl::I().SetLastTimestamp(NowStamp());
    // The banner is hidden only if the settle window exists underneath.
    if (auto ui = UI(); ui && ui->GetUI<GameSettleUI>()) AdControl::I().HideBanner();
}

// Undoes what Awake set up: the update handle, the message listener and the cells. The handler is
// built from the same object and method as in Awake so that it matches. The cells go with the
// window, so the next opening fills the pool afresh.
void SkinUI::Dispose() {
    if (updateId_ >= 0) GameFrame::UpdateManager::RemoveHandleById(updateId_);
    updateId_ = -1;
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshBgSkin,
                                       MsgDispatcher::EventHandler(std::static_pointer_cast<SkinUI>(shared_from_this()),
                                                                   &SkinUI::RefreshBgSkin));
    SkinUIControl::I().DestorySkinItems();
    BaseUI::Dispose();
}

// ---- UnlockUI ----

UnlockUI::UnlockUI() { UINode = GameFrame::EUINode::UIStory; }

// Takes the sprite that btnRandomUnlock_Click passed to Show, for OpenLater to display.
void UnlockUI::Awake() {
    icon_ = GetArg<engine::Ref<engine::Sprite>>(0);
    std::weak_ptr<UnlockUI> weak = std::static_pointer_cast<UnlockUI>(shared_from_this());
    BindClick(*this, "btnGet", [weak] {
        if (auto s = weak.lock()) s->CloseSelf();
    });
}

// Without a sprite the layout's own picture stays. The banner is hidden for as long as this window
// is open.
void UnlockUI::OpenLater() {
    if (auto img = Get<engine::UI::Image>("imgSkinIcon"); img && icon_) img->SetSprite(icon_);
    AdControl::I().HideBanner();
}

// Brings back the banner that OpenLater hid, after the base class has handled the close. A way of
// closing that does not pass through here would leave the banner hidden.
void UnlockUI::CloseSelf() {
    BaseUI::CloseSelf();
    AdControl::I().ShowBanner();
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::SkinItem)
REFLECT_DEFINE(::DwPuzzle::SkinUI)
REFLECT_DEFINE(::DwPuzzle::UnlockUI)
