#pragma once
// The factory scene "GameScene": the scene camera, the "GameScene" map parent, "StallBase" with
// one stall object per row of the stall table (seat, collider, Stall component and its
// "StallView" child with the panels the stall view binds), the car's start and end points and
// the car-show building. The seats start on a blank stand-in until their views set the picture
// of their state; the panels are flat world-space images.
namespace Proj_Gearloft {

void BuildFactoryScene();

}  // namespace Proj_Gearloft
