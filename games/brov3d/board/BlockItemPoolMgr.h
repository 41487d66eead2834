#pragma once
// BlockItemPoolMgr: the tile views kept for reuse across boards, and three small timed pools of
// effects (elimination burst, combo banner, answer tail), each effect going back after its time.
// Objects destroyed meanwhile (their parent went with a window) are dropped, never handed out.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace GameFrame {
class ResourcesInfo;
}

namespace Proj_Brov3D {

class BlockItem;

class BlockItemPoolMgr : public GameFrame::ControlBase<BlockItemPoolMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    engine::Ref<BlockItem> SpawnBlockItem(int layer);
    void UnSpawnBlockItem(const engine::Ref<BlockItem>& item);
    void UnspawnBlockItems(const std::vector<engine::Ref<BlockItem>>& list);
    engine::Ref<engine::GameObject> SpawnEliminate(const engine::Ref<engine::Transform>& parent,
                                                   const engine::Vector3& position);
    engine::Ref<engine::GameObject> SpawnCombo(const engine::Ref<engine::Transform>& parent,
                                               const engine::Vector3& position);
    engine::Ref<engine::GameObject> SpawnAnswerTailEffect(const engine::Ref<engine::Transform>& parent,
                                                          const engine::Vector3& position);
    void UnSpawnEliminateEffect(const engine::Ref<engine::GameObject>& effect);
    void UnSpawnComboEffect(const engine::Ref<engine::GameObject>& effect);
    void UnSpawnAnswerTailEffect(const engine::Ref<engine::GameObject>& effect);
    void EliminateDispose();
    void ComboDispose();
    void AnswerTailDispose();

    std::deque<engine::Ref<BlockItem>> BlockItemsPool;
    std::vector<engine::Ref<engine::GameObject>> AnswerTailEffectcPool;
    std::string AnswerTailPath = "Effect/UI/brov3D_Effect_AnswerTail";
    engine::Ref<engine::GameObject> AnswerTailObj;
    float unSpwanAnswerTailTime = 2;
    std::vector<engine::Ref<engine::GameObject>> EliminateEffetcPool;
    std::string effectPath = "Effect/UI/brov3D_Effect_Eliminate";
    engine::Ref<engine::GameObject> eliminateObj;
    float unSpwanTime = 1;
    std::vector<engine::Ref<engine::GameObject>> ComboEffectPool;
    std::string comboPath = "Effect/UI/brov3D_Effect_Combo";
    engine::Ref<engine::GameObject> ComboObj;
    float comboUnSpawnTime = 0.8f;
    engine::Ref<engine::GameObject> comboTemp;
    // Effects handed out and not yet back.
    int effectsOut = 0;

private:
    enum class Kind { Eliminate, Combo, AnswerTail };
    engine::Ref<engine::GameObject> SpawnEffect(Kind kind, const engine::Ref<engine::Transform>& parent,
                                                const engine::Vector3& position);
    void ReturnEffect(Kind kind, const engine::Ref<engine::GameObject>& effect);
    std::vector<engine::Ref<engine::GameObject>>& PoolOf(Kind kind);
    engine::Ref<engine::GameObject>& TemplateOf(Kind kind);
    void LoadTemplate(Kind kind, const std::string& path);
    bool activeUpdate_ = false;
};

// MyPoolManager: a pool of templates by name, loaded from a name-to-path table (empty here).
class MyPoolManager : public GameFrame::ControlBase<MyPoolManager>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
    // Loads every template of NamePathDic, then waits until all have arrived (at once when the
    // table is empty).
    engine::Routine InitPoolManager();
    void LoadAfter(const std::shared_ptr<GameFrame::ResourcesInfo>& info);
    engine::Ref<engine::GameObject> SpawnPooledObject(const std::string& nameKey, bool active);
    void UnSpawnPooledObject(const std::string& nameKey, const engine::Ref<engine::GameObject>& go,
                             bool removeParent);
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> PoolDic;
    std::map<std::string, engine::Ref<engine::GameObject>> LoadDic;
    std::map<std::string, std::string> NamePathDic;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
