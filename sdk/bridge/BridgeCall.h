#pragma once
// BridgeCall: the two halves every native call of a facade is made of. The Android half
// logs the Java line, calls the helper class and logs what it answered; the facade half
// logs the facade line, skips the Android half while the native layer is off and logs the
// result (its default then).
//
//   int SDKToolAndroid::GetDurationTimeStatic() {
//       return BridgeCall::Java<int32_t>(AndroidClass::GameActHelper(), "getDurationTimeStatic", "");
//   }
//   int SDKToolManager::GetDurationTimeStatic() {
//       return BridgeCall::Facade<int32_t>("getDurationTimeStatic", "", [] { return
//       SDKToolAndroid::GetDurationTimeStatic(); });
//   }
#include <string>
#include <type_traits>
#include <utility>

#include "engine/android/AndroidJavaObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "sdk/bridge/BridgeLog.h"

namespace GameFrame {

class BridgeCall {
public:
    template <class R, class... Args>
    static R Java(const engine::AndroidJavaClass& helper, const char* method, const std::string& argLog,
                  Args&&... args) {
        BridgeLog::JavaCall(method, argLog);
        if constexpr (std::is_void_v<R>) {
            helper.CallStatic<void>(method, std::forward<Args>(args)...);
        } else {
            R result = helper.CallStatic<R>(method, std::forward<Args>(args)...);
            BridgeLog::JavaResult(result);
            return result;
        }
    }

    template <class R, class Android>
    static R Facade(const char* javaName, const std::string& argLog, Android&& android) {
        BridgeLog::FacadeCall(javaName, argLog);
        if constexpr (std::is_void_v<R>) {
            if (!AppSetting::IsIgnoreSDK) android();
        } else {
            R result{};
            if (!AppSetting::IsIgnoreSDK) result = android();
            BridgeLog::FacadeResult(result);
            return result;
        }
    }
};

}  // namespace GameFrame
