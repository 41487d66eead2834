/*
 * Runs the supply plane on the factory map: its saved early-phase flag and pending reward, the tap
 * on its model, and the controller that owns the flight state machine. A Rebuild message makes the
 * controller look up the plane in the current map, drop the old machine and start a new one in the
 * ready state, unless the plane module is locked. A module response starts or stops the machine by
 * the same lock rule. The states read the controller's fields, such as paths and speeds, so those
 * are filled before the machine starts.
 */
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/world/PlaneControl.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/resources/json/Json.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/UIModule.h"
#include "framework/kernel/core/Utils.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/world/plane/PlaneStates.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;

// Saved model.

void PlaneManager::OnInit() {
    // Without a settings row the timing fields keep their defaults of 0.
    if (auto settings = ConfigMgr::Instance().settingConfig) {
        T0 = static_cast<float>(settings->planeT0);
        T2 = static_cast<float>(settings->planeT2);
        T3 = static_cast<float>(settings->planeT3);
        planePoolP = static_cast<float>(settings->planePoolP);
    }
    const std::string text = ReadLocalData();
    // No saved text leaves the flag at its default of true, so a new player starts in the early
    // phase.
    if (!text.empty()) {
        // "True" / "False" as written; anything else ends the early phase.
        isFirstXUnlock = text == "True" || text == "true";
        if (!isFirstXUnlock && text != "False" && text != "false") {
            // Kept aside (the helper logs the error), never echoed: it is the player's save.
            GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        }
    }
}

// Writes the same two words that OnInit accepts; any other text would be treated as a corrupt save
// there.
void PlaneManager::OnSave() { SaveLocalData(isFirstXUnlock ? "True" : "False"); }

void PlaneManager::SetT() {
    // The cast drops the fraction: with T0 = 30 and T2 = 10.7, extra is 10 and T falls between 30
    // and 40. A T2 below 1 gives no spread, so T is T0.
    const int32_t extra = T2 >= 1 ? static_cast<int32_t>(T2) : 0;
    T = T0 + static_cast<float>(GameFrame::RandomHelper::Random(0, extra));
}

// Overwrites a reward still pending without granting it; only GetReward pays one out.
std::shared_ptr<PlaneData> PlaneManager::SetData(int32_t itemID, const std::string& param) {
    data = std::make_shared<PlaneData>(itemID, param);
    return data;
}

void PlaneManager::GetReward() {
    if (!data) return;
    const auto pending = data;
    // The record is cleared before the item is added, so a call that comes back here during
    // AddItem finds nothing to grant a second time. The local pointer keeps the record alive
    // meanwhile.
    data.reset();
    ItemsControl::I().AddItem(pending->itemId(), engine::Box(pending->param()));
}

// State names.

std::string EnumHelper::GetDescription(PlaneState value) {
    const std::string name = engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : name;
}

std::string EnumHelper::GetDescription(const PlaneState* value) {
    if (!value) throw std::invalid_argument("value");
    return GetDescription(*value);
}

// Tap.

void PlaneModelClick::MouseDown() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    const bool levelUp = ui && ui->GetUI("StallUpdateUI");
    const bool guide = ui && ui->GetUI("GuideUI");
    if (!PressCounts(levelUp, guide, GameFrame::Utils::IsClickOnUI())) return;
    // Runs over a copy, since an action may add or remove click handlers and would otherwise upset
    // the loop.
    std::vector<engine::Action<>> actions = clickEvent;
    for (const auto& action : actions) {
        if (action) action();
    }
}

// Controller.

PlaneControl::Hooks& PlaneControl::hooks() {
    static Hooks h;
    return h;
}

void PlaneControl::OnInit() {
    planeMgr = GameFrame::DataManagerPool::Instance().GetModel<PlaneManager>();
    if (planeMgr) planeMgr->SetT();
    showGuide = false;
    const auto settings = ConfigMgr::Instance().settingConfig;
    // The setting counts ten-thousandths of a second: 15000 gives 1.5, which the states use as a
    // tween length in seconds.
    propellerSpeedChangeTime = settings ? static_cast<float>(settings->PlanePropellerChangeTime) / 10000.0f : 0.0f;
    FirstXStallUnLock = settings ? settings->FirstXStallUnLock : 0;
    // These three pairs of key and handler must match the removals in OnDispose, or a message
    // could reach a disposed controller.
    MsgDispatcher::AddEventListener(GlobalEventType::Module_Open, MsgDispatcher::EventHandler(this, &PlaneControl::StallUnLock));
    MsgDispatcher::AddEventListener(GlobalEventType::Rebuild, MsgDispatcher::EventHandler(this, &PlaneControl::InitData));
    MsgDispatcher::AddEventListener(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, kModule),
                                    MsgDispatcher::EventHandler(this, &PlaneControl::Module_OpenResponse));
}

void PlaneControl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::Module_Open, MsgDispatcher::EventHandler(this, &PlaneControl::StallUnLock));
    MsgDispatcher::RemoveEventListener(GlobalEventType::Rebuild, MsgDispatcher::EventHandler(this, &PlaneControl::InitData));
    MsgDispatcher::RemoveEventListener(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, kModule),
                                       MsgDispatcher::EventHandler(this, &PlaneControl::Module_OpenResponse));
    // The machine has this controller as its owner, so it goes first.
    DestroyFsm();
    GearloftControl::OnDispose();
}

void PlaneControl::InitData(const engine::BoxArray*) {
    // The order matters: InitModel ends by destroying the old machine, and CreateFsm does nothing
    // while one exists.
    InitModel();
    CreateFsm();
}

engine::Ref<engine::GameObject> PlaneControl::FindMapRoot() {
    // The map model under the factory scene is the child that holds the plane.
    auto factory = engine::GameObject::Find("GameScene");
    if (!factory) return {};
    // Looks in the scene object itself first, then in its direct children; a plane nested deeper
    // is not found. The child returned becomes the root for the Airport and Plane lookups.
    if (factory->transform()->Find("Plane/fj_1")) return factory;
    for (int i = 0; i < factory->transform()->childCount(); ++i) {
        auto child = factory->transform()->GetChild(i);
        if (child && child->Find("Plane/fj_1")) return child->gameObject();
    }
    return {};
}

engine::Ref<engine::GameObject> PlaneControl::Airport() const {
    auto found = mapRoot_ ? mapRoot_->transform()->Find("Airport") : engine::Ref<engine::Transform>();
    return found ? found->gameObject() : engine::Ref<engine::GameObject>();
}

engine::Ref<engine::AudioSource> PlaneControl::PlaneAudioSource() const {
    auto plane = mapRoot_ ? mapRoot_->transform()->Find("Plane") : engine::Ref<engine::Transform>();
    return plane ? plane->gameObject()->GetComponentInChildren<engine::AudioSource>(true) : engine::Ref<engine::AudioSource>();
}

void PlaneControl::AriPortHeight(int32_t order, const std::string& layer) const {
    if (auto airport = Airport()) {
        if (auto sprite = airport->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSortingLayerName(layer);
            sprite->sortingOrder = order;
        }
    }
}

bool PlaneControl::IsInPort() const { return hooks().isInPort(); }

void PlaneControl::InitModel() {
    engine::Ref<engine::GameObject> scene = FindMapRoot();
    mapRoot_ = scene;
    // References and paths are cleared first, so a map without a plane leaves none of the former
    // map's objects behind. The start index and the speeds change only when a MovePath is found.
    Plane = {};
    collider = {};
    propellerAnim = {};
    moveInPath.clear();
    moveOutPath.clear();
    if (scene) {
        if (auto model = scene->transform()->Find("Plane/fj_1")) {
            Plane = model->gameObject();
            collider = Plane->GetComponent<engine::BoxCollider>();
            propellerAnim = Plane->GetComponentInChildren<engine::Animator>(true);
        }
        if (auto root = scene->transform()->Find("Plane")) {
            if (auto path = root->gameObject()->GetComponent<MovePath>()) {
                // Local positions are copied and empty entries skipped, so the flights do not
                // depend on the way point objects afterwards.
                for (const auto& t : path->moveInPath) if (t) moveInPath.push_back(t->localPosition());
                for (const auto& t : path->moveOutPath) if (t) moveOutPath.push_back(t->localPosition());
                startIndex = path->startFog;
                inSpeed = path->inSpeed;
                outSpeed = path->outSpeed;
            }
        }
    }
    if (!Plane) GameFrame::CLog::Error("PlaneControl: 场景中没有飞机 Plane/fj_1");
    DestroyFsm();
}

void PlaneControl::CreateFsm() {
    auto item = Module::ModuleOpenControl::I().GetModuleData(kModule);
    // No machine is made for a locked module; Module_OpenResponse calls here again once the
    // module's state may have changed.
    if (!item || item->state == Module::ModuleState::Lock) return;
    auto fsms = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>();
    if (!fsms) return;
    // A machine already running is kept, with its state and timers.
    if (fsms->HasFsm<IPlane>(kFsmName)) return;
    m_Fsm = fsms->CreateFsm<IPlane>(kFsmName, this,
                                    {std::make_shared<PlaneReadyState>(), std::make_shared<PlaneMoveInState>(),
                                     std::make_shared<PlaneIdleState>(), std::make_shared<PlaneMoveOutState>()});
    m_Fsm->Start<PlaneReadyState>();
}

void PlaneControl::DestroyFsm() {
    // Drops the own handle before the manager destroys the machine by name. Calling this with no
    // machine does nothing.
    m_Fsm.reset();
    if (auto fsms = GameFrame::GameFrameEntry::HaveModule<GameFrame::FsmManager>()) {
        if (fsms->HasFsm<IPlane>(kFsmName)) fsms->DestroyFsm<IPlane>(kFsmName);
    }
}

// Puts the plane at the same parking place as the ready state, for the time when no machine moves
// it.
void PlaneControl::ParkPlane() {
    if (!Plane) return;
    Plane->transform()->SetLocalPosition(kParkPos);
    Plane->transform()->SetLocalEulerAngles(engine::Vector3(15.975f, -150.1f, 23.426f));
}

void PlaneControl::Module_OpenResponse(const engine::BoxArray*) {
    auto item = Module::ModuleOpenControl::I().GetModuleData(kModule);
    if (item && item->state != Module::ModuleState::Lock) {
        // A plane in flight keeps flying.
        CreateFsm();
        return;
    }
    DestroyFsm();
    ParkPlane();
}

void PlaneControl::StallUnLock(const engine::BoxArray*) {
    const int32_t open = GearloftHooks::openStallNum();
    // Ends the early phase once and saves at once. With a threshold of 4, three open stalls change
    // nothing and the fourth clears the flag; later messages stop at the flag check.
    if (open >= FirstXStallUnLock && planeMgr && planeMgr->GetFirstXUnlock()) {
        planeMgr->SetFirstXUnlock(false);
        planeMgr->OnSave();
    }
}

void PlaneControl::ShowGuide(bool show) {
    showGuide = show;
    if (Plane) {
        auto t = Plane->transform();
        if (show) {
            // Showing stores the position and brings the plane to z = -6; hiding puts the stored
            // position back, so a hide belongs after a show.
            orignalPos = t->localPosition();
            t->SetLocalPosition(engine::Vector3(orignalPos.x, orignalPos.y, -6.0f));
        } else {
            t->SetLocalPosition(orignalPos);
        }
        if (auto click = Plane->GetComponent<GameFrame::ModelClick>()) click->needCheck = !show;
    }
    // The airport sprite moves with the plane: order 3 on "Top" during the guide, order 2 on
    // "UIWindow" after it.
    AriPortHeight(show ? 3 : 2, show ? "Top" : "UIWindow");
}

GameFrame::FsmState<IPlane>* PlaneControl::fsmState() const {
    // A machine destroyed elsewhere may still be held here, hence the second check before its
    // state is read.
    return m_Fsm && !m_Fsm->IsDestroyed() ? m_Fsm->CurrentState() : nullptr;
}

}  // namespace Proj_Gearloft
