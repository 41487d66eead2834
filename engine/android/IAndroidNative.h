#pragma once
// IAndroidNative: what the platform's Java layer answers. The engine hands every Java
// object construction and static call to the one installed implementation (AndroidNative);
// on a phone that is the JNI bridge, here the stand-in native layer.
#include <string>

#include "engine/reflect/Box.h"

namespace engine {

class IAndroidNative {
public:
    virtual ~IAndroidNative() = default;
    // Constructs one object of the class with its constructor without arguments; false when
    // the class is unknown.
    virtual bool Construct(const std::string& className) = 0;
    // A static call bound by class, method and JNI signature ("(Ljava/lang/String;I)Z").
    // The result box holds the result's exact type (std::string for a String, empty for a
    // void method or a null String).
    virtual Box CallStatic(const std::string& className, const std::string& method,
                           const std::string& signature, const BoxArray& args) = 0;
};

}  // namespace engine
