#pragma once
// What a map model may say about its supply plane: the way points of its path (object paths
// below the path's node), its collider box and its engine sound. Called once when the game
// registers its types.
namespace Proj_Gearloft {

void RegisterPlaneModelBindings();

}  // namespace Proj_Gearloft
