/*
 * Small saved records and the data managers that own them, under two game namespaces. A manager
 * fills its record from local storage in OnInit and writes it back as JSON in OnSave. Both
 * namespaces have a PlayerManager, so the reflected names carry the game's prefix to keep them
 * apart. Including the header is enough to declare the managers to the pool, through a constant
 * initialized at program start.
 */
#pragma once
// Saved models of two games for the pool and helper tests.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"

namespace Proj_pemto {

enum class Rank { Bronze = 0, Silver = 1, Gold = 2 };
REFLECT_ENUM(Rank, "Proj_pemto.Rank", Bronze, Silver, Gold)

struct Stage {
    int32_t level = 1;
    std::vector<int32_t> stars;
    REFLECT_ROOT(Stage, "Proj_pemto.Stage", FIELD(level), FIELD(stars))
};

// Mixes a big integer, 64-bit and floating numbers, an enum, a list of structs, two maps and a
// nested struct, so one round trip through JSON covers many field kinds.
struct PlayerData {
    engine::BigInteger coins;
    int64_t lastLogin = 0;
    float volume = 1.0f;
    double ratio = 0.0;
    bool noAds = false;
    std::string name = "player";
    Rank rank = Rank::Bronze;
    std::vector<Stage> stages;
    std::map<std::string, int32_t> items;
    std::map<int32_t, Stage> byChapter;
    Stage current;
    REFLECT_ROOT(PlayerData, "Proj_pemto.PlayerData", FIELD(coins), FIELD(lastLogin), FIELD(volume),
                 FIELD(ratio), FIELD(noAds), FIELD(name), FIELD(rank), FIELD(stages), FIELD(items),
                 FIELD(byChapter), FIELD(current))
};

class PlayerManager : public GameFrame::DataManagerBase {
public:
    PlayerData data;
    // Counts callbacks, including those whose JSON gives no record; OnRelease does not set it back
    // to zero.
    int applied = 0;
    void OnInit() override { data = LoadLocalRecord<PlayerData>(); }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
    void OnRelease() override { data = {}; }
    void UpdateDataCallBack(const std::string& json) override {
        ++applied;
        // The record is replaced whole or not at all: when ToObject yields nothing, the old data
        // stays.
        if (auto record = GameFrame::Json::ToObject<PlayerData>(json)) data = *record;
    }
    REFLECT(PlayerManager, "Proj_pemto.PlayerManager", GameFrame::DataManagerBase)
};

struct Progress {
    std::vector<std::string> done;
    REFLECT_ROOT(Progress, "Proj_pemto.Progress", FIELD(done))
};

class TaskManager : public GameFrame::DataManagerBase {
public:
    Progress data;
    bool failSave = false;
    void OnInit() override { data = LoadLocalRecord<Progress>(); }
    void OnSave() override {
        // Thrown before SaveLocalData is reached, so a failing save hands over no new text.
        if (failSave) throw std::runtime_error("disk quota");
        SaveLocalData(GameFrame::Json::ToJson(data));
    }
    void OnRelease() override { data = {}; }
    REFLECT(TaskManager, "Proj_pemto.TaskManager", GameFrame::DataManagerBase)
};

class SkinManager : public GameFrame::DataManagerBase {
public:
    Progress data;
    void OnInit() override { data = LoadLocalRecord<Progress>(); }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
    void OnRelease() override { data = {}; }
    REFLECT(SkinManager, "Proj_pemto.SkinManager", GameFrame::DataManagerBase)
};

// An inline variable is one object however many sources include the header, so the declarations
// run once. The && chain stops at the first declaration that returns false.
inline const bool modelsDeclared = GameFrame::DataManagerPool::DeclareModel<PlayerManager>("Proj_pemto") &&
                                   GameFrame::DataManagerPool::DeclareModel<TaskManager>("Proj_pemto") &&
                                   GameFrame::DataManagerPool::DeclareModel<SkinManager>("Proj_pemto");

}  // namespace Proj_pemto

namespace Proj_Gearloft {

class PlayerManager : public GameFrame::DataManagerBase {
public:
    Proj_pemto::Progress data;
    void OnInit() override { data = LoadLocalRecord<Proj_pemto::Progress>(); }
    void OnSave() override { SaveLocalData(GameFrame::Json::ToJson(data)); }
    // Leaves data as it is, unlike the managers above, so the record can still be read after
    // release.
    void OnRelease() override {}
    REFLECT(PlayerManager, "Proj_Gearloft.PlayerManager", GameFrame::DataManagerBase)
};

inline const bool modelsDeclared = GameFrame::DataManagerPool::DeclareModel<PlayerManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft
