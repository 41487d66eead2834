/*
 * Recycles tile views, timed board effects and named prefabs, so that they are instantiated only
 * when no idle copy is left. BlockItemPoolMgr queues returned tiles and keeps one template and one
 * pool for each effect kind; an effect spawned here goes back to its pool through a delayed call.
 * MyPoolManager does the same by name, but its InitPoolManager must have loaded a name before that
 * name can be spawned. Pooled objects can be destroyed from outside while they wait, so the spawn
 * paths drop dead entries before reusing one.
 */
#include "games/brov3d/board/BlockItemPoolMgr.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/ResourcesInfo.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "games/brov3d/board/ArrExtesion.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/Brov3D_GameUI.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;

namespace {

// A Ref can be non-null while the engine object behind it is already destroyed, so both are
// tested.
bool Alive(const engine::Ref<engine::GameObject>& go) {
    return go && !go->IsDestroyed();
}

// A plain stand-in when the effect template has not loaded: the board never waits for art.
engine::Ref<engine::GameObject> MakeFallback(const std::string& name, bool withText) {
    auto go = engine::GameObject::CreateUI(name);
    auto image = go->AddComponent<engine::UI::Image>();
    // Effects are drawn over the board and must not catch clicks meant for the tiles.
    image->raycastTarget = false;
    if (withText) {
        auto label = engine::GameObject::CreateUI("Txt_Combo", go->transform());
        auto text = label->AddComponent<engine::UI::Text>();
        text->raycastTarget = false;
    }
    // This object serves as a template and stays hidden; SpawnEffect activates the copies made
    // from it.
    go->SetActive(false);
    engine::Object::DontDestroyOnLoad(go);
    return go;
}

}  // namespace

void BlockItemPoolMgr::OnInit() {
    LoadTemplate(Kind::Eliminate, effectPath);
    LoadTemplate(Kind::Combo, comboPath);
    LoadTemplate(Kind::AnswerTail, AnswerTailPath);
}

void BlockItemPoolMgr::LoadTemplate(Kind kind, const std::string& path) {
    auto resources = GameFrame::GameFrameEntry::HaveModule<GameFrame::ResourcesModule>();
    if (!resources) return;
    // Loading may finish after the manager is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<BlockItemPoolMgr> weak = Shared();
    resources->LoadPrefab(path, [weak, kind](std::shared_ptr<GameFrame::ResourcesInfo> info) {
        auto self = weak.lock();
        if (!self || !info) return;
        auto go = info->Instantiate();
        if (!go) return;
        go->SetActive(false);
        engine::Object::DontDestroyOnLoad(go);
        // TemplateOf returns a reference, so this assignment sets the member that later spawns
        // copy from.
        self->TemplateOf(kind) = go;
    });
}

// Takes the tile at the front of the queue, or asks the game window for a new one. The result is
// null when the queue is empty and there is no window or it creates nothing, so callers must check
// it.
engine::Ref<BlockItem> BlockItemPoolMgr::SpawnBlockItem(int layer) {
    auto ui = Brov3D_GameUI::Find();
    // Views whose object went with an earlier window are of no use any more.
    while (!BlockItemsPool.empty() && (!BlockItemsPool.front() || BlockItemsPool.front()->IsDestroyed())) {
        BlockItemsPool.pop_front();
    }
    if (BlockItemsPool.empty()) {
        if (!ui) return {};
        auto item = ui->CreateMapBlockItem(layer);
        if (!item) return {};
        auto block = item->GetBlock();
        // The link from block to view is set once at creation; a recycled tile still has it.
        block->ItemScr = item;
        block->InitBlockData();
        return item;
    }
    // The loop above stops at the first live tile, so the front is usable here. Dead entries
    // further back are dropped when they reach the front.
    auto item = BlockItemsPool.front();
    BlockItemsPool.pop_front();
    auto block = item->GetBlock();
    // The holder is moved rather than the tile, so the tile keeps its place inside it. Passing
    // false keeps the holder's local position and scale under the new layer.
    if (ui && block->mNode_Parent) block->mNode_Parent->SetParent(ui->GetLayerTransform(layer), false);
    block->InitBlockData();
    return item;
}

void BlockItemPoolMgr::UnSpawnBlockItem(const engine::Ref<BlockItem>& item) {
    if (!item || item->IsDestroyed()) return;
    // A tile queued twice would be handed out to two places on the board at once.
    if (std::find(BlockItemsPool.begin(), BlockItemsPool.end(), item) != BlockItemsPool.end()) return;
    if (auto block = item->GetBlock()) block->UnSpawnBlock();
    BlockItemsPool.push_back(item);
}

void BlockItemPoolMgr::UnspawnBlockItems(const std::vector<engine::Ref<BlockItem>>& list) {
    // Null, destroyed and already queued entries may be in the list; UnSpawnBlockItem skips them.
    for (const auto& item : list) UnSpawnBlockItem(item);
}

// Returns the member itself, so callers change the real pool. The default branch serves
// AnswerTail, so a newly added kind needs its own case here and in TemplateOf.
std::vector<engine::Ref<engine::GameObject>>& BlockItemPoolMgr::PoolOf(Kind kind) {
    switch (kind) {
        case Kind::Eliminate:
            return EliminateEffetcPool;
        case Kind::Combo:
            return ComboEffectPool;
        default:
            return AnswerTailEffectcPool;
    }
}

engine::Ref<engine::GameObject>& BlockItemPoolMgr::TemplateOf(Kind kind) {
    switch (kind) {
        case Kind::Eliminate:
            return eliminateObj;
        case Kind::Combo:
            return ComboObj;
        default:
            return AnswerTailObj;
    }
}

// Takes an idle effect or copies the template, places and shows it, then schedules its return. The
// caller need not give it back.
engine::Ref<engine::GameObject> BlockItemPoolMgr::SpawnEffect(Kind kind,
                                                              const engine::Ref<engine::Transform>& parent,
                                                              const engine::Vector3& position) {
    auto& pool = PoolOf(kind);
    pool.erase(std::remove_if(pool.begin(), pool.end(), [](const auto& go) { return !Alive(go); }),
               pool.end());
    engine::Ref<engine::GameObject> effect;
    if (pool.empty()) {
        auto& tmpl = TemplateOf(kind);
        if (!Alive(tmpl)) {
            tmpl = MakeFallback(kind == Kind::Eliminate ? "brov3D_Effect_Eliminate"
                                : kind == Kind::Combo   ? "brov3D_Effect_Combo"
                                                        : "brov3D_Effect_AnswerTail",
                                kind == Kind::Combo);
        }
        effect = engine::GameObject::Instantiate(tmpl, parent, false);
    } else {
        effect = pool.front();
        pool.erase(pool.begin());
        // Eliminate and combo effects stay under the parent they already have; an answer-tail
        // effect always moves to the caller's parent.
        if (kind == Kind::AnswerTail || !effect->transform()->parent())
            effect->transform()->SetParent(parent, false);
    }
    effect->transform()->SetLocalPosition(position);
    if (kind == Kind::AnswerTail) {
        // The size follows the parent's x scale: a parent at 0.5 gives 0.6, and no parent gives
        // 1.2. It is applied to the first child, not to the effect's root.
        float s = parent ? parent->localScale().x * 1.2f : 1.2f;
        if (effect->transform()->childCount() > 0)
            effect->transform()->GetChild(0)->SetLocalScale(engine::Vector3(s, s, s));
    } else {
        effect->transform()->SetLocalScale(engine::Vector3::one());
    }
    // Shown only after placing and scaling, so a reused effect does not appear at its previous
    // spot.
    effect->SetActive(true);
    if (kind == Kind::Combo) {
        if (Alive(comboTemp) && comboTemp->activeSelf()) {
            comboTemp->SetActive(false);
        } else {
            comboTemp = effect;
        }
    }
    ++effectsOut;
    const float time = kind == Kind::Eliminate ? unSpwanTime
                       : kind == Kind::Combo   ? comboUnSpawnTime
                                               : unSpwanAnswerTailTime;
    // The timer holds the manager weakly but the effect by Ref, so ReturnEffect can still ask
    // whether the effect was destroyed meanwhile.
    std::weak_ptr<BlockItemPoolMgr> weak = Shared();
    engine::Tween::DelayedCall(time, [weak, kind, effect] {
        if (auto self = weak.lock()) self->ReturnEffect(kind, effect);
    });
    return effect;
}

void BlockItemPoolMgr::ReturnEffect(Kind kind, const engine::Ref<engine::GameObject>& effect) {
    // Counted down before the liveness test, so an effect destroyed while playing still balances
    // the increment in SpawnEffect.
    --effectsOut;
    if (!Alive(effect)) return;
    effect->SetActive(false);
    PoolOf(kind).push_back(effect);
}

engine::Ref<engine::GameObject> BlockItemPoolMgr::SpawnEliminate(const engine::Ref<engine::Transform>& parent,
                                                                 const engine::Vector3& position) {
    return SpawnEffect(Kind::Eliminate, parent, position);
}

engine::Ref<engine::GameObject> BlockItemPoolMgr::SpawnCombo(const engine::Ref<engine::Transform>& parent,
                                                             const engine::Vector3& position) {
    return SpawnEffect(Kind::Combo, parent, position);
}

engine::Ref<engine::GameObject> BlockItemPoolMgr::SpawnAnswerTailEffect(
    const engine::Ref<engine::Transform>& parent, const engine::Vector3& position) {
    return SpawnEffect(Kind::AnswerTail, parent, position);
}

void BlockItemPoolMgr::UnSpawnEliminateEffect(const engine::Ref<engine::GameObject>& effect) {
    if (Alive(effect)) {
        effect->SetActive(false);
        EliminateEffetcPool.push_back(effect);
    }
}

void BlockItemPoolMgr::UnSpawnComboEffect(const engine::Ref<engine::GameObject>& effect) {
    if (Alive(effect)) {
        effect->SetActive(false);
        ComboEffectPool.push_back(effect);
    }
}

void BlockItemPoolMgr::UnSpawnAnswerTailEffect(const engine::Ref<engine::GameObject>& effect) {
    if (Alive(effect)) {
        effect->SetActive(false);
        AnswerTailEffectcPool.push_back(effect);
    }
}

void BlockItemPoolMgr::EliminateDispose() {
    // The template was marked to survive scene loads, so it has to be destroyed explicitly.
    if (Alive(eliminateObj)) engine::Object::Destroy(eliminateObj);
}
void BlockItemPoolMgr::ComboDispose() {
    if (Alive(ComboObj)) engine::Object::Destroy(ComboObj);
}
void BlockItemPoolMgr::AnswerTailDispose() {
    if (Alive(AnswerTailObj)) engine::Object::Destroy(AnswerTailObj);
}

void BlockItemPoolMgr::OnDispose() {
    QueueExtension::Dispose(BlockItemsPool);
    EliminateDispose();
    ComboDispose();
    AnswerTailDispose();
    // Comes last because the steps above still use this object's members.
    ClearInstance();
}

engine::Routine MyPoolManager::InitPoolManager() {
    auto resources = GameFrame::GameFrameEntry::HaveModule<GameFrame::ResourcesModule>();
    if (resources) {
        for (const auto& [name, path] : NamePathDic) {
            // The callback receives only the load info, so the name travels with the request as
            // argument 0, where LoadAfter reads it.
            resources->LoadPrefab(
                path, [this](std::shared_ptr<GameFrame::ResourcesInfo> info) { LoadAfter(info); },
                engine::BoxArray{name});
        }
    }
    // Without the resources module nothing was requested, so the target is 0 and the wait ends at
    // once. Otherwise, with three entries in NamePathDic, it ends when LoadDic holds three names.
    const size_t wanted = resources ? NamePathDic.size() : 0;
    engine::WaitUntil loaded{[this, wanted] { return LoadDic.size() >= wanted; }};
    co_await loaded;
}

void MyPoolManager::LoadAfter(const std::shared_ptr<GameFrame::ResourcesInfo>& info) {
    if (!info) return;
    const std::string* name = info->GetArg<std::string>(0);
    if (!name) return;
    auto go = info->Instantiate();
    if (!go) return;
    go->SetActive(false);
    engine::Object::DontDestroyOnLoad(go);
    LoadDic[*name] = go;
    // SpawnPooledObject needs the name in both maps, so an empty pool is registered together with
    // the template.
    PoolDic[*name] = {};
}

// Gives out an idle object or a new copy of the template. A name that was not loaded is logged and
// yields null.
engine::Ref<engine::GameObject> MyPoolManager::SpawnPooledObject(const std::string& nameKey, bool active) {
    auto pool = PoolDic.find(nameKey);
    auto tmpl = LoadDic.find(nameKey);
    if (pool == PoolDic.end() || tmpl == LoadDic.end()) {
        CLog::LogByColor(Color::yellow(), "创建:对象池未初始化该对象:", nameKey);
        return {};
    }
    auto& list = pool->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& go) { return !Alive(go); }),
               list.end());
    engine::Ref<engine::GameObject> go;
    if (!list.empty()) {
        go = list.front();
        list.erase(list.begin());
    } else {
        go = engine::GameObject::Instantiate(tmpl->second);
        // The copy is named after its pool key, whatever name Instantiate gave it.
        go->SetName(nameKey);
    }
    // Passing false lets the caller set the object up before showing it.
    go->SetActive(active);
    return go;
}

void MyPoolManager::UnSpawnPooledObject(const std::string& nameKey, const engine::Ref<engine::GameObject>& go,
                                        bool removeParent) {
    if (!Alive(go)) return;
    // Hiding and detaching come before the pool lookup, so an object with an unknown name still
    // leaves the screen, though it is not stored.
    go->SetActive(false);
    if (removeParent) go->transform()->SetParent(nullptr);
    auto pool = PoolDic.find(nameKey);
    if (pool == PoolDic.end()) {
        CLog::LogByColor(Color::yellow(), "回收:对象池未初始化该对象:", nameKey);
        return;
    }
    // Duplicates are not filtered here, so the caller must return an object once per spawn.
    pool->second.push_back(go);
}

}  // namespace Proj_Brov3D
