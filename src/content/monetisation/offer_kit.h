// The parts that offers, events and reward dialogs are laid out from.
#pragma once

#include "content/kit/kit.h"
#include "content/stock/shop_kit.h"
#include "monetisation/rewards/grants.h"
#include "shell/currency/currency_views.h"

namespace dunholt::kit {

// A pile of a currency, from 1 for a little to 5 for a heap.
Sprite Pile(Currency currency, int size);
Sprite MysteryBox();
Sprite Stocker();

// Gives a row or column a glowing ground of that colour, with twinkling stars. Outlined texts in it
// take its shade.
Element Festive(Element container, Color color);
// For a title band. Bind gives the Text.
Element CountdownPill();
// A picture over an amount or a name. Bind gives the Text; `origin` is set to the picture.
Element RewardTile(Art art, Words words, Ref<SceneObject>* origin = nullptr);
// A tile for each of the bundle's currencies.
Elements BundleTiles(const Bundle& bundle, BundleOrigins& origins);
// A green disc with a tick.
Element ClaimedMark(float size = 48);
// A slanted badge for a corner.
Element Sticker(Words words, Color color = theme::kRed);
Element BuyButton();
// It beckons.
Element ClaimButton();
// Lets the element hop, as a TweenClip that the game starts and stops.
Element Hopping(Element element);

// A dark card that explains something, with an arrow on that side.
Element InfoCard(Element content, ArrowDirection arrow,
                 std::vector<Ref<SceneObject>>* arrows = nullptr);
// One with a CurrencyInforView, built hidden.
Element CurrencyInfoCard(CurrencyViewType type, ArrowDirection arrow, float width);

}  // namespace dunholt::kit
