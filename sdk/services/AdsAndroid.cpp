/*
 * Turns each ads request into one call on a Java object: banners, interstitials, rewarded videos
 * and the remove-ads state go to the object Ads() gives, feed ads to the one Feed() gives. The
 * methods hand BridgeCall::Java the Java method's name, a log text (empty when there are no
 * arguments) and then the real arguments. Nothing is stored or checked here. AdsManager reaches
 * these methods through the lambdas it gives to BridgeCall::Facade.
 */
#include "sdk/services/AdsAndroid.h"

#include "sdk/bridge/AndroidClass.h"
#include "sdk/bridge/BridgeCall.h"

namespace GameFrame {
namespace {

// The object is asked for at each call and passed on by reference, so no copy is kept here that
// could go stale.
const engine::AndroidJavaObject& Ads() {
    return AndroidClass::AdsManagerTemplate();
}
const engine::AndroidJavaObject& Feed() {
    return AndroidClass::Cocos2dxAdsViewHelper();
}

}  // namespace

// Uses the same Java method name as the two-argument form below; only the argument list tells the
// two calls apart.
void AdsAndroid::ShowBannerStatic(int32_t pos) {
    BridgeCall::Java<void>(Ads(), "showBannerStatic", BridgeLog::Arg("pos", pos), pos);
}
void AdsAndroid::ShowBannerStatic(int32_t pos, bool filterHighMemorySDK) {
    BridgeCall::Java<void>(Ads(), "showBannerStatic",
                           BridgeLog::Arg("pos", pos) + BridgeLog::Arg("filterHighMemorySDK", filterHighMemorySDK),
                           pos, filterHighMemorySDK);
}
void AdsAndroid::HideBannerStatic() {
    BridgeCall::Java<void>(Ads(), "hideBannerStatic", "");
}
void AdsAndroid::ShowInterstitialStatic(const std::string& game) {
    BridgeCall::Java<void>(Ads(), "showInterstitialStatic", BridgeLog::Arg("game", game), game);
}
bool AdsAndroid::IsShowVideoStatic() {
    return BridgeCall::Java<bool>(Ads(), "isShowVideoStatic", "");
}
bool AdsAndroid::IsVideoReadyStatic() {
    return BridgeCall::Java<bool>(Ads(), "isVideoReadyStatic", "");
}
// The flag crosses as a plain number: VideFlag::Flag2 arrives here as 1, converted by
// AdsManager::ShowVide.
void AdsAndroid::ShowVideoStatic(int32_t flag) {
    // Two blanks after the colon, as the native team's log filters expect.
    BridgeCall::Java<void>(Ads(), "showVideoStatic", " " + BridgeLog::Arg("flag", flag), flag);
}
int32_t AdsAndroid::GetAdsStatusStatic(int32_t scene, int32_t id) {
    return BridgeCall::Java<int32_t>(Feed(), "getAdsStatusStatic",
                                     BridgeLog::Arg("scene", scene) + BridgeLog::Arg("id", id), scene, id);
}
int32_t AdsAndroid::ShowAdsStatic(int32_t scene, int32_t id, const IntArray& rootRect, const IntArray& pictureRect,
                                  const IntArray& footerRect, const IntArray& titleColor,
                                  const IntArray& actionBackgroundColor, const IntArray& actionColor) {
    // The log text and the real arguments are two separate lists, so a new parameter has to be
    // added to both, at the same position.
    const std::string args = BridgeLog::Arg("scene", scene) + BridgeLog::Arg("id", id) +
                             BridgeLog::Arg("rootRect", ArrayLogText) + BridgeLog::Arg("pictureRect", ArrayLogText) +
                             BridgeLog::Arg("footerRect", ArrayLogText) + BridgeLog::Arg("titleColor", ArrayLogText) +
                             BridgeLog::Arg("actionBackgroundColor", ArrayLogText) +
                             BridgeLog::Arg("actionColor", ArrayLogText);
    return BridgeCall::Java<int32_t>(Feed(), "showAdsStatic", args, scene, id, rootRect, pictureRect, footerRect,
                                     titleColor, actionBackgroundColor, actionColor);
}
// AdsManager passes the handle it got from ShowAdsStatic as the index.
void AdsAndroid::RemoveAdsWidgetStatic(int32_t index) {
    BridgeCall::Java<void>(Feed(), "removeAdsWidgetStatic", BridgeLog::Arg("index", index), index);
}
void AdsAndroid::SetAdsVisibleStatic(int32_t index, bool visible) {
    BridgeCall::Java<void>(Feed(), "setAdsVisibleStatic",
                           BridgeLog::Arg("index", index) + BridgeLog::Arg("visible", visible), index, visible);
}
void AdsAndroid::SetRemoveAdsStatic() {
    BridgeCall::Java<void>(Ads(), "setRemoveAdsStatic", "");
}
int32_t AdsAndroid::GetRemoveAdsState() {
    return BridgeCall::Java<int32_t>(Ads(), "getRemoveAdsState", "");
}
bool AdsAndroid::IsOpenRemoveAds() {
    return BridgeCall::Java<bool>(Ads(), "isOpenRemoveAds", "");
}
void AdsAndroid::SetRestoreAdsStatic() {
    BridgeCall::Java<void>(Ads(), "setRestoreAdsStatic", "");
}

}  // namespace GameFrame
