/*
 * Creates the running game's models from the declarations and drives them through load, save,
 * refresh and release. OnInit fills models_; later operations walk that table with ForEachModel or
 * pick one model by its data key with FindByKey. Until the first OnInit the table is nullopt, so
 * walks do nothing and lookups find nothing. A model's writeLocal flag changes just around one
 * OnSave call and then goes back to true.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/data/DataManagerPool.h"

#include <exception>

#include "framework/kernel/core/AppSetting.h"
#include "framework/resources/files/FileManager.h"

namespace GameFrame {

namespace {

// ResetForTests empties this slot, so the next Instance() call builds a new pool whose models_ is
// nullopt; a reference kept from before then dangles.
std::unique_ptr<DataManagerPool>& Slot() {
    static std::unique_ptr<DataManagerPool> pool;
    return pool;
}

void LogFailure(const char* what, const std::string& dataKey, const char* reason) {
    CLog::Error(std::string("DataManagerPool.") + std::string(what) + ": model [" + std::string(dataKey) +
                "] failed: " + std::string(reason));
}

}  // namespace

DataManagerPool& DataManagerPool::Instance() {
    std::unique_ptr<DataManagerPool>& slot = Slot();
    if (!slot) slot = std::make_unique<DataManagerPool>();
    return *slot;
}

void DataManagerPool::ResetForTests() {
    Slot().reset();
}

// A local static, so a DeclareModel run from another file's static initialiser finds the vector
// constructed whatever the initialisation order.
std::vector<DataManagerPool::Declaration>& DataManagerPool::Declarations() {
    static std::vector<Declaration> declarations;
    return declarations;
}

template <class F>
void DataManagerPool::ForEachModel(const char* what, const F& action) {
    if (!models_) return;
    // A copy, so a model that touches the pool from its callback cannot break the walk.
    const ModelList models = *models_;
    // The copied shared_ptrs keep each model alive to the end of the walk, even if a callback
    // empties the table; a model added meanwhile is not visited.
    for (const auto& [type, model] : models) {
        try {
            action(*model);
        } catch (const std::exception& error) {
            LogFailure(what, std::string(type->Name()), error.what());
        } catch (...) {
            LogFailure(what, std::string(type->Name()), "unknown error");
        }
    }
}

void DataManagerPool::OnInit() {
    // Saves a kill interrupted were finished once, at the app's start (UserDataPrefs), before any
    // model reads its file: a journal kept after a failed write must not be replayed over the
    // newer saves made since.
    models_.emplace();
    const std::string& game = AppSetting::MineGameName();
    for (const Declaration& declaration : Declarations()) {
        if (declaration.gameName != game) continue;
        std::shared_ptr<DataManagerBase> model = declaration.type->CreateAs<DataManagerBase>();
        if (!model) {
            CLog::Error(std::string("DataManagerPool.OnInit: [") + std::string(declaration.type->FullName()) +
                        "] cannot be created");
            continue;
        }
        try {
            // The model joins the table after its own OnInit, so from there GetModel finds just
            // the models declared earlier: order declarations by dependency. A model that throws a
            // std::exception is logged and still added below.
            model->OnInit();
        } catch (const std::exception& error) {
            LogFailure("OnInit", model->DataKey(), error.what());
        }
        // Keeps one entry per type: a type already present has its model swapped in place and
        // keeps its position in the walk.
        bool replaced = false;
        for (auto& entry : *models_) {
            if (entry.first == declaration.type) {
                entry.second = model;
                replaced = true;
            }
        }
        if (!replaced) models_->emplace_back(declaration.type, std::move(model));
    }
    CLog::LogFrame("初始化DataManagerPool完成");
}

void DataManagerPool::SaveData(bool writeLocal) {
    ForEachModel("SaveData", [&](DataManagerBase& model) {
        model.writeLocal = writeLocal;
        try {
            model.OnSave();
        } catch (...) {
            // Put back before rethrowing, or the next direct OnSave of this model would see the
            // value of this failed call.
            model.writeLocal = true;
            throw;
        }
        model.writeLocal = true;
    });
}

void DataManagerPool::UpdateData() {
    ForEachModel("UpdateData", [](DataManagerBase& model) { model.UpdataData(true); });
}

void DataManagerPool::OnRelease() {
    // Set before the save, since a model may ask Releasing() from its OnSave. The save pass ends
    // before the first model is released, so one model's save can still use another.
    releasing_ = true;
    SaveData(true);
    ForEachModel("OnRelease", [](DataManagerBase& model) { model.OnRelease(); });
    if (models_) models_->clear();
    releasing_ = false;
}

DataManagerBase* DataManagerPool::FindByKey(const std::string& dataKey) {
    if (!models_) return nullptr;
    for (const auto& entry : *models_) {
        if (entry.second->DataKey() == dataKey) return entry.second.get();
    }
    return nullptr;
}

void DataManagerPool::OnServerData(const std::string& dataKey, const std::string& json) {
    CLog::LogFrame(std::string("接收到服务器回传数据Key[") + std::string(dataKey) + "] Info[" +
                   std::to_string(json.size()) + " bytes]");
    // Each model with this key gets the answer, where FindByKey stops at the first match.
    ForEachModel("OnServerData", [&](DataManagerBase& model) {
        if (model.DataKey() == dataKey) model.ApplyServerData(json);
    });
}

void DataManagerPool::SaveModelsToServer(const std::vector<std::string>& dataKeys) {
    for (const std::string& key : dataKeys) {
        DataManagerBase* model = FindByKey(key);
        if (!model) continue;
        CLog::Warning(std::string("Login:账号数据同步 ------需要上传数据[") + std::string(key) + "]");
        model->writeLocal = false;
        try {
            model->OnSave();
        } catch (const std::exception& error) {
            LogFailure("SaveModelsToServer", key, error.what());
        }
        model->writeLocal = true;
    }
}

void DataManagerPool::UpdateModelsByKey(const std::vector<std::string>& dataKeys) {
    for (const std::string& key : dataKeys) {
        DataManagerBase* model = FindByKey(key);
        if (!model) continue;
        CLog::Warning(std::string("Login:账号数据同步 ------需要更新数据[") + std::string(key) + "]");
        try {
            model->UpdataData(true);
        } catch (const std::exception& error) {
            LogFailure("UpdateModelsByKey", key, error.what());
        }
    }
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::DataManagerPool::ResetForTests)
