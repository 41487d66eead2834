#include "games/dwpuzzle/DataManagers.h"

#include "engine/cs/Parse.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/json/Json.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::Json;

namespace {

// The stored record, or nullopt when there is none; a text that does not parse is kept aside
// (logged) and reads as none, so the next save cannot destroy it silently.
template <class R>
std::optional<R> ReadRecord(GameFrame::DataManagerBase& model, std::string* textOut = nullptr) {
    std::string text = model.ReadLocalData();
    if (textOut) *textOut = text;
    if (text.empty()) return std::nullopt;
    std::optional<R> record = Json::ToObject<R>(text);
    if (!record) {
        CLog::Error("DwPuzzle: 存档解析失败，已另存并使用新存档：" + model.DataKey());
        GameFrame::DataManagerHelper::KeepCorruptLocalData(model.DataKey(), "does not parse");
    }
    return record;
}

}  // namespace

void LevelManager::OnInit() {
    std::string text;
    std::optional<LevelSaveData> record = ReadRecord<LevelSaveData>(*this, &text);
    CLog::LogByColor(engine::Color::green(), "读到的关卡数据:" + text);
    if (!record) {
        saveData = LevelSaveData{};
        saveData.coinNum = ConfigMgr::Instance().Setting().initCoinNum;
    } else {
        saveData = *record;
        CLog::LogByColor(engine::Color::green(), "关卡数据类不为null:", saveData.CurLevelIndex);
    }
    RefreshChallengeLevels();
}

void LevelManager::RefreshChallengeLevels() {
    auto& keys = LevelControl::I().challengeLevelSaveIndexs;
    keys.clear();
    const std::string& text = saveData.challengeLevelIndexs;
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        size_t end = text.find('_', start);
        if (end == std::string::npos) break;  // the piece after the last "_" is not a key
        std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            int32_t value = 0;
            engine::cs::TryParseInt(piece, value);
            keys.push_back(value);
        }
        start = end + 1;
    }
    // Restores the texts of the keys, so a save keeps them until the day's rows are handed out.
    LevelControl::I().challengeLevelIndexs.clear();
}

void LevelManager::OnSave() {
    saveData.challengeLevelIndexs = LevelControl::I().challengeLevelIndexs;
    SaveLocalData(Json::ToJson(saveData));
}

void ChallengeLevelManager::OnInit() {
    std::optional<ChallengeLevelData> record = ReadRecord<ChallengeLevelData>(*this);
    if (!record) {
        levelData = ChallengeLevelData{};
        levelData.curChallengeLevelIndex = 0;
        ChallengeLevelControl::StampToday(levelData);
        return;
    }
    levelData = *record;
    if (levelData.curChallengeLevelIndex < 0 || levelData.curChallengeLevelIndex > 3) {
        CLog::Error("DwPuzzle: 挑战进度超出范围，重置为第一档：", levelData.curChallengeLevelIndex);
        levelData.curChallengeLevelIndex = 0;
    }
}

void ChallengeLevelManager::OnSave() { SaveLocalData(Json::ToJson(levelData)); }

void SkinManager::OnInit() {
    std::optional<SkinData> record = ReadRecord<SkinData>(*this);
    const auto& setting = ConfigMgr::Instance().Setting();
    if (!record) {
        skinData = SkinData{};
        skinData.curUseBgSkinId = setting.defaultBgSkinIndex;
        skinData.curUseCupSkinId = setting.defaultCupSkinIndex;
        skinData.alreadyUnLockSkinInfo = std::to_string(100 + setting.defaultBgSkinIndex) + "_" +
                                         std::to_string(200 + setting.defaultCupSkinIndex);
    } else {
        skinData = *record;
    }
    SkinControl::I().unlockSkinIds = ExtesionMethod::Str_ToList(skinData.alreadyUnLockSkinInfo, "_");
}

void SkinManager::OnSave() {
    const auto& ids = SkinControl::I().unlockSkinIds;
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "_" : "") + std::to_string(ids[i]);
    skinData.alreadyUnLockSkinInfo = text;
    SaveLocalData(Json::ToJson(skinData));
}

void SkinUIManager::OnInit() {
    std::optional<SkinUIData> record = ReadRecord<SkinUIData>(*this);
    data = record ? *record : SkinUIData{};
    if (data.curTimeDown < 0) data.curTimeDown = 0;
}

void SkinUIManager::OnSave() { SaveLocalData(Json::ToJson(data)); }

void GuideManager::OnInit() {
    std::optional<GuideData> record = ReadRecord<GuideData>(*this);
    guideData = record ? *record : GuideData{};
}

void GuideManager::OnSave() { SaveLocalData(Json::ToJson(guideData)); }

void DeclareDataModels() {
    GameFrame::DataManagerPool::DeclareModel<LevelManager>("DwPuzzle");
    GameFrame::DataManagerPool::DeclareModel<ChallengeLevelManager>("DwPuzzle");
    GameFrame::DataManagerPool::DeclareModel<SkinManager>("DwPuzzle");
    GameFrame::DataManagerPool::DeclareModel<SkinUIManager>("DwPuzzle");
    GameFrame::DataManagerPool::DeclareModel<GuideManager>("DwPuzzle");
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::LevelManager)
REFLECT_DEFINE(::DwPuzzle::ChallengeLevelManager)
REFLECT_DEFINE(::DwPuzzle::SkinManager)
REFLECT_DEFINE(::DwPuzzle::SkinUIManager)
REFLECT_DEFINE(::DwPuzzle::GuideManager)
