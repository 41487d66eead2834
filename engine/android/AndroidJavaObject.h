#pragma once
// AndroidJavaObject: one Java object of a class, made with its constructor without
// arguments; static methods of its class are called through it as through the class.
#include <string>

#include "engine/android/AndroidJavaClass.h"

namespace engine {

class AndroidJavaObject : public AndroidJavaClass {
public:
    // Logs when the class cannot be constructed; calls are still routed by class name.
    explicit AndroidJavaObject(std::string className);

    bool constructed() const { return constructed_; }

private:
    bool constructed_ = false;
};

}  // namespace engine
