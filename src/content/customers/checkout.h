// The store's checkout counters, and their parts of the HUD.
#pragma once

#include "content/kit/element.h"
#include "engine/ui/sprite.h"

namespace dunholt {

// The keepers of the registers and of the change, under the store's root.
void AddCheckout(SceneObject& store);

// From 0, nearly empty, to 5.
Sprite TipJarSprite(int level);

// Turns a HUD button into the tip jar's, with the amount and the badge of a full jar.
kit::Element WithTipAmount(kit::Element button);

}  // namespace dunholt
