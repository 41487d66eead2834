// The libFuzzer entry of a fuzzer built from one target file.
#include "engine/platform/Log.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return playbox::fuzz::Registry().front().entry(data, size);
}
