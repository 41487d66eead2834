#pragma once
// AdsAndroid: the Java calls of the ads service (AdsManagerTemplate, and the feed-ad helper
// Cocos2dxAdsViewHelper). Each logs its line; queries also log what the layer answered.
#include <cstdint>
#include <string>
#include <vector>

namespace GameFrame {

class AdsAndroid {
public:
    using IntArray = std::vector<int32_t>;

    static void ShowBannerStatic(int32_t pos);
    static void ShowBannerStatic(int32_t pos, bool filterHighMemorySDK);
    static void HideBannerStatic();
    static void ShowInterstitialStatic(const std::string& game);
    static bool IsShowVideoStatic();
    static bool IsVideoReadyStatic();
    static void ShowVideoStatic(int32_t flag);
    static int32_t GetAdsStatusStatic(int32_t scene, int32_t id);
    static int32_t ShowAdsStatic(int32_t scene, int32_t id, const IntArray& rootRect, const IntArray& pictureRect,
                                 const IntArray& footerRect, const IntArray& titleColor,
                                 const IntArray& actionBackgroundColor, const IntArray& actionColor);
    static void RemoveAdsWidgetStatic(int32_t index);
    static void SetAdsVisibleStatic(int32_t index, bool visible);
    static void SetRemoveAdsStatic();
    static int32_t GetRemoveAdsState();
    static bool IsOpenRemoveAds();
    static void SetRestoreAdsStatic();

    // The log text of an int array argument: its type name, as the lines write arrays.
    static constexpr const char* ArrayLogText = "System.Int32[]";
};

// The iOS side has no calls.
class AdsIOS {};

}  // namespace GameFrame
