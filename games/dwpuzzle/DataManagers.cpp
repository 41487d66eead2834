#include "games/dwpuzzle/DataManagers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "engine/cs/Parse.h"
#include "engine/cs/Strings.h"
#include "framework/resources/json/JsonData.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeHelper.h"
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

// The framework's load path of a saved model (DataManagerBase::ReadLocalRecord), answering
// "no record" apart from an empty one, since a new record of this game takes table values. A
// text that does not parse is moved aside and reads as none; one read only in part (cut short,
// values of the wrong type) gives what it holds and is kept aside before it is next saved.
template <class R>
std::optional<R> ReadRecord(GameFrame::DataManagerBase& model, std::string* textOut = nullptr) {
    if (!textOut) return model.ReadLocalRecord<R>();
    // The file is read once: the caller keeps the text it was read from.
    *textOut = model.ReadLocalData();
    return model.ReadLocalRecord<R>(*textOut);
}

// A saved value outside what the game can use: logged with its field and file, replaced by
// the neutral value, and the file kept aside before it is next saved.
template <class T, class N>
void Refuse(GameFrame::DataManagerBase& model, const char* field, T& value, N neutral) {
    std::ostringstream text;
    text << "DwPuzzle: 存档数值超出范围 " << model.DataKey() << ".txt " << field << "=" << value << "，已改为 " << neutral;
    CLog::Error(text.str());
    GameFrame::DataManagerHelper::MarkUncleanLocalData(model.DataKey(), std::string("holds ") + field + " out of range");
    value = static_cast<T>(neutral);
}

}  // namespace

void LevelManager::OnInit() {
    std::string text;
    std::optional<LevelSaveData> record = ReadRecord<LevelSaveData>(*this, &text);
    // The save is enciphered on disk: its plain text is not written to the log, only its size.
    CLog::LogByColor(engine::Color::green(), "读到的关卡数据:" + std::to_string(text.size()) + " bytes");
    if (!record) {
        saveData = LevelSaveData{};
        saveData.coinNum = ConfigMgr::Instance().Setting().initCoinNum;
    } else {
        saveData = *record;
        CLog::LogByColor(engine::Color::green(), "关卡数据类不为null:", saveData.CurLevelIndex);
        if (saveData.CurLevelIndex < 1) Refuse(*this, "CurLevelIndex", saveData.CurLevelIndex, 1);
        if (saveData.CurLevelIndex > MaxLevelIndex) Refuse(*this, "CurLevelIndex", saveData.CurLevelIndex, MaxLevelIndex);
        GameFrame::DataManagerHelper::CheckSavedCount(DataKey(), "coinNum", saveData.coinNum);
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
        Refuse(*this, "curChallengeLevelIndex", levelData.curChallengeLevelIndex, 0);
    }
    if (levelData.dayOfYear < 0 || levelData.dayOfYear > 366) Refuse(*this, "dayOfYear", levelData.dayOfYear, 0);
    // A full date yyyymmdd, or 0 for a record from before dates were kept. One the calendar does
    // not have, before any launch or after today is counted from today: no new day's levels for it.
    if (levelData.lastDate != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedDate(DataKey(), "lastDate", levelData.lastDate,
                                                      ChallengeLevelControl::TodayDateKey())) {
        levelData.lastDate = ChallengeLevelControl::TodayDateKey();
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
        if (skinData.curUseBgSkinId < 1 || skinData.curUseBgSkinId > setting.bgskinNum) {
            Refuse(*this, "curUseBgSkinId", skinData.curUseBgSkinId, setting.defaultBgSkinIndex);
        }
        if (skinData.curUseCupSkinId < 1 || skinData.curUseCupSkinId > setting.cupSkinNum) {
            Refuse(*this, "curUseCupSkinId", skinData.curUseCupSkinId, setting.defaultCupSkinIndex);
        }
    }
    // Owned skins are 100 + background number and 200 + cup number; anything else is dropped.
    std::vector<int> owned;
    bool dropped = false;
    for (int id : ExtesionMethod::Str_ToList(skinData.alreadyUnLockSkinInfo, "_")) {
        const bool bg = id > 100 && id <= 100 + setting.bgskinNum;
        const bool cup = id > 200 && id <= 200 + setting.cupSkinNum;
        if (bg || cup) {
            owned.push_back(id);
        } else {
            dropped = true;
        }
    }
    if (dropped) {
        std::string kept = skinData.alreadyUnLockSkinInfo;
        Refuse(*this, "alreadyUnLockSkinInfo", kept, ExtesionMethod::ListToStrBy_(owned, "_"));
    }
    SkinControl::I().unlockSkinIds = owned;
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
    const int cooldown = std::max(0, ConfigMgr::Instance().Setting().skinUI_adCD);
    if (data.curTimeDown < 0 || data.curTimeDown > cooldown) Refuse(*this, "curTimeDown", data.curTimeDown, 0);
    // A time stamp before any launch or after now measures no cool-down time away: read as 0,
    // the stamp of no time away.
    const int64_t now = GameFrame::TimeHelper::ToTimestamp(engine::cs::DateTime::FromTicks(engine::Time::NowTicks()));
    if (data.lastTimestamp != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "lastTimestamp", data.lastTimestamp, now)) {
        data.lastTimestamp = 0;
    }
    if (!std::isfinite(data.curSpecTimeDown) || data.curSpecTimeDown < 0 || data.curSpecTimeDown > cooldown) {
        Refuse(*this, "curSpecTimeDown", data.curSpecTimeDown, 0);
    }
}

void SkinUIManager::OnSave() { SaveLocalData(Json::ToJson(data)); }

void GuideManager::OnInit() {
    // A flag that is neither true nor false is a field that did not fit: the reader keeps the
    // file aside before the next save.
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
