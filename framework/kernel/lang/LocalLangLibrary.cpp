/*
 * Registers the component by name with the engine and writes its per-frame log line, testing EN as
 * a flag of localLibrary.
 */
#include "framework/kernel/lang/LocalLangLibrary.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Log.h"

namespace GameFrame {

namespace {
const bool registered =
    (engine::ComponentRegistry::Register<LocalLangLibrary>("GameFrame.LocalLangLibrary"), true);
}

void LocalLangLibrary::Update() {
    engine::Log::Info(HasFlag(localLibrary, LocalELangLibrary::EN) ? "True" : "False");
}

}  // namespace GameFrame
