/*
 * Translates boxed values into JNI type codes and joins them into a method signature. A boxed bool
 * and an int vector with result code "V" give "(Z[I)V". One argument without a code empties the
 * whole signature, which tells the caller not to make the call.
 */
#include "engine/android/AndroidNative.h"

#include "engine/core/StaticState.h"

namespace engine {

std::string AndroidNative::TypeCode(const Box& value) {
    if (value.Is<std::string>()) return "Ljava/lang/String;";
    if (value.Is<int32_t>()) return "I";
    if (value.Is<int64_t>()) return "J";
    if (value.Is<bool>()) return "Z";
    if (value.Is<float>()) return "F";
    if (value.Is<std::vector<int32_t>>()) return "[I";
    return {};
}

std::string AndroidNative::Signature(const BoxArray& args, const std::string& resultCode) {
    std::string signature = "(";
    for (const Box& arg : args) {
        std::string code = TypeCode(arg);
        if (code.empty()) return {};
        signature += code;
    }
    return signature + ")" + resultCode;
}

}  // namespace engine

ENGINE_RESET_WITH_ENGINE(engine::AndroidNative::ResetForTests)
