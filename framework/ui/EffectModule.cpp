/*
 * Creates effects from table rows and keeps the running ones in a map by UID. Each Show overload
 * fills in defaults and ends in CreateAndTrack, which has MakeEffect look up the row, pick the
 * effect class and parent, and then hooks the effect's completion to drop it from the map.
 * CreateEffect in the header uses MakeEffect alone, so its effects never enter the map and
 * CloseAll does not reach them. SetEffectData has to come before the first Show, since the table
 * is empty after Init.
 */
#include "framework/ui/EffectModule.h"

#include "engine/core/Object.h"
#include "engine/cs/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/effects/EffectRenderer.h"
#include "framework/ui/effects/EffectType.h"
#include "framework/ui/effects/FlyEffect.h"
#include "framework/ui/effects/LineEffect.h"
#include "framework/ui/effects/UIEffect.h"

namespace GameFrame {

namespace {
constexpr const char* kTopLayer = "Top";
}  // namespace

// life_ is the sole lasting owner of this pointer cell. Completion handlers hold it weakly, so
// once the module is destroyed their lock fails and they do nothing.
EffectModule::EffectModule() : life_(std::make_shared<EffectModule*>(this)) {
    EffectRenderer::RegisterType();
}

void EffectModule::Init() {
    effectTable_ = std::make_shared<EffectTable>();
    isInitialized = true;
    CLog::LogFrame("初始化EffectModule完成");
    InvokeInitCompleted();
}

// Live effects are disposed here, not stopped as in CloseAll. The map is emptied before the loop,
// so a completion running meanwhile cannot erase from the container being walked. The table is
// shared with whoever passed it in, so clearing it empties theirs too.
void EffectModule::Shutdown() {
    auto live = std::move(effects_);
    effects_.clear();
    for (auto& [uid, effect] : live) effect->Dispose();
    if (effectTable_) effectTable_->clear();
}

int EffectModule::Show(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime, Parent parent,
                       int sortingLayerId, int sortingOrder) {
    return CreateAndTrack(id, position, rotation, target, flyTime, std::move(parent), sortingLayerId, sortingOrder);
}

int EffectModule::Show(int id, Vector3 position, Vector3 rotation, Parent parent, int sortingLayerId,
                       int sortingOrder) {
    return CreateAndTrack(id, position, rotation, Vector3::zero(), 0.0f, std::move(parent), sortingLayerId,
                          sortingOrder);
}

int EffectModule::Show(int id, Vector3 position, Parent parent, int sortingLayerId, int sortingOrder) {
    return CreateAndTrack(id, position, Vector3::zero(), Vector3::zero(), 0.0f, std::move(parent), sortingLayerId,
                          sortingOrder);
}

// The two -1 values leave layer and order to the effect itself.
int EffectModule::Show(int id, Parent parent) {
    return CreateAndTrack(id, Vector3::zero(), Vector3::zero(), Vector3::zero(), 0.0f, std::move(parent), -1, -1);
}

// Returns null, with the cause logged, when the row is missing or a line effect has no parent. The
// result is not tracked; that is left to the caller.
std::shared_ptr<BaseEffect> EffectModule::MakeEffect(int id, Vector3 position, Vector3 rotation, Vector3 target,
                                                     float flyTime, Parent parent, int sortingLayerId,
                                                     int sortingOrder) {
    auto row = GetEffectDataById(id);
    if (!row) return nullptr;
    std::shared_ptr<BaseEffect> effect;
    switch (static_cast<EffectType>(row->type)) {
        case EffectType::Line: {
            // The parent only gives the start point; the view always goes under the line root.
            if (!parent) {
                CLog::Error("线特效ID[", id, "]缺少起点节点");
                return nullptr;
            }
            // Only the parent's position at this moment is passed on, not the parent, so moving
            // that node later does not reach the effect through here.
            effect = BaseEffect::New<LineEffect>(row, position, rotation, parent->position(), target,
                                                 LineEffectRoot());
            break;
        }
        case EffectType::Fly:
            if (!parent) parent = UIEffectRoot();
            effect = BaseEffect::New<FlyEffect>(row, position, rotation, target, flyTime, parent);
            break;
        case EffectType::Normal:
            if (!parent) parent = UIEffectRoot();
            effect = BaseEffect::New<UIEffect>(row, position, rotation, parent);
            break;
        // Any type number without a case above lands here too and plays as a plain effect under
        // the world root.
        default:
            if (!parent) parent = WorldEffectRoot();
            effect = BaseEffect::New<BaseEffect>(row, position, rotation, parent);
            break;
    }
    // The order decides whether sorting is applied at all: layer 3 with order -1 changes nothing,
    // while layer -1 with order 5 gives "Top" at 5.
    if (sortingOrder != -1) {
        std::string layer = sortingLayerId == -1 ? std::string(kTopLayer) : engine::SortingLayer::IDToName(sortingLayerId);
        effect->SetOrder(layer, sortingOrder);
    }
    return effect;
}

// The UID is returned even for an effect that ended during creation. Get then yields null for it,
// its duration reads 0 and Close does nothing.
int EffectModule::CreateAndTrack(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime,
                                 Parent parent, int sortingLayerId, int sortingOrder) {
    auto effect = MakeEffect(id, position, rotation, target, flyTime, std::move(parent), sortingLayerId, sortingOrder);
    if (!effect) return kNoEffect;
    std::weak_ptr<EffectModule*> life = life_;
    effect->onComplete = [life](const std::shared_ptr<BaseEffect>& ended) {
        if (auto module = life.lock()) (*module)->OnEffectComplete(ended);
    };
    // An effect can end inside its own creation (its view missing and cached); then it is not live.
    if (!effect->isDisposed()) effects_[effect->UID] = effect;
    return effect->UID;
}

void EffectModule::OnEffectComplete(const std::shared_ptr<BaseEffect>& effect) {
    auto it = effects_.find(effect->UID);
    // Comparing the pointer as well as the UID ensures that an ended effect can remove only its
    // own entry.
    if (it != effects_.end() && it->second == effect) effects_.erase(it);
}

std::shared_ptr<BaseEffect> EffectModule::Get(int uid) const {
    auto it = effects_.find(uid);
    return it == effects_.end() ? nullptr : it->second;
}

void EffectModule::Close(int uid) {
    auto it = effects_.find(uid);
    if (it == effects_.end()) return;
    // This copy keeps the effect alive after the erase. Erasing before Stop means a completion
    // fired by Stop finds no entry and leaves the map alone.
    auto effect = it->second;
    effects_.erase(it);
    effect->Stop();
}

// Moving the map out first lets completions, or new Show calls made from them, touch effects_
// without disturbing this loop. Effects added that way stay live.
void EffectModule::CloseAll() {
    auto live = std::move(effects_);
    effects_.clear();
    for (auto& [uid, effect] : live) effect->Stop();
}

// Answers 0 for an effect that is no longer live as well as for one without a config, so 0 does
// not prove a zero-length row.
double EffectModule::GetEffectDuration(int uid) const {
    auto effect = Get(uid);
    return effect && effect->Config ? effect->Config->duration : 0.0;
}

void EffectModule::SetEffectData(std::shared_ptr<EffectTable> table) {
    effectTable_ = std::move(table);
}

std::shared_ptr<EffectData> EffectModule::GetEffectDataById(int id) const {
    if (effectTable_) {
        // An id whose row pointer is null counts as missing and is logged like an unknown one.
        if (auto it = effectTable_->find(id); it != effectTable_->end() && it->second) return it->second;
    }
    CLog::Error(engine::cs::Format("未找到ID[{0}]为的特效", id));
    return nullptr;
}

engine::Ref<engine::Transform> EffectModule::WorldEffectRoot() {
    if (!worldEffectRoot_) {
        worldEffectRoot_ = engine::GameObject::Create("__WorldEffectRoot");
        engine::Object::DontDestroyOnLoad(worldEffectRoot_);
    }
    return worldEffectRoot_->transform();
}

engine::Ref<engine::Transform> EffectModule::UIEffectRoot() {
    if (!uiEffectRoot_) {
        uiEffectRoot_ = engine::GameObject::Create("_UIEffectRoot");
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        if (ui && ui->canvas) uiEffectRoot_->transform()->SetParent(ui->canvas->transform(), false);
    }
    return uiEffectRoot_->transform();
}

engine::Ref<engine::RectTransform> EffectModule::LineEffectRoot() {
    if (!lineEffectRoot_) {
        auto ui = GameFrameEntry::HaveModule<UIModule>();
        auto go = engine::GameObject::CreateUI("_LineEffectRoot");
        if (ui && ui->UIRoot) go->transform()->SetParent(ui->UIRoot, false);
        lineEffectRoot_ = go->transform().As<engine::RectTransform>();
        auto canvas = go->AddComponent<engine::UI::Canvas>();
        // With its own sorting, the line canvas is placed by the layer and order set here instead
        // of by the canvas above it.
        canvas->overrideSorting = true;
        canvas->sortingOrder = 100;
        canvas->SetSortingLayerName(kTopLayer);
    }
    return lineEffectRoot_;
}

engine::Vector2 EffectModule::WorldToRectLocalPoint(const Vector3& point) {
    engine::Vector2 local(0, 0);
    auto root = LineEffectRoot();
    if (!root) return local;
    // Headless the UI camera maps world points of the UI straight to screen pixels.
    engine::Vector2 screen = engine::UI::RectTransformUtility::WorldToScreenPoint(point);
    if (!engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, local)) {
        // A failed conversion may have written to local, so it is reset to give callers a fixed
        // result.
        local = engine::Vector2(0, 0);
    }
    return local;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::EffectModule)
