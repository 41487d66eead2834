#include "games/pemto/logic/Skin.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto {

using nlohmann::json;

std::string SkinConst::GetSkinName(SkinType type) {
    switch (type) {
        case SkinType::Ball: return "CubeSkin/CubeSkin_{0}/RWM_Cube_{1}";
        case SkinType::Topic: return "MainPlay_Cartoon_{0}";
        case SkinType::Picture: return "Textures/Picture/pic_{0}.png";
        case SkinType::SuperBall: return "SuperBall/RWM_qiu_{0}";
    }
    return {};
}

std::string SkinConst::GetIntStr(int number) {
    return number >= 0 && number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string SkinConst::FormatSkinName(SkinType type, int objType, int index) {
    std::string name = GetSkinName(type);
    auto put = [&](const std::string& slot, const std::string& value) {
        size_t at = name.find(slot);
        if (at != std::string::npos) name.replace(at, slot.size(), value);
    };
    put("{0}", GetIntStr(objType));
    put("{1}", GetIntStr(index));
    return name;
}

std::string SkinManager::ToJson() const {
    json locks = json::array();
    for (const auto& l : userData.skinLocks) {
        locks.push_back({{"id", l.id}, {"lockParam", l.lockParam}, {"isUnlock", l.isUnlock}});
    }
    return json{{"useBallSkinId", userData.useBallSkinId},
                {"useTableSkinId", userData.useTableSkinId},
                {"usePictureSkinId", userData.usePictureSkinId},
                {"useSuperBallId", userData.useSuperBallId},
                {"skinLocks", locks}}
        .dump();
}

bool SkinManager::FromJson(std::string_view text, SkinUserData& out) {
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    SkinUserData d;
    auto readInt = [&](const char* key, int& v) {
        if (auto it = doc.find(key); it != doc.end() && it->is_number_integer()) v = it->get<int>();
    };
    readInt("useBallSkinId", d.useBallSkinId);
    readInt("useTableSkinId", d.useTableSkinId);
    readInt("usePictureSkinId", d.usePictureSkinId);
    readInt("useSuperBallId", d.useSuperBallId);
    if (auto it = doc.find("skinLocks"); it != doc.end() && it->is_array()) {
        for (const auto& l : *it) {
            if (!l.is_object() || !l.contains("id") || !l["id"].is_number_integer()) {
                engine::Log::Error("SkinManager: a stored skin record is malformed; dropped");
                continue;
            }
            SkinLockData s;
            s.id = l["id"].get<int>();
            if (l.contains("lockParam") && l["lockParam"].is_number_integer()) s.lockParam = l["lockParam"].get<int>();
            if (l.contains("isUnlock") && l["isUnlock"].is_boolean()) s.isUnlock = l["isUnlock"].get<bool>();
            d.skinLocks.push_back(s);
        }
    }
    out = std::move(d);
    return true;
}

void SkinManager::InitUserSkin() {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    userData = SkinUserData{};
    userData.useBallSkinId = s.ball_SkinId;
    userData.useTableSkinId = s.table_SkinId;
    userData.usePictureSkinId = s.picture_SkinId;
    userData.useSuperBallId = s.superball_SkinId;
    for (int id : ConfigMgr::Instance().skinOrder) {
        userData.skinLocks.push_back({id, 0, ConfigMgr::Instance().dicSkin[id].isLock == 0});
    }
}

void SkinManager::OnInit() {
    bool loaded = false;
    if (!savePath.empty() && std::filesystem::exists(savePath)) {
        std::ifstream in(savePath, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        loaded = FromJson(ss.str(), userData);
        if (!loaded) engine::Log::Error("SkinManager: stored skins are not readable; starting from the defaults");
    }
    if (!loaded) InitUserSkin();
    playerSkinData.clear();
    for (const auto& l : userData.skinLocks) playerSkinData.emplace(l.id, l);
    for (int id : ConfigMgr::Instance().skinOrder) {
        if (playerSkinData.count(id)) continue;
        SkinLockData l{id, 0, ConfigMgr::Instance().dicSkin[id].isLock == 0};
        playerSkinData[id] = l;
        userData.skinLocks.push_back(l);
    }
}

bool SkinManager::OnSave() {
    for (auto& l : userData.skinLocks) {
        auto it = playerSkinData.find(l.id);
        if (it == playerSkinData.end()) continue;
        l.lockParam = it->second.lockParam;
        l.isUnlock = it->second.isUnlock;
    }
    if (savePath.empty()) return true;
    std::string tmp = savePath + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << ToJson();
        out.flush();
        if (!out) {
            engine::Log::Error("SkinManager: could not write " + tmp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, savePath, ec);
    if (ec) engine::Log::Error("SkinManager: could not store " + savePath + ": " + ec.message());
    return !ec;
}

bool SkinManager::CheckSkinParam(int skinId, const SkinProgress& progress) const {
    auto row = ConfigMgr::Instance().dicSkin.find(skinId);
    if (row == ConfigMgr::Instance().dicSkin.end()) {
        engine::Log::Error("SkinManager: unknown skin " + std::to_string(skinId));
        return false;
    }
    const SkinConfig& c = row->second;
    auto rec = playerSkinData.find(skinId);
    switch (static_cast<UnlockType>(c.unlockType)) {
        case UnlockType::Ad: return rec != playerSkinData.end() && rec->second.lockParam >= c.lockParam;
        case UnlockType::Level: return progress.levelId - 1 >= c.lockParam;
        case UnlockType::TargetId: return progress.maxTargetBallId >= c.lockParam + 1;
        case UnlockType::Nelt:
            return std::find(progress.neltUnlockList.begin(), progress.neltUnlockList.end(), c.lockParam) !=
                   progress.neltUnlockList.end();
        default: return false;
    }
}

}  // namespace Proj_pemto
