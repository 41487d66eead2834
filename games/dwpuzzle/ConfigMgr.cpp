/*
 * Loads the game's tables once into one shared object and repairs settings that would break later
 * indexing. The bundle has to be handed over before Initialize, because both calls do nothing once
 * the tables are in. Readers then use the dictionaries directly and take settings through Setting,
 * which covers a missing row.
 */
#include "games/dwpuzzle/ConfigMgr.h"

#include <algorithm>

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "games/dwpuzzle/ConfigHelper.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::ConfigRead;

namespace {
// Skin numbers become file names and save keys (100 + number, 200 + number); a count above
// this would also keep the preload busy for ever.
constexpr int kMaxSkins = 999;
}  // namespace

std::unique_ptr<ConfigMgr>& ConfigMgr::Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

ConfigMgr& ConfigMgr::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ConfigMgr>();
    return *slot;
}

// Destroys the object, so references taken from Instance earlier dangle. The next Instance call
// builds an empty one that needs Initialize again.
void ConfigMgr::ResetForTests() { Slot().reset(); }

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo) {
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(resourcesInfo);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    ConfigRead::readConfig<LevelConfig>(dicLevel);
    // Copied straight after reading, while dicLevel still holds the default rows; challenge tiers
    // overwrite that table later.
    ConfigHelper::ReplaceConfig(dicLevelMain, dicLevel);
    ConfigRead::readConfig<LevelAConfig>(dicLevelA);
    ConfigRead::readConfig<LevelBConfig>(dicLevelB);
    ConfigRead::readConfig<LevelDiffAConfig>(dicLevelDiffA);
    ConfigRead::readConfig<LevelDiffBConfig>(dicLevelDiffB);
    ConfigRead::readConfig<LevelDiffCConfig>(dicLevelDiffC);
    ConfigRead::readConfig<ProcesChannelConfig>(dicProcesChannel);
    ConfigRead::readConfig<GuideConfig>(dicGuide);
    ConfigRead::readConfig<AudioConfig>(dicAudio);
    ConfigRead::readConfig<EffectConfig>(dicEffect);
    ConfigRead::readConfig<VideoBtnConfig>(dicVideoBtn);
    ConfigRead::readConfig<ProcessConfig>(dicProcess);
    ConfigRead::readConfig<LanguageConfig>(dicLanguage);
    ConfigRead::readConfig<MLanguageImageConfig>(dicMLanguageImage);
    ConfigRead::readConfig<ItemConfig>(dicItem);
    ConfigRead::readConfig<WaterColorConfig>(dicWaterColor);
    settingConfig = ConfigRead::readConfigV<SettingConfig>();
    if (settingConfig) CheckSetting(*settingConfig);
    customRead();
    IsInitialize = true;
}

// Counts are corrected before the indexes, whose upper limit they are. With bgskinNum 5000 and
// defaultBgSkinIndex 1200, the count becomes 999 and the index then falls back to 1.
void ConfigMgr::CheckSetting(SettingConfig& s) {
    auto count = [](int& value, const char* field) {
        if (value >= 0 && value <= kMaxSkins) return;
        CLog::Error(std::string("DwPuzzle: SettingConfig.") + field + " 超出范围，已限制：", value);
        value = std::clamp(value, 0, kMaxSkins);
    };
    count(s.bgskinNum, "bgskinNum");
    count(s.cupSkinNum, "cupSkinNum");
    auto index = [](int& value, int skins, const char* field) {
        // The limit is at least 1, so index 1 stays valid even with a skin count of 0.
        if (value >= 1 && value <= std::max(1, skins)) return;
        CLog::Error(std::string("DwPuzzle: SettingConfig.") + field + " 超出范围，改用1：", value);
        value = 1;
    };
    index(s.defaultBgSkinIndex, s.bgskinNum, "defaultBgSkinIndex");
    index(s.defaultCupSkinIndex, s.cupSkinNum, "defaultCupSkinIndex");
    for (int& gift : s.challcoinNum) {
        if (gift >= 0) continue;
        CLog::Error("DwPuzzle: SettingConfig.challcoinNum 不能为负，改为0：", gift);
        gift = 0;
    }
}

const SettingConfig& ConfigMgr::Setting() const {
    static const SettingConfig neutral{};
    if (settingConfig) return *settingConfig;
    // Lives as long as the process, so ResetForTests does not bring the message back.
    static bool logged = false;
    if (!logged) {
        logged = true;
        CLog::Error("DwPuzzle: SettingConfig 表缺失，使用默认设置");
    }
    return neutral;
}

}  // namespace DwPuzzle
