#pragma once
// BaseEffect: the live instance of one effect row. It loads the row's view from
// "Effect/" + folder of the type + res, places it under a parent at a local position and
// rotation, applies a sorting layer and order to what draws in it, shows it and, for a positive
// duration, ends itself after that much game time, telling its owner through onComplete.
// This class is the world effect; UIEffect, FlyEffect and LineEffect derive from it.
//
//   auto fx = BaseEffect::New<BaseEffect>(row, Vector3(0, 1, 0), Vector3::zero(), parent);
//   fx->onComplete = [](const std::shared_ptr<BaseEffect>& e) { ... };   // ended by itself
//   fx->Stop();                                                         // no onComplete
//
// Effects are made only through New: the waits of an effect keep it alive until they end.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/effects/EffectData.h"

namespace GameFrame {

class BaseEffect : public std::enable_shared_from_this<BaseEffect> {
public:
    using CompleteHandler = std::function<void(const std::shared_ptr<BaseEffect>&)>;

    BaseEffect(std::shared_ptr<EffectData> row, engine::Vector3 position, engine::Vector3 rotation,
               engine::Ref<engine::Transform> parent);
    // Takes the parent only: no UID, no row, nothing started.
    explicit BaseEffect(engine::Ref<engine::Transform> parent);
    virtual ~BaseEffect();
    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;

    // Makes the effect and starts it: the view begins loading at once, and with a cached view
    // the effect is placed (and playing) when this returns.
    template <class T, class... Args>
    static std::shared_ptr<T> New(Args&&... args) {
        auto effect = std::make_shared<T>(std::forward<Args>(args)...);
        effect->Start();
        return effect;
    }

    virtual void Dispose();
    // Loads the view, waits until it is placed (or the effect disposed), then plays.
    virtual void Start();
    virtual void Play();
    // Completes once the view is placed or the effect disposed, tested once per frame.
    virtual engine::Task<> Await();
    // Applies the sorting once the view has been placed.
    virtual void SetComponent();

    void Stop() { Dispose(); }
    void SetActive(bool active);
    void SetPosition(const engine::Vector3& position);
    // Waits, a frame at a time, for the view, then sets its world position; a disposal ends the wait.
    void SetWorldPosition(const engine::Vector3& position);
    // Layer name and order for every renderer of the view; canvases in it add order to their own.
    void SetOrder(const std::string& layerName, int order);
    std::string getEffectFolder() const;

    bool isDisposed() const { return m_isDispose; }
    bool isLoaded() const { return m_IsLoad; }

    // Back to a run's first UID (1) for the next effect.
    static void ResetForTests();

    int UID = 0;
    std::shared_ptr<EffectData> Config;
    engine::Ref<engine::GameObject> effectObject;
    CompleteHandler onComplete;

protected:
    bool HasEffectObject() const { return static_cast<bool>(effectObject); }
    // Dispose, then onComplete: the end of an effect by itself.
    void Finish();

    engine::Ref<engine::Transform> m_parent;
    engine::Vector3 m_pos;
    engine::Vector3 m_rot;
    bool m_isActive = true;
    bool m_IsLoad = true;
    bool m_isDispose = false;

private:
    static engine::Task<> StartAsync(std::shared_ptr<BaseEffect> self);
    static engine::Task<> LoadEffectAsync(std::shared_ptr<BaseEffect> self);
    static engine::Task<> AwaitLoaded(std::shared_ptr<BaseEffect> self);
    static engine::Task<> EndAfter(std::shared_ptr<BaseEffect> self, double seconds);
    static engine::Task<> SetWorldPositionAsync(std::shared_ptr<BaseEffect> self, engine::Vector3 position);
    bool IsLoadedOrDisposed() const { return m_IsLoad || m_isDispose; }

    int m_sortingOrder = -1;
    std::string m_sortingLayer;
    bool m_orderPending = false;
    // Sorting order of each canvas of the view before the effect first sorted it.
    std::map<const engine::UI::Canvas*, int> canvasBaseOrders_;

    static inline int uidCounter_ = 0;
    static inline std::mutex uidLock_;
};

}  // namespace GameFrame
