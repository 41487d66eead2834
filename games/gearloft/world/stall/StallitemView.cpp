/*
 * Draws one stall from its record: seat, state panels, money bubble, production bar, car, quality
 * effect and level-up overlay. The constructor looks up the widgets and subscribes to two
 * messages; after that Refresh does the full redraw and RefreshMoney redoes the parts that hang on
 * the player's gold. Both first run CheckOpenAble, which may flip the record between UnLock and
 * UnSelected, so the state is settled before a panel is chosen. The level-up methods share
 * levelOpen, bat and batFlag. The coroutines that wait may outlive the view, so they hold a copy
 * of alive_ and test it before touching members again.
 */
#include "games/gearloft/world/stall/StallitemView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortManager.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "games/gearloft/world/stall/StallManager.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::BigNumExtension;
using GameFrame::MsgDispatcher;

namespace {

// Returns the component of type T on the object at `path` below root. A missing root or child
// gives an empty Ref, so a view whose prefab lacks a widget still works; the methods below test a
// widget before using it.
template <class T>
engine::Ref<T> Part(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    if (!root) return {};
    auto t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
}

engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& root, std::string_view path) {
    if (!root) return {};
    auto t = root->transform()->Find(path);
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetText(const engine::Ref<engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Frames a routine waits at most for an effect's or a car's object before giving up.
constexpr int kWaitFrames = 600;

}  // namespace

// stallObj_ must be set before InitView, which reads the seat's renderer from it.
StallitemView::StallitemView(Stall& stall, const engine::Ref<engine::GameObject>& obj) : stall_(&stall) {
    stallObj_ = stall.gameObject();
    stallManager = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
    InitView(obj);
}

// Suspended routines keep alive_ alive through their own copy, and setting it to false tells them
// that `this` is gone. The message handlers point at this object, so they must be removed as well;
// after an OnDispose that call does nothing.
StallitemView::~StallitemView() {
    *alive_ = false;
    ListenView(false);
}

engine::Ref<engine::Transform> StallitemView::StallTransform() const {
    return stallObj_ ? stallObj_->transform() : engine::Ref<engine::Transform>();
}

// The widgets come from obj, but parentRender comes from the stall object itself, because the seat
// is drawn there and not on the view child. Calling this again swaps the widgets without
// subscribing twice, thanks to the guard in ListenView.
void StallitemView::InitView(const engine::Ref<engine::GameObject>& obj) {
    viewObj = obj;
    ListenView(true);
    unLockObj = Child(obj, "unLockObj");
    unSelectedObj = Child(obj, "unSelectedObj");
    selectedObj = Child(obj, "selectedObj");
    unlockCost = Part<engine::UI::Text>(obj, "unLockObj/unLockCost");
    unSelectCost = Part<engine::UI::Text>(obj, "unSelectedObj/unSelectCost");
    selectNum = Child(obj, "selectedObj/goldBk");
    progress = Part<engine::UI::Image>(obj, "selectedObj/prgressBg/progress");
    prgressBg = Child(obj, "selectedObj/prgressBg");
    selectNumTxt = Part<engine::UI::Text>(obj, "selectedObj/goldBk/selectNumTxt");
    LevelUpObj = Child(obj, "levelUp");
    markTxt = Part<engine::UI::Text>(obj, "levelUp/bg/levelBg/markBg/markTxt");
    level = Part<engine::UI::Text>(obj, "levelUp/bg/level");
    cost = Part<engine::UI::Text>(obj, "levelUp/bg/cost");
    selectIcon = Child(obj, "selectedObj/goldBk/selectNumTxt/selectIcon");
    progressLoop = Child(obj, "selectedObj/prgressBg/progressLoop");
    speedUpProgress = Part<engine::UI::Image>(obj, "levelUp/bg/SpeedUpProgress/progress");
    if (stallObj_) parentRender = stallObj_->GetComponent<engine::SpriteRenderer>();
    if (obj) canvas = obj->GetComponent<engine::UI::Canvas>();
}

// listening_ makes repeated calls with the same value harmless, so both OnDispose and the
// destructor may unsubscribe. The handlers are built anew on each call; a removal pairs with the
// earlier add through the same object and method, not through a stored handler.
void StallitemView::ListenView(bool add) {
    if (add == listening_) return;
    listening_ = add;
    MsgDispatcher::EventHandler batSwitch(this, &StallitemView::BatSwitch);
    MsgDispatcher::EventHandler reset(this, &StallitemView::ResetBar);
    if (add) {
        MsgDispatcher::AddEventListener("Stall_BatSwitch", batSwitch);
        MsgDispatcher::AddEventListener("Stall_ReSetStallUI", reset);
    } else {
        MsgDispatcher::RemoveEventListener("Stall_BatSwitch", batSwitch);
        MsgDispatcher::RemoveEventListener("Stall_ReSetStallUI", reset);
    }
}

// seatName_ is recorded even when there is no renderer, so SeatName() reports the seat last asked
// for, not what is on screen.
void StallitemView::SetSeat(const std::string& name) {
    seatName_ = name;
    if (!parentRender) return;
    // The seat already shows that picture (the atlas' loaded copy): nothing to load.
    const std::string current = parentRender->sprite ? parentRender->sprite->name() : std::string();
    // A loaded sprite may carry the "(Clone)" name, so "seat2" counts as already shown under
    // either "seat2" or "seat2(Clone)". Names other than seat2Path are compared with the clone of
    // seat1.
    const std::string& clone = name == seat2Path ? seat2PathClone : seat1PathClone;
    if (current == clone || current == name) return;
    GameFrame::UIExtension::SetSpriteImage(parentRender, name, altus, false);
}

// Recomputes unlockMoney and moves the record between UnLock (price not affordable) and UnSelected
// (affordable). With a price of 500, gold of 500 gives UnSelected, and a drop to 499 gives UnLock
// again. A Selected stall is left as it is. A change is handed to the manager at once, and
// "Module_Open" goes out just for the step up, and only if the caller asks for it.
void StallitemView::CheckOpenAble(bool sendModuleOpen) {
    if (!data) return;
    auto* map = MapControl::I().mapData();
    unlockMoney = map ? map->UnlockPrice(data->id) : BigInteger(0);
    // Until the preceding stall is unlocked the price is still updated, but the state stays put.
    if (!data->preStallUnlock) return;
    const BigInteger& gold = Player::PlayerControl::I().glods();
    if (data->stallState == StallState::UnLock && unlockMoney <= gold) {
        data->stallState = StallState::UnSelected;
        if (stallManager) stallManager->SetStallItemDataByData(data);
        if (sendModuleOpen) MsgDispatcher::SendMessage("Module_Open");
    } else if (data->stallState == StallState::UnSelected && gold < unlockMoney) {
        data->stallState = StallState::UnLock;
        if (stallManager) stallManager->SetStallItemDataByData(data);
    }
}

// A null record means "redraw what we have". Each case sets all three panels, so the result does
// not depend on what was visible before, for instance after the level-up overlay hid them.
void StallitemView::Refresh(const std::shared_ptr<StallItemData>& record) {
    if (record) data = record;
    if (!data) return;
    CheckOpenAble(false);
    switch (data->stallState) {
        case StallState::UnLock:
            SetSeat(seat2Path);
            Show(unLockObj, true);
            Show(unSelectedObj, false);
            Show(selectedObj, false);
            break;
        case StallState::UnSelected:
            SetSeat(seat1Path);
            Show(unLockObj, false);
            Show(unSelectedObj, true);
            Show(selectedObj, false);
            SetText(unSelectCost, BigNumExtension::BigToString(unlockMoney));
            break;
        // The car load is started and not awaited. Repeated refreshes are harmless, since
        // CreateCarTypeModel returns at once while a car exists or is loading.
        case StallState::Selected:
            SetSeat(seat1Path);
            Show(unLockObj, false);
            Show(unSelectedObj, false);
            Show(selectedObj, true);
            (void)CreateCarTypeModel();
            AddupMoney(data);
            break;
    }
}

// The gold-driven part of Refresh. selectedObj is not touched, because CheckOpenAble swaps only
// between the other two states.
void StallitemView::RefreshMoney() {
    if (!data || isDestroy_) return;
    CheckOpenAble(true);
    // The state above keeps following the gold while the overlay is open, but the panels must stay
    // hidden beneath it. LevelUpClose catches up with a full Refresh.
    if (levelOpen) return;
    switch (data->stallState) {
        case StallState::UnLock:
            if (data->preStallUnlock) {
                SetSeat(seat2Path);
                Show(unLockObj, true);
                Show(unSelectedObj, false);
            }
            break;
        case StallState::UnSelected:
            if (data->preStallUnlock) {
                SetSeat(seat1Path);
                Show(unLockObj, false);
                Show(unSelectedObj, true);
            }
            SetText(unSelectCost, BigNumExtension::BigToString(unlockMoney));
            break;
        case StallState::Selected:
            if (data->preStallUnlock) {
                SetSeat(seat1Path);
                Show(unLockObj, false);
                Show(unSelectedObj, false);
            }
            break;
    }
}

// Locking shows the unlock panel itself but hides its children, price included; unlocking shows
// the children and does not activate the panel. The price is the one CheckOpenAble last computed,
// so a refresh has to come first for it to be current.
void StallitemView::SetLockMoney(bool isLock) {
    if (unLockObj) {
        if (isLock) Show(unLockObj, true);
        for (const auto& child : unLockObj->transform()->children()) {
            if (child) child->gameObject()->SetActive(!isLock);
        }
    }
    SetText(unlockCost, BigNumExtension::BigToString(unlockMoney));
}

// The amount is read from the manager by stall id, not from the record passed in. A zero sum hides
// the whole bubble.
void StallitemView::AddupMoney(const std::shared_ptr<StallItemData>& record) {
    if (record) data = record;
    if (!data || !stallManager) return;
    const BigInteger money = stallManager->GetAddUpMoneyById(data->id);
    if (money.IsZero()) {
        Show(selectNum, false);
        return;
    }
    Show(selectNum, true);
    SetText(selectNumTxt, BigNumExtension::BigToString(money));
}

void StallitemView::HideSeleceIcon() { Show(selectNum, false); }

// Pays out the stall's uncollected money times the port's rate, for example 200 at rate 1.5 pays
// 300. The sum is only read here, not cleared, so a caller that clears it before this call gets no
// payout, no sound and no counted collection.
void StallitemView::CollectMoney(const std::shared_ptr<StallItemData>& record) {
    if (record) data = record;
    if (!data || !stallManager) return;
    const BigInteger money = stallManager->GetAddUpMoneyById(data->id);
    if (money.Sign() <= 0) return;
    auto port = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
    const float rate = port ? port->rate() : 1.0f;
    // A rate of exactly 1 skips the float multiplication and passes the big number on unchanged.
    const BigInteger paid = rate == 1.0f ? money : BigNumExtension::MulityWithFloat(money, rate);
    stallManager->AddCollectTimes();
    engine::Vector3 origin = selectIcon ? selectIcon->transform()->position()
                                        : (stallObj_ ? stallObj_->transform()->position() : engine::Vector3::zero());
    // The amount goes either to the hook or straight to ItemsControl, never to both, so one
    // collection is not credited twice.
    if (WorldHooks::createMoneyEffect) {
        WorldHooks::createMoneyEffect(VirtualCurrency::Gold, origin, 315, 316, 1, paid);
    } else {
        ItemsControl::I().AddVirtualCurrency(VirtualCurrency::Gold, paid, 0, true);
    }
    FloorFx::PlaySound(AudioDefine::Stall_Gain);
}

void StallitemView::SetActiveProgress(bool active) { Show(prgressBg, active); }

// value and wholeValue share one unit: 1 of 4 fills the bar to 0.25, and a whole of 0 gives an
// empty bar instead of a division by zero. A looping cycle no longer than the manager's minT shows
// the progressLoop object in place of the filling bar.
void StallitemView::UpDateProgress(float value, double wholeValue, bool isLoop) {
    if (isDestroy_) return;
    if (isLoop && stallManager && wholeValue <= stallManager->minT) {
        if (progress) progress->SetFillAmount(1);
        // The swap is done once, on entering the loop look; later calls find progressLoop active
        // and skip it.
        if (progressLoop && !progressLoop->activeSelf()) {
            Show(progressLoop, true);
            if (progress) progress->gameObject()->SetActive(false);
        }
        return;
    }
    // The cycle has become longer than minT again, so the filling bar returns before its amount is
    // set.
    if (isLoop && progressLoop && progressLoop->activeSelf()) {
        Show(progressLoop, false);
        if (progress) progress->gameObject()->SetActive(true);
    }
    if (progress) progress->SetFillAmount(wholeValue > 0 ? static_cast<float>(value / wholeValue) : 0.0f);
}

// Handler of "Stall_ReSetStallUI": undoes the loop swap of UpDateProgress and also shows a bar
// that SetActiveProgress had hidden.
void StallitemView::ResetBar(const engine::BoxArray*) {
    Show(prgressBg, true);
    if (progress) progress->gameObject()->SetActive(true);
    Show(progressLoop, false);
}

// Loads the car once per view. carTypeObj stays empty during the await, so carLoading_ is what
// stops a second Refresh from loading a second car.
engine::Task<> StallitemView::CreateCarTypeModel() {
    if (carTypeObj || carLoading_ || !data || data->carTypeId == -1) co_return;
    auto& cars = ConfigMgr::Instance().dicCarType;
    auto row = cars.find(data->carTypeId);
    if (row == cars.end() || !row->second) co_return;
    std::shared_ptr<bool> alive = alive_;
    carLoading_ = true;
    engine::Ref<engine::GameObject> car = co_await GameFrame::LoadHelper::LoadPrefab("car/res1");
    // This test must come before any member is touched, carLoading_ included. The loaded object
    // belongs to nobody yet, so both early exits have to destroy it here.
    if (!*alive) {
        if (car) engine::GameObject::Destroy(car);
        co_return;
    }
    carLoading_ = false;
    if (!car || isDestroy_ || !stallObj_) {
        if (car) engine::GameObject::Destroy(car);
        co_return;
    }
    carTypeObj = car;
    car->SetName("car_" + std::to_string(row->second->id));
    car->transform()->SetParent(StallTransform(), false);
    car->transform()->SetLocalPosition({0.1f, 0.18f, 0.01f});
    car->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    carRender = car->GetComponent<engine::SpriteRenderer>();
    // The car is drawn on its seat's sorting layer (the template's order puts it above the seat).
    if (carRender && parentRender) carRender->SetSortingLayerName(parentRender->sortingLayerName());
    // The car's picture lives in the atlas named by its first character and "CarIcon".
    const std::string& res = row->second->res;
    if (carRender && !res.empty()) {
        GameFrame::UIExtension::SetSpriteImage(carRender, res, res.substr(0, 1) + "CarIcon", false);
    }
}

void StallitemView::RefreshEffect() { (void)RefreshEffectRoutine(); }

// Replaces the quality effect. The old one is closed first, so a stall without a car, or with
// quality -1 or 1, ends up with none. A car's own payEffectId takes precedence; otherwise the
// effect id is quality + 1000, so quality 3 shows 1003.
engine::Task<> StallitemView::RefreshEffectRoutine() {
    FloorFx::CloseEffect(qualityEffectId);
    qualityEffectId = -1;
    if (!data || data->carTypeId == -1) co_return;
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(data->carTypeId);
    if (!car || car->qualityId == -1 || car->qualityId == 1) co_return;
    auto& cars = ConfigMgr::Instance().dicCarType;
    auto row = cars.find(data->carTypeId);
    const int payEffect = row != cars.end() && row->second ? row->second->payEffectId : 0;
    if (payEffect != 0) {
        qualityEffectId = FloorFx::ShowEffect(payEffect, effectPos, StallTransform(), "UIWindow", 2);
        co_return;
    }
    const int32_t quality = car->qualityId;
    const int uid = FloorFx::ShowEffect(quality + 1000, effectPos, StallTransform(), "UIWindow", 0);
    qualityEffectId = uid;
    if (uid == -1) co_return;
    std::shared_ptr<bool> alive = alive_;
    // The effect's object loads later; its particles are sorted once it is there.
    engine::Ref<engine::GameObject> effectObject;
    // The effect is looked up by uid on every frame and not kept across the wait, since it may be
    // closed or disposed meanwhile.
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
        auto effect = effects ? effects->Get(uid) : nullptr;
        if (!effect || effect->isDisposed()) co_return;
        if (effect->effectObject) {
            effectObject = effect->effectObject;
            break;
        }
        co_await engine::Yield();
        // *alive comes first because the other two are members. A changed qualityEffectId means a
        // newer RefreshEffect or OnDispose has taken over, so this run must stop.
        if (!*alive || isDestroy_ || qualityEffectId != uid) co_return;
    }
    if (!effectObject) co_return;
    auto sortChild = [&effectObject](const char* name) {
        auto child = effectObject->transform()->Find(name);
        auto renderer = child ? child->gameObject()->GetComponent<engine::Renderer>() : engine::Ref<engine::Renderer>();
        if (renderer) renderer->sortingOrder = 2;
    };
    if (quality > 5) sortChild("lizi2");
    sortChild("lizi");
}

void StallitemView::SetCarOrder(int order) {
    if (carRender) carRender->sortingOrder = order;
}

// levelOpen is set before drawing, so from here on RefreshMoney leaves the panels alone and
// BatSwitch redraws the overlay.
void StallitemView::LevelUpOpen() {
    levelOpen = true;
    if (data) SetText(markTxt, std::to_string(data->id));
    BatLevelUpShow(1);
}

// Puts back the drawing orders BatLevelUpShow may have raised, then lets Refresh bring back the
// panel it hid; levelOpen is cleared first.
void StallitemView::LevelUpClose() {
    levelOpen = false;
    if (parentRender) parentRender->sortingOrder = 0;
    if (canvas) canvas->sortingOrder = 2;
    SetCarOrder(1);
    Show(LevelUpObj, false);
    Refresh(data);
}

// Handler of "Stall_BatSwitch", with the number of levels per press as first argument; a missing
// or non-integer argument is ignored. batFlag keeps the raw choice and bat the number to buy: with
// -1 and 37 affordable levels, batFlag is -1 and bat is 37. The choice is stored even while the
// overlay is closed.
void StallitemView::BatSwitch(const engine::BoxArray* args) {
    int32_t n = 1;
    if (!args || args->empty() || !(*args)[0].TryConvert(n)) return;
    bat = batFlag = n;
    if (stallManager) stallManager->SetStallSwitch(n);
    if (n == -1 && stallManager && data) bat = stallManager->GetMaxLevelUpTimes(data->id);
    if (levelOpen) BatLevelUpShow(bat);
}

// Replays the last choice so that -1 is worked out again for the current gold; bat alone would
// keep the old count.
void StallitemView::RefreshMoneyBatSwitch() {
    if (!levelOpen) return;
    engine::BoxArray args{engine::Box(batFlag)};
    BatSwitch(&args);
}

// The guide event goes out on each refresh of stall 1 at level 5 or above, not only on reaching
// it, so it can arrive repeatedly.
void StallitemView::RefreshLevelUpView(const std::shared_ptr<StallItemData>& record) {
    if (record) data = record;
    if (data && data->id == 1 && data->level > 4 && GearloftHooks::SendGuideOverEvent) GearloftHooks::SendGuideOverEvent("CarLvTo5");
    BatLevelUpShow(bat);
}

// Draws the overlay for n levels. levelOpen is not tested here, so a call for a Selected stall
// shows the overlay in any case. Other stalls get price 0 and no overlay.
void StallitemView::BatLevelUpShow(int32_t n) {
    if (!data || !stallManager) return;
    const bool selected = data->stallState == StallState::Selected;
    const BigInteger price = selected ? stallManager->GetLevelUpPrice(data->id, n) : BigInteger(0);
    const bool affordable = price <= Player::PlayerControl::I().glods();
    if (selected) {
        // An affordable stall is lifted as a stack, seat 100, car 150, canvas 200, which keeps the
        // car above its seat and the texts above both. Otherwise all three drop to 0 or 1.
        if (parentRender) parentRender->sortingOrder = affordable ? 100 : 0;
        if (canvas) canvas->sortingOrder = affordable ? 200 : 1;
        SetCarOrder(affordable ? 150 : 1);
        Show(LevelUpObj, true);
        Show(unLockObj, false);
        Show(unSelectedObj, false);
        Show(selectedObj, false);
    } else {
        if (parentRender) parentRender->sortingOrder = 0;
        SetCarOrder(1);
    }
    SetText(level, "Lv." + std::to_string(data->level));
    SetText(cost, BigNumExtension::BigToString(price));
    const float p = stallManager->GetSpeedUpProgress(data->id, data->level);
    if (speedUpProgress) {
        // The old fill has to be read before SetFillAmount, as the comparison picks the effect: a
        // rise from 0.4 to 0.6 plays 11001, a fall from 0.9 to 0.1 plays 11002, and no change
        // plays nothing.
        const float current = speedUpProgress->fillAmount();
        auto bar = speedUpProgress->transform();
        if (p > current) FloorFx::ShowEffect(11001, engine::Vector3::zero(), bar, "Top", 10);
        else if (p < current) FloorFx::ShowEffect(11002, engine::Vector3::zero(), bar, "Top", 10);
        speedUpProgress->SetFillAmount(p);
    }
}

// The price is checked here to choose between the effect and the "not enough gold" tip; gold equal
// to the price is enough. The charge itself is made by the manager's LevelUp, so no gold may be
// taken here. A stall that is not Selected does nothing.
void StallitemView::LevelUp() {
    if (!data || !stallManager) return;
    const BigInteger price = stallManager->GetLevelUpPrice(data->id, bat);
    if (price <= Player::PlayerControl::I().glods() && data->stallState == StallState::Selected) {
        if (carTypeObj) FloorFx::ShowEffect(3, engine::Vector3::zero(), carTypeObj->transform(), "Top", 9);
        stallManager->LevelUp(data->id, bat, true);
    } else if (data->stallState == StallState::Selected) {
        const std::string tip = GameFrame::Lang("GL.VirtualCurrency.NotFully.Gold").Value();
        if (GearloftHooks::showTip) {
            GearloftHooks::showTip(tip);
        } else {
            GameFrame::CLog::Log(tip);
        }
    }
}

void StallitemView::ShowGuide(bool show) { (void)ShowGuideRoutine(show); }

// Moves the stall to the "Top" layer for the guide, or back to "UIWindow". The seat changes at
// once; car, canvas and depth follow when the car's renderer exists or the wait of kWaitFrames
// runs out. A car loaded meanwhile takes over the seat's layer by itself.
engine::Task<> StallitemView::ShowGuideRoutine(bool show) {
    std::shared_ptr<bool> alive = alive_;
    const char* layer = show ? "Top" : "UIWindow";
    if (parentRender) parentRender->SetSortingLayerName(layer);
    // A stall with a car waits for the car's picture, so the car is lifted with its seat.
    for (int frame = 0; frame < kWaitFrames && !carRender && data && data->carTypeId != -1; ++frame) {
        co_await engine::Yield();
        if (!*alive || isDestroy_) co_return;
    }
    if (carRender) carRender->SetSortingLayerName(layer);
    if (canvas) canvas->SetSortingLayerName(layer);
    if (auto t = StallTransform()) {
        auto p = t->localPosition();
        p.z = show ? 36.0f : 43.8f;
        t->SetLocalPosition(p);
    }
}

void StallitemView::StallFlash(engine::Color changeColor) {
    if (stallIsFlash) return;
    (void)FlashRoutine(changeColor);
}

// stallIsFlash is held until the last flash ends, so StallFlash ignores requests made in between.
// flashCount_ goes up after a full pair of changed and white phases.
engine::Task<> StallitemView::FlashRoutine(engine::Color changeColor) {
    std::shared_ptr<bool> alive = alive_;
    stallIsFlash = true;
    flashCount_ = 0;
    auto s = ConfigMgr::Instance().settingConfig;
    const float once = s ? static_cast<float>(s->Stall_FlashOnceTime) : 0.2f;
    // Each flash takes two phases, hence the halving: a total of 3 with phases of 0.25 gives 12 /
    // 2 = 6 flashes. Missing settings or a phase length of 0 give none, and the seat is just set
    // to white.
    const int count = once > 0 && s ? static_cast<int>(s->Stall_FlashTime / once) / 2 : 0;
    const engine::Color rest = engine::Color::white();
    for (int i = 0; i < count; ++i) {
        if (parentRender) parentRender->color = changeColor;
        co_await engine::Delay(once);
        if (!*alive || isDestroy_) co_return;
        if (parentRender) parentRender->color = rest;
        co_await engine::Delay(once);
        if (!*alive || isDestroy_) co_return;
        ++flashCount_;
    }
    if (parentRender) parentRender->color = rest;
    stallIsFlash = false;
}

void StallitemView::GoldIconFlash() {
    if (goldIconIsFlash) return;
    (void)GoldFlashRoutine();
}

// Pulses the gold icon to 1.4 and back, with the count worked out as in FlashRoutine. Each wait is
// as long as its tween, so the two directions do not overlap, and the scale is set to 1 before and
// after to leave no remainder.
engine::Task<> StallitemView::GoldFlashRoutine() {
    std::shared_ptr<bool> alive = alive_;
    goldIconIsFlash = true;
    auto s = ConfigMgr::Instance().settingConfig;
    const float once = s ? static_cast<float>(s->Stall_Gold_FlashOnceTime) : 0.2f;
    const int count = once > 0 && s ? static_cast<int>(s->Stall_Gold_FlashTime / once) / 2 : 0;
    auto icon = selectIcon ? selectIcon->transform() : engine::Ref<engine::Transform>();
    if (icon) icon->SetLocalScale(engine::Vector3::one());
    for (int i = 0; i < count && icon; ++i) {
        engine::Tween::Scale(icon, 1.4f, once);
        co_await engine::Delay(once);
        if (!*alive || isDestroy_) co_return;
        engine::Tween::Scale(icon, 1.0f, once);
        co_await engine::Delay(once);
        if (!*alive || isDestroy_) co_return;
    }
    if (icon) icon->SetLocalScale(engine::Vector3::one());
    goldIconIsFlash = false;
}

void StallitemView::OffLineEffect(const engine::BoxArray*) { (void)OffLineRoutine(); }

// The bubble's scale is read before it grows, so it returns to its own size and not to 1: 0.8 goes
// to 1.04 and back to 0.8.
engine::Task<> StallitemView::OffLineRoutine() {
    std::shared_ptr<bool> alive = alive_;
    co_await engine::Delay(0.5f);
    if (!*alive || !selectNum) co_return;
    auto t = selectNum->transform();
    const engine::Vector3 s = t->localScale();
    engine::Tween::Scale(t, s * 1.3f, 0.5f);
    co_await engine::Delay(0.5f);
    if (!*alive || !selectNum) co_return;
    engine::Tween::Scale(t, s, 0.5f);
}

// If the view is already marked destroyed, it just unsubscribes, closes the effect and returns
// true. Otherwise a car, if present, is sent driving out, and the result tells whether there was
// one.
bool StallitemView::OnDispose() {
    if (isDestroy_) {
        ListenView(false);
        FloorFx::CloseEffect(qualityEffectId);
        return true;
    }
    bool left = false;
    if (carTypeObj) {
        left = true;
        auto car = carTypeObj;
        car->SetLayer(21);
        // Has to run before carRender is cleared below, or the order would not reach the leaving
        // car.
        SetCarOrder(2);
        auto& group = StallGroup::I();
        if (group.startPoint) car->transform()->SetPosition(group.startPoint->position());
        FloorFx::ShowEffect(12014, car->transform()->localPosition(), car->transform()->parent(), "UIWindow", 1);
        FloorFx::PlaySound(AudioDefine::CarShow_Despera);
        FloorFx::PlaySound(AudioDefine::CarShow_Run);
        // Without an end point the car stays where it is for carMoveOutTime and is then destroyed.
        const engine::Vector3 end = group.endPoint ? group.endPoint->position() : car->transform()->position();
        // The callback captures the car and not the view, so the drive can finish and clean up
        // after the view is gone.
        engine::Tween::Move(car->transform(), end, group.carMoveOutTime).SetEase(engine::Ease::Linear).OnComplete([car] {
            if (car) engine::GameObject::Destroy(car);
        });
        // The tween now owns the car. Dropping both references keeps other methods off it and lets
        // CreateCarTypeModel load a new one.
        carTypeObj = {};
        carRender = {};
    }
    FloorFx::CloseEffect(qualityEffectId);
    qualityEffectId = -1;
    ListenView(false);
    return left;
}

void CarShowBuild::OnMouseUpAsButton() { FloorFx::OpenWindow("AutoShowUI"); }

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::CarShowBuild)
