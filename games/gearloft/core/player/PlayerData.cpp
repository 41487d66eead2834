/*
 * Supplies the out-of-line reflection definition for the player record.
 */
#include "games/gearloft/core/player/PlayerData.h"

REFLECT_DEFINE(::Proj_Gearloft::Player::PlayerData)
