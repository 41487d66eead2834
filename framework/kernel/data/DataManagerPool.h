#pragma once
// DataManagerPool: the saved models of the running game, created and loaded when the game's
// logic module initialises, in declaration order, saved and released when it shuts down.
//
//   DataManagerPool::DeclareModel<PlayerManager>("Proj_pemto");   // once per model class
//   DataManagerPool::Instance().OnInit();                          // models of AppSetting::MineGameName()
//   auto player = DataManagerPool::Instance().GetModel<PlayerManager>();
//
// An error thrown by one model's operation is logged and the loop goes on with the next model,
// so one broken feature never keeps the others from loading or saving.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

class DataManagerPool {
public:
    using ModelList = std::vector<std::pair<const engine::TypeInfo*, std::shared_ptr<DataManagerBase>>>;

    static DataManagerPool& Instance();
    // Drops the models table (declarations stay: they belong to the code).
    static void ResetForTests();

    // Declares T a saved model of `gameName`; a second declaration of T is ignored. Returns true
    // so it can initialise a static.
    template <class T>
    static bool DeclareModel(const std::string& gameName);

    void OnInit();
    // Null (logged) when T is not a model of the running game or the pool is not initialised.
    template <class T>
    std::shared_ptr<T> GetModel();
    void SaveData(bool writeLocal = true);
    void UpdateData();
    // Writes every model's last save, then releases them.
    void OnRelease();
    // True while OnRelease writes those last saves: the game is going away, so a model that
    // holds a save back for something on screen writes it at once, without asking the game's
    // windows (their hooks are already cleared).
    bool Releasing() const { return releasing_; }
    // Nullopt before the first OnInit.
    const std::optional<ModelList>& Models() const { return models_; }
    void OnServerData(const std::string& dataKey, const std::string& json);
    void SaveModelsToServer(const std::vector<std::string>& dataKeys);
    void UpdateModelsByKey(const std::vector<std::string>& dataKeys);

private:
    struct Declaration {
        const engine::TypeInfo* type;
        std::string gameName;
    };
    static std::vector<Declaration>& Declarations();
    DataManagerBase* FindByKey(const std::string& dataKey);
    template <class F>
    void ForEachModel(const char* what, const F& action);

    std::optional<ModelList> models_;
    bool releasing_ = false;
};

template <class T>
bool DataManagerPool::DeclareModel(const std::string& gameName) {
    static_assert(std::is_base_of_v<DataManagerBase, T>, "a saved model derives from DataManagerBase");
    const engine::TypeInfo* type = &engine::TypeOf<T>();
    for (const Declaration& each : Declarations()) {
        if (each.type == type) return true;
    }
    Declarations().push_back({type, gameName});
    return true;
}

template <class T>
std::shared_ptr<T> DataManagerPool::GetModel() {
    const engine::TypeInfo* type = &engine::TypeOf<T>();
    if (models_) {
        for (const auto& [modelType, model] : *models_) {
            if (modelType == type) return std::static_pointer_cast<T>(model);
        }
    }
    CLog::Error(std::string("未找到[") + std::string(type->FullName()) + "]数据管理器");
    return nullptr;
}

}  // namespace GameFrame
