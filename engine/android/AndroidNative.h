#pragma once
// AndroidNative: the installed Java layer (IAndroidNative) and the JNI type codes of the
// values that cross it. With nothing installed, Java calls log and give neutral values.
//
//   AndroidNative::Install(std::make_shared<StandInNative>());
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/IAndroidNative.h"

namespace engine {

class AndroidNative {
public:
    static void Install(std::shared_ptr<IAndroidNative> native) { native_ = std::move(native); }
    // Null while nothing is installed.
    static IAndroidNative* Current() { return native_.get(); }
    static void ResetForTests() { native_.reset(); }

    // The JNI code of a boxed argument: "Ljava/lang/String;", "I", "J", "Z", "F", "[I";
    // empty for a type Java calls cannot carry.
    static std::string TypeCode(const Box& value);
    // "(" + argument codes + ")" + resultCode; empty when an argument cannot be carried.
    static std::string Signature(const BoxArray& args, const std::string& resultCode);

private:
    static inline std::shared_ptr<IAndroidNative> native_;
};

// The JNI code of a result type: void, bool, int32_t, int64_t, float, or a String that may
// be null (std::optional<std::string>).
template <class T>
struct JavaResultCode;
template <>
struct JavaResultCode<void> {
    static constexpr const char* value = "V";
};
template <>
struct JavaResultCode<bool> {
    static constexpr const char* value = "Z";
};
template <>
struct JavaResultCode<int32_t> {
    static constexpr const char* value = "I";
};
template <>
struct JavaResultCode<int64_t> {
    static constexpr const char* value = "J";
};
template <>
struct JavaResultCode<float> {
    static constexpr const char* value = "F";
};
template <>
struct JavaResultCode<std::optional<std::string>> {
    static constexpr const char* value = "Ljava/lang/String;";
};

}  // namespace engine
