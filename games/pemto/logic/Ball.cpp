/*
 * Supplies the reflection definition for the saved ball table model.
 */
#include "games/pemto/logic/Ball.h"

REFLECT_DEFINE(::Proj_pemto::Ball::BallManager)
