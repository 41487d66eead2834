/*
 * Runs the fixed entries of one map: Start finds the objects by path, wires their taps, subscribes
 * to messages and then brings the display in line with the current module states. From then on
 * messages change what is shown, while taps pass through EntryBlocked before they reach a hook or
 * are sent on as a message. The hooks are shared by every instance and must be filled before
 * Start, which already reads the sell values. OnDestroy undoes the subscriptions and closes the
 * ambient effects that Start opened.
 */
#include "games/gearloft/root/GameSceneMono.h"

#include "framework/ui/ModelClick.h"

#include "engine/core/GameObject.h"
#include "engine/cs/Format.h"
#include "engine/ui/SortingLayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;
using Handler = GameFrame::MsgDispatcher::EventHandler;

namespace {
// The darker tint that FlashRoutine alternates with white.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
// The caller decides on the padding; the function does not look at the value's size itself.
std::string TwoDigits(int value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }
}  // namespace

// The members of Hooks are static, so this object carries no state of its own; it only gives
// callers a handle on the shared slots.
GameSceneMono::Hooks& GameSceneMono::hooks() {
    static Hooks h;
    return h;
}

// Fractions are cut off, not rounded: 75.9 becomes 75 whole seconds and gives "01:15". Minutes are
// padded below 600 seconds, so 605 gives "10:05". There is no hour part, so 3600 gives "60:00".
std::string GameSceneMono::SellCountdownText(float seconds) {
    if (seconds < 0.1f) return "00:00";
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / 60;
    const int rest = whole % 60;
    return TwoDigits(minutes, whole < 600) + ":" + TwoDigits(rest, rest <= 9);
}

// One window or none lets the tap through. With two, the tap is refused only if the sell window is
// both open and visible. With three, it passes only if the sell window is open but hidden and the
// stall update window is open too. Four or more refuse it.
bool GameSceneMono::PlaneTapAllowed(int windows, bool sellOpen, bool sellVisible, bool stallUpdateOpen) {
    if (windows <= 1) return true;
    if (windows == 2) return !(sellOpen && sellVisible);
    if (windows == 3) return sellOpen && !sellVisible && stallUpdateOpen;
    return false;
}

// One table serves both adding and removing, so the two calls use identical key and handler pairs.
// A new event belongs in this table; handling it elsewhere would leave it out of the removal in
// OnDestroy.
void GameSceneMono::Listen(bool add) {
    using namespace std::string_literals;
    const std::pair<std::string, Handler> handlers[] = {
        {GlobalEventType::RefreshSellCD, Handler(this, &GameSceneMono::SetSellLastTime)},
        {GlobalEventType::StallLevelUpUIOpen_byPlane, Handler(this, &GameSceneMono::StallLevelUpUIOpen_byPlane)},
        {GlobalEventType::StallLevelUpUIClose_byPlane, Handler(this, &GameSceneMono::StallLevelUpUIClose_byPlane)},
        {GlobalEventType::Plane_FlyState, Handler(this, &GameSceneMono::Plane_FlyState)},
        {GlobalEventType::Port_Active, Handler(this, &GameSceneMono::PortState)},
        {GlobalEventType::Plane_Fog, Handler(this, &GameSceneMono::Plane_Fog)},
        {GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 4), Handler(this, &GameSceneMono::OpenResponsePlane)},
        {GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 5), Handler(this, &GameSceneMono::OpenResponseSell)},
        {GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 7), Handler(this, &GameSceneMono::OpenResponseCarShow)},
        {GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 8), Handler(this, &GameSceneMono::OpenResponseRemoval)},
        {GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, 9), Handler(this, &GameSceneMono::OpenResponsePort)},
        {GlobalEventType::GamePause, Handler(this, &GameSceneMono::SetSellLastTime)},
        {GlobalEventType::Sell_RefreshSellRate, Handler(this, &GameSceneMono::RefreshSellRate)},
    };
    for (const auto& [key, handler] : handlers) {
        if (add) {
            MsgDispatcher::AddEventListener(key, handler);
        } else {
            MsgDispatcher::RemoveEventListener(key, handler);
        }
    }
}

// The order matters: the objects must be found before taps are wired and states applied, and
// sceneBgTransform and the effect ids must be set before the effects are shown. Objects missing
// from the template stay null, which is why later code tests each one before use.
void GameSceneMono::Start() {
    // The map template names its fixed objects; bound fields win over the names.
    auto find = [this](engine::Ref<engine::GameObject>& field, const char* path) {
        if (field) return;
        if (auto t = transform()->Find(path)) field = t->gameObject();
    };
    find(planeObj, "Plane");
    find(airportObj, "Airport");
    find(SellObj, "Stell");
    find(SellBgObj, "StellBg");
    find(CarShowObj, "CarShow");
    find(CarShowBgObj, "CarShowBg");
    find(PortObj, "Port");
    find(PortBgObj, "PortBg");
    find(Removal, "Removal");
    find(RemovalBg, "RemovalBg");
    find(timeBg, "Stell/CanvasStell/timeBg");
    if (!sellLastTime) {
        if (auto t = transform()->Find("Stell/CanvasStell/timeBg/sellLastTime")) sellLastTime = t->gameObject()->GetComponent<engine::UI::Text>();
    }
    if (!rateTxt) {
        if (auto t = transform()->Find("Stell/CanvasStell/rateTxt")) rateTxt = t->gameObject()->GetComponent<engine::UI::Text>();
    }
    // Called once only, because WireTaps appends to the click lists; a second call would make each
    // tap run its entry twice.
    WireTaps();
    Listen(true);
    // Tells OnDestroy that there are subscriptions to remove; a component destroyed before Start
    // has none.
    started_ = true;
    if (planeObj) planeAnimator = planeObj->GetComponentInChildren<engine::Animator>(true);
    // Messages report only later changes, so the handlers are called directly here to apply the
    // states the modules already have.
    OpenResponsePlane();
    OpenResponseSell();
    OpenResponseCarShow();
    OpenResponseRemoval();
    OpenResponsePort();
    if (planeObj) planeAudioSource = planeObj->GetComponentInChildren<engine::AudioSource>(true);
    sceneBgTransform = transform()->Find("bg");
    if (auto t = transform()->Find("Stell/CanvasStell/textRate")) textSellRate = t->gameObject()->GetComponent<engine::UI::Image>();
    // Map 1 is the fallback passed to CallOr. A map id without a row in dicRebuild, or with a null
    // row, leaves effect_Scene_Id as it was.
    const int32_t mapId = hooks().usedMapId.CallOr([] { return 1; });
    const auto& maps = ConfigMgr::Instance().dicRebuild;
    if (auto it = maps.find(mapId); it != maps.end() && it->second) effect_Scene_Id = it->second->sceneEffects;
    // Both vectors keep the same length and index, so handle i belongs to effect i. Zero stands
    // for "nothing to close", which covers the case where the effect module is absent.
    effect_Scene_Num.assign(effect_Scene_Id.size(), 0);
    if (auto design = transform()->Find("Stell/CanvasStell/designModel")) {
        // The result is negated: the designModel object is hidden when DesignMode is open and
        // shown otherwise.
        design->gameObject()->SetActive(!GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::DesignMode));
    }
    if (timeBg) timeBg->SetActive(ModuleState(Module::ModuleOpenConst::Sell) == 2);
    if (sellLastTime && ModuleState(Module::ModuleOpenConst::Sell) == 2) sellLastTime->SetText("00:00");
    RefreshSellRate();
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) {
        for (size_t i = 0; i < effect_Scene_Id.size(); ++i) {
            effect_Scene_Num[i] = effects->Show(effect_Scene_Id[i], engine::Vector3(0, 0, -5), sceneBgTransform,
                                                engine::SortingLayer::NameToID("UIWindow"), 9);
        }
    }
}

void GameSceneMono::OnDestroy() {
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) {
        // Handles still at 0 were never filled by Show and are skipped. If Start never ran, the
        // vector is empty and the loop does nothing.
        for (int32_t handle : effect_Scene_Num) {
            if (handle != 0) effects->Close(handle);
        }
    }
    if (started_) Listen(false);
}

// A module without data counts as state 0, the state in which the entries are hidden, so callers
// need no null check of their own.
int GameSceneMono::ModuleState(int moduleId) const {
    auto item = Module::ModuleOpenControl::I().GetModuleData(moduleId);
    return item ? static_cast<int>(item->state) : 0;
}

void GameSceneMono::OpenResponsePlane(const engine::BoxArray*) {
    const bool shown = ModuleState(Module::ModuleOpenConst::plane) != 0;
    if (airportObj) airportObj->SetActive(shown);
    if (planeObj) planeObj->SetActive(shown);
}

// State 0 hides the entry, 1 shows it without the countdown background, and 2 shows both and
// resets the text to "00:00". A state outside 0 to 2 changes nothing.
void GameSceneMono::OpenResponseSell(const engine::BoxArray*) {
    const int state = ModuleState(Module::ModuleOpenConst::Sell);
    if (state < 0 || state > 2) return;
    if (SellObj) SellObj->SetActive(state != 0);
    if (timeBg) timeBg->SetActive(state == 2);
    if (state == 2 && sellLastTime) sellLastTime->SetText("00:00");
}

void GameSceneMono::OpenResponseCarShow(const engine::BoxArray*) {
    if (CarShowObj) CarShowObj->SetActive(ModuleState(Module::ModuleOpenConst::CarShow) != 0);
}

void GameSceneMono::OpenResponseRemoval(const engine::BoxArray*) {
    if (Removal) Removal->SetActive(ModuleState(Module::ModuleOpenConst::Removal) != 0);
}

void GameSceneMono::OpenResponsePort(const engine::BoxArray*) {
    if (PortObj) PortObj->SetActive(ModuleState(Module::ModuleOpenConst::Port) != 0);
}

// The countdown appears only once the remaining time has dropped below SellShowTime. With a limit
// of 60, 59.5 seconds shows "00:59", while exactly 60 clears the text and hides its background.
// Without settings the limit is 0, so a time of zero or more stays hidden.
void GameSceneMono::SetSellLastTime(const engine::BoxArray*) {
    const float t = hooks().sellTime();
    const auto& settings = ConfigMgr::Instance().settingConfig;
    const float limit = settings ? static_cast<float>(settings->SellShowTime) : 0.0f;
    if (t < limit) {
        if (sellLastTime) sellLastTime->SetText(SellCountdownText(t));
        if (timeBg) timeBg->SetActive(true);
    } else {
        if (sellLastTime) sellLastTime->SetText("");
        if (timeBg) timeBg->SetActive(false);
    }
}

void GameSceneMono::RefreshSellRate(const engine::BoxArray*) {
    const float remaining = hooks().sellControlTime();
    if (textSellRate) {
        // The 0.1 threshold matches the one in SellCountdownText, below which time counts as run
        // out.
        textSellRate->gameObject()->SetActive(remaining > 0.1f);
        const int index = hooks().sellColorIndex();
        // The colour index is appended to rateImg, so index 2 asks for "sell_rate2" with the
        // default prefix. The sprite is set even while the badge is hidden.
        GameFrame::UIExtension::SetSprite(textSellRate, rateImg + std::to_string(index), "PublickIcon", false);
    }
    if (rateTxt) rateTxt->SetText(engine::cs::ToString(engine::cs::FormatArg(hooks().sellRate())));
}

void GameSceneMono::PortState(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    bool frozen = false;
    // TryConvert writes to a local first, so a value that cannot be read as bool leaves
    // FreezeEntry as it was.
    if ((*args)[0].TryConvert(frozen)) FreezeEntry = frozen;
}

// Expects the kind of setting, the plane state and, except for triggers, a value. The state's
// enumerator name doubles as the animator parameter name, so renaming a PlaneState entry also
// means renaming the parameter. Messages that are too short or wrongly typed are dropped.
void GameSceneMono::Plane_FlyState(const engine::BoxArray* args) {
    if (!planeAnimator || !args || args->size() < 2) return;
    const auto* kind = (*args)[0].TryGet<AnimatorSetType>();
    const auto* state = (*args)[1].TryGet<PlaneState>();
    if (!kind || !state) return;
    const std::string name = engine::EnumName(*state);
    if (*kind == AnimatorSetType::AnimaTrigger) {
        planeAnimator->SetTrigger(name);
        return;
    }
    // Placed after the trigger branch because a trigger needs just two arguments, while the kinds
    // below read the third.
    if (args->size() < 3) return;
    const engine::Box& value = (*args)[2];
    if (*kind == AnimatorSetType::AnimaFloat) {
        float v = 0;
        if (value.TryConvert(v)) planeAnimator->SetFloat(name, v);
    } else if (*kind == AnimatorSetType::AnimaInt) {
        int v = 0;
        if (value.TryConvert(v)) planeAnimator->SetInteger(name, v);
    } else if (const bool* v = value.TryGet<bool>()) {
        planeAnimator->SetBool(name, *v);
    }
}

// Needs both the effect module and the airport object, which is the parent the effect is attached
// to; if either is missing the message is ignored.
void GameSceneMono::Plane_Fog(const engine::BoxArray*) {
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    if (effects && airportObj) {
        effects->Show(2001, engine::Vector3(0, 0, 0), airportObj->transform(), engine::SortingLayer::NameToID("UIWindow"), 4);
    }
}

void GameSceneMono::SetAirportSorting(int order) { SetAirPortCanvas(order, "UIWindow"); }

// Layer and order are set together, since the order only ranks sprites within one layer. An
// airport without a SpriteRenderer is left alone.
void GameSceneMono::SetAirPortCanvas(int layout, const std::string& sortLayout) {
    if (!airportObj) return;
    if (auto sprite = airportObj->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingLayerName(sortLayout);
        sprite->sortingOrder = layout;
    }
}

// Puts the airport at order 100 and the plane at targetPosZ, keeping the plane's x and y so that
// only its depth changes.
void GameSceneMono::StallLevelUpUIOpen_byPlane(const engine::BoxArray*) {
    SetAirportSorting(100);
    if (planeObj) {
        engine::Vector3 p = planeObj->transform()->localPosition();
        planeObj->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, targetPosZ));
    }
}

// Writes fixed values, order 2 and originalPosZ, instead of remembering the earlier ones, so it
// gives the same result even if the open message never came.
void GameSceneMono::StallLevelUpUIClose_byPlane(const engine::BoxArray*) {
    SetAirportSorting(2);
    if (planeObj) {
        engine::Vector3 p = planeObj->transform()->localPosition();
        planeObj->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, originalPosZ));
    }
}

// Calls made during a running flash are ignored; otherwise two routines would write the same
// sprite's colour in turn.
void GameSceneMono::AriportFlash() {
    if (airportIsFlash) return;
    airportIsFlash = true;
    StartCoroutine(FlashRoutine());
}

engine::Routine GameSceneMono::FlashRoutine() {
    engine::Ref<engine::SpriteRenderer> sprite = airportObj ? airportObj->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
    // Without a sprite the routine still waits one step before clearing the flag. The flag must be
    // cleared on this exit too, or no later flash could start.
    if (!sprite) {
        co_await engine::WaitForSeconds{0.2f};
        airportIsFlash = false;
        co_return;
    }
    // 1.2 / 0.2 gives 6 steps, so i runs from 0 to 5: grey on 0, 2 and 4, white on 1, 3 and 5, for
    // 1.2 seconds in all.
    const float steps = 1.2f / 0.2f;
    for (int i = 0; steps > static_cast<float>(i); ++i) {
        // Tested again on every pass, because the sprite may have gone during the wait.
        if (sprite) sprite->color = i % 2 == 0 ? kGrey : engine::Color::white();
        co_await engine::WaitForSeconds{0.2f};
    }
    if (sprite) sprite->color = engine::Color::white();
    airportIsFlash = false;
}

// The map template names its objects, not methods of this component: each entry's click
// component (and the plane model's) runs its entry here.
void GameSceneMono::WireTaps() {
    engine::Ref<GameSceneMono> self = SelfRef<GameSceneMono>();
    auto wire = [&self](const engine::Ref<engine::GameObject>& target, void (GameSceneMono::*entry)()) {
        auto click = target ? target->GetComponent<GameFrame::ModelClick>() : engine::Ref<GameFrame::ModelClick>();
        if (!click) return;
        // The click fires long after WireTaps has returned, so this lambda copies self and entry
        // instead of referring to the locals.
        click->clickEvent.push_back([self, entry] {
            if (self) (self.operator->()->*entry)();
        });
    };
    wire(SellObj, &GameSceneMono::OpenSell);
    wire(CarShowObj, &GameSceneMono::OpenCarShow);
    wire(PortObj, &GameSceneMono::OpenPort);
    wire(Removal, &GameSceneMono::OpenReBuild);
    // The plane's click component sits on the child "fj_1", not on planeObj, so a model without
    // that child takes no taps.
    if (auto model = planeObj ? planeObj->transform()->Find("fj_1") : engine::Ref<engine::Transform>()) {
        wire(model->gameObject(), &GameSceneMono::ClickPlane);
    }
}

bool GameSceneMono::EntryBlocked(int moduleId) const {
    // FreezeEntry is tested first, so GetShowTips is not called at all while the entries are
    // frozen.
    return FreezeEntry || Module::ModuleOpenControl::GetShowTips(moduleId);
}

void GameSceneMono::OpenSell() {
    if (EntryBlocked(Module::ModuleOpenConst::Sell)) return;
    hooks().guideClickTarget(SellObj);
    MsgDispatcher::SendMessage(sellClick);
    hooks().openSellWindow();
}

// Reached both from a tap and from the "OpenCarShow" scene operation, so the entry check applies
// to either route.
void GameSceneMono::OpenCarShow() {
    if (EntryBlocked(Module::ModuleOpenConst::CarShow)) return;
    hooks().openCarShowWindow();
    MsgDispatcher::SendMessage(carShowClick);
    hooks().guideClickTarget(CarShowObj);
}

void GameSceneMono::OpenPort() {
    if (EntryBlocked(Module::ModuleOpenConst::Port)) return;
    hooks().guideClickTarget(PortObj);
    hooks().showPort();
}

void GameSceneMono::OpenReBuild() {
    if (EntryBlocked(Module::ModuleOpenConst::Removal)) return;
    // An unset hook counts as "not rebuilding"; a rebuild in progress stops the tap before the
    // guide hears of it.
    if (hooks().isInRebuild && hooks().isInRebuild()) return;
    hooks().guideClickTarget(Removal);
    hooks().showRebuildUI();
}

void GameSceneMono::ClickPlane() {
    if (EntryBlocked(Module::ModuleOpenConst::plane)) return;
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    const int windows = ui ? ui->GetWindowNum() : 0;
    // Each window hook is tested before it is called, so an unset one reads as false. Without a UI
    // module the count is 0, which PlaneTapAllowed accepts.
    const bool sellOpen = hooks().sellWindowOpen && hooks().sellWindowOpen();
    const bool sellVisible = hooks().sellWindowVisible && hooks().sellWindowVisible();
    const bool stallOpen = hooks().stallUpdateWindowOpen && hooks().stallUpdateWindowOpen();
    if (PlaneTapAllowed(windows, sellOpen, sellVisible, stallOpen)) MsgDispatcher::SendMessage(GlobalEventType::Plane_Click);
}

// Swaps the four entries for their background objects. The loops hold pointers to the fields, so
// each field is tested for null before use. The plane and airport are not touched.
void GameSceneMono::OpenPortCloseHintPoint() {
    for (auto* o : {&SellObj, &CarShowObj, &PortObj, &Removal}) {
        if (*o) (*o)->SetActive(false);
    }
    for (auto* o : {&SellBgObj, &CarShowBgObj, &PortBgObj, &RemovalBg}) {
        if (*o) (*o)->SetActive(true);
    }
}

void GameSceneMono::ClosePortOpenHintPoint() {
    for (auto* o : {&SellObj, &CarShowObj, &PortObj, &Removal}) {
        if (*o) (*o)->SetActive(true);
    }
    for (auto* o : {&SellBgObj, &CarShowBgObj, &PortBgObj, &RemovalBg}) {
        if (*o) (*o)->SetActive(false);
    }
}

// Prefers the source found in Start and otherwise searches the plane again without storing the
// result. The reference is empty if there is no plane or no source on it.
engine::Ref<engine::AudioSource> GameSceneMono::GetPlaneAudioSource() {
    if (planeAudioSource) return planeAudioSource;
    if (planeObj) return planeObj->GetComponentInChildren<engine::AudioSource>(true);
    return {};
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::GameSceneMono)
