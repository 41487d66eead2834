/*
 * Constructs the Java object through the installed layer while the C++ object is being built.
 * Exceptions from the layer are caught and logged, so the wrapper still comes into being and
 * constructed() is the way to learn the outcome; without a layer it stays false.
 */
#include "engine/android/AndroidJavaObject.h"

#include <exception>

#include "engine/platform/Log.h"

namespace engine {

AndroidJavaObject::AndroidJavaObject(std::string className) : AndroidJavaClass(std::move(className)) {
    IAndroidNative* native = AndroidNative::Current();
    if (!native) {
        Log::Info("AndroidJavaObject: no Java layer to construct " + this->className());
        return;
    }
    try {
        constructed_ = native->Construct(this->className());
    } catch (const std::exception& e) {
        Log::Error("AndroidJavaObject: constructing " + this->className() + " failed: " + e.what());
    } catch (...) {
        Log::Error("AndroidJavaObject: constructing " + this->className() + " failed");
    }
    if (!constructed_) Log::Error("AndroidJavaObject: class not found: " + this->className());
}

}  // namespace engine
