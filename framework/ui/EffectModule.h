#pragma once
// EffectModule: the effect module (priority 20). A game hands it its effect table once; Show
// then plays an effect by row id and answers its UID, with which the live effect can be fetched,
// its duration asked or the effect closed. Live effects leave the table when they end by
// themselves. Rows of type Normal and Fly go under "_UIEffectRoot" (below the window canvas),
// Line under "_LineEffectRoot" (below the UI root), others under "__WorldEffectRoot", unless a
// parent is given.
//
//   auto fx = GameFrameEntry::GetModule<EffectModule>();
//   fx->SetEffectData(table);
//   int uid = fx->Show(1001, Vector3(0, 50, 0), parent);
//   fx->Close(uid);
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/effects/BaseEffect.h"
#include "framework/ui/effects/EffectData.h"

namespace GameFrame {

class EffectModule : public GameFrameModule {
public:
    using Vector3 = engine::Vector3;
    using Parent = engine::Ref<engine::Transform>;

    // What Show answers when no effect could be made (the cause is logged).
    static constexpr int kNoEffect = -1;

    EffectModule();

    int Priority() const override { return ModulePriority::EffectModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override;

    // sortingLayerId -1 means the layer "Top"; sortingOrder -1 leaves the sorting to the effect.
    int Show(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime = 1.3f, Parent parent = {},
             int sortingLayerId = -1, int sortingOrder = -1);
    int Show(int id, Vector3 position, Vector3 rotation, Parent parent = {}, int sortingLayerId = -1,
             int sortingOrder = -1);
    int Show(int id, Vector3 position, Parent parent = {}, int sortingLayerId = -1, int sortingOrder = -1);
    int Show(int id, Parent parent = {});

    // An untracked effect, ended by its owner; none (logged) when the row is missing or the
    // effect made for the row is no T.
    template <class T>
    std::shared_ptr<T> CreateEffect(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime,
                                    Parent parent = {}, int sortingLayerId = -1, int sortingOrder = -1) {
        auto effect = MakeEffect(id, position, rotation, target, flyTime, std::move(parent), sortingLayerId, sortingOrder);
        if (!effect) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(effect);
        if (!typed) {
            CLog::Error("特效ID[", id, "]的类型与请求的类型不符");
            effect->Stop();
        }
        return typed;
    }
    template <class T>
    std::shared_ptr<T> CreateEffect(int id, Parent parent = {}) {
        return CreateEffect<T>(id, Vector3::zero(), Vector3::zero(), Vector3::zero(), 0.0f, std::move(parent));
    }

    std::shared_ptr<BaseEffect> Get(int uid) const;
    void Close(int uid);
    void CloseAll();
    double GetEffectDuration(int uid) const;
    // Keeps the table itself: later changes to it are seen.
    void SetEffectData(std::shared_ptr<EffectTable> table);
    std::shared_ptr<EffectData> GetEffectDataById(int id) const;
    // The world point in the line root's local space as the UI camera sees it; (0, 0) without
    // a window module to hold the line root.
    engine::Vector2 WorldToRectLocalPoint(const Vector3& point);

    const std::map<int, std::shared_ptr<BaseEffect>>& LiveEffects() const { return effects_; }

    REFLECT(EffectModule, "GameFrame.EffectModule", GameFrameModule)

private:
    std::shared_ptr<BaseEffect> MakeEffect(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime,
                                           Parent parent, int sortingLayerId, int sortingOrder);
    int CreateAndTrack(int id, Vector3 position, Vector3 rotation, Vector3 target, float flyTime, Parent parent,
                       int sortingLayerId, int sortingOrder);
    void OnEffectComplete(const std::shared_ptr<BaseEffect>& effect);
    engine::Ref<engine::Transform> WorldEffectRoot();
    engine::Ref<engine::Transform> UIEffectRoot();
    engine::Ref<engine::RectTransform> LineEffectRoot();

    std::map<int, std::shared_ptr<BaseEffect>> effects_;
    std::shared_ptr<EffectTable> effectTable_;
    engine::Ref<engine::GameObject> worldEffectRoot_;
    engine::Ref<engine::GameObject> uiEffectRoot_;
    engine::Ref<engine::RectTransform> lineEffectRoot_;
    // Effects may end after the module is gone; their completions check this first.
    std::shared_ptr<EffectModule*> life_;
};

}  // namespace GameFrame
