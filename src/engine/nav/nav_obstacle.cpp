/*
 * Enters an obstacle in the crowd when shown, removes it when hidden.
 */
#include "engine/nav/nav_obstacle.h"

#include "engine/nav/nav_crowd.h"

namespace dunholt {

void NavObstacle::Shown() { NavCrowd::Get().Add(*this); }

void NavObstacle::Hidden() { NavCrowd::Get().Remove(*this); }

}  // namespace dunholt
