#pragma once
// SdkDefine: names of two of the native helper classes.
namespace GameFrame {

struct SdkDefine {
    static constexpr const char* AdsClassName = "com.korvane.ad.AdsManagerTemplate";
    static constexpr const char* ReportClassName = "com.korvane.common.BaseActivityHelper";
};

}  // namespace GameFrame
