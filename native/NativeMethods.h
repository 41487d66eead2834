#pragma once
// NativeMethods: the helper classes of the phone's native layer and the static methods the
// game side may call on them, each with its JNI signature ("(Ljava/lang/String;I)Z").
#include <span>
#include <string_view>

namespace native {

struct NativeMethod {
    std::string_view className;
    std::string_view method;
    std::string_view signature;
};

class NativeMethods {
public:
    static constexpr const char* HelperClasses[] = {
        "com.korvane.game.GameActHelper", "com.korvane.common.BaseActivityHelper",
        "com.korvane.ad.AdsManagerTemplate", "com.korvane.ad.PayManagerTemplate",
        "com.korvane.game.feed.Cocos2dxAdsViewHelper"};

    static std::span<const NativeMethod> All();
    // Null when no method of that class, name and signature exists.
    static const NativeMethod* Find(std::string_view className, std::string_view method,
                                    std::string_view signature);
    static bool IsHelperClass(std::string_view className);
};

}  // namespace native
