#include "games/brov3d/game/ConfigMgr.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "framework/kernel/log/CLog.h"

namespace Proj_Brov3D {

namespace {

std::unique_ptr<ConfigMgr>& Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

int Int(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return 0;
    return it->get<int>();
}

std::string Text(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::vector<int> Ints(const nlohmann::json& row, const char* key) {
    std::vector<int> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number()) out.push_back(v.get<int>());
    }
    return out;
}

}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    if (!Slot()) Slot() = std::make_unique<ConfigMgr>();
    return *Slot();
}

void ConfigMgr::ResetForTests() {
    Slot().reset();
}

const std::vector<std::string>& ConfigMgr::TableNames() {
    static const std::vector<std::string> names{
        "SettingConfig", "PropsConfig", "LevelItemTypeAConfig", "LevelDifficultyConfig",
        "GuideConfig",   "SkinConfig",  "SkinArrConfig"};
    return names;
}

bool ConfigMgr::LoadTable(const std::string& tableName, const std::string& jsonText) {
    nlohmann::json rows = nlohmann::json::parse(jsonText, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        GameFrame::CLog::Error("配置表解析失败:", tableName);
        return false;
    }
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        if (tableName == "SettingConfig") {
            SettingConfig s;
            s.id = Int(row, "id");
            s.ComboNum = Int(row, "ComboNum");
            s.ComboTimer = Int(row, "ComboTimer");
            s.BattleReadyCountDown = Int(row, "BattleReadyCountDown");
            s.BattlePerComboReward = Int(row, "BattlePerComboReward");
            s.BattleComboRewardMax = Int(row, "BattleComboRewardMax");
            settingConfig = s;
        } else if (tableName == "PropsConfig") {
            PropsConfig p;
            p.id = Int(row, "id");
            p.PropName = Text(row, "PropName");
            p.PropDesc = Text(row, "PropDesc");
            p.PropPrice = Int(row, "PropPrice");
            p.BuyCount = Int(row, "BuyCount");
            p.DefaultCount = Int(row, "DefaultCount");
            p.PropAtals = Text(row, "PropAtals");
            p.PropSpriteName = Text(row, "PropSpriteName");
            p.GuideId = Int(row, "GuideId");
            dicProps[p.id] = p;
        } else if (tableName == "LevelItemTypeAConfig") {
            LevelItemTypeAConfig l;
            l.id = Int(row, "id");
            l.modelID = Int(row, "modelID");
            l.SkinArrNum = Int(row, "SkinArrNum");
            l.SkinTypeNum = Int(row, "SkinTypeNum");
            l.DifficultyId = Int(row, "DifficultyId");
            l.LevelTime = Ints(row, "LevelTime");
            l.QuickModeTypeNum = Int(row, "QuickModeTypeNum");
            l.QuickModeDiffId = Int(row, "QuickModeDiffId");
            l.BattleModeTypeNum = Int(row, "BattleModeTypeNum");
            l.BattleModeDiffId = Int(row, "BattleModeDiffId");
            dicLevelItemTypeA[l.id] = l;
        } else if (tableName == "LevelDifficultyConfig") {
            LevelDifficultyConfig d;
            d.id = Int(row, "id");
            d.FillGroupNum = Int(row, "FillGroupNum");
            d.FailNumSubDif = Int(row, "FailNumSubDif");
            d.SubDifId = Int(row, "SubDifId");
            d.EliminateRewardTime = Int(row, "EliminateRewardTime");
            d.ComboRewardTime = Int(row, "ComboRewardTime");
            d.LayerRate = Int(row, "LayerRate");
            d.AdjacentRate = Int(row, "AdjacentRate");
            d.FoldRate = Int(row, "FoldRate");
            d.SameColorRate = Int(row, "SameColorRate");
            dicLevelDifficulty[d.id] = d;
        } else if (tableName == "GuideConfig") {
            GuideConfig g;
            g.GuideId = Int(row, "GuideId");
            g.GuideType = Int(row, "GuideType");
            g.GuideValueType = Int(row, "GuideValueType");
            g.GuideValue = Int(row, "GuideValue");
            g.GuideTip = Text(row, "GuideTip");
            dicGuide[g.GuideId] = g;
        } else if (tableName == "SkinConfig") {
            SkinConfig s;
            s.id = Int(row, "id");
            s.SkinName = Text(row, "SkinName");
            s.TypeNum = Int(row, "TypeNum");
            s.SkinAtlas = Text(row, "SkinAtlas");
            dicSkin[s.id] = s;
        } else if (tableName == "SkinArrConfig") {
            SkinArrConfig s;
            s.id = Int(row, "id");
            auto it = row.find("SkinArr");
            if (it != row.end() && it->is_array()) {
                for (const auto& set : *it) {
                    std::vector<int> one;
                    if (set.is_array()) {
                        for (const auto& v : set) {
                            if (v.is_number()) one.push_back(v.get<int>());
                        }
                    }
                    s.SkinArr.push_back(one);
                }
            }
            dicSkinArr[s.id] = s;
        } else {
            GameFrame::CLog::Error("未知配置表:", tableName);
            return false;
        }
    }
    return true;
}

bool ConfigMgr::LoadAll(const std::function<std::optional<std::string>(const std::string&)>& read) {
    bool ok = true;
    for (const std::string& name : TableNames()) {
        std::optional<std::string> text = read(name);
        if (!text) {
            GameFrame::CLog::Error("配置表不存在:", name);
            ok = false;
            continue;
        }
        ok = LoadTable(name, *text) && ok;
    }
    return ok;
}

}  // namespace Proj_Brov3D
