/*
 * Registers the main screen's currency bar window with the reflection system.
 */
#include "games/gearloft/ui/MainSceneTopUI.h"

REFLECT_DEFINE(::Proj_Gearloft::UI::MainSceneTopUI)
