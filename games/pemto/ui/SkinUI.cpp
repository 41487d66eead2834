/*
 * Runs the skin shop: a tab picks a skin kind, the list is rebuilt from the config rows of that
 * kind, and a click on a cell previews the skin. Nearly every path ends in ClickItem, which sets
 * selectSkinId, shows the skin and decides which unlock button is visible; the buttons then act on
 * selectSkinId. An unlocked skin is selected as well as shown, a locked one is only shown. Cells
 * report clicks through a callback into the window, so the window disposes of them before itself.
 * Closing starts ReBackSkin to settle what the scene shows.
 */
#include "games/pemto/ui/SkinUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/root/RedDotItemBase.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/root/SkinRules.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_pemto::UI::MainMenu {

using engine::Ref;
using GameFrame::UIExtension;
using Skin::SkinControl;
using Skin::SkinType;

namespace {
const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }
// The routine runs on the UpdateManager and not on the window, so it does not depend on the window
// staying open. Without an UpdateManager it is dropped silently.
void Run(engine::Routine routine) {
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(std::move(routine));
}
// Compares the super ball in use with the default one from the settings; Init and SwitchTab use
// the answer to choose between the normal ball and the super ball.
bool DefaultSuperBallInUse() { return SkinControl::I().SuperBallSkinId() == Settings().superball__SkinId; }
}  // namespace

void SkinItem::InitializeComponent() {
    Image = Get<engine::UI::Image>("Image");
    imgIcon = Get<engine::UI::Image>("imgIcon");
    imgLock = Get<engine::UI::Image>("imgLock");
    imgSelect = Get<engine::UI::Image>("imgSelect");
    imgClick = Get<engine::UI::Image>("imgClick");
}

void SkinItem::Awake() {
    if (viewObject) UIExtension::AddClick(viewObject, [this] { self_Click(); });
    // The cell's pictures: a rounded card, a padlock while locked, a tick on the skin in use and
    // a rounded frame round the chosen one.
    auto shape = [](const Ref<engine::UI::Image>& image, const char* sprite) {
        if (!image) return;
        image->type = engine::UI::Image::Type::Sliced;
        UIExtension::SetSprite(image, sprite, "PublickBtn", false);
    };
    if (viewObject) shape(viewObject->GetComponent<engine::UI::Image>(), "btn_round");
    shape(imgClick, "btn_frame");
    for (const auto& [image, sprite] : {std::pair{imgLock, "icon_lock"}, std::pair{imgSelect, "icon_tick"}}) {
        if (!image) continue;
        image->preserveAspect = true;
        UIExtension::SetSprite(image, sprite, "PublickIcon", false);
    }
}

// Keeps a borrowed pointer to the config row, so the row must outlive the cell's use of it. A null
// row leaves the cell inert: Refresh and self_Click then return without doing anything.
void SkinItem::SetData(const SkinConfig* row) {
    config = row;
    if (!row) return;
    if (Image)
        if (auto badge = Image->gameObject()->GetComponent<RedDot::RedDotItemBase>()) badge->InitRedDot(engine::Box(row->id));
    UIExtension::SetSprite(imgIcon, row->icon, "PublickIcon", true);
    Show(imgClick, false);
    Show(imgSelect, false);
    Show(imgLock, false);
    Refresh();
}

void SkinItem::Refresh() {
    if (!config) return;
    // A skin without a lock record counts as locked: it gets the padlock and its icon is drawn at
    // half opacity.
    const Skin::SkinLockData* entry = Skin::SkinRules::LockData(config->id);
    isUnlock = entry && entry->isUnlock;
    Show(imgLock, !isUnlock);
    if (imgIcon) imgIcon->SetColor(engine::Color(1, 1, 1, isUnlock ? 1.0f : 0.5f));
}

// The frame follows the argument, but the tick follows the skins in use. Clicking a locked skin
// therefore moves the frame and leaves the tick where it was.
void SkinItem::IsSelect(bool selected) {
    Show(imgClick, selected);
    auto& skins = SkinControl::I();
    Show(imgSelect, config && (config->id == skins.BallSkinId() || config->id == skins.TopciSkinId()));
}

void SkinItem::self_Click() {
    if (onClick && config) onClick(config->id);
}

// Dropping onClick removes the lambda that holds the window's raw pointer, and clearing config
// makes a late click harmless to the row lookup.
void SkinItem::Dispose() {
    onClick = {};
    config = nullptr;
    BaseItem::Dispose();
}

SkinUI::SkinUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void SkinUI::InitializeComponent() {
    using namespace engine::UI;
    ContentSkin = Get("ContentSkin");
    objPage = Get("objPage");
    imgPage = Get<engine::UI::Image>("imgPage");
    btnPayGold = Get<Button>("btnPayGold");
    imgPayType = Get<engine::UI::Image>("imgPayType");
    textPayGold = Get<Text>("textPayGold");
    // Fetched as a UIVideoBtn, like btnPayAd, because Awake attaches a video callback and not a
    // plain click.
    btnAdGold = Get<GameFrame::UIVideoBtn>("btnAdGold");
    textGoldAd = Get<Text>("textGoldAd");
    imgCoin_Add = Get<engine::UI::Image>("imgCoin_Add");
    btnBall = Get<Button>("btnBall");
    btnTable = Get<Button>("btnTable");
    btnPicture = Get<Button>("btnPicture");
    btnSuperBall = Get<Button>("btnSuperBall");
    // The pattern for the cells: RefreshList copies it once for each row and activates the copy.
    SkinItemTemplate = Get("SkinItem");
    btnBack = Get<Button>("btnBack");
    objGold = Get("objGold");
    textGoldValue = Get<Text>("textGoldValue");
    objPayGold = Get("objPayGold");
    objPayEnergy = Get("objPayEnergy");
    btnPayEnergy = Get<Button>("btnPayEnergy");
    textPayEnergy = Get<Text>("textPayEnergy");
    objPayAd = Get("objPayAd");
    btnPayAd = Get<GameFrame::UIVideoBtn>("btnPayAd");
    textAd = Get<Text>("textAd");
    objPayLevel = Get("objPayLevel");
    btnPayLevel = Get<Button>("btnPayLevel");
    textStoreName = Get<Text>("textStoreName");
    btnUnlock = Get<Button>("btnUnlock");
    objEnergy = Get("objEnergy");
    textEnergyValue = Get<Text>("textEnergyValue");
    imgMask = Get<engine::UI::Image>("imgMask");
    objTargetId = Get("objTargetId");
    btnTargetId = Get<Button>("btnTargetId");
    imgGoldType = Get<engine::UI::Image>("imgGoldType");
    imgPayType_single = Get<engine::UI::Image>("imgPayType_single");
}

void SkinUI::Awake() {
    for (const auto& icon : {imgGoldType, imgPayType, imgPayType_single, imgCoin_Add}) SelfDefine::RefreshCoinIcon(icon);
    ReportManager::ReportEvent(ReportKey::Day0_Skin, 0, false);
    GameFrame::CLog::Log("上报: 皮肤按钮点击次数分布");
    if (imgMask) UIExtension::AddClick(imgMask->gameObject(), [this] { CloseSelf(); });
    if (btnBack) UIExtension::AddClick(btnBack, [this] { CloseSelf(); });
    if (btnBall) UIExtension::AddClick(btnBall, [this] { SwitchTab(SkinType::Ball); });
    if (btnTable) UIExtension::AddClick(btnTable, [this] { SwitchTab(SkinType::Topic); });
    if (btnPicture) UIExtension::AddClick(btnPicture, [this] { SwitchTab(SkinType::Picture); });
    if (btnSuperBall) UIExtension::AddClick(btnSuperBall, [this] { SwitchTab(SkinType::SuperBall); });
    // selectSkinId is read at the moment of the click, so one button serves whichever cell is
    // chosen. The pay buttons below work the same way.
    if (btnUnlock) UIExtension::AddClick(btnUnlock, [this] { UnlockOnceItem(selectSkinId); });
    if (btnPayGold) UIExtension::AddClick(btnPayGold, [this] {
        const SkinConfig* row = ConfigMgr::Instance().Skin(selectSkinId);
        // The balance is tested before unlocking. A missing row takes the same path as too little
        // gold and shows the toast.
        if (row && Player::PlayerControl::I().CheckGold(row->lockParam)) UnlockOnceItem(selectSkinId);
        else GameFrame::SDKToolManager::ShowToast(LangText(lang_goldNot));
    });
    if (btnPayEnergy) UIExtension::AddClick(btnPayEnergy, [this] {
        const SkinConfig* row = ConfigMgr::Instance().Skin(selectSkinId);
        if (row && Player::PlayerControl::I().checkEnergy(row->lockParam)) UnlockOnceItem(selectSkinId);
        else GameFrame::SDKToolManager::ShowToast(LangText(lang_energyNot));
    });
    // A video can end after the window has closed, so its callbacks hold a weak pointer and give
    // up if the window is gone. The click lambdas above capture this directly.
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnAdGold) btnAdGold->AddVideoPlayCallBack([weak](bool over) {
        auto self = std::dynamic_pointer_cast<SkinUI>(weak.lock());
        if (!self || !over) return;
        Player::PlayerControl::I().AddGold(Settings().skin_AddGoldAd);
        // Clicking the same skin again recomputes the lock state with the new gold, so the greyed
        // price button or the unlock button matches the balance.
        self->ClickItem(self->selectSkinId);
    });
    if (btnPayAd) btnPayAd->AddVideoPlayCallBack([weak](bool over) {
        auto self = std::dynamic_pointer_cast<SkinUI>(weak.lock());
        if (self && over) self->UnlockOnceItem(self->selectSkinId);
    });
    SetText(textGoldAd, "+" + std::to_string(Settings().skin_AddGoldAd));
    if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
    // Captures this, so Dispose has to remove it from the dispatcher; the field keeps the handler
    // for that call.
    refreshHandler_ = GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray*) { RefreshInfo(); });
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::Skin_RefreshInfo, refreshHandler_);
    Init();
    // Outside release builds, a tap on the gold display adds 999 gold and 999 energy.
    if (!GameFrame::GlobalData::IsReleaseVersion() && objGold) UIExtension::AddClick(objGold, [] {
        Player::PlayerControl::I().AddGold(999);
        Player::PlayerControl::I().AddEnergy(999);
    });
}

// Chooses the starting skin, then opens its tab, fills the list and clicks the skin. The list must
// exist before ClickItem, which marks the cells and page dots, and before the guide, which points
// at a cell.
void SkinUI::Init() {
    CloseAllTag();
    CloseAllBtn();
    RefreshInfo();
    bool hasArg = false;
    // The first int among the arguments names the skin; with a string, 12 and 30 passed in that
    // order, 12 is used and the rest is ignored.
    if (_args)
        for (const auto& arg : *_args)
            if (const int* id = arg.TryGet<int>()) {
                selectSkinId = *id;
                hasArg = true;
                break;
            }
    // Arguments without an int select 0, whereas no arguments at all select a skin in use.
    if (!hasArg && _args && !_args->empty()) selectSkinId = 0;
    // With the default super ball in use, the window opens on the normal ball skin, otherwise on
    // the super ball skin.
    if (!hasArg && (!_args || _args->empty()))
        selectSkinId = DefaultSuperBallInUse() ? SkinControl::I().BallSkinId() : SkinControl::I().SuperBallSkinId();
    const SkinConfig* row = ConfigMgr::Instance().Skin(selectSkinId);
    const int type = row ? row->skinType : 0;
    // The range is checked before the cast to SkinType. A missing row gives type 0, so no tab is
    // lit and no list is built.
    if (type >= 1 && type <= 4) {
        skinType = static_cast<SkinType>(type);
        ShowTab(skinType);
        RefreshList();
    }
    ClickItem(selectSkinId);
    // Checked after ClickItem, which itself resets the start flag when the starting skin is the
    // guide skin.
    if (Player::PlayerControl::I().IsStartSkinGuide()) {
        auto it = skinItems.find(Settings().GuideSkinID);
        if (it != skinItems.end() && it->second->viewObject)
            if (auto ui = Windows()) ui->Show<GuideUI>({engine::Box(it->second->viewObject), engine::Box(false)});
    }
}

// Returns an empty reference for a value outside the four kinds, since a kind may be cast from a
// config number; callers test it.
Ref<engine::UI::Button> SkinUI::TabButton(SkinType type) const {
    switch (type) {
        case SkinType::Ball: return btnBall;
        case SkinType::Topic: return btnTable;
        case SkinType::Picture: return btnPicture;
        case SkinType::SuperBall: return btnSuperBall;
    }
    return {};
}

int SkinUI::InUse(SkinType type) const {
    auto& skins = SkinControl::I();
    switch (type) {
        case SkinType::Ball: return skins.BallSkinId();
        case SkinType::Topic: return skins.TopciSkinId();
        case SkinType::Picture: return skins.PictureSkinId();
        case SkinType::SuperBall: return skins.SuperBallSkinId();
    }
    return 0;
}

void SkinUI::CloseAllTag() {
    for (SkinType type : {SkinType::Ball, SkinType::Topic, SkinType::Picture, SkinType::SuperBall}) {
        auto tab = TabButton(type);
        if (!tab) continue;
        if (auto text = ChildText(tab->gameObject())) text->SetColor(normalColor);
        if (auto mark = tab->transform()->Find("Image")) mark->gameObject()->SetActive(false);
    }
}

void SkinUI::CloseAllBtn() {
    for (const auto& go : {objPayGold, objPayEnergy, objPayAd, objPayLevel, objTargetId}) Show(go, false);
    Show(btnUnlock, false);
}

// Unlights every tab before lighting one, so two tabs are not marked together. The lit tab's label
// also becomes the shop title, so the title needs no text of its own.
void SkinUI::ShowTab(SkinType type) {
    CloseAllTag();
    auto tab = TabButton(type);
    if (!tab) return;
    auto text = ChildText(tab->gameObject());
    if (text) {
        text->SetColor(selectColor);
        SetText(textStoreName, text->text());
    }
    if (auto mark = tab->transform()->Find("Image")) mark->gameObject()->SetActive(true);
}

void SkinUI::SwitchTab(SkinType type) {
    const SkinConfig* inUse = ConfigMgr::Instance().Skin(InUse(type));
    // The kind comes from the row of the skin in use and falls back to the requested tab when
    // there is no such row. If that kind is already open, the call ends here and keeps the list
    // and the selection.
    const SkinType kind = inUse ? static_cast<SkinType>(inUse->skinType) : type;
    if (kind == skinType) return;
    ShowTab(type);
    // Must be set before RefreshList, which filters the rows by this field.
    skinType = kind;
    RefreshList();
    switch (type) {
        case SkinType::Topic: ClickItem(SkinControl::I().TopciSkinId()); break;
        case SkinType::Picture: ClickItem(SkinControl::I().PictureSkinId()); break;
        case SkinType::Ball:
            // With another super ball in use nothing is clicked, so the earlier selection and its
            // preview stay while the list changes.
            if (DefaultSuperBallInUse()) ClickItem(SkinControl::I().BallSkinId());
            break;
        case SkinType::SuperBall:
            if (DefaultSuperBallInUse()) ClickItem(SkinControl::I().SuperBallSkinId());
            break;
    }
}

// Rebuilds cells and page dots from scratch for the current skinType. Old cells are disposed of
// before the map lets go of them, so their callbacks are cleared first.
void SkinUI::RefreshList() {
    for (auto& [id, item] : skinItems) item->Dispose();
    skinItems.clear();
    auto& cfg = ConfigMgr::Instance();
    const BallSkinConfig* ballSkin = cfg.BallSkin(Settings().superball__SkinId);
    std::vector<const SkinConfig*> rows;
    for (const auto& [id, row] : cfg.dicSkin) {
        if (row->skinType != static_cast<int>(skinType)) continue;
        // The ball tab lists just the skins named in matIds of the default super ball's entry; if
        // that entry is missing, the tab stays empty.
        if (skinType == SkinType::Ball &&
            (!ballSkin || std::find(ballSkin->matIds.begin(), ballSkin->matIds.end(), id) == ballSkin->matIds.end()))
            continue;
        // The default super ball is left out of its own tab.
        if (skinType == SkinType::SuperBall && id == Settings().superball__SkinId) continue;
        rows.push_back(row.get());
    }
    // Sorts by display position; rows with equal posId keep the order in which dicSkin gave them.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->posId < b->posId; });
    if (SkinItemTemplate && ContentSkin) {
        for (const auto* row : rows) {
            auto item = std::make_shared<SkinItem>();
            item->Instantiate(SkinItemTemplate, ContentSkin->transform());
            item->viewObject->SetActive(true);
            item->SetData(row);
            item->onClick = [this](int id) { ClickItem(id); };
            skinItems[row->id] = item;
        }
    }
    for (auto& page : pages)
        if (page) engine::Object::Destroy(page);
    pages.clear();
    // The cast to double keeps the fraction for ceil, so a part-filled page still gets a dot. With
    // 15 rows and a PageNum of 7, 2.14 becomes 3; no rows give no dots.
    const int dots = static_cast<int>(std::ceil(static_cast<double>(rows.size()) / PageNum));
    for (int i = 0; imgPage && objPage && i < dots; ++i) {
        auto dot = engine::GameObject::Instantiate(imgPage->gameObject(), objPage->transform());
        dot->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        dot->SetActive(true);
        pages.push_back(dot);
    }
}

// Shows a skin in the scene and, when select is true, also makes it the player's choice. Without a
// skin manager the selection is skipped but the preview still runs.
void SkinUI::Preview(const SkinConfig& row, bool select) {
    auto& skins = SkinControl::I();
    auto mgr = skins.skinMgr;
    switch (static_cast<SkinType>(row.skinType)) {
        case SkinType::Ball:
            if (select && mgr) mgr->SelectBallSkin(row.id);
            Run(skins.ShowBallIEnumerator(row.id));
            break;
        case SkinType::Topic:
            if (select && mgr) mgr->SelectTableSkin(row.id);
            Run(skins.ShowTopicSceneIEnumerator(row.id));
            break;
        case SkinType::Picture:
            if (select && mgr) mgr->SelectPictureSkin(row.id);
            Run(skins.ShowPictureIEnumerator(row.id));
            break;
        case SkinType::SuperBall:
            // A super ball brings a normal ball skin with it: the first entry of its matIds is
            // selected and shown before the super ball itself. An empty list skips that step and
            // still shows the super ball.
            if (const BallSkinConfig* ballSkin = ConfigMgr::Instance().BallSkin(row.id);
                ballSkin && !ballSkin->matIds.empty()) {
                if (select && mgr) mgr->SelectBallSkin(ballSkin->matIds.front());
                Run(skins.ShowBallIEnumerator(ballSkin->matIds.front()));
            }
            if (select && mgr) mgr->SelectSuperBallSkin(row.id);
            Run(skins.ShowSuperBallIEnumerator(row.id));
            break;
    }
}

// The central step of the window, reached from cells, tabs, Init and after an unlock or a reward.
// It can be called again with the same id to bring the buttons and marks up to date.
void SkinUI::ClickItem(int skinId) {
    // Choosing the guide skin completes the guide, whether it was tapped or picked by code, and
    // this happens before the window check below.
    if (skinId == Settings().GuideSkinID) {
        GameFrame::CLog::LogByColor(engine::Color::green(), "点击了引导皮肤");
        Player::PlayerControl::I().SetSkinGuideIsCom(true);
        Player::PlayerControl::I().SetIsStartSkinGuide(false);
        GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GuideUI_GuideOver);
    }
    PlaySound(1001);
    auto ui = Windows();
    // Stops when the window is no longer registered or is already disposed of, so a late call does
    // not touch its nodes. The sound has played by then.
    if (!ui || !ui->GetUI<SkinUI>() || m_isDispose) return;
    selectSkinId = skinId;
    // Every unlock button is hidden first, so a button from the previous skin cannot remain beside
    // the new one.
    CloseAllBtn();
    const SkinConfig* row = ConfigMgr::Instance().Skin(skinId);
    if (row) {
        const Skin::SkinLockData* entry = Skin::SkinRules::LockData(skinId);
        if (entry && entry->isUnlock) {
            Preview(*row, true);
        } else {
            Preview(*row, false);
            auto mgr = SkinControl::I().skinMgr;
            // A locked skin whose condition is already met gets the single unlock button;
            // otherwise ShowLockInfo displays the price or the goal.
            if (mgr && mgr->CheckSkinParam(skinId)) Show(btnUnlock, true);
            else ShowLockInfo(skinId);
        }
    }
    // Runs after Preview, because the tick reads the ids in use and a selection may just have
    // changed them.
    for (auto& [id, item] : skinItems) item->IsSelect(id == skinId);
    // Integer division turns the position into a dot index: posId 15 gives 2, the third dot. An
    // unknown skin gives -1, which matches no dot, so all of them are drawn unlit.
    const int lit = row ? row->posId / 7 : -1;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i])
            UIExtension::SetSprite(pages[i]->GetComponent<engine::UI::Image>(), static_cast<int>(i) == lit ? page_select : page_none,
                                   "PublickIcon", false);
}

void SkinUI::ShowLockInfo(int skinId) {
    const SkinConfig* row = ConfigMgr::Instance().Skin(skinId);
    if (!row) return;
    const int param = row->lockParam;
    const auto& d = Record();
    switch (static_cast<Skin::UnlockType>(row->unlockType)) {
        case Skin::UnlockType::Gold:
            SetText(textPayGold, std::to_string(param));
            Show(objPayGold, true);
            // Grey means too little gold: with a price of 100, 99 is grey and 100 is not. The
            // click handler tests the balance again.
            UIExtension::SetGray(btnPayGold, d.gold < param);
            // Gold and energy prices swap the balance display to the matching currency; the other
            // unlock types leave it as it was.
            Show(objGold, true);
            Show(objEnergy, false);
            break;
        case Skin::UnlockType::Ad: {
            const Skin::SkinLockData* entry = Skin::SkinRules::LockData(skinId);
            // The record's lockParam is the progress so far and the row's lockParam is the goal,
            // so 2 and 5 fill the text in that order. No record counts as 0.
            SetText(textAd, LangFormat(lang_AdCount, entry ? entry->lockParam : 0, param));
            Show(objPayAd, true);
            break;
        }
        case Skin::UnlockType::Level:
            if (btnPayLevel) SetText(ChildText(btnPayLevel->gameObject()), LangFormat(lang_level, param));
            Show(objPayLevel, true);
            break;
        case Skin::UnlockType::Energy:
            SetText(textPayEnergy, std::to_string(param));
            UIExtension::SetGray(btnPayEnergy, d.energy < param);
            Show(objPayEnergy, true);
            Show(objGold, false);
            Show(objEnergy, true);
            break;
        case Skin::UnlockType::TargetId: {
            const BallPointConfig* ball = ConfigMgr::Instance().BallPoint(param);
            if (btnTargetId) SetText(ChildText(btnTargetId->gameObject()), LangFormat(lang_Target, ball ? ball->point : ""));
            Show(objTargetId, true);
            break;
        }
        case Skin::UnlockType::Nelt:
            // Shares the button and text of the TargetId case. The area name is looked up by a key
            // with the number appended, so a param of 3 reads lang_neltArea followed by 3.
            if (btnTargetId)
                SetText(ChildText(btnTargetId->gameObject()),
                        LangFormat(lang_ToLockNElt, " " + LangText(lang_neltArea + std::to_string(param))));
            Show(objTargetId, true);
            break;
    }
}

// The callers in this file pass selectSkinId, so refreshing that cell matches the skin just
// handled. Refresh updates the padlock, then ClickItem selects the skin if it is now unlocked or
// shows its current lock state if not.
void SkinUI::UnlockOnceItem(int skinId) {
    Skin::SkinRules::UnlockOnceSkin(skinId);
    if (auto it = skinItems.find(selectSkinId); it != skinItems.end()) it->second->Refresh();
    ClickItem(selectSkinId);
}

void SkinUI::RefreshInfo() {
    SetText(textGoldValue, std::to_string(Record().gold));
    SetText(textEnergyValue, std::to_string(Record().energy));
}

void SkinUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Locked skins are previewed without being selected, so the scene may still show one at this
    // point; ReBackSkin is started on each close.
    Run(SkinControl::I().ReBackSkin());
    if (auto* launcher = Launcher()) launcher->SkinAnima(false);
    PlaySound(1002);
}

void SkinUI::Dispose() {
    // The listener goes first, so no refresh message can reach a window whose cells and nodes are
    // being released; the base class cleans up last.
    GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::Skin_RefreshInfo, refreshHandler_);
    for (auto& [id, item] : skinItems) item->Dispose();
    skinItems.clear();
    BaseUI::Dispose();
}

}  // namespace Proj_pemto::UI::MainMenu

REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::SkinItem)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::SkinUI)
