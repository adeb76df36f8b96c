// What gifts, offers and events add to the store scene, its HUD and its shop.
#pragma once

#include "content/kit/element.h"

namespace dunholt {

// The gift list's rewards.
void AddGifts(SceneObject& scene);
// The reward box's spot and the reward that turns up by the door.
void AddWorldRewards(SceneObject& scene);

// The shop's page of packs, currencies and memberships; it takes all the room that it is given.
kit::Element CurrencyPage();

// Each gives a HudButton its behaviour and its marks.
void WireGiftButton(SceneObject& button);
void WireSevenDayButton(SceneObject& button);
void WireStartupButton(SceneObject& button);
void WireBigSaleButton(SceneObject& button);
void WireSurpriseButton(SceneObject& button);

}  // namespace dunholt
