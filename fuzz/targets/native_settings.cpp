// The stand-in native layer's settings file, and the queries answered from it.
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "fuzz/FuzzTarget.h"
#include "native/NativeLayer.h"

FUZZ_TARGET(native_settings) {
    playbox::fuzz::EnsureEngine();
    const std::string path = engine::File::Combine(engine::Paths::persistentDataPath(), "FuzzNativeSettings.json");
    // The file has to be in place before the layer is built on its path.
    engine::File::WriteAllBytes(path, std::span<const uint8_t>(data, size));
    native::NativeLayer layer(path);
    const engine::BoxArray none;
    // Every method is asked for as a string, a boolean and an int, fifteen calls in all, so a
    // setting stored as one type is also requested as the others: isVip holds true in the seed but
    // is queried as text and number too.
    for (const char* method : {"getChannel", "getVersionName", "getOnlineConfigParams", "isVip", "getDeviceId"}) {
        layer.CallStatic("com.plx.sdk.SDKTool", method, "()Ljava/lang/String;", none);
        layer.CallStatic("com.plx.sdk.SDKTool", method, "()Z", none);
        layer.CallStatic("com.plx.sdk.SDKTool", method, "()I", none);
    }
    return 0;
}

FUZZ_SEEDS(native_settings) {
    using playbox::fuzz::Bytes;
    return {Bytes(R"({"getChannel":"google","getVersionName":"1.2.3","isVip":true,"getOnlineConfigParams":{"ad":"1"}})"),
            Bytes("{}")};
}
