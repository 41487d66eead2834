/*
 * Takes one effect through loading, placing, playing and ending. Start launches a coroutine that
 * begins the load, waits until the view is placed or the effect disposed, and then calls Play,
 * which shows the view and sets the timer for a positive duration. Local position, active state
 * and sorting requested before the view exists are kept in members and applied later. The
 * coroutines take a shared_ptr to the effect, so it outlives their waits.
 */
#include "framework/ui/effects/BaseEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/resources/assets/AssetbundleModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/effects/EffectRenderer.h"
#include "framework/ui/effects/EffectType.h"

namespace GameFrame {

BaseEffect::BaseEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
                       engine::Ref<engine::Transform> parent)
    : Config(std::move(row)), m_parent(std::move(parent)), m_pos(position), m_rot(rotation) {
    // The lock makes increment and read one step, so effects built on different threads get
    // different numbers. The first is 1; 0 remains for effects built from a parent only.
    std::lock_guard<std::mutex> lock(uidLock_);
    UID = ++uidCounter_;
}

BaseEffect::BaseEffect(engine::Ref<engine::Transform> parent) : m_parent(std::move(parent)) {}

BaseEffect::~BaseEffect() = default;

void BaseEffect::ResetForTests() {
    std::lock_guard<std::mutex> lock(uidLock_);
    uidCounter_ = 0;
}

void BaseEffect::Dispose() {
    // Set even when there is no view yet: a load still running reads it and discards its result.
    m_isDispose = true;
    if (HasEffectObject()) engine::Object::Destroy(effectObject);
}

void BaseEffect::Start() {
    static_cast<void>(StartAsync(shared_from_this()));
}

engine::Task<> BaseEffect::StartAsync(std::shared_ptr<BaseEffect> self) {
    // Must come before Await: it clears m_IsLoad, which starts as true, before its first wait.
    // Otherwise Await would complete at once.
    static_cast<void>(LoadEffectAsync(self));
    co_await self->Await();
    self->Play();
}

engine::Task<> BaseEffect::LoadEffectAsync(std::shared_ptr<BaseEffect> self) {
    self->m_IsLoad = false;
    // A row of type 1 with res "spark" gives "Effect/Fly/spark"; without a row the path is just
    // "Effect/".
    std::string path = "Effect/" + self->getEffectFolder() + (self->Config ? self->Config->res : std::string());
    auto assets = GameFrameEntry::GetModule<AssetbundleModule>();
    engine::Ref<engine::GameObject> view = co_await assets->LoadPrefab(UIModule::ViewAssetPath(path));
    // A failed load (logged by the asset module) leaves the effect loading until it is disposed.
    if (!view) co_return;
    // effectObject was still unset when Dispose ran, so the view has to be destroyed here or it
    // would stay in the scene.
    if (self->m_isDispose) {
        engine::Object::Destroy(view);
        co_return;
    }
    self->effectObject = view;
    auto t = view->transform();
    t->SetParent(self->m_parent, false);
    t->SetLocalPosition(self->m_pos);
    t->SetLocalEulerAngles(self->m_rot);
    self->SetComponent();
    // Set last, so whoever waits for it finds the view placed and sorted.
    self->m_IsLoad = true;
}

engine::Task<> BaseEffect::Await() {
    return AwaitLoaded(shared_from_this());
}

// The test comes before the yield, so a view that is already placed costs no frame.
engine::Task<> BaseEffect::AwaitLoaded(std::shared_ptr<BaseEffect> self) {
    while (!self->IsLoadedOrDisposed()) co_await engine::Yield();
}

void BaseEffect::Finish() {
    // Disposing first means the handler receives an effect that already reports isDisposed.
    Dispose();
    if (onComplete) onComplete(shared_from_this());
}

void BaseEffect::Play() {
    if (!HasEffectObject()) {
        Finish();
        return;
    }
    // Uses the stored state, so SetActive(false) called during the load still hides the view.
    effectObject->SetActive(m_isActive);
    // The time runs from this call, so loading does not count towards it.
    if (Config && Config->duration > 0) static_cast<void>(EndAfter(shared_from_this(), Config->duration));
}

engine::Task<> BaseEffect::EndAfter(std::shared_ptr<BaseEffect> self, double seconds) {
    co_await engine::Delay(static_cast<float>(seconds));
    // An effect stopped during the delay must not report completion.
    if (!self->m_isDispose) self->Finish();
}

void BaseEffect::SetActive(bool active) {
    if (HasEffectObject()) effectObject->SetActive(active);
    m_isActive = active;
}

void BaseEffect::SetPosition(const engine::Vector3& position) {
    m_pos = position;
    if (HasEffectObject()) effectObject->transform()->SetLocalPosition(position);
}

void BaseEffect::SetWorldPosition(const engine::Vector3& position) {
    static_cast<void>(SetWorldPositionAsync(shared_from_this(), position));
}

engine::Task<> BaseEffect::SetWorldPositionAsync(std::shared_ptr<BaseEffect> self, engine::Vector3 position) {
    // m_pos is local to the parent and cannot hold a world position, so the request itself waits
    // for the view.
    while (!self->HasEffectObject()) {
        if (self->m_isDispose) co_return;
        co_await engine::Yield();
    }
    self->effectObject->transform()->SetPosition(position);
}

void BaseEffect::SetOrder(const std::string& layerName, int order) {
    m_sortingOrder = order;
    m_sortingLayer = layerName;
    if (!HasEffectObject()) {
        // Layer and order are already stored; the flag tells SetComponent to apply them once the
        // view is there.
        m_orderPending = true;
        return;
    }
    for (auto& renderer : effectObject->GetComponentsInChildren<EffectRenderer>(false)) {
        renderer->sortingLayerName = m_sortingLayer;
        renderer->sortingOrder = m_sortingOrder;
    }
    for (auto& canvas : effectObject->GetComponentsInChildren<engine::UI::Canvas>(false)) {
        // Offsets apply to the order the canvas was made with, so a second request replaces the first.
        auto base = canvasBaseOrders_.try_emplace(canvas.get(), canvas->sortingOrder).first->second;
        canvas->SetSortingLayerName(m_sortingLayer);
        // A canvas made with order 3 gets 8 for order 5, and a later request for 2 gives 5, not
        // 10.
        canvas->sortingOrder = base + m_sortingOrder;
    }
    m_orderPending = false;
}

void BaseEffect::SetComponent() {
    if (!HasEffectObject()) return;
    // -1 stands for no order requested: the effect then goes one above the nearest canvas, so a
    // canvas at 10 gives 11.
    if (m_sortingOrder == -1) {
        if (const engine::UI::Canvas* canvas = engine::UI::Canvas::NearestFor(*effectObject)) {
            m_sortingLayer = canvas->sortingLayerName();
            m_sortingOrder = canvas->sortingOrder + 1;
        }
        SetOrder(m_sortingLayer, m_sortingOrder);
    } else if (m_orderPending) {
        SetOrder(m_sortingLayer, m_sortingOrder);
    }
}

std::string BaseEffect::getEffectFolder() const {
    // A missing row maps to -1, which matches no case and, like an unlisted type, yields the empty
    // folder.
    switch (static_cast<EffectType>(Config ? Config->type : -1)) {
        case EffectType::Normal: return "UI/";
        case EffectType::Fly: return "Fly/";
        case EffectType::Line: return "Line/";
        case EffectType::Scene: return "Scene/";
    }
    return "";
}

}  // namespace GameFrame
