/*
 * Loads the ball game's tables and settings row into one lazily created holder and answers lookups
 * by row id. ReadAll does the loading and takes its text from a source functor, so the bundle path
 * (SetConfigABRes, then Initialize) and the folder path (LoadFolder) share the same steps.
 * InitChanelData must come after loading, because it overwrites the main level, ball and skin
 * dictionaries with rows of their variants and publishes data derived from the loaded rows. The
 * lookups then see whichever variant was put in place.
 */
#include "games/pemto/logic/Config.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/reflect/JsonValue.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace Proj_pemto {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {

// Being a function-local static, the slot is built on first use, so callers in other static
// initialisers find it ready.
std::unique_ptr<ConfigMgr>& Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

// The returned pointer does not own the row: it is good while the dictionary, or another shared
// owner, still holds that row. Reloading or replacing a table can end it.
template <class T>
const T* Find(const Dict<T>& dict, int id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : it->second.get();
}

// The bundle handed to the framework reader; a missing table is logged and reads as none.
struct BundleSource {
    std::optional<std::string> operator()(const std::string& name) const {
        // With no bundle set, the lookup falls through to the same log line and empty result as an
        // absent asset.
        if (ConfigRead::configRes) {
            if (auto asset = ConfigRead::configRes->LoadAsset<engine::TextAsset>(name)) return asset->text();
        }
        CLog::Error("配置文件不存在" + name);
        return std::nullopt;
    }
};

// Table files "<name>.json" of a folder.
struct FolderSource {
    std::string dir;
    std::optional<std::string> operator()(const std::string& name) const {
        std::ifstream in(dir + "/" + name + ".json");
        if (!in) {
            CLog::Error("配置文件不存在" + name);
            return std::nullopt;
        }
        std::stringstream text;
        // An empty file gives an empty string rather than none, so it counts as present and goes
        // on to the parser.
        text << in.rdbuf();
        return text.str();
    }
};

// A clip time the player's int fields can hold: finite, not negative, below 2^31 seconds.
bool FitsClipTime(float t) { return std::isfinite(t) && t >= 0 && t < 2147483648.0f; }

}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    if (!Slot()) Slot() = std::make_unique<ConfigMgr>();
    return *Slot();
}

// Destroys the holder, so references from Instance() and row pointers from the lookups must not be
// used afterwards. The next Instance() starts empty and uninitialised, while the bundle stored in
// ConfigRead stays set.
void ConfigMgr::Reset() { Slot().reset(); }

bool ConfigMgr::LoadSetting(std::string_view text) {
    std::shared_ptr<SettingConfig> row = ConfigRead::FirstRow<SettingConfig>(ConfigRead::TableName<SettingConfig>(), text);
    if (!row) return false;
    // Replaces the whole settings row; on the failure path above, the previous values stay.
    settingConfig = *row;
    return true;
}

// Reads every table in the holder's order, then the settings row; false when any is missing or
// unreadable (what could be read is kept).
bool ConfigMgr::ReadAll(const TableSource& source) {
    bool ok = true;
    // The tag carries the row type, from which both the table name and the reading follow.
    auto read = [&](auto& dictionary, auto tag) {
        using T = typename decltype(tag)::type;
        std::optional<std::string> text = source(ConfigRead::TableName<T>());
        // Without this, a second load would leave the rows of an earlier one in a table that is
        // now missing.
        if (!text) dictionary.clear();
        // `ok` stands last so that an earlier failure does not short-circuit the loading of this
        // table.
        ok = text && LoadTable(*text, dictionary) && ok;
    };
    read(dicBallTask, std::type_identity<BallTaskConfig>{});
    read(dicLevel, std::type_identity<LevelConfig>{});
    read(dicLevelB, std::type_identity<LevelBConfig>{});
    read(dicLevelC, std::type_identity<LevelCConfig>{});
    read(dicIap, std::type_identity<IapConfig>{});
    read(dicReward, std::type_identity<RewardConfig>{});
    read(dicBallSkin, std::type_identity<BallSkinConfig>{});
    read(dicBallScale, std::type_identity<BallScaleConfig>{});
    read(dicTableLengtht, std::type_identity<TableLengthtConfig>{});
    read(dicChannelProcedure, std::type_identity<ChannelProcedureConfig>{});
    read(dicChannel, std::type_identity<ChannelConfig>{});
    read(dicBallPoint, std::type_identity<BallPointConfig>{});
    read(dicBallPointB, std::type_identity<BallPointBConfig>{});
    read(dicBallPointC, std::type_identity<BallPointCConfig>{});
    read(dicEffect, std::type_identity<EffectConfig>{});
    read(dicSkin, std::type_identity<SkinConfig>{});
    read(dicSkinB, std::type_identity<SkinBConfig>{});
    read(dicVideoBtn, std::type_identity<VideoBtnConfig>{});
    read(dicLanguage, std::type_identity<LanguageConfig>{});
    read(dicContinueHit, std::type_identity<ContinueHitConfig>{});
    read(dicItem, std::type_identity<ItemConfig>{});
    read(dicRestartRefreshPoint, std::type_identity<RestartRefreshPointConfig>{});
    read(dicAudio, std::type_identity<AudioConfig>{});
    // Has to follow the read of dicAudio. Times it corrects do not turn the result false.
    CheckSoundTimes();
    std::optional<std::string> setting = source(ConfigRead::TableName<SettingConfig>());
    ok = setting && LoadSetting(*setting) && ok;
    return ok;
}

// Start and end times go on to integer fields of the audio player: a time they cannot hold is
// logged and read as 0 (the whole clip), the rest of the row kept.
void ConfigMgr::CheckSoundTimes() {
    for (auto& [id, row] : dicAudio) {
        for (auto [name, value] : {std::pair<const char*, float*>{"StartTime", &row->StartTime}, {"EndTime", &row->EndTime}}) {
            // NaN, infinities, negatives and values from 2^31 up are replaced: -0.5 becomes 0,
            // while 0.9 is kept.
            if (FitsClipTime(*value)) continue;
            CLog::Error("AudioConfig: row " + std::to_string(id) + " " + name + " " + std::to_string(*value) +
                        " is no clip time; read as 0");
            *value = 0;
        }
    }
}

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo) {
    // Once initialised, a new bundle is ignored and the one in use stays.
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(resourcesInfo);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    if (!ConfigRead::configRes) {
        CLog::Error("ResourcesInfo为NULL");
        // IsInitialize stays false here, so the call can be repeated after a bundle is set.
        return;
    }
    // The result is not consulted: even with tables missing, the holder counts as initialised and
    // later calls read nothing.
    ReadAll(BundleSource{});
    IsInitialize = true;
}

bool ConfigMgr::LoadFolder(const std::string& dir) {
    // Neither checks nor sets IsInitialize, so a later Initialize() with a bundle reads over these
    // rows.
    return ReadAll(FolderSource{dir});
}

// The replacement is done in place: calling with mode 3 and then mode 1 leaves the C rows in
// dicLevel and dicBallPoint until the tables are read again.
void ConfigMgr::InitChanelData(int configMode, int collectionMode) {
    if (configMode == 3) {
        ReplaceConfig(dicLevel, dicLevelC);
        ReplaceConfig(dicBallPoint, dicBallPointC);
    } else if (configMode == 2) {
        ReplaceConfig(dicLevel, dicLevelB);
        ReplaceConfig(dicBallPoint, dicBallPointB);
    }
    if (collectionMode == 2) ReplaceConfig(dicSkin, dicSkinB);
    InitVideoBtn();
    Nelt_MapLevelUnlock = settingConfig.Nelt_MapLevelUnlock;
}

void ConfigMgr::InitVideoBtn() {
    // A fresh table is filled and handed over complete, so repeated calls carry no old entries
    // along.
    auto table = std::make_shared<GameFrame::VideoBtnManager::Table>();
    for (const auto& [id, row] : dicVideoBtn) {
        GameFrame::VideoBtnData data;
        data.id = row->id;
        data.videFlag = static_cast<GameFrame::VideFlag>(row->VideFlag);
        data.showType = static_cast<GameFrame::BtnShowType>(row->showType);
        data.AudioId = row->AudioId;
        data.ReportLable = row->ReportLable;
        (*table)[id] = data;
    }
    GameFrame::VideoBtnManager::SetVideoBtnData(table);
}


const LevelConfig* ConfigMgr::Level(int id) const { return Find(dicLevel, id); }
const BallPointConfig* ConfigMgr::BallPoint(int id) const { return Find(dicBallPoint, id); }
const RewardConfig* ConfigMgr::Reward(int id) const { return Find(dicReward, id); }
const ItemConfig* ConfigMgr::Item(int id) const { return Find(dicItem, id); }
const SkinConfig* ConfigMgr::Skin(int id) const { return Find(dicSkin, id); }
const BallSkinConfig* ConfigMgr::BallSkin(int id) const { return Find(dicBallSkin, id); }
const BallTaskConfig* ConfigMgr::BallTask(int id) const { return Find(dicBallTask, id); }
// File order decides, not size: ids 5, 2, 9 give 5 as first and 9 as last.
int ConfigMgr::FirstLevelId() const { return dicLevel.empty() ? 1 : dicLevel.begin()->first; }
int ConfigMgr::LastLevelId() const { return dicLevel.empty() ? 1 : (dicLevel.end() - 1)->first; }
int ConfigMgr::FirstBallPointId() const { return dicBallPoint.empty() ? 1 : dicBallPoint.begin()->first; }
int ConfigMgr::LastBallPointId() const { return dicBallPoint.empty() ? 1 : (dicBallPoint.end() - 1)->first; }

std::string GameVersionConst::GetGameVersionName(GameVersion version) {
    // Any value other than Cartoon gets the TableBall name.
    return version == GameVersion::Cartoon ? "MainPlay_Cartoon" : "MainPlay_TableBall";
}

std::vector<int> GameCollectionConst::GetIntListByStr(std::string_view text) {
    std::vector<int> out;
    size_t start = 0;
    // "3;x;;12" gives 3 and 12. With `<=`, text ending in ';' yields one last empty part, which is
    // skipped below.
    while (start <= text.size()) {
        size_t end = text.find(nelt3D_pemto_split, start);
        // The last part has no separator; left at npos, `end + 1` would wrap to 0 and the loop
        // would start over.
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        int v = 0;
        auto res = std::from_chars(part.data(), part.data() + part.size(), v);
        // The pointer check rejects "12a", where from_chars stops early; numbers outside the int
        // range fail on the error code. A leading minus is accepted, a plus or a space is not.
        if (!part.empty() && res.ec == std::errc() && res.ptr == part.data() + part.size()) out.push_back(v);
        start = end + 1;
    }
    return out;
}

}  // namespace Proj_pemto
