/*
 * Runs the box window: it opens or buys boxes of three kinds, shows how many are held, and hosts
 * pages of cars and a series panel behind tabs. Initialize wires the buttons, tabs and message
 * listeners, and the Refresh handlers then rewrite the box panel from the held counts and prices.
 * Every open or buy press goes through Draw, which checks it and starts DrawRoutine; that
 * coroutine plays the animation, checks again and only then moves items. A static flag shared by
 * all instances of the window lets one draw run at a time. What Initialize attaches, Dispose has
 * to detach with the same ids and handlers.
 */
#include "games/gearloft/ui/car/AutoTypeDrawUI.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UILangText.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/car/CarUiCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;
using Player::PlayerControl;

namespace {

// The constants of one box kind.
struct Kind {
    int32_t itemId;
    // Selects the reward pool that ContinueRandomTip searches before a draw may go ahead.
    PlayFunc source;
    int openEffect;
    // Sent as the payload of the CheckAchievement message once boxes have been opened.
    AchievementType achievement;
    // Language key of the tip shown when the price cannot be paid, or when a purchase yields no
    // box.
    const char* shortTip;
    // Member function of PlayerControl that receives the number of boxes really opened, which can
    // be lower than the number asked for.
    void (PlayerControl::*counter)(int32_t);
};

// Effect played on a button when its press has been accepted; refused presses return before it is
// shown.
constexpr int kClickEffect = 8002;

// Looks up the constants by item id and gives null for an id that is none of the three. The table
// is static, so the returned pointer stays valid for as long as the program runs, including across
// the suspensions of a coroutine.
const Kind* KindOf(int32_t itemId) {
    static const Kind kinds[] = {
        {ItemConst::CuItemId, PlayFunc::CuBox, 12009, AchievementType::OpenMysticalBox,
         "GL.VirtualCurrency.NotFully.Gold", &PlayerControl::AddMysticalBoxCount},
        {ItemConst::SliverItemId, PlayFunc::SliverBox, 12010, AchievementType::OpenGoldBox,
         "GL.VirtualCurrency.NotFully.Diamond", &PlayerControl::AddGoldBoxCount},
        {ItemConst::GoldItemId, PlayFunc::GoldBox, 12011, AchievementType::OpenGorgeousBox,
         "GL.VirtualCurrency.NotFully.Diamond", &PlayerControl::AddGorgeousBoxCount}};
    for (const auto& kind : kinds) {
        if (kind.itemId == itemId) return &kind;
    }
    return nullptr;
}

// Number of boxes held of one kind. Any id other than the copper and silver ones is answered with
// the gold count, so callers have to pass one of the three known ids.
int32_t Held(int32_t itemId) {
    auto& boxes = BoxControl::I();
    if (itemId == ItemConst::CuItemId) return boxes.CuCount();
    if (itemId == ItemConst::SliverItemId) return boxes.SliverCount();
    return boxes.GoldCount();
}

// Tells whether the player can afford the given number of boxes. BoxPrice fills in the currency
// and both amounts, so the starting values here are only placeholders; the check receives the big
// and the whole amount together because the kinds are priced in different number types.
bool CanPay(int32_t itemId, int32_t number) {
    VirtualCurrency currency = VirtualCurrency::Gold;
    engine::BigInteger big(0);
    int64_t whole = 0;
    AutoTypeDrawUI::BoxPrice(itemId, number, currency, big, whole);
    return PlayerControl::I().CheckVirtualCurrency(currency, big, whole, false);
}

// Takes a language key, not finished text; Text turns it into the words shown.
void Tip(const std::string& key) {
    GearloftHooks::showTip(Text(key));
}

// Does nothing for a missing button, so refresh code can pass outlets without testing them first.
void Show(const engine::Ref<engine::UI::Button>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

void Label(const engine::Ref<engine::UI::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Held by a running draw; the next draw may start once it is released, however the draw ends.
struct AutoTypeDrawUI::DrawLock {
    // Raises the flag for as long as the object lives. Draw tests Drawing() before it makes one,
    // since the constructor itself does not notice a flag that is already up.
    DrawLock() { Drawing() = true; }
    // Copying is barred because the destructor of a copy would lower the flag while the original
    // draw was still running. The lock is passed on through a shared_ptr instead.
    DrawLock(const DrawLock&) = delete;
    DrawLock& operator=(const DrawLock&) = delete;
    ~DrawLock() { Drawing() = false; }
};

// The flag is a function-local static, so it belongs to no single window: a draw started in a
// window that has since closed still blocks a press in a newly opened one until its lock is
// released.
bool& AutoTypeDrawUI::Drawing() {
    static bool drawing = false;
    return drawing;
}

// Keeps the badge short: 99 gives "99", while 100 and above give "99+". Only the text is capped,
// the real count is still used for the buttons.
std::string AutoTypeDrawUI::CountText(int32_t count) { return count < 100 ? std::to_string(count) : "99+"; }

// Fills the three output arguments with the total for the given number of boxes. RefreshKind
// prints the copper price from big and the prices of the other two kinds from whole.
void AutoTypeDrawUI::BoxPrice(int32_t itemId, int32_t number, VirtualCurrency& currency, engine::BigInteger& big,
                              int64_t& whole) {
    BoxControl::I().Price(itemId, number, currency, big, whole);
}

// Answers whether a draw from this pool can still give something. Draw asks before it starts and
// DrawRoutine asks again after the animation. The first suitable row ends the search; an empty
// pool, or one whose rows all fail, gives false and leads to the "GL.Box.Fully" tip.
bool AutoTypeDrawUI::ContinueRandomTip(PlayFunc playFunc) {
    // The rule of the draw itself: a row whose car it would offer now and that is below the top.
    for (const auto& [id, row] : PlayFuncControl::I().GetRewardPool(playFunc)) {
        if (!row) continue;
        // The same row test is used whichever pool was passed in. A result of -1 means that the
        // row offers no car at present.
        const int32_t carId = Items::CuBoxItem(engine::Box()).RanomCondition(*row);
        if (carId == -1) continue;
        auto state = CarTypeControl::I().GetCarTypeDataByConfigId(carId);
        // A car without state data does not count as available, and neither does one already at
        // quality 6.
        if (state && state->qualityId != 6) return true;
    }
    return false;
}

// ---- outlets and set-up ----

void AutoTypeDrawUI::InitializeComponent() {
    objAutoTypeDrawArea = Get("objAutoTypeDrawArea");
    toggleATDAward = Get<engine::UI::Toggle>("toggleATDAward");
    textATDAwardMask = Get<engine::UI::Text>("textATDAwardMask");
    toggleATD = Get<engine::UI::Toggle>("toggleATD");
    textATDMask = Get("textATDMask");
    objATDProjectArea = Get("objATDProjectArea");
    objATDAwardArea = Get("objATDAwardArea");
    ATDAwardItem1 = Get("ATDAwardItem1");
    textATDAwardNumber1 = Get<engine::UI::Text>("textATDAwardNumber1");
    textATDAwardPayTimeDown1 = Get<engine::UI::Text>("textATDAwardPayTimeDown1");
    btnATDAwardPay1 = Get<engine::UI::Button>("btnATDAwardPay1");
    textATDAwardPayValue1 = Get<engine::UI::Text>("textATDAwardPayValue1");
    ATDAwardItem2 = Get("ATDAwardItem2");
    textATDAwardNumber2 = Get<engine::UI::Text>("textATDAwardNumber2");
    textATDAwardPayTimeDown2 = Get<engine::UI::Text>("textATDAwardPayTimeDown2");
    btnATDAwardPay2 = Get<engine::UI::Button>("btnATDAwardPay2");
    textATDAwardPayValue2 = Get<engine::UI::Text>("textATDAwardPayValue2");
    ATDAwardItem3 = Get("ATDAwardItem3");
    textATDAwardNumber3 = Get<engine::UI::Text>("textATDAwardNumber3");
    textATDAwardPayTimeDown3 = Get<engine::UI::Text>("textATDAwardPayTimeDown3");
    btnATDAwardPay3 = Get<engine::UI::Button>("btnATDAwardPay3");
    textATDAwardPayValue3 = Get<engine::UI::Text>("textATDAwardPayValue3");
    btnOpen1 = Get<engine::UI::Button>("btnOpen1");
    btnOpen2 = Get<engine::UI::Button>("btnOpen2");
    btnOpen3 = Get("btnOpen3");
    imgATDAwardNumberBg = Get("imgATDAwardNumberBg");
    imgATDAwardNumberBg2 = Get("imgATDAwardNumberBg2");
    imgATDAwardNumberBg3 = Get("imgATDAwardNumberBg3");
    btnAutoTypeDrawBack = Get("btnAutoTypeDrawBack");
    objATDFiledArea = Get("objATDFiledArea");
    toggleType1 = Get<engine::UI::Toggle>("toggleType1");
    toggleType2 = Get<engine::UI::Toggle>("toggleType2");
    toggleType3 = Get<engine::UI::Toggle>("toggleType3");
    toggleType4 = Get<engine::UI::Toggle>("toggleType4");
    toggleType5 = Get<engine::UI::Toggle>("toggleType5");
    toggleType6 = Get<engine::UI::Toggle>("toggleType6");
    toggleType7 = Get<engine::UI::Toggle>("toggleType7");
    toggleType8 = Get<engine::UI::Toggle>("toggleType8");
    toggleType9 = Get("toggleType9");
    contentATDFiled = Get("contentATDFiled");
    ATDFiledItem = Get("ATDFiledItem");
    textCollectInfo = Get<engine::UI::Text>("textCollectInfo");
    contentATDType = Get<engine::UI::ToggleGroup>("contentATDType");
    openTxt1 = Get<engine::UI::Text>("openTxt1");
    openTxt2 = Get<engine::UI::Text>("openTxt2");
    openTxt3 = Get<engine::UI::Text>("openTxt3");
    objBox1 = Get("objBox1");
    objBox2 = Get("objBox2");
    objBox3 = Get("objBox3");
    // Each kind of box shows its picture, untinted.
    const std::pair<engine::Ref<engine::GameObject>, const char*> boxPictures[] = {
        {objBox1, "icon_box_cu"}, {objBox2, "icon_box_ag"}, {objBox3, "icon_box_au"}};
    for (const auto& [box, picture] : boxPictures) {
        // A missing box object or one without an Image is skipped, and the remaining pictures are
        // still set.
        auto image = box ? box->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
        if (!image) continue;
        image->SetColor(engine::Color::white());
        GameFrame::UIExtension::SetSprite(image, picture, "PublickIcon", false);
    }
    toggleCarFetter = Get<engine::UI::Toggle>("toggleCarFetter");
    CarFetterItem = Get("CarFetterItem");
    CarFetterParent = Get("CarFetterParent");
    textFetMask = Get<engine::UI::Text>("textFetMask");
    helpBtn = Get<engine::UI::Button>("helpBtn");
    btnATDAwardPayCu10 = Get<engine::UI::Button>("btnATDAwardPayCu10");
    textATDAwardPayValueCu10 = Get<engine::UI::Text>("textATDAwardPayValueCu10");
    btnATDCuOpenN = Get<engine::UI::Button>("btnATDCuOpenN");
    btnATDCuOpenTen = Get<engine::UI::Button>("btnATDCuOpenTen");
    textATDCuOpenN = Get<engine::UI::Text>("textATDCuOpenN");
    btnATDAwardPaySliver10 = Get<engine::UI::Button>("btnATDAwardPaySliver10");
    btnATDSliverOpenN = Get<engine::UI::Button>("btnATDSliverOpenN");
    textATDAwardPaySliverValue10 = Get<engine::UI::Text>("textATDAwardPaySliverValue10");
    textATDSliverOpenN = Get<engine::UI::Text>("textATDSliverOpenN");
    btnATDSliverOpenTen = Get<engine::UI::Button>("btnATDSliverOpenTen");
    btnATDAwardPayGold10 = Get<engine::UI::Button>("btnATDAwardPayGold10");
    textATDAwardPayGoldValue10 = Get<engine::UI::Text>("textATDAwardPayGoldValue10");
    btnATDGoldOpenN = Get<engine::UI::Button>("btnATDGoldOpenN");
    btnATDGoldOpenTen = Get<engine::UI::Button>("btnATDGoldOpenTen");
    textATDGoldOpenN = Get<engine::UI::Text>("textATDGoldOpenN");
}

// Lists the nine open buttons that carry a hint point, with an empty reference where an outlet is
// missing. Initialize attaches hints over this list and Dispose removes them over the same list,
// so a button added here is covered on both sides.
std::vector<engine::Ref<engine::GameObject>> AutoTypeDrawUI::HintButtons() const {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const auto& b : {btnOpen1, btnOpen2}) out.push_back(b ? b->gameObject() : engine::Ref<engine::GameObject>());
    out.push_back(btnOpen3);
    for (const auto& b : {btnATDCuOpenTen, btnATDSliverOpenTen, btnATDGoldOpenTen, btnATDCuOpenN, btnATDSliverOpenN, btnATDGoldOpenN}) {
        out.push_back(b ? b->gameObject() : engine::Ref<engine::GameObject>());
    }
    return out;
}

// The order matters: outlets must already be fetched, the page toggles are mapped to their ids
// before any tab handler can look them up, and boxMgr is set before InitWidget reads prices and
// countdowns from it.
void AutoTypeDrawUI::Initialize() {
    Sound(AudioDefine::NotRewardUI_Open);
    if (objATDAwardArea) tagBoxTransform = objATDAwardArea->transform();
    if (contentATDFiled) tagDrawTransform = contentATDFiled->transform();
    if (CarFetterParent) tagFetterTransform = CarFetterParent->transform();

    // Click handlers hold only a weak reference. A strong one would let the window's own buttons
    // keep the window alive; with the weak one, a click that arrives after the window is gone
    // finds null and does nothing.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<AutoTypeDrawUI>(weak.lock()); };
    using Op = void (AutoTypeDrawUI::*)(const engine::Ref<engine::Transform>&, int32_t);
    using Outlet = engine::Ref<engine::UI::Button> AutoTypeDrawUI::*;
    // number < 0: the count of that kind held at the press. The button is looked up at the
    // click: its own click event must not hold a reference to it.
    auto bind = [&](Outlet outlet, Op op, int32_t number) {
        if (!(this->*outlet)) return;
        // The inner lambda copies outlet, op and number, because bind and its arguments are gone
        // by the time of a click. The member pointer is applied through window.get(), as
        // shared_ptr has no ->* operator of its own.
        GameFrame::UIExtension::AddClick(this->*outlet, [self, outlet, op, number] {
            auto window = self();
            if (!window || !(window.get()->*outlet)) return;
            // A negative number is resolved at the click, so boxes gained since the window opened
            // are included. It is meant for the three open operations only: any other op would
            // fall through to the gold count.
            const int32_t n = number >= 0 ? number
                              : op == &AutoTypeDrawUI::CuOpenN ? BoxControl::I().CuCount()
                              : op == &AutoTypeDrawUI::SliverOpenN ? BoxControl::I().SliverCount()
                                                                   : BoxControl::I().GoldCount();
            (window.get()->*op)((window.get()->*outlet)->transform(), n);
        });
    };
    bind(&AutoTypeDrawUI::btnOpen1, &AutoTypeDrawUI::CuOpenN, 1);
    bind(&AutoTypeDrawUI::btnOpen2, &AutoTypeDrawUI::SliverOpenN, 1);
    // btnOpen3 is a game object and does not fit the Outlet type, so its handler is written out
    // here with the same weak reference and the same lookup at the click.
    if (btnOpen3) {
        GameFrame::UIExtension::AddClick(btnOpen3, [self] {
            if (auto window = self(); window && window->btnOpen3) window->GoldOpenN(window->btnOpen3->transform(), 1);
        });
    }
    bind(&AutoTypeDrawUI::btnATDAwardPay1, &AutoTypeDrawUI::CuPay, 1);
    bind(&AutoTypeDrawUI::btnATDAwardPay2, &AutoTypeDrawUI::SliverPay, 1);
    bind(&AutoTypeDrawUI::btnATDAwardPay3, &AutoTypeDrawUI::GoldPayN, 1);
    bind(&AutoTypeDrawUI::btnATDCuOpenN, &AutoTypeDrawUI::CuOpenN, -1);
    bind(&AutoTypeDrawUI::btnATDCuOpenTen, &AutoTypeDrawUI::CuOpenN, 10);
    bind(&AutoTypeDrawUI::btnATDAwardPayCu10, &AutoTypeDrawUI::CuPay, 10);
    bind(&AutoTypeDrawUI::btnATDSliverOpenN, &AutoTypeDrawUI::SliverOpenN, -1);
    bind(&AutoTypeDrawUI::btnATDSliverOpenTen, &AutoTypeDrawUI::SliverOpenN, 10);
    bind(&AutoTypeDrawUI::btnATDAwardPaySliver10, &AutoTypeDrawUI::SliverPay, 10);
    bind(&AutoTypeDrawUI::btnATDGoldOpenN, &AutoTypeDrawUI::GoldOpenN, -1);
    bind(&AutoTypeDrawUI::btnATDGoldOpenTen, &AutoTypeDrawUI::GoldOpenN, 10);
    bind(&AutoTypeDrawUI::btnATDAwardPayGold10, &AutoTypeDrawUI::GoldPayN, 10);
    if (btnAutoTypeDrawBack) GameFrame::UIExtension::AddClick(btnAutoTypeDrawBack, [self] {
            if (auto window = self()) window->Back();
        });
    if (helpBtn) GameFrame::UIExtension::AddClick(helpBtn, [self] {
            if (auto window = self()) window->HelpBtn_Click();
        });

    widgetDic.clear();
    ToggleStallIdMap.clear();
    if (toggleATD) HintPointExtend::AttachHintEvent(toggleATD->gameObject(), 1);
    if (toggleCarFetter) HintPointExtend::AttachHintEvent(toggleCarFetter->gameObject(), 1);
    if (contentATDType) {
        auto node = contentATDType->transform();
        // The page id is the child position plus one, so the first child is page 1. A child
        // without a Toggle is skipped but still uses up its number: if the third child had none,
        // the fourth would still be page 4. Reordering the children therefore changes which cars
        // each tab lists.
        for (int i = 0; i < node->childCount(); ++i) {
            auto toggle = node->GetChild(i)->gameObject()->GetComponent<engine::UI::Toggle>();
            if (!toggle) continue;
            GameFrame::UIExtension::AddChange(toggle, [self](bool on, engine::Ref<engine::UI::Toggle> changed) {
                if (auto window = self()) window->PaperPageToggleClick(on, changed);
            });
            ToggleStallIdMap.emplace_back(toggle, i + 1);
            // The hint is attached under the page id, and Dispose removes it under the id stored
            // in ToggleStallIdMap.
            HintPointExtend::AttachHintEvent(toggle->gameObject(), i + 1);
        }
    }
    boxMgr = GameFrame::DataManagerPool::Instance().GetModel<Box::BoxManager>();
    for (const auto& button : HintButtons()) {
        if (button) HintPointExtend::AttachHintEvent(button, 1);
    }
    AddEventListener();
    InitWidget();
    // The opening argument picks the first page: true starts on the boxes, false hides the box
    // area and starts on the cars. pageNum is set by hand in both cases, as it decides the help
    // topic.
    if (GetArg<bool>()) {
        if (tagBoxTransform) UIEffect::I().TagEffect(tagBoxTransform);
        pageNum = 1;
    } else {
        BoxToggleClick(false);
        pageNum = 2;
    }
    // The coroutine receives a weak reference, so the endless pulse of the help button does not
    // hold the window open.
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(Scale(std::static_pointer_cast<AutoTypeDrawUI>(shared_from_this())));
    }
}

// Makes the help button pulse until the window goes. The first pulse comes after 2 seconds and the
// next ones 4 seconds apart, at about 2, 6 and 10 seconds. Each grows to 1.3 in half a second and,
// through the second yoyo loop, shrinks back in another half.
engine::Routine AutoTypeDrawUI::Scale(std::weak_ptr<AutoTypeDrawUI> weak) {
    co_await engine::WaitForSeconds{2.0f};
    while (true) {
        {
            // The strong reference lives only inside this block. Were it still held across the
            // waits below, the window could not be freed while the coroutine sleeps.
            auto self = weak.lock();
            if (!self || self->m_isDispose || !self->helpBtn) co_return;
            engine::Tween::Scale(self->helpBtn->transform(), 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        }
        co_await engine::WaitForSeconds{2.0f};
        co_await engine::WaitForSeconds{2.0f};
    }
}

// Starts the idle effect on each box once. A stored number of 0 means that none is running, so
// repeated calls add no second effect, and a box whose parent object was missing is tried again on
// the next call.
void AutoTypeDrawUI::Refresh() {
    auto show = [this](const engine::Ref<engine::GameObject>& parent, int id) {
        return parent ? CarUi::ShowEffect(id, parent->transform()) : 0;
    };
    if (effect_Box1_Num == 0) effect_Box1_Num = show(objBox1, 3001);
    if (effect_Box2_Num == 0) effect_Box2_Num = show(objBox2, 3002);
    if (effect_Box3_Num == 0) effect_Box3_Num = show(objBox3, 3003);
}

// Needs the window to be owned by a shared_ptr, because shared_from_this is used. Each handler is
// kept in listeners_ next to its key, so that RemoveEventListener can hand back the very same
// pair.
void AutoTypeDrawUI::AddEventListener() {
    auto self = std::static_pointer_cast<AutoTypeDrawUI>(shared_from_this());
    using Handler = void (AutoTypeDrawUI::*)(const engine::BoxArray*);
    const std::pair<const char*, Handler> table[] = {
        {"SilverCD", &AutoTypeDrawUI::SilverCD},         {"GoldCD", &AutoTypeDrawUI::GoldCD},
        {"RefreshCu", &AutoTypeDrawUI::RefreshCu},       {"RefreshSilver", &AutoTypeDrawUI::RefreshSilver},
        {"RefreshGold", &AutoTypeDrawUI::RefreshGold},   {"RefreshMoney", &AutoTypeDrawUI::RefreshMoney},
        {"RefreshStone", &AutoTypeDrawUI::RefreshStone}};
    for (const auto& [key, handler] : table) {
        GameFrame::MsgDispatcher::EventHandler h(self, handler);
        GameFrame::MsgDispatcher::AddEventListener(key, h);
        listeners_.emplace_back(key, h);
    }
}

// Clearing the list afterwards makes a second call harmless, as there is nothing left to remove.
void AutoTypeDrawUI::RemoveEventListener() {
    for (const auto& [key, handler] : listeners_) GameFrame::MsgDispatcher::RemoveEventListener(key, handler);
    listeners_.clear();
}

// ---- tabs ----

void AutoTypeDrawUI::TurnPagesToFirst() {
    for (auto& [toggle, stall] : ToggleStallIdMap) {
        if (toggle) toggle->SetIsOn(false);
    }
    if (!ToggleStallIdMap.empty() && ToggleStallIdMap.front().first) ToggleStallIdMap.front().first->SetIsOn(true);
}

// Runs both when the box tab is entered and when it is left. Only the box area follows isOn; the
// masks and the progress text are written in either case, so when two tabs change together the
// handler that runs last decides how they look.
void AutoTypeDrawUI::BoxToggleClick(bool isOn) {
    Sound(AudioDefine::UI_ChangeTab);
    if (isOn) {
        pageNum = 1;
        if (tagBoxTransform) UIEffect::I().TagEffect(tagBoxTransform);
        TurnPagesToFirst();
    }
    if (textCollectInfo) SetActive(textCollectInfo->transform()->parent()->gameObject(), false);
    SetActive(objATDAwardArea, isOn);
    if (textATDAwardMask) SetActive(textATDAwardMask->gameObject(), false);
    SetActive(textATDMask, true);
    if (textFetMask) SetActive(textFetMask->gameObject(), true);
}

void AutoTypeDrawUI::PaperToggleClick(bool isOn) {
    // 999 stands for "no page shown". Without this reset, PaperPageToggleClick would take a return
    // to the same page for a repeated press and leave the list unbuilt.
    lastToggleIndex = 999;
    if (isOn) {
        pageNum = 2;
        if (!ToggleStallIdMap.empty()) {
            auto first = ToggleStallIdMap.front().first;
            // A toggle that is already on would report no change if it were switched on again, so
            // its handler is called directly. Otherwise switching it on is left to trigger the
            // handler.
            if (first && first->isOn()) {
                PaperPageToggleClick(true, first);
            } else if (first) {
                first->SetIsOn(true);
            }
        }
        if (toggleATD) GuideSystem::I().SendClickTarget(toggleATD->gameObject());
    }
    SetActive(objATDFiledArea, isOn);
    if (textCollectInfo) SetActive(textCollectInfo->transform()->parent()->gameObject(), true);
    if (textATDAwardMask) SetActive(textATDAwardMask->gameObject(), true);
    SetActive(textATDMask, false);
    if (textFetMask) SetActive(textFetMask->gameObject(), true);
}

// The panel exists only while its tab is on: entering builds it, leaving disposes of it and clears
// the marks for new series. Entering again while it still exists only replays the tab effect and
// returns before the masks are touched.
void AutoTypeDrawUI::CarFetterToggleClick(bool isOn) {
    Sound(AudioDefine::UI_ChangeTab);
    if (isOn) {
        pageNum = 3;
        if (carFetterPanel) {
            if (tagFetterTransform) UIEffect::I().TagEffect(tagFetterTransform);
            return;
        }
        carFetterPanel = std::make_shared<MainMenu::CarFetterItem>();
        if (CarFetterItem) {
            carFetterPanel->Instantiate(CarFetterItem, CarFetterItem->transform()->parent());
            SetActive(carFetterPanel->viewObject, true);
        }
        // Refresh comes after Instantiate so that the panel has its view when it fills it. The
        // position is zeroed last, and only if a view node was really created.
        carFetterPanel->Refresh();
        if (carFetterPanel->viewNode) carFetterPanel->viewNode->SetLocalPosition(engine::Vector3::zero());
        if (tagFetterTransform) UIEffect::I().TagEffect(tagFetterTransform);
        TurnPagesToFirst();
    } else {
        if (carFetterPanel) carFetterPanel->Dispose();
        carFetterPanel.reset();
        CarTypeControl::I().ClearNewFetter();
    }
    if (textCollectInfo) SetActive(textCollectInfo->transform()->parent()->gameObject(), false);
    if (textATDAwardMask) SetActive(textATDAwardMask->gameObject(), true);
    SetActive(textATDMask, true);
    if (textFetMask) SetActive(textFetMask->gameObject(), false);
}

// Selects the car tab from code. The page change itself is made by the handler that InitWidget
// puts on the toggle, so a call before InitWidget would move the toggle but not the page.
void AutoTypeDrawUI::OpenToggleATD() {
    if (!toggleATD) return;
    toggleATD->SetIsOn(true);
    toggleATD->Select();
}

void AutoTypeDrawUI::HelpBtn_Click() {
    // pageNum chooses the text: 1 gives Box, 2 gives Car, 3 gives Series. With any other value no
    // help window opens.
    const char* topic = pageNum == 1 ? "Box" : pageNum == 2 ? "Car" : pageNum == 3 ? "Series" : nullptr;
    if (!topic) return;
    if (auto ui = Windows()) ui->Open("Proj_Gearloft.UI", "DesUI", {engine::Box(std::string(topic))});
}

void AutoTypeDrawUI::Back() {
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

// ---- pages ----

void AutoTypeDrawUI::PaperPageToggleClick(bool isOn, const engine::Ref<engine::UI::Toggle>& toggle) {
    int32_t stall = -1;
    for (const auto& [t, id] : ToggleStallIdMap) {
        if (t == toggle) stall = id;
    }
    if (stall == -1) return;
    if (!isOn) {
        if (auto it = widgetDic.find(stall); it != widgetDic.end()) {
            for (auto& cell : it->second) cell->Dispose();
            widgetDic.erase(it);
        }
        return;
    }
    // A repeated event for the page already shown would rebuild all its cells for nothing, so it
    // ends here. PaperToggleClick clears the memory when a rebuild is wanted.
    if (stall == lastToggleIndex) return;
    Sound(AudioDefine::UI_ChangeTab);
    // Cells left over from an earlier build are disposed of before the vector is cleared, since
    // dropping the pointers alone would not call Dispose.
    if (auto it = widgetDic.find(stall); it != widgetDic.end()) {
        for (auto& cell : it->second) cell->Dispose();
    }
    auto& cells = widgetDic[stall];
    cells.clear();
    auto mgr = CarTypeControl::I().carTypeMgr;
    auto cars = mgr ? mgr->GetCarTypeDicByStallId(stall) : nullptr;
    if (cars) {
        for (const auto& [carId, car] : *cars) {
            auto cell = std::make_shared<MainMenu::ATDFiledItem>();
            if (ATDFiledItem && contentATDFiled) {
                cell->Instantiate(ATDFiledItem, contentATDFiled->transform());
                SetActive(cell->viewObject, true);
            }
            // The car is set before Refresh, which draws the cell from it. Each cell is then
            // stored in widgetDic, the list through which CloseBefore and Dispose reach it.
            cell->SetData(car);
            cell->Refresh();
            cells.push_back(cell);
        }
    }
    if (tagDrawTransform) UIEffect::I().TagEffect(tagDrawTransform);
    lastToggleIndex = stall;
    ShowCollectProgress();
}

// Counts over all pages, not just the visible one. A car is collected when its quality is 0 or
// higher; the comparison adds 1 or 0. With 3 of 5 cars collected, "3/5" is put into the label's
// format.
void AutoTypeDrawUI::ShowCollectProgress() {
    auto mgr = CarTypeControl::I().carTypeMgr;
    if (!mgr || !textCollectInfo) return;
    int total = 0, collected = 0;
    for (const auto& [stall, cars] : mgr->GetCarTypeDic()) {
        for (const auto& [id, car] : cars) {
            ++total;
            collected += car && car->qualityId >= 0;
        }
    }
    // The format is the label's own language key.
    auto label = textCollectInfo->gameObject()->GetComponent<GameFrame::UILangText>();
    if (label && !label->Key().empty()) {
        collectInfoKey = label->Key();
        // The key is a format filled here: the component itself would put the bare text back.
        label->SetEnabled(false);
    } else {
        // With no key on the label, the text below is formatted with whatever collectInfoKey
        // already holds.
        GameFrame::CLog::Error("AutoTypeDrawUI: textCollectInfo has no language key");
    }
    textCollectInfo->SetText(Format(collectInfoKey, std::to_string(collected) + "/" + std::to_string(total)));
}

// ---- box panel ----

void AutoTypeDrawUI::InitWidget() {
    const int32_t cu = BoxControl::I().CuCount(), silver = BoxControl::I().SliverCount(), gold = BoxControl::I().GoldCount();
    Show(btnATDAwardPay1, cu < 1);
    Show(btnOpen1, cu > 0);
    Show(btnATDAwardPay2, silver < 1);
    Show(btnOpen2, silver > 0);
    Show(btnATDAwardPay3, gold < 1);
    SetActive(btnOpen3, gold > 0);
    // The single prices of the silver and gold kinds are written only here, while RefreshKind also
    // rewrites the copper one.
    if (boxMgr) {
        Label(textATDAwardPayValue1, GameFrame::BigNumExtension::BigToString(boxMgr->GetCuPrice(1)));
        Label(textATDAwardPayValue2, std::to_string(boxMgr->GetSilverPrice()));
        Label(textATDAwardPayValue3, std::to_string(boxMgr->GetGoldPrice()));
    }
    Label(textATDAwardNumber1, CountText(cu));
    Label(textATDAwardNumber2, CountText(silver));
    Label(textATDAwardNumber3, CountText(gold));
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto tab = [weak](const engine::Ref<engine::UI::Toggle>& toggle, void (AutoTypeDrawUI::*handler)(bool)) {
        if (!toggle) return;
        toggle->onValueChanged += [weak, handler](bool on) {
            if (auto self = std::static_pointer_cast<AutoTypeDrawUI>(weak.lock())) (self.get()->*handler)(on);
        };
    };
    tab(toggleATDAward, &AutoTypeDrawUI::BoxToggleClick);
    tab(toggleATD, &AutoTypeDrawUI::PaperToggleClick);
    tab(toggleCarFetter, &AutoTypeDrawUI::CarFetterToggleClick);
    SilverCD();
    GoldCD();
    if (textATDAwardPayTimeDown2) SetActive(textATDAwardPayTimeDown2->gameObject(), silver < 1);
    if (textATDAwardPayTimeDown3) SetActive(textATDAwardPayTimeDown3->gameObject(), gold < 1);
    SetActive(imgATDAwardNumberBg, cu > 0);
    SetActive(imgATDAwardNumberBg2, silver > 0);
    SetActive(imgATDAwardNumberBg3, gold > 0);
    RefreshOpenText1();
    RefreshOpenText2();
    RefreshOpenText3();
    RefreshMoney();
    RefreshStone();
    ShowCollectProgress();
    // These three calls also set what the lines above leave out: the buttons for several boxes,
    // their labels and the price of ten.
    RefreshCu();
    RefreshSilver();
    RefreshGold();
}

void AutoTypeDrawUI::RefreshOpenText1() { Label(openTxt1, Text(openOneBox)); }
void AutoTypeDrawUI::RefreshOpenText2() { Label(openTxt2, Text(openOneBox)); }
void AutoTypeDrawUI::RefreshOpenText3() { Label(openTxt3, Text(openOneBox)); }

// Greys the buy-one and buy-ten buttons of a kind separately, so with money for four boxes only
// the ten button turns grey. Draw repeats the price check on a press and does not rely on this
// look. Any id that is neither copper nor silver selects the gold buttons.
void AutoTypeDrawUI::Grey(int32_t itemId) {
    const bool cu = itemId == ItemConst::CuItemId, silver = itemId == ItemConst::SliverItemId;
    const auto one = cu ? btnATDAwardPay1 : silver ? btnATDAwardPay2 : btnATDAwardPay3;
    const auto ten = cu ? btnATDAwardPayCu10 : silver ? btnATDAwardPaySliver10 : btnATDAwardPayGold10;
    if (one) GameFrame::UIExtension::SetGray(one, !CanPay(itemId, 1));
    if (ten) GameFrame::UIExtension::SetGray(ten, !CanPay(itemId, 10));
}

// Rewrites everything that depends on the held count of one kind, and is the common body of
// RefreshCu, RefreshSilver and RefreshGold. The chained choices treat any id other than copper and
// silver as gold.
void AutoTypeDrawUI::RefreshKind(int32_t itemId) {
    const bool cu = itemId == ItemConst::CuItemId, silver = itemId == ItemConst::SliverItemId;
    const int32_t c = Held(itemId);
    Label(cu ? textATDAwardNumber1 : silver ? textATDAwardNumber2 : textATDAwardNumber3, CountText(c));
    // The copper kind has no countdown; for the other two it is visible only while no box is held.
    if (!cu) {
        auto countdown = silver ? textATDAwardPayTimeDown2 : textATDAwardPayTimeDown3;
        if (countdown) SetActive(countdown->gameObject(), c < 1);
        silver ? SilverCD() : GoldCD();
    }
    Show(cu ? btnATDAwardPay1 : silver ? btnATDAwardPay2 : btnATDAwardPay3, c < 1);
    if (cu || silver) {
        Show(cu ? btnOpen1 : btnOpen2, c > 0);
    } else {
        SetActive(btnOpen3, c > 0);
    }
    // Exactly one of these three buttons shows for any count. Holding 4 offers buying ten, holding
    // 7 offers opening all 7, and holding 12 offers opening ten. The limits have to stay adjacent,
    // or a count would show two buttons or none.
    Show(cu ? btnATDAwardPayCu10 : silver ? btnATDAwardPaySliver10 : btnATDAwardPayGold10, c < 6);
    Show(cu ? btnATDCuOpenN : silver ? btnATDSliverOpenN : btnATDGoldOpenN, c >= 6 && c <= 9);
    Show(cu ? btnATDCuOpenTen : silver ? btnATDSliverOpenTen : btnATDGoldOpenTen, c > 9);
    // All three kinds share this language key, and the count is passed for both of its arguments.
    Label(cu ? textATDCuOpenN : silver ? textATDSliverOpenN : textATDGoldOpenN, Format("GL.Box.CuOpenN", c, c));
    VirtualCurrency currency = VirtualCurrency::Gold;
    engine::BigInteger big(0);
    int64_t whole = 0;
    // The price of ten is asked for as a whole, not worked out from the single price. Copper then
    // reads the big amount, the other kinds the whole one.
    BoxPrice(itemId, 10, currency, big, whole);
    Label(cu ? textATDAwardPayValueCu10 : silver ? textATDAwardPaySliverValue10 : textATDAwardPayGoldValue10,
          cu ? GameFrame::BigNumExtension::BigToString(big) : std::to_string(whole));
    cu ? RefreshOpenText1() : silver ? RefreshOpenText2() : RefreshOpenText3();
    SetActive(cu ? imgATDAwardNumberBg : silver ? imgATDAwardNumberBg2 : imgATDAwardNumberBg3, c > 0);
    if (cu && boxMgr) Label(textATDAwardPayValue1, GameFrame::BigNumExtension::BigToString(boxMgr->GetCuPrice(1)));
    Grey(itemId);
}

void AutoTypeDrawUI::RefreshCu(const engine::BoxArray*) { RefreshKind(ItemConst::CuItemId); }
void AutoTypeDrawUI::RefreshSilver(const engine::BoxArray*) { RefreshKind(ItemConst::SliverItemId); }
void AutoTypeDrawUI::RefreshGold(const engine::BoxArray*) { RefreshKind(ItemConst::GoldItemId); }
// A change of money matters only to the copper buttons; the silver and gold ones are checked again
// by RefreshStone. Counts are untouched, so greying is enough. The unused argument gives the
// method the signature that the listener table needs.
void AutoTypeDrawUI::RefreshMoney(const engine::BoxArray*) { Grey(ItemConst::CuItemId); }

void AutoTypeDrawUI::RefreshStone(const engine::BoxArray*) {
    Grey(ItemConst::SliverItemId);
    Grey(ItemConst::GoldItemId);
}

// Copies the current countdown text from the manager. It is both a message handler and a helper of
// RefreshKind and InitWidget; without a manager the label keeps its text.
void AutoTypeDrawUI::SilverCD(const engine::BoxArray*) {
    if (boxMgr) Label(textATDAwardPayTimeDown2, boxMgr->SilverCD());
}

void AutoTypeDrawUI::GoldCD(const engine::BoxArray*) {
    if (boxMgr) Label(textATDAwardPayTimeDown3, boxMgr->GoldCD());
}

// ---- draws ----

void AutoTypeDrawUI::CuOpenN(const engine::Ref<engine::Transform>& pressed, int32_t number) {
    // The click effect of every copper open button shows on the open-one button; the tutorial
    // hears of the button that was pressed.
    Draw(ItemConst::CuItemId, false, btnOpen1 ? btnOpen1->transform() : engine::Ref<engine::Transform>(), number,
         pressed ? pressed->gameObject() : engine::Ref<engine::GameObject>());
}
// The remaining entry points differ only in kind and in buying or opening. They show the click
// effect on the pressed button itself and pass no button to report.
void AutoTypeDrawUI::SliverOpenN(const engine::Ref<engine::Transform>& p, int32_t n) { Draw(ItemConst::SliverItemId, false, p, n); }
void AutoTypeDrawUI::GoldOpenN(const engine::Ref<engine::Transform>& p, int32_t n) { Draw(ItemConst::GoldItemId, false, p, n); }
void AutoTypeDrawUI::CuPay(const engine::Ref<engine::Transform>& p, int32_t n) { Draw(ItemConst::CuItemId, true, p, n); }
void AutoTypeDrawUI::SliverPay(const engine::Ref<engine::Transform>& p, int32_t n) { Draw(ItemConst::SliverItemId, true, p, n); }
void AutoTypeDrawUI::GoldPayN(const engine::Ref<engine::Transform>& p, int32_t n) { Draw(ItemConst::GoldItemId, true, p, n); }

// Gatekeeper for all presses. It refuses in a fixed order: unknown kind or no boxes asked for, a
// draw already running, too little money, nothing left to win, none held. Nothing is spent or used
// here; that happens in DrawRoutine after the animation.
void AutoTypeDrawUI::Draw(int32_t itemId, bool buy, engine::Ref<engine::Transform> effectPar, int32_t number,
                          engine::Ref<engine::GameObject> reported) {
    const Kind* kind = KindOf(itemId);
    if (!kind || number <= 0) return;
    if (Drawing()) {
        GameFrame::CLog::Log("开箱进行中，忽略这次点击");
        return;
    }
    // The price is checked for the full number, so a purchase of ten is refused with money for
    // nine instead of being cut down.
    if (buy && !CanPay(itemId, number)) {
        Tip(kind->shortTip);
        return;
    }
    if (!ContinueRandomTip(kind->source)) {
        Tip("GL.Box.Fully");
        return;
    }
    // Holding fewer than asked for is accepted here: with 4 held and 10 requested the draw starts,
    // and DrawRoutine later cuts it to 4.
    if (!buy && Held(itemId) <= 0) return;
    // Taken only after all checks have passed, so a refused press never blocks the next one. From
    // here on every way out releases it, including the return below when there is no update
    // manager.
    auto lock = std::make_shared<DrawLock>();
    if (effectPar) {
        if (auto effects = Effects()) effects->Show(kClickEffect, engine::Vector3::zero(), effectPar);
    }
    auto update = GameFrame::UpdateManager::Instance();
    if (!update) return;
    // Ownership of the lock moves into the coroutine. With no copy left behind, the reset in
    // DrawRoutine is what lowers the flag.
    update->StartCoroutine(DrawRoutine(std::move(lock), itemId, buy, number, viewNode, reported));
}

// Carries out a draw that Draw has accepted. The parameters are taken by value because a coroutine
// copies them into its frame, where they survive each suspension; references could outlive their
// targets. itemId must be one of the three kinds, since the result of KindOf is used without a
// null test.
engine::Routine AutoTypeDrawUI::DrawRoutine(std::shared_ptr<DrawLock> lock, int32_t itemId, bool buy, int32_t number,
                                            engine::Ref<engine::Transform> window, engine::Ref<engine::GameObject> reported) {
    const Kind* kind = KindOf(itemId);
    // The opening animation over the window; it takes the touches while it plays.
    if (auto effects = Effects(); effects && window) {
        const int uid = effects->Show(kind->openEffect, engine::Vector3::zero(), window,
                                      engine::SortingLayer::NameToID("Top"), 50);
        // The effect's object may appear some frames after Show, so it is polled once per frame.
        // The loop ends when the object exists, when the effect is gone, or after 600 frames,
        // about 10 seconds at 60 frames per second, so a failed load cannot hold the draw for
        // ever.
        for (int frames = 0; uid != GameFrame::EffectModule::kNoEffect && frames < 600; ++frames) {
            auto effect = effects->Get(uid);
            if (!effect || effect->isDisposed()) break;
            if (effect->effectObject) {
                auto root = effect->effectObject->transform();
                // The first child gets its own canvas on the Top layer and a raycaster, which is
                // what makes it catch touches. The first node under the second child is only
                // lifted to the same layer and gets no raycaster here.
                if (root->childCount() > 0) {
                    auto first = root->GetChild(0)->gameObject();
                    auto canvas = first->GetOrAddComponent<engine::UI::Canvas>();
                    canvas->overrideSorting = true;
                    canvas->SetSortingLayerName("Top");
                    first->GetOrAddComponent<engine::UI::GraphicRaycaster>();
                }
                if (root->childCount() > 1 && root->GetChild(1)->childCount() > 0) {
                    auto inner = root->GetChild(1)->GetChild(0)->gameObject();
                    auto canvas = inner->GetOrAddComponent<engine::UI::Canvas>();
                    canvas->overrideSorting = true;
                    canvas->SetSortingLayerName("Top");
                }
                break;
            }
            co_await engine::NextFrame{};
        }
    }
    // The wait starts after the polling has ended, so time spent loading the effect does not
    // shorten the visible animation.
    co_await engine::WaitForSeconds{BoxControl::I().waitBoxCloseTime};
    // From here the draw completes whether the window is still open or not. The count, the
    // price and the candidates are read again: they may have changed during the animation.
    lock.reset();
    auto& items = ItemsControl::I();
    int32_t count = number;
    if (!ContinueRandomTip(kind->source)) {
        Tip("GL.Box.Fully");
        co_return;
    }
    if (buy) {
        if (!CanPay(itemId, number)) {
            Tip(kind->shortTip);
            co_return;
        }
        // The gain is measured by comparing the held count before and after the purchase. With 3
        // held and 10 bought the count becomes 13 and 10 are opened; if nothing was added the
        // difference is 0 and the tip is shown. The minimum keeps a larger gain from opening more
        // than was asked for.
        const int32_t before = Held(itemId);
        items.BuyItem(itemId, engine::Box(number));
        // Only boxes that were paid for are opened.
        count = std::min(number, Held(itemId) - before);
        if (count <= 0) {
            Tip(kind->shortTip);
            co_return;
        }
    } else {
        // Opening is limited to what is held now: a request for 10 with 7 left opens 7. If none
        // are left the draw ends without a tip.
        count = std::min(number, Held(itemId));
        if (count <= 0) co_return;
    }
    // The item use and the counter both take count, not number, so the statistics match the boxes
    // really opened.
    items.UseItem(itemId, engine::Box(count));
    (PlayerControl::I().*(kind->counter))(count);
    // Only the copper open buttons report themselves to the tutorial.
    if (reported) GuideSystem::I().SendClickTarget(reported);
    // Sent after the counter has been raised, so that a listener checking the achievement works
    // with the new total.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::CheckAchievement, engine::BoxArray{engine::Box(kind->achievement)});
}

// ---- closing ----

void AutoTypeDrawUI::CloseBefore() {
    BaseUI::CloseBefore();
    CloseEffect(effect_Box1_Num);
    CloseEffect(effect_Box2_Num);
    CloseEffect(effect_Box3_Num);
    for (auto& [stall, cells] : widgetDic) {
        for (auto& cell : cells) cell->CloseEffect();
    }
}

// Undoes the set-up of Initialize. Hints are removed under the ids they were attached with, 1 for
// buttons and tabs and the page id for page toggles, so the outlets and ToggleStallIdMap must
// still be intact at this point. The base class is disposed of last for the same reason.
void AutoTypeDrawUI::Dispose() {
    RemoveEventListener();
    for (const auto& button : HintButtons()) {
        if (button) HintPointExtend::RemoveHintEvent(button, 1);
    }
    if (toggleATD) HintPointExtend::RemoveHintEvent(toggleATD->gameObject(), 1);
    if (toggleCarFetter) HintPointExtend::RemoveHintEvent(toggleCarFetter->gameObject(), 1);
    for (const auto& [toggle, stall] : ToggleStallIdMap) {
        if (toggle) HintPointExtend::RemoveHintEvent(toggle->gameObject(), stall);
    }
    // Car cells and the series panel are released explicitly, because dropping the shared pointers
    // would not call their Dispose.
    for (auto& [stall, cells] : widgetDic) {
        for (auto& cell : cells) cell->Dispose();
    }
    widgetDic.clear();
    if (carFetterPanel) carFetterPanel->Dispose();
    carFetterPanel.reset();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

// Stands outside the namespace, so the class is named in full from the global scope.
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AutoTypeDrawUI)
