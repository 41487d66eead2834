/*
 * Implements the stall upgrade window, the window that explains large-number units, a logo image
 * that follows the language and a scroll view that announces its drags. StallUpdateUI passes each
 * choice of batch size through ToggleChange, which shows it, saves it and broadcasts
 * Stall_BatSwitch; its Dispose undoes the subscription and announces the close. GoldInfoUI builds
 * one GoldInfoItem per entry of the big-number table, binding each to a cloned cell before giving
 * it data. Handlers on buttons and toggles hold their window or item weakly, so a late event on a
 * closed one does nothing.
 */
#include "games/gearloft/ui/floor/FloorWindows.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/ViewBindings.h"
#include "framework/ui/widgets/UILangText.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerManager.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft::UI {

using GameFrame::MsgDispatcher;

namespace {

void Sound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

// Accepts an empty reference, so a view that lacks one of its texts can still be filled.
void SetText(const engine::Ref<engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void ScrollVIewDrag::OnBeginDrag(engine::UI::PointerEventData& eventData) {
    // The base call comes first: it starts the actual scrolling, which the override would
    // otherwise suppress.
    ScrollRect::OnBeginDrag(eventData);
    MsgDispatcher::SendMessage("ScrollVIewDrag");
}

void LangImgLogo::RegisterViewFields() {
    // The initialiser of a function-local static runs once, so repeated calls register nothing
    // twice.
    static const bool registered = [] {
        using Field = engine::Ref<engine::Sprite> LangImgLogo::*;
        const std::pair<const char*, Field> fields[] = {{"imgZH_CN", &LangImgLogo::imgZH_CN},
                                                        {"imgZH_TW", &LangImgLogo::imgZH_TW},
                                                        {"imgEN", &LangImgLogo::imgEN},
                                                        {"imgJA", &LangImgLogo::imgJA},
                                                        {"imgKO", &LangImgLogo::imgKO}};
        for (const auto& [name, field] : fields) {
            // The member pointer is captured by value; it names a field of the class, and
            // logo.*field picks that field in whichever logo is being read.
            engine::UI::ViewBindings::RegisterProperty<LangImgLogo>(
                name, [field](LangImgLogo& logo, const engine::Json& value, const engine::UI::ViewContext& context) {
                    return context.ReadAsset(value, "Sprite", logo.*field);
                });
        }
        return true;
    }();
    static_cast<void>(registered);
}

void LangImgLogo::Apply() {
    auto image = gameObject()->GetComponent<engine::UI::Image>();
    if (!image) return;
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    const GameFrame::ELangType type = lang ? lang->LangType() : GameFrame::LangModule::LangTypeStatic();
    // The sprite for languages without a case of their own. A language that has a case but no
    // sprite does not come back to it: pick is then empty and the image keeps what it shows.
    engine::Ref<engine::Sprite> pick = imgZH_CN;
    switch (type) {
        case GameFrame::ELangType::ZH_TW: pick = imgZH_TW; break;
        case GameFrame::ELangType::EN: pick = imgEN; break;
        case GameFrame::ELangType::JA: pick = imgJA; break;
        case GameFrame::ELangType::KO: pick = imgKO; break;
        default: break;
    }
    if (pick) image->SetSprite(pick);
}

}  // namespace Proj_Gearloft::UI

namespace Proj_Gearloft::UI::MainMenu {

void StallUpdateUI::InitializeComponent() {
    Sound(AudioDefine::NotRewardUI_Open);
    objUpdateArea = Get("objUpdateArea");
    objUpdateListGroup = Get("objUpdateListGroup");
    toggleUp1 = Get<engine::UI::Toggle>("toggleUp1");
    toggleUp2 = Get<engine::UI::Toggle>("toggleUp2");
    toggleUp3 = Get<engine::UI::Toggle>("toggleUp3");
    toggleUpMax = Get<engine::UI::Toggle>("toggleUpMax");
    texttoggleUp1 = Get<engine::UI::Text>("texttoggleUp1");
    texttoggleUp1mask = Get<engine::UI::Text>("texttoggleUp1mask");
    texttoggleUp2 = Get<engine::UI::Text>("texttoggleUp2");
    texttoggleUp2mask = Get<engine::UI::Text>("texttoggleUp2mask");
    texttoggleUp3 = Get<engine::UI::Text>("texttoggleUp3");
    texttoggleUp3mask = Get<engine::UI::Text>("texttoggleUp3mask");
    texttoggleUpMax = Get<engine::UI::Text>("texttoggleUpMax");
    texttoggleUpMaxmask = Get<engine::UI::Text>("texttoggleUpMaxmask");
    btnStallUp = Get<engine::UI::Button>("btnStallUp");
    textStallUpValue = Get<engine::UI::Text>("textStallUpValue");
    btnAutoUpdateBack = Get<engine::UI::Button>("btnAutoUpdateBack");

    // The handlers below are stored in the view's own controls. A strong pointer in them would
    // keep the window alive after it closes.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnAutoUpdateBack) btnAutoUpdateBack->onClick += [weak] {
        if (auto self = std::static_pointer_cast<StallUpdateUI>(weak.lock())) self->btnAutoUpdateBack_Click();
    };
    // The sizes must be read before the choices table copies them. Without the manager they keep
    // the values they already had.
    if (auto mgr = GameFrame::DataManagerPool::Instance().GetModel<StallManager>()) {
        levelUP1 = mgr->stalllevelUP1;
        levelUP2 = mgr->stalllevelUP2;
        levelUP3 = mgr->stalllevelUP3;
        levelUPMax = mgr->stalllevelUPMax;
    }
    struct Choice {
        engine::Ref<engine::UI::Toggle> toggle;
        int32_t size;
        engine::Ref<engine::UI::Text> on, off;
    };
    const Choice choices[] = {{toggleUp1, levelUP1, texttoggleUp1, texttoggleUp1mask},
                              {toggleUp2, levelUP2, texttoggleUp2, texttoggleUp2mask},
                              {toggleUp3, levelUP3, texttoggleUp3, texttoggleUp3mask},
                              {toggleUpMax, levelUPMax, texttoggleUpMax, texttoggleUpMaxmask}};
    for (const Choice& c : choices) {
        if (!c.toggle) continue;
        // Everything is captured by value, since the table and the loop reference are gone by the
        // time a toggle reports.
        c.toggle->onValueChanged += [weak, size = c.size, on = c.on, off = c.off](bool show) {
            if (auto self = std::static_pointer_cast<StallUpdateUI>(weak.lock())) self->ToggleChange(show, size, on, off);
        };
    }
    MsgDispatcher::SendMessage("StallLevelUpUIOpen");
    MsgDispatcher::SendMessage("StallLevelUpUIOpen_byPlane");
    MsgDispatcher::AddEventListener("Stall_LevelUpOver", MsgDispatcher::EventHandler(this, &StallUpdateUI::Stall_LevelUpOver));
    // Tells Dispose that there is a listener to remove and a close to announce.
    subscribed_ = true;
    if (btnStallUp) btnStallUp->gameObject()->SetActive(false);
    const auto plus = [](int32_t n) { return "+" + std::to_string(n); };
    SetText(texttoggleUp1, plus(levelUP1));
    SetText(texttoggleUp1mask, plus(levelUP1));
    SetText(texttoggleUp2, plus(levelUP2));
    SetText(texttoggleUp2mask, plus(levelUP2));
    SetText(texttoggleUp3, plus(levelUP3));
    SetText(texttoggleUp3mask, plus(levelUP3));
    SetText(texttoggleUpMax, "+Max");
    SetText(texttoggleUpMaxmask, "+Max");
    // The size saved by the last choice, or 1 when none has been saved.
    bat = GameFrame::UserDataPrefs::GetInt(updateBat, 1);
    for (const Choice& c : choices) {
        // The first matching size wins. If the saved size matches none, for instance after the
        // configured sizes have changed, no toggle is turned on here and no Stall_BatSwitch is
        // sent.
        if (bat != c.size) continue;
        // Set without notifying, because ToggleChange is called directly below; with a
        // notification the listener would save and broadcast the same size a second time.
        if (c.toggle) c.toggle->SetIsOnWithoutNotify(true);
        ToggleChange(true, c.size, c.on, c.off);
        break;
    }
}

void StallUpdateUI::ToggleChange(bool show, int32_t size, const engine::Ref<engine::UI::Text>& on, const engine::Ref<engine::UI::Text>& off) {
    // The two labels are swapped on every report, also when a toggle turns off, so this has to
    // come before the early return.
    if (on) on->gameObject()->SetActive(show);
    if (off) off->gameObject()->SetActive(!show);
    // Only the toggle that turns on chooses; the order of the group's reports does not matter.
    if (!show) return;
    // A size of 10 reads "+10", but the size equal to levelUPMax reads "+Max", whatever its
    // number.
    SetText(textStallUpValue, size == levelUPMax ? std::string("+Max") : "+" + std::to_string(size));
    GameFrame::UserDataPrefs::SetInt(updateBat, size);
    bat = size;
    MsgDispatcher::SendMessage("Stall_BatSwitch", engine::BoxArray{engine::Box(size)});
}

// Sends the current size again after a level-up, with nothing saved or changed, so listeners of
// Stall_BatSwitch are told as if it had just been chosen.
void StallUpdateUI::Stall_LevelUpOver(const engine::BoxArray*) {
    MsgDispatcher::SendMessage("Stall_BatSwitch", engine::BoxArray{engine::Box(bat)});
}

void StallUpdateUI::btnAutoUpdateBack_Click() { CloseSelf(); }

void StallUpdateUI::Dispose() {
    // The flag lets the closing sound and messages happen once, and not at all for a window that
    // never got as far as subscribing.
    if (subscribed_) {
        subscribed_ = false;
        Sound(AudioDefine::Btn_Back);
        if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->CloseForName("UtilityUI");
        MsgDispatcher::SendMessage("StallLevelUpUIClose");
        MsgDispatcher::SendMessage("StallLevelUpUIClose_byPlane");
        if (btnAutoUpdateBack && GearloftHooks::SendClickTarget) GearloftHooks::SendClickTarget(btnAutoUpdateBack->gameObject());
        // Must name the same object and method as the subscription. The handler refers to this
        // window by plain pointer, so it may not outlive it.
        MsgDispatcher::RemoveEventListener("Stall_LevelUpOver", MsgDispatcher::EventHandler(this, &StallUpdateUI::Stall_LevelUpOver));
    }
    // Last, because the steps above still use the window's button.
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

namespace Proj_Gearloft::UI::GoldInfoUI {

using GameFrame::BigNumExtension;

// Writes one unit as a thousand of the unit below: the left side is 10^(n+2), the right side
// 10^(n-1), a factor of 1000 for any n. The exponent n - 1 needs n to be at least 1. For n = 1 the
// right side is 10^0, and its single character "1" becomes "1000".
std::string GoldInfoItem::ConversionText(int32_t n) {
    const std::string a = BigNumExtension::BigToString(engine::BigInteger::Pow(engine::BigInteger(10), n - 1));
    // Swaps the first four characters for "1000" and keeps the rest: a text shaped like "1.00K"
    // gives "1000K".
    const std::string right = a.size() == 1 ? a + "000" : "1000" + (a.size() > 4 ? a.substr(4) : std::string());
    std::string left = BigNumExtension::BigToString(engine::BigInteger::Pow(engine::BigInteger(10), n + 2));
    // Drops the three characters after the first, so a text shaped like "1.00K" becomes "1K".
    if (left.size() >= 4) left.erase(1, 3);
    return left + "=" + right;
}

void GoldInfoItem::Bind(const engine::Ref<engine::GameObject>& cell) {
    // An empty parent or a missing child gives an empty reference, so lookups can be chained
    // without tests in between.
    auto child = [](const engine::Ref<engine::GameObject>& parent, const char* name) -> engine::Ref<engine::GameObject> {
        auto t = parent ? parent->transform()->Find(name) : engine::Ref<engine::Transform>();
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    };
    objInfo = child(cell, "objInfo");
    // The texts sit in the info group; a flat cell keeps them at its top.
    auto find = [&](const char* name) {
        auto go = child(objInfo, name);
        return go ? go : child(cell, name);
    };
    auto text = [&find](const char* name) {
        auto go = find(name);
        return go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
    };
    textGoldInfo = text("textGoldInfo");
    textGoldValue = text("textGoldValue");
    textDes = text("textDes");
    // A click anywhere on the cell; the cell's owner decides what it does (onClick).
    if (auto button = cell ? cell->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>()) {
        // Works only for an item already owned by a shared_ptr, as LoadData creates it; otherwise
        // the weak pointer is empty and clicks do nothing.
        std::weak_ptr<GoldInfoItem> weak = weak_from_this();
        button->onClick += [weak] {
            if (auto self = weak.lock()) self->self_Click();
        };
    }
}

// Call it after Bind: Refresh writes into the texts that Bind found and skips the missing ones.
void GoldInfoItem::SetData(int32_t n, const std::string& name) {
    number = n;
    info = name;
    Refresh();
}

void GoldInfoItem::Refresh() {
    SetText(textGoldInfo, info);
    SetText(textDes, ConversionText(number));
    if (textGoldValue) {
        // The label's own language key is the format of the magnitude.
        auto label = textGoldValue->gameObject()->GetComponent<GameFrame::UILangText>();
        const std::string key = label ? label->Key() : std::string();
        // The key is a format filled here: the component itself would put the bare text back.
        if (label) label->SetEnabled(false);
        auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
        if (key.empty()) GameFrame::CLog::Error("GoldInfoItem: textGoldValue has no language key");
        // Without a language module or a key the bare number is shown, so the cell is not left
        // with its template text.
        SetText(textGoldValue, lang && !key.empty() ? lang->GetFormat(key, number) : std::to_string(number));
    }
}

void GoldInfoItem::self_Click() {
    if (onClick) onClick(*this);
}

void GoldInfoUI::InitializeComponent() {
    Sound(AudioDefine::NotRewardUI_Open);
    // The last sibling is drawn over the others, which puts this window on top within its parent.
    if (viewObject) viewObject->transform()->SetAsLastSibling();
    objGoldInfo = Get("objGoldInfo");
    textTip = Get<engine::UI::Text>("textTip");
    imgGoldIcon = Get<engine::UI::Image>("imgGoldIcon");
    textGold = Get<engine::UI::Text>("textGold");
    contentGoldInfo = Get("contentGoldInfo");
    btnBack = Get<engine::UI::Button>("btnBack");
    GoldInfoItemTemplate = Get("GoldInfoItem");
    // The template is only a source for clones and must not show as a row itself; LoadData
    // switches each clone on.
    if (GoldInfoItemTemplate) GoldInfoItemTemplate->SetActive(false);
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnBack) btnBack->onClick += [weak] {
        if (auto self = std::static_pointer_cast<GoldInfoUI>(weak.lock())) self->btnBack_Click();
    };
    // Has to be filled before LoadData, which makes one row per entry.
    dicBigNumber = ConfigMgr::Instance().bigNumber;
    LoadData();
}

void GoldInfoUI::LoadData() {
    auto players = GameFrame::DataManagerPool::Instance().GetModel<Player::PlayerManager>();
    // The total is written before the template is checked, so it appears even when no rows can be
    // built; without player data it is zero.
    SetText(textGold, BigNumExtension::BigToString(players ? players->GetLastCarShowCollectGold() : engine::BigInteger(0)));
    items.clear();
    if (!GoldInfoItemTemplate || !contentGoldInfo) return;
    for (const auto& [n, name] : dicBigNumber) {
        auto cell = engine::GameObject::Instantiate(GoldInfoItemTemplate, contentGoldInfo->transform());
        cell->SetActive(true);
        auto item = std::make_shared<GoldInfoItem>();
        item->Bind(cell);
        item->SetData(n, name);
        // This list keeps the items alive. The cell's button holds its item only weakly, so an
        // item left out would stop answering clicks.
        items.push_back(item);
    }
}

void GoldInfoUI::btnBack_Click() {
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

}  // namespace Proj_Gearloft::UI::GoldInfoUI

REFLECT_DEFINE(::Proj_Gearloft::UI::LockUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::StallUpdateUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::GoldInfoUI::GoldInfoUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::LangImgLogo)
REFLECT_DEFINE(::Proj_Gearloft::UI::ScrollVIewDrag)
