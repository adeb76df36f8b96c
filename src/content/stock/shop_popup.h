// The part of the computer shop that the building shop has too.
#pragma once

#include "content/kit/element.h"

namespace dunholt {

// The panel of the decorations tab.
kit::Element DecorOffers();

}  // namespace dunholt
