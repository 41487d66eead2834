/*
 * Hands the base tables and settings, paired with their channel 2 or channel 1 counterparts, to
 * the merge helpers; another channel number changes nothing.
 */
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void ConfigMgr::ApplyChannel(int32_t channel) {
    if (channel == 2) {
// baseSuffix picks the base table and suffix the channel table, so the two names may differ.
#define GEARLOFT_APPLY_C(Base, B, C, suffix, baseSuffix, Key) AChangeBInitDic(dic##baseSuffix, dicC##suffix);
        GEARLOFT_CHANNEL_TABLES(GEARLOFT_APPLY_C)
#undef GEARLOFT_APPLY_C
        ABCSettingInit(settingConfig, cSettingConfig);
    } else if (channel == 1) {
#define GEARLOFT_APPLY_B(Base, B, C, suffix, baseSuffix, Key) AChangeBInitDic(dic##baseSuffix, dicB##suffix);
        GEARLOFT_CHANNEL_TABLES(GEARLOFT_APPLY_B)
#undef GEARLOFT_APPLY_B
        ABCSettingInit(settingConfig, bSettingConfig);
    }
}

}  // namespace Proj_Gearloft
