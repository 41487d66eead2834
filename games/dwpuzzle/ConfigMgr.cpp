#include "games/dwpuzzle/ConfigMgr.h"

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/log/CLog.h"
#include "games/dwpuzzle/ConfigHelper.h"

namespace DwPuzzle {

using GameFrame::CLog;
using GameFrame::ConfigRead;

std::unique_ptr<ConfigMgr>& ConfigMgr::Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

ConfigMgr& ConfigMgr::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ConfigMgr>();
    return *slot;
}

void ConfigMgr::ResetForTests() { Slot().reset(); }

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo) {
    if (IsInitialize) return;
    ConfigRead::configRes = std::move(resourcesInfo);
}

void ConfigMgr::Initialize() {
    if (IsInitialize) return;
    ConfigRead::readConfig<LevelConfig>(dicLevel);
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
    customRead();
    IsInitialize = true;
}

const SettingConfig& ConfigMgr::Setting() const {
    static const SettingConfig neutral{};
    if (settingConfig) return *settingConfig;
    static bool logged = false;
    if (!logged) {
        logged = true;
        CLog::Error("DwPuzzle: SettingConfig 表缺失，使用默认设置");
    }
    return neutral;
}

}  // namespace DwPuzzle
