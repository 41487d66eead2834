#pragma once
// Makes the car windows: blueprint draws, box panel, collection pages, car-type qualities and selection, series and quality-up popups known by name and fills the hooks that open them.
namespace Proj_Gearloft::UI {

void RegisterCarWindows();

}  // namespace Proj_Gearloft::UI
