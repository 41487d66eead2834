/*
 * Loads the game's configuration tables from one resource bundle and passes the rows on to the
 * play logic and the video buttons. The bundle must be set first, then Initialize reads the
 * tables, and InitChanelData then swaps in the variant tables for the chosen modes and pushes the
 * result onward. The play logic has its own ConfigMgr, so a table changed here reaches it only
 * when copied there. Lookups return null for an unknown id.
 */
#include "games/pemto/root/GameConfig.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::Config {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {

// Held inside a function so that it exists at the first use from any other static, and as a
// pointer so that Reset can destroy the tables.
std::unique_ptr<GameConfig>& Slot() {
    static std::unique_ptr<GameConfig> instance;
    return instance;
}

// The dictionary keeps ownership: the pointer is good while the row stays in its table, so don't
// hold it across Reset or a table replacement.
template <class T>
const T* Find(const Dict<T>& dict, int id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : it->second.get();
}

// The text of one table of the bundle, "[]" (logged) when it is missing.
std::string TableText(const char* name) {
    // No bundle gives an empty table without a log entry, unlike a missing asset; Initialize has
    // already refused to run in that case.
    if (!ConfigRead::configRes) return "[]";
    auto asset = ConfigRead::configRes->LoadAsset<engine::TextAsset>(name);
    if (!asset) {
        CLog::Error(std::string("配置文件不存在") + name);
        // An empty JSON array lets the loader that receives it run as for a table without rows.
        return "[]";
    }
    return asset->text();
}

// A clip time the player's int fields can hold: finite, not negative, below 2^31 seconds.
bool FitsClipTime(float t) { return std::isfinite(t) && t >= 0 && t < 2147483648.0f; }

}  // namespace

// Start and end times go on to integer fields of the audio player: a time they cannot hold is
// logged and read as 0 (the whole clip), the rest of the row kept.
void GameConfig::CheckSoundTimes() {
    for (auto& [id, row] : dicAudio) {
        // Pairing each name with a pointer lets one loop check both fields and repair them in
        // place. A StartTime of -1 or NaN becomes 0, while 12.7 is kept.
        for (auto [name, value] : {std::pair<const char*, float*>{"StartTime", &row->StartTime}, {"EndTime", &row->EndTime}}) {
            if (FitsClipTime(*value)) continue;
            CLog::Error("AudioConfig: row " + std::to_string(id) + " " + name + " " + std::to_string(*value) +
                        " is no clip time; read as 0");
            *value = 0;
        }
    }
}

// Created on first use. After Reset the next call makes a new object whose tables have to be
// loaded again, and references from earlier calls are no longer valid.
GameConfig& GameConfig::Instance() {
    if (!Slot()) Slot() = std::make_unique<GameConfig>();
    return *Slot();
}

void GameConfig::Reset() { Slot().reset(); }

void GameConfig::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo) {
    // Once the tables are read a new bundle is ignored, so the two sets of tables cannot come from
    // different bundles.
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(resourcesInfo);
}

void GameConfig::Initialize() {
    if (IsInitialize) return;
    if (!ConfigRead::configRes) {
        CLog::Error("ResourcesInfo为NULL");
        // IsInitialize stays unset here, so the call can be repeated once a bundle has been set.
        return;
    }
    ConfigRead::readConfig<BallTaskConfig>(dicBallTask);
    ConfigRead::readConfig<LevelConfig>(dicLevel);
    ConfigRead::readConfig<LevelBConfig>(dicLevelB);
    ConfigRead::readConfig<LevelCConfig>(dicLevelC);
    ConfigRead::readConfig<RewardConfig>(dicReward);
    ConfigRead::readConfig<BallSkinConfig>(dicBallSkin);
    ConfigRead::readConfig<BallPointConfig>(dicBallPoint);
    ConfigRead::readConfig<BallPointBConfig>(dicBallPointB);
    ConfigRead::readConfig<BallPointCConfig>(dicBallPointC);
    ConfigRead::readConfig<EffectConfig>(dicEffect);
    ConfigRead::readConfig<SkinConfig>(dicSkin);
    ConfigRead::readConfig<SkinBConfig>(dicSkinB);
    ConfigRead::readConfig<VideoBtnConfig>(dicVideoBtn);
    ConfigRead::readConfig<LanguageConfig>(dicLanguage);
    ConfigRead::readConfig<ItemConfig>(dicItem);
    ConfigRead::readConfig<AudioConfig>(dicAudio);
    // When the settings cannot be read, settingConfig keeps the values it had.
    if (auto setting = ConfigRead::readConfigV<SettingConfig>()) settingConfig = *setting;
    // Has to run before the audio rows are copied below: converting a float outside the range of
    // int is undefined behaviour in C++, and the copy casts both times.
    CheckSoundTimes();

    // The play logic's view of the same bundle.
    auto& play = ConfigMgr::Instance();
    // These loaders parse the text of the tables again into the play logic's own row types; a
    // table missing from the bundle arrives as "[]".
    play.LoadSetting(TableText("SettingConfig"));
    play.LoadBallPoint(TableText("BallPointConfig"));
    play.LoadBallScale(TableText("BallScaleConfig"));
    play.LoadContinueHit(TableText("ContinueHitConfig"));
    play.LoadRestartRefreshPoint(TableText("RestartRefreshPointConfig"));
    play.LoadTableLengtht(TableText("TableLengthtConfig"));
    play.LoadIap(TableText("IapConfig"));
    play.LoadSkin(TableText("SkinConfig"));
    // Audio and effect rows are copied from the tables already read instead of parsed again, which
    // carries over the repaired times. The casts drop the fraction, so a start of 3.9 becomes 3.
    for (const auto& [id, row] : dicAudio)
        play.dicAudio[id] = {row->id, row->VoiceType, row->Atype, row->Ptype, static_cast<int>(row->StartTime),
                             static_cast<int>(row->EndTime), row->Vol, row->ResPath};
    for (const auto& [id, row] : dicEffect) play.dicEffect[id] = {row->id, row->type, row->res, row->duration};
    play.LoadItem(TableText("ItemConfig"));
    // Set last, after both sets of tables are filled; from here on SetConfigABRes and Initialize
    // do nothing.
    IsInitialize = true;
}

// Needs the tables from Initialize. Mode 3 takes the C tables and mode 2 the B tables, with levels
// and ball points switched together; other modes keep the base tables. The skin variant depends on
// collectionMode alone.
void GameConfig::InitChanelData(int configMode, int collectionMode) {
    if (configMode == 3) {
        ReplaceConfig(dicLevel, dicLevelC);
        ReplaceConfig(dicBallPoint, dicBallPointC);
    } else if (configMode == 2) {
        ReplaceConfig(dicLevel, dicLevelB);
        ReplaceConfig(dicBallPoint, dicBallPointB);
    }
    if (collectionMode == 2) ReplaceConfig(dicSkin, dicSkinB);
    // Must follow the replacements, since Initialize filled the play logic with the base ball
    // points and skins.
    PushToPlayTables();

    // Built completely before it is handed over, so the button manager does not receive a
    // half-filled table.
    auto table = std::make_shared<GameFrame::VideoBtnManager::Table>();
    for (const auto& [id, row] : dicVideoBtn) {
        GameFrame::VideoBtnData data;
        data.id = row->id;
        // The flag and the show type are numbers in the row and are carried into the enums by
        // value, so the table's numbering has to match the enums'.
        data.videFlag = static_cast<GameFrame::VideFlag>(row->VideFlag);
        data.showType = static_cast<GameFrame::BtnShowType>(row->showType);
        data.AudioId = row->AudioId;
        data.ReportLable = row->ReportLable;
        (*table)[id] = data;
    }
    GameFrame::VideoBtnManager::SetVideoBtnData(table);
    Nelt_MapLevelUnlock = settingConfig.Nelt_MapLevelUnlock;
}

// An empty table here leaves the rows that the play logic loaded for itself; otherwise its copy is
// rebuilt from scratch.
void GameConfig::PushToPlayTables() const {
    auto& play = ConfigMgr::Instance();
    if (!dicBallPoint.empty()) {
        play.dicBallPoint.clear();
        // The order list is cleared along with the rows because both are refilled in the same loop
        // and must name the same ids; leftovers would appear twice or point to removed rows.
        play.ballPointOrder.clear();
        for (const auto& [id, row] : dicBallPoint) {
            play.dicBallPoint[id] = {row->id, row->point, row->skinId, row->score, row->weight};
            play.ballPointOrder.push_back(id);
        }
    }
    if (!dicSkin.empty()) {
        play.dicSkin.clear();
        play.skinOrder.clear();
        for (const auto& [id, row] : dicSkin) {
            play.dicSkin[id] = {row->id,     row->posId,  row->skinType,   row->objType,
                                row->icon,   row->isLock, row->unlockType, row->lockParam};
            play.skinOrder.push_back(id);
        }
    }
}

const LevelConfig* GameConfig::Level(int id) const { return Find(dicLevel, id); }
const BallPointConfig* GameConfig::BallPoint(int id) const { return Find(dicBallPoint, id); }
const RewardConfig* GameConfig::Reward(int id) const { return Find(dicReward, id); }
const ItemConfig* GameConfig::Item(int id) const { return Find(dicItem, id); }
const SkinConfig* GameConfig::Skin(int id) const { return Find(dicSkin, id); }
const BallSkinConfig* GameConfig::BallSkin(int id) const { return Find(dicBallSkin, id); }
const BallTaskConfig* GameConfig::BallTask(int id) const { return Find(dicBallTask, id); }
// The first and last ids are taken by position in the table, without comparing numbers. An empty
// table answers 1, so callers get an id in either case, but the lookup for it may still return
// null.
int GameConfig::FirstLevelId() const { return dicLevel.empty() ? 1 : dicLevel.begin()->first; }
int GameConfig::LastLevelId() const { return dicLevel.empty() ? 1 : (dicLevel.end() - 1)->first; }
int GameConfig::FirstBallPointId() const { return dicBallPoint.empty() ? 1 : dicBallPoint.begin()->first; }
int GameConfig::LastBallPointId() const { return dicBallPoint.empty() ? 1 : (dicBallPoint.end() - 1)->first; }

}  // namespace Proj_pemto::Config

REFLECT_DEFINE(::Proj_pemto::Config::LevelConfig)
REFLECT_DEFINE(::Proj_pemto::Config::LevelBConfig)
REFLECT_DEFINE(::Proj_pemto::Config::LevelCConfig)
REFLECT_DEFINE(::Proj_pemto::Config::BallPointConfig)
REFLECT_DEFINE(::Proj_pemto::Config::BallPointBConfig)
REFLECT_DEFINE(::Proj_pemto::Config::BallPointCConfig)
REFLECT_DEFINE(::Proj_pemto::Config::SkinConfig)
REFLECT_DEFINE(::Proj_pemto::Config::SkinBConfig)
REFLECT_DEFINE(::Proj_pemto::Config::RewardConfig)
REFLECT_DEFINE(::Proj_pemto::Config::BallSkinConfig)
REFLECT_DEFINE(::Proj_pemto::Config::VideoBtnConfig)
REFLECT_DEFINE(::Proj_pemto::Config::LanguageConfig)
REFLECT_DEFINE(::Proj_pemto::Config::AudioConfig)
REFLECT_DEFINE(::Proj_pemto::Config::EffectConfig)
REFLECT_DEFINE(::Proj_pemto::Config::ItemConfig)
REFLECT_DEFINE(::Proj_pemto::Config::BallTaskConfig)
REFLECT_DEFINE(::Proj_pemto::Config::SettingConfig)
