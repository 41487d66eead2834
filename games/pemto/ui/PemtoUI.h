#pragma once
// Joins the ball game's windows to its root: the window entries the root and its controllers
// open, the scene components views and scenes may carry, and the play scene "Ball" with its
// scene view and preview cameras.
namespace Proj_pemto::UI {

void InstallWindows();
void RegisterComponents();
// Registers the play scene builder: the table of the play logic, then the scene view and the
// preview cameras.
void RegisterPlayScene();

}  // namespace Proj_pemto::UI
