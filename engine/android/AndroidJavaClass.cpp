/*
 * Carries out the static Java calls that the class's typed templates box up. Each way a call can
 * fail is logged and ends in an empty Box, which the templates turn into the neutral result, so
 * nothing thrown by the Java layer reaches the caller.
 */
#include "engine/android/AndroidJavaClass.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

Box AndroidJavaClass::Invoke(const std::string& method, const std::string& resultCode,
                             const BoxArray& args) const {
    std::string signature = AndroidNative::Signature(args, resultCode);
    // A finished signature begins with "(", so an empty one can only mean an argument without a
    // type code.
    if (signature.empty()) {
        Log::Error("AndroidJavaClass: " + className_ + "." + method +
                   " has an argument Java cannot carry; not called");
        return {};
    }
    IAndroidNative* native = AndroidNative::Current();
    if (!native) {
        Log::Info("AndroidJavaClass: no Java layer for " + className_ + "." + method + signature);
        return {};
    }
    try {
        return native->CallStatic(className_, method, signature, args);
    } catch (const std::exception& e) {
        Log::Error("AndroidJavaClass: " + className_ + "." + method + signature + " failed: " + e.what());
    } catch (...) {
        Log::Error("AndroidJavaClass: " + className_ + "." + method + signature + " failed");
    }
    return {};
}

// Reached only for a non-empty box of another type; an empty one may be a null String or a failure
// already logged.
void AndroidJavaClass::ReportWrongResult(const std::string& method, const Box& result) const {
    Log::Error("AndroidJavaClass: " + className_ + "." + method + " answered a " + result.TypeName() +
               "; the neutral result is used");
}

}  // namespace engine
