/*
 * Overrides both mouse hooks with empty bodies and defines the class's reflection.
 */
#include "games/pemto/logic/PlaneView.h"

namespace Proj_pemto::Ball {

void PlaneView::OnMouseOver() {}
void PlaneView::OnMouseExit() {}

}  // namespace Proj_pemto::Ball

REFLECT_DEFINE(::Proj_pemto::Ball::PlaneView)
