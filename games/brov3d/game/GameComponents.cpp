/*
 * Ties component names to their types in the engine's registry; Test goes by the same name as in
 * its REFLECT line.
 */
#include "games/brov3d/game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "games/brov3d/game/ChapterState.h"
#include "games/brov3d/game/DevTestPieces.h"

namespace Proj_Brov3D {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<ChapterState>("Proj_Brov3D.ChapterState");
    engine::ComponentRegistry::Register<Test>("Proj_Brov3D.Test");
}

}  // namespace Proj_Brov3D
