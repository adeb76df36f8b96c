// The parts that shops are laid out from: tabs, offer cards, lists and the cart.
#pragma once

#include "content/kit/kit.h"

namespace dunholt {
class CartOffer;
class LayoutCartControl;
class PayControllerBase;
class RowShop;
class ShopTabButton;
class UnlockOffer;
}  // namespace dunholt

namespace dunholt::kit {

// An object with a T on it, whose looks `layOut(T&)` gives.
template <class T, class LayOut, class... Args>
Element Driven(std::string name, LayOut layOut, Args... args) {
  const auto build = [=](SceneObject& object) { layOut(object.Add<T>(args...)).BuildOn(object); };
  return Element("", build).Name(std::move(name));
}

// For a title band, which covers the HUD's counters.
Element Balances();

// Tabs.

inline constexpr Vec2 kTabSize{220, 56};

// The looks of a tab's button, for Driven.
Element TabFace(ShopTabButton& tab, Words caption, Art art);
// The teal mark that slides behind the selected button.
Element TabHighlight();
// A track with the highlight, placed at its centre, and the buttons over it.
Element TabTrack(Element highlight, Elements buttons);
// A strip of TabFace buttons above the panels that they switch, one for each.
Element TabbedPanels(Elements buttons, Elements panels);

// What goes into a cart.

// `facts` stand under the name; `marks` are placed with At on the picture's plate.
Element OfferCard(CartOffer& offer, Elements facts, Elements marks = {});
// A line of `facts`: a name, and a value whose Text Bind gives.
Element OfferFact(Words name, Element value);
// The fact that the offer writes its price into.
Element ListPrice(CartOffer& offer, const char* term);
// These scroll sideways, in as many lanes as there is room for. The first makes its cells with
// `buildCard`; into the second the shop spawns pooled rows.
Element RecycledOffers(RowShop& shop, SceneObject::Builder buildCard);
Element PooledOffers(RowShop& shop);
Element CartPanel(PayControllerBase& cart);

// RecycledOffers with a new Shop to fill it.
template <class Shop>
Element Recycled(const char* name, void (*buildCard)(SceneObject&)) {
  return Driven<Shop>(name, [buildCard](Shop& shop) { return RecycledOffers(shop, buildCard); });
}

// What is bought once.

// `hand` is the tutorial's, for the buy button; `currency` gets the price's picture.
Element UnlockCard(UnlockOffer& offer, Words name, Element details, Element hand = {},
                   Ref<Image>* currency = nullptr);
Element UnlockList(RowShop& shop);

}  // namespace dunholt::kit
