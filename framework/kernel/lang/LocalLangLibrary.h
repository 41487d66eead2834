#pragma once
// LocalLangLibrary: a scene component holding a language library; every frame it writes to
// the engine log whether the library includes EN.
#include "engine/core/Behaviour.h"
#include "framework/kernel/lang/ELangType.h"

namespace GameFrame {

class LocalLangLibrary : public engine::Behaviour {
public:
    LocalELangLibrary localLibrary = LocalELangLibrary::ZH_CN;

protected:
    void Update() override;
};

}  // namespace GameFrame
