#pragma once
// AndroidClass: one handle per native helper class, made (one Java object constructed) on
// first use and kept for the rest of the run.
#include "engine/android/AndroidJavaObject.h"

namespace GameFrame {

class AndroidClass {
public:
    static constexpr const char* GameActHelperName = "com.korvane.game.GameActHelper";
    static constexpr const char* BaseActivityHelperName = "com.korvane.common.BaseActivityHelper";
    static constexpr const char* AdsManagerTemplateName = "com.korvane.ad.AdsManagerTemplate";
    static constexpr const char* Cocos2dxAdsViewHelperName = "com.korvane.game.feed.Cocos2dxAdsViewHelper";
    static constexpr const char* PayManagerTemplateName = "com.korvane.ad.PayManagerTemplate";

    static const engine::AndroidJavaObject& GameActHelper();
    static const engine::AndroidJavaObject& BaseActivityHelper();
    static const engine::AndroidJavaObject& AdsManagerTemplate();
    static const engine::AndroidJavaObject& Cocos2dxAdsViewHelper();
    static const engine::AndroidJavaObject& PayManagerTemplate();

    static void ResetForTests();
};

}  // namespace GameFrame
