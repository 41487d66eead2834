/*
 * Holds the reflection definitions that the saved record types declare.
 */
#include "games/dwpuzzle/Records.h"

REFLECT_DEFINE(::DwPuzzle::LevelSaveData)
REFLECT_DEFINE(::DwPuzzle::ChallengeLevelData)
REFLECT_DEFINE(::DwPuzzle::SkinData)
REFLECT_DEFINE(::DwPuzzle::SkinUIData)
REFLECT_DEFINE(::DwPuzzle::GuideData)
